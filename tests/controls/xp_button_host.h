#pragma once
// A shown window holding one button, so that it is sized, masked and painted
// as on a form.
#include "controls/xp_button.h"
#include "controls/xp_button_colors.h"

#include <QImage>
#include <QWidget>
#include <ostream>

struct ButtonHost {
    explicit ButtonHost(QSize size = {90, 40})
    {
        window.resize(size + QSize(40, 40));
        button = new controls::XPButton(&window);
        button->setGeometry(QRect(QPoint(20, 20), size));
        window.show();
    }

    // What the button shows, outside its outline in magenta.
    QImage image() const
    {
        QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRegion outline = button->mask();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!outline.isEmpty() && !outline.contains(QPoint(x, y)))
                    shown.setPixel(x, y, qRgb(255, 0, 255));
        return shown;
    }

    QRgb pixel(int x, int y) const { return image().pixel(x, y); }

    QWidget window;
    controls::XPButton* button;
};

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline QRgb rgbOf(quint32 colour)
{
    return controls::toQColor(colour).rgb();
}
