#pragma once
// What the charge-grid look-ups, the pricing and the markup read of a request
// form, and what they hand back to it besides the grid. Each form fills one of
// these from its boxes and state just before it calls a look-up, and copies
// the written-back members into its boxes afterwards. The look-ups work on the
// grid's current row and place the grid's cursor themselves (ChargeGrid::setCol).
#include <QString>

namespace requests {

enum class EntryForm {
    InPatient,  // frmRequest: Type "ROUTINE", nine columns
    OutPatient, // frmOutRequest: Type "STATION", reader columns 9 to 11
};

// Grid columns shared by both forms.
namespace col {
constexpr int DeptId = 1;
constexpr int Code = 2;
constexpr int Description = 3;
constexpr int Type = 4;
constexpr int Quantity = 5;
constexpr int AmtItem = 6;
constexpr int Amount = 7;
constexpr int Revenue = 8;
constexpr int ReaderCode = 9; // out-patient grid only
constexpr int ReaderName = 10;
constexpr int ReaderFee = 11;
} // namespace col

struct EntryContext {
    EntryForm form = EntryForm::OutPatient;

    // ---- read by the look-ups ----
    QString patientType;   // frmRequest.PatientType ("I", "O", "W"); empty on the out-patient form
    QString patIdNum;      // frmRequest.PatIdNum (admission number); chooses the room class of the rate
    QString idNumText;     // txtIdNum text, untrimmed (admission or visit number)
    QString orNoText;      // txtOrNo text; "OR…" suppresses the already-charged warning
    QString roomText;      // txtRoom text (the reader's fee takes its room's class)
    QString roomClass;     // frmRequest.RoomClass, as read at load
    bool seniorCitizen = false;   // frmOutRequest.SeniorCitizen
    bool nurseCommunication = false;
    bool lateCharge = false;      // the late-charge form prices its exams by receivableExamRate

    // The hidden check boxes: read at entry only, never shown, so normally False.
    bool chkBedSide = false; // in-patient "Stat/Bedside"
    bool chkHoliday = false; // in-patient "Holiday/After5PM/Sunday"
    bool chkPortable = false;

    // The markup boxes, as they stand when the markup runs.
    bool chkStat = false;
    bool chkHolidaySundayAfter5pm = false;

    // ---- read and written back: the requesting doctor ----
    QString doctorIdText;        // txtDoctorID text
    QString doctorName;          // txtDoctor text
    QString doctorCode;          // form state DoctorCode
    bool doctorButtonEnabled = true; // cmdDoctor enabled
    bool doctorNameLocked = true;    // txtDoctor read-only
    // Set by the outside-doctor code "0": the form puts the focus on txtDoctor.
    bool focusDoctorName = false;

    // ---- written back ----
    // txtGross after a markup pass ("0.00"); empty when the pass changed nothing.
    QString grossText;
};

} // namespace requests
