/*
 * Draws a small figure at run time and returns it in a label that the given parent owns, so no
 * image file is needed.
 */
#include "results/framework/technician_picture.h"

#include "platform/ui/modal.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace results {

QLabel* technicianPicture(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("imgTechnician"));
    label->setAccessibleName(QStringLiteral("Technician's picture"));
    const int side = platform::ui::twipsToPixels(360);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(label->palette().color(QPalette::WindowText));
    // Head and shoulders.
    p.drawEllipse(QRectF(side * 0.32, side * 0.06, side * 0.36, side * 0.36));
    QPainterPath shoulders;
    shoulders.moveTo(side * 0.08, side * 0.98);
    // Both control points lie at 0.52, so the curve peaks near 0.64 of the height, below the head,
    // which ends at 0.42.
    shoulders.cubicTo(side * 0.08, side * 0.52, side * 0.92, side * 0.52, side * 0.92, side * 0.98);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    // Painting has to end before the pixmap is handed to the label.
    p.end();
    label->setPixmap(picture);
    label->setFixedSize(side, side);
    return label;
}

} // namespace results
