#pragma once
// The administrators' window for the coded interpretations ("Normal Values"):
// browse the rows by description, add one (code "NEW", the server gives it
// its code), edit, save or delete one.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace results::desk {

class frmNormalValues : public QDialog {
    Q_OBJECT
public:
    // Loads and shows the window modal.
    static void openWindow();

    frmNormalValues();
    void Form_Load();
    void load_Normalvalues();

    platform::ui::FlexGrid* grdNormal;
    QLineEdit *txtCode, *txtDescription;
    QPlainTextEdit* txtInterpretation;
    QPushButton *cmdAdd, *cmdEdit, *cmdDel, *cmdSave, *cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseRow();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdDel_Click();
    void cmdClose_Click();
    // Runs the procedure in a transaction of its own; false after saying why it failed.
    bool write(const QString& procedure, const QVariantList& args, const QString& failure);
};

} // namespace results::desk
