#pragma once
// The settings windows of the carotid, renal and lower arterial duplex
// grids' captions, opened from the exam form formats.
#include "results/vascular/settings_row_form.h"

namespace results {

// "Carotid Settings": the Doppler grid's fourteen vessel rows and the B-mode grid's six.
class frmCarotidNormal : public SettingsRowForm {
    Q_OBJECT
public:
    explicit frmCarotidNormal(QWidget* parent = nullptr);
};

// "Renal Settings": the measurement, segment, parenchyma and size captions.
class frmRenalNormal : public SettingsRowForm {
    Q_OBJECT
public:
    explicit frmRenalNormal(QWidget* parent = nullptr);
};

// "Arterial Lower Settings": the grid's twenty-two segments.
class frmArterialLowerNormal : public SettingsRowForm {
    Q_OBJECT
public:
    explicit frmArterialLowerNormal(QWidget* parent = nullptr);

protected:
    // Enter that reaches the window itself moves on to the next control.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace results
