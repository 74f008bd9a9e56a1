#pragma once
// The venous duplex scan of the legs ("L" in a package): five Doppler
// signals of six veins, right and left, the technologist and the comment.
#include "results/vascular/venous_scan_form.h"

namespace results {

class frmAddVenousLower : public VenousScanForm {
    Q_OBJECT
public:
    explicit frmAddVenousLower(QWidget* parent = nullptr);
    // The form's boxes and grid into the shared clsVenousLower; its save runs it.
    void LoadNewValue_VLower() { StoreExamRecord(); }

protected:
    bool SearchRecord() override;
    void SaveRecord(platform::db::Connection& c) override;
};

} // namespace results
