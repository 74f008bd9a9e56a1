#pragma once
// The out-patient and walk-in request (charge) entry form, "OutPatient Request Entry".
#include "requests/request_form_base.h"

namespace requests {

class frmOutRequest : public RequestFormBase {
    Q_OBJECT
public:
    // The program's one instance.
    static frmOutRequest& instance();

    // ---- Input properties ----
    // The visit number; on cash basis the walk-in patient's hospital number.
    void setIdnumber(const QString& idNumber) { Idnumber_ = idNumber; }
    const QString& Idnumber() const { return Idnumber_; }

    // ---- Form state ----
    bool ClosingAfterSave = false;
    bool SeniorCitizen = false;

    // ---- Controls of this form only ----
    QGroupBox* fmSenior = nullptr;

    void Form_Load() override;

    // The out-patient save; True when the charge was saved.
    bool Save_Data();

    EntryContext entryContext() const override;

    void cmdSave_Click() override;
    void cmdSavePrint_Click() override;
    void cmdClose_Click() override;

protected:
    bool queryUnload() override;
    void Form_Activate() override;

private:
    frmOutRequest();
    void loadHeader();
    PreloadPolicy preloadPolicy() const;
    void returnToPatientList();

    QString Idnumber_;
};

} // namespace requests
