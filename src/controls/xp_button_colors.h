#pragma once
// Colour arithmetic of the owner-drawn button. Colours are 32-bit values laid
// out 0x00BBGGRR (red in the low byte), or 0x80000000 plus a system colour
// index in the low byte, which is resolved only when something is drawn.
#include <QColor>
#include <QPalette>
#include <QtGlobal>
#include <vector>

namespace controls {

inline constexpr quint32 kSystemColour = 0x80000000u;
inline constexpr quint32 kButtonFace = 0x8000000Fu;
inline constexpr quint32 kButtonText = 0x80000012u;

constexpr quint32 rgbColour(int red, int green, int blue)
{
    return quint32(red) | quint32(green) << 8 | quint32(blue) << 16;
}

// Lighter for a positive amount, darker for a negative one. With
// proportionalBlue the blue channel moves by amount * blue / 192, which keeps
// the bluish tint of the classic faces from washing out.
quint32 ShiftColor(quint32 colour, int amount, bool proportionalBlue);

// A system colour becomes the palette's colour for it; explicit colours and
// unknown indexes pass through (an unknown index gives black).
quint32 ResolveColor(quint32 colour, const QPalette& palette);

// A linear ramp of n colours; entry 0 is the start colour exactly.
std::vector<quint32> BuildGradientTable(int n, quint32 startColour, quint32 endColour);

QColor toQColor(quint32 rgb);
quint32 fromQColor(const QColor& colour);

} // namespace controls
