/*
 * Builds the one-page treadmill result form and ties its controls to the columns of a single
 * stored row. The constructor creates the boxes first, then binds each one through study_, so
 * loading and saving both run from that one set of bindings. The overrides below give the base
 * form what is particular to this study: how a patient and a request are shown, how the stored row
 * is read and written, and which report prints. Both save buttons go through runSave(), with
 * different triggers. The request number links the steps: showRequest() puts it in its box and
 * writeExamRow() takes it from there.
 */
#include "results/stress/frm_treadmill_exam.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/rtf.h"
#include "platform/ui/tab_control.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/framework/technician_picture.h"
#include "server/exam_tables/exam_stress.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace results {

namespace {

// The three tail entries are a fixed letter L, an empty value and the verifier, which tailSource()
// supplies. A print with save closes the form afterwards.
FormTraits examTraits()
{
    FormTraits t;
    t.patient = {true, false};
    t.tail = {{TailValue::Letter, QStringLiteral("L")}, {TailValue::Empty}, {TailValue::Verifier}};
    t.afterPrintSave = AfterSave::Close;
    t.wardTakesDateOnly = true;
    return t;
}

// The stored code is the index into this list, 0 for Child to 5 for Divorced, so the order must
// stay as it is.
const char* const kCivilStatus[] = {"Child", "Single", "Married", "Widow", "Separated", "Divorced"};

// A code not on file is single; empty text, or text that is no number, reads as 0.
QString civilStatusWord(const QString& code)
{
    // Null and empty differ here: a null code gives Single, while an empty one goes on to toInt(),
    // which returns 0 and so gives Child.
    if (code.isNull())
        return QLatin1String(kCivilStatus[1]);
    const int n = code.trimmed().toInt();
    // The range check keeps an unknown code from reading past the list: " 2 " gives Married, while
    // 6 or -1 gives an empty text.
    return n >= 0 && n < 6 ? QLatin1String(kCivilStatus[n]) : QString();
}

// These words are what the Protocol column holds, and loading compares against them exactly. If
// one is changed, rows already stored under the old word load with neither box ticked.
const QString kBruce = QStringLiteral("BRUCE");
const QString kModifiedBruce = QStringLiteral("MODIFIED BRUCE");

// The remarks' apostrophes as backticks in their text only: the markup's own
// escapes (\'e9) stay as they are.
QString remarksRtf(const QTextDocument& remarks)
{
    // The replacing is done on a clone so that the text on screen and its undo history stay
    // untouched. The clone has no parent, so the unique_ptr has to delete it.
    std::unique_ptr<QTextDocument> copy(remarks.clone());
    QTextCursor at = copy->find(QStringLiteral("'"));
    // find() selects the apostrophe and insertText() replaces the selection, leaving the cursor
    // just after the backtick, where the next search starts. So "pt's" becomes "pt`s" with its
    // formatting kept, and a null cursor ends the loop once no apostrophe is left.
    while (!at.isNull()) {
        at.insertText(QStringLiteral("`"));
        at = copy->find(QStringLiteral("'"), at);
    }
    return platform::ui::toRtf(*copy);
}

// The caption goes into the column just left of the box, so column must be at least 1 and the cell
// before it free.
QCheckBox* checkBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(platform::ui::captionLabel(parent, caption, box), row, column - 1, Qt::AlignRight);
    grid->addWidget(box, row, column);
    return box;
}

// Hands back the new grid through the reference, so a caller's earlier grid pointer is replaced.
// The group box owns the layout.
QGroupBox* frame(const QString& caption, QWidget* parent, QGridLayout*& grid)
{
    auto* f = new QGroupBox(caption, parent);
    grid = new QGridLayout(f);
    return f;
}

} // namespace

// The order matters: the controls are made first, then laid out, and only then connected and
// bound, because the bindings at the end take the widget pointers set above them.
frmTreadmillExam::frmTreadmillExam(QWidget* parent)
    // The request number shows once the service has found the request; the
    // reader comes only from the code search of a stored result.
    : LogBookServiceForm(QStringLiteral("frmTreadmillExam"), examTraits(), {.requestNumAtOpening = false, .readerOnLoad = ReaderLoad::None},
                         parent),
      study_(server::exam::treadmillWriter())
{
    using platform::ui::labelledBox;
    setWindowTitle(QStringLiteral("Treadmill Stress Test (Final )"));
    // Changing the flags hides a window that is already showing, so this belongs here, before the
    // form is first shown.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The cast is not checked at run time: it relies on the patient box being laid out by a
    // QGridLayout with row 3 free for this entry.
    txtCS = labelledBox(patient, static_cast<QGridLayout*>(patient->layout()), 3, 3, "txtCS", QStringLiteral("Civil Status"));
    txtCS->setReadOnly(true);
    // Click focus takes the box out of the Tab order, yet its text can still be selected with the
    // mouse.
    txtCS->setFocusPolicy(Qt::ClickFocus);

    auto* staff = new QGroupBox(this);
    auto* staffGrid = new QGridLayout(staff);
    // Only the physician's row asks for drOnLoad; on a stored result the cardiologist is looked up
    // in showRequest().
    doctor = new StaffRow(staff, "txtDoctorId", "cmdDoctor", "txtDoctor", {StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle, true, true}, {.drOnLoad = true});
    reader = new StaffRow(staff, "txtReaderId", "cmdReader", "txtReader", {StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle, true, true});
    int r = 0;
    for (auto [caption, row] : {std::pair{QStringLiteral("Physician"), doctor}, std::pair{QStringLiteral("Cardiologist"), reader}}) {
        // The name can't be typed; it is filled from the code beside it.
        row->name->setReadOnly(true);
        staffGrid->addWidget(platform::ui::captionLabel(staff, caption, row->code), r, 0);
        row->name->setAccessibleName(caption);
        staffGrid->addWidget(row->code, r, 1);
        staffGrid->addWidget(row->button, r, 2);
        staffGrid->addWidget(row->name, r, 3);
        ++r;
    }
    txtResultDate = new platform::ui::DatePicker(staff);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    staffGrid->addWidget(platform::ui::captionLabel(staff, QStringLiteral("Result Date"), txtResultDate), 0, 4);
    staffGrid->addWidget(txtResultDate, 0, 5);
    staffGrid->setColumnStretch(3, 1);
    txtResultDate->setMinimumWidth(platform::ui::twipsToPixels(1800));

    auto* request = new QWidget(this);
    auto* entries = new QGridLayout(request);
    entries->setContentsMargins(0, 0, 0, 0);
    txtReason = labelledBox(request, entries, 0, 1, "txtReason", QStringLiteral("Reason for Treadmill Request:"));
    txtMedication = labelledBox(request, entries, 1, 1, "txtMedication", QStringLiteral("Medications :"));
    entries->addWidget(new QLabel(QStringLiteral("Procotol :"), request), 2, 0);
    auto* protocolLine = new QHBoxLayout;
    const char* const protocolNames[] = {"Bruce", "Modified Bruce"};
    for (int i = 0; i < 2; ++i) {
        chkProtocol[i] = new QCheckBox(request);
        chkProtocol[i]->setObjectName(QStringLiteral("chkProtocol_%1").arg(i));
        chkProtocol[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        protocolLine->addWidget(platform::ui::captionLabel(request, QLatin1String(protocolNames[i]), chkProtocol[i]));
        protocolLine->addWidget(chkProtocol[i]);
        // clicked() is emitted for the user's own clicks and not for setChecked(), so loading a
        // stored protocol, or clearing a tick in protocolClicked(), does not run the check again.
        connect(chkProtocol[i], &QCheckBox::clicked, this, [this] { protocolClicked(); });
    }
    txtProtocolOthers = new QLineEdit(request);
    txtProtocolOthers->setObjectName(QStringLiteral("txtProtocolOthers"));
    protocolLine->addWidget(platform::ui::captionLabel(request, QStringLiteral("Others :"), txtProtocolOthers));
    protocolLine->addWidget(txtProtocolOthers, 1);
    entries->addLayout(protocolLine, 2, 1);
    auto* numbers = new QGridLayout;
    txtFileNum = labelledBox(request, numbers, 0, 1, "txtFileNum", QStringLiteral("File Num."));
    txtTapeNum = labelledBox(request, numbers, 0, 3, "txtTapeNum", QStringLiteral("Tape Num."));
    txtHeight = labelledBox(request, numbers, 0, 5, "txtHeight", QStringLiteral("Height :"));
    txtWeight = labelledBox(request, numbers, 0, 7, "txtWeight", QStringLiteral("Weight :"));
    entries->addLayout(numbers, 3, 0, 1, 2);

    sstbResults = new platform::ui::TabControl(this);
    sstbResults->setObjectName(QStringLiteral("sstbResults"));
    auto* entry = new QWidget;
    auto* entryLayout = new QGridLayout(entry);
    // One pointer serves each group in turn and means the grid made last, so a group's boxes have
    // to be added before the next frame() call moves it on.
    QGridLayout* g = nullptr;
    QGroupBox* resting = frame(QStringLiteral("RESTING"), entry, g);
    const char* const restingCaptions[] = {"BP Right Arm", "BP Left Arm", "100 %", "85 %", "ECG"};
    g->addWidget(new QLabel(QStringLiteral("Predicted Heart Rate"), resting), 2, 0, 1, 2);
    // Row 2 holds the Predicted Heart Rate heading, so the last two boxes move down by one: i = 1
    // sits in row 1, but i = 2 sits in row 3.
    for (int i = 0; i < 4; ++i)
        txtResting[i] = labelledBox(resting, g, i < 2 ? i : i + 1, 1, QStringLiteral("txtResting_%1").arg(i).toLatin1().constData(),
                                    QLatin1String(restingCaptions[i]));
    // The resting ECG is a few lines of findings.
    txtRestingECG = labelledBox<QPlainTextEdit>(resting, g, 5, 1, "txtResting_4", QLatin1String(restingCaptions[4]));
    txtRestingECG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab character into the findings.
    txtRestingECG->setTabChangesFocus(true);
    entryLayout->addWidget(resting, 0, 0);

    QGroupBox* exercise = frame(QStringLiteral("EXERCISE TEST RESULTS"), entry, g);
    // The index i decides the column the box is stored in, not its place on screen: box i is bound
    // to Exercise(i + 1) further down. "bmp at" stands second in its row but is box 3, so it is
    // kept in Exercise4. Boxes can be moved freely, but renumbering them would mix up stored rows.
    const auto phase = [&](QWidget* parent, QGridLayout* grid, int row, int column, int i, const char* caption) {
        txtExercisePhase[i] = labelledBox(parent, grid, row, column, QStringLiteral("txtExercisePhase_%1").arg(i).toLatin1().constData(),
                                          QLatin1String(caption));
    };
    phase(exercise, g, 0, 1, 0, "Peak HR Attained");
    phase(exercise, g, 0, 3, 3, "bmp at");
    phase(exercise, g, 0, 5, 4, "min/sec of stage");
    phase(exercise, g, 1, 1, 1, "% of MPHR");
    phase(exercise, g, 2, 1, 2, "Highest Systolic BP");
    txtScore = labelledBox(exercise, g, 3, 1, "txtScore", QStringLiteral("TD Score"));
    entryLayout->addWidget(exercise, 0, 1);

    QGroupBox* termination = frame(QStringLiteral("REASON FOR TERMINATION"), entry, g);
    const char* const reasons[] = {"Goal HR attained", "Angina", "Fatigue/Dyspnea", "Leg discomfort",
                                   "Ischemiscs ST-T",  "Arrhythmia", "Abnormal BP", "Others"};
    // The reasons follow the five result boxes, so they take boxes 5 to 12 in two columns of four.
    // "Others", with i = 7, lands in row 3, column 3 as box 12 and is stored in Exercise13.
    for (int i = 0; i < 8; ++i)
        phase(termination, g, i % 4, i < 4 ? 1 : 3, 5 + i, reasons[i]);
    entryLayout->addWidget(termination, 1, 0, 1, 2);
    sstbResults->addTab(entry, QStringLiteral("Result Entry"));

    auto* interpretation = new QWidget;
    auto* interLayout = new QVBoxLayout(interpretation);
    auto* inter = new QGroupBox(interpretation);
    g = new QGridLayout(inter);
    g->addWidget(new QLabel(QStringLiteral("Exercise Test :"), inter), 0, 0);
    chkInter[0] = checkBox(inter, g, 0, 2, "chkInter_0", QStringLiteral("Normal"));
    chkInter[1] = checkBox(inter, g, 0, 4, "chkInter_1", QStringLiteral("Abnormal"));
    txtImbalance = labelledBox(inter, g, 1, 2, "txtImbalance", QStringLiteral("Imbalance myocardial oxygen supply / demand"));
    // Adding the box a second time moves it from its single cell to one that spans columns 2 to 7.
    g->addWidget(txtImbalance, 1, 2, 1, 6);
    txtMaximal = labelledBox(inter, g, 2, 2, "txtMaximal", QStringLiteral("Maximal double product"));
    txtSBP = labelledBox(inter, g, 2, 4, "txtSBP", QStringLiteral("Systolic BP"));
    txtSHR = labelledBox(inter, g, 2, 6, "txtSHR", QStringLiteral("HR"));
    for (QLineEdit* box : {txtMaximal, txtSBP, txtSHR})
        box->setMinimumWidth(platform::ui::twipsToPixels(1200));
    g->addWidget(new QLabel(QStringLiteral("Exercise Capacity            :"), inter), 3, 0);
    // Each tick needs two columns, one for its caption and one for the box, so the boxes stand in
    // columns 2, 4, 6 and 8 with their captions in 1, 3, 5 and 7.
    const char* const capacity[] = {"Diminished", "Satisfactory", "Good", "Very Good"};
    for (int i = 0; i < 4; ++i)
        chkECap[i] = checkBox(inter, g, 3, 2 + 2 * i, QStringLiteral("chkECap_%1").arg(i).toLatin1().constData(), QLatin1String(capacity[i]));
    // Makes one response row: two ticks and a remarks line that takes the rest of the width. The
    // arrays and the remarks pointer are references, so the form's own members are filled, and the
    // grid is whatever g points at when it is called.
    const auto response = [&](int row, const char* caption, std::array<QCheckBox*, 2>& boxes, const char* prefix, QLineEdit*& remarks,
                              const char* remarksName) {
        g->addWidget(new QLabel(QLatin1String(caption), inter), row, 0);
        boxes[0] = checkBox(inter, g, row, 2, QStringLiteral("%1_0").arg(QLatin1String(prefix)).toLatin1().constData(), QStringLiteral("Psysiologic"));
        boxes[1] = checkBox(inter, g, row, 4, QStringLiteral("%1_1").arg(QLatin1String(prefix)).toLatin1().constData(), QStringLiteral("Abnormal"));
        remarks = new QLineEdit(inter);
        remarks->setObjectName(QLatin1String(remarksName));
        // The remarks line has no caption of its own. chopped(2) drops the closing " :", so the
        // first row's name becomes "BP response to exercise remarks".
        remarks->setAccessibleName(QLatin1String(caption).chopped(2).trimmed() + QStringLiteral(" remarks"));
        g->addWidget(remarks, row, 5, 1, 3);
    };
    response(4, "BP response to exercise :", chkEBP, "chkEBP", txtBPRemarks, "txtBPRemarks");
    response(5, "HR response to exercise :", chkEHR, "chkEHR", txtHRRemarks, "txtHRRemarks");
    interLayout->addWidget(inter);
    QGroupBox* remarksFrame = frame(QStringLiteral("Remarks"), interpretation, g);
    rtfRemarks = new platform::ui::RichTextBox(remarksFrame);
    rtfRemarks->setObjectName(QStringLiteral("rtfRemarks"));
    rtfRemarks->setAccessibleName(QStringLiteral("Remarks"));
    g->addWidget(rtfRemarks, 0, 0);
    interLayout->addWidget(remarksFrame, 1);
    sstbResults->addTab(interpretation, QStringLiteral("Interpretation"));

    txtTechnician->setAccessibleName(QStringLiteral("Technician"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    // Inserted at index 0, the technician's picture stands above everything that layOut() has
    // placed.
    layOut({staff, request, sstbResults}, {}, {cmdPrint, cmdSave, cmdCancel})->insertWidget(0, technicianPicture(this));
    serveRequest(doctor, reader, txtResultDate);
    // A window of a fixed size, never narrower than its controls need.
    setFixedSize(QSize(platform::ui::twipsToPixels(10200), platform::ui::twipsToPixels(9480)).expandedTo(minimumSizeHint()));

    // Only these two boxes take more than one line, and eventFilter() picks them out by pointer to
    // treat Enter differently.
    txtRestingECG->installEventFilter(this);
    rtfRemarks->installEventFilter(this);
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
    // The limits are taken from the table the writer saves to, so a box and its column can't be
    // measured against different tables.
    const QString table = study_.writer().table->name;
    // Arrays count from 0 and columns from 1: txtResting[0] is kept in Resting1 and txtResting[3]
    // in Resting4, which leaves Resting5 for the ECG.
    for (size_t i = 0; i < txtResting.size(); ++i) {
        study_.bind(QStringLiteral("Resting%1").arg(i + 1), txtResting[i]);
        limitToColumns(table, {{txtResting[i], QStringLiteral("Resting%1").arg(i + 1)}});
    }
    // The resting ECG is kept as the fifth resting value.
    study_.bind(QStringLiteral("Resting5"), txtRestingECG);
    // The thirteen boxes go to Exercise1 to Exercise13 by index, so the array's size must match
    // the number of those columns.
    for (size_t i = 0; i < txtExercisePhase.size(); ++i) {
        study_.bind(QStringLiteral("Exercise%1").arg(i + 1), txtExercisePhase[i]);
        limitToColumns(table, {{txtExercisePhase[i], QStringLiteral("Exercise%1").arg(i + 1)}});
    }
    // Each box under its column; a limited one takes no more than its column keeps.
    const struct {
        QLineEdit* box;
        const char* column;
        Transform save;
        bool limited;
    } boxes[] = {{txtFileNum, "FileNum", Transform::None, false},        {txtTapeNum, "TapeNum", Transform::None, false},
                 {txtReason, "Reason", Transform::Backtick, false},      {txtMedication, "Medication", Transform::Backtick, false},
                 {txtHeight, "Height", Transform::Backtick, true},       {txtWeight, "Weight", Transform::None, true},
                 {txtImbalance, "imbalance", Transform::None, true},     {txtMaximal, "maximal", Transform::None, true},
                 {txtSBP, "SBP", Transform::None, true},                 {txtSHR, "SHR", Transform::None, true},
                 {txtScore, "score", Transform::None, true},             {txtBPRemarks, "bpremarks", Transform::Backtick, true},
                 {txtHRRemarks, "hrremarks", Transform::Backtick, true}, {txtProtocolOthers, "ProOthers", Transform::None, true}};
    for (const auto& b : boxes) {
        // The column name is the key for both directions, while the transform is handed over for
        // the save.
        study_.bind(QLatin1String(b.column), b.box, b.save);
        if (b.limited)
            limitToColumns(table, {{b.box, QLatin1String(b.column)}});
    }
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    // Saving goes through remarksRtf(), but loading sets the stored markup as it is, so an
    // apostrophe typed once comes back as a backtick. The document is read when the save runs, not
    // when the binding is made.
    study_.bind(
        QStringLiteral("Remarks"), [this] { return QVariant(remarksRtf(*rtfRemarks->document())); },
        [this](const QVariant& v) { rtfRemarks->setTextRTF(v.toString()); });
    // The ticks are kept as 1 or 0.
    const std::pair<QCheckBox*, const char*> ticks[] = {
        {chkInter[0], "ETest1"}, {chkInter[1], "ETest2"}, {chkECap[0], "ECap1"}, {chkECap[1], "ECap2"}, {chkECap[2], "ECap3"},
        {chkECap[3], "ECap4"},   {chkEBP[0], "EBP1"},     {chkEBP[1], "EBP2"},   {chkEHR[0], "EHR1"},   {chkEHR[1], "EHR2"}};
    // The lambdas outlive this loop and the local list, so they hold a copy of the box pointer;
    // the check box itself lives as long as the form.
    for (const auto& [box, column] : ticks)
        study_.bind(
            QLatin1String(column), [box] { return QVariant(box->checkState() == Qt::Checked ? 1 : 0); },
            [box](const QVariant& v) { box->setChecked(platform::db::isFlagSet(v)); });
    // One protocol ticked names it; none, or both, names none.
    study_.bind(
        QStringLiteral("Protocol"),
        [this] {
            // The two states differ only when exactly one box is ticked, and then the Bruce box
            // alone tells which name to store.
            if (chkProtocol[0]->isChecked() != chkProtocol[1]->isChecked())
                return QVariant(chkProtocol[0]->isChecked() ? kBruce : kModifiedBruce);
            return QVariant(QString());
        },
        [this](const QVariant& v) {
            // Both boxes are set each time, so any other stored text, an empty one included,
            // clears them both.
            chkProtocol[0]->setChecked(v.toString() == kBruce);
            chkProtocol[1]->setChecked(v.toString() == kModifiedBruce);
        });
}

// The Save button calls this too, so a call from code takes the same path as a click.
void frmTreadmillExam::Save_Heart() { runSave(SaveTrigger::Save); }

// Lets Enter add a line break in the two multi-line boxes and still move on to the next control;
// other events are left to ResultForm.
bool frmTreadmillExam::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves on from every box; a box of many lines takes the line break first.
    const bool multiLine = watched == txtRestingECG || watched == rtfRemarks;
    // The type is tested before the cast below, since only a key event may be read as a QKeyEvent.
    if (multiLine && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With the filter still installed, sendEvent() would come straight back into this
            // function and never end. Taking it off lets the box handle the key itself, and it is
            // put back for the next one.
            watched->removeEventFilter(this);
            QCoreApplication::sendEvent(watched, event);
            watched->installEventFilter(this);
            focusNextChild();
            // The box has already had the key, so returning true stops it from being delivered a
            // second time.
            return true;
        }
    }
    return ResultForm::eventFilter(watched, event);
}

// With no patient source the box is left blank; without that test a null civil status would show
// as Single.
void frmTreadmillExam::showPatient(const PatientHeader& h)
{
    txtCS->setText(h.source == PatientHeader::Source::None ? QString() : civilStatusWord(h.civilStatus));
}

// A stored result shows its own date and reader; a new one starts from the current date and leaves
// the reader alone.
void frmTreadmillExam::showRequest(const clsLogBook& log)
{
    // Needed before a save, because writeExamRow() takes the row's key from this box.
    hospital->txtRequestNum->setText(requestNum_);
    if (showRecord_) {
        txtResultDate->setValue(log.ResultDate);
        hospital::clsTalvo& search = *session::state().gCodeSearch;
        // Stays in scope to the end of the block, so it is still alive while SearchListing() runs.
        const hospital::ExactLookups exact(search);
        if (!log.ReaderID.isEmpty() && search.SearchListing(log.ReaderID, hospital::clsTalvo::Doctor))
            reader->set(search.DoctorRecord.ResultCode, doctorName(search.DoctorRecord, NameStyle::DrFirstLast));
    } else {
        // The date comes from the server's clock, so a workstation set wrongly does not date the
        // result.
        txtResultDate->setValue(session::state().gConnection->serverNow());
    }
}

// A stored row sets its boxes whether or not the request was found.
void frmTreadmillExam::showStoredResult()
{
    // Only the first row is loaded, and with no row the boxes keep what they have.
    const auto rows = study_.stored(requestNum_);
    if (!rows.empty())
        study_.load(rows.first());
}

void frmTreadmillExam::protocolClicked()
{
    // One tick or none is fine; only both together lead to the message.
    if (!chkProtocol[0]->isChecked() || !chkProtocol[1]->isChecked())
        return;
    chkProtocol[0]->setChecked(false);
    platform::ui::msgBox(QStringLiteral("Check only one protocol."), platform::ui::vbOKOnly, QStringLiteral("Message"));
}

// Only the verifier is given here; the letter and the empty value are already set in examTraits().
TailSource frmTreadmillExam::tailSource() const { return {QString(), QString(), verifier()}; }

// Writes on the connection passed in, so the row belongs to whatever transaction the caller has
// open on it.
void frmTreadmillExam::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

ReportChoice frmTreadmillExam::report() const
{
    // One report serves the form, whichever protocol is ticked.
    return {QStringLiteral("ExamTreadmill.rpt"), QStringLiteral("Treadmill Exercise Test"), true};
}

} // namespace results
