#pragma once
// The venous Doppler scan of the arms ("K" in a package): five flow findings
// of five veins, right and left, and the comment; no technologist.
#include "results/vascular/venous_scan_form.h"

namespace results {

class frmAddVenousUpper : public VenousScanForm {
    Q_OBJECT
public:
    explicit frmAddVenousUpper(QWidget* parent = nullptr);
    // The form's boxes and grid into the shared clsVenousUpper; its save runs it.
    void LoadNewValue_VUpper() { StoreExamRecord(); }

protected:
    bool SearchRecord() override;
    void SaveRecord(platform::db::Connection& c) override;
};

} // namespace results
