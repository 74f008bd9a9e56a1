#include "results/framework/frames/grid_duplex_form.h"

#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_table.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

using platform::ui::FlexGrid;

QPoint gridDuplexNextCell(int row, int col, int lastRow, int lastCol)
{
    if (col < lastCol)
        return QPoint(col + 1, row);
    return row == lastRow ? QPoint(1, 1) : QPoint(col, row);
}

namespace {

FormTraits gridDuplexTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.patient.cashZipLookUp = false;
    t.tail = {{TailValue::Letter, QStringLiteral("L")}, {TailValue::Empty}, {TailValue::Verifier}};
    t.afterPrintSave = AfterSave::Close;
    t.printAfterClose = true;
    t.savedTextOnlyWhenAsked = true;
    return t;
}

QLineEdit* lockedBox(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// The grid as large as its cells, so that the header grid's pairs stand
// exactly over the findings columns and nothing scrolls.
void fitToCells(FlexGrid& grid, int captionHeight)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = grid.verticalHeader()->width() + 2 * grid.frameWidth();
    for (int c = 1; c < grid.Cols(); ++c)
        width += grid.columnWidth(c);
    int height = captionHeight + 2 * grid.frameWidth();
    for (int r = 1; r < grid.Rows(); ++r)
        height += grid.isRowHidden(r) ? 0 : grid.rowHeight(r);
    grid.setFixedSize(width, height);
}

} // namespace

GridDuplexForm::GridDuplexForm(GridDuplexDesign design, QWidget* parent)
    : ResultForm(QLatin1String(design.formName), gridDuplexTraits(), parent), study(*design.writer), design_(std::move(design))
{
    setWindowTitle(design_.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    using platform::ui::labelledBox;

    patient = new PatientPanel(this);
    hospital = new HospitalPanel(this);

    fraExam = new QGroupBox(this);
    fraExam->setObjectName(QStringLiteral("fraExam"));
    // Every member is as wide as the department's form, whatever its grid.
    fraExam->setMinimumWidth(platform::ui::twipsToPixels(11740));
    auto* halves = new QHBoxLayout(fraExam);
    examLeft = new QGridLayout;
    examRight = new QGridLayout;
    halves->addLayout(examLeft, 2);
    halves->addLayout(examRight, 3);
    txtResultDate = new platform::ui::DatePicker(fraExam);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    examLeft->addWidget(platform::ui::captionLabel(fraExam, QStringLiteral("Result Date"), txtResultDate), 1, 0);
    examLeft->addWidget(txtResultDate, 1, 1);

    txtHouseStreet = labelledBox(fraExam, examRight, 0, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = labelledBox(fraExam, examRight, 1, 1, "txtBarangay", QStringLiteral("Barangay"));
    txtZipCode = new QLineEdit(fraExam);
    txtZipCode->setObjectName(QStringLiteral("txtZipCode"));
    txtTown = new QLineEdit(fraExam);
    txtTown->setObjectName(QStringLiteral("txtTown"));
    txtDoctorId = lockedBox(new QLineEdit(fraExam));
    txtDoctorId->setObjectName(QStringLiteral("txtDoctorId"));
    txtDoctor = lockedBox(new QLineEdit(fraExam));
    txtDoctor->setObjectName(QStringLiteral("txtDoctor"));
    reader = new StaffRow(fraExam, "txtReaderId", "cmdReader", "txtReader", {StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::LastCommaFirstMiddle}, {.capitals = true});
    lockedBox(reader->name);
    const auto row = [&](int r, const QString& caption, std::initializer_list<std::pair<QWidget*, int>> boxes) {
        examRight->addWidget(platform::ui::captionLabel(fraExam, caption, boxes.begin()->first), r, 0);
        auto* line = new QHBoxLayout;
        for (const auto& [box, stretch] : boxes)
            line->addWidget(box, stretch);
        examRight->addLayout(line, r, 1, 1, 1);
    };
    row(2, QStringLiteral("Town/Prov."), {{txtZipCode, 1}, {txtTown, 4}});
    row(3, QStringLiteral("Referring Physician"), {{txtDoctorId, 1}, {txtDoctor, 4}});
    row(4, QStringLiteral("Reader"), {{reader->code, 1}, {reader->button, 0}, {reader->name, 4}});

    grids = new QWidget(this);
    auto* stack = new QVBoxLayout(grids);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    flxDopplerSignal = new FlexGrid(grids);
    flxDopplerSignal->setObjectName(QStringLiteral("flxDopplerSignal"));
    flxDopplerSignal->setFocusPolicy(Qt::NoFocus);
    flxDopplerSignal->setAttribute(Qt::WA_TransparentForMouseEvents);
    flxNormal = new FlexGrid(grids);
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    stack->addWidget(flxDopplerSignal);
    stack->addWidget(flxNormal);
    // A page taller than the grids leaves its room below them, not between them.
    stack->addStretch(1);
    platform::ui::CellEditorPolicy policy;
    policy.escape = platform::ui::EscapeAction::Hide;
    policy.next = [this](int r, int c) { return gridDuplexNextCell(r, c, design_.dataRows, design_.dataCols); };
    txtEntry = new platform::ui::GridCellEditor(flxNormal, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    setupGrids();
    study.bind(findings(), flxNormal, cellColumns(1, design_.dataRows * design_.dataCols));
    study.bind(QStringLiteral("ResultDate"), txtResultDate);

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserName = lockedBox(new QLineEdit(this));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    cmdPrintSave = platform::ui::namedButton(this, "cmdPrintSave", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(patient, 6135);
    top->addWidget(hospital, 5500);
    auto* bottom = platform::ui::buttonRow({cmdPrintSave, cmdSave, cmdClose});
    bottom->insertWidget(0, txtUserID, 1);
    bottom->insertWidget(1, txtUserName, 3);
    bottom->insertStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraExam);
    body = new QVBoxLayout;
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(true); });
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { askCancel(); });
}

bool GridDuplexForm::Save_Heart(bool blnSaveResult) { return runSave(SaveTrigger::Save, blnSaveResult); }

void GridDuplexForm::orderFocus(const QList<QWidget*>& left, const QList<QWidget*>& right, const QList<QWidget*>& below)
{
    QList<QWidget*> chain = left;
    chain << txtHouseStreet << txtBarangay << txtZipCode << txtTown << reader->code << reader->button;
    chain << right << below;
    chain << txtUserID << cmdPrintSave << cmdSave << cmdClose;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

CellBlock GridDuplexForm::findings() const
{
    return CellBlock::byColumn(CellBlock::span(1, design_.dataRows), CellBlock::span(1, design_.dataCols));
}

QStringList GridDuplexForm::cells() const
{
    QStringList out;
    const CellBlock block = findings();
    for (const CellBlock::Cell& cell : block.cells())
        out << flxNormal->TextMatrix(cell.row, cell.col);
    return out;
}

void GridDuplexForm::LoadExamRecord()
{
    const auto rows = study.stored(requestNum_);
    if (!rows.empty())
        study.load(rows.first());
}

void GridDuplexForm::clearControls()
{
    // A shared instance is opened many times; each opening starts afresh.
    for (auto* box : findChildren<QLineEdit*>())
        if (box != txtEntry)
            box->clear();
    for (auto* box : findChildren<QPlainTextEdit*>())
        box->clear();
    for (auto* box : findChildren<QTextEdit*>())
        box->clear();
    for (auto* box : findChildren<QCheckBox*>())
        box->setChecked(false);
    txtResultDate->setValue(QVariant());
    txtEntry->close();
    txtEntry->clear();
    flxNormal->Clear();
    kept_ = {};
    setWindowTitle(design_.caption);
}

void GridDuplexForm::setupGrids()
{
    // The caption column widens to the longest fixed vein, so that none is cut short.
    const QFontMetrics metrics(flxNormal->verticalHeader()->font());
    int captionTwips = design_.captionTwips;
    for (const QString& caption : design_.rowCaptions)
        captionTwips = std::max(captionTwips, platform::ui::pixelsToTwips(metrics.horizontalAdvance(caption) + 8));
    flxNormal->setRows(design_.dataRows + 1);
    flxNormal->setCols(design_.dataCols + 1);
    flxNormal->setColWidth(0, captionTwips);
    for (int c = 1; c <= design_.dataCols; ++c)
        flxNormal->setColWidth(c, design_.cellTwips);
    fitToCells(*flxNormal, flxNormal->horizontalHeader()->sizeHint().height());

    const int pairs = design_.dataCols / 2;
    flxDopplerSignal->setRows(2);
    flxDopplerSignal->setCols(pairs + 1);
    flxDopplerSignal->setColWidth(0, captionTwips);
    for (int k = 1; k <= pairs; ++k)
        flxDopplerSignal->setColWidth(k, 2 * design_.cellTwips);
    flxDopplerSignal->setRowHeight(0, 400);
    flxDopplerSignal->setRowHeight(1, 0);
    fitToCells(*flxDopplerSignal, platform::ui::twipsToPixels(400));
}

void GridDuplexForm::writeCaptions()
{
    for (int c = 1; c <= design_.dataCols; ++c)
        flxNormal->setTextMatrix(0, c, c % 2 ? QStringLiteral("R") : QStringLiteral("L"));
    for (int r = 0; r < design_.rowCaptions.size(); ++r)
        flxNormal->setTextMatrix(r + 1, 0, design_.rowCaptions[r]);
    flxDopplerSignal->Clear();
    for (int k = 0; k < design_.pairCaptions.size(); ++k)
        flxDopplerSignal->setTextMatrix(0, k + 1, design_.pairCaptions[k]);
}

void GridDuplexForm::Form_Load()
{
    clearControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    auto& s = session::state();
    txtUserName->setText(s.gCurrentUser->employeename());
    txtUserID->setText(s.gCurrentUser->EmployeeCode());
    writeCaptions();
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    txtTown->setText(h.town);
    txtZipCode->setText(h.zipCode);
    LoadExamRecord();
    showRequest();
}

void GridDuplexForm::showRequest()
{
    if (const std::optional<RequestHeader> r = loadRequestHeader()) {
        hospital->txtRequestNum->setText(requestNum_);
        hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toMdy(r->transDate.date()) : QString());
        if (r->resultDate.isValid())
            txtResultDate->setValue(r->resultDate);
        if (!showRecord_ && !r->examName.isEmpty())
            setWindowTitle(r->examName);
        if (r->doctor)
            showDoctor(*r->doctor, txtDoctorId, txtDoctor);
        if (r->reader)
            showDoctor(*r->reader, reader->code, reader->name);
        if (showRecord_)
            txtUserID->setText(r->userId);
    }
    if (!showRecord_)
        return;
    if (const QString user = technicianName(txtUserID->text()); !user.isEmpty())
        txtUserName->setText(user);
}

void GridDuplexForm::showDoctor(const hospital::DoctorEntry& doctor, QLineEdit* codeBox, QLineEdit* nameBox)
{
    codeBox->setText(doctor.ResultCode);
    nameBox->setText(doctorName(doctor, NameStyle::DrFirstLast));
}

ResultSaveContext GridDuplexForm::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorId->text(), reader->code->text(), {QString(), QString(), verifier()});
}

void GridDuplexForm::writeExamRow(platform::db::Connection& c)
{
    study.save(c, hospital->txtRequestNum->text());
}

void GridDuplexForm::print()
{
    const auto& s = session::state();
    session::OpenReport(platform::report::reportPath(design_.report), {s.gHospitalName, s.gHospitalAddress, requestNum_});
    session::ShowReport(false, design_.reportCaption, false);
}

void GridDuplexForm::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere on these forms, though it presses a button; Escape closes nothing.
    if (platform::ui::enterPressesButton(*this, *event) || platform::ui::isEnterKey(*event) || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace results
