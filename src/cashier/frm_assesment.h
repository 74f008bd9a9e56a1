#pragma once
// "Assesment Entry - OPD Rate": what a patient is to pay at the cashier
// before the exams are done, priced at out-patient rates (in-patients at
// their room class), saved under its own number and printed as a slip.
#include "cashier/assessment_save.h"
#include "cashier/cls_assess_info.h"
#include "hospital/outside_objects.h"
#include "requests/entry_context.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform::ui {
class ChargeGrid;
}

namespace cashier {

// Grid columns beyond those request entry shares.
namespace acol {
constexpr int LocationID = 8;
constexpr int InventoryCode = 9;
constexpr int FixedAmount = 10;
} // namespace acol

// The rate of an exam for the patient kind: out-patient rate A for walk-ins
// and registered out-patients; for in-patients the column their room class
// names (A to G), rate B for any other class. Room class is asked only for
// in-patients.
platform::Money assessmentExamRate(const hospital::HSExamEntry& exam, PatientKind kind, const std::function<QString()>& roomClass);

// The lines the grid holds: every row with an item code.
std::vector<AssessmentLine> gridLines(const platform::ui::ChargeGrid& grid);

// The first line whose code its revenue's catalogue does not know exactly,
// as the clerk's message; nothing when every line is known. No list opens.
std::optional<QString> unknownItem(const platform::ui::ChargeGrid& grid);

class frmAssesment : public QDialog {
    Q_OBJECT
public:
    explicit frmAssesment(QWidget* parent = nullptr);

    void AssignBatchNo();
    void Initialize_TableInput();
    // True when the assessment was saved and committed.
    bool SaveAssessment();
    void PrintAssessmentSlip();

    // The number the last successful save drew.
    const QString& savedAssessNum() const { return saved_.assessNum; }
    platform::ui::ChargeGrid* grid() const { return grdInput_; }
    // One tick of the surcharge timer.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void LoadDeptCodes();
    PatientKind kind() const;
    void optionClicked();
    void patNameChanged();
    void Find();
    void fillFromRecord(const clsAssessInfo& info);
    void doctorKey();
    void cmdDoctor_Click();
    void chkSenior_Click();
    void cmdClear_Click();
    void saveClicked(bool print);
    void markupClicked(bool stat);
    requests::EntryContext context() const;
    void showGross(const requests::EntryContext& context);
    void repriceNow();

    // Grid.
    void EditStart(bool& cancel);
    void EnterCell();
    void KeyPress(int keyAscii);
    void LookUp();
    bool patientMissing();
    bool ValidateDeptCode(const QString& code);
    void SearchExam(const QString& code);
    void SearchOtherRevenue(const QString& code);
    void SearchReaderFee();
    bool SearchDrugItem(const QString& code, const QString& location);
    bool IsItemEntered(const QString& code, const QString& revenue) const;
    // Enter in the code column: the look-up the row's stock location or revenue code names, then the duplicate check.
    void codeEntered();
    // The current row's code went: its line goes, or the entry row keeps its
    // revenue code and loses what the item's look-up wrote; then the total.
    void takeBackLine();
    void restoreRevenue();
    void computeAmount();
    void showTotal();
    void enableSave();

    QRadioButton* optWalkin_;
    QRadioButton* optReg_;
    QRadioButton* optConfined_;
    QLineEdit* txtAddress_;
    QLineEdit* txtPatName_;
    QLineEdit* txtFirstName_;
    QLineEdit* txtMiddleName_;
    QLineEdit* txtHospNum_;
    QLineEdit* txtIdnumber_;
    QLineEdit* txtSex_;
    QLineEdit* txtAge_;
    QLineEdit* txtBdate_;
    QLineEdit* txtTelNum_;
    QPushButton* cmdFind_;
    QLineEdit* txtDoctorID_;
    QLineEdit* txtDoctor_;
    QPushButton* cmdDoctor_;
    QCheckBox* chkSenior_;
    QLineEdit* txtAssesNo_;
    QLineEdit* txtGross_;
    QGroupBox* fmeExams_;
    platform::ui::ChargeGrid* grdInput_;
    QTimer* Timer1_;
    QCheckBox* chkStat_;
    QCheckBox* chkHoliday_;
    QPushButton* cmdClear_;
    QPushButton* cmdSave_;
    QPushButton* cmdSavePrint_;
    QPushButton* cmdCancel_;
    QList<QLabel*> lblCaption_;

    QString doctorCode_;
    bool lastExamFixRate_ = false;
    SavedAssessment saved_;
};

} // namespace cashier
