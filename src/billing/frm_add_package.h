#pragma once
// The package definition form, "Add/Edit Package": what a charge package of
// the catalogue is made of, its items priced and stored whole under its code.
#include "platform/ui/charge_grid.h"
#include "platform/ui/flex_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace billing {

class frmAddPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPackage(QWidget* parent = nullptr);

    QTabWidget* tabPackage;
    platform::ui::FlexGrid* grdPackages;
    QLineEdit *txtPackageID, *txtPackage, *txtPCode, *txtPDesc, *txtPackageAmount, *txtGross;
    QPushButton *cmdSearch, *cmdAdd, *cmdEdit, *cmdSave, *cmdCancel, *cmdClear, *cmdClose;
    platform::ui::ChargeGrid* grdInput;

    void Initialize_TableInput();
    void ReInitialize_TableInput(int intRows);
    // Stores the item list whole under the package code; True when committed.
    bool SavePackage();

private:
    void LoadPackages();
    void LookUpPackage(const QString& code);
    void LoadPackageItems();
    void ClearPackageHeader();
    void keyPressed(int keyAscii);
    void showGross();
    void takeBackItem();
    void LookUpExamItem(const QString& code);
    void LookUpOtherRevenueItem(const QString& code);
    void LookUpDoctorItem();
    bool LookUpStockItem(const QString& code, const QString& location);
    bool IsItemEntered(const QString& itemCode, const QString& deptCode) const;
    bool ValidateDeptCode(const QString& code);
    void catalogueMiss();
};

} // namespace billing
