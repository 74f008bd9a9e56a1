/*
 * Describes the three measurement pages of the echo cardiosonogram in twips and opens them as
 * dialogs over a study's fields. A make function fills a page's captions, boxes and focus order
 * once, and the result is kept as a static for the life of the program. The public layout
 * functions hand out references to these statics, and openCardiosonogramPage needs the same
 * reference back, because it finds the page's extra design by the layout's address. It then builds
 * a new dialog, decorates it and lets exchangePage work on it with the study.
 */
#include "results/echo/cardiosonogram_pages.h"

#include "platform/ui/modal.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QtMath>
#include <stdexcept>

namespace results {

namespace {

constexpr int kRow = 300; // the pages' row pitch, twips
// Fifteen twips less than the row pitch, which leaves a narrow gap between boxes in neighbouring
// rows.
constexpr int kBoxHeight = 285;

// A page's layout with what it draws besides: the grey cells of the Doppler
// grid, and on the wall-motion page the segment drawing.
struct CardioPage {
    // pageOf recognises a page by the address of this member, so a copy of the layout does not
    // stand for the page.
    PageLayout layout;
    QVector<QRect> grey;
    // In twips; it stays a null rectangle on a page without the drawing, and decorate tests for
    // that.
    QRect bullsEye;
    // Borderless: no title bar and no close box.
    bool borderless = false;
    // The measurement page's "x", which closes it without handing anything back.
    QRect closeButton;
};

// Boxes placed while a page is laid out, handed to the layout in the order
// OK copies them.
class Boxes {
public:
    // The index counts from 0. Placing the same array and index twice keeps only the later
    // rectangle.
    void place(const QString& array, int index, const QRect& twips) { at_[array][index] = twips; }
    // Arrays `txtGroup`, box n carrying field Group<n+1>, which takes by
    // typing what its column keeps.
    void addTo(PageLayout& p, std::initializer_list<const char*> groups) const
    {
        p.table = server::exam::cardiosonogramTable().name;
        for (const char* group : groups) {
            const QString array = QStringLiteral("txt") + QLatin1String(group);
            // An array with no placed boxes yields an empty map, so its group simply adds nothing.
            const auto& boxes = at_.value(array);
            // The map runs by ascending index, so the boxes of a group come out in index order
            // however they were placed; the order of the groups is the caller's. Box 16 of
            // txtMeasure, for example, carries the field Measure17.
            for (auto it = boxes.begin(); it != boxes.end(); ++it)
                p.boxes.push_back({array, it.key(), QLatin1String(group) + QString::number(it.key() + 1), *it, 0});
        }
    }

private:
    QMap<QString, QMap<int, QRect>> at_;
};

void caption(PageLayout& p, const QString& text, const QRect& twips, bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.captions.push_back({text, twips, bold, align});
}

// Adds stops for the indexes 0 to count - 1, so the count has to follow the number of boxes placed
// in that array.
void focusRun(PageLayout& p, const QString& array, int count)
{
    for (int i = 0; i < count; ++i)
        p.focusOrder.push_back({array, i});
}

// Lays out the main measurement page. The indexes of txtMeasure run on through three blocks: 0 to
// 15 on the left, 16 to 24 on the right and 25 to 27 in the diastolic rows. As an index decides
// the field a box carries, a row inserted in the middle would shift the later boxes to other
// fields.
CardioPage makeMeasurementPage()
{
    CardioPage page;
    PageLayout& p = page.layout;
    p.objectName = QStringLiteral("frmEcho_Cardiosonogram");
    p.clientTwips = QSize(10800, 8700);
    Boxes boxes;
    const auto centred = Qt::AlignCenter;

    // Left block: caption, measurement, the normal range as a fixed text.
    const int top = 120, first = top + kRow;
    caption(p, QStringLiteral("DIMENSION"), QRect(120, top, 1500, kRow));
    caption(p, QStringLiteral("MEASUREMENT"), QRect(1400, top, 1500, kRow), true, centred);
    caption(p, QStringLiteral("NORMAL"), QRect(2900, top, 1300, kRow), true, centred);
    const struct {
        const char* caption;
        const char* normal;
    } left[] = {{"LV (ed)", "(4.5 - 5.0)"}, {"LV (es)", nullptr},      {"IVS (ed)", "(0.8 - 1.1)"}, {"IVS (es)", nullptr},
                {"LVPW (ed)", "(0.8 - 1.1)"}, {"LVPW (es)", nullptr},  {"AORTA", "2.7"},           {"LA (AP diam)", "(3.0 - 3.5)"},
                {"MPA", nullptr},            {"LVET", nullptr},        {"EPSS", "(<- 1.0)"},       {"LVOT", nullptr},
                {"RV", "(2.2 - 4.0)"},       {"RA", "(3.5 - 4.5)"},    {"MV Annulus", nullptr},    {"TV Annulus", nullptr}};
    // Row i lies at 420 + 300 * i, so "RA", with i = 13, lies at 4320 and has box 13, field
    // Measure14.
    for (int i = 0; i < int(std::size(left)); ++i) {
        const int y = first + i * kRow;
        caption(p, QLatin1String(left[i].caption), QRect(120, y, 1500, kBoxHeight));
        boxes.place(QStringLiteral("txtMeasure"), i, QRect(1700, y, 900, kBoxHeight));
        if (left[i].normal)
            caption(p, QLatin1String(left[i].normal), QRect(2900, y, 1300, kBoxHeight), false, centred);
    }

    // Right block: every row has its Simpson's box; the diastolic rows type
    // their normal value into a box.
    const int x = 4500;
    caption(p, QStringLiteral("DIMENSION"), QRect(x, top, 1300, kRow));
    caption(p, QStringLiteral("MEASUREMENT"), QRect(x + 1250, top, 1500, kRow), true, centred);
    caption(p, QStringLiteral("NORMAL"), QRect(x + 2800, top, 1450, kRow), true, centred);
    caption(p, QStringLiteral("SIMPSON'S"), QRect(x + 4300, top, 1200, kRow), true, centred);
    const char* right[] = {"LVEDV", "LVESV", "SV", "CO", "EF", "FS", "VCF", "LV MASS", "PROX AA"};
    for (int i = 0; i < int(std::size(right)); ++i) {
        const int y = first + i * kRow;
        caption(p, QLatin1String(right[i]), QRect(x, y, 1300, kBoxHeight));
        // Goes on from the sixteen boxes of the left block, while the Simpson's boxes count from
        // 0: "EF", with i = 4, has txtMeasure 20 and txtSimpson 4.
        boxes.place(QStringLiteral("txtMeasure"), 16 + i, QRect(x + 1550, y, 900, kBoxHeight));
        boxes.place(QStringLiteral("txtSimpson"), i, QRect(x + 4450, y, 900, kBoxHeight));
    }
    // Rows 5 and 6 of the right block are "FS" and "VCF". These two ranges are placed by row
    // number, so they have to move if the list above changes its order.
    caption(p, QStringLiteral("(29.0 - 42.0)"), QRect(x + 2800, first + 5 * kRow, 1450, kBoxHeight), false, centred);
    caption(p, QStringLiteral("(0.5 - 1.5)"), QRect(x + 2800, first + 6 * kRow, 1450, kBoxHeight), false, centred);
    caption(p, QStringLiteral("DIASTOLIC"), QRect(x, first + 9 * kRow, 1300, kRow));
    caption(p, QStringLiteral("FUNCTION"), QRect(x + 1250, first + 9 * kRow, 1500, kRow), true, centred);
    caption(p, QStringLiteral("PARAMETER"), QRect(x, first + 10 * kRow, 1300, kRow));
    caption(p, QStringLiteral("PATIENT"), QRect(x + 1250, first + 10 * kRow, 1500, kRow), true, centred);
    caption(p, QStringLiteral("NORMAL"), QRect(x + 2800, first + 10 * kRow, 1450, kRow), true, centred);
    // "Dec. Time", an empty row, "IVRT", "PROX ASC".
    const struct {
        const char* caption;
        int row;
    } diastolic[] = {{"Dec. Time", 11}, {"IVRT", 13}, {"PROX ASC", 14}};
    // Each row gets three boxes, and their indexes follow separate counts. "Dec. Time" has
    // txtMeasure 25, txtNormal 0 and txtSimpson 9, since the nine rows above used Simpson's boxes
    // 0 to 8.
    for (int i = 0; i < 3; ++i) {
        const int y = first + diastolic[i].row * kRow;
        caption(p, QLatin1String(diastolic[i].caption), QRect(x, y, 1300, kBoxHeight));
        boxes.place(QStringLiteral("txtMeasure"), 25 + i, QRect(x + 1550, y, 900, kBoxHeight));
        boxes.place(QStringLiteral("txtNormal"), i, QRect(x + 2950, y, 1150, kBoxHeight));
        boxes.place(QStringLiteral("txtSimpson"), 9 + i, QRect(x + 4450, y, 900, kBoxHeight));
    }

    // The Doppler table: a column per measurement, a row per valve, and the
    // pulmonary-artery pressure row with its two narrow captioned boxes.
    const int band = first + 16 * kRow + 150;
    caption(p, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), QRect(120, band, 6000, kRow));
    const int heads = band + kRow, rows = heads + 3 * kRow;
    // The left edge of column k: column 0 starts at 2550 and column 6 at 9450, which with a
    // heading 1100 wide ends at 10550, inside the page's 10800.
    const auto column = [](int k) { return 2550 + k * 1150; };
    caption(p, QStringLiteral("VALVE"), QRect(120, heads, 2300, 3 * kRow));
    const char* columns[] = {"MAX VELOCITY m/sec", "PEAK GRADIENT", "ORIFICE AREA", "VTI", "RATIO", "JET AREA", "GRADIENT"};
    for (int k = 0; k < 7; ++k)
        caption(p, QLatin1String(columns[k]), QRect(column(k), heads, 1100, 3 * kRow), true, centred);
    const char* valves[] = {"Aortic", "Mitral", "Tricuspid", "Pulmonic"};
    for (int r = 0; r < 4; ++r) {
        const int y = rows + r * kRow;
        caption(p, QLatin1String(valves[r]), QRect(120, y, 2300, kBoxHeight));
        for (int k = 0; k < 7; ++k)
            boxes.place(QStringLiteral("txt") + QLatin1String(valves[r]), k, QRect(column(k), y, 1000, kBoxHeight));
    }
    const int pa = rows + 4 * kRow;
    caption(p, QStringLiteral("PA Pressure"), QRect(120, pa, 1250, kBoxHeight));
    caption(p, QStringLiteral("PAT:"), QRect(1400, pa, 450, kBoxHeight));
    // Box 0 sits beside "PAT:", left of the table's columns, so the first column is empty in this
    // row.
    boxes.place(QStringLiteral("txtPressure"), 0, QRect(1850, pa, 600, kBoxHeight));
    // Index 3 is left out because its column is shared by a caption and a narrower box, placed
    // just below.
    for (int k : {1, 2, 4, 5, 6})
        boxes.place(QStringLiteral("txtPressure"), k, QRect(column(k), pa, 1000, kBoxHeight));
    // Column 3 starts at 6000. The caption begins 100 earlier and ends at 6620, exactly where its
    // box begins; the box ends at 7100, before column 4 at 7150.
    caption(p, QStringLiteral("QP/QS"), QRect(column(3) - 100, pa, 720, kBoxHeight));
    boxes.place(QStringLiteral("txtPressure"), 3, QRect(column(3) + 620, pa, 480, kBoxHeight));

    // The order of the groups counts: it is the order in which the boxes enter the layout, and it
    // differs from the focus order set next.
    boxes.addTo(p, {"Measure", "Normal", "Simpson", "Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"});
    // The counts are those of the boxes placed above: 16 + 9 + 3 for txtMeasure, 3 for txtNormal
    // and 9 + 3 for txtSimpson.
    focusRun(p, QStringLiteral("txtMeasure"), 28);
    focusRun(p, QStringLiteral("txtNormal"), 3);
    focusRun(p, QStringLiteral("txtSimpson"), 12);
    // The Doppler table column by column, each top to bottom.
    for (int k = 0; k < 7; ++k)
        for (const char* group : {"txtAortic", "txtMitral", "txtTricuspid", "txtPulmonic", "txtPressure"})
            p.focusOrder.push_back({QLatin1String(group), k});
    // A stop that names no box ends the order after the last measurement.
    p.focusOrder.push_back({});
    p.okTwips = QRect(9300, pa + kRow + 200, 1300, 420);
    page.borderless = true;
    // Nothing closes a page without a border but its buttons.
    p.escapeCloses = false;
    // Ends 50 twips short of the page's right edge: 10350 + 400 = 10750 of 10800.
    page.closeButton = QRect(10800 - 450, 30, 400, 330);
    return page;
}

// Lays out the page of mode measurements and wall-motion scores. The segment drawing and the
// coloured squares of its legend are only given room here; decorate makes them when a page opens.
CardioPage makeWallMotionPage()
{
    CardioPage page;
    PageLayout& p = page.layout;
    p.objectName = QStringLiteral("frmEcho_Cardio_ZUN");
    p.clientTwips = QSize(12795, 9270);
    Boxes boxes;
    caption(p, QStringLiteral("2D/M - mode Measurements"), QRect(0, 60, 12795, 360), true, Qt::AlignCenter);
    // Three groups of ten rows: caption, box, and the range or unit beside it.
    const struct {
        const char* caption;
        const char* beside;
    } modes[] = {{"LVEDD", "4.0 - 5.0 cm"},   {"LVESD", "cm"},         {"LVEDV", "ml"},         {"LVESV", "ml"},
                 {"IVS (D)", "0.7 - 1.1 cm"}, {"IVS (S)", nullptr},    {"LVPW (D)", "0.7 - 1.1 cm"}, {"LVPW (S)", nullptr},
                 {"SV", "ml"},                {"CO", "L/min"},         {"Cube", "55-77%"},      {"Teicholz", "55-77%"},
                 {"Simpson's", "55-77%"},     {"FS", "28-41%"},        {"EPSS", "<1cm"},        {"LVOT", "cm"},
                 {"AV Op", "cm"},             {"PA", "cm"},            {"LV Mass Index", nullptr}, {"(g/BSA)", nullptr},
                 {"RV (R-L)", "2.2-3.5 cm"},  {"RA (R-L)", "3.0-3.5 cm"}, {"LA (A-P)", "2.6-3.6 cm"}, {"LA (R-L)", "3.0-3.5 cm"},
                 {"AORTA", "3.0-3.5 cm"},     {"Annulus", nullptr},    {"Sinus", nullptr},      {"Prox. Ascending", nullptr},
                 {"Mid. Ascending", nullptr}, {"LA Volume Index", nullptr}};
    for (int i = 0; i < 30; ++i) {
        // Integer division picks the group and the remainder the row. For i = 23, "LA (R-L)", that
        // gives x = 120 + 2 * 4200 = 8520 and y = 480 + 3 * 300 = 1380.
        const int x = 120 + (i / 10) * 4200, y = 480 + (i % 10) * kRow;
        caption(p, QLatin1String(modes[i].caption), QRect(x, y, 1700, kBoxHeight));
        boxes.place(QStringLiteral("txtMode"), i, QRect(x + 1750, y, 900, kBoxHeight));
        if (modes[i].beside)
            caption(p, QLatin1String(modes[i].beside), QRect(x + 2700, y, 1400, kBoxHeight), false);
    }
    caption(p, QStringLiteral("Wall motion score index"), QRect(0, 3600, 12795, 330), true, Qt::AlignCenter);

    // Lower left: the segment drawing and its legend.
    page.bullsEye = QRect(120, 4050, 4900, 3900);
    caption(p, QStringLiteral("Legend and Score Values"), QRect(120, 8000, 3000, kRow));
    // decorate puts a coloured square 480 twips right of where each of these captions starts,
    // using the same step of 1200, so the two places have to change together.
    for (int i = 0; i < 4; ++i)
        caption(p, QStringLiteral("%1 -").arg(i + 1), QRect(120 + i * 1200, 8350, 450, kRow));

    // Lower right: segments 1 to 12 under "Base" and "MID", then "WM Score:",
    // the score list, "Total:" and segments 13 to 16 under "APEX".
    p.captions.push_back({QString(), QRect(5300, 4050, 7350, 4500), false, Qt::AlignLeft, true});
    const char* segments[] = {"1. Anterior - IVS", "2. Anterior", "3. Anterolateral", "4. Posterolateral/Inferolateral",
                              "5. Posterior/Inferior", "6. Posterior/Inferior IVS", "7. Anterior - IVS", "8. Anterior",
                              "9. Anterolateral", "10. Interiolateral", "11. Inferior", "12. Inferior IVS"};
    caption(p, QStringLiteral("Base"), QRect(5400, 4100, 2000, kRow));
    caption(p, QStringLiteral("MID"), QRect(5400, 4100 + 7 * kRow, 2000, kRow));
    for (int i = 0; i < 12; ++i) {
        // The i / 6 skips one row for the "MID" heading: segment 6 lies at 4100 + 6 * 300 = 5900,
        // the heading at 6200 and segment 7 at 4100 + 8 * 300 = 6500.
        const int y = 4100 + (i + 1 + i / 6) * kRow;
        caption(p, QLatin1String(segments[i]), QRect(5400, y, 3250, kBoxHeight), false);
        boxes.place(QStringLiteral("txtMotion"), i, QRect(8700, y, 650, kBoxHeight));
    }
    const int col2 = 9550, box2 = 11700;
    caption(p, QStringLiteral("WM Score:"), QRect(col2, 4100, 2000, kBoxHeight));
    // Boxes 12 and 13 are the score and the total, not segments, so from here on an index is no
    // longer the segment number less one.
    boxes.place(QStringLiteral("txtMotion"), 12, QRect(box2, 4100, 650, kBoxHeight));
    const char* scores[] = {"normal", "hyperkinetic", "hypokinetic", "akinetic", "dyskinetic"};
    for (int i = 0; i < 5; ++i) {
        caption(p, QLatin1String(scores[i]), QRect(col2 + 150, 4100 + (i + 1) * kRow, 1800, kBoxHeight), false);
        caption(p, QStringLiteral("= %1").arg(i), QRect(box2, 4100 + (i + 1) * kRow, 650, kBoxHeight), false);
    }
    caption(p, QStringLiteral("Total:"), QRect(col2, 4100 + 6 * kRow, 2000, kBoxHeight));
    boxes.place(QStringLiteral("txtMotion"), 13, QRect(box2, 4100 + 6 * kRow, 650, kBoxHeight));
    caption(p, QStringLiteral("APEX"), QRect(col2, 4100 + 8 * kRow, 2000, kRow));
    const char* apex[] = {"13. Septum", "14. Anterior", "15. Lateral", "16. Interior"};
    for (int i = 0; i < 4; ++i) {
        const int y = 4100 + (9 + i) * kRow;
        caption(p, QLatin1String(apex[i]), QRect(col2, y, 2000, kBoxHeight), false);
        // Segments 13 to 16 have the boxes 14 to 17, because the score and the total come between:
        // "13. Septum" is box 14, field Motion15.
        boxes.place(QStringLiteral("txtMotion"), 14 + i, QRect(box2, y, 650, kBoxHeight));
    }
    boxes.addTo(p, {"Mode", "Motion"});
    focusRun(p, QStringLiteral("txtMode"), 30);
    // Sixteen segments plus the score and the total.
    focusRun(p, QStringLiteral("txtMotion"), 18);
    p.focusOrder.push_back({});
    p.okTwips = QRect(11350, 8700, 1300, 420);
    // The page has no title bar, and as closeButton stays null it gets no "x" either.
    page.borderless = true;
    p.escapeCloses = false;
    return page;
}

// Lays out the Doppler page from a grid of cells, followed by four rows for the pulmonary veins.
// It keeps its normal window border, unlike the other two pages.
CardioPage makeDopplerPage()
{
    CardioPage page;
    PageLayout& p = page.layout;
    p.objectName = QStringLiteral("frmEcho_Doppler");
    p.clientTwips = QSize(11130, 5940);
    Boxes boxes;
    caption(p, QStringLiteral("Doopler and Spectral Measurements"), QRect(0, 30, 11130, 360), true, Qt::AlignCenter);
    const int left = 30, captionWidth = 3135, boxWidth = 1005, besideWidth = 975;
    // A valve takes a box and the space beside it, 1980 twips together: "Mitral" starts at 3165,
    // "Aortic" at 5145 and "Pulmonic" at 9105, which ends at 11085 of 11130.
    const auto boxX = [&](int valve) { return left + captionWidth + valve * (boxWidth + besideWidth); };
    const int heads = 420, first = heads + kRow;
    const char* valves[] = {"Mitral", "Aortic", "Tricuspid", "Pulmonic"};
    for (int v = 0; v < 4; ++v)
        caption(p, QLatin1String(valves[v]), QRect(boxX(v), heads, boxWidth + besideWidth, kRow), true, Qt::AlignCenter);

    // Per cell: the member's number, or 0 for a grey cell without a box; what
    // is printed beside the box: a normal value, "" for a blue cell, nullptr
    // for a grey one; a wide box spans its cell and the one beside it.
    struct Cell {
        int member;
        const char* beside;
        bool wide = false;
    };
    const char* rowCaptions[] = {"Maximum Velocity (m/sec)",   "",
                                 "A wave duration (m/sec)",    "TVI (m/sec)",
                                 "Peak Gradient (mmHg)",       "Mean Gradient (mmHg)",
                                 "Pressure Half Time (m/sec)", "Acceleration Time (m/sec)",
                                 "Deceleration Time (m/sec)",  "IVRT (m/sec)",
                                 "PASP (mmHg) Est. LAP by MR Jet"};
    // The numbers run down a column before they go on to the next valve: 1 to 11, 12 to 20, 21 to
    // 30 and 31 to 38. The focus follows the numbers, so it goes valve by valve, not row by row.
    const Cell grid[11][4] = {
        {{1, "0.6-1.3"}, {12, ""}, {21, "0.3-0.7"}, {31, "0.6-0.7"}},
        {{2, "0.3-0.75"}, {13, "1.0-1.7"}, {22, ""}, {32, ""}},
        {{3, ""}, {0, ""}, {23, nullptr}, {0, nullptr}},
        {{4, nullptr}, {14, nullptr}, {24, nullptr}, {33, nullptr}},
        {{5, "2.4-6.7"}, {15, "4.0-11.5"}, {25, "1.2-2.8"}, {34, "2.4-5.6"}},
        {{6, ""}, {16, ""}, {26, ""}, {35, ""}},
        {{7, "<90"}, {17, ""}, {27, nullptr}, {0, nullptr}},
        {{8, "73+10"}, {18, nullptr, true}, {28, "83\u00b114"}, {36, ">=120"}},
        {{9, "160-230"}, {19, nullptr, true}, {29, "225\u00b128"}, {37, ""}},
        {{10, "60-90"}, {0, nullptr, true}, {0, nullptr}, {0, nullptr, true}},
        {{11, "<=18"}, {20, nullptr, true}, {30, "15-30"}, {38, nullptr, true}},
    };
    for (int r = 0; r < 11; ++r) {
        const int y = first + r * kRow;
        caption(p, QString::fromUtf8(rowCaptions[r]), QRect(left, y, captionWidth, kBoxHeight), false);
        for (int v = 0; v < 4; ++v) {
            const Cell& c = grid[r][v];
            // A wide cell covers 1005 + 975 = 1980 twips, the full width of its valve.
            const QRect cell(boxX(v), y, c.wide ? boxWidth + besideWidth : boxWidth, kBoxHeight);
            const QRect beside(boxX(v) + boxWidth, y, besideWidth, kBoxHeight);
            // The grid counts members from 1 and boxes count from 0, so member 12 is box 11 and
            // addTo gives it the field Doopler12. The box is drawn in by 30 twips on both sides,
            // which leaves 945 of 1005.
            if (c.member)
                boxes.place(QStringLiteral("txtDoopler"), c.member - 1, cell.adjusted(30, 0, -30, 0));
            else
                page.grey << cell;
            // A null text makes the space grey, an empty one leaves the page's own colour, and a
            // wide cell has no such space. The null test has to come first, because the second
            // branch reads the text's first character.
            if (!c.wide && !c.beside)
                page.grey << beside;
            else if (!c.wide && *c.beside)
                caption(p, QString::fromUtf8(c.beside), beside, false, Qt::AlignCenter);
        }
    }

    // Below the eleven rows of the grid with a small gap: 720 + 3300 + 60 = 4080.
    const int veins = first + 11 * kRow + 60;
    const int veinCaption = 4095, veinCell = 1455;
    caption(p, QStringLiteral("Pulmonary Veins"), QRect(left, veins, veinCaption, kBoxHeight));
    page.grey << QRect(left + veinCaption, veins, veinCell, kBoxHeight) << QRect(left + veinCaption + veinCell, veins, veinCell, kBoxHeight);
    const struct {
        const char* caption;
        const char* beside;
    } vein[] = {{"Peak Systolic Velocity (m/sec)", "0.4-0.8"},
                {"Peak Diastolic Velocity (m/sec)", "0.3-0.6"},
                {"Peak Atrial Reversal Duration (m/sec)", "0.2-0.35"},
                {"Atrial Reversal Duration (m/sec)", nullptr}};
    for (int i = 0; i < 4; ++i) {
        const int y = veins + (i + 1) * kRow;
        caption(p, QLatin1String(vein[i].caption), QRect(left, y, veinCaption, kBoxHeight), false);
        // Goes on after the 38 members of the grid, so these are the boxes 38 to 41 with the
        // fields Doopler39 to Doopler42.
        boxes.place(QStringLiteral("txtDoopler"), 38 + i, QRect(left + veinCaption + 30, y, veinCell - 60, kBoxHeight));
        const QRect beside(left + veinCaption + veinCell, y, veinCell, kBoxHeight);
        if (vein[i].beside)
            caption(p, QLatin1String(vein[i].beside), beside, false, Qt::AlignCenter);
        else
            page.grey << beside;
    }
    boxes.addTo(p, {"Doopler"});
    focusRun(p, QStringLiteral("txtDoopler"), 42);
    p.focusOrder.push_back({});
    p.okTwips = QRect(9500, 5340, 1300, 420);
    return page;
}

// Built at the first call and then kept, as are the two pages below. The address therefore stays
// the same, which pageOf depends on.
const CardioPage& measurementPage()
{
    static const CardioPage page = makeMeasurementPage();
    return page;
}

const CardioPage& wallMotionPage()
{
    static const CardioPage page = makeWallMotionPage();
    return page;
}

const CardioPage& dopplerPage()
{
    static const CardioPage page = makeDopplerPage();
    return page;
}

// Converts position and size separately, so boxes of equal size in twips are equal in pixels
// wherever they stand.
QRect pixels(const QRect& twips)
{
    using platform::ui::twipsToPixels;
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

// The sixteen segments: three rings cut by eight lines, numbered in green.
QPixmap bullsEye(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The shorter side sets the radius, less a margin of 6 pixels: a picture of 100 by 80 gives
    // 34, and the inner circles get two thirds and one third of it.
    const qreal outer = std::min(size.width(), size.height()) / 2.0 - 6;
    const qreal radii[3] = {outer, outer * 2 / 3, outer / 3};
    painter.setPen(QPen(Qt::black, 1.5));
    for (qreal r : radii)
        painter.drawEllipse(centre, r, r);
    // The lines start at the innermost circle, which stays undivided, and run out to the
    // outermost.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        painter.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radii[2], centre + QPointF(std::cos(a), std::sin(a)) * radii[0]);
    }
    painter.setPen(QColor(0, 128, 0));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // Centres a number on a point given by radius and angle. The sine is negated because y grows
    // downwards, so 90 degrees is at the top and angles grow counterclockwise.
    const auto number = [&](int n, qreal radius, qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        const QPointF at = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
        painter.drawText(QRectF(at - QPointF(12, 8), QSizeF(24, 16)), Qt::AlignCenter, QString::number(n));
    };
    // Segments 1 to 6 go midway between the two outer circles and 7 to 12 midway between the two
    // inner ones. Both start at the top and step 60 degrees, so 2 and 8 stand at 150, to the upper
    // left.
    for (int i = 0; i < 6; ++i) {
        number(1 + i, (radii[0] + radii[1]) / 2, 90 + 60 * i);
        number(7 + i, (radii[1] + radii[2]) / 2, 90 + 60 * i);
    }
    // Within the innermost circle the step is 90 degrees: 13 at the top, 14 left, 15 at the
    // bottom, 16 right.
    for (int i = 0; i < 4; ++i)
        number(13 + i, radii[2] / 2, 90 + 90 * i);
    return picture;
}

// The first box takes the focus again whenever the page becomes active after
// another window of the program was active over it; coming back from another
// application leaves the focus where it was.
class FirstBoxOnReturn : public QObject {
public:
    // The page becomes the parent, so the filter lives as long as the page and the box it points
    // to.
    FirstBoxOnReturn(MeasurementPage& page, QLineEdit* first) : QObject(&page), first_(first)
    {
        page.installEventFilter(this);
        // With this object as the connection's context, the link to the longer-lived application
        // ends when the page is destroyed.
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                leftProgram_ = true;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            coveredByProgram_ = true;
        else if (event->type() == QEvent::WindowActivate) {
            // A message box over the page sets only the first flag, so the focus moves. Switching
            // to another application sets both, and the focus stays. At the first showing neither
            // is set.
            if (coveredByProgram_ && !leftProgram_)
                first_->setFocus(Qt::ActiveWindowFocusReason);
            // Both flags are cleared at every activation, so that the next one is judged only by
            // what happened in between.
            coveredByProgram_ = leftProgram_ = false;
        }
        // The event is only watched and still reaches the page.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* first_;
    bool coveredByProgram_ = false, leftProgram_ = false;
};

// Finds the design that a layout belongs to by comparing addresses, not contents. Any other
// layout, even an equal copy, ends in the exception. The list asks for all three pages, so the
// first call builds those not built yet.
const CardioPage& pageOf(const PageLayout& layout)
{
    for (const CardioPage* page : {&measurementPage(), &wallMotionPage(), &dopplerPage()})
        if (&page->layout == &layout)
            return *page;
    throw std::logic_error("not a page of the echo cardiosonogram");
}

// Adds what the layout alone does not carry: window style, colours, grey cells, the segment
// drawing, the focus rule and the close button. It has to run before the page is shown, because
// setWindowFlags hides a widget that is already visible.
void decorate(MeasurementPage& page, const CardioPage& design)
{
    if (design.borderless)
        page.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    page.setStyleSheet(QStringLiteral("QDialog { background: rgb(62,118,210); }"
                                      "QLabel { color: rgb(192,255,255); }"
                                      "QLabel[grey=\"true\"] { background: rgb(128,128,128); }"
                                      "QLineEdit, QPushButton { background: rgb(192,255,255); color: black; }"));
    for (const QRect& cell : design.grey) {
        auto* grey = new QLabel(&page);
        // The style sheet's grey rule selects labels by this property, so ordinary captions keep
        // the page's background.
        grey->setProperty("grey", true);
        grey->setGeometry(pixels(cell));
        // The page's own boxes and captions exist already, and a newer child would lie on top of
        // them.
        grey->lower();
    }
    if (!design.bullsEye.isNull()) {
        auto* drawing = new QLabel(&page);
        drawing->setObjectName(QStringLiteral("picSegments"));
        drawing->setFrameShape(QFrame::Box);
        drawing->setGeometry(pixels(design.bullsEye));
        // The picture takes its size from the label, so the geometry has to be set first.
        drawing->setPixmap(bullsEye(drawing->size()));
        const QColor legend[4] = {page.palette().color(QPalette::Base), QColor(192, 192, 192), QColor(128, 128, 128), Qt::black};
        for (int i = 0; i < 4; ++i) {
            auto* square = new QLabel(&page);
            // Stands 30 twips after the matching legend caption, which starts at 120 + i * 1200
            // and is 450 wide.
            square->setGeometry(pixels(QRect(120 + i * 1200 + 480, 8380, 240, 240)));
            square->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(legend[i].name()));
        }
    }
    // Relies on the focus order starting with a stop that names a box, as it does on the three
    // pages: txtMeasure, txtMode or txtDoopler, index 0.
    const FocusStop& first = design.layout.focusOrder.first();
    new FirstBoxOnReturn(page, page.box(first.array, first.index));
    if (!design.closeButton.isNull()) {
        auto* close = new QPushButton(QStringLiteral("x"), &page);
        close->setObjectName(QStringLiteral("Command1"));
        close->setAccessibleName(QStringLiteral("Close"));
        // Not an automatic default, so Enter in a box does not press it; without focus it also
        // stays out of the Tab order.
        close->setAutoDefault(false);
        close->setFocusPolicy(Qt::NoFocus);
        close->setGeometry(pixels(design.closeButton));
        QObject::connect(close, &QPushButton::clicked, &page, &QDialog::reject);
    }
}

} // namespace

const PageLayout& cardiosonogramPageLayout() { return measurementPage().layout; }
const PageLayout& wallMotionPageLayout() { return wallMotionPage().layout; }
const PageLayout& dopplerPageLayout() { return dopplerPage().layout; }

// The layout has to be one of the references returned by the three functions above, otherwise
// pageOf throws. The page lives only for this call, and the result is whatever exchangePage
// returns.
bool openCardiosonogramPage(const PageLayout& layout, StudyFields& study, QWidget* opener)
{
    // A page is built for each opening, so it never shows another result's values.
    MeasurementPage page(layout, opener);
    decorate(page, pageOf(layout));
    return exchangePage(page, study);
}

} // namespace results
