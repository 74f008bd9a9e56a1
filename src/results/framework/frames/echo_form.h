#pragma once
// The frame of the echo result forms: the patient and hospital panels, the
// exam with its result date, the attending doctor and the reading
// cardiologist looked up by their names typed in capitals, the load of the
// patient and of the request header read from its own rows, and the echo
// forms' save message.
#include "results/framework/result_form.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {
class DatePicker;
}

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;

class EchoForm : public ResultForm {
    Q_OBJECT
public:
    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit* txtExamName;
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtDoctorID, *txtDoctor, *txtReaderID, *txtReader;
    QPushButton *cmdDoctor, *cmdReader;

protected:
    // The form's log-book tail is its own.
    EchoForm(const QString& objectName, TailLayout tail, QWidget* parent = nullptr);
    // Moves the form to the screen's top left corner and fills the panels
    // and the request header: the request, its dates, the exam's name and
    // the attending doctor (a stored result's codes are its exam row's).
    // Nothing of the header when the request has no row.
    std::optional<RequestHeader> loadEchoHeader();

    // The panels stand on top, then the header band, whose grid takes the
    // form's own rows from `firstFreeRow` on; the form adds the rest below.
    QVBoxLayout* layout_;
    QGroupBox* details_;
    QGridLayout* detailsGrid_;
    static constexpr int firstFreeRow = 3;
    StaffRow *doctorRow_, *readerRow_;
};

} // namespace results
