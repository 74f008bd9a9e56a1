/*
 * Shows two buttons and opens the venous or the arterial result form with the request the chooser
 * was given. Form_Load() must run before a button is used, since it records the show flag and the
 * log-book state that openShared() passes on. Both forms receive the same recorded state, however
 * long the chooser stays open between them.
 */
#include "results/desk/frm_combined.h"

#include "controls/xp_button.h"
#include "controls/xp_button_colors.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_save.h"
#include "session/session.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace results::desk {

namespace {

// Returns the button, but the frame around it is its parent; the constructor therefore adds
// parentWidget() to the layout, not the button itself.
controls::XPButton* chooserButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name) + QStringLiteral("Picture"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* button = new controls::XPButton(frame);
    button->setObjectName(QLatin1String(name));
    button->Caption(caption);
    button->setMinimumSize(platform::ui::twipsToPixels(2400), platform::ui::twipsToPixels(600));
    (new QVBoxLayout(frame))->addWidget(button);
    return button;
}

void applyLook(controls::XPButton& b)
{
    using controls::rgbColour;
    b.HoverBackColor(rgbColour(192, 192, 255));
    b.HoverForeColor(rgbColour(0, 0, 255));
    b.HoverColorLocks(3);
    b.BackColor(rgbColour(0, 255, 255));
    b.GradientColor(rgbColour(0, 0, 255));
    b.CaptionStyle(0);
    b.GradientMode(4);
    b.DelayDrawing(false);
}

} // namespace

frmCombined::frmCombined() : ResultChooser(QStringLiteral("frmCombined"), QStringLiteral("Combined Venous/Arterial "))
{
    btnVenous = chooserButton(this, "btnVenous", QStringLiteral("Venous Doppler"));
    btnArterial = chooserButton(this, "btnArterial", QStringLiteral("Arterial Doppler"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(btnVenous->parentWidget());
    layout->addWidget(btnArterial->parentWidget());
    connect(btnVenous, &controls::XPButton::Click, this, [this] { openShared(QStringLiteral("frmVenousLower")); });
    connect(btnArterial, &controls::XPButton::Click, this, [this] { openShared(QStringLiteral("frmArterialDuplexLower")); });
}

void frmCombined::Form_Load()
{
    // A copy, so that a later change to showRecord_ does not alter how the second form opens.
    loadedShowRecord_ = showRecord_;
    // The log-book row as the chooser opened: a form opened later does not
    // take a row that another workstation filed meanwhile for one it knew.
    baseline_ = std::make_shared<LogBookBaseline>(LogBookBaseline{
        ResultSave::modeOf(*session::state().gConnection, QStringLiteral("Cardio..tbHrtLogBook"), requestNum_.trimmed())
        == QLatin1String("1")});
    // The look is applied at every load, not in the constructor.
    applyLook(*btnVenous);
    applyLook(*btnArterial);
}

void frmCombined::openShared(const QString& formName)
{
    platform::ui::guarded([&] {
        // The show flag and baseline date from the load, while the patient and request numbers are
        // read at the click. The baseline is passed as a shared pointer, so both forms refer to
        // one object and it outlives the chooser if a form still holds it.
        openSharedOrNotice(ResultForms::shared(formName), {std::nullopt, loadedShowRecord_, hospNum_, idNum_, requestNum_, baseline_});
    });
}

} // namespace results::desk
