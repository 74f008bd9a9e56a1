/*
 * Builds and runs the dialog for a dobutamine stress result: a grid of ten stages by seven
 * observations on one tab, free text and staff names on the other. The constructor creates the
 * widgets and binds them to the study's columns, and Form_Load then fills them from the patient,
 * the request and, for a viewed result, the stored row. Saving goes through runSave, which draws
 * on saveContext for the log book and writeExamRow for the study table. Printing reads the same
 * bindings again and adds the patient's line. The doctor and reader codes and the closing flag are
 * the state carried between these steps.
 */
#include "results/stress/frm_dobutamine.h"

#include "platform/core/date_text.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/tab_control.h"
#include "results/framework/name_style.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_dobutamine.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

// Serves twice: as the window title and as the caption of the printed report.
const QString kCaption = QStringLiteral("Dobutamine Stress Echocardiography");

// The settings handed to the base form at construction. They differ by button: a plain save closes
// the form, while a print and save leaves it open.
FormTraits dobutamineTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    // A cash patient shows the row's age and birth date as they are.
    t.patient.unknownBirthDate1900 = false;
    t.patient.cashZipLookUp = false;
    t.patient.cashAgeAsStored = true;
    // The log book takes its twelve core values and nothing after them.
    t.tail = {};
    t.afterSave = AfterSave::Close;
    t.afterPrintSave = AfterSave::StayOpen;
    return t;
}

// The three lists go by position. Caption n belongs to grid row n + 1, because row 0 holds the
// headers; header n and width n share column n. A stage or column added here also needs the counts
// in InitStageTable, the usual entries in fitGrid and the cell block bound in the constructor.
const QStringList kStageCaptions{"Rest", "I", "II", "III", "IV", "V", "R1", "R3", "R5", "R8"};
const QStringList kHeaders{"Stage", "Dose", "Hr", "BP", "EKG", "Symptoms", "Wall Motion", "EF"};
// In twips, as setColWidth takes them: 700 is about 46 pixels at 96 dots per inch, where a pixel
// is 15 twips. fitGrid may widen a column afterwards but narrows none.
const int kWidths[] = {700, 1000, 500, 700, 700, 3000, 3000, 500};

// A plain-text box: formatted text pasted in loses its formatting, and Tab goes on to the next
// field instead of typing a tab character.
QTextEdit* textBox(QWidget* parent, const char* name)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLineEdit* plainBox(QWidget* parent, const char* name, const QString& accessible)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    return box;
}

// Turns each apostrophe into a backtick, so that O'NEIL becomes O`NEIL. Only values staged for the
// report pass through here; what is saved keeps its apostrophes.
QString backticked(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

// The result date as its box shows it, for the log book: a date, with its
// time of day when typed; none when the box is empty. A text that is no date
// goes as typed, and the log book refuses it rather than store the result undated.
QVariant typedDate(const QString& text)
{
    // An empty box gives a null value that still has the date-time type, so the receiver can tell
    // "no date" from a text that could not be read.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QDateTime));
    // The form with a time of day is tried first, so that a typed time is kept; the plain date is
    // the second try.
    if (const QDateTime moment = platform::parseMdyTime(text.trimmed()); moment.isValid())
        return moment;
    if (const QDate day = platform::parseMdy(text.trimmed()); day.isValid())
        return day;
    return text;
}

} // namespace

frmDobutamine::frmDobutamine(QWidget* parent)
    : ResultForm(QStringLiteral("frmDobutamine"), dobutamineTraits(), parent), patient(new PatientPanel(this)),
      hospital(new HospitalPanel(this)), study_(server::exam::dobutamineWriter())
{
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A date with its time of day, and the box's frame and margins.
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 12:59:59 PM")) + 16;
    // The casts give both pointers one common type, without which the braced list would not
    // compile. findChildren also reaches boxes nested deeper in each panel.
    for (QWidget* panel : {static_cast<QWidget*>(patient), static_cast<QWidget*>(hospital)})
        for (QLineEdit* box : panel->findChildren<QLineEdit*>())
            box->setMinimumWidth(dateWidth);

    auto* request = new QGroupBox(this);
    request->setObjectName(QStringLiteral("fraRequest"));
    auto* grid = new QGridLayout(request);
    txtExamName = platform::ui::labelledBox(request, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name"));
    txtExamName->setReadOnly(true);
    txtResultDate = platform::ui::labelledBox(request, grid, 1, 1, "txtResultDate", QStringLiteral("Result Date"));
    txtEchoNumber = platform::ui::labelledBox(request, grid, 2, 1, "txtEchoNumber", QStringLiteral("Echo #"));
    txtDoctor = platform::ui::labelledBox(request, grid, 0, 3, "txtDoctor", QStringLiteral("Attending Doctor"));
    cmdDoctor = platform::ui::namedButton(request, "cmdDoctor", QStringLiteral("..."));
    txtReader = platform::ui::labelledBox(request, grid, 1, 3, "txtReader", QStringLiteral("Cardiologist"));
    cmdReader = platform::ui::namedButton(request, "cmdReader", QStringLiteral("..."));
    txtWeight = platform::ui::labelledBox(request, grid, 2, 3, "txtWeight", QStringLiteral("Weight"));
    cmdDoctor->setAccessibleName(QStringLiteral("Attending Doctor look-up"));
    cmdReader->setAccessibleName(QStringLiteral("Cardiologist look-up"));
    // Sized from the caption plus 16 pixels; a push button would otherwise take its much wider
    // standard width beside the box.
    for (QPushButton* button : {cmdDoctor, cmdReader})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    grid->addWidget(cmdDoctor, 0, 4);
    grid->addWidget(cmdReader, 1, 4);
    // A sample long name sets the least width; longer names still fit by scrolling inside the box.
    txtDoctor->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("DELA CRUZ,MARIA CONCEPCION")));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    SSTab1 = new platform::ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* screen1 = new QWidget(SSTab1);
    grdTable = new platform::ui::FlexGrid(screen1);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setPointSizeF(9.75);
    gridFont.setBold(true);
    grdTable->setFont(gridFont);
    // Enter keeps the editor on its cell, in line with keyPressEvent, where Enter does not move
    // the focus either.
    platform::ui::CellEditorPolicy policy;
    policy.enter = platform::ui::EnterMove::Stay;
    policy.wrap = false;
    policy.arrowsMoveColumns = true;
    policy.escape = platform::ui::EscapeAction::Hide;
    policy.selectAll = false;
    // Must be created before the two connections to offsetEditor below. Qt runs the slots of a
    // signal in the order they were connected, and the offset has to be applied after the editor
    // has been placed.
    txtEntry = new platform::ui::GridCellEditor(grdTable, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFont(gridFont);
    QPalette colours = txtEntry->palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 192));
    colours.setColor(QPalette::Base, QColor(128, 255, 255));
    txtEntry->setPalette(colours);
    // After the editor has laid itself over the cell.
    connect(grdTable, &platform::ui::FlexGrid::EnterCell, this, &frmDobutamine::offsetEditor);
    connect(grdTable, &platform::ui::FlexGrid::Click, this, &frmDobutamine::offsetEditor);
    InitStageTable();
    // A label laid over the grid's top left corner to show the caption of the stage column. It has
    // no place or text until fitGrid gives it both.
    stageCaption_ = new QLabel(grdTable);
    stageCaption_->setFont(gridFont);
    stageCaption_->setIndent(2);
    // No scroll bars are needed, because fitGrid makes the grid exactly as large as its cells.
    grdTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page1 = new QVBoxLayout(screen1);
    page1->addWidget(grdTable, 0, Qt::AlignLeft | Qt::AlignTop);
    SSTab1->addTab(screen1, QStringLiteral("Screen 1"));

    auto* screen2 = new QWidget(SSTab1);
    auto* page2 = new QGridLayout(screen2);
    txtRea4Term = textBox(screen2, "txtRea4Term");
    txtMaxHrtRate = textBox(screen2, "txtMaxHrtRate");
    txtInterpret = textBox(screen2, "txtInterpret");
    txtTech1 = plainBox(screen2, "txtTech1", QStringLiteral("Technologists"));
    txtTech2 = plainBox(screen2, "txtTech2", QStringLiteral("Second technologist"));
    txtLabCon = plainBox(screen2, "txtLabCon", QStringLiteral("Lab Consultant"));
    auto* left = new QVBoxLayout;
    left->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Reasons for Termination"), txtRea4Term));
    left->addWidget(txtRea4Term);
    left->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Maximal Achieved Heart Rate"), txtMaxHrtRate));
    left->addWidget(txtMaxHrtRate);
    auto* right = new QGridLayout;
    right->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Interpretation"), txtInterpret), 0, 0, 1, 2);
    right->addWidget(txtInterpret, 1, 0, 1, 2);
    right->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Technologists"), txtTech1), 2, 0);
    right->addWidget(txtTech1, 2, 1);
    right->addWidget(txtTech2, 3, 1);
    right->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Lab Consultant"), txtLabCon), 4, 0);
    right->addWidget(txtLabCon, 4, 1);
    page2->addLayout(left, 0, 0);
    page2->addLayout(right, 0, 1);
    page2->setColumnStretch(0, 1);
    page2->setColumnStretch(1, 1);
    SSTab1->addTab(screen2, QStringLiteral("Screen 2"));
    SSTab1->setTab(0);

    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("Save / &Print"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(request);
    layout->addWidget(SSTab1);
    layout->addLayout(platform::ui::buttonRow({cmdPrint, cmdSave, cmdClose}));
    // Ties the window to its layout's size hint, so it follows when fitGrid changes the size of
    // the grid at loading.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The bindings rest on the order of this column list. The first 70 names fill the grid row by
    // row: index 0 is row 1, column 1; index 7 is row 2, column 1; index 69 is row 10, column 7.
    // The next six, 70 to 75, belong to the second tab. Reordering the list would put values in
    // the wrong boxes without any error.
    const QStringList& columns = server::exam::dobutamineStudyColumns();
    study_.bind(CellBlock::byRow(CellBlock::span(1, 10), CellBlock::span(1, 7)), grdTable, columns.mid(0, 70));
    study_.bind(columns[70], txtRea4Term);
    study_.bind(columns[71], txtMaxHrtRate);
    study_.bind(columns[72], txtInterpret);
    study_.bind(columns[73], txtTech1);
    study_.bind(columns[74], txtTech2);
    study_.bind(columns[75], txtLabCon);
    // Bound by its name through a pair of functions, so that the number is trimmed on its way out
    // and shown as stored on its way in.
    study_.bind(
        QStringLiteral("EchoNumber"), [this] { return QVariant(txtEchoNumber->text().trimmed()); },
        [this](const QVariant& v) { txtEchoNumber->setText(v.toString()); });

    connect(cmdDoctor, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { lookUp(*txtDoctor, doctorCode_); }); });
    connect(cmdReader, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { lookUp(*txtReader, readerCode_); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // Closes after the save, as its button says; a failed save keeps what was typed open.
        runSave(SaveTrigger::Save);
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    // The flag is set before close(), because done() reads it while the form is closing.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        closedByButton_ = true;
        close();
    });
}

// Gives the grid its shape and captions. The sizes come first, since the texts need their cells to
// exist, and fitGrid later reads the caption in cell (0, 0) from here.
void frmDobutamine::InitStageTable()
{
    grdTable->setCols(8);
    grdTable->setRows(11);
    grdTable->setFixedRows(1);
    grdTable->setFixedCols(1);
    // Row 1 takes caption 0, "Rest", and row 10 takes caption 9, "R8".
    for (int row = 1; row <= 10; ++row)
        grdTable->setTextMatrix(row, 0, kStageCaptions[row - 1]);
    for (int col = 0; col < 8; ++col) {
        grdTable->setColWidth(col, kWidths[col]);
        grdTable->setTextMatrix(0, col, kHeaders[col]);
    }
}

// Works in three steps that depend on each other: widen the columns, add up the final widths and
// heights, then fix the grid's size and lay the caption label over the corner. A column widened
// after the sum would be cut off.
void frmDobutamine::fitGrid()
{
    // The grid shows its ten stages whole, without scrolling; the fixed row
    // and column are its headers, whose corner carries the stages' caption.
    const int frame = grdTable->frameWidth();
    // The caption column wide enough for "Stage" in this font, which runs wider than the original's.
    const int caption = QFontMetrics(grdTable->font()).horizontalAdvance(grdTable->TextMatrix(0, 0)) + 8;
    // The stage column is drawn by the vertical header, not by column 0, which is why the loops
    // below start at 1 and the header's width is counted separately.
    if (grdTable->verticalHeader()->width() < caption)
        grdTable->verticalHeader()->setFixedWidth(caption);
    // Likewise each observation for a usual entry.
    const char* const usual[] = {"", "40 mcg/kg", "188", "180/110", "ST dep.", "", "", "75%"};
    const QFontMetrics metrics(grdTable->font());
    // Compares in pixels but sets in twips, hence the conversion. The heart rate column, for
    // instance, starts at 500 twips, about 33 pixels at 96 dots per inch, and grows only if "188"
    // plus 10 pixels needs more than that.
    for (int col = 1; col < grdTable->Cols(); ++col)
        if (const int wide = metrics.horizontalAdvance(QLatin1String(usual[col])) + 10; grdTable->columnWidth(col) < wide)
            grdTable->setColWidth(col, platform::ui::pixelsToTwips(wide));
    const QSize corner(grdTable->verticalHeader()->width(), grdTable->horizontalHeader()->sizeHint().height());
    // The frame counts twice, once for each side; the corner stands for the header column and
    // header row.
    int width = corner.width() + 2 * frame, height = corner.height() + 2 * frame;
    for (int col = 1; col < grdTable->Cols(); ++col)
        width += grdTable->columnWidth(col);
    for (int row = 1; row < grdTable->Rows(); ++row)
        height += grdTable->rowHeight(row);
    grdTable->setFixedSize(width, height);
    // Starts inside the frame, at the same point as the headers, so the label covers the corner
    // exactly.
    stageCaption_->setGeometry(QRect(QPoint(frame, frame), corner));
    stageCaption_->setText(grdTable->TextMatrix(0, 0));
}

// The shift is relative to where the editor lies now, so it counts on the editor having been
// placed anew beforehand; two calls in a row would move it twice.
void frmDobutamine::offsetEditor()
{
    if (!txtEntry->isVisible())
        return;
    const int d = platform::ui::twipsToPixels(20);
    txtEntry->move(txtEntry->pos() - QPoint(d, d));
}

// Searches with whatever the box holds and changes the box and the code together. When the search
// returns false both stay as they were. The code is what saveContext passes on; the name in the
// box is what gets printed.
void frmDobutamine::lookUp(QLineEdit& box, QString& code)
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    if (!search.SearchListing(box.text(), hospital::clsTalvo::Doctor))
        return;
    box.setText(doctorName(search.DoctorRecord, NameStyle::LastCommaFirstMiddle));
    code = search.DoctorRecord.ResultCode;
}

// The same save as the Save button, for callers outside the form.
void frmDobutamine::Save_Heart() { runSave(SaveTrigger::Save); }

// Fills the form in layers: patient, then request, then the study itself. A new result stops after
// the request, so its grid and second tab get nothing from the database.
void frmDobutamine::Form_Load()
{
    move(0, 0);
    fitGrid();
    // Clears the mark of an earlier closing, so that a form loaded again does not act on it in
    // done().
    closedByButton_ = false;
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    const std::optional<RequestHeader> r = loadRequestHeader();
    // Without a request header these boxes and both codes are left alone; an invalid date shows as
    // an empty box.
    if (r) {
        hospital->txtRequestNum->setText(requestNum_);
        hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toGeneralDate(r->transDate) : QString());
        txtResultDate->setText(r->resultDate.isValid() ? platform::toGeneralDate(r->resultDate) : QString());
        txtExamName->setText(r->examName);
        if (r->doctor) {
            doctorCode_ = r->doctor->ResultCode;
            txtDoctor->setText(doctorName(*r->doctor, NameStyle::DrFirstLast));
        }
        // The reader is taken over only for a viewed result; for a new one it is left to be
        // chosen.
        if (showRecord_ && r->reader) {
            readerCode_ = r->reader->ResultCode;
            txtReader->setText(doctorName(*r->reader, NameStyle::FirstInitialLast));
        }
    }
    if (!showRecord_)
        return;
    // Also without its log-book row: the search is then asked with no letter.
    const auto rows = session::state().gConnection->call(QStringLiteral("sp_hrtsearchresult"),
                                                         {kept_.formType.trimmed(), requestNum_.trimmed()});
    // Only the first row is used. With no row the study boxes keep what they held.
    if (!rows.empty())
        study_.load(rows.first());
}

// The staff go in as codes, not as the names shown. The date is read from its box at this moment,
// so an edited date counts.
ResultSaveContext frmDobutamine::saveContext() const
{
    return saveContextOf(*hospital, typedDate(txtResultDate->text()), doctorCode_, readerCode_);
}

// Writes on the connection it is given instead of the session's own, so the study row stays with
// the caller's other work on that connection. The request number is taken from the box on the
// hospital panel.
void frmDobutamine::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

PrintPlan frmDobutamine::printPlan() const
{
    // The study's 76 values, after the mode, the request and the echo number.
    QVariantList values = study_.arguments(QString(), {{QStringLiteral("RequestNum"), QString()}}).mid(3);
    // Eight values follow the 76 of the study, 84 in all. They carry no names, so their order is
    // the only thing that tells the procedure which is which; a new one cannot be slipped in
    // between.
    values << patient->txtLname->text() + QStringLiteral(", ") + patient->txtFname->text() + QLatin1Char(' ') + patient->txtMname->text()
           << backticked(hospital->txtIdNum->text()) << backticked(patient->txtAge->text())
           << backticked(hospital->txtTransDate->text()) << hospital->txtRoom->text() << backticked(txtDoctor->text())
           << backticked(txtReader->text()) << backticked(txtWeight->text());
    return {.stagingProcedure = QStringLiteral("sp_hrtDobutamine_Rep"),
            .stagingValues = values,
            .reports = {{QStringLiteral("Dobutamine_Rep.RPT"), kCaption, {}, {}}},
            .control = {}};
}

// Builds the plan anew for each print, from what the boxes hold at that time.
void frmDobutamine::print() { runPrintPlan(printPlan()); }

void frmDobutamine::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere on this form; on a focused button it presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returns without calling the base class, because a Qt dialog answers Enter by pressing
        // its default button, which here could start a save while someone is typing.
        platform::ui::enterPressesButton(*this, *event);
        return;
    }
    ResultForm::keyPressEvent(event);
}

void frmDobutamine::done(int result)
{
    // Read before the base call, which hides the form. A call on a form already hidden therefore
    // leaves the result list alone.
    const bool closing = isVisible();
    ResultForm::done(result);
    if (!closing || !showRecord_)
        return;
    // A viewed result closed by its Close button brings the result list back;
    // closed any other way, it takes the list with it.
    if (closedByButton_)
        ResultInquiryAccess::show();
    else
        ResultInquiryAccess::close();
}

} // namespace results
