#pragma once
// "Patient List": the clerk finds the patient to charge (in-patient,
// out-patient or walk-in), sees closed and cash-basis accounts in colour, and
// opens the request form of the patient's kind. One top-level window for the
// session: any use of instance() loads it when it is not loaded, as the
// openers set its controls before they show it; Process and Close unload it.
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
class ToolbarButton;
} // namespace platform::ui

namespace requests {

class frmListPatient : public QWidget {
    Q_OBJECT
public:
    // The loaded window (loading it when it is not).
    static frmListPatient& instance();

    // The paid Cash Link assessment the next walk-in is charged against. Set
    // by the Cash Link list; cleared once a walk-in's cash request form took
    // them and whenever the list leaves walk-in mode, so no second patient is
    // charged against the same receipt.
    void setCashOrNum(const QString& orNum) { CashOrNum_ = orNum; }
    void setCashPrice(double price) { CashPrice_ = price; }
    const QString& CashOrNum() const { return CashOrNum_; }
    double CashPrice() const { return CashPrice_; }


    // Shows the list: modal over the program or modeless, at the top in twips
    // when given; every showing runs the search (the activation of the list).
    void Show(bool modal, std::optional<int> topTwips = std::nullopt);
    // Hides the list; it keeps only the receipt of walk-in mode until it loads again.
    void Unload();

    void Form_Activate();
    void Search();
    // Process on the grid's current row, by patient type.
    void cmdProcess_Click();
    void cmdClose_Click();
    void cmdCashLink_Click();
    void cmdInPatientCash_Click();

    QComboBox* cboPatientType;
    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    platform::ui::ToolbarButton* tlbbtnSearch;
    platform::ui::FlexGrid* mfgrdPatient;
    QPushButton* cmdProcess;
    QPushButton* cmdClose;
    QPushButton* cmdAddCashPatient;
    QPushButton* cmdCashLink;
    QPushButton* cmdInPatientCash;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmListPatient();
    void Form_Load();
    void paintRows(int closedColumn, int cashColumn);
    void processInPatient(int row);
    void processOutPatient(int row);
    void processWalkIn(int row);
    void patientTypeChanged(int index);
    void mfgrdPatient_EnterCell();
    void focusSearchBox();

    QString CashOrNum_;
    double CashPrice_ = 0;
    bool loaded_ = false;
    bool activatePending_ = false;
    bool painting_ = false;
};

} // namespace requests
