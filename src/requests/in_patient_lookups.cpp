/*
 * Answers pricing questions from the database, afresh at each call and with nothing cached here.
 * The yes/no checks treat a missing row as no, while database errors go to the caller. The markup
 * percentages are instead stored in the session, so Get_Markup must run before they are read.
 */
#include "requests/in_patient_lookups.h"

#include "session/frm_markup.h"
#include "session/session.h"

namespace requests {

namespace {

using session::userConnection;

} // namespace

bool Check_IfHMO(const QString& idNum)
{
    const auto rows = session::state().gConnection->call(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {idNum.trimmed()});
    return !rows.empty() && rows.first().text(u"Class") == QLatin1String("P");
}

void Get_Markup()
{
    auto& c = userConnection();
    const auto percentage = [&](const char* id) { return session::storedMarkup(c, QString::fromLatin1(id)).value_or(QString()).trimmed().toDouble(); };
    auto& s = session::state();
    // Setting 3 is a percentage of its own for both conditions together, not the sum of the other
    // two.
    s.gMarkupStat = percentage("1");
    s.gMarkupHoliday = percentage("2");
    s.gMarkupStatHoliday = percentage("3");
}

// The in-patient form compares an admission type code; the other form reads a yes/no column of the
// out-patient table.
bool isVarsennePatient(EntryForm form, const QString& admNum)
{
    auto& c = userConnection();
    if (form == EntryForm::InPatient) {
        const auto rows = c.query(QStringLiteral("SELECT AdmissionTypeID FROM Patient_Data..tbPatient2 WHERE Idnum = ?"), {admNum});
        return !rows.empty() && rows.first().text(u"AdmissionTypeID") == QLatin1String("QX");
    }
    const auto rows = c.query(QStringLiteral("SELECT Varsenne FROM Patient_Data..tbOutPatient WHERE Idnum = ?"), {admNum});
    return !rows.empty() && rows.first().flag(u"Varsenne");
}

bool isSpecialPatient(const QString& itemId)
{
    const auto rows = userConnection().query(QStringLiteral("SELECT IsSpecial FROM Build_file..tbcohsexam WHERE HsExamID = ?"), {itemId});
    return !rows.empty() && rows.first().flag(u"IsSpecial");
}

} // namespace requests
