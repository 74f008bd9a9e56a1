#pragma once
// The in-patient request (charge) entry form, "Request Entry".
#include "requests/request_form_base.h"

namespace requests {

class frmRequest : public RequestFormBase {
    Q_OBJECT
public:
    // The program's one instance.
    static frmRequest& instance();

    // ---- Input properties ----
    void setPatIdNum(const QString& idNum) { PatIdNum_ = idNum; }
    const QString& PatIdNum() const { return PatIdNum_; }
    // "I", "O" or "W": where the patient is loaded from.
    void setPatientType(const QString& type) { PatientType_ = type; }
    const QString& PatientType() const { return PatientType_; }

    // ---- Form state ----
    QString RoomClass;
    platform::Money CashTotal;

    // ---- Controls of this form only ----
    QCheckBox* chkBedSide = nullptr;
    QCheckBox* chkHoliday = nullptr;
    QLabel* lblExecPackage = nullptr;

    void Form_Load() override;

    // The in-patient save; True when the charge was saved.
    bool Save_request();

    EntryContext entryContext() const override;

    void cmdSave_Click() override;
    void cmdSavePrint_Click() override;
    void cmdClose_Click() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool queryUnload() override { return true; }

private:
    frmRequest();
    void loadHeader();
    PreloadPolicy preloadPolicy() const;

    QString PatIdNum_;
    QString PatientType_;
};

} // namespace requests
