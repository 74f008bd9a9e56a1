#pragma once
// A person's click on a section of a date picker: one press and release of
// the mouse through the window, in the middle of the section's digits.
#include "platform/ui/date_picker.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace support {

// Section 0 is the month, 1 the day, 2 the year.
inline void clickOnSection(platform::ui::DatePicker& picker, int section)
{
    auto* edit = picker.findChild<QLineEdit*>();
    const QString text = edit->text();
    int start = 0;
    for (int i = 0; i < section; ++i)
        start = int(text.indexOf(QLatin1Char('/'), start)) + 1;
    const int end = section == 2 ? int(text.size()) : int(text.indexOf(QLatin1Char('/'), start));
    const QFontMetrics metrics = edit->fontMetrics();
    // The line's text starts past its frame and a margin of two pixels.
    const int x = edit->contentsRect().left() + 3 + (metrics.horizontalAdvance(text.left(start)) + metrics.horizontalAdvance(text.left(end))) / 2;
    QWidget* window = picker.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, edit->mapTo(window, QPoint(x, edit->height() / 2)));
    QApplication::processEvents();
}

} // namespace support
