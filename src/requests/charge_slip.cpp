/*
 * Prints a saved charge slip: its lines are fetched by slip number, staged under a key of this
 * print, and read back by the report template through that key. ChargeSlipStaging ties the staged
 * rows to its own lifetime, inserting them as it is built and deleting them as it goes. A database
 * error in any of these steps ends in a message to the user and is not passed to the caller.
 */
#include "requests/charge_slip.h"

#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/msg_box.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QDate>
#include <QUuid>

namespace requests {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Rows;

// When a line fails, the destructor does not run, because the object was never completed. The
// transaction left without its commit is what keeps the earlier lines from staying.
ChargeSlipStaging::ChargeSlipStaging(Connection& connection, const Rows& lines)
    : connection_(connection), printKey_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // All lines or none: a slip printed with half its lines would read as complete.
    platform::db::Transaction tx(connection_);
    for (int r = 0; r < lines.size(); ++r) {
        const auto line = lines[r];
        connection_.call(QStringLiteral("Cardio..cardio_savechargeslip"),
                         {line.text(u"Code"), line.text(u"Examination") + QLatin1Char(' '), line.text(u"quantity"), line.text(u"Amount"),
                          printKey_});
    }
    tx.commit();
}

// A destructor that lets an exception out ends the program, so a failed delete is swallowed.
ChargeSlipStaging::~ChargeSlipStaging()
{
    try {
        connection_.execute(QStringLiteral("DELETE FROM Cardio..tbCardioChargeSlip WHERE PrintKey = ?"), {printKey_});
    } catch (const DbError&) {
        // Rows left under this print's key are read by no other print.
    }
}

void Print_ChargeSlip(EntryForm form, const ChargeSlipHeader& slip)
{
    auto& s = session::state();
    const QString patientName = slip.Reprint ? slip.LastName : platform::personName(slip.LastName, slip.FirstName, slip.MiddleName);
    try {
        Connection& c = session::userConnection();
        const Rows lines = c.call(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slip.ChargeSlip});
        if (lines.empty())
            return;
        // Values that belong to the whole slip, such as its number and user, are taken from the
        // first line alone.
        const auto first = lines.first();
        const QString number = first.text(u"charge slip no.").trimmed();
        // Has to be a named object that lives past ShowReport; a temporary would delete the rows
        // before the template reads them.
        const ChargeSlipStaging staging(c, lines);

        const bool preview = form == EntryForm::InPatient && s.gClientName == QLatin1String("NORBA");
        QString file;
        QVariantList values;
        if (preview) {
            file = QStringLiteral("ChargeSlip_NewFormat.RPT");
            values = {slip.IdNum.trimmed(), number, s.gCurrentUser->employeename(), QDate::currentDate(), s.gHospitalName, s.gHospitalAddress};
        } else {
            file = QStringLiteral("ChargeSlip.RPT");
            // The values go by position, so their order must match the template's parameters.
            // There are eighteen here and six for the preview template, and the print key follows
            // as the last in both cases.
            values = {slip.LateCharge ? QStringLiteral("Cardiovascular Slip NO. : ") + number : number,
                      patientName,
                      slip.CompanyName,
                      slip.IdNum.trimmed(),
                      slip.LateCharge ? s.gCurrentUser->employeename() : first.text(u"UserName"),
                      form == EntryForm::InPatient ? first.text(u"Remarks") : QString(),
                      platform::toMdyTime(first.dateTime(u"trans. date")),
                      slip.HospNum.trimmed(),
                      slip.Reprint ? first.text(u"Age") : slip.Age.trimmed(),
                      slip.Reprint ? first.text(u"BirthDate") : slip.BirthDate.trimmed(),
                      slip.Reprint ? first.text(u"gender") : slip.Sex.trimmed(),
                      slip.Room.trimmed(),
                      slip.Doctor.trimmed(),
                      s.gCurrentUser->employeename(),
                      first.text(u"TelNum"),
                      first.text(u"Address"),
                      first.text(u"chiefcomplaint"),
                      slip.Reprint ? QStringLiteral("R") : QString()};
        }
        // The template reads the lines of this print alone.
        values << staging.printKey();
        session::OpenReport(platform::report::reportPath(file), values);
        // A template that failed to open has said so already.
        if (s.gReport)
            session::ShowReport(false, QString(), !preview);
    } catch (const DbError& e) {
        platform::ui::msgBox(QStringLiteral("The charge slip %1 was not printed: %2").arg(slip.ChargeSlip.trimmed(), e.description()),
                             platform::ui::vbExclamation);
    }
}

} // namespace requests
