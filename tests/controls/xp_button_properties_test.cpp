/*
 * Checks the button's property setters, the change notifications they send and the bag that stores
 * them, without showing or painting anything. Many setters alter other properties, so the order of
 * calls within a test is part of what it checks: a shape moves the caption, a gradient changes the
 * hover colour, an icon changes the pointer. A spy collects the names of changed properties. The
 * persistence tests write a button into a PropertyBag and then look at its keys or load it into
 * another button.
 */
#include "controls/xp_button.h"
#include "controls/xp_button_colors.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

using namespace controls;

namespace {

constexpr quint32 kRed = rgbColour(255, 0, 0);
constexpr quint32 kGreen = rgbColour(0, 255, 0);
constexpr quint32 kBlue = rgbColour(0, 0, 255);

// The kind matters more than the pixels: a bitmap is refused as a mouse icon, yet it is the
// picture that lets a stored shape 9 stand.
ButtonPicture bitmap(QSize size = {16, 16})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return {image, ButtonPicture::Kind::Bitmap};
}

// Fully transparent, since the tests depend only on its being an icon.
ButtonPicture icon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return {image, ButtonPicture::Kind::Icon};
}

class XPButtonPropertiesTest : public ::testing::Test {
protected:
    // Names in the order they were sent, repeats included, taken from the first argument of the
    // signal.
    QStringList notified() const
    {
        QStringList keys;
        for (const QList<QVariant>& args : changes)
            keys << args.at(0).toString();
        return keys;
    }

    XPButton button;
    // Must stay below button, which it is built from. It records from the first setter call on,
    // nothing from the constructor.
    QSignalSpy changes{&button, &XPButton::PropertyChanged};
};

TEST_F(XPButtonPropertiesTest, OutOfRangeValuesAreIgnored)
{
    // Getter and setter share one name, so lambdas pick the overload. The refused values lie on
    // both sides of the range: {-1, 3} goes with a property that accepts 0 and 2.
    const struct {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
        std::vector<int> refused;
    } properties[] = {
        {"CaptionAlign", [&](int v) { button.CaptionAlign(v); }, [&] { return button.CaptionAlign(); }, {-1, 3}},
        {"CaptionStyle", [&](int v) { button.CaptionStyle(v); }, [&] { return button.CaptionStyle(); }, {-1, 3}},
        {"ButtonShape", [&](int v) { button.ButtonShape(v); }, [&] { return button.ButtonShape(); }, {-1, 7}},
        {"PictureAlign", [&](int v) { button.PictureAlign(v); }, [&] { return button.PictureAlign(); }, {-1, 6}},
        {"PictureSize", [&](int v) { button.PictureSize(v); }, [&] { return button.PictureSize(); }, {-1, 5}},
        {"GradientMode", [&](int v) { button.GradientMode(v); }, [&] { return button.GradientMode(); }, {-1, 5}},
    };
    for (const auto& p : properties) {
        // Read from the button rather than written as a number, so the test holds whatever the
        // default is.
        const int before = p.get();
        for (int value : p.refused) {
            p.set(value);
            EXPECT_EQ(p.get(), before) << p.name << " " << value;
        }
    }
    EXPECT_TRUE(notified().isEmpty());
}

TEST_F(XPButtonPropertiesTest, AShapeCentresTheCaptionWithoutNotifyingIt)
{
    // Moves the caption away from 2 first, as otherwise the centring could not be seen; the clear
    // then drops the notice this call sent.
    button.CaptionAlign(0);
    changes.clear();
    button.ButtonShape(5);
    EXPECT_EQ(button.ButtonShape(), 5);
    EXPECT_EQ(button.CaptionAlign(), 2);
    // The caption went from 0 to 2 but only "Shape" is announced, so a listener that shows the
    // alignment has to read it again.
    EXPECT_EQ(notified(), QStringList{"Shape"});
}

TEST_F(XPButtonPropertiesTest, PictureSizeReadsBackWhatWasSet)
{
    EXPECT_EQ(button.PictureSize(), 0);
    for (int size = 0; size <= 4; ++size) {
        button.PictureSize(size);
        EXPECT_EQ(button.PictureSize(), size);
    }
    button.PictureSize(1);
    PropertyBag bag;
    button.WriteProperties(bag);
    // The bag holds a size of 24 for choice 1, not the choice itself, so loading has to turn it
    // back.
    EXPECT_EQ(bag.readProperty("ImgSize").toInt(), 24);
}

TEST_F(XPButtonPropertiesTest, CaptionAlignGoesWithAPictureAboveOrBelow)
{
    button.Picture(bitmap());
    button.PictureAlign(4);
    // With a picture at position 4 the caption cannot leave 2, so this 0 has no effect.
    button.CaptionAlign(0);
    EXPECT_EQ(button.CaptionAlign(), 2);

    // Once the picture is gone the same call succeeds, although PictureAlign is still 4.
    button.Picture(ButtonPicture());
    button.CaptionAlign(0);
    EXPECT_EQ(button.CaptionAlign(), 0);

    // Setting position 5 moves the caption to 2 even with no picture present.
    button.PictureAlign(5);
    EXPECT_EQ(button.CaptionAlign(), 2);
}

TEST_F(XPButtonPropertiesTest, AStoredCustomShapeFallsBackToTheRectangle)
{
    PropertyBag bag;
    bag.writeProperty("Shape", 9);
    button.ReadProperties(bag);
    EXPECT_EQ(button.ButtonShape(), 9);
    // Ignored while the shape is 9: the size stays 0.
    button.PictureSize(2);
    EXPECT_EQ(button.PictureSize(), 0);

    // Setting a null picture drops the shape from 9 to 0, after which sizes are accepted again.
    button.Picture(ButtonPicture());
    EXPECT_EQ(button.ButtonShape(), 0);
    button.PictureSize(2);
    EXPECT_EQ(button.PictureSize(), 2);

    // The same bag loaded twice more: an icon also drops the shape to 0, a bitmap keeps 9.
    XPButton withIcon;
    withIcon.ReadProperties(bag);
    withIcon.Picture(icon());
    EXPECT_EQ(withIcon.ButtonShape(), 0);

    XPButton withBitmap;
    withBitmap.ReadProperties(bag);
    withBitmap.Picture(bitmap());
    EXPECT_EQ(withBitmap.ButtonShape(), 9);
}

// The hover colours follow the face until set on their own.
TEST_F(XPButtonPropertiesTest, HoverColoursLockWhenSetApart)
{
    button.BackColor(kRed);
    button.HoverBackColor(kRed);
    EXPECT_EQ(button.HoverColorLocks(), 0);
    // The locks are bits: 1 holds the hover face, 2 the hover text. Setting one apart adds its
    // bit, so 1 becomes 3 here and 2 becomes 3 below, whichever comes first.
    button.HoverBackColor(kGreen);
    EXPECT_EQ(button.HoverColorLocks(), 1);
    button.HoverForeColor(kBlue);
    EXPECT_EQ(button.HoverColorLocks(), 3);

    XPButton foreFirst;
    foreFirst.HoverForeColor(kBlue);
    EXPECT_EQ(foreFirst.HoverColorLocks(), 2);
    foreFirst.HoverBackColor(kGreen);
    EXPECT_EQ(foreFirst.HoverColorLocks(), 3);
}

TEST_F(XPButtonPropertiesTest, UnlockedHoverBackFollowsBackColourOrGradient)
{
    button.BackColor(kRed);
    EXPECT_EQ(button.HoverBackColor(), kRed);

    button.GradientColor(kGreen); // no gradient yet: the hover colour stays
    EXPECT_EQ(button.HoverBackColor(), kRed);

    button.GradientMode(2);
    EXPECT_EQ(button.HoverBackColor(), kGreen);
    button.GradientColor(kBlue);
    EXPECT_EQ(button.HoverBackColor(), kBlue);

    // Without a gradient the unlocked hover colour returns to the face colour, and following it
    // has set no lock.
    button.GradientMode(0);
    EXPECT_EQ(button.HoverBackColor(), kRed);
    EXPECT_EQ(button.HoverColorLocks(), 0);

    // From here the hover face is held at red, so neither the new face nor the new gradient mode
    // reaches it.
    button.HoverColorLocks(1);
    button.BackColor(kGreen);
    button.GradientMode(3);
    EXPECT_EQ(button.HoverBackColor(), kRed);
}

TEST_F(XPButtonPropertiesTest, BackColourWithAGradientLocksTheHoverBack)
{
    button.GradientColor(kGreen);
    button.GradientMode(2);
    // Hands green to a hover colour that is already green, which changes nothing. The next line
    // makes it red, so that the later change to blue has something to replace.
    button.BackColor(kRed);
    button.HoverBackColor(kRed); // the face colour: no lock
    ASSERT_EQ(button.HoverColorLocks(), 0);

    // BackColor hands the gradient colour to the hover setter.
    button.BackColor(kBlue);
    EXPECT_EQ(button.HoverBackColor(), kGreen);
    // Green differs from both the held red and the new blue face, so the hover setter takes it as
    // set apart and adds lock 1.
    EXPECT_EQ(button.HoverColorLocks(), 1);
}

TEST_F(XPButtonPropertiesTest, UnlockedHoverForeFollowsForeColour)
{
    button.ForeColor(kRed);
    EXPECT_EQ(button.HoverForeColor(), kRed);
    button.HoverColorLocks(2);
    button.ForeColor(kGreen);
    EXPECT_EQ(button.HoverForeColor(), kRed);
    // Swapping lock 2 for 1 frees the text colour, which catches up with green at once, without
    // another ForeColor call.
    button.HoverColorLocks(1);
    EXPECT_EQ(button.HoverForeColor(), kGreen);
}

TEST_F(XPButtonPropertiesTest, LockedHoverColoursStayAsSet)
{
    // The stand-by form's order: hover colours, locks 3, then the face.
    button.HoverBackColor(0x00FFC0C0);
    button.HoverForeColor(0x00FF0000);
    button.HoverColorLocks(3);
    button.BackColor(0x00FFFF00);
    button.GradientColor(kRed);
    button.GradientMode(4);
    button.ForeColor(kGreen);
    EXPECT_EQ(button.HoverBackColor(), 0x00FFC0C0u);
    EXPECT_EQ(button.HoverForeColor(), 0x00FF0000u);
    EXPECT_EQ(button.HoverColorLocks(), 3);

    // 7 contains both lock bits, so the colours stay held, and it reads back as 7 rather than
    // being cut down to 3.
    button.HoverColorLocks(7);
    button.BackColor(kBlue);
    button.GradientMode(0);
    button.ForeColor(kRed);
    EXPECT_EQ(button.HoverColorLocks(), 7);
    EXPECT_EQ(button.HoverBackColor(), 0x00FFC0C0u);
    EXPECT_EQ(button.HoverForeColor(), 0x00FF0000u);
}

TEST_F(XPButtonPropertiesTest, UnchangedValuesDoNothing)
{
    // Relies on a new button being enabled. Each of these calls passes the value already held, so
    // no notice is sent.
    button.Enabled(true);
    button.ForeColor(button.ForeColor());
    button.HoverForeColor(button.HoverForeColor());
    button.HoverBackColor(button.HoverBackColor());
    EXPECT_TRUE(notified().isEmpty());

    button.Enabled(false);
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(notified(), QStringList{"Enabled"});
}

TEST_F(XPButtonPropertiesTest, MouseIconAndPointer)
{
    button.MousePointer(11);
    // A null icon is accepted without touching the pointer.
    button.MouseIcon(ButtonPicture());
    EXPECT_EQ(button.MousePointer(), 11);
    button.MouseIcon(bitmap()); // no cursor or icon: refused
    EXPECT_EQ(button.MousePointer(), 11);
    EXPECT_TRUE(button.MouseIcon().isNull());
    button.MouseIcon(icon());
    EXPECT_EQ(button.MousePointer(), 99);
    EXPECT_EQ(button.cursor().shape(), Qt::BitmapCursor);

    // The value is rejected by an exception before anything is stored, so the pointer remains 99.
    EXPECT_THROW(button.MousePointer(40000), std::overflow_error);
    EXPECT_EQ(button.MousePointer(), 99);
}

TEST(PropertyBagTest, KeysIgnoreCaseAndDefaultsAreNotKept)
{
    PropertyBag bag;
    // The third argument is the default, and a value equal to it is not kept: 0 against 2 stays, 0
    // against 0 goes. An empty QVariant is dropped too, while 5 with no default stays.
    bag.writeProperty("CapAlign", 0, 2);
    bag.writeProperty("Shape", 0, 0);
    bag.writeProperty("Image", QVariant());
    bag.writeProperty("cBack", 5u);
    EXPECT_EQ(bag.keys(), (QStringList{"capalign", "cback"}));
    // The second argument is the fallback: the stored 0 wins over 2, but the dropped shape yields
    // 3.
    EXPECT_EQ(bag.readProperty("CAPALIGN", 2).toInt(), 0);
    EXPECT_EQ(bag.readProperty("shape", 3).toInt(), 3);

    // Writing the default over a stored value removes the key, so no stale 0 is left behind.
    bag.writeProperty("capalign", 2, 2);
    EXPECT_EQ(bag.keys(), QStringList{"cback"});
}

TEST(XPButtonPersistenceTest, StoresOnlyWhatDiffersFromTheDefaults)
{
    XPButton button;
    // An empty bag puts the button on its loading defaults, which are what the later writing
    // compares with.
    button.ReadProperties(PropertyBag());
    button.BackColor(kButtonFace);
    button.Caption("&Unlock");
    button.CaptionAlign(0);
    button.Font(QFont("Serif", 13));
    button.HoverColorLocks(2);
    button.ForeColor(kRed);
    button.HoverForeColor(kGreen);
    button.GradientColor(kBlue);

    PropertyBag bag;
    button.WriteProperties(bag);
    // Keys come in the order WriteProperties writes them, not the order set above: the face colour
    // was set first and is listed last.
    EXPECT_EQ(bag.keys(), (QStringList{"caption", "capalign", "font", "cfore", "cfhover", "lockhover",
                                        "cgradient", "cback"}));
}

TEST(XPButtonPersistenceTest, ReadsBackWhatItWrote)
{
    XPButton original;
    original.Caption("Arterial||Doppler");
    original.ButtonShape(3);
    original.CaptionStyle(2);
    original.GradientColor(kGreen);
    original.GradientMode(3);
    original.BackColor(kRed);
    original.HoverForeColor(kBlue);
    original.ShowFocusRect(false);
    original.Picture(bitmap({20, 10}));
    original.PictureSize(2);
    original.PictureAlign(3);
    original.GotFocusBorderColor(kBlue);
    original.HoverBorderColor(kGreen);
    original.MouseIcon(icon());
    original.MousePointer(2);
    original.Enabled(false);
    PropertyBag bag;
    original.WriteProperties(bag);

    XPButton copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Caption(), original.Caption());
    EXPECT_EQ(copy.ButtonShape(), 3);
    EXPECT_EQ(copy.CaptionAlign(), 2);
    EXPECT_EQ(copy.CaptionStyle(), 2);
    EXPECT_EQ(copy.GradientColor(), kGreen);
    EXPECT_EQ(copy.GradientMode(), 3);
    EXPECT_EQ(copy.BackColor(), kRed);
    // Compared with the original, not with a literal, because this colour and the locks result
    // from side effects of the setters above.
    EXPECT_EQ(copy.HoverBackColor(), original.HoverBackColor());
    EXPECT_EQ(copy.HoverForeColor(), kBlue);
    EXPECT_EQ(copy.HoverColorLocks(), original.HoverColorLocks());
    EXPECT_FALSE(copy.ShowFocusRect());
    EXPECT_EQ(copy.Picture(), original.Picture());
    EXPECT_EQ(copy.PictureSize(), 2);
    EXPECT_EQ(copy.PictureAlign(), 3);
    EXPECT_EQ(copy.GotFocusBorderColor(), kBlue);
    EXPECT_EQ(copy.HoverBorderColor(), kGreen);
    EXPECT_EQ(copy.MouseIcon(), original.MouseIcon());
    // The stored pointer wins over the 99 that the icon sets.
    EXPECT_EQ(copy.MousePointer(), 2);
    EXPECT_FALSE(copy.Enabled());
}

TEST(XPButtonPersistenceTest, MissingKeysTakeTheirLoadingDefaults)
{
    QWidget form;
    QPalette palette = form.palette();
    // An unusual colour, so that a face taken from the parent can be recognised.
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    form.setPalette(palette);
    // The form owns the button and deletes it.
    auto* button = new XPButton(&form);

    PropertyBag bag;
    bag.writeProperty("cgradient", kRed);
    button->ReadProperties(bag);
    EXPECT_EQ(button->CaptionAlign(), 2);
    // With no stored face colour the parent's window colour is used, and the unlocked hover face
    // follows it.
    EXPECT_EQ(button->BackColor(), rgbColour(10, 20, 30));
    EXPECT_EQ(button->HoverBackColor(), rgbColour(10, 20, 30));
    EXPECT_EQ(button->GradientColor(), kRed);

    PropertyBag left;
    // 0 differs from the default 2, so it is stored, and it must win over that default on loading.
    left.writeProperty("CapAlign", 0, 2);
    button->ReadProperties(left);
    EXPECT_EQ(button->CaptionAlign(), 0);
}

} // namespace
