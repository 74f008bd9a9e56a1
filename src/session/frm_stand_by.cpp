/*
 * Covers the program's windows with a modal panel that stays until the unlock callback returns
 * true. cmdOK_Click is the one place that sets unlocked_, and closeEvent refuses to close before
 * that. Escape has no effect, since reject() is overridden to do nothing.
 */
#include "session/frm_stand_by.h"

#include "controls/xp_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace session {
namespace {

// 0x00BBGGRR, the button's colour form.
constexpr quint32 rgb(quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); }

} // namespace

// unlock must hold a callable: calling an empty std::function throws on the first click.
frmStandBy::frmStandBy(std::function<bool()> unlock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), unlock_(std::move(unlock))
{
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QString());
    setModal(true);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(62, 118, 210));
    setPalette(back);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(260, 160);
    auto* label = new QLabel(QStringLiteral("STAND BY"), frame);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(18);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("color: yellow;"));

    cmdOK_ = new controls::XPButton(frame);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setAccessibleName(QStringLiteral("UNLOCK"));
    cmdOK_->setFixedSize(150, 40);
    QFont buttonFont = cmdOK_->Font();
    buttonFont.setBold(true);
    buttonFont.setPointSize(12);
    cmdOK_->Caption(QStringLiteral("&UNLOCK"));
    cmdOK_->Font(buttonFont);
    cmdOK_->ForeColor(rgb(255, 255, 255));
    cmdOK_->DelayDrawing(true);
    cmdOK_->HoverBackColor(rgb(192, 192, 255));
    cmdOK_->HoverForeColor(rgb(0, 0, 255));
    cmdOK_->HoverColorLocks(3);
    // Red sits in the low byte, so rgb(0, 255, 255) gives 0xFFFF00, which is cyan in this form.
    cmdOK_->BackColor(rgb(0, 255, 255));
    cmdOK_->GradientColor(rgb(0, 0, 255));
    cmdOK_->CaptionStyle(0);
    cmdOK_->GradientMode(4);
    cmdOK_->DelayDrawing(false);
    connect(cmdOK_, &controls::XPButton::Click, this, &frmStandBy::cmdOK_Click);

    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(label);
    inner->addWidget(cmdOK_, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 0, Qt::AlignCenter);
}

void frmStandBy::coverProgram()
{
    // This program's windows only: nothing of a patient stays readable, and
    // other programs on the desktop stay in view and usable.
    QRect covered;
    // Uniting rectangles gives their bounding box, so gaps between windows are covered too:
    // 800x600 at (0, 0) and 400x300 at (700, 500) give 1100x800 at (0, 0).
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            covered |= w->frameGeometry();
    // With no other window visible, the usable area of the screen is covered instead.
    if (covered.isEmpty())
        covered = screen()->availableGeometry();
    setGeometry(covered);
}

void frmStandBy::showEvent(QShowEvent* event)
{
    // This comes before the base handler, which would otherwise position a dialog that has not
    // been placed yet.
    coverProgram();
    QDialog::showEvent(event);
}

void frmStandBy::cmdOK_Click()
{
    // A login that was not completed changes nothing here, so the button can be pressed again.
    if (!unlock_())
        return;
    unlocked_ = true;
    accept();
}

void frmStandBy::closeEvent(QCloseEvent* event)
{
    if (unlocked_)
        event->accept();
    else
        event->ignore();
}

} // namespace session
