#pragma once
// The late-charge form, "Receivable Entry": charges added to an account that
// has already been billed, entered and priced in request entry's charge grid
// and saved through its charge writer under slips of their own letter.
#include "requests/request_form_base.h"

namespace billing {

// A late charge's statements inside the caller's transaction: the lines
// through request entry's charge writer under a "V" slip, then the
// account's late-charge book, which refuses an account closed for late
// charges. Answers the slip number; throws on any failure.
QString writeLateCharge(platform::db::Connection& c, const requests::ChargeHeader& header, const QList<requests::ChargeLine>& lines,
                        const QStringList& formTypes, requests::clsPackage& package, const QString& previousSlip);

class frmReceivableEntry : public requests::RequestFormBase {
    Q_OBJECT
public:
    explicit frmReceivableEntry(QWidget* parent = nullptr);

    // The billed admission or visit, set before the load.
    void setIdnumber(const QString& idNumber) { Idnumber_ = idNumber; }

    // ---- Form state ----
    bool Saved = false;

    QGroupBox* fmSenior = nullptr;

    void Form_Load() override;
    // True when the lines were saved and committed.
    bool Save_Data();

    requests::EntryContext entryContext() const override;
    QString writeCharge(platform::db::Connection& c, const requests::ChargeHeader& header, const QList<requests::ChargeLine>& lines,
                        const QStringList& formTypes, requests::clsPackage& package) override;

    void cmdSave_Click() override;
    void cmdSavePrint_Click() override;
    void cmdClose_Click() override;
    // The slip of the last save, with the account's company and the user who prints.
    void PrintChargeSlip();

protected:
    bool queryUnload() override;
    void Form_Activate() override;

private:
    void loadHeader();
    static PreloadPolicy preloadPolicy();

    QString Idnumber_;
};

} // namespace billing
