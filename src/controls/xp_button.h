#pragma once
// The system's own push button: it draws itself (a rectangular, slanted or
// elliptic outline, a flat, shaded or gradient face, a caption in one of three
// styles, an optional picture, default and hover borders) into an off-screen
// image and reports clicks to its form.
//
// Properties are read by calling the member without arguments and set by
// calling it with one. Colours are 0x00BBGGRR, or 0x80000000 plus a system
// colour index (see xp_button_colors.h). A value out of a property's range is
// ignored. Hosts that set several properties bracket them with
// DelayDrawing(true) ... DelayDrawing(false) to get a single repaint.
#include "controls/button_picture.h"
#include "controls/property_bag.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>

class QPainter;
class QTimer;

namespace controls {

class XPButton : public QWidget {
    Q_OBJECT

public:
    explicit XPButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void Caption(const QString& sCaption);
    int CaptionAlign() const { return captionAlign_; }
    void CaptionAlign(int nAlign);
    int CaptionStyle() const { return captionStyle_; }
    void CaptionStyle(int nStyle);
    int ButtonShape() const { return buttonShape_; }
    void ButtonShape(int nShape);
    ButtonPicture Picture() const { return picture_; }
    void Picture(const ButtonPicture& xPic);
    int PictureAlign() const { return pictureAlign_; }
    void PictureAlign(int ImgAlign);
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool Value);
    bool ShowFocusRect() const { return showFocusRect_; }
    void ShowFocusRect(bool bShow);
    int PictureSize() const;
    void PictureSize(int nSize);
    // Pointer codes of the original platform (0 default, 1 arrow, 2 cross,
    // 3 I-beam, ... 15 size all, 99 the MouseIcon). A value outside the 16-bit
    // range throws std::overflow_error.
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int nPointer);
    // Only icons are taken as mouse icons; a bitmap is refused.
    ButtonPicture MouseIcon() const { return mouseIcon_; }
    void MouseIcon(const ButtonPicture& nIcon);
    QFont Font() const { return font(); }
    void Font(const QFont& nFont);
    quint32 ForeColor() const { return foreColor_; }
    void ForeColor(quint32 nColor);
    quint32 BackColor() const { return backColor_; }
    void BackColor(quint32 nColor);
    quint32 GradientColor() const { return gradientColor_; }
    void GradientColor(quint32 nColor);
    quint32 GotFocusBorderColor() const { return gotFocusBorderColor_; }
    void GotFocusBorderColor(quint32 nColor);
    quint32 HoverBorderColor() const { return hoverBorderColor_; }
    void HoverBorderColor(quint32 nColor);
    int GradientMode() const { return gradientMode_; }
    void GradientMode(int nOpt);
    // Bit 1: the hover back colour is the button's own; bit 2: the hover fore
    // colour is. An unlocked hover colour follows the face it belongs to.
    int HoverColorLocks() const { return hoverColorLocks_; }
    void HoverColorLocks(int nLock);
    quint32 HoverForeColor() const { return hoverForeColor_; }
    void HoverForeColor(quint32 nColor);
    quint32 HoverBackColor() const { return hoverBackColor_; }
    void HoverBackColor(quint32 nColor);

    void Refresh();
    void DelayDrawing(bool bDelay);
    // Paints the whole button and shows it; nothing while drawing is delayed.
    void RedrawButton();

    // A click that comes from no mouse: the access key, or the press action
    // of the accessible interface.
    void press();

    // The container asks for (or stops asking for) the default-button look.
    void setDisplayAsDefault(bool asDefault);

    void WriteProperties(PropertyBag& bag) const;
    // Stored values are taken without range checks, as they were written.
    void ReadProperties(const PropertyBag& bag);

    // Where the caption and the picture are drawn, in widget pixels.
    QRect CaptionRect() const { return captionRect_; }
    QRect PictureRect() const { return pictureRect_; }

    // One tick of the hover timer: ends the hover once the cursor is over
    // another window.
    void CheckHoverEnd();

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt;
    // KeyCode is a Qt::Key; X and Y are widget pixels.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void Click();
    void DoubleClick(int Button);
    void MouseEnter();
    void MouseLeave();
    // A stored property changed; key is its property-bag key.
    void PropertyChanged(const QString& key);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    using BevelColors = std::array<quint32, 13>; // entries 1 to 12

    bool render();
    void handleResize();
    void PaintButton(BevelColors& colours, int& BorderState, int& ClipState);
    void DrawBevel(const BevelColors& colours);
    void DrawContents(quint32 face, quint32 disabledText);
    void MakeShapeRegion();
    void LayoutContents(bool RebuildPicture);
    QSize FitPicture(int maxWidth, int maxHeight) const;
    void UpdateResource(const QString& what);
    void PreparePicture(int width, int height);
    void DrawTransparentBitmap(QImage& target, const QRegion& clip, const QRect& destRect) const;
    void DrawPicture(QRect rect);
    void ManageBuffer(bool create);
    void FillBand(int left, int top, int right, int bottom, quint32 colour);
    void PaintFace(quint32 face, int& BorderState, int& ClipState, quint32 gradientEnd, quint32 hoverFace);
    int ClipFace();
    void PaintGradient(quint32 startColour, quint32 endColour);
    void StartHoverTracking();
    void StopHoverTracking();

    void mouseDown(int button, int shift, QPointF pos);
    void raiseClick();
    void applyPointer();
    void updateAccessKey(const QString& caption);
    void drawOnBuffer(const QRegion& clip, const std::function<void(QPainter&)>& draw);
    void drawLine(QPoint from, QPoint to, quint32 colour);
    void setBufferPixel(int x, int y, quint32 colour);
    quint32 resolve(quint32 colour) const;
    bool pressed() const;
    bool hasPicture() const { return pictureWidth_ + pictureHeight_ > 0; }
    QString captionText() const;
    bool isOverButton(QPoint globalPos) const;

    QString caption_;
    int captionAlign_ = 2;
    int captionStyle_ = 0;
    int buttonShape_ = 0;
    ButtonPicture picture_;
    int pictureAlign_ = 0;
    bool showFocusRect_ = true;
    int mousePointer_ = 0;
    ButtonPicture mouseIcon_;
    quint32 foreColor_;
    quint32 backColor_;
    quint32 gradientColor_ = 0;
    quint32 gotFocusBorderColor_;
    quint32 hoverBorderColor_;
    int gradientMode_ = 0;
    int hoverColorLocks_ = 0;
    quint32 hoverForeColor_;
    quint32 hoverBackColor_;

    QImage buffer_;
    QImage surface_;
    QRegion bufferClip_; // empty: not clipped
    QRegion outerRegion_;
    QRegion innerRegion_;
    quint16 stateFlags_ = 0;
    int faceLeft_ = 0;
    int faceRight_ = 0;
    QRect captionRect_;
    QRect pictureRect_;
    QImage scaledPicture_;
    int picturePixels_ = 0;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    ButtonPicture::Kind pictureKind_ = ButtonPicture::Kind::Bitmap;
    bool drawingDelayed_ = false;
    bool outlinePending_ = false;
    quint32 faceColor_ = 0;
    quint32 faceShadeColor_ = 0;
    quint32 hoverFaceColor_ = 0;
    int lastButton_ = 0;
    bool hoverTracking_ = false;
    bool releaseEndsDoubleClick_ = false;
    QFont captionFont_;
    int shortcutId_ = 0;
    QTimer* tmrHover_;
};

} // namespace controls
