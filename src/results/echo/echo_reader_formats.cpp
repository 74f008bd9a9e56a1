#include "results/echo/echo_reader_formats.h"

#include "session/session.h"

namespace results {

int echoReaderFormat(const QString& readerCode) { return echoReaderFormat(QStringLiteral("frmEchoCardio"), readerCode); }

int echoReaderFormat(const QString& formName, const QString& readerCode)
{
    // The key columns ignore case, so the exact comparison is made here.
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT ReaderCode, Format FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = ?"), {formName});
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].text(0) == readerCode)
            return rows[i].text(1).toInt();
    return 0;
}

} // namespace results
