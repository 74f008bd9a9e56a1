#pragma once
// What the 2-D echo result forms share above their study: the patient and
// hospital panels with the civil status its hidden list words, and in the
// exam panel the exam name, result date and phone, the address with its zip
// look-up, and the attending physician's and the cardiologist's rows.
#include "results/framework/result_form.h"

#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class DatePicker;
class FlexGrid;
class GridCellEditor;
struct CellEditorPolicy;
} // namespace platform::ui

namespace results {

class HospitalPanel;
class PatientPanel;
class StaffRow;
class TechnicianBox;
class ZipRow;

// Read from the request's rows, the log-book letter ending the tail; a cash
// patient's town is not looked up from the zip code; Print / Save prints
// once the form has closed.
FormTraits echo2dTraits(const QString& logBookLetter);

// The grid's cell box "txtEntry", cyan, in Arial 9.
platform::ui::GridCellEditor* echoCellEditor(platform::ui::FlexGrid* grid, const platform::ui::CellEditorPolicy& policy,
                                             const QString& accessibleName);

// A base of each 2-D echo form, beside its result form.
class Echo2dHeader {
public:
    // The two panels and the exam panel with its first row, on the form.
    explicit Echo2dHeader(QWidget* form);
    // House, barangay and zip code on the exam panel's row, the town under them.
    void addAddress(int row);
    // The doctor's and the reader's rows from the row on; their look-ups
    // read the code box, by the button or by Enter, which stays in the box.
    void addStaff(int row);

    // The technician line and the three buttons, made after the study so
    // that Tab reaches them last; then the form's layout: the panels side by
    // side, the exam panel, the form's text panel, its pages and the buttons.
    void layOut(QWidget* form, QWidget* texts, QWidget* pages);

    // The hidden list's words, at each opening.
    void fillCivilStatus();
    void showPatient(const QString& hospNum, const QString& idNum, const PatientRules& rules);
    // The request's numbers, dates and doctors; nothing for a request not found.
    void showRequest(const std::optional<RequestHeader>& r, const QString& requestNum);

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit* txtCS;
    QComboBox* txtCivilStatus; // never shown: the civil-status number as its text
    QGroupBox* fraExam;
    QGridLayout* examGrid;
    QLineEdit *txtExamName = nullptr, *txtPhoneNum = nullptr, *txtHouseStreet = nullptr, *txtBarangay = nullptr;
    platform::ui::DatePicker* txtResultDate = nullptr;
    ZipRow* zip = nullptr;
    StaffRow *doctor = nullptr, *reader = nullptr;
    TechnicianBox* txtTechnician = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdCancel = nullptr;
};

} // namespace results
