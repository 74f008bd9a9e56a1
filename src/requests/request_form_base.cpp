/*
 * Builds the controls the request entry forms share and joins them to the charge grid's
 * controller, the look-ups and the markup pass. A look-up gets a copy of the boxes: entryContext()
 * takes it, ChargeGridController::lookUp() runs the work on it, and applyContext() writes the
 * result back if nothing failed. The ward pre-load needs the header boxes filled and
 * Initialize_TableInput() done first, since it reads the visit number and relies on the grid's
 * rows and headers. Timer1 and the two markup boxes share one path, runMarkup(), which holds the
 * timer still during a pass.
 */
#include "requests/request_form_base.h"

#include "platform/ui/charge_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "requests/in_patient_lookups.h"
#include "requests/item_lookups.h"
#include "requests/markup.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace requests {

using platform::Money;

namespace {

// Rewriting a box with its own text would drop the clerk's caret and selection.
void setIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// Controls made here get the form or fraExams as their parent, so Qt deletes them with the form.
// fraPatient, fraHospital and the doctor boxes come from the RequestHeader base, which is
// initialised before this body and so can be laid out and connected below.
RequestFormBase::RequestFormBase(EntryForm kind, QWidget* parent)
    : QWidget(parent), RequestHeader(kind, this), kind_(kind)
{
    fraExams = new QGroupBox(QStringLiteral("Exams Requested"), this);
    grdInput = new platform::ui::ChargeGrid(fraExams);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->setAccessibleName(QStringLiteral("Exams Requested"));
    txtGross = requestBox(fraExams, QStringLiteral("txtGross"));
    chkPortable = new QCheckBox(QStringLiteral("Portable"), fraExams);
    chkPortable->setObjectName(QStringLiteral("chkPortable"));
    chkStat = new QCheckBox(QStringLiteral("&Stat"), fraExams);
    chkStat->setObjectName(QStringLiteral("chkStat"));
    chkHolidaySundayAfter5pm = new QCheckBox(QStringLiteral("&Holiday/Sunday/After 5 P.M."), fraExams);
    chkHolidaySundayAfter5pm->setObjectName(QStringLiteral("chkHolidaySundayAfter5pm"));
    lblVarsenne = new QLabel(QStringLiteral("VARSENNE PATIENT"), fraExams);
    lblVarsenne->setObjectName(QStringLiteral("lblVarsenne"));
    auto* exams = new QGridLayout(fraExams);
    exams->addWidget(grdInput, 0, 0, 1, 6);
    exams->addWidget(chkPortable, 1, 0);
    exams->addWidget(chkStat, 1, 1);
    exams->addWidget(chkHolidaySundayAfter5pm, 1, 2);
    exams->addWidget(lblVarsenne, 1, 3);
    exams->addWidget(platform::ui::captionLabel(fraExams, QStringLiteral("Total Charges :"), txtGross), 1, 4, Qt::AlignRight);
    exams->addWidget(txtGross, 1, 5);
    // Nothing shows it; the look-ups read it, so it stays unchecked.
    chkPortable->hide();
    lblVarsenne->hide();

    // Prepared but not started here; runMarkup() restarts it just when it found it running.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("Save and &Print"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Exit"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(fraPatient);
    top->addWidget(fraHospital);
    layout->addLayout(top);
    layout->addWidget(fraExams, 1);
    layout->addLayout(platform::ui::buttonRow({cmdSave, cmdSavePrint, cmdClose}));

    // Made after grdInput and txtGross, which it takes by reference. The callbacks are matched by
    // position: read the form, write it back, offer Save after a code look-up or a line taken
    // back, tell whether a save is running, and drop a removed row's request number.
    charges = new ChargeGridController(kind, *grdInput, *txtGross,
                                       {[this] { return entryContext(); }, [this](const EntryContext& c) { applyContext(c); },
                                        [this] {
                                            cmdSave->setEnabled(true);
                                            cmdSavePrint->setEnabled(true);
                                        },
                                        [this] { return Saving; },
                                        [this](int row) {
                                            // The ward request numbers go by grid row: the line's own goes with it.
                                            if (row < NurseRequestNums.size())
                                                NurseRequestNums.removeAt(row);
                                        }},
                                       this);
    // The lambdas call the virtual handlers at click time, when the derived form is complete; in
    // this class they are pure virtual.
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdDoctor, &QPushButton::clicked, this, [this] {
        // Going through lookUp() leaves the doctor boxes as they were when the search fails.
        charges->lookUp([](EntryContext& context) { cmdDoctor_Click(context); });
    });
    // The filter sees a key before the box does, so it can swallow the key or put another
    // character in its place.
    txtDoctorID->installEventFilter(this);
    txtDoctor->installEventFilter(this);
    connect(Timer1, &QTimer::timeout, this, [this] { runMarkup([this](EntryContext& c) { markupTick(*grdInput, c); }); });
    // Keys and screen readers toggle a box without a click.
    connect(chkStat, &QCheckBox::toggled, this,
            [this] { runMarkup([this](EntryContext& c) { markupClick(*grdInput, c, MarkupBox::Stat); }); });
    connect(chkHolidaySundayAfter5pm, &QCheckBox::toggled, this,
            [this] { runMarkup([this](EntryContext& c) { markupClick(*grdInput, c, MarkupBox::HolidaySundayAfter5pm); }); });
}

RequestFormBase::~RequestFormBase() = default;

// Belongs before a pre-load, not after it: setUp() ends on two rows and would cut off the loaded
// ones. txtIdNum must already hold the visit's number, as lblVarsenne is decided here from its
// text.
void RequestFormBase::Initialize_TableInput()
{
    charges->setUp();
    const auto& s = session::state();
    chkStat->setVisible(s.gIsMarkup);
    chkHolidaySundayAfter5pm->setVisible(s.gIsMarkup);
    lblVarsenne->setVisible(s.gIsVarsenne && isVarsennePatient(txtIdNum->text().trimmed()));
}

// A markup pass that fails says so once: the timer stays stopped behind its message.
void RequestFormBase::runMarkup(const std::function<void(EntryContext&)>& markup)
{
    // A toggle made while the timer is stopped must not start it, hence the saved state. After a
    // failed pass, a later toggle that succeeds still leaves the timer stopped.
    const bool ticking = Timer1->isActive();
    // Stopped before the work, because an open message box runs its own event loop, where a
    // further tick would start a second pass inside the first.
    Timer1->stop();
    if (charges->lookUp(markup) && ticking)
        Timer1->start();
}

// Leaves alone what the opener sets, such as CashBasis_, CashOrNum_ and NurseCommnunication_, so
// these can be given before the load. Timer1 is not stopped here either.
void RequestFormBase::clearForm()
{
    clearHeader();
    txtGross->setText(QStringLiteral("0.00"));
    // Unticked by the load, not by the clerk: no markup pass over the last opening's rows.
    for (QCheckBox* c : {chkPortable, chkStat, chkHolidaySundayAfter5pm}) {
        const QSignalBlocker quiet(c);
        c->setChecked(false);
    }
    // A code look-up, or a pre-load whose policy has enablesSave, turns them on again.
    cmdSave->setEnabled(false);
    cmdSavePrint->setEnabled(false);
    lblVarsenne->hide();
    // The last opening's rows and column locks go with it.
    for (int c = 0; c < grdInput->Cols(); ++c)
        grdInput->UnlockColumn(c);
    grdInput->setRows(0);

    DoctorCode.clear();
    AccountNum.clear();
    CompanyName.clear();
    NurseRequestNums.clear();
    UnsavedChanges = false;
    Saving = false;
    ChargeSlip_.clear();
}

std::optional<RequestHeader::VisitHeader> RequestFormBase::loadVisitHeader(const QString& idNum)
{
    auto visit = RequestHeader::loadVisitHeader(idNum);
    // With no visit found, DoctorCode and AccountNum keep what they had, which is empty just after
    // clearForm().
    if (visit) {
        DoctorCode = visit->doctorCode;
        AccountNum = visit->accountNum;
    }
    return visit;
}

// An exam takes the catalogue's price when it is on file and policy.wardRate answers a rate.
// Otherwise the ward's own amount stands, provided wardAmount let it in.
void RequestFormBase::preloadWardRequests(const QString& idNum, const PreloadPolicy& policy)
{
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_hrtcommsearchexam"), {idNum});
    if (!rows.empty()) {
        const int n = rows.size();
        // Three ward rows make a five-row grid: headers in row 0, exams in rows 1 to 3 and a blank
        // row 4.
        charges->shape(n);
        for (int c : policy.wardLocks)
            grdInput->LockColumn(c);
        // Index 0 stands for the header row, so a number's index is its grid row. The blank last
        // row has no entry, hence the size check when a line is removed.
        NurseRequestNums = QStringList(n + 1, QString());
        // The first request names the doctor; later rows are not asked for theirs.
        showWardDoctor(rows.first().text(u"reqDocID"), rows.first().text(u"ReqDocName"));
        // The checks go by the number in the header box, not by idNum. Each runs once for the
        // whole list, and not at all when its setting is off.
        const QString visit = txtIdNum->text().trimmed();
        const bool hmo = s.gIsHMO && Check_IfHMO(visit);
        const bool foundation = s.gIsVarsenne && isVarsennePatient(visit);
        // A load opens no pick list: a ward's code that is not on file keeps what the ward wrote.
        hospital::ExactLookups exact(*s.gCodeSearch);
        for (int i = 0; i < n; ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            const QString item = row.text(u"itemid");
            charges->setCell(r, col::DeptId, QStringLiteral("HS"));
            charges->setCell(r, col::Code, item);
            charges->setCell(r, col::Description, row.text(u"exam"));
            charges->setCell(r, col::Type, policy.typeText);
            // The quantity has to be in its cell before writeRate(), which reads it back: a rate
            // of 500 with a quantity of 2 gives an amount of 1000.
            charges->setCell(r, col::Quantity, row.text(u"quantity"));
            // Both cells start from the ward's single figure; writeRate() replaces the two
            // together when there is a rate.
            if (policy.wardAmount) {
                charges->setCell(r, col::Amount, row.text(u"Amount"));
                charges->setCell(r, col::AmtItem, row.text(u"Amount"));
            }
            charges->setCell(r, col::Revenue, policy.wardRevenueOfRow ? row.text(u"RevenueId") : QStringLiteral("HS"));
            // HSExamRecord belongs to the shared gCodeSearch, so it is read straight after the
            // search that found this item.
            if (s.gCodeSearch->SearchListing(item, hospital::clsTalvo::HSExam))
                if (const auto rate = policy.wardRate(s.gCodeSearch->HSExamRecord, hmo, foundation))
                    charges->writeRate(r, *rate);
            NurseRequestNums[r] = row.text(u"RequestNum");
        }
        charges->showTotal();
    }
    // Reached with an empty ward list too. Row 1 is then the blank charge row that
    // Initialize_TableInput() left, so the cursor has a place to stand.
    grdInput->setRow(1);
    grdInput->setCol(policy.wardStartCol);
    if (policy.enablesSave) {
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
    }
    UnsavedChanges = true;
}

// A receipt without lines leaves the grid as it was, and both money boxes show the zero total that
// is answered.
Money RequestFormBase::preloadCashAssessment(const PreloadPolicy& policy)
{
    lblOrNum->setEnabled(true);
    txtOrNo->setEnabled(true);
    txtAmount->setEnabled(true);
    txtOrNo->setText(CashOrNum());
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {CashOrNum()});
    Money total;
    if (!rows.empty()) {
        charges->shape(rows.size());
        for (int c : policy.cashLocks)
            grdInput->LockColumn(c);
        for (int i = 0; i < rows.size(); ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            // The save tells a paid exam by its Dept.ID and posts it under "HS".
            charges->setCell(r, col::DeptId, row.text(u"RevenueId"));
            charges->setCell(r, col::Code, row.text(u"itemid"));
            charges->setCell(r, col::Description, row.text(u"exam"));
            charges->setCell(r, col::Type, policy.typeText);
            charges->setCell(r, col::Quantity, row.text(u"quantity"));
            charges->setCell(r, col::Amount, row.text(u"Amount"));
            charges->setCell(r, col::Revenue, QStringLiteral("HS"));
            // Added from the query's own money values, not read back from the cells. Lines of 150
            // and 350 show 500 in txtGross and txtAmount and answer 500.
            total += row.money(u"Amount");
        }
    }
    txtGross->setText(total.formatThousands());
    txtAmount->setText(total.formatThousands());
    if (policy.enablesSave) {
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
    }
    return total;
}

// Adds this form's kind to the check.
bool RequestFormBase::isVarsennePatient(const QString& idNum) const
{
    return requests::isVarsennePatient(kind_, idNum);
}

// The qualifier matters: without it the name finds this member, which would call itself without
// end.
bool RequestFormBase::Check_IfHMO(const QString& idNum) const { return requests::Check_IfHMO(idNum); }

// A copy of one moment: what changes in the boxes afterwards is not in it. focusDoctorName and
// grossText are not filled, being answers that a look-up may give.
EntryContext RequestFormBase::entryContext() const
{
    EntryContext c;
    c.form = kind_;
    c.idNumText = txtIdNum->text();
    c.orNoText = txtOrNo->text();
    c.roomText = txtRoom->text();
    c.nurseCommunication = NurseCommnunication_;
    c.chkPortable = chkPortable->isChecked();
    c.chkStat = chkStat->isChecked();
    c.chkHolidaySundayAfter5pm = chkHolidaySundayAfter5pm->isChecked();
    c.doctorIdText = txtDoctorID->text();
    c.doctorName = txtDoctor->text();
    c.doctorCode = DoctorCode;
    c.doctorButtonEnabled = cmdDoctor->isEnabled();
    c.doctorNameLocked = txtDoctor->isReadOnly();
    return c;
}

// Takes back the doctor's fields and the total. The ticks, visit number, room and receipt number
// are inputs, and a change made to them in the context is dropped.
void RequestFormBase::applyContext(const EntryContext& c)
{
    // The markup timer can come through here every second while the clerk types, so an unchanged
    // box must not be rewritten.
    setIfChanged(txtDoctorID, c.doctorIdText);
    setIfChanged(txtDoctor, c.doctorName);
    DoctorCode = c.doctorCode;
    cmdDoctor->setEnabled(c.doctorButtonEnabled);
    txtDoctor->setReadOnly(c.doctorNameLocked);
    if (c.focusDoctorName)
        txtDoctor->setFocus();
    // An empty text means that no new total was worked out, so the one on show stays.
    if (!c.grossText.isEmpty())
        setIfChanged(txtGross, c.grossText);
}

// The doctor-code box hands every typed key to the doctor look-up first;
// the doctor-name box upper-cases what is typed.
bool RequestFormBase::eventFilter(QObject* watched, QEvent* event)
{
    // Past this test the event is a key press on one of the two doctor boxes, which is what makes
    // the cast below valid.
    if ((watched != txtDoctorID && watched != txtDoctor) || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int keyAscii = 0;
    // A shortcut (Ctrl+A, Alt+…) is no typed character.
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        keyAscii = 13;
    else if (!shortcut && !key->text().isEmpty() && key->text()[0].isPrint())
        keyAscii = key->text()[0].unicode();
    // Zero stands for no typed character: arrows, Backspace and shortcuts go on to the box
    // unchanged.
    if (keyAscii == 0)
        return false;
    if (watched == txtDoctor) {
        if (txtDoctor->isReadOnly())
            return false;
        const int upper = session::state().gKeyPress->AllUppers(keyAscii);
        if (upper == keyAscii)
            return false;
        // The typed key is swallowed and its capital put in instead: 97 for "a" becomes 65, and
        // the box gets "A". insert() replaces a selection just as typing does.
        txtDoctor->insert(QString(QChar(upper)));
        return true;
    }
    int answer = 0;
    // A doctor look-up that failed has said so; the typed code stays as it is.
    if (!charges->lookUp([&](EntryContext& c) { answer = txtDoctorId_KeyPress(c, keyAscii); }))
        return true;
    // Enter has done its work by running the look-up, and an answer of 0 drops the key, so neither
    // reaches the box.
    if (keyAscii == 13 || answer == 0)
        return true;
    // The same character back lets the box type it itself. The context is already applied by now,
    // so the character lands in the updated text.
    if (answer == keyAscii)
        return false;
    txtDoctorID->insert(QString(QChar(answer)));
    return true;
}

} // namespace requests
