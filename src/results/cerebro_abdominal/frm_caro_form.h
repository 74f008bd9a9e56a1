#pragma once
// The two older carotid entry pages ("Carotid"), continuation pages of an
// owner window: the velocity page (PSV and EDV of five vessels each side and
// an impression, beside the plaque morphology legend) and the findings page
// (four vessels each side, comments and remarks). They keep nothing
// themselves: values come from the owner and go back to it, each under its
// member name, which is read and written as the owner's property of that
// name, whatever its case. Each page is one instance inside the main window.
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace results {

class frmCaro_Form : public QWidget {
    Q_OBJECT
public:
    // The one velocity page, made when first asked for.
    static frmCaro_Form& instance();
    // Shows the page, its hand-overs going to `owner` (none: nothing is read or handed back).
    static void open(QWidget* owner);
    static bool exists();

    QLineEdit* txtImpression;
    QLineEdit *txtRpsv[5], *txtRedv[5], *txtLpsv[5], *txtLedv[5];
    QPushButton *cmdBack, *cmdNext;

protected:
    bool event(QEvent* event) override;

private:
    frmCaro_Form();
    void cmdNext_Click();
    void cmdBack_Click();
};

class frmCaro_Form2 : public QWidget {
    Q_OBJECT
public:
    static frmCaro_Form2& instance();
    static bool exists();

    QLineEdit *txtComments, *txtRight_Cca, *txtRight_Eca, *txtRight_Ica, *txtRight_Vertebral;
    QLineEdit *txtLeft_Cca, *txtLeft_Eca, *txtLeft_Ica, *txtLeft_Vertebral, *txtRemarks;
    QPushButton* cmdOK;

    // Its ten boxes from the owner's members.
    void fillFromOwner();

protected:
    bool event(QEvent* event) override;

private:
    frmCaro_Form2();
    void cmdOK_Click();
};

// Registers both pages by name; each opens with the owner it is given.
void installCaroPages();

} // namespace results
