/*
 * Queries the log-book table directly for the fellow's code and resolves the name from the doctor
 * list.
 */
#include "results/framework/log_book_fellow.h"

#include "results/framework/cls_log_book.h"
#include "results/framework/name_style.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

namespace results {

QString storedFellowId(const QString& requestNum)
{
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT CardioFellowID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {requestNum.trimmed()});
    // Without an ORDER BY, the first of several rows is whichever the server returns first; a
    // missing row gives an empty code.
    return rows.empty() ? QString() : rows.first().text(u"CardioFellowID");
}

void showStoredFellow(StaffRow& row, const QString& requestNum, NameStyle style)
{
    const QString code = storedFellowId(requestNum);
    const auto doctor = findDoctor(code);
    row.set(code, doctor ? doctorName(*doctor, style) : QString());
}

} // namespace results
