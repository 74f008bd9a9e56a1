/*
 * Draws the splash picture in code and shows it in a frameless dialog that accepts itself when its
 * timer fires. The half second counts from construction, not from showing, so the dialog should be
 * shown right after it is built.
 */
#include "session/frm_heart_show.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace session {
namespace {

QPixmap splashPicture()
{
    QPixmap picture(420, 220);
    picture.fill(QColor(62, 118, 210));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 30, 45));
    p.setPen(Qt::NoPen);
    // A heart: two circles over a triangle.
    p.drawEllipse(QRectF(40, 50, 60, 60));
    // The circles cover x 40 to 100 and 90 to 150, overlapping around x = 95, where the triangle
    // has its tip.
    p.drawEllipse(QRectF(90, 50, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(44, 94), QPointF(146, 94), QPointF(95, 160)}));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(20);
    p.setFont(f);
    p.drawText(QRect(170, 60, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUELLIX"));
    f.setPointSize(14);
    p.setFont(f);
    p.drawText(QRect(170, 100, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cardiology"));
    return picture;
}

} // namespace

frmHeartShow::frmHeartShow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Timer1_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmHeartShow"));
    auto* picture = new QLabel(this);
    picture->setPixmap(splashPicture());
    auto* layout = new QVBoxLayout(this);
    // Without margins the dialog shrinks to exactly the 420 by 220 picture.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    adjustSize();
    if (auto* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    Timer1_->setInterval(500);
    connect(Timer1_, &QTimer::timeout, this, &frmHeartShow::Timer1_Timer);
    Timer1_->start();
}

void frmHeartShow::Timer1_Timer()
{
    // A QTimer repeats by default; unstopped, it would call accept() again every 500 ms.
    Timer1_->stop();
    accept();
}

} // namespace session
