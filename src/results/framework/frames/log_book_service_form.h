#pragma once
// The frame of the result forms that read their request through the shared
// log-book service: the patient and hospital panels, the requesting doctor
// and the reader, the technician line, the load in its fixed order, the
// save's boxes and the print of the saved result. A member adds its study,
// its exam record and what it keeps of the request.
#include "results/framework/result_form.h"

#include <initializer_list>

class QHBoxLayout;

namespace platform::ui {
class DatePicker;
}

namespace results {

class clsLogBook;
class PatientPanel;
class HospitalPanel;
class StaffRow;
class TechnicianBox;

// The template a member prints and the caption of its preview.
struct ReportChoice {
    QString file, caption;
    // The hospital's name and address go before the request number.
    bool hospitalHeading = false;
};

// What the load writes of the found request's reader.
enum class ReaderLoad {
    CodeAndName,
    CodeOnly, // the name only from the reader's look-up
    None,     // the member fills the reader itself
};

struct ServiceFrameTraits {
    // The request number shows from the opening; otherwise only once the
    // service has found the request.
    bool requestNumAtOpening = true;
    ReaderLoad readerOnLoad = ReaderLoad::CodeAndName;
};

class LogBookServiceForm : public ResultForm {
    Q_OBJECT
public:
    PatientPanel* patient;
    HospitalPanel* hospital;
    TechnicianBox* txtTechnician;
    StaffRow* doctor = nullptr;
    StaffRow* reader = nullptr;

protected:
    LogBookServiceForm(const QString& objectName, FormTraits traits, ServiceFrameTraits frame, QWidget* parent);

    // The member's doctor and reader rows and its result date picker, which
    // the load and the save read; set by the member's constructor.
    void serveRequest(StaffRow* doctorRow, StaffRow* readerRow, platform::ui::DatePicker* resultDate);
    // The panels side by side over the member's parts (the last one takes the
    // height left), over the technician line, the member's boxes beside it
    // and its buttons; the bottom row, for the member's own additions.
    QHBoxLayout* layOut(std::initializer_list<QWidget*> parts, std::initializer_list<QWidget*> line,
                        std::initializer_list<QWidget*> buttons);

    // Top left of the screen, the member's set-up, the technician line, the
    // patient, then the request through the service; a request the service
    // does not find loads nothing more but the member's stored result.
    void Form_Load() final;
    // Before anything is shown: the member's grids and tabs.
    virtual void setUpStudy() {}
    // The patient's boxes beyond the two panels.
    virtual void showPatient(const PatientHeader&) {}
    // The found request's values beyond the trans. date and the staff, and,
    // for a stored result, the exam record.
    virtual void showRequest(const clsLogBook& log) = 0;
    // Last, found request or not: what the member loads on its own.
    virtual void showStoredResult() {}

    ResultSaveContext saveContext() const override;
    // The member's log-book tail values.
    virtual TailSource tailSource() const { return {}; }
    // The saved request's report, with the request number as its parameter.
    void print() override;
    virtual ReportChoice report() const = 0;

private:
    ServiceFrameTraits frame_;
    platform::ui::DatePicker* resultDate_ = nullptr;
    bool requestFound_ = false;
};

} // namespace results
