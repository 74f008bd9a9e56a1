/*
 * Ties the resting ECG's fields to the names they are stored under and saves them as one row
 * through ExamRecord.
 */
#include "results/ecg/cls_ecg.h"

#include "server/exam_tables/exam_ecg.h"
#include "session/session.h"

namespace results {

namespace {

// The entries stand in the order of clsECG::Field: kResultTime is 3 and its entry is the fourth.
// Add or move a field in both places, or values land under the wrong name.
const FieldSpec kFields[] = {
    {"Resident", "Resident"},
    {"DateTime", nullptr},
    {"TimeDone", nullptr},
    {"ResultTime", "ResultTime", Transform::TimeAmPm},
    {"Result9", "Result9"},
    {"Result8", "Result8"},
    {"Result7", "Result7"},
    {"Result6", "Result6"},
    {"Result5", "Result5"},
    {"Result4", "Result4"},
    {"Result3", "Result3"},
    {"Result2", "Result2"},
    {"Result1", "Result1"},
    {"FileNum", "FileNum"},
    {"PhysicalExam", nullptr},
    {"History", nullptr},
    {"ReasonForReferral", nullptr},
    {"StudyNum", "StudyNum"},
    {"ResultDate", "ResultDate"},
    {"Interpretation", "Interpretation", Transform::BacktickMarkup},
    {"Remarks", "Remarks"},
    {"RequestNum", "RequestNum"},
};

} // namespace

clsECG::clsECG() : ExamRecord(server::exam::ecgWriter(), kFields) {}

void clsECG::SaveECG(platform::db::Connection& c)
{
    // The initials are no field of the record; they are read from the session at this moment, so a
    // current user must be set.
    saveRow(c, {{QStringLiteral("UserInitial"), session::state().gCurrentUser->Initial()}});
}

clsECG& clsECG::shared()
{
    static clsECG instance;
    return instance;
}

} // namespace results
