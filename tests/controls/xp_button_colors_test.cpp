/*
 * Checks the colour arithmetic behind the button's painting. ShiftColor lightens or darkens a
 * colour, ResolveColor turns system colour codes into palette colours, and BuildGradientTable
 * lists the colours of a ramp. The expected values are written out by hand, so a change in
 * rounding or clamping shows up here.
 */
#include "controls/xp_button_colors.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace controls;

namespace {

struct ShiftCase {
    quint32 colour;
    int amount;
    bool proportionalBlue;
    quint32 expected;
};

class ShiftColorTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftColorTest, ShiftsEachChannelAndClamps)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftColor(c.colour, c.amount, c.proportionalBlue), c.expected);
}

// With proportional blue, the blue channel moves by blue * amount / 192 while red and green move
// by the full amount. The first case gives 212 + 48 = 260, clamped to 255, and 200 + 200 * 48 /
// 192 = 250. In the second, 250 * -32 / 192 is -41.67, cut to -41, which leaves 209. A blue of 0
// therefore never moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftColorTest,
    ::testing::Values(
        // The classic face lightened, then shaded.
        ShiftCase{rgbColour(212, 208, 200), 48, true, rgbColour(255, 255, 250)},
        ShiftCase{rgbColour(255, 255, 250), -32, true, rgbColour(223, 223, 209)},
        // Flat blue moves like the other channels; every channel clamps.
        ShiftCase{rgbColour(100, 100, 100), 40, false, rgbColour(140, 140, 140)},
        ShiftCase{rgbColour(10, 20, 30), -40, false, rgbColour(0, 0, 0)},
        ShiftCase{rgbColour(250, 250, 250), 90, false, rgbColour(255, 255, 255)},
        // Proportional blue truncates toward zero: -10 * 100 / 192 is -5.
        ShiftCase{rgbColour(50, 50, 100), -10, true, rgbColour(40, 40, 95)},
        ShiftCase{rgbColour(50, 50, 100), 10, true, rgbColour(60, 60, 105)},
        ShiftCase{rgbColour(50, 50, 0), 48, true, rgbColour(98, 98, 0)},
        ShiftCase{rgbColour(1, 2, 3), 0, true, rgbColour(1, 2, 3)}));

TEST(ResolveColorTest, ExplicitColoursPassAndSystemColoursComeFromThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(1, 2, 3));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 129, 130));

    // The top bit separates the two kinds: 0x7FFFFFFF lacks it and comes back unchanged, while
    // 0x80000011 is looked up and finds the disabled text colour. An unknown system code such as
    // 0x800000FF yields 0.
    const struct {
        quint32 colour;
        quint32 expected;
    } cases[] = {
        {rgbColour(9, 8, 7), rgbColour(9, 8, 7)},
        {0x7FFFFFFFu, 0x7FFFFFFFu},
        {kButtonFace, rgbColour(212, 208, 200)},
        {kButtonText, rgbColour(1, 2, 3)},
        {0x80000011u, rgbColour(128, 129, 130)},
        {0x800000FFu, 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveColor(c.colour, palette), c.expected) << std::hex << c.colour;
}

// A table of n colours has n - 1 steps and includes both ends. Fractions are cut only when a value
// is stored: from 255 down to 128 the middle is 191.5, stored as 191.
TEST(BuildGradientTableTest, RampsFromStartToEnd)
{
    EXPECT_TRUE(BuildGradientTable(0, 1, 2).empty());
    // With one entry there is no step to take, so the start colour stands alone and the end colour
    // is ignored.
    EXPECT_EQ(BuildGradientTable(1, rgbColour(5, 6, 7), rgbColour(200, 200, 200)),
              std::vector<quint32>{rgbColour(5, 6, 7)});
    EXPECT_EQ(BuildGradientTable(2, rgbColour(5, 6, 7), rgbColour(200, 201, 202)),
              (std::vector<quint32>{rgbColour(5, 6, 7), rgbColour(200, 201, 202)}));
    // Steps of 127.5, 50 and 5.5: the integer part of each running value.
    EXPECT_EQ(BuildGradientTable(3, rgbColour(0, 0, 0), rgbColour(255, 100, 11)),
              (std::vector<quint32>{rgbColour(0, 0, 0), rgbColour(127, 50, 5), rgbColour(255, 100, 11)}));
    // Downward ramps too.
    EXPECT_EQ(BuildGradientTable(3, rgbColour(255, 255, 255), rgbColour(128, 128, 128)),
              (std::vector<quint32>{rgbColour(255, 255, 255), rgbColour(191, 191, 191),
                                    rgbColour(128, 128, 128)}));
}

} // namespace
