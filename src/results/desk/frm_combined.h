#pragma once
// The combined venous and arterial Doppler study ("H"): the user chooses
// which of the two result forms to fill, one after the other if need be.
#include "results/desk/result_chooser.h"

namespace controls {
class XPButton;
}

namespace results::desk {

class frmCombined : public ResultChooser {
    Q_OBJECT
public:
    frmCombined();
    // The result form letter, kept for whoever reads it back.
    QString FormType() const { return formType_; }
    void setFormType(const QString& value) { formType_ = value; }
    controls::XPButton *btnVenous, *btnArterial;

protected:
    void Form_Load() override;

private:
    // Opens the form's shared instance with the members as the chooser took
    // them at its load, and the log-book row as the chooser knows it.
    void openShared(const QString& formName);
    bool loadedShowRecord_ = false;
    std::shared_ptr<LogBookBaseline> baseline_;
    QString formType_;
};

} // namespace results::desk
