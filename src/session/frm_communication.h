#pragma once
// The nurse communication file: the ward requests waiting for the department,
// opened into the request form of the patient's kind, printed as the ward's
// request form, or revoked. Modeless; it closes itself once nothing waits.
#include <QWidget>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace session {

struct Placement;

class frmCommunication : public QWidget {
    Q_OBJECT
public:
    explicit frmCommunication(QWidget* parent = nullptr);

    // Reads the waiting requests into the list, at the top-left corner; closes
    // the window and answers False when none waits (or the list cannot be read).
    bool Form_Load();
    // Paints the rows whose request was printed light green.
    void ChangeColorPrintedStatus();

    void cmdChoose_Click();
    void cmdPrint_Click();
    void cmdRevoke_Click();
    void cmdCancel_Click();

    // Position of the window (its MDI frame when it has one), in twips.
    void setTop(int twips);
    void setLeft(int twips);
    int Top() const;
    int Left() const;
    bool isClosed() const { return closed_; }
    // What moves and closes: the window's MDI frame when it has one, else the window.
    QWidget* frame();
    const QWidget* frame() const;

    platform::ui::FlexGrid* mfgrdPatient;
    QPushButton* cmdPrint;
    QPushButton* cmdRevoke;
    QPushButton* cmdChoose;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mfgrdPatient_EnterCell();
    void closeWindow();
    QString current(int column) const;

    bool selecting_ = false;
    bool closed_ = false;
};

// The one communication file: opened and read when it is not open, then
// placed and brought forward; inside the main window when there is one.
void showCommunicationFile(const Placement& placement);
// The open communication file, or nullptr.
frmCommunication* openCommunicationFile();

} // namespace session
