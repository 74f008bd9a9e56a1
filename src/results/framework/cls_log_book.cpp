/*
 * Finds a heart exam request by its number and fills the log book's members from it, either from
 * the log book table or from the master table. Both searches first empty the derived members, then
 * read one row and look up the exam and doctor names through the session's shared code search. The
 * other methods answer single questions about packages, dates and charges and leave the members
 * alone. All of it runs on the session's connection, which must be set beforehand.
 */
#include "results/framework/cls_log_book.h"

#include "hospital/outside_objects.h"
#include "platform/core/date_text.h"
#include "platform/ui/msg_box.h"
#include "results/framework/name_style.h"
#include "session/session.h"

namespace results {

namespace {

platform::db::Connection& db() { return *session::state().gConnection; }

// A date that is missing or not valid becomes an empty text.
QString mdy(const platform::db::Row& row, QStringView column)
{
    const QDateTime moment = platform::fromDatabase(row.value(column));
    return moment.isValid() ? platform::toMdy(moment.date()) : QString();
}

} // namespace

QString technicianName(const QString& userId)
{
    const auto user = db().query(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Password..tbPasswordMain WHERE EmployeeID = ?"),
                                 {userId});
    if (user.empty())
        return {};
    // The user's names are passed in the shape of a doctor's entry, so the same formatter serves
    // both.
    return doctorName({userId, user.first().text(u"LastName"), user.first().text(u"FirstName"), user.first().text(u"MiddleName")},
                      NameStyle::Technician);
}

std::optional<hospital::DoctorEntry> findDoctor(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    // Stands before the search and lives to the end of the function, so the lookup below runs
    // while it is in force.
    const hospital::ExactLookups exact(search);
    if (!search.SearchListing(code, hospital::clsTalvo::Doctor))
        return std::nullopt;
    // Handed back by value, because the next lookup on the shared search object may replace its
    // record.
    return search.DoctorRecord;
}

// RequestNum is not in the list: a search that misses leaves it as it was, while the members
// listed here are empty.
void clsLogBook::clearDerived()
{
    for (QString* p : {&Technologist, &DoctorTitle, &NurseRequestNum, &PatientType, &UserID, &FormType, &Technician, &CardioFellow,
                       &CardioFellowID, &Reader, &ReaderID, &Doctor, &DoctorID, &ExamName, &ExamCode, &ResultDate, &TransDate})
        p->clear();
}

void clsLogBook::readExam(const QString& examCode, bool takeFormType)
{
    // Set before the lookup, so a code that is empty or not found still stands here, with ExamName
    // left empty.
    ExamCode = examCode;
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    const hospital::ExactLookups exact(search);
    if (examCode.isEmpty() || !search.SearchListing(examCode, hospital::clsTalvo::HSExam))
        return;
    ExamName = search.HSExamRecord.HSExam;
    if (takeFormType)
        FormType = search.HSExamRecord.FormType;
}

void clsLogBook::readRequestingDoctor(const QString& doctorId)
{
    // The ID is taken from the entry found, not from the code searched for. With no match both
    // members stay as clearDerived left them, empty.
    if (const auto doctor = findDoctor(doctorId)) {
        DoctorID = doctor->ResultCode;
        Doctor = doctorName(*doctor, NameStyle::FirstLast);
    }
}

bool clsLogBook::SearchHeartLogBook(const QString& strRequestNumber)
{
    clearDerived();
    const auto rows = db().query(QStringLiteral("SELECT TransDate, ResultDate, ItemID, PatientType, DoctorID, CardioID, UserID, "
                                                "DoctorTitle, Doctor2, FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
                                 {strRequestNumber.trimmed()});
    if (rows.empty())
        return false;
    const auto row = rows.first();
    // Keeps the number as given; only the query above trims it.
    RequestNum = strRequestNumber;
    const QDateTime trans = platform::fromDatabase(row.value(u"TransDate"));
    TransDate = trans.isValid() ? platform::toGeneralDate(trans) : QString();
    // With its time of day, which a re-save writes back.
    const QDateTime result = platform::fromDatabase(row.value(u"ResultDate"));
    ResultDate = result.isValid() ? platform::toGeneralDate(result) : QString();
    // False because this row has a FormType of its own, read further down; the master's row has
    // none and takes the exam's.
    readExam(row.text(u"ItemID"), false);
    PatientType = row.text(u"PatientType");
    readRequestingDoctor(row.text(u"DoctorID"));
    if (const auto reader = findDoctor(row.text(u"CardioID"))) {
        ReaderID = reader->ResultCode;
        Reader = doctorName(*reader, NameStyle::FirstInitialLast);
    }
    UserID = row.text(u"UserID");
    DoctorTitle = row.text(u"DoctorTitle");
    Technologist = row.text(u"Doctor2");
    FormType = row.text(u"FormType");
    // Needs UserID, so it comes after that member is read from the row. An unknown user gives an
    // empty name.
    Technician = technicianName(UserID);
    return true;
}

bool clsLogBook::SearchHeartMaster(const QString& strRequestNumber)
{
    clearDerived();
    const auto rows = db().query(QStringLiteral("SELECT RefNum, TransDate, ItemID, DoctorID, PatientType, NurseRequestNum "
                                                "FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                 {strRequestNumber});
    if (rows.empty())
        return false;
    const auto row = rows.first();
    RequestNum = strRequestNumber;
    const QString refNum = row.text(u"RefNum");
    // A reference number such as "OR123" takes its date from the billing table, and if no bill is
    // found TransDate stays empty without falling back to this row's date. The prefix is matched
    // with its case.
    TransDate = refNum.startsWith(QLatin1String("OR")) ? GetTransDate(refNum) : mdy(row, u"TransDate");
    readExam(row.text(u"ItemID"), true);
    readRequestingDoctor(row.text(u"DoctorID"));
    PatientType = row.text(u"PatientType");
    // The master row brings no result date, so today's date is used, by the server's clock and not
    // the workstation's.
    ResultDate = platform::toMdy(db().serverNow().date());
    NurseRequestNum = row.text(u"NurseRequestNum");
    return true;
}

bool clsLogBook::isExamPackage(const QString& strRequestNumber, bool blnMaster)
{
    // Only one of these two fixed names is put into the SQL text; the request number is bound as a
    // parameter. An exam without a build file entry drops out of the join and counts as no
    // package.
    const QString table = blnMaster ? QStringLiteral("Cardio..tbHrtMaster") : QStringLiteral("Cardio..tbHrtLogBook");
    const auto rows = db().query(QStringLiteral("SELECT e.isPackage FROM %1 r JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID "
                                                "WHERE r.RequestNum = ?")
                                     .arg(table),
                                 {strRequestNumber});
    return !rows.empty() && rows.first().text(0).toInt() != 0;
}

std::optional<platform::db::Rows> clsLogBook::ShowExamPackage(const QString& strHSExamID)
{
    auto rows = db().call(QStringLiteral("Cardio..AAHeart_ExamPackages"), {strHSExamID.trimmed()});
    // A result that is returned has at least one row, so callers need not test for an empty one.
    if (rows.empty())
        return std::nullopt;
    return rows;
}

QString clsLogBook::GetTransDate(const QString& strRefNum1)
{
    const auto rows = db().query(QStringLiteral("SELECT TransDate FROM Billing..tbBillOpDailyOut WHERE RefNum = ?"), {strRefNum1});
    return rows.empty() ? QString() : mdy(rows.first(), u"TransDate");
}

void clsLogBook::WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                                      const QString& strExam)
{
    const auto charges = db().call(QStringLiteral("Cardio..sp_Check_CurrentCharges"), {strIDNumber, strRevenueID, strExamID});
    // Only the first row is looked at, and an amount of zero or less gives no message. The method
    // informs and returns nothing, so it does not stop the caller.
    if (charges.empty() || charges.first().money(u"Amount") <= platform::Money())
        return;
    platform::ui::msgBox(QStringLiteral("Patient was already charged with (") + strExamID + QStringLiteral(") ") + strExam +
                             QStringLiteral(" at ") + charges.first().text(u"DateCharge"),
                         platform::ui::vbInformation, QStringLiteral("WARNING!"));
}

clsLogBook& sharedLogBook()
{
    // One object for all callers, made on first use: a search through it replaces what an earlier
    // caller found.
    static clsLogBook instance;
    return instance;
}

} // namespace results
