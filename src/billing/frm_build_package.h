#pragma once
// The package exam builder: which exams of the catalogue make up a package
// exam, added and removed one pair at a time.
#include "platform/ui/flex_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace billing {

class frmBuildPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildPackage(QWidget* parent = nullptr);

    QLineEdit *txtCode, *txtDescription, *txtCode1, *txtDesc2;
    QPushButton *cmdAdd, *cmdDelete, *cmdOk;
    platform::ui::FlexGrid* grdList;

    void LoadPackageList(const QString& strPackageID);
    // Adds ("0") or removes ("1") the exam of the package; a failure says why.
    void AddRemove_Package(const QString& strPackageID, const QString& strExamID, const QString& strType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The exam the code names, into the two boxes; False when none was found or picked.
    bool lookUpExam(QLineEdit* code, QLineEdit* name);
    void setHeader();
};

} // namespace billing
