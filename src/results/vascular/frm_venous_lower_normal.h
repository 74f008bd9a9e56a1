#pragma once
// "Venous Lower Settings": the captions of the venous lower grid's twelve
// column pairs and six rows, kept in one settings row.
#include "results/vascular/settings_row_form.h"

namespace results {

class frmVenousLowerNormal : public SettingsRowForm {
    Q_OBJECT
public:
    explicit frmVenousLowerNormal(QWidget* parent = nullptr);
};

} // namespace results
