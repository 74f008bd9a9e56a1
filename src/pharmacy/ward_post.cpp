/*
 * Writes the lines of a request first and checks them afterwards, inside one transaction that is
 * committed only when no check throws. The server's time is read once, before the first line, so
 * the lines of a request carry the same stamp.
 */
#include "pharmacy/ward_post.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace pharmacy {

void postWardRequest(platform::db::Connection& c, const WardPost& post, const std::function<QDateTime()>& serverDate)
{
    platform::db::Transaction tx(c);
    const QString requested = platform::toMdyTime(serverDate());
    for (const WardLine& l : post.lines)
        c.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
               {post.hospNum, post.idNum, post.patientType, l.code, l.amount, l.quantity, l.frequency, post.section, requested,
                post.section, post.attendingDoctor, QString(), post.requestedBy, l.remarks, l.description, post.department,
                QStringLiteral("N"), l.genericMark, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0});
    // Every post holds the log book's counter from its first line on, so a
    // line another workstation posted since this one's check is seen here.
    for (const WardLine& l : post.lines) {
        const auto lines = c.call(QStringLiteral("STATION..Nurse_LogBookLinesAfter"),
                                  {post.idNum, l.code.trimmed(), post.section, QString::number(l.checkedLine)});
        if (lines.first().integer(u"Lines") > 1)
            throw platform::db::DbError(
                QStringLiteral("%1 (%2) was requested for this patient from another workstation meanwhile.").arg(l.code.trimmed(), l.description));
    }
    tx.commit();
}

} // namespace pharmacy
