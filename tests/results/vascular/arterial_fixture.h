#pragma once
// What the arterial forms' tests share: a call's values as texts, typing
// into a grid cell as a person does, and the Doppler triples' caption lines.
#include "platform/ui/grid_entry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QVariantList>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace arterial_test {

// Dates as "yyyy-MM-dd hh:mm", everything else as its text.
inline QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// The cell chosen, then the keys.
inline void type(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    for (QChar ch : text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
    }
}

// The panel shows one caption line over each column of triples, each of its
// words over the option of that choice in the column's first triple; no
// choice has a caption of its own.
inline void expectTripleCaptions(QWidget& panel, const QList<QRadioButton*>& firstOfColumns)
{
    QList<QLabel*> lines;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Normal   Abnormal   Absent"))
            lines << label;
        EXPECT_FALSE(QStringList({"Normal", "Abnormal", "Absent"}).contains(label->text().trimmed())) << "a caption of its own";
    }
    ASSERT_EQ(lines.size(), firstOfColumns.size());
    for (QRadioButton* first : firstOfColumns) {
        const auto centre = [&](QWidget* w) { return w->mapTo(&panel, w->rect().center()); };
        QLabel* line = *std::min_element(lines.begin(), lines.end(), [&](QLabel* a, QLabel* b) {
            return std::abs(centre(a).x() - centre(first).x()) < std::abs(centre(b).x() - centre(first).x());
        });
        EXPECT_LT(centre(line).y(), centre(first).y()) << "above its triples";
        const QFontMetrics metrics(line->font());
        const int textLeft = line->mapTo(&panel, QPoint(line->contentsRect().left(), 0)).x() +
                             (line->contentsRect().width() - metrics.horizontalAdvance(line->text())) * (line->alignment() & Qt::AlignHCenter ? 1 : 0) / 2;
        int from = 0;
        for (int c = 0; c < 3; ++c) {
            const QString word = line->text().split(QStringLiteral("   "))[c];
            from = int(line->text().indexOf(word, from));
            const int wordCentre = textLeft + metrics.horizontalAdvance(line->text().left(from)) + metrics.horizontalAdvance(word) / 2;
            EXPECT_LE(std::abs(wordCentre - centre(first->group()->button(c)).x()), first->width()) << word.toStdString();
        }
    }
}

} // namespace arterial_test
