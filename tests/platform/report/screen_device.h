#pragma once
// A device of 96 dots to the inch, so that a CSS pixel is one of its own.
#include <QImage>

inline QImage& screen()
{
    static QImage image = [] {
        QImage i(10, 10, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return image;
}
