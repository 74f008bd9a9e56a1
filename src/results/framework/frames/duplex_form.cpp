/*
 * Builds the dialog shared by the duplex result forms and runs it from opening to printing. The
 * constructor makes the panels, the exam frame and the buttons from a DuplexDesign, and a derived
 * form adds its own fields through examLeft, body, addGrid and orderFocus. At opening, Form_Load
 * clears the controls, calls SetupGrids, shows the patient, loads the stored exam row through
 * study and ends with the request's header. The save buttons end in runSave of the base class, for
 * which saveContext, writeExamRow and print are overridden here. Two free functions give the grids
 * their Enter walk.
 */
#include "results/framework/frames/duplex_form.h"

#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/modal.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_table.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

// With columns {1, 3}, firstRow 2 and lastRow 5, cell (4, 1) gives QPoint(1, 5), (5, 1) gives
// QPoint(3, 2) and (5, 3) wraps to QPoint(1, 2). At lastRow a column outside the list gets -1 from
// indexOf, so the walk goes on at the first listed column. The list must not be empty, since its
// size is the divisor.
QPoint enterColumnsNext(const EnterColumns& walk, int row, int col)
{
    if (row != walk.lastRow)
        return QPoint(col, row + 1);
    const qsizetype at = walk.columns.indexOf(col);
    return QPoint(walk.columns.value((at + 1) % walk.columns.size(), col), walk.firstRow);
}

platform::ui::CellEditorPolicy enterColumnsPolicy(const EnterColumns& walk, std::function<bool(int row, int col)> locked)
{
    platform::ui::CellEditorPolicy policy;
    policy.escape = platform::ui::EscapeAction::Hide;
    policy.arrowsSkipLocked = false;
    policy.locked = std::move(locked);
    // The walk is captured by value, so the policy may outlive the caller's EnterColumns.
    policy.next = [walk](int row, int col) { return enterColumnsNext(walk, row, col); };
    return policy;
}

namespace {

// Only the tail differs from form to form. The close after a print save and the print after the
// close belong together: print() then takes its values from members and the session, not from
// boxes on the screen.
FormTraits duplexTraits(const TailLayout& tail)
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.patient.cashZipLookUp = false;
    t.tail = tail;
    t.afterPrintSave = AfterSave::Close;
    t.printAfterClose = true;
    t.savedTextOnlyWhenAsked = true;
    return t;
}

// Click focus makes Tab pass the box by, while its text can still be clicked into and copied.
QLineEdit* lockedBox(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QLineEdit* namedBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// The base takes the name and the tail from design before design_ takes it over by move, so the
// body must read design_ from here on. The writer is dereferenced here and must not be null.
DuplexForm::DuplexForm(DuplexDesign design, QWidget* parent)
    : ResultForm(QLatin1String(design.formName), duplexTraits(design.tail), parent), study(*design.writer), design_(std::move(design))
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
    // These boxes get no caption of their own, because they share lines that row() captions
    // further down.
    txtZipCode = namedBox(fraExam, "txtZipCode");
    txtTown = namedBox(fraExam, "txtTown");
    txtDoctorId = lockedBox(namedBox(fraExam, "txtDoctorId"));
    txtDoctor = lockedBox(namedBox(fraExam, "txtDoctor"));
    reader = new StaffRow(fraExam, "txtReaderId", "cmdReader", "txtReader", {StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::LastCommaFirstMiddle}, {.capitals = true});
    lockedBox(reader->name);
    // Puts several boxes on one line of the right half. The caption belongs to the first box, and
    // the numbers are stretch factors: with 1 and 4 the name box gets four times the code box's
    // share.
    const auto row = [&](int r, const QString& caption, std::initializer_list<std::pair<QWidget*, int>> boxes) {
        examRight->addWidget(platform::ui::captionLabel(fraExam, caption, boxes.begin()->first), r, 0);
        auto* line = new QHBoxLayout;
        for (const auto& [box, stretch] : boxes)
            line->addWidget(box, stretch);
        examRight->addLayout(line, r, 1, 1, 1);
    };
    row(2, QStringLiteral("Town/Prov."), {{txtZipCode, 1}, {txtTown, 4}});
    row(3, design_.doctorCaption, {{txtDoctorId, 1}, {txtDoctor, 4}});
    row(4, QStringLiteral("Reader"), {{reader->code, 1}, {reader->button, 0}, {reader->name, 4}});
    // Without this line fellow stays null, so orderFocus, showRequest and saveContext test it
    // before use.
    if (design_.fellow) {
        // The button writes the fellow's whole name, Enter in the code box the reader's form of it.
        fellow = new StaffRow(fraExam, "txtCardioFellowID", "cmdCardioFellow", "txtCardioFellow",
                              {StaffLookupRule::Key::NameBox, NameStyle::DrFirstMiddleLast},
                              {StaffLookupRule::Key::CodeBox, NameStyle::LastCommaFirstMiddle}, {.capitals = true});
        row(5, QStringLiteral("Cardio-Fellow"), {{fellow->code, 1}, {fellow->button, 0}, {fellow->name, 4}});
    }
    study.bind(QStringLiteral("ResultDate"), txtResultDate);

    txtUserID = namedBox(this, "txtUserID");
    txtUserName = lockedBox(namedBox(this, "txtUserName"));
    cmdPrintSave = platform::ui::namedButton(this, "cmdPrintSave", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Cancel"));

    auto* top = new QHBoxLayout;
    // These are stretch factors, so they set the panels' shares of the width and not a size in
    // pixels.
    top->addWidget(patient, 6135);
    top->addWidget(hospital, 5500);
    auto* bottom = platform::ui::buttonRow({cmdPrintSave, cmdSave, cmdClose});
    // The user's boxes go in ahead of what buttonRow laid out, and the stretch at position 2 keeps
    // them apart from it.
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

bool DuplexForm::Save_Heart(bool blnSaveResult) { return runSave(SaveTrigger::Save, blnSaveResult); }

// clearControls finds grids and entry boxes by type, so a grid added here needs no clearing code
// of its own.
DuplexForm::Grid DuplexForm::addGrid(QWidget* parent, const char* gridName, const char* entryName, const platform::ui::CellEditorPolicy& policy)
{
    auto* grid = new platform::ui::FlexGrid(parent);
    grid->setObjectName(QLatin1String(gridName));
    auto* entry = new platform::ui::GridCellEditor(grid, policy);
    entry->setObjectName(QLatin1String(entryName));
    return {grid, entry};
}

// Joins the lists into one chain and links each neighbouring pair: with A and B in left, the links
// run A to B, B to txtHouseStreet and so on. The locked doctor and name boxes are left out, as
// they take focus by click.
void DuplexForm::orderFocus(const QList<QWidget*>& left, const QList<QWidget*>& right, const QList<QWidget*>& below)
{
    QList<QWidget*> chain = left;
    chain << txtHouseStreet << txtBarangay << txtZipCode << txtTown << reader->code << reader->button;
    if (fellow)
        chain << fellow->code << fellow->button;
    chain << right << below;
    chain << txtUserID << cmdPrintSave << cmdSave << cmdClose;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Form_Load calls this for new results too; without a stored row the fields stay as clearControls
// and SetupGrids left them.
void DuplexForm::LoadExamRecord()
{
    const auto rows = study.stored(requestNum_);
    if (!rows.empty())
        study.load(rows.first());
}

void DuplexForm::clearControls()
{
    // A shared instance is opened many times; each opening starts afresh.
    const auto entries = findChildren<platform::ui::GridCellEditor*>();
    // The entry boxes are closed before the grids are cleared, and the list is kept because they
    // are line edits too and must be skipped in the next pass.
    for (auto* entry : entries) {
        entry->close();
        entry->clear();
    }
    for (auto* box : findChildren<QLineEdit*>())
        if (!entries.contains(box))
            box->clear();
    for (auto* box : findChildren<QPlainTextEdit*>())
        box->clear();
    for (auto* box : findChildren<QTextEdit*>())
        box->clear();
    for (auto* box : findChildren<QCheckBox*>())
        box->setChecked(false);
    for (auto* grid : findChildren<platform::ui::FlexGrid*>())
        grid->Clear();
    txtResultDate->setValue(QVariant());
    kept_ = {};
    // showRequest may have put an exam's name in the title at the last opening.
    setWindowTitle(design_.caption);
}

// The order matters: clearing comes first, SetupGrids follows because the grids have just been
// cleared, and showRequest comes last so that a valid result date in the header replaces the one
// from the exam row.
void DuplexForm::Form_Load()
{
    clearControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    auto& s = session::state();
    // The current user stands here at first; for a stored result showRequest puts the saved user
    // in their place.
    txtUserName->setText(s.gCurrentUser->employeename());
    txtUserID->setText(s.gCurrentUser->EmployeeCode());
    SetupGrids();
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

void DuplexForm::showRequest()
{
    const auto show = [](const hospital::DoctorEntry& doctor, QLineEdit* codeBox, QLineEdit* nameBox) {
        codeBox->setText(doctor.ResultCode);
        nameBox->setText(doctorName(doctor, NameStyle::DrFirstLast));
    };
    if (const std::optional<RequestHeader> r = loadRequestHeader()) {
        hospital->txtRequestNum->setText(requestNum_);
        hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toMdy(r->transDate.date()) : QString());
        if (r->resultDate.isValid())
            txtResultDate->setValue(r->resultDate);
        if (!showRecord_ && !r->examName.isEmpty())
            setWindowTitle(r->examName);
        if (r->doctor)
            show(*r->doctor, txtDoctorId, txtDoctor);
        if (r->reader)
            show(*r->reader, reader->code, reader->name);
        if (fellow && r->fellow)
            show(*r->fellow, fellow->code, fellow->name);
        if (showRecord_)
            txtUserID->setText(r->userId);
    }
    if (!showRecord_)
        return;
    // A code without a name leaves the box with the name Form_Load put there.
    if (const QString user = technicianName(txtUserID->text()); !user.isEmpty())
        txtUserName->setText(user);
}

ResultSaveContext DuplexForm::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorId->text(), reader->code->text(),
                         {fellow ? fellow->code->text() : QString(), QString(), verifier()});
}

void DuplexForm::writeExamRow(platform::db::Connection& c) { study.save(c, hospital->txtRequestNum->text()); }

void DuplexForm::print()
{
    const auto& s = session::state();
    session::OpenReport(platform::report::reportPath(design_.report), {s.gHospitalName, s.gHospitalAddress, requestNum_});
    session::ShowReport(false, design_.reportCaption, false);
}

void DuplexForm::keyPressEvent(QKeyEvent* event)
{
    // This is asked first, because the Enter rule below would swallow the key before a button
    // could take it.
    if (platform::ui::enterPressesButton(*this, *event))
        return;
    if (platform::ui::isEnterKey(*event)) {
        // When a child has the focus the key is dropped here, so QDialog does not press its
        // default button.
        if (!focusWidget() || focusWidget() == this)
            focusNextChild();
        return;
    }
    // Escape closes nothing.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace results
