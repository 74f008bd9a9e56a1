#pragma once
// "List of Cash Patients": the paid cash assessments waiting for their
// requests (Cash Link). Choosing one hands its official receipt and amount to
// the patient list, switched to walk-in patients and searching for the
// patient's name. One child window of the main window, modeless.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace requests {

class frmListCashComm : public QWidget {
    Q_OBJECT
public:
    // Loads the list when it is not open (which searches with an empty name)
    // and shows it; an open list comes to the front.
    static void open();
    // The open list, or nullptr.
    static frmListCashComm* current();

    void Search();
    void cmdChoose_Click();
    void cmdCancel_Click();

    QLineEdit* txtTextSearch;
    QPushButton* cmdSearch;
    platform::ui::FlexGrid* mfgrdPatient;
    QPushButton* cmdChoose;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmListCashComm();
    QWidget* frame();
    void mfgrdPatient_EnterCell();
    void unload();

    bool selecting_ = false;
};

} // namespace requests
