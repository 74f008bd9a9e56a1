/*
 * Builds the form for an arterial study of both legs and carries its values to and from the shared
 * clsArterialLower record. The constructor lays out the grid page, the text page and a floating
 * evaluation panel, then ties inputs to table columns. ShowExamRecord looks up the request in the
 * shared record and copies its fields to the controls; writeExamRow copies the controls back and
 * saves. Both directions address fields as a first field number plus an offset, so the order of
 * grid cells, triples and segment boxes has to agree with the record's field order.
 */
#include "results/vascular/frm_arterial_lower_glv.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/modal.h"
#include "results/framework/cell_block.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/vascular/cls_arterial_lower.h"
#include "results/vascular/doppler_triples.h"
#include "server/exam_tables/exam_arterial.h"
#include "session/session.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

using R = clsArterialLower;

// Entry c is the heading of grid column c + 1, as column 0 holds the segment names.
const char* const kColumnCaptions[4] = {"Right Velocity (m/sec)", "Right Waveform", "Left Velocity (m/sec) ", "Left Waveform"};
const int kColumnWidths[5] = {2000, 1900, 1700, 1900, 1700};
// The leading spaces indent the three parts under SUPERFICIAL FEMORAL. That row has value cells of
// its own, which are loaded and stored like the others.
const char* const kSegmentCaptions[9] = {"EXTERNAL ILIAC", "COMMON FEMORAL", "SUPERFICIAL FEMORAL", "     Proximal", "     Mid",
                                         "     Distal",    "POPLITEAL",      "POSTERIOR TIBIAL",    "DORSALIS PEDIS"};
// The panel's list is not the grid's list: index 6 is POPLITEAL in the grid but Ant. Tib. A. here.
// Row numbers of the two cannot be exchanged.
const char* const kArteries[9] = {"Ext.  Iliac A.", "CFA",          "SFA Prox.",   "Mid.",         "Dist.",
                                  "Popliteal A.",   "Ant. Tib. A.", "Peroneal A.", "Post. Tib. A."};
// Stems of the column names, one for each value column; the grid row is appended, so row 5 of
// column 3 is LVelocity5.
const char* const kGridRuns[4] = {"RVelocity", "RWaveform", "LVelocity", "LWaveform"};

// Rows 1 to 9 down each value column in turn: the record's right velocities,
// right waveforms, left velocities and left waveforms.
const CellBlock& gridCells()
{
    // Built once, on the first call. The column limits, the loading and the storing all walk this
    // one block, which keeps a cell on the same field in both directions.
    static const CellBlock block = CellBlock::byColumn(CellBlock::span(1, 9), CellBlock::span(1, 4));
    return block;
}

// Both legs as a line drawing, stretched over the space it is given.
class LegDrawing : public QWidget {
public:
    explicit LegDrawing(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 220); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        // The sign mirrors the path about the middle. With a width of 200 the feet end at x = 36
        // and x = 164.
        for (const int side : {-1, 1}) {
            // From the groin down the thigh and the calf to the foot.
            const QPointF path[] = {{w / 2, 0}, {w / 2 + side * w * 0.12, h * 0.08}, {w / 2 + side * w * 0.18, h * 0.5},
                                    {w / 2 + side * w * 0.2, h * 0.9}, {w / 2 + side * w * 0.32, h}};
            // The wide grey stroke goes first and the thin red one over the same points, so red
            // runs down the middle of each leg. In the reverse order grey would cover it.
            p.setPen(QPen(Qt::darkGray, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(path, 5);
            p.setPen(QPen(Qt::red, 2));
            p.drawPolyline(path, 5);
        }
    }
};

// `side` must begin with R for the right leg; anything else is announced as left. `index` must be
// 0 to 2, since it picks from an array of three without a check.
QLineEdit* segmentBox(QWidget* parent, const char* side, int index)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtSegment%11_%2").arg(QLatin1String(side)).arg(index));
    const char* const what[3] = {"arm pressure", "toe pressure", "ankle-brachial index"};
    box->setAccessibleName(QStringLiteral("%1 %2").arg(*side == 'R' ? "Right" : "Left", what[index]));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor(128, 0, 0));
    box->setPalette(palette);
    box->setMaximumWidth(90);
    return box;
}

} // namespace

// The order matters in places: buildPanel creates the panel's buttons and segment boxes, so it
// must run before the connections and column limits that use them.
frmArterialLowerGLV::frmArterialLowerGLV(QWidget* parent)
    : ArterialForm(QStringLiteral("frmArterialLowerGLV"), QStringLiteral("Arterial Lower Extremity"),
                   {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Technologist}, {TailValue::Verifier}}, parent)
{
    txtTechnologist = new QLineEdit(this);
    txtTechnologist->setObjectName(QStringLiteral("txtTechnologist"));
    addUnderReader(QStringLiteral("Technologist"), txtTechnologist);

    auto* details = new QWidget;
    auto* gridRow = new QHBoxLayout(details);
    cmdEvaluation = platform::ui::namedButton(details, "cmdEvaluation", QStringLiteral("&Evaluation"));
    cmdEvaluation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gdDetails = new platform::ui::GridEntry(details);
    gdDetails->setObjectName(QStringLiteral("gdDetails"));
    gdDetails->setAccessibleName(QStringLiteral("Velocities and waveforms"));
    gridRow->addWidget(cmdEvaluation);
    gridRow->addWidget(gdDetails, 1);
    SSTab1->addTab(details, QStringLiteral("&Details"));

    auto* impression = new QWidget;
    auto* texts = new QGridLayout(impression);
    txtReason = new QPlainTextEdit(impression);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    txtRemarks = new QPlainTextEdit(impression);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtInterpretation = new QPlainTextEdit(impression);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    int row = 0;
    // The last number is the row's share of the spare height: with 700 pixels to spare, the reason
    // gets about 100 and the two other boxes about 300 each.
    for (auto [caption, box, stretch] : {std::tuple{"Reason for Examination", txtReason, 1}, std::tuple{"Remarks", txtRemarks, 3},
                                         std::tuple{"Interpretation", txtInterpretation, 3}}) {
        // Tab moves on to the next control here instead of putting a tab character into the text.
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QLabel* label = platform::ui::captionLabel(impression, QLatin1String(caption), box);
        label->setWordWrap(true);
        texts->addWidget(label, row, 0, Qt::AlignTop);
        texts->addWidget(box, row, 1);
        texts->setRowStretch(row++, stretch);
    }
    texts->setColumnStretch(1, 1);
    SSTab1->addTab(impression, QStringLiteral("&Impression"));
    layOutExam();
    resize(width(), platform::ui::twipsToPixels(11500));

    // The cast holds because buildPanel creates a QFrame, though it returns a QWidget pointer; it
    // must change along with the panel's type. The panel stays hidden until the Evaluation button
    // is clicked.
    picEval = static_cast<QFrame*>(buildPanel());
    picEval->hide();
    connect(cmdEvaluation, &QPushButton::clicked, this, [this] { showPanel(true); });
    // X and OK do the same: they hide the panel and leave its values as they are. Nothing is
    // undone by X, and what was entered is still read when the result is stored.
    connect(cmdHide, &QPushButton::clicked, this, [this] { showPanel(false); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { showPanel(false); });
    // The verifier is cleared before the view question, whatever its answer.
    disconnect(cmdPrint, &QPushButton::clicked, this, nullptr);
    // The disconnect before this drops all of this form's handlers on the button's click, so the
    // new handler has to be connected after it. Clearing comes before runSave so that the save
    // starts without a verifier in the session.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        session::state().gVerifiedBy.clear();
        runSave(SaveTrigger::PrintSave);
    });

    const QString& table = server::exam::arterialLowerTable().name;
    // Index 0, 1 and 2 of the segment boxes go with columns 1, 2 and 3 of their side, the same
    // order in which the record's fields are loaded and stored.
    limitToColumns(table, {{txtFileNum, "FileNum"},
                           {txtSegmentR1[0], "SegmentR1"},
                           {txtSegmentR1[1], "SegmentR2"},
                           {txtSegmentR1[2], "SegmentR3"},
                           {txtSegmentL1[0], "SegmentL1"},
                           {txtSegmentL1[1], "SegmentL2"},
                           {txtSegmentL1[2], "SegmentL3"}});
    // The technologist travels in the log book's row.
    limitToColumns(QStringLiteral("Cardio..tbHrtLogBook"), {{txtTechnologist, "Doctor2"}});
    // QPoint takes the column as x and the row as y, the reverse of the row and column order used
    // by the grid's cell calls.
    QVector<std::pair<QPoint, QString>> cells;
    for (const CellBlock::Cell& cell : gridCells().cells())
        cells.push_back({QPoint(cell.col, cell.row), QLatin1String(kGridRuns[cell.col - 1]) + QString::number(cell.row)});
    limitCellsToColumns(*gdDetails, table, cells);
}

// Creates the panel's controls and leaves them in the members. The panel is a child of the form
// that joins no layout here, so showPanel has to give it its size and place.
QWidget* frmArterialLowerGLV::buildPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picEval"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // Without a filled background the form's own controls would show through the panel.
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    panel->setPalette(grey);
    auto* grid = new QGridLayout(panel);

    auto* title = new QLabel(QStringLiteral("Peripheral Arterial Evaluation(lower extremity)"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 10, Qt::AlignHCenter);
    cmdHide = platform::ui::namedButton(panel, "cmdHide", QStringLiteral("X"));
    cmdHide->setAccessibleName(QStringLiteral("Hide the evaluation"));
    grid->addWidget(cmdHide, 0, 10, Qt::AlignRight);

    // Columns: the artery, the right leg's triple, the drawing, the left leg's triple.
    for (const int first : {1, 7}) {
        grid->addWidget(new QLabel(QStringLiteral("Doppler Signals"), panel), 1, first, 1, 3, Qt::AlignHCenter);
        grid->addWidget(DopplerTriples::caption(panel), 2, first, 1, 3, Qt::AlignHCenter);
    }
    // The lambda names each triple by artery and leg: k = 12 gives 12 % 9 = 3 and the left side,
    // so "Mid. left".
    triples_ = new DopplerTriples(panel, 18, [](int k) {
        return QStringLiteral("%1 %2").arg(QLatin1String(kArteries[k % 9]), k < 9 ? "right" : "left");
    });
    // Triple k takes options 3k to 3k + 2 and grid row 3 + k % 9. The right leg uses columns 1 to
    // 3, the left leg 7 to 9; triple 12 has options 36 to 38 in row 6, columns 7 to 9.
    for (int k = 0; k < 18; ++k) {
        const int n = k % 9;
        for (int c = 0; c < 3; ++c) {
            optDop1[3 * k + c] = triples_->option(3 * k + c);
            grid->addWidget(optDop1[3 * k + c], 3 + n, (k < 9 ? 1 : 7) + c, Qt::AlignHCenter);
        }
        // Every triple starts on Normal.
        optDop1[3 * k]->setChecked(true);
        // The artery's name is added once, during the right leg's pass, and column 0 then serves
        // both legs.
        if (k < 9)
            grid->addWidget(new QLabel(QLatin1String(kArteries[n]), panel), 3 + n, 0);
    }

    // The segmental pressures over and beside the drawing of both legs.
    auto* pressures = new QGridLayout;
    // All six boxes are made before any is placed, because arm, index and toe are laid out in a
    // different order from their numbers.
    for (int i = 0; i < 3; ++i) {
        txtSegmentR1[i] = segmentBox(panel, "R", i);
        txtSegmentL1[i] = segmentBox(panel, "L", i);
    }
    pressures->addWidget(new QLabel(QStringLiteral("SEGMENTAL PRESSURES"), panel), 0, 0, 1, 3, Qt::AlignHCenter);
    pressures->addWidget(txtSegmentR1[0], 1, 0);
    pressures->addWidget(new QLabel(QStringLiteral("ARM"), panel), 1, 1, Qt::AlignHCenter);
    pressures->addWidget(txtSegmentL1[0], 1, 2);
    // Two parts of spare height above and one below put the index box in the lower part of the
    // drawing's side, towards the ankles.
    const auto abi = [&](QLineEdit* box) {
        auto* column = new QVBoxLayout;
        auto* caption = new QLabel(QStringLiteral("Ankle-Brachial Index"), panel);
        caption->setWordWrap(true);
        caption->setMaximumWidth(90);
        column->addStretch(2);
        column->addWidget(caption);
        column->addWidget(box);
        column->addStretch(1);
        return column;
    };
    pressures->addLayout(abi(txtSegmentR1[2]), 2, 0);
    pressures->addWidget(new LegDrawing(panel), 2, 1);
    pressures->addLayout(abi(txtSegmentL1[2]), 2, 2);
    auto* toe = new QHBoxLayout;
    toe->addWidget(txtSegmentR1[1]);
    toe->addWidget(new QLabel(QStringLiteral("R"), panel));
    toe->addWidget(new QLabel(QStringLiteral("Toe"), panel));
    toe->addWidget(new QLabel(QStringLiteral("L"), panel));
    toe->addWidget(txtSegmentL1[1]);
    pressures->addLayout(toe, 3, 0, 1, 3);
    pressures->setRowStretch(2, 1);
    // Columns 4 to 6 are the gap between the two legs' triples. The 11 rows from row 1 on run
    // beside the two heading rows and the nine arteries, ending at row 11, so the interpretation
    // can start in row 12.
    grid->addLayout(pressures, 1, 4, 11, 3);

    txtInterpretation2 = new QPlainTextEdit(panel);
    txtInterpretation2->setObjectName(QStringLiteral("txtInterpretation2"));
    txtInterpretation2->setTabChangesFocus(true);
    txtInterpretation2->setFixedHeight(txtInterpretation2->fontMetrics().lineSpacing() * 4);
    grid->addWidget(platform::ui::captionLabel(panel, QStringLiteral("Interpretation"), txtInterpretation2), 12, 0, 1, 10);
    grid->addWidget(txtInterpretation2, 13, 0, 1, 10);
    cmdOK = platform::ui::namedButton(panel, "cmdOK", QStringLiteral("OK"));
    grid->addWidget(cmdOK, 13, 10, Qt::AlignBottom);
    return panel;
}

void frmArterialLowerGLV::showPanel(bool shown)
{
    if (shown) {
        // Over the form, as large as it needs, its middle on the form's.
        picEval->adjustSize();
        // The size is capped at the form's own, which keeps the centred position from going
        // negative. A panel 600 wide on a form 800 wide starts at x = 100.
        const QSize size = picEval->sizeHint().boundedTo(this->size());
        picEval->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        // The panel shares its parent with other controls and would be covered by any that stand
        // higher in the stacking order.
        picEval->raise();
    }
    picEval->setVisible(shown);
    cmdEvaluation->setEnabled(!shown);
    // The button is enabled again just before this, and that has to come first, as a disabled
    // widget cannot take the focus.
    if (!shown)
        cmdEvaluation->setFocus();
}

// Ten rows and five columns are one heading row and one caption column around the 9 by 4 value
// cells that gridCells describes. Column 0 is locked so that the segment names cannot be typed
// over.
void frmArterialLowerGLV::SetupExamGrid()
{
    gdDetails->setRows(10);
    gdDetails->setCols(5);
    for (int c = 0; c < 5; ++c)
        gdDetails->setColWidth(c, kColumnWidths[c]);
    gdDetails->setColLocked(0, true);
    // The captions wrap within their columns.
    gdDetails->setWordWrap(true);
    // Row heights are in twips, so the font's line spacing is converted first. The heading gets
    // room for two wrapped lines plus 120: a line of 240 twips gives a height of 600.
    const int line = platform::ui::pixelsToTwips(gdDetails->fontMetrics().lineSpacing());
    gdDetails->setRowHeight(0, 2 * line + 120);
    for (int c = 0; c < 4; ++c)
        gdDetails->setCellText(0, c + 1, QLatin1String(kColumnCaptions[c]));
    for (int r = 0; r < 9; ++r)
        gdDetails->setCellText(r + 1, 0, QLatin1String(kSegmentCaptions[r]));
}

void frmArterialLowerGLV::ShowExamRecord(const clsLogBook& log)
{
    // The technologist comes from the log book, not from the exam record, and so is shown even
    // when the search below finds nothing.
    txtTechnologist->setText(log.Technologist);
    clsArterialLower& record = clsArterialLower::shared();
    // With no stored record the method ends here and leaves the remaining controls as they were.
    if (!record.SearchArterialLower(requestNum_))
        return;
    hospital->txtRequestNum->setText(record.RequestNum());
    txtFileNum->setText(record.FileNum());
    txtReason->setPlainText(record.Reason());
    txtRemarks->setPlainText(record.Remarks());
    txtInterpretation->setPlainText(record.Interpretation());
    txtInterpretation2->setPlainText(record.Interpretation2());
    txtResultDate->setValue(record.ResultDate());
    // The record's 36 grid fields must follow kRVelocity1 without a gap, in the block's column
    // order. Row 5 of column 3 has 2 x 9 + 4 = 22 cells before it, so its field is kRVelocity1 +
    // 22, the fifth left velocity.
    for (const CellBlock::Cell& cell : gridCells().cells())
        gdDetails->setCellText(cell.row, cell.col, record.field(R::kRVelocity1 + cell.n));
    // A code other than the three leaves its triple on Normal.
    for (int k = 0; k < 18; ++k)
        triples_->show(k, record.field(R::kDopplerR1 + k), false);
    for (int i = 0; i < 3; ++i) {
        txtSegmentR1[i]->setText(record.field(R::kSegmentR1 + i));
        txtSegmentL1[i]->setText(record.field(R::kSegmentL1 + i));
    }
}

// The mirror of ShowExamRecord: a field added to one needs its line in the other. The technologist
// is left out, since tailSource hands it over separately.
void frmArterialLowerGLV::StoreExamRecord()
{
    clsArterialLower& record = clsArterialLower::shared();
    record.setRequestNum(hospital->txtRequestNum->text());
    record.setFileNum(txtFileNum->text());
    record.setResultDate(txtResultDate->Value().toDateTime());
    record.setReason(txtReason->toPlainText());
    record.setRemarks(txtRemarks->toPlainText());
    record.setInterpretation(txtInterpretation->toPlainText());
    record.setInterpretation2(txtInterpretation2->toPlainText());
    for (const CellBlock::Cell& cell : gridCells().cells())
        record.setField(R::kRVelocity1 + cell.n, gdDetails->CellText(cell.row, cell.col));
    // Triples 0 to 17 go to 18 consecutive fields from kDopplerR1, the right leg's nine first.
    for (int k = 0; k < 18; ++k)
        record.setField(R::kDopplerR1 + k, triples_->code(k));
    for (int i = 0; i < 3; ++i) {
        record.setField(R::kSegmentR1 + i, txtSegmentR1[i]->text());
        record.setField(R::kSegmentL1 + i, txtSegmentL1[i]->text());
    }
}

// Supplies the current values for the tail layout named in the constructor; the places marked
// Empty there need nothing from here.
TailSource frmArterialLowerGLV::tailSource() const { return {txtCardioFellowID->text(), txtTechnologist->text(), verifier()}; }

void frmArterialLowerGLV::writeExamRow(platform::db::Connection& c)
{
    // The controls must be copied first. The record is shared, and saving without this step would
    // write whatever it held before.
    StoreExamRecord();
    clsArterialLower::shared().SaveArterialLower(c);
}

ReportChoice frmArterialLowerGLV::report() const
{
    return {QStringLiteral("ArterialLower.rpt"), QStringLiteral("Arterial Lower Evaluation")};
}

// The duplex scan is a second report beside the evaluation; both choices are fixed and do not
// depend on what was entered.
ReportChoice frmArterialLowerGLV::secondReport() const
{
    return {QStringLiteral("ArterialLower2.rpt"), QStringLiteral("Arterial Duplex Scan")};
}

} // namespace results
