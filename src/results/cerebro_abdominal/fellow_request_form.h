#pragma once
// What the carotid report and the abdominal aorta forms share on the
// log-book service frame: a request box with the result date that refuses
// a later day, the doctor's, reader's and cardiology fellow's lines and the
// patient's address and phone, the details tab, and Verify, Save, Print /
// Save and Cancel. Each form places its own boxes around them.
#include "results/framework/frames/log_book_service_form.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace results {

struct StaffLookupRule;
class ZipRow;

class FellowRequestForm : public LogBookServiceForm {
    Q_OBJECT
public:
    void Save_Heart() { runSave(SaveTrigger::Save); }

    platform::ui::DatePicker* txtResultDate = nullptr;
    StaffRow* fellow = nullptr; // txtCardioFellowID, cmdCardioFellow, txtCardioFellow
    ZipRow* zip = nullptr;      // txtZipCode, cmdReader1, txtTown
    QLineEdit *txtPhoneNum = nullptr, *txtHouseStreet = nullptr, *txtBarangay = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton *cmdVerify = nullptr, *cmdSave = nullptr, *cmdPrint = nullptr, *cmdCancel = nullptr;

protected:
    using LogBookServiceForm::LogBookServiceForm;

    // The result date beside the first line of the request box, emptied when refused.
    void addResultDate(QGroupBox* request, QGridLayout* grid);
    // The doctor's, reader's and fellow's lines, rows 1 to 3; the doctor's
    // and reader's rows take `button` and `enter`, the fellow's its own two.
    void addStaffLines(QGroupBox* request, QGridLayout* grid, const StaffLookupRule& button, const StaffLookupRule& enter,
                       const StaffLookupRule& fellowButton, const StaffLookupRule& fellowEnter);
    // A caption's line of a code box, its "..." and a name box, as wide as the staff lines.
    void addLine(QGridLayout* grid, int row, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name);
    // The zip line at `row`; its button is cmdReader1.
    void addZipLine(QGroupBox* request, QGridLayout* grid, int row);
    // The details frame holding SSTab1.
    QGroupBox* addDetails();
    // The four buttons, Verify's with its own caption.
    void addSaveButtons(const QString& verifyCaption);
    // A fixed-size dialog of at least that size.
    void fixSize(int widthTwips, int heightTwips);

    void showPatient(const PatientHeader& h) override;
};

} // namespace results
