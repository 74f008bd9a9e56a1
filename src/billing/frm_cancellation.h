#pragma once
// The request cancellation: a clerk loads a charge slip, tags its requests
// and cancels them with a reason; each cancelled request's charges are
// reversed by the server, never deleted.
#include "platform/ui/flex_grid.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace billing {

class frmCancellation : public QDialog {
    Q_OBJECT
public:
    explicit frmCancellation(QWidget* parent = nullptr);

    QLabel* lblLabel8;
    QLineEdit *txtCSNum, *txtPatientName, *txtHospNum, *txtAdmNum, *txtAge, *txtSex, *txtRequestDate, *txtDoctor, *txtRoom, *txtORNum,
        *txtAccountNum, *txtCStatus, *txtReason;
    QWidget* fraRequests;
    platform::ui::FlexGrid* grdRequests;
    QLineEdit* txtEntry;
    QCheckBox* chkSelectAll;
    QPushButton *cmdClose, *cmdCancel, *cmdPrint;

    void LoadChargeSlip();
    bool HasTaggedRequests() const;
    static bool IsCancellable(const QString& statusCode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayClose();
    void ClearFields();
    void search();
    void tagCurrent();
    void selectAllClicked();
    void setTag(int row, bool on);
    void afterTagging();
    void placeEditor();
    void entryEnter();
    bool entryTooLarge() const;
    void askMissingQuantity();
    bool partlyCancelled() const;
    void cancelPressed();
    void CancelRequests(bool specialRight);
    void PrintCostCenterSlip();
    QList<QLineEdit*> infoBoxes() const;

    int editorRow_ = -1; // the line the quantity editor lies over
};

} // namespace billing
