/*
 * Describes two echo measurement pages as data, and paints the pictures that go on the second.
 * Each make function fills a PageLayout, measured in twips, table by table, then sorts its boxes
 * into the order in which OK copies them and lists the focus order separately. An array name and
 * an index identify a box throughout, so a change to either has to be carried into the sort and
 * the focus runs as well. The accessors build each layout once, while addSecondPagePictures()
 * works on an actual page and adds labels to it.
 */
#include "results/echo/echo_pages.h"

#include "platform/ui/modal.h"
#include "results/echo/echo_study.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace results {

namespace {

constexpr int kRow = 285; // the quantitative page's row pitch, twips
// 15 twips less than the row pitch, which leaves a narrow gap between boxes stacked in a column.
constexpr int kBoxHeight = 270;

const char* const kMeasurement = "txtMeasurement";

// A row of a measurement table: its caption and the normal range beside the
// box, or the normal-value box (its txtNorm index) when the range is typed.
struct MeasurementRow {
    const char* caption;
    const char* range; // nullptr: box txtNorm(norm)
    // Stays -1 for rows with a printed range, where it is not read.
    int norm = -1;
};

// The row captions of a three-column table and its measurement rows from box `first` on.
void measurementTable(PageLayout& p, int left, int top, const char* heads[3], int first, std::initializer_list<MeasurementRow> rows,
                      const char* heading = nullptr)
{
    // The columns hang off the left edge: a table at 120 has its values at 1970 and its ranges at
    // 3220.
    const int caption = left, value = left + 1850, range = left + 3100;
    if (heading) {
        p.captions.push_back({QLatin1String(heading), QRect(left, top, 4600, kRow)});
        // A heading takes a full row and pushes everything under it down by one pitch.
        top += kRow;
    }
    p.captions.push_back({QLatin1String(heads[0]), QRect(caption, top, 1500, kRow)});
    p.captions.push_back({QLatin1String(heads[1]), QRect(value - 300, top, 1500, kRow), true, Qt::AlignCenter});
    p.captions.push_back({QLatin1String(heads[2]), QRect(range, top, 1900, kRow), true, Qt::AlignCenter});
    int i = first;
    int y = top + kRow;
    for (const MeasurementRow& r : rows) {
        p.captions.push_back({QLatin1String(r.caption), QRect(caption, y, 1800, kBoxHeight)});
        // The box index also picks the stored field's name, so the rows must follow the order of
        // echoStudyFields(). In the table starting at 12, the third row is box 14 and takes entry
        // 14.
        p.boxes.push_back({QLatin1String(kMeasurement), i, echoStudyFields()[i], QRect(value, y, 900, kBoxHeight)});
        // A printed range becomes a caption; a null one becomes a typed box whose field number is
        // one higher than its index, so Sinus with norm 0 is stored as Norm1.
        if (r.range)
            p.captions.push_back({QLatin1String(r.range), QRect(range, y, 1900, kBoxHeight), false, Qt::AlignCenter});
        else
            p.boxes.push_back({QStringLiteral("txtNorm"), r.norm, QStringLiteral("Norm%1").arg(r.norm + 1),
                               QRect(range + 150, y, 1700, kBoxHeight)});
        ++i;
        y += kRow;
    }
}

PageLayout makeQuantitativePage()
{
    PageLayout p;
    p.objectName = QStringLiteral("frmEcho_Cardio");
    p.clientTwips = QSize(10950, 9570);
    p.captions.push_back({QStringLiteral("QUANTITATIVE"), QRect(120, 60, 3000, 330), true, Qt::AlignLeft | Qt::AlignVCenter, false, 1000});
    const char* dimension[3] = {"DIMENSION", "VALUE", "NORMAL RANGE"};
    // The four tables number their boxes without a gap: 12 rows from 0, 7 from 12, 9 from 19 and 7
    // from 28, ending at 34. Adding a row to one means moving the start of the later ones, and the
    // focus runs too.
    measurementTable(p, 120, 420, dimension, 0,
                     {{"LVEDD", "(34 - 52mm)"},
                      {"LVESD", "mm"},
                      {"IVS (D)", "(8 - 11mm)"},
                      {"IVS (S)", "mm"},
                      {"LVPW (D)", "(8 - 11mm)"},
                      {"LVPW (S)", "mm"},
                      {"LA (D)", "(23 - 36mm)"},
                      {"AO (D)", "(21 - 35mm)"},
                      {"Sinus", nullptr, 0},
                      {"Sino-tubular", nullptr, 1},
                      {"Asc. Ao", nullptr, 2},
                      {"EPSS", ">10mm"}});
    const char* parameter[3] = {"PARAMETER", "MEASUREMENT", "NORMAL RANGE"};
    measurementTable(p, 120, 4200, parameter, 12,
                     {{"LVOT", "(14 - 26mm)"},
                      {"RVOT", "(35mm)"},
                      {"MPA", "(25 - 35mm)"},
                      {"TVA", nullptr, 3},
                      {"MVA", nullptr, 4},
                      {"RV (D)", "(35mm)"},
                      {"RA (D)", "(30 - 45mm)"}});
    const char* volumes[3] = {"VOLUMES", "EQUIVALENT", "NORMAL RANGE"};
    measurementTable(p, 5700, 420, volumes, 19,
                     {{"LVED (V)", "(ml)"},
                      {"LVES", "(ml)"},
                      {"SV", "(ml)"},
                      {"CO", "(L/min)"},
                      {"EF", "(>55%)"},
                      {"FS", "(>30%)"},
                      {"LV MASS", "(gram)"},
                      {"LV MASS (C)", "(gram)"},
                      {"HR", nullptr, 5}});
    // Repeats the VOLUMES column heads under a heading of its own. The table above has nine rows
    // and a head row from 420, so it ends at 3270, just clear of 3300.
    measurementTable(p, 5700, 3300, volumes, 28,
                     {{"IVRT", "(>89m/sec)>40yrs)"},
                      {"DT", "(160 - 240m/sec)"},
                      {"PV(A)WAVE", "(<25/sec)"},
                      {"PV(S)FLOW", "(m/sec)"},
                      {"PV(D)FLOW", "(m/sec)"},
                      {"S/D RATIO", nullptr, 6},
                      {"IVC (D)", nullptr, 7}},
                     "DIASTOLIC FUNCTION");
    // The colour-flow Doppler band: one row per valve.
    const int band = 6540;
    p.captions.push_back({QStringLiteral("COLOR FLOW DOPPLER STUDY"), QRect(120, band, 6000, kRow)});
    const int heads = band + kRow;
    // Left edges and widths share one index: 0 is the valve name, 1 to 4 the flow columns and 5 to
    // 7 the regurgitation columns. The loops below reach them as c + 1 and 5 + c.
    const int x[8] = {120, 2050, 3000, 4500, 6250, 7150, 8250, 9350};
    const int w[8] = {1900, 900, 1450, 1700, 850, 1050, 1050, 1050};
    p.captions.push_back({QStringLiteral("VALVE"), QRect(x[0], heads, w[0], 2 * kRow)});
    p.captions.push_back({QStringLiteral("Vmax"), QRect(x[1], heads, w[1], kRow), true, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("m/sec"), QRect(x[1], heads + kRow, w[1], kRow), false, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("Peak Gradient"), QRect(x[2], heads, w[2], kRow), true, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral(" mm/Hg"), QRect(x[2], heads + kRow, w[2], kRow), false, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("Mean Gradient mmHg"), QRect(x[3], heads, w[3], 2 * kRow), true, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("VTI"), QRect(x[4], heads, w[4], 2 * kRow), true, Qt::AlignCenter});
    // Spans the three regurgitation columns, from 7150 to the right edge of the last at 10400, so
    // 3250 wide.
    p.captions.push_back({QStringLiteral("REGURGITATION"), QRect(x[5], heads, x[7] + w[7] - x[5], kRow), true, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("VTI (cm)"), QRect(x[5], heads + kRow, w[5], kRow), false, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("Vmax (m/s)"), QRect(x[6], heads + kRow, w[6], kRow), false, Qt::AlignCenter});
    p.captions.push_back({QStringLiteral("VC (mm)"), QRect(x[7], heads + kRow, w[7], kRow), false, Qt::AlignCenter});
    const char* const valves[5] = {"TRICUSPID", "MITRAL", "AORTIC", "PULMONIC", "PAT=(NV>100ms)"};
    const char* const columns[4] = {"Max", "Peak", "Mean", "VTI"};
    const int rows = heads + 2 * kRow + 40;
    for (int r = 0; r < 5; ++r)
        p.captions.push_back({QLatin1String(valves[r]), QRect(x[0], rows + r * kRow, w[0], kBoxHeight)});
    // Goes down each column before moving to the next, with the valve as the index: the mitral
    // mean gradient is txtMean 1, stored as Mean2.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r)
            p.boxes.push_back({QStringLiteral("txt") + QLatin1String(columns[c]), r, QLatin1String(columns[c]) + QString::number(r + 1),
                               QRect(x[c + 1] + 50, rows + r * kRow, w[c + 1] - 100, kBoxHeight), c == 0 && r < 2 ? 20 : 5});
    for (int i = 0; i < 15; ++i) {
        // Fifteen boxes in one array, five per column: index 7 gives column 1 and row 2, the
        // aortic Vmax, stored as Regurg8.
        const int c = i / 5, r = i % 5;
        p.boxes.push_back({QStringLiteral("txtRegurg"), i, QStringLiteral("Regurg%1").arg(i + 1),
                           QRect(x[5 + c] + 50, rows + r * kRow, w[5 + c] - 100, kBoxHeight), 5,
                           i == 9 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter});
    }
    p.okTwips = QRect(9650, 8980, 1200, 400);

    // OK copies the boxes array by array: measurements, the four valve
    // columns, regurgitation, then the normal values.
    std::stable_sort(p.boxes.begin(), p.boxes.end(), [](const PageBox& a, const PageBox& b) {
        // The position in this list is the sort rank, so the names must match those the boxes were
        // pushed with; an unlisted name gets -1 and would sort ahead of the measurements.
        const auto rank = [](const QString& array) {
            return QStringList{QLatin1String(kMeasurement), "txtMax", "txtPeak", "txtMean", "txtVTI", "txtRegurg", "txtNorm"}.indexOf(array);
        };
        // Index order within an array matters because the tables interleave two of them: txtNorm 0
        // is pushed right after txtMeasurement 8, and this puts it behind all measurements and
        // regurgitation boxes.
        return rank(a.array) != rank(b.array) ? rank(a.array) < rank(b.array) : a.index < b.index;
    });

    // Both ends are included. The entries refer to boxes by name and index, so the sort above does
    // not disturb them.
    const auto run = [&p](const char* array, int from, int to) {
        for (int i = from; i <= to; ++i)
            p.focusOrder.push_back({QLatin1String(array), i});
    };
    // The runs cut across the tables: 0 to 12 is the whole DIMENSION table plus LVOT, and 19 to 31
    // is VOLUMES plus the first four diastolic rows. The remaining rows follow after the empty
    // entry.
    run(kMeasurement, 0, 12);
    run(kMeasurement, 19, 31);
    p.focusOrder.push_back({});
    run(kMeasurement, 13, 18);
    run(kMeasurement, 32, 34);
    for (const char* column : {"txtMax", "txtPeak", "txtMean", "txtVTI"})
        run(column, 0, 4);
    run("txtRegurg", 0, 14);
    run("txtNorm", 0, 7);
    return p;
}

PageLayout makeSecondPage()
{
    PageLayout p;
    p.objectName = QStringLiteral("frmEcho");
    p.clientTwips = QSize(10275, 7560);
    constexpr int row = 330, caption = 825, value = 975;
    p.captions.push_back({QStringLiteral("QUANTITATIVE"), QRect(120, 60, 3000, 330), true, Qt::AlignLeft | Qt::AlignVCenter, false, 1000});
    // A row of a table: caption, the printed normal value or the txtNV box, and the txtValue box.
    struct Row {
        const char* caption;
        const char* normal; // nullptr: box txtNV(nv); "" for no column
        int nv;
        int value;
    };
    const auto table = [&](int left, int top, std::initializer_list<Row> rows, int emptyRows, bool normals) {
        // Without normal values the middle column has no width, so the value column moves up
        // against the captions: a table at 3600 has both its second and third columns at 5500.
        const int widths[3] = {1900, normals ? 1500 : 0, 1000};
        const int cols[3] = {left, left + widths[0], left + widths[0] + widths[1]};
        const auto cell = [&](int c, int y, const QString& text, int size, Qt::Alignment align) {
            p.captions.push_back({text, QRect(cols[c], y, widths[c], row), true, align, true, size});
        };
        cell(0, top, normals ? QStringLiteral("DIMENSIONS") : QStringLiteral("DOPPLER"), caption, Qt::AlignCenter);
        if (normals)
            cell(1, top, QStringLiteral("N.V. (cm)"), caption, Qt::AlignCenter);
        cell(2, top, QStringLiteral("VALUE"), caption, Qt::AlignCenter);
        int y = top + row;
        for (const Row& r : rows) {
            cell(0, y, QLatin1String(r.caption), caption, Qt::AlignLeft | Qt::AlignVCenter);
            // A normal value is printed when the row has one and typed when it is null. In a table
            // without that column neither branch runs, so the row's empty string and nv of -1 have
            // no effect.
            if (normals && r.normal)
                cell(1, y, QLatin1String(r.normal), value, Qt::AlignCenter);
            else if (normals)
                p.boxes.push_back({QStringLiteral("txtNV"), r.nv, QStringLiteral("NV%1").arg(r.nv + 1),
                                   QRect(cols[1] + 30, y + 15, widths[1] - 60, row - 30), 5, Qt::AlignCenter, value});
            // Inset by 30 twips at the sides and 15 above and below, which keeps the box inside
            // its cell: a 1000 by 330 cell holds a 940 by 300 box.
            p.boxes.push_back({QStringLiteral("txtValue"), r.value, QStringLiteral("Value%1").arg(r.value + 1),
                               QRect(cols[2] + 30, y + 15, widths[2] - 60, row - 30), 5, Qt::AlignCenter, value});
            y += row;
        }
        // Fills the table out with blank cells that have no boxes behind them.
        for (int e = 0; e < emptyRows; ++e, y += row)
            for (int c = 0; c < 3; ++c)
                cell(c, y, QString(), caption, Qt::AlignCenter);
    };
    // Seven rows and two blank ones match the nine rows of the table beside it, so both end at
    // 3750, above the third table at 3960.
    table(120, 450,
          {{"LVID(ed) : ", "3.2 - 5.0", -1, 0},
           {"LVID(es) :", nullptr, 0, 1},
           {"LV vol(ed) :", nullptr, 1, 2},
           {"LV vol(es) :", nullptr, 2, 3},
           {"%FS :      ", "28 - 37%", -1, 4},
           {"LVEF(%)  ", "53 - 80%", -1, 5},
           {"CO :", "2.2 - 7.7 L/m", -1, 6}},
          2, true);
    // Starts at value 9: indexes 7 and 8 have no box on this page, and the focus order below
    // leaves them out as well.
    table(5400, 450,
          {{"Aorta(ed) : ", "2.6 - 3.6", -1, 9},
           {"LA (es) : ", "1.2 - 3.5", -1, 10},
           {"R VID (ed) : ", "3.0", -1, 11},
           {"IVST (es) :", "0.7 - 1.2", -1, 12},
           {"IVST (ed) ", "0.8 - 2.0", -1, 13},
           {"PLWT (ed) : ", "0.7 - 1.2", -1, 14},
           {"PLWT (es) : ", "1.3 - 2.0", -1, 15},
           {"EPSS : ", "0.2 - 1.0", -1, 16},
           {"RA (es) : ", nullptr, 5, 17}},
          0, true);
    table(3600, 3960,
          {{"Aov mean grad :", "", -1, 18},
           {"AOv orifice :", "", -1, 19},
           {"MV mean grad :", "", -1, 20},
           {"MV orifice", "", -1, 21},
           {"Planimetry :", "", -1, 22},
           {"PAT :            ", "", -1, 23},
           {"RV systolic press: ", "", -1, 24},
           {"PA diastolic press :", "", -1, 25},
           {"Heart rate/min:    ", "", -1, 26}},
          0, false);
    p.okTwips = QRect(8900, 7000, 1200, 400);
    // OK copies the values, then the normal values.
    std::stable_sort(p.boxes.begin(), p.boxes.end(), [](const PageBox& a, const PageBox& b) {
        // Two arrays are all this test can order: it puts txtValue ahead of the other and compares
        // indexes within one array. A third array would need ranks, as on the quantitative page.
        return a.array != b.array ? a.array == QLatin1String("txtValue") : a.index < b.index;
    });
    // The three typed normal values of the left table come before any value. The remaining one,
    // index 5, belongs to the RA row and follows value 17 of that same row; indexes 3 and 4 have
    // no box.
    for (int i : {0, 1, 2})
        p.focusOrder.push_back({QStringLiteral("txtNV"), i});
    for (int i = 0; i <= 17; ++i)
        if (i != 7 && i != 8)
            p.focusOrder.push_back({QStringLiteral("txtValue"), i});
    p.focusOrder.push_back({QStringLiteral("txtNV"), 5});
    for (int i = 18; i <= 26; ++i)
        p.focusOrder.push_back({QStringLiteral("txtValue"), i});
    p.focusOrder.push_back({});
    return p;
}

} // namespace

const PageLayout& quantitativePageLayout()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The delay also means echoStudyFields() is not called during static
    // initialisation.
    static const PageLayout layout = makeQuantitativePage();
    return layout;
}

const PageLayout& secondPageLayout()
{
    static const PageLayout layout = makeSecondPage();
    return layout;
}

namespace {

QLabel* pictureLabel(MeasurementPage& page, int index, const QRect& twips)
{
    using platform::ui::twipsToPixels;
    // The page is the parent and deletes the label with itself. Qt does not show a child added to
    // a page already visible, so the pictures have to be added before the page is shown.
    auto* label = new QLabel(&page);
    label->setObjectName(QStringLiteral("imgPicture_%1").arg(index));
    label->setGeometry(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    return label;
}

// A heart with its four chambers.
QPixmap heartPicture(const QSize& size)
{
    QPixmap picture(size);
    // A new pixmap's contents are undefined until filled; the transparent fill lets the page show
    // around the shape.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath heart;
    // Starts at the lower tip, climbs the left side to the notch at a quarter of the height, and
    // returns down the right side. The points mirror each other about the middle, such as 0.27 and
    // 0.73, so a change on one side needs its twin on the other.
    heart.moveTo(w * 0.5, h * 0.95);
    heart.cubicTo(w * 0.05, h * 0.62, w * 0.02, h * 0.22, w * 0.27, h * 0.12);
    heart.cubicTo(w * 0.4, h * 0.07, w * 0.48, h * 0.16, w * 0.5, h * 0.25);
    heart.cubicTo(w * 0.52, h * 0.16, w * 0.6, h * 0.07, w * 0.73, h * 0.12);
    heart.cubicTo(w * 0.98, h * 0.22, w * 0.95, h * 0.62, w * 0.5, h * 0.95);
    p.setPen(QPen(QColor(120, 20, 30), 2));
    p.setBrush(QColor(200, 60, 70));
    p.drawPath(heart);
    p.setPen(QPen(QColor(250, 225, 225), 2));
    // The upright line starts just under the notch at 0.25 and stops short of the tip at 0.95;
    // with the cross line it parts the heart into four.
    p.drawLine(QPointF(w * 0.5, h * 0.27), QPointF(w * 0.5, h * 0.88));
    p.drawLine(QPointF(w * 0.16, h * 0.42), QPointF(w * 0.84, h * 0.42));
    return picture;
}

// The fan of an echo image with a ventricle in it.
QPixmap sectorPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The ellipse is centred on the fan's tip: -0.45 plus half of 1.9 gives 0.5 of the width, and
    // 0.02 of the height remains after the half height of 0.95 is taken off and added back.
    const QRectF circle(-w * 0.45, h * 0.02 - h * 0.95, w * 1.9, h * 1.9);
    QPainterPath fan;
    fan.moveTo(w * 0.5, h * 0.02);
    // Qt counts angles anticlockwise from three o'clock, so this runs from lower right at -60 to
    // lower left at -120, a 60 degree fan pointing straight down. arcTo() draws the first side
    // itself and closeSubpath() the second.
    fan.arcTo(circle, -60, -60);
    fan.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 30));
    p.drawPath(fan);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 170, 175), 3));
    p.drawEllipse(QRectF(w * 0.36, h * 0.3, w * 0.28, h * 0.45));
    p.setPen(QPen(QColor(110, 110, 115), 2));
    // drawArc() takes sixteenths of a degree, unlike arcTo() above: from 200 degrees over 140 to
    // 340, a shallow bowl beneath the ventricle.
    p.drawArc(QRectF(w * 0.2, h * 0.42, w * 0.6, h * 0.5), 200 * 16, 140 * 16);
    return picture;
}

} // namespace

void addSecondPagePictures(MeasurementPage& page)
{
    // The pictures fill the free space on either side of the third table, which spans 3600 to
    // 6500: this one ends at 3300 and the other starts at 6900. Each is painted at its label's
    // pixel size, so nothing is scaled.
    QLabel* left = pictureLabel(page, 0, QRect(300, 4000, 3000, 2800));
    left->setPixmap(heartPicture(left->size()));
    QLabel* right = pictureLabel(page, 1, QRect(6900, 4000, 3000, 2800));
    right->setPixmap(sectorPicture(right->size()));
}

} // namespace results
