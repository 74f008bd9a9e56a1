/*
 * Checks what XPButton looks like: its outline, the places of caption and picture, and the colours
 * it paints. Each test sets properties on the button inside a ButtonHost and then reads the mask,
 * CaptionRect(), PictureRect() or pixels of the rendered image. Where no size is passed, the
 * coordinates assume a button of 90 by 40. Expected pixels are mostly derived with ShiftColor or
 * taken from a second, plain button, so a check fails on a painting difference and not on a
 * hard-coded shade. The last test writes image files and checks only that they could be saved.
 */
#include "xp_button_host.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace controls;

namespace {

constexpr quint32 kGreyFace = rgbColour(200, 200, 200);

// Makes a one-colour bitmap for layout checks. A bitmap's top left colour is treated as
// transparent, so nothing of such a picture shows up in the painted face and it is of no use for
// pixel checks.
ButtonPicture square(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return {image, ButtonPicture::Kind::Bitmap};
}

// One channel is enough to measure brightness here, because the gradients tested with it run
// between greys.
int redOf(QRgb c)
{
    return qRed(c);
}

TEST(XPButtonShapeTest, EachShapeCutsItsOutline)
{
    // The points sit close to the edges, where the shapes differ. Shape 0 loses three pixels at a
    // corner, shape 1 slants on the left, shape 2 narrows towards the top, and shape 3 slants the
    // same way on both sides. Shapes 4 to 6 share one ellipse.
    const struct {
        int shape;
        std::vector<QPoint> inside;
        std::vector<QPoint> outside;
    } cases[] = {
        {0, {{2, 0}, {0, 2}, {45, 20}, {87, 0}, {3, 39}}, {{0, 0}, {1, 0}, {0, 1}, {89, 0}, {0, 39}, {89, 39}}},
        {1, {{0, 0}, {1, 0}, {45, 20}, {85, 39}}, {{0, 39}, {30, 39}, {89, 0}, {89, 39}}},
        {2, {{45, 0}, {85, 39}, {5, 39}}, {{0, 0}, {60, 0}, {89, 0}, {0, 39}}},
        {3, {{0, 0}, {45, 20}, {85, 39}}, {{30, 39}, {60, 0}, {89, 0}}},
        {4, {{45, 0}, {0, 20}, {45, 20}}, {{0, 0}, {89, 39}, {5, 2}}},
        {5, {{45, 0}, {0, 20}, {45, 20}}, {{0, 0}, {89, 39}, {5, 2}}},
        {6, {{45, 0}, {0, 20}, {45, 20}}, {{0, 0}, {89, 39}, {5, 2}}},
    };
    for (const auto& c : cases) {
        ButtonHost host;
        host.button->ButtonShape(c.shape);
        const QRegion outline = host.button->mask();
        for (QPoint p : c.inside)
            EXPECT_TRUE(outline.contains(p)) << "shape " << c.shape << " (" << p.x() << "," << p.y() << ")";
        for (QPoint p : c.outside)
            EXPECT_FALSE(outline.contains(p)) << "shape " << c.shape << " (" << p.x() << "," << p.y() << ")";
    }
}

TEST(XPButtonShapeTest, ASlantedButtonIsWidenedToKeepAFace)
{
    ButtonHost host({20, 30});
    host.button->ButtonShape(0);
    EXPECT_EQ(host.button->width(), 20);
    host.button->ButtonShape(1);
    // The width must reach 31 + 5 = 36. Starting at 20, the steps 25, 30 and 35 fall short and 40
    // is the first that fits.
    EXPECT_EQ(host.button->width(), 40); // 5 pixels steps until 5 beyond the slant of 31
    // Pins the right end of the top edge for the new width of 40: column 37 belongs to the button
    // and column 38 does not.
    EXPECT_TRUE(host.button->mask().contains(QPoint(37, 0)));
    EXPECT_FALSE(host.button->mask().contains(QPoint(38, 0)));
}

TEST(XPButtonShapeTest, AShapeChosenWhileDrawingIsDelayedGetsItsOutline)
{
    ButtonHost host;
    host.button->DelayDrawing(true);
    host.button->ButtonShape(4);
    // The point (3, 0) lies on the top edge of the rectangle but outside the ellipse, so the new
    // shape must have its outline although drawing is still held back.
    EXPECT_FALSE(host.button->mask().contains(QPoint(3, 0)));

    host.button->DelayDrawing(true);
    host.button->resize(120, 50);
    host.button->DelayDrawing(false);
    // Row 49 exists only after the resize to a height of 50, so this point proves that the outline
    // was rebuilt for the new size.
    EXPECT_TRUE(host.button->mask().contains(QPoint(60, 49)));
}

class XPButtonLayoutTest : public ::testing::Test {
protected:
    XPButtonLayoutTest()
    {
        // A fixed font and a short caption leave ample room on the face, so alignment is tested
        // without the caption being cut.
        host.button->Font(QFont("DejaVu Sans", 8));
        host.button->Caption("OK");
    }

    ButtonHost host{QSize(120, 60)};
};

TEST_F(XPButtonLayoutTest, CaptionAlignsWithinTheFace)
{
    XPButton* b = host.button;
    b->CaptionAlign(0);
    EXPECT_EQ(b->CaptionRect().left(), 4);
    b->CaptionAlign(1);
    // Uses x() + width() because QRect::right() is one less than that. The edge is the face width
    // of 120 less a margin of 4.
    EXPECT_EQ(b->CaptionRect().x() + b->CaptionRect().width(), 116);
    b->CaptionAlign(2);
    const QRect centred = b->CaptionRect();
    // The free space on the two sides may differ by one pixel when it is an odd number.
    EXPECT_LE(std::abs(centred.x() - (120 - centred.x() - centred.width())), 1);
    EXPECT_LE(std::abs(centred.y() - (60 - centred.y() - centred.height())), 1);
}

TEST_F(XPButtonLayoutTest, PicturesStandBesideAboveOrBelowTheCaption)
{
    const auto right = [](QRect r) { return r.x() + r.width(); };
    const auto bottom = [](QRect r) { return r.y() + r.height(); };
    // Margins and the gap between picture and caption are 4 pixels. A 16 pixel picture on the left
    // thus starts at 4 and the caption at 4 + 16 + 4 = 24, while on the right it starts at 120 - 4
    // - 16 = 100 and the caption ends at 96. Vertically it is centred at (60 - 16) / 2 = 22.
    const struct {
        int captionAlign;
        int pictureAlign;
        std::function<void(QRect caption, QRect picture)> check;
    } cases[] = {
        {0, 0, [&](QRect c, QRect p) { EXPECT_EQ(p, QRect(4, 22, 16, 16)); EXPECT_EQ(c.x(), 24); }},
        {1, 0, [&](QRect c, QRect p) { EXPECT_EQ(p.x(), 4); EXPECT_EQ(right(c), 116); }},
        {0, 2, [&](QRect c, QRect p) { EXPECT_EQ(p, QRect(100, 22, 16, 16)); EXPECT_EQ(c.x(), 4); }},
        {1, 2, [&](QRect c, QRect p) { EXPECT_EQ(right(p), 116); EXPECT_EQ(right(c), 96); }},
        {2, 1, [&](QRect c, QRect p) { EXPECT_EQ(right(p) + 4, c.x()); EXPECT_EQ(p.y(), 22); }},
        {2, 3, [&](QRect c, QRect p) { EXPECT_EQ(right(c) + 4, p.x()); }},
        {2, 4, [&](QRect c, QRect p) {
             EXPECT_EQ(p.x(), 52);
             // Picture and caption are centred as one block, and the 2 pixel gap is added after
             // centring. With a caption 12 high the picture starts at (60 - 12 - 16) / 2 = 16 and
             // ends at 32, so the caption starts at 34.
             EXPECT_EQ(p.y(), (60 - c.height() - 16) / 2);
             EXPECT_EQ(bottom(p) + 2, c.y());
         }},
        {2, 5, [&](QRect c, QRect p) {
             EXPECT_EQ(p.x(), 52);
             // Below the caption the gap counts twice. For the same height of 12 the caption
             // starts at 16 + 2 = 18 and ends at 30, and the picture starts at 32.
             EXPECT_EQ(c.y(), (60 - c.height() - 16) / 2 + 2);
             EXPECT_EQ(bottom(c) + 2, p.y());
         }},
    };
    host.button->Picture(square({16, 16}, Qt::blue));
    for (const auto& c : cases) {
        // The button is reused, so both alignments are set on every pass and nothing is inherited
        // from the case before.
        host.button->PictureAlign(c.pictureAlign);
        host.button->CaptionAlign(c.captionAlign);
        SCOPED_TRACE(testing::Message() << "caption " << c.captionAlign << " picture " << c.pictureAlign);
        c.check(host.button->CaptionRect(), host.button->PictureRect());
    }
}

TEST_F(XPButtonLayoutTest, RemovingThePictureLaysOutAsWithout)
{
    const QRect alone = host.button->CaptionRect();
    host.button->Picture(square({16, 16}, Qt::blue));
    host.button->PictureAlign(1);
    // Makes sure the picture really moved the caption. Otherwise the final comparison would pass
    // even if removing the picture had no effect.
    ASSERT_NE(host.button->CaptionRect(), alone);
    host.button->Picture(ButtonPicture());
    EXPECT_EQ(host.button->CaptionRect(), alone);
}

TEST(XPButtonPictureLayoutTest, StretchedAndFittedPictures)
{
    ButtonHost host;
    host.button->Picture(square({100, 50}, Qt::blue));
    host.button->PictureSize(4);
    // Size 4 keeps the 2:1 proportion: 56 by 28, centred at (90 - 56) / 2 = 17 and (40 - 28) / 2 =
    // 6.
    EXPECT_EQ(host.button->PictureRect(), QRect(17, 6, 56, 28));
    host.button->PictureSize(3);
    // Size 3 gives up the proportion and fills the face less 3 pixels on every side, so 84 by 34.
    EXPECT_EQ(host.button->PictureRect(), QRect(3, 3, 84, 34));
    host.button->ButtonShape(6);
    // The picture size is still 3 here, but shape 6 leaves a margin of just 1 pixel, which gives
    // 88 by 38.
    EXPECT_EQ(host.button->PictureRect(), QRect(1, 1, 88, 38));
}

TEST(XPButtonCaptionTest, ACaptionTooLargeIsCutToTheFace)
{
    ButtonHost host({60, 24});
    host.button->Caption("A caption far too long for a button this small||and a second line");
    const QRect r = host.button->CaptionRect();
    // The left edge is a lower bound because a centred caption may start further in, while the top
    // and bottom are fixed once the text is too tall.
    EXPECT_GE(r.left(), 4);
    EXPECT_LE(r.x() + r.width(), 56);
    EXPECT_EQ(r.top(), 4);
    EXPECT_EQ(r.y() + r.height(), 19);
}

TEST(XPButtonCaptionTest, DoubleBarsBreakTheLine)
{
    ButtonHost host({120, 60});
    host.button->Caption("Venous");
    const int oneLine = host.button->CaptionRect().height();
    host.button->Caption("Venous||Doppler");
    // The second line must add about a full line of height. One pixel is allowed for rounding.
    EXPECT_GE(host.button->CaptionRect().height(), 2 * oneLine - 1);
}

TEST(XPButtonCaptionTest, EllipsesFiveAndSixShowNoCaption)
{
    for (int shape : {5, 6}) {
        ButtonHost plain;
        plain.button->ButtonShape(shape);
        ButtonHost captioned;
        captioned.button->ButtonShape(shape);
        captioned.button->Caption("Hidden");
        // Compares whole images, so even a single pixel of caption text would be noticed.
        EXPECT_EQ(plain.image(), captioned.image()) << shape;
    }
}

TEST(XPButtonFaceTest, ANormalRectangleIsShadedAndRinged)
{
    ButtonHost host;
    host.button->BackColor(kGreyFace);
    // Lightening by 48 turns the grey 200 into 248 for red and green, and into 200 + 200 * 48 /
    // 192 = 250 for blue. The shading below starts from this colour, not from BackColor.
    const quint32 face = ShiftColor(kGreyFace, 48, true);
    EXPECT_EQ(host.pixel(0, 20), rgbOf(rgbColour(0, 60, 115)));
    // The ring also covers (1, 1), the pixel just inside the cut corner, so it stays closed around
    // the corner.
    EXPECT_EQ(host.pixel(1, 1), rgbOf(rgbColour(0, 60, 115)));
    EXPECT_EQ(host.pixel(45, 20), rgbOf(ShiftColor(face, -12, true))); // 25 * 20 / 40 = 12.5, to even
    // Row 36 gives 25 * 36 / 40 = 22.5, which rounds to the even 22, so the face gets darker from
    // top to bottom.
    EXPECT_EQ(host.pixel(45, 36), rgbOf(ShiftColor(face, -22, true)));
}

TEST(XPButtonFaceTest, ADisabledRectangleHasOneSolidFaceAndOnlyItsOuterRing)
{
    ButtonHost host;
    host.button->BackColor(kGreyFace);
    host.button->Enabled(false);
    const quint32 faceColor = ShiftColor(kGreyFace, 48, true);
    const QImage shown = host.image();
    EXPECT_EQ(shown.pixel(0, 20), rgbOf(ShiftColor(faceColor, -84, true)));
    // One pixel in from the edge is already the face colour, so the disabled button has no second
    // ring.
    EXPECT_EQ(shown.pixel(1, 20), rgbOf(ShiftColor(faceColor, -24, true)));
    EXPECT_EQ(shown.pixel(45, 3), rgbOf(ShiftColor(faceColor, -24, true)));
    // Rows 3 and 37 have the same colour, whereas the face of an enabled button would differ
    // between them.
    EXPECT_EQ(shown.pixel(45, 37), rgbOf(ShiftColor(faceColor, -24, true)));
}

TEST(XPButtonFaceTest, GradientsRunFromTheFaceColourAtTheirStartEdge)
{
    // Start and end lie 4 or 5 pixels inside the outline, clear of the ring. Modes 1 and 2 run
    // across the button and modes 3 and 4 up or down it.
    const struct {
        int mode;
        QPoint start;
        QPoint end;
    } cases[] = {
        {1, {4, 20}, {85, 20}},
        {2, {85, 20}, {4, 20}},
        {3, {45, 4}, {45, 35}},
        {4, {45, 35}, {45, 4}},
    };
    for (const auto& c : cases) {
        ButtonHost host;
        host.button->BackColor(0);
        host.button->GradientColor(rgbColour(207, 207, 207));
        host.button->GradientMode(c.mode);
        const QImage shown = host.image();
        // The limits fit both colours being lightened by 48 like the plain face: black begins at
        // 48, under 80, and 207 ends at 255, over 220.
        EXPECT_LT(redOf(shown.pixel(c.start)), 80) << c.mode;
        EXPECT_GT(redOf(shown.pixel(c.end)), 220) << c.mode;
    }
}

// Has no expectations of its own and passes if nothing crashes. It covers 5 sizes, 7 shapes and 5
// gradient modes, 175 buttons in all.
TEST(XPButtonFaceTest, ZeroAndTinySizesPaintWithoutFault)
{
    for (QSize size : {QSize(0, 0), QSize(0, 30), QSize(30, 0), QSize(1, 1), QSize(2, 2)})
        for (int shape = 0; shape <= 6; ++shape)
            for (int mode = 0; mode <= 4; ++mode) {
                ButtonHost host(size);
                host.button->Caption("&Go");
                host.button->Picture(square({8, 8}, Qt::red));
                host.button->PictureSize(4);
                host.button->ButtonShape(shape);
                host.button->GradientMode(mode);
                // Odd modes are painted disabled and even modes enabled, which reaches both
                // painting paths without a fourth loop.
                host.button->Enabled(mode % 2 == 0);
                host.button->RedrawButton();
                // The picture is discarded; asking for it makes the button paint at this size.
                host.image();
            }
}

// Compares picture pixels with the bare face behind them. The gradient runs between two equal
// colours, so the face is free of the usual shading.
class XPButtonPictureTest : public ::testing::Test {
protected:
    XPButtonPictureTest()
    {
        host.button->BackColor(kGreyFace);
        host.button->GradientMode(3); // a solid face row by row
        host.button->GradientColor(kGreyFace);
    }

    // Takes a position within the picture and adds the picture's own corner, so the tests need not
    // know where the layout put it.
    QRgb shownAt(QPoint inPicture) const
    {
        return host.image().pixel(host.button->PictureRect().topLeft() + inPicture);
    }

    // Renders a second button without a picture and reads the same spot. Its properties must match
    // those set in the constructor, or a transparent pixel would seem to differ from the face.
    QRgb face(QPoint inPicture) const
    {
        ButtonHost plain;
        plain.button->BackColor(kGreyFace);
        plain.button->GradientMode(3);
        plain.button->GradientColor(kGreyFace);
        // The disabled face has another colour, so the state has to be copied for the comparison
        // to hold.
        plain.button->Enabled(host.button->Enabled());
        return plain.image().pixel(host.button->PictureRect().topLeft() + inPicture);
    }

    ButtonHost host;
};

TEST_F(XPButtonPictureTest, TheTopLeftColourAndShadesWithinThreeAreTransparent)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(100, 100, 100));
    // Each channel is at most 3 away from the corner colour of 100, so the face shows through. The
    // next pixel is 4 away in red and is drawn.
    image.setPixel(5, 5, qRgb(103, 97, 100));
    image.setPixel(6, 6, qRgb(104, 100, 100));
    image.setPixel(7, 7, qRgb(0, 0, 0));
    host.button->Picture({image, ButtonPicture::Kind::Bitmap});
    EXPECT_EQ(shownAt({1, 1}), face({1, 1}));
    EXPECT_EQ(shownAt({5, 5}), face({5, 5}));
    EXPECT_EQ(shownAt({6, 6}), qRgb(104, 100, 100));
    EXPECT_EQ(shownAt({7, 7}), qRgb(0, 0, 0));
}

TEST_F(XPButtonPictureTest, IconsKeepTheirOwnTransparency)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // The top left pixel is solid red and must be drawn, since the corner colour rule for bitmaps
    // does not apply to icons.
    image.fill(qRgba(255, 0, 0, 255));
    image.setPixel(8, 8, qRgba(0, 0, 0, 0));
    host.button->Picture({image, ButtonPicture::Kind::Icon});
    EXPECT_EQ(shownAt({0, 0}), qRgb(255, 0, 0));
    EXPECT_EQ(shownAt({8, 8}), face({8, 8}));
}

TEST_F(XPButtonPictureTest, ADisabledButtonGreysItsPicture)
{
    QImage image(16, 16, QImage::Format_RGB32);
    // Fills the corner too, so this colour is the transparent one and stays transparent when the
    // button is disabled.
    image.fill(qRgb(255, 0, 255));
    image.setPixel(3, 3, qRgb(0, 0, 0));
    image.setPixel(4, 4, qRgb(255, 255, 255));
    host.button->Picture({image, ButtonPicture::Kind::Bitmap});
    host.button->Enabled(false);
    // Black turns into a middle grey, and white at (4, 4) disappears into the face.
    EXPECT_EQ(shownAt({3, 3}), qRgb(128, 128, 128));
    EXPECT_EQ(shownAt({4, 4}), face({4, 4}));
    EXPECT_EQ(shownAt({0, 0}), face({0, 0}));
}

TEST(XPButtonFrameTest, EllipsesAreFramedWhenTheyLookDefault)
{
    constexpr quint32 kFocus = rgbColour(10, 200, 30);
    for (int shape : {4, 5, 6}) {
        ButtonHost host;
        host.button->ButtonShape(shape);
        host.button->GotFocusBorderColor(kFocus);
        // The point is at the top centre, where the frame of an ellipse passes. It is read before
        // and after so the change can be put down to the default look alone.
        const QRgb before = host.pixel(45, 1);
        host.button->setDisplayAsDefault(true);
        const QRgb after = host.pixel(45, 1);
        if (shape == 6) {
            EXPECT_EQ(after, before); // framed only under the cursor
        } else {
            // Rules out that the focus colour was there from the start, which would make the next
            // check worthless.
            EXPECT_NE(before, rgbOf(kFocus)) << shape;
            EXPECT_EQ(after, rgbOf(kFocus)) << shape;
        }
    }
}

// Contact sheets of every shape, gradient mode and state, for a person to look at.
TEST(XPButtonRenderTest, RendersEveryShapeModeAndState)
{
    // The build has to define the macro as a string literal, because it is joined with the folder
    // name at compile time.
    const QString folder = QStringLiteral(QUELLIX_BINARY_DIR "/xpbutton");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QSize cell(90, 40);
    const int gap = 6;

    // Lays out one row per shape and one column per setting. `set` runs last, after caption and
    // shape, so it can override them and send mouse events to a finished button.
    const auto sheet = [&](int columns, const std::function<void(ButtonHost&, int shape, int column)>& set) {
        // A gap surrounds every cell. Five columns make (90 + 6) * 5 + 6 = 486 pixels across, and
        // seven rows make (40 + 6) * 7 + 6 = 328 down.
        QImage page((cell.width() + gap) * columns + gap, (cell.height() + gap) * 7 + gap, QImage::Format_RGB32);
        // A loud background makes the edges of each cell easy to see.
        page.fill(qRgb(255, 0, 255));
        QPainter p(&page);
        for (int shape = 0; shape <= 6; ++shape)
            for (int column = 0; column < columns; ++column) {
                ButtonHost host(cell);
                host.button->Font(QFont("DejaVu Sans", 8));
                host.button->Caption("&Unlock");
                host.button->ButtonShape(shape);
                set(host, shape, column);
                p.drawImage(gap + column * (cell.width() + gap), gap + shape * (cell.height() + gap), host.image());
            }
        return page;
    };

    const QImage modes = sheet(5, [](ButtonHost& host, int, int mode) {
        host.button->BackColor(rgbColour(40, 90, 160));
        host.button->GradientColor(rgbColour(200, 220, 255));
        host.button->ForeColor(rgbColour(255, 255, 255));
        // Varies the caption style along with the mode: modes 3 and 4 use styles 0 and 1 again.
        host.button->CaptionStyle(mode % 3);
        host.button->GradientMode(mode);
    });
    EXPECT_TRUE(modes.save(folder + "/shapes_by_gradient_mode.png"));

    const QImage states = sheet(6, [](ButtonHost& host, int, int state) {
        XPButton* b = host.button;
        b->BackColor(kButtonFace);
        b->GradientColor(rgbColour(230, 200, 120));
        // Column 5 repeats the disabled look of column 4 with a gradient.
        b->GradientMode(state == 5 ? 4 : 0);
        const QPoint centre(45, 20);
        switch (state) {
        case 1: QTest::mouseMove(b, centre); break;                               // hover
        // The button is pressed and not released, so the image is taken while it is held down.
        case 2: QTest::mouseMove(b, centre); QTest::mousePress(b, Qt::LeftButton, {}, centre); break;
        case 3: b->setDisplayAsDefault(true); break;                             // default look
        case 4:
        case 5: b->Enabled(false); break;                                         // disabled
        default: break;
        }
    });
    EXPECT_TRUE(states.save(folder + "/shapes_by_state.png"));
}

} // namespace
