/*
 * Builds a request's header from one database row and the lookups of its codes. readRequestHeader
 * lets the stored flag pick the table, copies the columns both tables share, then fills the fields
 * that only that kind of row can give, leaving the others empty. transDateText turns a moment into
 * display text.
 */
#include "results/framework/request_header.h"

#include "platform/core/date_text.h"
#include "results/framework/cls_log_book.h"
#include "session/session.h"

namespace results {

std::optional<RequestHeader> readRequestHeader(const QString& requestNum, bool stored)
{
    auto& c = *session::state().gConnection;
    const QString key = requestNum.trimmed();
    // Each branch further down may read only what its own SELECT names: Doctor2 comes from the log
    // book alone, NurseRequestNum from the master row alone.
    const auto rows = stored ? c.query(QStringLiteral("SELECT TransDate, ResultDate, ItemID, PatientType, DoctorID, CardioID, CardioFellowID, UserID, FormType, Doctor2 "
                                                      "FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
                                       {key})
                             : c.query(QStringLiteral("SELECT TransDate, ItemID, PatientType, DoctorID, NurseRequestNum "
                                                      "FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                       {key});
    if (rows.empty())
        return std::nullopt;
    const auto row = rows.first();
    RequestHeader r;
    r.transDate = platform::fromDatabase(row.value(u"TransDate"));
    r.examCode = row.text(u"ItemID");
    r.patientType = row.text(u"PatientType");
    r.doctorId = row.text(u"DoctorID");
    r.doctor = findDoctor(r.doctorId);
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    const hospital::ExactLookups exact(search);
    // An empty code is not searched; like an unknown one it leaves examName empty, and formType
    // too for a new result.
    const bool exam = !r.examCode.isEmpty() && search.SearchListing(r.examCode, hospital::clsTalvo::HSExam);
    if (exam)
        r.examName = search.HSExamRecord.HSExam;
    if (stored) {
        r.resultDate = platform::fromDatabase(row.value(u"ResultDate"));
        r.readerId = row.text(u"CardioID");
        r.reader = findDoctor(r.readerId);
        r.fellowId = row.text(u"CardioFellowID");
        r.fellow = findDoctor(r.fellowId);
        r.technologist = row.text(u"Doctor2");
        r.userId = row.text(u"UserID");
        r.formType = row.text(u"FormType");
    } else {
        r.resultDate = c.serverNow();
        r.nurseRequestNum = row.text(u"NurseRequestNum");
        if (exam)
            r.formType = search.HSExamRecord.FormType;
    }
    return r;
}

QString transDateText(const QDateTime& moment)
{
    // A moment at 14:35 is formatted as 00:00 of the same day; an invalid one gives an empty text.
    return moment.isValid() ? platform::toGeneralDate(QDateTime(moment.date(), QTime(0, 0))) : QString();
}

} // namespace results
