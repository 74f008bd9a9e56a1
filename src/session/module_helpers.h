#pragma once
// The small look-ups and user-interface helpers that forms of every folder
// share. The look-ups read one row and keep nothing; apart from
// GetDoctorTitle they let a database failure reach the calling form.
#include <QDate>
#include <QString>

namespace platform::ui {
class FlexGrid;
}

namespace session {

// The backtick (96) for a typed apostrophe (39); any other key unchanged.
int ReplaceApostrophe(int keyAscii);

// Completed years from the date to today; 0 when the text is no date.
int AgeInYears(const QString& dateText);
int AgeInYears(const QString& dateText, const QDate& today);

// Prepares the out-patient picker (frmDisplayOutPatient) without showing it:
// caption and titles, the grid's shape and heading, the help tip, then the
// comma-separated column widths and row heights in twips (an empty entry
// leaves its column or row as it is). The first two values are not read.
void ShowOutPatientList(int unused1, int unused2, int cols, int rows, int fixedCols, int fixedRows, const QString& formatString,
                        const QString& helpTip, const QString& colWidths, const QString& rowHeights, const QString& title);

// Company of the account, "" when not found.
QString GetCompanyName(const QString& accountNum);

// Colours the current cell (or the selection where the grid fills
// selections): the info-tip background when highlighted, else the window's.
void ColorGridCells(platform::ui::FlexGrid& grid, bool highlight);

// The doctor's title; "M.D." when none is recorded or the look-up fails.
QString GetDoctorTitle(const QString& doctorId);

// The executive package of the admission, "" when it has none.
QString GetExecutivePackage(const QString& idNum);

// True only when the exam's FixRate is exactly "Y".
bool IsFixRateExam(const QString& hsExamId);

// True when the department has cleared the patient for discharge.
bool CheckClearance(const QString& idNum);

// True when the account has been cleared for this department (gSectionID).
bool HasClearance(const QString& idNum);

// Selects the whole text of the focused text box of the active window.
void SelectAllText();

// True when the patient master marks the patient a senior citizen.
bool IsSeniorCitizen(const QString& hospNum);

// Asks about an item the ward already requested for the patient; True when
// the user declines it (Cancel), False when nothing was requested or the
// user proceeds.
bool CheckExamStatus(const QString& idNum, const QString& itemId, const QString& sectionId);

// Asks whether an item processed today is to be repeated; True when the
// user answers No, False when nothing was processed today or on Yes.
bool CheckExamPosted(const QString& idNum, const QString& itemId, const QString& sectionId);

// Stores the server's date and time in gServerDate.
void GetServerDate();

// Tells about the unpaid bills of the patient's earlier accounts.
void CheckOldAccounts(const QString& idNum);

} // namespace session
