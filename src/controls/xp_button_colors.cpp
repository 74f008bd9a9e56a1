#include "controls/xp_button_colors.h"

#include <algorithm>
#include <array>

namespace controls {

namespace {

int red(quint32 c) { return int(c & 0xFF); }
int green(quint32 c) { return int(c >> 8 & 0xFF); }
int blue(quint32 c) { return int(c >> 16 & 0xFF); }
int clampChannel(int v) { return std::clamp(v, 0, 255); }

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indexes of the original platform, by the palette role
// that plays the same part in Qt.
constexpr std::array<SystemColour, 31> kSystemColours{{
    {QPalette::Active, QPalette::Mid},             //  0 scroll bar
    {QPalette::Active, QPalette::Dark},            //  1 desktop
    {QPalette::Active, QPalette::Highlight},       //  2 active caption
    {QPalette::Inactive, QPalette::Mid},           //  3 inactive caption
    {QPalette::Active, QPalette::Window},          //  4 menu
    {QPalette::Active, QPalette::Base},            //  5 window
    {QPalette::Active, QPalette::Shadow},          //  6 window frame
    {QPalette::Active, QPalette::WindowText},      //  7 menu text
    {QPalette::Active, QPalette::Text},            //  8 window text
    {QPalette::Active, QPalette::HighlightedText}, //  9 caption text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},        // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Disabled, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Window},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},           // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
}};

} // namespace

quint32 ShiftColor(quint32 colour, int amount, bool proportionalBlue)
{
    const int b = blue(colour);
    const int blueShift = proportionalBlue ? amount * b / 192 : amount;
    return rgbColour(clampChannel(red(colour) + amount), clampChannel(green(colour) + amount),
                     clampChannel(b + blueShift));
}

quint32 ResolveColor(quint32 colour, const QPalette& palette)
{
    if ((colour & kSystemColour) == 0)
        return colour;
    const quint32 index = colour & 0xFF;
    if (index >= kSystemColours.size())
        return 0;
    const SystemColour& sys = kSystemColours[index];
    return fromQColor(palette.color(sys.group, sys.role));
}

std::vector<quint32> BuildGradientTable(int n, quint32 startColour, quint32 endColour)
{
    std::vector<quint32> table;
    if (n <= 0)
        return table;
    table.reserve(std::size_t(n));
    table.push_back(startColour);
    if (n == 1)
        return table;
    // Single precision, as the ramp has always been computed; the running
    // values are clamped and their integer parts taken.
    float r = float(red(startColour)), g = float(green(startColour)), b = float(blue(startColour));
    const float steps = float(n - 1);
    const float dr = float(red(endColour) - red(startColour)) / steps;
    const float dg = float(green(endColour) - green(startColour)) / steps;
    const float db = float(blue(endColour) - blue(startColour)) / steps;
    for (int k = 1; k < n; ++k) {
        r = std::clamp(r + dr, 0.0f, 255.0f);
        g = std::clamp(g + dg, 0.0f, 255.0f);
        b = std::clamp(b + db, 0.0f, 255.0f);
        table.push_back(rgbColour(int(r), int(g), int(b)));
    }
    return table;
}

QColor toQColor(quint32 rgb)
{
    return QColor(red(rgb), green(rgb), blue(rgb));
}

quint32 fromQColor(const QColor& colour)
{
    return rgbColour(colour.red(), colour.green(), colour.blue());
}

} // namespace controls
