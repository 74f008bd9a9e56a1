/*
 * Describes a measurement page as data and opens it over a study. makePage fills a PageLayout with
 * captions, boxes, the Enter order and the place of OK, in twips on a 14100 by 11130 page;
 * moskPageLayout builds it once and keeps it. openMoskPage makes a MeasurementPage from that
 * layout, adds the colours and two drawn pictures, and leaves the exchange of values with the
 * study to exchangePage. A box is tied to its study value by group and index, so renumbering a box
 * moves its value to another field.
 */
#include "results/echo/mosk_page.h"

#include "platform/ui/modal.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace results {

namespace {

constexpr int kRow = 300; // the page's row pitch, twips
// 15 twips less than kRow, which leaves a thin gap between neighbouring rows.
constexpr int kBoxHeight = 285;
constexpr int kBoxPoints = 975; // the boxes' bold 9.75-point face

// Hundredths of a point, like kBoxPoints: 750 is 7.5 points.
constexpr int kSmallPoints = 750; // captions that share a narrow column

void caption(PageLayout& p, const QString& text, const QRect& twips, bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
             bool framed = false, int pointSize = 0)
{
    p.captions.push_back({text, twips, bold, align, framed, pointSize});
}

// A row caption standing in its table's framed cell.
void cell(PageLayout& p, const QString& text, const QRect& twips) { caption(p, text, twips, true, Qt::AlignLeft | Qt::AlignVCenter, true); }

// The box's index counts from 0, the study value's name from 1: index 0 of "Measure" edits
// Measure1, and index 45 of "Doppler" edits Doppler46.
void box(PageLayout& p, const char* group, int index, const QRect& twips)
{
    p.boxes.push_back({QStringLiteral("txt") + QLatin1String(group), index, QLatin1String(group) + QString::number(index + 1), twips, 5,
                       Qt::AlignCenter, kBoxPoints});
}

// Both ends are included. The entries repeat the name and index that box() gave, so a run may name
// only boxes the page has.
void focusRun(PageLayout& p, const char* group, int first, int last)
{
    for (int i = first; i <= last; ++i)
        p.focusOrder.push_back({QStringLiteral("txt") + QLatin1String(group), i});
}

PageLayout makePage()
{
    PageLayout p;
    p.objectName = QStringLiteral("frmEcho_Cardio_MOSK");
    p.clientTwips = QSize(14100, 11130);
    // OK is the page's only way out.
    p.escapeCloses = false;
    const auto centred = Qt::AlignCenter;
    caption(p, QStringLiteral("QUANTITATIVE"), QRect(120, 0, 3000, 330));

    // Dimension table: the normal column holds fixed texts only.
    caption(p, QStringLiteral("Dimension"), QRect(120, 330, 1500, 270));
    caption(p, QStringLiteral("Measurements"), QRect(1620, 330, 1815, 270), true, centred);
    caption(p, QStringLiteral("Normal"), QRect(3930, 330, 1300, 270), true, centred);
    const struct {
        const char* caption;
        const char* normal;
    } dimensions[] = {{"LV (ed)", "4,5-5.0 cm"},   {"LV (es)", nullptr},          {"IVS (ed)", "7-11 mm"},    {"IVS (es)", nullptr},
                      {"LVPW (ed)", "7-11 mm"},    {"LVPW (es)", nullptr},        {"AORTA", "31-35 mm"},      {"LA (AP Diam)", "26-35 mm"},
                      {"LA / AO Ratio", nullptr},  {"MPA", "1,6-2,2 cm"},         {"EPSS", nullptr},          {"LVOT", nullptr},
                      {"RV", "2,1-4,0 cm"},        {"RA", "3,3-4,5 cm"},          {"MV Annulus", "2,1-2,7 cm"}, {"TV Annulus", "1,9-2.5 cm"}};
    // The rows edit Measure1 to Measure16 in table order, so a line inserted in the middle shifts
    // the values below it. The last row, k = 15, stands at 5100 and ends at 5385, just above the
    // wall motion title at 5460.
    for (int k = 0; k < 16; ++k) {
        const int y = 600 + kRow * k;
        cell(p, QLatin1String(dimensions[k].caption), QRect(120, y, 1500, kBoxHeight));
        box(p, "Measure", k, QRect(1620, y, 1815, kBoxHeight));
        caption(p, dimensions[k].normal ? QLatin1String(dimensions[k].normal) : QString(), QRect(3930, y, 1300, kBoxHeight), false, centred, true);
    }

    // Volume table.
    caption(p, QStringLiteral("Dimension"), QRect(5490, 330, 1350, 270));
    caption(p, QStringLiteral("Measurements"), QRect(6930, 330, 1455, 270), true, centred);
    caption(p, QStringLiteral("Normal"), QRect(8610, 330, 1300, 270), true, centred);
    const struct {
        const char* caption;
        const char* normal;
    } volumes[] = {{"LVEDV", nullptr}, {"LVESV", nullptr}, {"SV", nullptr}, {"CO", nullptr},
                   {"EF", ">55%"},     {"FS", "28-41 %"},  {"VCF", nullptr}, {"LV MASS", nullptr}};
    // Continues the "Measure" group with indexes 16 to 23. The first row has its own place and
    // height, the others count from 900: CO, k = 3, stands at 900 + 300 * 2 = 1500 and edits
    // Measure20. Only y and height of the rectangle are used.
    for (int k = 0; k < 8; ++k) {
        const QRect row = k == 0 ? QRect(0, 630, 0, kBoxHeight) : QRect(0, 900 + kRow * (k - 1), 0, 360);
        cell(p, QLatin1String(volumes[k].caption), QRect(5340, row.y(), 1500, row.height()));
        box(p, "Measure", 16 + k, QRect(6840, row.y(), 1455, row.height()));
        caption(p, volumes[k].normal ? QLatin1String(volumes[k].normal) : QString(), QRect(8580, row.y(), 1300, row.height()), false, centred,
                true);
    }

    // Diastolic table: the patient's values and their typed normal values.
    caption(p, QStringLiteral("Diastolic Function"), QRect(10230, 360, 3000, 270));
    caption(p, QStringLiteral("Parameter"), QRect(10080, 660, 1380, 240));
    caption(p, QStringLiteral("Patient"), QRect(11460, 660, 1215, 240), true, centred);
    caption(p, QStringLiteral("Normal"), QRect(12780, 660, 1215, 240), true, centred);
    const char* diastolic[] = {"Deceleration Time", "IVRT", "HR"};
    // These boxes take the "Value" indexes behind the wall motion's 0 to 17. For IVRT, k = 1 gives
    // index 19, Value20, for the patient and index 22, Value23, for the normal value.
    for (int k = 0; k < 3; ++k) {
        const int y = 900 + kRow * k;
        caption(p, QLatin1String(diastolic[k]), QRect(9920, y, 1520, kBoxHeight), false, Qt::AlignLeft | Qt::AlignVCenter, true, kSmallPoints);
        box(p, "Value", 18 + k, QRect(11460, y, 1215, kBoxHeight));
        box(p, "Value", 21 + k, QRect(12780, y, 1215, kBoxHeight));
    }

    // Wall motion: two blocks of three walls by "P", "M" and "D", the box
    // index running down the walls, then across.
    caption(p, QStringLiteral("WALL MOTION ABNORMALITIES"), QRect(120, 5460, 6000, 270));
    caption(p,
            QStringLiteral("(IW - Inferior Wall,/FW - Free Wall) (P = Proximal,D = Distal,M = Mild) (N = Normal, Hy=Hypokinesia, "
                           "AK=Akinesia, Dy=Dyskinesia)"),
            QRect(120, 5730, 13860, 270), false);
    const int blockX[2] = {1620, 6900}, captionX[2] = {120, 5640};
    const char* walls[2][3] = {{"LVIW", "LVFW", "IVS"}, {"LVPW", "RVFW", "RVIW"}};
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < 3; ++c) {
            const int x = blockX[b] + 1320 * c;
            caption(p, QLatin1String(c == 0 ? "P" : c == 1 ? "M" : "D"), QRect(x, 6030, 1215, 270), true, centred);
            for (int r = 0; r < 3; ++r) {
                const int y = 6300 + kRow * r;
                if (c == 0)
                    cell(p, QLatin1String(walls[b][r]), QRect(captionX[b], y, 1260, 360));
                // Nine boxes to a block, three to a column. LVPW under "D" is block 1, column 2,
                // row 0: 9 + 6 + 0 = 15, so it edits Value16. The highest index is 9 + 6 + 2 = 17.
                box(p, "Value", 9 * b + 3 * c + r, QRect(x, y, 1215, 360));
            }
        }

    // Doppler grid: row r and column c is value 5c + r + 1.
    caption(p, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), QRect(0, 7320, 14100, 270), true, centred);
    // The step from the fifth to the sixth column is 1800 twips instead of 1320, which sets the
    // regurgitation columns apart. Their heading runs from 8700 over 5175 twips to 13875, the
    // right edge of the last box.
    const int columnX[9] = {1620, 2940, 4260, 5580, 6900, 8700, 10020, 11340, 12660};
    caption(p, QStringLiteral("REGURGITATION"), QRect(8700, 7540, 5175, 220), true, centred, false, kSmallPoints);
    const struct {
        const char* caption;
        const char* unit;
    } columns[] = {{"Structure", nullptr}, {"Max Velocity", "m/sec"}, {"Peak Gradient", "mmHg"}, {"Orifice Area", "cm\u00b2"}, {"VTI", nullptr},
                   {"RATIO", nullptr},     {"JET AREA cm\u00b2", nullptr}, {"GRADIENT", nullptr}, {"GRADING", nullptr}};
    caption(p, QStringLiteral("VALVE"), QRect(120, 7740, 1500, 420));
    for (int c = 0; c < 9; ++c) {
        // A heading reaches 60 twips past its box on both sides: 1335 = 1215 + 2 * 60. The texts
        // are read as UTF-8 because the superscript two takes two bytes there, which Latin-1 would
        // show as two characters.
        caption(p, QString::fromUtf8(columns[c].caption), QRect(columnX[c] - 60, 7760, 1335, 200), true, centred, false, kSmallPoints);
        if (columns[c].unit)
            caption(p, QString::fromUtf8(columns[c].unit), QRect(columnX[c], 7960, 1215, 220), false, centred, false, kSmallPoints);
    }
    const char* valves[] = {"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "LVOT Vel"};
    for (int r = 0; r < 5; ++r) {
        const int y = 8190 + kRow * r;
        cell(p, QLatin1String(valves[r]), QRect(120, y, 1440, kBoxHeight));
        // With r = 2 and c = 3 the index is 17, so the tricuspid orifice area is Doppler18. The
        // grid ends at 5 * 8 + 4 = 44, and the single boxes below go on from 45.
        for (int c = 0; c < 9; ++c)
            box(p, "Doppler", 5 * c + r, QRect(columnX[c], y, 1215, kBoxHeight));
    }
    const struct {
        const char* caption;
        int captionX, boxX;
    } singles[] = {{"PA Pressure", 120, 1620}, {"PAT", 4320, 5580}, {"TRJ", 8760, 10020}, {"QP:QS", 11400, 12660}};
    for (int i = 0; i < 4; ++i) {
        caption(p, QLatin1String(singles[i].caption), QRect(singles[i].captionX, 9960, 1260, kBoxHeight));
        box(p, "Doppler", 45 + i, QRect(singles[i].boxX, 9960, 1215, kBoxHeight));
    }

    // Enter walks the tables, the diastolic patient and normal columns, the
    // wall motion down each column, the Doppler grid column by column, then OK.
    focusRun(p, "Measure", 0, 23);
    focusRun(p, "Value", 18, 23);
    focusRun(p, "Value", 0, 17);
    focusRun(p, "Doppler", 0, 48);
    // The empty entry stands for OK, so it has to stay last.
    p.focusOrder.push_back({});
    p.okTwips = QRect(12960, 10320, 975, 765);
    return p;
}

QRect pixels(const QRect& twips)
{
    using platform::ui::twipsToPixels;
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

// A picture without function in the page's free space, drawn by `draw` on white.
void picture(MeasurementPage& page, const char* name, const QRect& twips, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    // The label is the page's child and is deleted with it. Its geometry has to be set before the
    // pixmap is made, since the pixmap takes the label's size.
    auto* label = new QLabel(&page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(pixels(twips));
    QPixmap pixmap(label->size());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(pixmap.rect()).adjusted(6, 6, -6, -6));
    // Ends the painting before the label takes the pixmap, so the picture is complete and no
    // longer being drawn on.
    painter.end();
    label->setPixmap(pixmap);
}

// The heart's interior: the four chambers, the septum and the aorta, labelled.
void heart(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    // Half the drawing's width, limited by the height, and the unit for nearly all that follows:
    // in a 240 by 200 rectangle it is min(240, 240) / 2 = 120.
    const qreal w = std::min(r.width(), r.height() * 1.2) / 2;
    QPainterPath outline;
    outline.moveTo(c.x(), c.y() + w * 0.8);
    outline.cubicTo(c.x() - w * 1.1, c.y() + w * 0.1, c.x() - w * 0.9, c.y() - w * 0.8, c.x(), c.y() - w * 0.35);
    outline.cubicTo(c.x() + w * 0.9, c.y() - w * 0.8, c.x() + w * 1.1, c.y() + w * 0.1, c.x(), c.y() + w * 0.8);
    p.setPen(QPen(QColor(150, 20, 20), 2));
    p.setBrush(QColor(230, 120, 120));
    p.drawPath(outline);
    p.setBrush(QColor(250, 220, 220));
    const QSizeF chamber(w * 0.55, w * 0.38);
    // The offsets are the chambers' upper left corners in units of w. With a width of 0.55 the
    // left pair spans -0.62 to -0.07 and the right pair 0.07 to 0.62, evenly on both sides of the
    // septum line.
    const struct {
        const char* name;
        qreal dx, dy;
    } chambers[] = {{"RA", -0.62, -0.48}, {"LA", 0.07, -0.48}, {"RV", -0.62, -0.02}, {"LV", 0.07, -0.02}};
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    for (const auto& ch : chambers) {
        const QRectF box(QPointF(c.x() + ch.dx * w, c.y() + ch.dy * w), chamber);
        p.drawEllipse(box);
        p.drawText(box, Qt::AlignCenter, QLatin1String(ch.name));
    }
    p.drawLine(QPointF(c.x(), c.y() - w * 0.35), QPointF(c.x(), c.y() + w * 0.6));
    p.setBrush(QColor(200, 60, 60));
    const QRectF aorta(c.x() - w * 0.12, r.top(), w * 0.24, c.y() - w * 0.4 - r.top());
    p.drawRect(aorta);
    p.drawText(QRectF(aorta.right() + 4, r.top(), w, 20), Qt::AlignLeft, QStringLiteral("Ao"));
}

// An echocardiography examination: the probe on the chest and its sector.
void examination(QPainter& p, const QRectF& r)
{
    const QPointF probe(r.left() + r.width() * 0.3, r.top() + r.height() * 0.25);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(240, 215, 190));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.2, r.width() * 0.6, r.height() * 0.75));
    QPainterPath sector;
    sector.moveTo(probe);
    // Qt counts angles counter-clockwise from three o'clock, so a start of -60 and a sweep of -60
    // give a 60 degree fan pointing straight down. The rectangle is centred on the probe, which
    // makes the probe the fan's tip.
    sector.arcTo(QRectF(probe.x() - r.height() * 0.6, probe.y() - r.height() * 0.6, r.height() * 1.2, r.height() * 1.2), -60, -60);
    sector.closeSubpath();
    p.setBrush(QColor(30, 30, 30, 200));
    p.drawPath(sector);
    p.setBrush(QColor(90, 90, 110));
    p.drawRoundedRect(QRectF(probe.x() - 8, probe.y() - 34, 16, 36), 5, 5);
    const QRectF screen(r.left() + r.width() * 0.7, r.top() + r.height() * 0.15, r.width() * 0.28, r.height() * 0.5);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(screen);
    QPainterPath shown;
    shown.moveTo(screen.center().x(), screen.top() + 4);
    // The same fan again, with its tip 4 pixels below the screen's upper edge and a radius of 0.85
    // of the screen's height.
    shown.arcTo(QRectF(screen.center().x() - screen.height() * 0.85, screen.top() + 4 - screen.height() * 0.85, screen.height() * 1.7,
                       screen.height() * 1.7),
                -60, -60);
    shown.closeSubpath();
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(shown);
}

} // namespace

const PageLayout& moskPageLayout()
{
    // Built at the first call and shared after that; callers get a constant reference, so one
    // opening can't alter the layout for the next.
    static const PageLayout page = makePage();
    return page;
}

bool openMoskPage(StudyFields& study, QWidget* opener)
{
    // A page is built for each opening, so it never shows another result's values.
    MeasurementPage page(moskPageLayout(), opener);
    page.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    page.setStyleSheet(QStringLiteral("QDialog { background: rgb(62,118,210); }"
                                      "QLabel { color: white; border-color: white; }"
                                      "QLineEdit { background: white; color: black; }"));
    page.cmdOK->setIcon(page.style()->standardIcon(QStyle::SP_DialogApplyButton));
    page.cmdOK->setToolTip(QStringLiteral("For Clerk"));
    // The pictures stand where the tables leave room: the heart starts at 1920, below the last
    // diastolic row's end at 1785, and the examination at 3240, below the volume table's end at
    // 3060. Both end at 5340, above the wall motion title, so a longer table would run into them.
    picture(page, "picHeart", QRect(9960, 1920, 4020, 3420), heart);
    picture(page, "picExamination", QRect(5340, 3240, 4500, 2100), examination);
    return exchangePage(page, study);
}

} // namespace results
