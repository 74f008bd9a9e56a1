/*
 * Builds the page layout from twips arithmetic and opens a window made from it. The layout is
 * data: captions, value boxes named by group and number, caption boxes and a focus order. The
 * upper blocks are placed first, then the table, whose top hangs on the number of upper rows; last
 * the boxes are sorted and the focus stops listed by array and index. Each opening makes a fresh
 * window from the one shared layout, styles it and leaves the exchange of values to exchangePage.
 */
#include "results/echo/pediatric_page.h"

#include <QFont>
#include <numeric>
#include <QPushButton>

namespace results {

namespace {

constexpr int kRow = 285;      // a row of the upper blocks, twips
constexpr int kCellRow = 300;  // a row of the Doppler table
constexpr int kUnlimited = 32767;

// Boxes stand inside their cells.
QRect inside(const QRect& cell) { return cell.adjusted(30, 15, -30, -15); }

// Collects the layout while it is built. The helpers only append, so the order of the calls is the
// order of the lists until the boxes are sorted near the end.
struct Page {
    PageLayout p;

    void caption(const QString& text, const QRect& twips, bool bold = false, Qt::Alignment align = Qt::AlignCenter)
    {
        p.captions.push_back({text, twips, bold, align, true});
    }
    // Numbers count from 1 and array indexes from 0: number 21 of "Measure" becomes txtMeasure
    // index 20 under the name Measure21. The caller passes the whole grid cell; a cell of 1500 by
    // 285 leaves a box of 1440 by 255.
    void box(const char* group, int n, const QRect& cell, int lines = 1)
    {
        PageBox b{QStringLiteral("txt") + QLatin1String(group), n - 1, QLatin1String(group) + QString::number(n), inside(cell), kUnlimited};
        b.lines = lines;
        p.boxes.push_back(b);
    }
    // The index goes in as given, without the step down by one that box() makes.
    void captionBox(const char* array, int index, const QString& text, const QRect& cell, bool enterMovesOn = false)
    {
        p.captionBoxes.push_back({QLatin1String(array), index, text, inside(cell), enterMovesOn});
    }
    // Takes the same numbers from 1 as box(). An empty list adds no stop, which the table rows
    // below use for cells without a value box.
    void focus(const char* group, std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            p.focusOrder.push_back({QStringLiteral("txt") + QLatin1String(group), n - 1});
    }
};

PageLayout makePediatricPage()
{
    Page page;
    PageLayout& p = page.p;
    p.objectName = QStringLiteral("frmEcho_Pedia");
    p.clientTwips = QSize(11520, 10950);
    p.escapeCloses = false;

    // The upper blocks: a caption, the value and its normal value on the
    // left; the value, the caption and the normal value on the right.
    const int heading = 60, strip = 360, first = 630;
    // The columns of a block touch: 120 + 2100 = 2220 and 2220 + 1500 = 3720 on the left, 5880 +
    // 1500 = 7380 and 7380 + 2100 = 9480 on the right. Changing a width means moving the starts
    // after it, and the headings' 5100, which is 2100 + 1500 + 1500.
    const int lCaption = 120, lValue = 2220, lNormal = 3720, rValue = 5880, rCaption = 7380, rNormal = 9480, width = 1500, captionWidth = 2100;
    page.caption(QStringLiteral("DIMENSION/VOLUME/MASS"), QRect(lCaption, heading, 5100, 300), true);
    page.caption(QStringLiteral("LV FUNCTION"), QRect(rValue, heading, 5100, 300), true);
    for (int x : {lCaption, lValue, rValue, rCaption})
        page.caption(QString(), QRect(x, strip, x == lCaption || x == rCaption ? captionWidth : width, 270));
    page.caption(QStringLiteral("N.V."), QRect(lNormal, strip, width, 270), true);
    page.caption(QStringLiteral("N.V."), QRect(rNormal, strip, width, 270), true);
    const char* left[] = {"LVEDD", "LVESD", "LVESV",   "IVS (D)", "IVS (S)", "LVPW (D)", "LVPW (S)", "SV",  "LV MASS", "MV Annu",
                          "TV Annu", "PV Annu", "AV Annu", "LA",    "AORTA",   "LVOT",     "PV Annu",  "RPA", "LPA",     "Desc. Aorta"};
    // The four nulls, at 14 to 17, mark the coronary rows, whose names are captions two rows high
    // set after the loop. Both lists must keep 20 entries, and an entry's place decides which box
    // numbers stand beside it.
    const char* right[] = {"CO",         "LVEF",   "RVEF",        "FS",     "VeF", "EPSS", "Wall Stress (D)", "Wall Stress (S)", "LV WMSI", "LVET",
                           "RVET",       "Heart Rate", "Pericardium", "Effusion", nullptr, nullptr, nullptr, nullptr, "IVC", "Collapsibility"};
    // Row i holds number i + 1 on the left and i + 21 on the right: row 0 has Measure1, NV1,
    // Measure21 and NV21, row 19 has 20 and 40.
    for (int i = 0; i < 20; ++i) {
        const int y = first + i * kRow;
        page.caption(QLatin1String(left[i]), QRect(lCaption, y, captionWidth, kRow), false, Qt::AlignLeft | Qt::AlignVCenter);
        page.box("Measure", i + 1, QRect(lValue, y, width, kRow));
        page.box("NV", i + 1, QRect(lNormal, y, width, kRow));
        page.box("Measure", i + 21, QRect(rValue, y, width, kRow));
        if (right[i]) {
            page.caption(QLatin1String(right[i]), QRect(rCaption, y, captionWidth, kRow), false, Qt::AlignLeft | Qt::AlignVCenter);
            page.box("NV", i + 21, QRect(rNormal, y, width, kRow));
        } else {
            // The coronary arteries: "Prox" and "Distal" stand before shorter normal values.
            page.caption(QLatin1String(i % 2 ? "Distal" : "Prox"), QRect(rNormal, y, 600, kRow));
            // The number follows the row as elsewhere; the small caption takes 600 of the cell and
            // leaves 900 for the box.
            page.box("NV", i + 21, QRect(rNormal + 600, y, width - 600, kRow));
        }
    }
    page.caption(QStringLiteral("Right Coronary Artery"), QRect(rCaption, first + 14 * kRow, captionWidth, 2 * kRow), false,
                 Qt::AlignLeft | Qt::AlignVCenter);
    page.caption(QStringLiteral("Left Coronary Artery"), QRect(rCaption, first + 16 * kRow, captionWidth, 2 * kRow), false,
                 Qt::AlignLeft | Qt::AlignVCenter);

    // The colour-flow Doppler table: the valves down, a column per array.
    const int lower = first + 20 * kRow + 90;
    // Columns k = 0 (VMAX) to 6 (Mitral Valve); the area and the mitral
    // valve are wider, for their caption boxes.
    const int heads = lower + 300, valve = 1500, column = 1200;
    const int widths[7] = {column, column, column, column, 1380, column, 1500};
    const auto widthOf = [&](int k) { return widths[k]; };
    // The left edge of column k is the sum of the widths before it: x(0) = 1620 and x(4) = 6420.
    // x(7) = 10500 is the table's right edge, which the heading's width and the OK button rely on.
    const auto x = [&](int k) { return lCaption + valve + std::accumulate(widths, widths + k, 0); };
    page.caption(QStringLiteral("COLOR FLOW DOPPLER DATA"), QRect(lCaption, lower, x(7) - lCaption, 300), true);
    page.caption(QStringLiteral("VALVE"), QRect(lCaption, heads, valve, 450), true);
    // The superscripts and the half sign take two bytes each in UTF-8, so these heads are read
    // with fromUtf8; QLatin1String would show two characters for each.
    const char* columnHeads[] = {"VMAX m/s", "VTI cm\u00b2", "GRAD Peak/Mean", "P \u00bd Tsec", "Area cm\u00b2", "Regurg %", "Mitral Valve"};
    for (int k = 0; k < 7; ++k)
        page.caption(QString::fromUtf8(columnHeads[k]), QRect(x(k), heads, widthOf(k), 450), true);
    const char* valves[] = {"MV", "TV", "AV", "PV", "PAP", "QP/QS", "Desc. Aorta", "Palacio's Score"};
    const int heights[] = {2 * kCellRow - 60, kCellRow, kCellRow, kCellRow, kCellRow, kCellRow, kCellRow, 2 * kCellRow};
    int rowTop[8];
    // heights[r] is added before r moves on, so each top is the one above plus that row's height:
    // 7170, 7710, 8010 and so on to 9510.
    for (int r = 0, y = heads + 450; r < 8; y += heights[r], ++r) {
        rowTop[r] = y;
        page.caption(QLatin1String(valves[r]), QRect(lCaption, y, valve, heights[r]), false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const auto cell = [&](int k, int r) { return QRect(x(k), rowTop[r], widthOf(k), heights[r]); };
    const auto upperHalf = [&](int k, int r) { return QRect(x(k), rowTop[r], widthOf(k), heights[r] / 2); };
    // Takes whatever the upper half leaves, so the two fill the cell even when a height is odd.
    const auto lowerHalf = [&](int k, int r) { return QRect(x(k), rowTop[r] + heights[r] / 2, widthOf(k), heights[r] - heights[r] / 2); };

    // MV: two-line boxes; the area holds two captions, the mitral valve a caption over Mitral1.
    for (const auto& [k, group] : {std::pair{0, "Max"}, {1, "VTI"}, {2, "Grad"}, {3, "PT"}})
        page.box(group, 1, cell(k, 0), 2);
    page.captionBox("txtAortic", 4, QStringLiteral("PHT"), upperHalf(4, 0));
    page.captionBox("txtAortic", 7, QStringLiteral("Planimetry"), lowerHalf(4, 0));
    page.box("Regurg", 1, cell(5, 0), 2);
    page.captionBox("txtAortic", 6, QStringLiteral("DecT (msec)"), upperHalf(6, 0));
    page.box("Mitral", 1, lowerHalf(6, 0));
    // TV, AV, PV.
    for (int r = 1; r <= 3; ++r) {
        for (const auto& [k, group] : {std::pair{0, "Max"}, {1, "VTI"}, {2, "Grad"}, {3, "PT"}})
            page.box(group, r + 1, cell(k, r));
        // Area runs one behind the other groups, because the MV row has two captions in place of
        // an area box: AV, at r = 2, gets Max3 but Area2.
        page.box("Area", r, cell(4, r));
        page.box("Regurg", r + 1, cell(5, r));
    }
    // These two use txtMitral indexes 1 and 2, which Mitral1 (index 0) and Mitral4 (index 3) leave
    // free. A value box numbered Mitral2 or Mitral3 would clash with them.
    page.captionBox("txtMitral", 1, QStringLiteral("IVRT (msec)"), cell(6, 1), true);
    page.captionBox("txtMitral", 2, QStringLiteral("Mitral E/A"), cell(6, 2), true);
    page.box("Mitral", 4, cell(6, 3));
    // PAP: the captioned half boxes, the area, and captions.
    const int split = 840;
    page.p.captions.push_back({QStringLiteral("PAT:"), QRect(x(0), rowTop[4], split, heights[4]), true, Qt::AlignCenter, true});
    page.box("Max", 5, QRect(x(0) + split, rowTop[4], column - split, heights[4]));
    page.p.captions.push_back({QStringLiteral("TR jet :"), QRect(x(1), rowTop[4], split, heights[4]), true, Qt::AlignCenter, true});
    page.box("VTI", 5, QRect(x(1) + split, rowTop[4], column - split, heights[4]));
    page.captionBox("txtPulmonic", 11, QStringLiteral("PV flow"), cell(2, 4));
    page.captionBox("txtPulmonic", 14, QStringLiteral("S"), cell(3, 4));
    page.box("Area", 4, cell(4, 4));
    page.captionBox("txtPressure", 5, QStringLiteral("D"), cell(5, 4));
    page.captionBox("txtPressure", 6, QStringLiteral("Atrial R"), cell(6, 4));
    // QP/QS and the descending aorta.
    for (int r = 5; r <= 6; ++r) {
        // PAP has Max5, VTI5 and Area4 but no Grad, PT, Regurg or Mitral box, so the groups go on
        // from different numbers: QP/QS, with n = 1, gets Max6 and VTI6 but 5 in the other groups.
        const int n = r - 4; // 1, 2
        page.box("Max", 5 + n, cell(0, r));
        page.box("VTI", 5 + n, cell(1, r));
        page.box("Grad", 4 + n, cell(2, r));
        page.box("PT", 4 + n, cell(3, r));
        page.box("Area", 4 + n, cell(4, r));
        page.box("Regurg", 4 + n, cell(5, r));
        page.box("Mitral", 4 + n, cell(6, r));
    }
    // The Palacio's score: its components by name only, the total typed.
    const char* components[] = {"Mobility", "Thickening", "Subvalvar Thickening", "Calcification"};
    for (int k = 0; k < 4; ++k)
        page.caption(QLatin1String(components[k]), cell(k, 7));
    page.caption(QStringLiteral("Total :"), upperHalf(4, 7));
    page.box("Area", 7, lowerHalf(4, 7));
    page.box("Regurg", 7, cell(5, 7), 2);
    page.box("Mitral", 7, cell(6, 7), 2);
    // Right of the table, from 10560 to 11460, which leaves 60 of the page's 11520.
    p.okTwips = QRect(x(7) + 60, rowTop[7] + 60, 900, heights[7] - 120);

    // The boxes in the order OK copies them: group after group, by number.
    std::stable_sort(p.boxes.begin(), p.boxes.end(), [](const PageBox& a, const PageBox& b) {
        // Before the sort the list runs Measure1, NV1, Measure21, NV21; after it Measure1 to
        // Measure40 stand together, then NV1 to NV40. A new group has to be listed here: indexOf
        // gives -1 for a missing name, which would put it first.
        static const QStringList order{"txtMeasure", "txtNV", "txtMax", "txtVTI", "txtGrad", "txtPT", "txtArea", "txtRegurg", "txtMitral"};
        const int ga = order.indexOf(a.array), gb = order.indexOf(b.array);
        return ga != gb ? ga < gb : a.index < b.index;
    });

    // Tab and Enter: the left block's values and normal values, the right
    // block's, then the table row by row, OK, and the caption boxes.
    for (int block : {0, 20}) {
        for (int i = 1; i <= 20; ++i)
            page.focus("Measure", {block + i});
        for (int i = 1; i <= 20; ++i)
            page.focus("NV", {block + i});
    }
    // One entry per table row, naming the value boxes that row has, so it must follow the numbers
    // given to box() above. PAP, the fifth, yields Max5, VTI5 and Area4.
    const struct {
        std::initializer_list<int> max, vti, grad, pt, area, regurg, mitral;
    } rows[] = {{{1}, {1}, {1}, {1}, {}, {1}, {1}},  {{2}, {2}, {2}, {2}, {1}, {2}, {}},  {{3}, {3}, {3}, {3}, {2}, {3}, {}},
                {{4}, {4}, {4}, {4}, {3}, {4}, {4}}, {{5}, {5}, {}, {}, {4}, {}, {}},      {{6}, {6}, {5}, {5}, {5}, {5}, {5}},
                {{7}, {7}, {6}, {6}, {6}, {6}, {6}}, {{}, {}, {}, {}, {7}, {7}, {7}}};
    for (const auto& r : rows) {
        page.focus("Max", r.max);
        page.focus("VTI", r.vti);
        page.focus("Grad", r.grad);
        page.focus("PT", r.pt);
        page.focus("Area", r.area);
        page.focus("Regurg", r.regurg);
        page.focus("Mitral", r.mitral);
    }
    // The empty entry holds OK's place between the last value box and the first caption box.
    p.focusOrder.push_back({});
    for (const auto& [array, index] : {std::pair{"txtAortic", 4}, {"txtPressure", 5}, {"txtAortic", 6}, {"txtMitral", 2}, {"txtPressure", 6},
                                       {"txtMitral", 1}, {"txtAortic", 7}, {"txtPulmonic", 11}, {"txtPulmonic", 14}})
        p.focusOrder.push_back({QLatin1String(array), index});
    return p;
}

} // namespace

const PageLayout& pediatricPageLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const PageLayout layout = makePediatricPage();
    return layout;
}

bool openPediatricPage(StudyFields& study)
{
    // A page is built for each opening, so it never shows another result's values.
    MeasurementPage page(pediatricPageLayout());
    // Set before the page is shown, since Qt hides a visible window when its flags change.
    page.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Caption boxes are line edits too; the last rule, with its property selector, is more
    // specific and so wins over the plain QLineEdit colours.
    page.setStyleSheet(QStringLiteral("QDialog { background: rgb(62,118,210); }"
                                      "QLabel { color: rgb(192,255,255); border: 1px solid rgb(192,255,255); }"
                                      "QLineEdit, QTextEdit, QPushButton { background: rgb(192,255,255); color: black; }"
                                      "QLineEdit[captionBox=\"true\"] { background: rgb(62,118,210); color: rgb(192,255,255); }"));
    // Starts from the button's own font, so only weight and size change.
    QFont ok = page.cmdOK->font();
    ok.setBold(true);
    ok.setPointSizeF(9.75);
    page.cmdOK->setFont(ok);
    return exchangePage(page, study);
}

} // namespace results
