#pragma once
// The stand-by that locks the program after five idle minutes; only a
// completed login unlocks it.
#include <QDialog>
#include <functional>

namespace controls {
class XPButton;
}

namespace session {

class frmStandBy : public QDialog {
    Q_OBJECT
public:
    // unlock runs a new login and answers whether it was completed.
    explicit frmStandBy(std::function<bool()> unlock, QWidget* parent = nullptr);

    void cmdOK_Click();
    void reject() override {}
    // Spreads over every window this program shows; done again each time it is shown.
    void coverProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<bool()> unlock_;
    controls::XPButton* cmdOK_;
    bool unlocked_ = false;
};

} // namespace session
