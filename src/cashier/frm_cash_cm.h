#pragma once
// The cash credit memo: the paid items of the assessment chosen in the
// status list (gCMIdNum, gCMORNumber, gCMPatient), the clerk's selection,
// and on "Save/Print" a signed-in user's credit-memo advice for the cashier.
#include <QDialog>
#include <QList>
#include <utility>

class QLabel;
class QMenu;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace cashier {

class frmCashCM : public QDialog {
    Q_OBJECT
public:
    explicit frmCashCM(QWidget* parent = nullptr);

    void LoadCreditMemoItems();
    // The click on the current row: select, unselect, or the re-print menu.
    void itemClicked();
    void SaveAndPrint();
    platform::ui::FlexGrid* mshFlexCashCM() const { return grid_; }
    QMenu* mnuReprint() const { return mnuReprint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void recolour();
    void printSlip(const QString& cmNumber);

    platform::ui::FlexGrid* grid_;
    QLabel* lblPatient0_;
    QLabel* lblPatient1_;
    QMenu* mnuReprint_;
    int menuRow_ = 0;
    // Each label button with the picture it lies on.
    QList<std::pair<QPushButton*, QLabel*>> faces_;
};

} // namespace cashier
