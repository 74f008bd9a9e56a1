#pragma once
// What the in-patient and the out-patient request (charge) entry forms share:
// the patient and hospital boxes (the header part of request_form_header.h),
// the charge grid (its controller in request_form_grid.h), the Save and Exit
// buttons, the form state of one opening and how a form is placed and shown.
// Each form is one instance for the run. Defined in request_form_base.cpp
// (the form, its pre-loads and markup) and request_form_window.cpp (the
// window frame).
#include "hospital/outside_objects.h"
#include "platform/core/money.h"
#include "requests/entry_context.h"
#include "requests/request_form_grid.h"
#include "requests/request_form_header.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTimer;

namespace platform::db {
class Connection;
class DbError;
}
namespace platform::ui {
class ChargeGrid;
}

namespace requests {

class clsPackage;
struct ChargeHeader;
struct ChargeLine;

class RequestFormBase : public QWidget, public RequestHeader {
    Q_OBJECT
public:
    ~RequestFormBase() override;

    EntryForm kind() const { return kind_; }

    // ---- Input properties, set before the form is shown ----
    void setCashBasis(bool cash) { CashBasis_ = cash; }
    bool CashBasis() const { return CashBasis_; }
    void setCashOrNum(const QString& orNum) { CashOrNum_ = orNum; }
    const QString& CashOrNum() const { return CashOrNum_; }
    // Kept only: nothing reads the amount paid.
    void setCashPrice(double price) { CashPrice_ = price; }
    void setNurseCommnunication(bool nurse) { NurseCommnunication_ = nurse; }
    bool NurseCommnunication() const { return NurseCommnunication_; }
    // The charge-slip number of the last save.
    void setChargeSlip(const QString& slip) { ChargeSlip_ = slip; }
    const QString& ChargeSlip() const { return ChargeSlip_; }

    // ---- Form state of one opening (cleared by each load) ----
    QString DoctorCode;
    QString AccountNum;
    QString CompanyName;
    // The ward request number of each pre-loaded row, at its grid row.
    QStringList NurseRequestNums;
    bool UnsavedChanges = false;
    bool Saving = false;

    // ---- Controls ----
    QGroupBox* fraExams = nullptr;
    platform::ui::ChargeGrid* grdInput = nullptr;
    // The events, look-ups and totals of grdInput.
    ChargeGridController* charges = nullptr;
    QLineEdit* txtGross = nullptr;
    QCheckBox* chkPortable = nullptr;
    QCheckBox* chkStat = nullptr;
    QCheckBox* chkHolidaySundayAfter5pm = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSavePrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblVarsenne = nullptr;

    // The form's load: clears the state, fills the header, sets up the grid
    // and pre-loads the ward's or the paid assessment's rows.
    virtual void Form_Load() = 0;
    // Sets up the charge grid and the markup and foundation labels.
    void Initialize_TableInput();

    // The top the opener gives, in twips; the form's left is always 0.
    void setTopTwips(int twips) { topTwips_ = twips; }
    // Shows the loaded form: modal over the program, or modeless inside the
    // main window (a window of its own when there is none).
    void present(bool modal);
    // True while the form is shown.
    bool isOpen() const;
    void bringToFront();
    // Closes the form as its close box does; False when its closing rules kept it open.
    bool unload();

    // The foundation check of this form's kind of patient.
    bool isVarsennePatient(const QString& idNum) const;
    bool Check_IfHMO(const QString& idNum) const;

    // Prints the slip of the last save with the header as the boxes show it.
    void printChargeSlip();

    // The look-ups' view of this form, and what they write back to it.
    virtual EntryContext entryContext() const;
    void applyContext(const EntryContext& context);

    // The charge's statements, inside the save's transaction; the slip number drawn.
    virtual QString writeCharge(platform::db::Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines,
                                const QStringList& formTypes, clsPackage& package);

    virtual void cmdSave_Click() = 0;
    virtual void cmdSavePrint_Click() = 0;
    virtual void cmdClose_Click() = 0;

protected:
    RequestFormBase(EntryForm kind, QWidget* parent);

    // Empties the header boxes, the grid and the form state of the last opening.
    void clearForm();
    // The header of an out-patient visit, its doctor's code and account
    // kept as this opening's state.
    std::optional<VisitHeader> loadVisitHeader(const QString& idNum);
    // What the in- and out-patient forms' pre-loads differ in.
    struct PreloadPolicy {
        QString typeText;      // the Type cell of every pre-loaded row
        QList<int> wardLocks;  // columns locked over a ward's rows
        QList<int> cashLocks;  // columns locked over a paid receipt's rows
        bool wardRevenueOfRow; // the ward row's revenue, else "HS"
        bool wardAmount;       // the ward's amount stands until a rate replaces it
        // The catalogue rate that prices a ward's exam, or none.
        std::function<std::optional<platform::Money>(const hospital::HSExamEntry&, bool hmo, bool foundation)> wardRate;
        int wardStartCol;  // the cell the clerk starts on after a ward's rows
        bool enablesSave;  // the pre-load offers Save and Save and Print
    };
    // The ward's waiting exams of the visit or admission, priced by the policy.
    void preloadWardRequests(const QString& idNum, const PreloadPolicy& policy);
    // The paid receipt's lines, read-only; answers their total.
    platform::Money preloadCashAssessment(const PreloadPolicy& policy);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The form's closing rules: True lets the close go ahead.
    virtual bool queryUnload() = 0;
    // Each time the form becomes the program's active window.
    virtual void Form_Activate() {}

private:
    void runMarkup(const std::function<void(EntryContext&)>& markup);

    EntryForm kind_;
    bool CashBasis_ = false;
    QString CashOrNum_;
    double CashPrice_ = 0;
    bool NurseCommnunication_ = false;
    QString ChargeSlip_;
    std::optional<int> topTwips_;
    QPointer<QMdiSubWindow> window_;
};

} // namespace requests
