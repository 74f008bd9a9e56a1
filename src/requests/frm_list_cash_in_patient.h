#pragma once
// "List of Patients": in-patients under cash basis, opened into the
// in-patient request form on cash basis with the receipt it was given. One
// child window of the main window, modeless.
#include <QWidget>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace requests {

class frmListCashInPatient : public QWidget {
    Q_OBJECT
public:
    // Sets PatOrNum and PatAmount and shows the list; when nobody is listed
    // it says so and brings the patient list back instead.
    static void open(const QString& patOrNum, double patAmount);
    static frmListCashInPatient* current();

    void cmdChoose_Click();
    void cmdCancel_Click();

    platform::ui::FlexGrid* mfgrdPatient;
    QPushButton* cmdChoose;
    QPushButton* cmdCancel;

private:
    frmListCashInPatient();
    bool Form_Load();
    QWidget* frame();
    void mfgrdPatient_EnterCell();
    void unload();

    QString PatOrNum_;
    double PatAmount_ = 0;
    bool selecting_ = false;
};

} // namespace requests
