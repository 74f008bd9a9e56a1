/*
 * Draws and runs a push button with seven outline shapes, a caption, a picture, gradients and a
 * hover state. Property setters store a value and then, as needed, renew derived values in
 * UpdateResource, positions in LayoutContents and the image in RedrawButton. Painting fills
 * buffer_, render copies it to surface_, and paintEvent shows surface_. A change of size or shape
 * goes through handleResize, which makes the buffer, the outline and the layout in that order,
 * since each uses the one before. Input handlers change stateFlags_ and hoverTracking_, from which
 * the painting picks its look.
 */
#include "controls/xp_button.h"

#include "controls/xp_button_colors.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace controls {

namespace {

// Bits of stateFlags_. The button looks pressed only while kButtonDown and kMouseOver are both
// set, so it rises when the pointer is dragged off it and sinks again when the pointer comes back.
constexpr quint16 kDefaultLook = 1;
constexpr quint16 kButtonDown = 2;
constexpr quint16 kMouseOver = 4;

constexpr quint32 kDefaultGotFocusBorder = 0x00EF826B;
constexpr quint32 kDefaultHoverBorder = 0x000096E7;
constexpr quint32 kWhite = rgbColour(255, 255, 255);
constexpr quint32 kGrey = rgbColour(128, 128, 128);
constexpr quint32 kBlack = 0;
constexpr quint32 kRingColour = rgbColour(0, 60, 115);
// Marks a bevel entry that DrawBevel skips; a disabled button has it in entries 1 to 8.
constexpr quint32 kNoSegment = 0xFFFFFFFFu;

// Real values become integers by rounding to nearest, halves to even (the
// default floating-point rounding mode).
int nearest(double value)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// The one-pixel ring just inside a region's edge.
QRegion frameOf(const QRegion& region)
{
    // A pixel is inner when its left, right, upper and lower neighbours belong to the region too;
    // diagonal neighbours do not count. What remains after taking those away is the edge.
    const QRegion inner = region & region.translated(1, 0) & region.translated(-1, 0)
                          & region.translated(0, 1) & region.translated(0, -1);
    return region - inner;
}

QRegion triangle(QPoint a, QPoint b, QPoint c)
{
    return QRegion(QPolygon({a, b, c}), Qt::WindingFill);
}

// The region handed in reaches one row below the button, to y = h. The bottom triangle starts on
// that row and is a pixel larger than the top one: with h = 20 its corners are (0, 20), (3, 20)
// and (0, 17).
QRegion cutLeftCorners(const QRegion& region, int h)
{
    return region - triangle({0, 0}, {2, 0}, {0, 2}) - triangle({0, h}, {3, h}, {0, h - 3});
}

QRegion cutRightCorners(const QRegion& region, int w, int h)
{
    return region - triangle({w, 0}, {w - 2, 0}, {w, 2}) - triangle({w, h}, {w - 3, h}, {w, h - 3});
}

// The caption as a screen reader says it: no access-key marks, one line.
QString spokenCaption(const QString& caption)
{
    // "&Save && close||now" becomes "Save & close now"; a single bar stays as it is.
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                spoken += caption[++i];
        } else if (caption[i] == QLatin1Char('|') && i + 1 < caption.size() && caption[i + 1] == QLatin1Char('|')) {
            spoken += QLatin1Char(' ');
            ++i;
        } else {
            spoken += caption[i];
        }
    }
    return spoken;
}

// Left is 1, right 2 and middle 4, added up when several are held: left and middle give 5. Press
// and release pass the one button that changed, a move passes those held down.
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Shift is 1, Ctrl 2 and Alt 4, added up: Ctrl with Shift gives 3.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// One bevel colour, told as a change from the border's base colour; PaintButton hands both fields
// to ShiftColor.
struct BevelShift {
    int amount;
    bool proportionalBlue;
};

// Inner and middle ring colours (entries 1 to 8: inner left, top, right,
// bottom, then the middle ring) for the normal, default, pressed and hover
// borders.
constexpr std::array<std::array<BevelShift, 8>, 4> kBevelShifts{{
    {{{-10, true}, {10, true}, {-24, true}, {-32, true}, {-5, true}, {16, true}, {-36, true}, {-48, true}}},
    {{{80, true}, {80, true}, {80, true}, {48, true}, {48, true}, {90, true}, {48, true}, {0, true}}},
    {{{-22, true}, {-24, true}, {0, true}, {10, true}, {-32, true}, {-32, true}, {5, true}, {16, true}}},
    {{{80, false}, {80, false}, {80, true}, {48, false}, {48, false}, {90, false}, {48, false}, {0, false}}},
}};

// Unlisted codes get the arrow, so no code fails. applyPointer handles 0 itself, and 99 comes here
// only when there is no icon to show.
Qt::CursorShape pointerShape(int code)
{
    switch (code) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::ArrowCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// What screen readers and desktop automation see of the button: a push
// button named by its caption (its accessible name, set with the caption)
// whose press action clicks it.
class XPButtonAccessible : public QAccessibleWidget {
public:
    explicit XPButtonAccessible(XPButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            // press() emits Click without looking at the enabled state, so a disabled button has
            // to be stopped here.
            if (widget()->isEnabled())
                button()->press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because the constructor takes nothing but an XPButton.
    XPButton* button() const { return static_cast<XPButton*>(widget()); }
};

QAccessibleInterface* accessibleButton(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then with those of its base classes; answering null
    // for other names leaves them to other factories.
    if (className == QLatin1String(XPButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new XPButtonAccessible(static_cast<XPButton*>(object));
    return nullptr;
}

} // namespace

XPButton::XPButton(QWidget* parent)
    : QWidget(parent),
      foreColor_(kButtonText),
      backColor_(kButtonFace),
      gotFocusBorderColor_(kDefaultGotFocusBorder),
      hoverBorderColor_(kDefaultHoverBorder),
      hoverForeColor_(kButtonText),
      hoverBackColor_(kButtonFace),
      tmrHover_(new QTimer(this))
{
    tmrHover_->setObjectName(QStringLiteral("tmrHover"));
    tmrHover_->setInterval(50);
    // The pointer's place is polled while hovering, so the hover ends even if no leave event
    // arrives.
    connect(tmrHover_, &QTimer::timeout, this, &XPButton::CheckHoverEnd);
    // Without tracking, Qt sends moves only while a mouse button is held, and mouseMoveEvent could
    // not start the hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A static initialiser runs once per process, so the factory is installed a single time
    // however many buttons are made.
    static const bool accessible = (QAccessible::installFactory(accessibleButton), true);
    Q_UNUSED(accessible);
    // The face colours are derived from the colours set above and must be there before the first
    // paint.
    UpdateResource(QStringLiteral("BackColor"));
}

// ---- properties ------------------------------------------------------------

void XPButton::Caption(const QString& sCaption)
{
    updateAccessKey(sCaption);
    caption_ = sCaption;
    setAccessibleName(spokenCaption(sCaption));
    // A new caption can move the picture beside it, so both are laid out again; false keeps the
    // scaled picture unless its size depends on the button.
    LayoutContents(false);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("Caption"));
}

// 0 is left, 1 right and 2 centred; other values are dropped without a signal.
void XPButton::CaptionAlign(int nAlign)
{
    if (nAlign < 0 || nAlign > 2)
        return;
    // A picture above or below the caption only goes with a centred caption.
    if (nAlign != 2 && (pictureAlign_ == 4 || pictureAlign_ == 5) && hasPicture())
        return;
    captionAlign_ = nAlign;
    LayoutContents(false);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("CapAlign"));
}

// 0 is plain, 1 engraved and 2 raised. The last two need room for their shadows, so the layout is
// redone along with the painting.
void XPButton::CaptionStyle(int nStyle)
{
    if (nStyle < 0 || nStyle > 2)
        return;
    captionStyle_ = nStyle;
    emit PropertyChanged(QStringLiteral("CapStyle"));
    if (!caption_.isEmpty()) {
        LayoutContents(false);
        RedrawButton();
    }
}

// 0 is the rectangle, 1 to 3 slant the left side, the right side or both, and 4 to 6 are ellipses.
// Setting a shape also centres the caption.
void XPButton::ButtonShape(int nShape)
{
    if (nShape < 0 || nShape > 6)
        return;
    buttonShape_ = nShape;
    captionAlign_ = 2;
    handleResize();
    // If drawing was delayed, handleResize has only noted that the outline is due; ending the
    // delay makes it and paints.
    DelayDrawing(false);
    emit PropertyChanged(QStringLiteral("Shape"));
}

void XPButton::Picture(const ButtonPicture& xPic)
{
    picture_ = xPic;
    if (picturePixels_ == 0)
        picturePixels_ = 16;
    // Takes over the picture's size and kind and drops the old scaled copy, so it has to run
    // before the layout, which scales from them.
    UpdateResource(QStringLiteral("Picture"));
    // ButtonShape refuses shapes above 6, so such a value comes in through ReadProperties alone.
    if (buttonShape_ >= 0 && buttonShape_ <= 6) {
        LayoutContents(true);
        RedrawButton();
    } else {
        // A stored custom shape falls back to the rectangle when its picture
        // goes or is an icon.
        if (xPic.isNull() || xPic.kind == ButtonPicture::Kind::Icon)
            ButtonShape(0);
        handleResize();
    }
    emit PropertyChanged(QStringLiteral("Image"));
}

// 0 puts the picture at the left edge, 1 directly left of the caption, 2 at the right edge, 3
// directly right of the caption, 4 above it and 5 below it.
void XPButton::PictureAlign(int ImgAlign)
{
    if (ImgAlign < 0 || ImgAlign > 5)
        return;
    pictureAlign_ = ImgAlign;
    // CaptionAlign emits its own signal, so CapAlign is announced before ImgAlign here.
    if (ImgAlign == 4 || ImgAlign == 5)
        CaptionAlign(2);
    LayoutContents(false);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("ImgAlign"));
}

void XPButton::Enabled(bool Value)
{
    // Setting the present state again neither repaints nor signals.
    if (Value == isEnabled())
        return;
    setEnabled(Value);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void XPButton::ShowFocusRect(bool bShow)
{
    showFocusRect_ = bShow;
    // The default look goes either way; setDisplayAsDefault brings it back, and only while the
    // focus display is on.
    stateFlags_ &= quint16(~kDefaultLook);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("Focus"));
}

int XPButton::PictureSize() const
{
    // The pixel sizes 16, 24, 32, 40 and 48 answer 0 to 4: (40 - 16) / 8 = 3.
    const int pixels = picturePixels_ == 0 ? 16 : picturePixels_;
    return (pixels - 16) / 8;
}

void XPButton::PictureSize(int nSize)
{
    if (nSize < 0 || nSize > 4 || buttonShape_ > 6)
        return;
    // 16, 24 and 32 are true sizes on the button. 40 makes LayoutContents stretch the picture over
    // the button, and 48 makes it fit the picture in proportion.
    picturePixels_ = 8 * nSize + 16;
    LayoutContents(true);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("ImgSize"));
}

void XPButton::MousePointer(int nPointer)
{
    // Values are limited to 16 bits, not to the known codes; a value outside the range throws
    // before anything has changed.
    if (nPointer < std::numeric_limits<qint16>::min() || nPointer > std::numeric_limits<qint16>::max())
        throw std::overflow_error("Overflow");
    mousePointer_ = nPointer;
    applyPointer();
    emit PropertyChanged(QStringLiteral("mPointer"));
}

void XPButton::MouseIcon(const ButtonPicture& nIcon)
{
    // A bitmap is refused and the present icon stays.
    if (!nIcon.isNull() && nIcon.kind != ButtonPicture::Kind::Icon)
        return;
    mouseIcon_ = nIcon;
    if (nIcon.isNull()) {
        applyPointer();
        return;
    }
    // Setting the pointer applies the cursor, so the icon must be stored by now.
    MousePointer(99);
    emit PropertyChanged(QStringLiteral("mIcon"));
}

void XPButton::Font(const QFont& nFont)
{
    setFont(nFont);
    // captionFont_ is the copy that text is measured and drawn with, so it must follow before the
    // layout.
    UpdateResource(QStringLiteral("Font"));
    LayoutContents(false);
    RedrawButton();
    emit PropertyChanged(QStringLiteral("Font"));
}

void XPButton::ForeColor(quint32 nColor)
{
    if (nColor == foreColor_)
        return;
    foreColor_ = nColor;
    // foreColor_ is stored first, so HoverForeColor finds both colours equal and does not take
    // this for a hover colour of its own.
    if (hoverColorLocks_ == 0 || hoverColorLocks_ == 1)
        HoverForeColor(nColor);
    drawingDelayed_ = false;
    RedrawButton();
    emit PropertyChanged(QStringLiteral("cFore"));
}

void XPButton::BackColor(quint32 nColor)
{
    backColor_ = nColor;
    // With a gradient the hover background follows gradientColor_ rather than the plain
    // background.
    if (hoverColorLocks_ == 0 || hoverColorLocks_ == 2)
        HoverBackColor(gradientMode_ != 0 ? gradientColor_ : nColor);
    UpdateResource(QStringLiteral("BackColor"));
    RedrawButton();
    emit PropertyChanged(QStringLiteral("cBack"));
}

void XPButton::GradientColor(quint32 nColor)
{
    // Written straight into the field: HoverBackColor would take a colour unlike backColor_ for a
    // choice of its own and set the lock.
    if ((hoverColorLocks_ == 0 || hoverColorLocks_ == 2) && gradientMode_ > 0)
        hoverBackColor_ = nColor;
    gradientColor_ = nColor;
    UpdateResource(QStringLiteral("BackColor"));
    // Without a gradient this colour is not on show, so there is nothing to repaint.
    if (gradientMode_ != 0)
        RedrawButton();
    emit PropertyChanged(QStringLiteral("cGradient"));
}

void XPButton::GotFocusBorderColor(quint32 nColor)
{
    gotFocusBorderColor_ = nColor;
    UpdateResource(QStringLiteral("BackColor"));
    RedrawButton();
    emit PropertyChanged(QStringLiteral("GotFocusBorderColor"));
}

void XPButton::HoverBorderColor(quint32 nColor)
{
    hoverBorderColor_ = nColor;
    UpdateResource(QStringLiteral("BackColor"));
    RedrawButton();
    emit PropertyChanged(QStringLiteral("HoverBorderColor"));
}

// 0 is a plain face, 1 and 2 run across the button, 3 and 4 run down it. The even modes go through
// the colours backwards.
void XPButton::GradientMode(int nOpt)
{
    if (nOpt < 0 || nOpt > 4)
        return;
    gradientMode_ = nOpt;
    if (hoverColorLocks_ == 0 || hoverColorLocks_ == 2) {
        hoverBackColor_ = nOpt > 0 ? gradientColor_ : backColor_;
        UpdateResource(QStringLiteral("BackColor"));
    }
    RedrawButton();
    emit PropertyChanged(QStringLiteral("Gradient"));
}

// The value works as two bits: 1 means the hover background no longer follows the background, 2
// that the hover text no longer follows the text colour. With 0 both follow and with 3 neither
// does. A colour that follows is brought into line here at once.
void XPButton::HoverColorLocks(int nLock)
{
    hoverColorLocks_ = nLock;
    if (nLock == 0 || nLock == 2) {
        hoverBackColor_ = gradientMode_ != 0 ? gradientColor_ : backColor_;
        emit PropertyChanged(QStringLiteral("cBHover"));
    }
    if (nLock == 0 || nLock == 1) {
        hoverForeColor_ = foreColor_;
        emit PropertyChanged(QStringLiteral("cFHover"));
    }
    UpdateResource(QStringLiteral("BackColor"));
    emit PropertyChanged(QStringLiteral("LockHover"));
}

void XPButton::HoverForeColor(quint32 nColor)
{
    if (nColor == hoverForeColor_)
        return;
    hoverForeColor_ = nColor;
    emit PropertyChanged(QStringLiteral("cFHover"));
    // A hover colour unlike the text colour stops following it: lock 0 becomes 2 and 1 becomes 3.
    if (nColor != foreColor_ && (hoverColorLocks_ == 0 || hoverColorLocks_ == 1))
        hoverColorLocks_ += 2;
}

void XPButton::HoverBackColor(quint32 nColor)
{
    if (nColor == hoverBackColor_)
        return;
    hoverBackColor_ = nColor;
    // The same for the background: lock 0 becomes 1 and 2 becomes 3.
    if (nColor != backColor_ && (hoverColorLocks_ == 0 || hoverColorLocks_ == 2))
        hoverColorLocks_ += 1;
    UpdateResource(QStringLiteral("BackColor"));
    emit PropertyChanged(QStringLiteral("cBHover"));
}

void XPButton::Refresh()
{
    drawingDelayed_ = false;
    RedrawButton();
}

// While the delay holds, render does nothing and resizes are only noted. It also ends without this
// call, on a left press or release, a change of hover or a paint event.
void XPButton::DelayDrawing(bool bDelay)
{
    drawingDelayed_ = bDelay;
    if (!bDelay)
        Refresh();
}

void XPButton::setDisplayAsDefault(bool asDefault)
{
    // The default look is refused while the focus display is off.
    if (asDefault && showFocusRect_)
        stateFlags_ |= kDefaultLook;
    else
        stateFlags_ &= quint16(~kDefaultLook);
    RedrawButton();
}

void XPButton::updateAccessKey(const QString& caption)
{
    // "&&" is a literal ampersand; the character after the last single "&"
    // is the access key, and a single "&" at the very end clears it.
    bool marked = false;
    QChar key;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        marked = true;
        // Each later mark overwrites the earlier one: "&Save &As" has the key A.
        key = i + 1 < caption.size() ? caption[i + 1] : QChar();
    }
    // A caption without a mark leaves the present access key grabbed.
    if (!marked)
        return;
    // The old key is released before shortcutId_ is overwritten, since the id is needed to release
    // it; 0 stands for no key.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = key.isNull() ? 0 : grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + key));
}

void XPButton::applyPointer()
{
    // Pointer 0 lets the button inherit its parent's cursor.
    if (mousePointer_ == 0)
        unsetCursor();
    else if (mousePointer_ == 99 && !mouseIcon_.isNull())
        setCursor(QCursor(QPixmap::fromImage(mouseIcon_.image)));
    else
        setCursor(pointerShape(mousePointer_));
}

// ---- persistence -----------------------------------------------------------

void XPButton::WriteProperties(PropertyBag& bag) const
{
    // A null picture becomes an invalid QVariant, which the bag does not store.
    const auto picture = [](const ButtonPicture& p) {
        return p.isNull() ? QVariant() : QVariant::fromValue(p);
    };
    bag.writeProperty(QStringLiteral("Caption"), caption_, QString());
    bag.writeProperty(QStringLiteral("CapAlign"), captionAlign_, 2);
    bag.writeProperty(QStringLiteral("Shape"), buttonShape_, 0);
    bag.writeProperty(QStringLiteral("Font"), font());
    bag.writeProperty(QStringLiteral("cFore"), foreColor_, kButtonText);
    bag.writeProperty(QStringLiteral("cFHover"), hoverForeColor_, kButtonText);
    // The default is the background itself, the same fallback ReadProperties uses, so a hover
    // colour that merely equals it is not stored.
    bag.writeProperty(QStringLiteral("cBHover"), hoverBackColor_, backColor_);
    bag.writeProperty(QStringLiteral("Focus"), showFocusRect_, true);
    bag.writeProperty(QStringLiteral("LockHover"), hoverColorLocks_, 0);
    bag.writeProperty(QStringLiteral("cGradient"), gradientColor_, kButtonFace);
    bag.writeProperty(QStringLiteral("Gradient"), gradientMode_, 0);
    bag.writeProperty(QStringLiteral("CapStyle"), captionStyle_, 0);
    bag.writeProperty(QStringLiteral("ImgAlign"), pictureAlign_, 0);
    bag.writeProperty(QStringLiteral("Image"), picture(picture_));
    // Stored in pixels, not as the index that PictureSize answers.
    bag.writeProperty(QStringLiteral("ImgSize"), picturePixels_, 16);
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    // Written without a default, because the fallback on reading is the parent's window colour,
    // which can differ from form to form.
    bag.writeProperty(QStringLiteral("cBack"), backColor_);
    bag.writeProperty(QStringLiteral("mPointer"), mousePointer_, 0);
    bag.writeProperty(QStringLiteral("mIcon"), picture(mouseIcon_));
    bag.writeProperty(QStringLiteral("GotFocusBorderColor"), gotFocusBorderColor_, kDefaultGotFocusBorder);
    bag.writeProperty(QStringLiteral("HoverBorderColor"), hoverBorderColor_, kDefaultHoverBorder);
}

void XPButton::ReadProperties(const PropertyBag& bag)
{
    const auto number = [&bag](const char* key, int fallback) {
        return bag.readProperty(QLatin1String(key), fallback).toInt();
    };
    const auto colour = [&bag](const char* key, quint32 fallback) {
        return bag.readProperty(QLatin1String(key), fallback).toUInt();
    };
    // The delay keeps a half-read state off the screen. Below, fields are set directly, since the
    // setters would move related values: ButtonShape centres the caption and BackColor can change
    // the hover colour.
    DelayDrawing(true);
    caption_ = bag.readProperty(QStringLiteral("Caption"), QString()).toString();
    captionAlign_ = number("CapAlign", 2);
    buttonShape_ = number("Shape", 0);
    gradientMode_ = number("Gradient", 0);
    gradientColor_ = colour("cGradient", kButtonFace);
    foreColor_ = colour("cFore", kButtonText);
    setFont(bag.readProperty(QStringLiteral("Font"), font()).value<QFont>());
    showFocusRect_ = bag.readProperty(QStringLiteral("Focus"), true).toBool();
    picture_ = bag.readProperty(QStringLiteral("Image")).value<ButtonPicture>();
    picturePixels_ = qint16(number("ImgSize", 16));
    pictureAlign_ = number("ImgAlign", 0);
    hoverForeColor_ = colour("cFHover", kButtonText);
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    const QWidget* form = parentWidget() ? parentWidget() : this;
    // Must be read before cBHover, which falls back to it.
    backColor_ = colour("cBack", fromQColor(form->palette().color(QPalette::Window)));
    hoverBackColor_ = colour("cBHover", backColor_);
    hoverColorLocks_ = number("LockHover", 0);
    captionStyle_ = number("CapStyle", 0);
    gotFocusBorderColor_ = colour("GotFocusBorderColor", kDefaultGotFocusBorder);
    hoverBorderColor_ = colour("HoverBorderColor", kDefaultHoverBorder);
    // A stored icon sets the pointer to 99, so the stored pointer has to be read after it.
    MouseIcon(bag.readProperty(QStringLiteral("mIcon")).value<ButtonPicture>());
    MousePointer(number("mPointer", 0));

    UpdateResource(QStringLiteral("Picture"));
    UpdateResource(QStringLiteral("BackColor"));
    // Goes through the setter for the sake of the access key and the accessible name.
    Caption(caption_);
    // Cleared by hand, as DelayDrawing(false) would paint at once. handleResize then renews the
    // buffer, captionFont_, the outline and the layout for the values just read, and paints.
    drawingDelayed_ = false;
    handleResize();
}

// ---- repaint ---------------------------------------------------------------

void XPButton::RedrawButton()
{
    if (render())
        update();
}

// Paints the button into the buffer and copies it onto the surface that
// paintEvent shows. Returns false when drawing is delayed.
bool XPButton::render()
{
    if (drawingDelayed_)
        return false;
    if (outlinePending_) {
        // A resize while drawing was delayed left the outline of the old size
        // or shape; it is made before the first paint that shows the change.
        MakeShapeRegion();
        LayoutContents(false);
    }
    // Entries 1 to 8 hold the two inner rings and 9 to 12 the outer line; an ellipse uses entry 12
    // alone, for its frame.
    BevelColors colours{};
    int borderState = 0;
    int clipState = 0;
    PaintButton(colours, borderState, clipState);
    ManageBuffer(false);
    // The coloured frame goes onto surface_ and not into the buffer, so it is gone by itself when
    // a later paint needs none. A clip state of 1 means no frame.
    if (clipState > 1 && buttonShape_ >= 4 && buttonShape_ <= 6) {
        QRegion framed;
        // A pressed shape 4 or 5 gets no frame, since its sunken rim shows the state; shape 6 has
        // no such rim and is framed along its mask.
        if (!pressed())
            framed = outerRegion_;
        else if (buttonShape_ == 6)
            framed = mask();
        if (!framed.isEmpty() && !surface_.isNull()) {
            QPainter p(&surface_);
            for (const QRect& r : frameOf(framed))
                p.fillRect(r, toQColor(colours[12]));
        }
    }
    return true;
}

// Paints face, contents and bevel in that order, so the bevel lies over whatever reaches the edge.
// Shapes above 3 leave before the bevel with at most a frame colour in entry 12, which render
// uses. BorderState and ClipState are outputs, first filled by PaintFace.
void XPButton::PaintButton(BevelColors& colours, int& BorderState, int& ClipState)
{
    const bool enabled = isEnabled();
    const int w = width();
    const int h = height();
    quint32 face;
    if (pressed() && gradientMode_ == 0)
        face = faceShadeColor_;
    else
        face = enabled ? faceColor_ : ShiftColor(faceColor_, -24, true);
    // Derived from the dimmed face, so the greyed text stays related to it; an enabled button does
    // not use this value.
    const quint32 disabledText = enabled ? 0 : ShiftColor(face, -104, true);
    // Gets the same shift of 48 that UpdateResource applies to the face colour, so both ends of
    // the gradient are treated alike.
    const quint32 gradientEnd = gradientMode_ != 0 ? ShiftColor(resolve(gradientColor_), 48, true) : face;

    PaintFace(face, BorderState, ClipState, gradientEnd, hoverFaceColor_);
    DrawContents(face, disabledText);

    if (buttonShape_ > 3) {
        if (stateFlags_ & kDefaultLook)
            colours[12] = hoverTracking_ ? hoverBorderColor_ : gotFocusBorderColor_;
        else if (hoverTracking_)
            colours[12] = hoverBorderColor_;
        else
            ClipState = 1;
        return;
    }

    quint32 ring;
    if (enabled) {
        // States 0 to 3 are normal, default, pressed and hover, and pick the row of kBevelShifts.
        // Hover wins over the default look but not over a button held down.
        if ((stateFlags_ & kMouseOver) && !(stateFlags_ & kButtonDown))
            BorderState = 3;
        else if (BorderState == 1 && !showFocusRect_)
            BorderState = 0;
        // The normal and pressed borders are shades of the face; the default and hover borders
        // start from colours of their own.
        const quint32 bases[4] = {faceColor_, gotFocusBorderColor_, faceColor_, hoverBorderColor_};
        const quint32 base = bases[BorderState];
        for (int k = 0; k < 8; ++k) {
            const BevelShift& s = kBevelShifts[std::size_t(BorderState)][std::size_t(k)];
            colours[std::size_t(k + 1)] = ShiftColor(base, s.amount, s.proportionalBlue);
        }
        ring = kRingColour;
    } else {
        // A disabled button shows the outer line alone.
        for (int k = 1; k <= 8; ++k)
            colours[std::size_t(k)] = kNoSegment;
        ring = ShiftColor(faceColor_, -84, true);
    }
    for (int k = 9; k <= 12; ++k)
        colours[std::size_t(k)] = ring;
    DrawBevel(colours);

    // The inner pixel of each cut corner.
    if (faceLeft_ == 0) {
        setBufferPixel(1, 1, ring);
        setBufferPixel(1, h - 2, ring);
    }
    // faceRight_ equals the width only while the right side is upright; a slanted side has no cut
    // corners to fill.
    if (w == faceRight_) {
        setBufferPixel(w - 2, 1, ring);
        setBufferPixel(w - 2, h - 2, ring);
    }
}

// Draws three nested outlines as chains of points: 0 to 4 is the inner ring, 5 to 9 the middle one
// and 10 to 14 the outer line. Each chain runs up the left side, along the top, down the right
// side and back along the bottom.
void XPButton::DrawBevel(const BevelColors& colours)
{
    // l and r are 1 for a slanted left or right side and 0 for an upright one, which switches the
    // corrections in the points on or off.
    const int l = (buttonShape_ == 1 || buttonShape_ == 3) ? 1 : 0;
    const int r = (buttonShape_ == 2 || buttonShape_ == 3) ? 1 : 0;
    // The left slant runs from the top-left corner down to s, the right one from e at the top down
    // to the bottom-right corner. That is why s stands in the bottom points and e in the top ones.
    const int s = faceLeft_;
    const int e = faceRight_;
    const int w = width();
    const int h = height();
    const std::array<QPoint, 16> points{{
        {s + 2 - 4 * l, h - 3}, {2 * l + 2, 2}, {e - 3 + 3 * r, 2}, {w - 3 - 3 * r, h - 3},
        {s + 1 - 4 * l, h - 3}, {s + 1 - 3 * l, h - 2}, {l + 1, 1}, {e - 2 + 2 * r, 1},
        {w - 2 - 2 * r, h - 2}, {s - 4 * l, h - 2}, {s - l, h - 1 + l}, {0, 0},
        {e - 1 + r, 0}, {w - 1, h - 1 + r}, {s - 2 * l - 1, h - 1}, {w - 1, h - 1},
    }};
    quint32 last = kBlack;
    for (int k = 0; k <= 13; ++k) {
        // Segments 4 and 9 would join the end of one ring to the start of the next.
        if (k == 4 || k == 9)
            continue;
        // Allows for the skipped joints: k = 3 takes entry 4, k = 5 takes entry 5 and k = 10 takes
        // entry 9.
        const quint32 colour = colours[std::size_t(k <= 3 ? k + 1 : k <= 8 ? k : k - 1)];
        if (colour == kNoSegment)
            continue;
        drawLine(points[std::size_t(k)], points[std::size_t(k + 1)], colour);
        last = colour;
    }
    // Closes the bottom edge so that both of its end pixels are set.
    drawLine(points[14], points[15], last);
}

void XPButton::DrawContents(quint32 face, quint32 disabledText)
{
    QRect caption = captionRect_;
    QRect picture = pictureRect_;
    if (pressed()) {
        // Pressed contents move down a pixel; on the straight-edged shapes they move right as
        // well.
        const QPoint offset = buttonShape_ <= 3 ? QPoint(1, 1) : QPoint(0, 1);
        caption.translate(offset);
        picture.translate(offset);
    }
    // The picture comes first, so a caption that overlaps it stays readable on top.
    DrawPicture(picture);
    // Shapes 5 and 6 draw no caption; it still gives them their access key and accessible name.
    if (caption_.isEmpty() || buttonShape_ > 4)
        return;

    const QString text = captionText();
    const int alignment = captionAlign_ == 0 ? Qt::AlignLeft : captionAlign_ == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    const int flags = alignment | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Draws the whole caption once in one colour; the styled and greyed looks are built from
    // several shifted passes.
    const auto pass = [&](const QRect& rect, quint32 colour) {
        drawOnBuffer(bufferClip_, [&](QPainter& p) {
            p.setFont(captionFont_);
            p.setPen(toQColor(resolve(colour)));
            p.drawText(rect, flags, text);
        });
    };

    if (isEnabled()) {
        // A button held down shows its normal text colour even while the pointer is over it.
        const quint32 colour = hoverTracking_ && !pressed() ? hoverForeColor_ : foreColor_;
        if (captionStyle_ == 1 || captionStyle_ == 2) {
            // Style 1 is engraved (dark above-left), style 2 raised.
            const int shift = captionStyle_ == 2 ? 40 : -40;
            // Measured from the laid-out place the passes lie at (-1, 0), (1, 2) and (0, 1), so
            // the shadows stand one pixel up and left and one pixel down and right of the text.
            // LayoutContents adds two pixels each way for this.
            caption.translate(-1, 0);
            pass(caption, ShiftColor(face, shift, false));
            caption.translate(2, 2);
            pass(caption, ShiftColor(face, -shift, false));
            caption.translate(-1, -1);
        }
        pass(caption, colour);
    } else if (gradientMode_ == 0) {
        pass(caption, disabledText);
    } else {
        // White one pixel down and right beneath grey gives an embossed text that does not depend
        // on the gradient's colour at that spot.
        caption.translate(1, 1);
        pass(caption, kWhite);
        caption.translate(-1, -1);
        pass(caption, kGrey);
    }
}

// ---- outline and layout ----------------------------------------------------

void XPButton::MakeShapeRegion()
{
    const int h = height();
    int w = width();
    faceLeft_ = 0;
    faceRight_ = w;
    // The rims below go right to the edge; a clip left over from the last paint of an ellipse
    // would cut them off.
    bufferClip_ = QRegion();
    outerRegion_ = QRegion();
    innerRegion_ = QRegion();

    QRegion region;
    switch (buttonShape_) {
    case 0:
        region = cutRightCorners(cutLeftCorners(QRegion(0, 0, w + 1, h + 1), h), w, h);
        break;
    case 4:
    case 5:
    case 6:
        region = QRegion(0, 0, w, h, QRegion::Ellipse);
        if (buttonShape_ == 6) {
            drawOnBuffer(QRegion(), [&](QPainter& p) {
                for (const QRect& r : frameOf(region))
                    p.fillRect(r, Qt::black);
            });
        } else {
            // The rim, white at the top and grey at the bottom, stays in the
            // buffer: the face is painted inside it.
            const int mode = gradientMode_;
            // PaintGradient takes its direction from gradientMode_, so the field is set to
            // vertical for the rim and put back afterwards.
            gradientMode_ = 3;
            PaintGradient(kWhite, kGrey);
            gradientMode_ = mode;
        }
        // The face is clipped to the outer region, or to the inner one while pressed on shapes 4
        // and 5, which leaves a rim of one or two pixels uncovered.
        outerRegion_ = QRegion(1, 1, w - 2, h - 2, QRegion::Ellipse);
        innerRegion_ = QRegion(2, 2, w - 4, h - 4, QRegion::Ellipse);
        break;
    default: {
        // The slanted sides run at 45 degrees; a button too narrow to keep a
        // face beside them is widened.
        const int slant = nearest(4.0f * (float(h + 1) / 4.0f));
        // Grows in steps of 5 until at least 5 pixels of face remain: with a slant of 24, a width
        // of 20 goes over 25 to 30.
        int wanted = w;
        while (wanted - slant < 5)
            wanted += 5;
        if (wanted != w) {
            // A visible widget gets its resize event at once and ends up in handleResize; the
            // delay makes that call stop after the new buffer instead of coming back in here.
            DelayDrawing(true);
            resize(wanted, h);
            // Size limits on the widget can stop the resize short, so the width is read back.
            w = width();
            faceRight_ = w;
            // Cleared by hand, because DelayDrawing(false) would paint while the outline is still
            // unfinished.
            drawingDelayed_ = false;
        }
        const int right = w - slant;
        // The corners are top-left, bottom-left, bottom-right and top-right; moving corner 1
        // slants the left side and moving corner 3 the right one.
        QPolygon polygon({{0, 0}, {0, h + 1}, {w + 1, h + 1}, {w + 1, 0}});
        if (buttonShape_ == 1 || buttonShape_ == 3) {
            polygon[1].setX(slant);
            faceLeft_ = slant;
        }
        if (buttonShape_ == 2 || buttonShape_ == 3) {
            polygon[3].setX(right + 1);
            faceRight_ = right;
        }
        region = QRegion(polygon, Qt::WindingFill);
        // Only the side that stays upright gets cut corners.
        if (buttonShape_ == 2)
            region = cutLeftCorners(region, h);
        else if (buttonShape_ == 1)
            region = cutRightCorners(region, w, h);
        break;
    }
    }
    setMask(region);
    if (faceRight_ == 0)
        faceRight_ = width();
    outlinePending_ = false;
}

// Works out captionRect_ and pictureRect_ from the face edges, the picture size and the
// alignments, then trims both to the face. MakeShapeRegion must have run for the present size.
// RebuildPicture asks for a fresh scaled picture; layouts in which its size depends on the button
// turn it on themselves.
void XPButton::LayoutContents(bool RebuildPicture)
{
    const int w = width();
    const int h = height();
    const int s = faceLeft_;
    const int e = faceRight_;
    int left = 0;
    int right = w;
    int faceWidth = e;
    switch (buttonShape_) {
    case 1:
        // Contents may reach a third of the way into the slant: s = 24 gives 24 - 8 + 3 = 19.
        left = s - s / 3 + 3;
        faceWidth = w - left;
        break;
    case 2:
        // The same on the right: with w = 100 and e = 76 the limit is 76 + 8 = 84.
        right = e + (w - e) / 3;
        faceWidth = right;
        break;
    case 3:
        left = s - s / 3 + 3;
        right = e + (w - e) / 3;
        faceWidth = right - left;
        break;
    default:
        break;
    }

    const int d = picturePixels_;
    const bool picture = hasPicture();
    int pictureLeft = 0, pictureRight = 0, pictureTop = 0, pictureBottom = 0;
    // Larger pictures lie beneath the caption and take no room from it.
    if (picture && d <= 32) {
        switch (pictureAlign_) {
        case 0:
        case 1: pictureLeft = d; break;
        case 2:
        case 3: pictureRight = d; break;
        case 4: pictureTop = d; break;
        case 5: pictureBottom = d; break;
        default: break;
        }
    }

    // Caption rectangle as left, top, right, bottom.
    int cl = 0, ct = 0, cr = 0, cb = 0;
    int tw = 0, th = 0;
    const bool hasCaption = !caption_.isEmpty();
    if (hasCaption) {
        const int beside = pictureLeft + pictureRight > 0 ? d : 0;
        const int aboveOrBelow = pictureTop + pictureBottom > 0 ? d : 0;
        // The caption wraps within 4 pixels of margin on either side, less the room of the
        // picture: a face of 100 with a 16-pixel picture beside the text leaves 76. The limit at 0
        // keeps small buttons from asking for a negative box.
        const QRect box(0, 0, std::max(0, faceWidth - 8 - beside), std::max(0, h - 8 - aboveOrBelow));
        const QRect measured = QFontMetrics(captionFont_).boundingRect(
            box, Qt::TextWordWrap | Qt::TextShowMnemonic, captionText());
        tw = measured.width();
        th = measured.height();
        // Room for the two shadows.
        if (captionStyle_ == 1 || captionStyle_ == 2) {
            tw += 2;
            th += 2;
        }
        cr = tw;
        cb = th;
        // For a centred caption with the picture directly beside it, both are centred as one block
        // with a gap of 4. With a face of 100, a text of 40 and a picture of 16, the block starts
        // at (100 - 40 - 16 - 4) / 2 = 20, and a text right of the picture starts at 40.
        int dx;
        if (captionAlign_ == 0)
            dx = left + 4 + pictureLeft + (pictureLeft > 0 ? 4 : 0);
        else if (captionAlign_ == 1)
            dx = right - 4 - pictureRight - tw - (pictureRight > 0 ? 4 : 0);
        else if (pictureLeft > 0 && pictureAlign_ == 1)
            dx = left + (faceWidth - tw - pictureLeft - 4) / 2 + 4 + pictureLeft;
        else if (pictureRight > 0 && pictureAlign_ == 3)
            dx = left + (faceWidth - tw - pictureRight - 4) / 2;
        else
            dx = left + (faceWidth - pictureLeft - pictureRight - tw) / 2 + pictureLeft;
        cl += dx;
        cr += dx;
    }

    int pl = 0, pt = 0, pr = 0, pb = 0;
    // How far the caption moves down from the top; its horizontal shift is already in cl and cr.
    int dy = 0;
    if (picture) {
        int px = 0, py = 0;
        switch (pictureAlign_) {
        case 0: px = left + 4; break;
        case 1: px = hasCaption ? cl - 4 - pictureLeft : left + 4; break;
        case 2: px = right - 4 - pictureRight; break;
        case 3: px = hasCaption ? cr + 4 : right - 4 - pictureRight; break;
        case 4: {
            // With h = 60, a text 14 high and a picture of 16, the gap is 15: the picture starts
            // at 15 and the caption at 15 + 2 + 16 = 33.
            const int gap = (h - th - pictureTop) / 2;
            py = gap;
            dy = gap + 2 + pictureTop;
            break;
        }
        case 5: {
            // With the same sizes the caption starts at 17 and the picture at 15 + 14 + 4 = 33.
            const int gap = (h - th - pictureBottom) / 2;
            py = gap + th + 4;
            dy = gap + 2;
            break;
        }
        default: break;
        }
        // Beside each other, caption and picture are centred in height separately.
        if (pictureAlign_ >= 0 && pictureAlign_ <= 3) {
            dy = (h - th) / 2;
            py = (h - d) / 2;
        } else if (pictureAlign_ == 4 || pictureAlign_ == 5) {
            px = left + (faceWidth - d) / 2;
        }
        pl = px;
        pt = py;
        pr = px + d;
        pb = py + d;
    } else {
        dy = (h - th) / 2;
    }
    ct += dy;
    cb += dy;

    // Kept inside the face.
    const auto limit = [&](int& l, int& t, int& r, int& b) {
        // This trims the rectangle and does not move it, so contents that are too large lose their
        // ends. On a tiny button nothing or a negative size may be left, which DrawPicture tests
        // for.
        t = std::max(t, 4);
        l = std::max(l, left + 4);
        r = std::min(r, right - 4);
        b = std::min(b, h - 5);
    };
    limit(cl, ct, cr, cb);
    captionRect_ = QRect(cl, ct, cr - cl, cb - ct);

    if (d <= 32) {
        limit(pl, pt, pr, pb);
    } else if (d == 40) {
        // The picture is stretched to within 3 pixels of the button's edge, or 1 pixel for shape
        // 6, without regard to its proportions.
        const int inset = buttonShape_ == 6 ? 1 : 3;
        pl = pt = inset;
        pr = w - inset;
        pb = h - inset;
        // The picture's size follows the button's here, so the copy from an earlier layout no
        // longer fits.
        RebuildPicture = true;
    } else if (buttonShape_ > 6) {
        // A custom shape is its picture, so the picture takes the whole button.
        pl = pt = 0;
        pr = w;
        pb = h;
    } else if (picture) {
        // Keeps the proportions and leaves at least about 6 pixels on every side.
        const QSize fitted = FitPicture(faceWidth - 12, h - 12);
        pl = left + (faceWidth - fitted.width()) / 2;
        pt = (h - fitted.height()) / 2;
        pr = pl + fitted.width();
        pb = pt + fitted.height();
        RebuildPicture = true;
    }
    pictureRect_ = QRect(pl, pt, pr - pl, pb - pt);

    if (RebuildPicture)
        PreparePicture(pictureRect_.width(), pictureRect_.height());
}

QSize XPButton::FitPicture(int maxWidth, int maxHeight) const
{
    if (pictureWidth_ <= 0 || pictureHeight_ <= 0)
        return {0, 0};
    // The smaller ratio decides: a 64 by 32 picture in a space of 88 by 48 has the ratios 1.375
    // and 1.5 and becomes 88 by 44.
    const double ratio = std::min(double(maxWidth) / pictureWidth_, double(maxHeight) / pictureHeight_);
    return {nearest(pictureWidth_ * ratio), nearest(pictureHeight_ * ratio)};
}

// ---- resources and pictures -----------------------------------------------

void XPButton::UpdateResource(const QString& what)
{
    if (what.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        // The caption is drawn into an image, which knows no screen: the
        // font's points become pixels at the screen's resolution here.
        captionFont_ = font();
        // A font of 9 points at 96 dots per inch becomes 12 pixels. A font already set in pixels
        // answers -1 points and stays as it is.
        const qreal points = captionFont_.pointSizeF();
        if (points > 0)
            captionFont_.setPixelSize(std::max(1, nearest(points * logicalDpiY() / 72.0)));
    } else if (what.compare(QLatin1String("BackColor"), Qt::CaseInsensitive) == 0) {
        faceColor_ = ShiftColor(resolve(backColor_), 48, true);
        faceShadeColor_ = ShiftColor(faceColor_, -32, true);
        // Gets the same shift as the face, so equal background and hover colours give equal faces.
        hoverFaceColor_ = ShiftColor(resolve(hoverBackColor_), 48, true);
    } else if (what.compare(QLatin1String("Picture"), Qt::CaseInsensitive) == 0) {
        // The prepared copy belongs to the previous picture.
        scaledPicture_ = QImage();
        if (picture_.isNull()) {
            pictureWidth_ = pictureHeight_ = 0;
            return;
        }
        pictureKind_ = picture_.kind;
        pictureWidth_ = picture_.image.width();
        pictureHeight_ = picture_.image.height();
    }
}

void XPButton::PreparePicture(int width, int height)
{
    if (!hasPicture())
        return;
    scaledPicture_ = QImage();
    // Icons are drawn from the original image with their own alpha, and an empty size cannot be
    // scaled; both leave no prepared copy.
    if (pictureKind_ == ButtonPicture::Kind::Icon || width <= 0 || height <= 0)
        return;
    // Fast scaling picks existing pixels. Smooth scaling would mix the background into the
    // picture's edges, and the mixed colours would no longer match the transparent one.
    QImage image = picture_.image.convertToFormat(QImage::Format_RGB32)
                       .scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A background a few shades off the top-left pixel (a JPEG's, typically)
    // becomes exactly that colour, so all of it turns transparent.
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // With a white key, (253, 254, 252) counts as background, while (251, 255, 255) does
            // not, its red being 4 off.
            if (std::abs(qRed(c) - qRed(key)) <= 3 && std::abs(qGreen(c) - qGreen(key)) <= 3
                && std::abs(qBlue(c) - qBlue(key)) <= 3)
                line[x] = key;
        }
    }
    scaledPicture_ = image;
}

void XPButton::DrawTransparentBitmap(QImage& target, const QRegion& clip, const QRect& destRect) const
{
    if (scaledPicture_.isNull() || destRect.width() <= 0 || destRect.height() <= 0 || target.isNull())
        return;
    const QImage source = scaledPicture_.size() == destRect.size()
                              ? scaledPicture_
                              : scaledPicture_.scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Read from the prepared copy, whose background pixels have already been made equal to this
    // one.
    const QRgb key = scaledPicture_.pixel(0, 0) & RGB_MASK;
    // Starts from what the target shows at this place, so pixels in the key colour keep the
    // background. The finished block then goes back through a painter, which applies the clip.
    QImage back = target.copy(destRect).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            if ((c & RGB_MASK) != key)
                back.setPixel(x, y, c);
        }
    QPainter p(&target);
    if (!clip.isEmpty())
        p.setClipRegion(clip);
    p.drawImage(destRect.topLeft(), back);
}

void XPButton::DrawPicture(QRect rect)
{
    if (!hasPicture())
        return;
    // For an icon this has no effect, as icons have no prepared copy.
    if (scaledPicture_.isNull())
        PreparePicture(rect.width(), rect.height());
    // The picture of a custom shape covers the button and shrinks by a pixel on each side while
    // pressed.
    if (buttonShape_ > 6) {
        rect = QRect(0, 0, width(), height());
        if (pressed())
            rect.adjust(1, 1, -1, -1);
    }
    if (rect.width() <= 0 || rect.height() <= 0 || buffer_.isNull())
        return;
    const auto drawInto = [&](QImage& target, const QRegion& clip, const QRect& at) {
        if (pictureKind_ == ButtonPicture::Kind::Icon) {
            QPainter p(&target);
            if (!clip.isEmpty())
                p.setClipRegion(clip);
            p.drawImage(at, picture_.image);
        } else {
            DrawTransparentBitmap(target, clip, at);
        }
    };
    if (isEnabled()) {
        drawInto(buffer_, bufferClip_, rect);
        return;
    }
    // Greyed: the picture is drawn on white, then laid on the face with the
    // raster operation P ^ (S & (D ^ P)) and a grey pattern P: white parts of
    // the picture leave the face, black parts turn grey.
    QImage scratch(rect.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    drawInto(scratch, QRegion(), QRect(QPoint(0, 0), rect.size()));
    const QRgb pattern = qRgb(128, 128, 128);
    // Pixels are read and written directly below, which is valid only inside the image.
    const QRect area = rect & buffer_.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // No painter is at work here, so the clip is tested by hand; an empty region means no
            // clip.
            if (!bufferClip_.isEmpty() && !bufferClip_.contains(QPoint(x, y)))
                continue;
            const QRgb source = scratch.pixel(x - rect.left(), y - rect.top());
            const QRgb dest = buffer_.pixel(x, y);
            // For one channel, with face F0 and picture C0: F0 ^ 80 = 70, 70 & C0 = 40, and 40 ^
            // 80 = C0.
            buffer_.setPixel(x, y, (pattern ^ (source & (dest ^ pattern))) | 0xFF000000u);
        }
}

// ---- buffer, colours and face ----------------------------------------------

void XPButton::ManageBuffer(bool create)
{
    if (create) {
        // A font set without UpdateResource, as ReadProperties does, thereby reaches captionFont_
        // before the next layout.
        UpdateResource(QStringLiteral("Font"));
        buffer_ = QImage(size(), QImage::Format_RGB32);
        buffer_.fill(Qt::black);
    } else {
        // QImage shares the pixels until one side is written to, so a later paint on surface_
        // leaves buffer_ unchanged.
        surface_ = buffer_;
    }
}

// Right and bottom are exclusive, so a band from i to i + 1 is one pixel deep.
void XPButton::FillBand(int left, int top, int right, int bottom, quint32 colour)
{
    if (right <= left || bottom <= top)
        return;
    drawOnBuffer(bufferClip_, [&](QPainter& p) {
        p.fillRect(QRect(left, top, right - left, bottom - top), toQColor(colour));
    });
}

// Sets bufferClip_ for the painting that follows and answers how it clipped: 1 not at all, 3
// inside the outer region, 4 inside the inner one. Shapes 0 to 3 have empty regions, which count
// as no clip, and render disregards their answer.
int XPButton::ClipFace()
{
    int clipState = 1;
    bufferClip_ = QRegion();
    const int mode = gradientMode_;
    if (buttonShape_ != 6) {
        bufferClip_ = outerRegion_;
        clipState = 3;
        if (pressed()) {
            // The sunken rim of a pressed ellipse: grey at the top, white below.
            gradientMode_ = 3;
            PaintGradient(kGrey, kWhite);
            bufferClip_ = innerRegion_;
            clipState = 4;
        }
    } else if (hoverTracking_) {
        // Shape 6 is painted to its edge at rest; on hover its dark ring is drawn anew and the
        // face is held inside it.
        drawOnBuffer(QRegion(), [&](QPainter& p) {
            for (const QRect& r : frameOf(mask()))
                p.fillRect(r, Qt::black);
        });
        bufferClip_ = outerRegion_;
        clipState = 3;
    }
    // PaintFace reads the real mode right after this call.
    gradientMode_ = mode;
    return clipState;
}

void XPButton::PaintFace(quint32 face, int& BorderState, int& ClipState, quint32 gradientEnd, quint32 hoverFace)
{
    ClipState = ClipFace();
    const bool isPressed = pressed();
    // A pressed button shows the pressed border even when it also has the default look.
    BorderState = isPressed ? 2 : (stateFlags_ & kDefaultLook) ? 1 : 0;
    const bool hovering = hoverTracking_ && !isPressed;
    const quint32 fill = hovering ? hoverFace : face;
    const int w = width();
    const int h = height();
    if (gradientMode_ != 0) {
        // A plain hover face replaces the gradient only when the hover colour is one of its own;
        // while it follows gradientColor_ the gradient stays.
        if (hovering && gradientColor_ != hoverBackColor_)
            FillBand(0, 0, w, h, hoverFace);
        else
            PaintGradient(face, gradientEnd);
    } else if (isEnabled()) {
        // One-pixel lines darkening the face by up to 25 towards the bottom.
        for (int i = 0; i <= h; ++i) {
            // With h = 50, row 25 gets -12.5, rounded to -12, and row 49 gets -24.5, rounded to
            // -24; row 50 lies outside the image.
            const int shift = h > 0 ? nearest(-25.0f * float(i) / float(h)) : 0;
            FillBand(0, i, w, i + 1, ShiftColor(fill, shift, true));
        }
    } else {
        FillBand(0, 0, w, h, fill);
    }
}

void XPButton::PaintGradient(quint32 startColour, quint32 endColour)
{
    const int w = width();
    const int h = height();
    const bool horizontal = gradientMode_ < 3;
    const int extent = horizontal ? w : h;
    if (extent <= 0)
        return;
    // Without a screen the size reads -1, and the comparison below then chooses the wide bands.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    const int screenExtent = horizontal ? screenSize.width() : screenSize.height();
    // A control wider than a quarter of the screen gets 2-pixel bands.
    const bool wide = screenExtent / extent < 4;
    // On a screen 1920 wide, a button of 500 gives 1920 / 500 = 3 and so 250 bands of 2 pixels; at
    // 480 the quotient is 4 and the bands stay at one pixel.
    const int step = wide ? 2 : 1;
    const int n = wide ? extent / 2 : extent;
    const std::vector<quint32> table = BuildGradientTable(n, startColour, endColour);
    QRect band = horizontal ? QRect(0, 0, step, h) : QRect(0, 0, w, step);
    for (int i = 0; i < n; ++i) {
        const quint32 colour = table[std::size_t(gradientMode_ % 2 != 0 ? i : n - 1 - i)];
        FillBand(band.left(), band.top(), band.left() + band.width(), band.top() + band.height(), colour);
        band.translate(horizontal ? step : 0, horizontal ? 0 : step);
    }
}

// An empty clip means the whole buffer, not nothing. Before the first resize there is no buffer
// and the call does nothing. The painter ends with the call, which leaves the buffer free for
// direct pixel access.
void XPButton::drawOnBuffer(const QRegion& clip, const std::function<void(QPainter&)>& draw)
{
    if (buffer_.isNull())
        return;
    QPainter p(&buffer_);
    if (!clip.isEmpty())
        p.setClipRegion(clip);
    draw(p);
}

// A line that leaves out its end point, as the bevel's segments are joined.
void XPButton::drawLine(QPoint from, QPoint to, quint32 colour)
{
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    // Bresenham's line in whole numbers: error tells whether the next step goes along x, along y
    // or both. From (0, 0) to (3, 1) it sets (0, 0), (1, 0) and (2, 1). Equal ends set nothing.
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        setBufferPixel(x, y, colour);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void XPButton::setBufferPixel(int x, int y, quint32 colour)
{
    // QImage::setPixel needs a place inside the image, and on a very small button the bevel's
    // points can fall outside it. A null buffer has an empty rectangle and stops here too.
    if (!buffer_.rect().contains(x, y))
        return;
    // Writing pixels directly passes by the painter's clip, so it is tested here.
    if (!bufferClip_.isEmpty() && !bufferClip_.contains(QPoint(x, y)))
        return;
    buffer_.setPixel(x, y, toQColor(colour).rgb());
}

quint32 XPButton::resolve(quint32 colour) const
{
    return ResolveColor(colour, palette());
}

bool XPButton::pressed() const
{
    return (stateFlags_ & kButtonDown) && (stateFlags_ & kMouseOver);
}

QString XPButton::captionText() const
{
    // Used both for measuring and for drawing, so the lines break alike.
    return QString(caption_).replace(QStringLiteral("||"), QStringLiteral("\n"));
}

// ---- input and hover -------------------------------------------------------

bool XPButton::isOverButton(QPoint globalPos) const
{
    // Unlike a test against the rectangle, this also says no where another widget lies on top or
    // the mask cuts the button away.
    return QApplication::widgetAt(globalPos) == this;
}

void XPButton::StartHoverTracking()
{
    tmrHover_->start();
    hoverTracking_ = true;
}

void XPButton::StopHoverTracking()
{
    tmrHover_->stop();
    hoverTracking_ = false;
}

void XPButton::CheckHoverEnd()
{
    // Both the timer and leaveEvent come here; the test of hoverTracking_ lets MouseLeave out once
    // per hover.
    if (!hoverTracking_ || isOverButton(QCursor::pos()))
        return;
    StopHoverTracking();
    // kButtonDown stays set, so a button still held looks pressed again once the pointer returns.
    stateFlags_ &= quint16(~kMouseOver);
    drawingDelayed_ = false;
    emit MouseLeave();
    // Painting after the signal shows what a MouseLeave handler has changed.
    Refresh();
}

void XPButton::press()
{
    // The access key and the accessible press action come through here; raiseClick lets only
    // button 1 through, so a click by keyboard counts as a left one.
    lastButton_ = 1;
    raiseClick();
}

void XPButton::raiseClick()
{
    if (lastButton_ == 1)
        emit Click();
}

void XPButton::mouseDown(int button, int shift, QPointF pos)
{
    lastButton_ = button;
    if (button == 1) {
        stateFlags_ |= kButtonDown;
        drawingDelayed_ = false;
        RedrawButton();
    }
    emit MouseDown(button, shift, float(pos.x()), float(pos.y()));
}

void XPButton::mousePressEvent(QMouseEvent* e)
{
    // Qt keeps the mouse grabbed for the pressed widget until the release.
    mouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), e->position());
}

void XPButton::mouseMoveEvent(QMouseEvent* e)
{
    // The hover starts on a move rather than on an enter event, and the test keeps MouseEnter to
    // one signal until the hover has ended.
    if (!hoverTracking_ && isOverButton(e->globalPosition().toPoint())) {
        stateFlags_ |= kMouseOver;
        emit MouseEnter();
        StartHoverTracking();
        drawingDelayed_ = false;
        RedrawButton();
    }
    emit MouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void XPButton::mouseReleaseEvent(QMouseEvent* e)
{
    const int button = buttonCode(e->button());
    if (button == 1) {
        stateFlags_ &= quint16(~kButtonDown);
        drawingDelayed_ = false;
        RedrawButton();
    }
    emit MouseUp(button, shiftCode(e->modifiers()), float(e->position().x()), float(e->position().y()));
    lastButton_ = button;
    // The second release of a double-click clicks no more.
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    const QPoint at = e->position().toPoint();
    // A release counts as a click only inside the visible outline; without a mask the whole
    // rectangle counts. raiseClick then drops the buttons other than the left.
    if (rect().contains(at) && (mask().isEmpty() || mask().contains(at)))
        raiseClick();
}

void XPButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends press, release, double-click and release, so a double-click gives a single Click,
    // after the first release.
    releaseEndsDoubleClick_ = true;
    const int last = lastButton_;
    emit DoubleClick(last);
    // The second press arrives only as this double-click event, so the pressed look and MouseDown
    // are produced here.
    if (lastButton_ == 1)
        mouseDown(1, 0, e->position());
    else
        emit MouseDown(1, 0, float(e->position().x()), float(e->position().y()));
}

void XPButton::leaveEvent(QEvent* e)
{
    // Ends the hover at once instead of at the timer's next tick.
    CheckHoverEnd();
    QWidget::leaveEvent(e);
}

void XPButton::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const int shift = shiftCode(e->modifiers());
    // Arrow keys emit no KeyDown. The copy is posted, not sent, so the container handles it after
    // this event is over; the event queue owns and deletes it.
    if (isArrowKey(key)) {
        // The form moves between its controls with the arrow keys.
        if (QWidget* container = parentWidget())
            QCoreApplication::postEvent(container, new QKeyEvent(QEvent::KeyPress, key, e->modifiers()));
        return;
    }
    // The test of kButtonDown keeps a held space bar from repainting at every repeat.
    if (key == Qt::Key_Space && !(stateFlags_ & kButtonDown)) {
        // pressed() needs both flags, so kMouseOver is lent for this repaint and taken back unless
        // the pointer really is over the button.
        stateFlags_ |= kMouseOver | kButtonDown;
        RedrawButton();
        if (!hoverTracking_)
            stateFlags_ &= quint16(~kMouseOver);
    }
    emit KeyDown(key, shift);
    // Keys that produce no text, such as F1, emit KeyDown alone.
    if (!e->text().isEmpty())
        emit KeyPress(e->text().at(0).unicode());
    // Keys the button has no use for stay with the form (Enter, Esc ...).
    if (key != Qt::Key_Space)
        e->ignore();
}

void XPButton::keyReleaseEvent(QKeyEvent* e)
{
    // Held keys repeat their presses only; a repeat's release is no release.
    if (e->isAutoRepeat())
        return;
    const int key = e->key();
    // The click comes with the release, and only if the button was already down: a space pressed
    // in another control and released here does nothing.
    if (key == Qt::Key_Space && (stateFlags_ & kButtonDown)) {
        stateFlags_ &= quint16(~kButtonDown);
        lastButton_ = 1;
        RedrawButton();
        raiseClick();
    }
    if (isArrowKey(key) || key == Qt::Key_Shift)
        return;
    emit KeyUp(key, shiftCode(e->modifiers()));
    if (key != Qt::Key_Space)
        e->ignore();
}

// ---- framework notifications -----------------------------------------------

bool XPButton::event(QEvent* e)
{
    // grabShortcut delivers the access key as this event; comparing ids leaves other shortcuts to
    // QWidget.
    if (e->type() == QEvent::Shortcut && shortcutId_ != 0
        && static_cast<QShortcutEvent*>(e)->shortcutId() == shortcutId_) {
        if (!(stateFlags_ & kDefaultLook))
            RedrawButton();
        press();
        return true;
    }
    return QWidget::event(e);
}

void XPButton::paintEvent(QPaintEvent*)
{
    // A paint ends a drawing delay; changes made during it are painted now.
    if (drawingDelayed_) {
        drawingDelayed_ = false;
        // render is called directly because RedrawButton would ask for another paint from within
        // this one.
        render();
    }
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void XPButton::resizeEvent(QResizeEvent* e)
{
    handleResize();
    QWidget::resizeEvent(e);
}

void XPButton::handleResize()
{
    // The new buffer comes first, since the outline step already paints into it.
    ManageBuffer(true);
    if (drawingDelayed_) {
        // During a delay the outline is left to render, which makes it before the next painting;
        // several resizes then cost one outline.
        outlinePending_ = true;
        return;
    }
    MakeShapeRegion();
    LayoutContents(false);
    RedrawButton();
}

} // namespace controls
