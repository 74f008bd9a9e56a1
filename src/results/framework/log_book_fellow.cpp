#include "results/framework/log_book_fellow.h"

#include "session/session.h"

namespace results {

QString storedFellowId(const QString& requestNum)
{
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT CardioFellowID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {requestNum.trimmed()});
    return rows.empty() ? QString() : rows.first().text(u"CardioFellowID");
}

} // namespace results
