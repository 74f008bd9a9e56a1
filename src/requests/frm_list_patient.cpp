/*
 * Finds the patient to charge and opens the request form for the patient's kind. Show marks an
 * activation as pending, showEvent turns it into Form_Activate, and that runs Search, which fills
 * the grid. cmdProcess_Click then reads the current row and passes it to one of three handlers
 * chosen by the type box, which read cells by column number and so depend on that type's layout.
 * loaded_ decides whether instance() and Show reset the controls first. CashOrNum_ and CashPrice_
 * hold a walk-in's receipt and are dropped when the type box leaves Walk-In.
 */
#include "requests/frm_list_patient.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "requests/frm_list_cash_comm.h"
#include "requests/frm_list_cash_in_patient.h"
#include "requests/in_patient_lookups.h"
#include "requests/list_window.h"
#include "requests/request_forms.h"
#include "session/list_window_helpers.h"
#include "session/module_helpers.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kNotFound = QStringLiteral("No Existing Patient Found.");
const QString kClosed = QStringLiteral("Patient`s account has already been closed.\r\n"
                                       "If you have charges to make, pls. notify the billing for further instructions.");
const QColor kOpen(64, 64, 64);
const QColor kClosedColour(0, 0, 255);
const QColor kCashColour(255, 0, 0);

// Widths by column position, so they go with the column numbers Search hands to paintRows: for
// in-patients the closed column is 3 and the cash column 5, for out-patients they are 5 and 4. A
// change in the column order of either result must be followed in both places.
constexpr int kInPatientWidths[] = {1200, 1200, 3000, 2000, 0, 1300, 2000};
constexpr int kOutPatientWidths[] = {1200, 1200, 3000, 2000, 1300, 2000, 0};
// Position of Walk-In in cboPatientType; it must follow the order in which Form_Load adds the
// items.
constexpr int kWalkIn = 2;

// Whether the procedure lists anything, saying so when it does not.
bool listsAny(const QString& procedure)
{
    // The rows serve only to tell whether there are some and are then dropped. A failed call also
    // answers false, but without the "No data found." message.
    const auto rows = session::callOrShowError(*state().gConnection, procedure);
    if (!rows)
        return false;
    if (rows->empty()) {
        msgBox(QStringLiteral("No data found."), vbOKOnly, kMessage);
        return false;
    }
    return true;
}

// The letter is the first argument of each search procedure. The texts must match the items of
// Form_Load exactly; any other text gives a null string.
QString typeLetter(const QString& typeText)
{
    if (typeText == QLatin1String("In-Patient"))
        return QStringLiteral("I");
    if (typeText == QLatin1String("Out-Patient"))
        return QStringLiteral("O");
    if (typeText == QLatin1String("Walk-In"))
        return QStringLiteral("W");
    return {};
}

QWidget* swatch(const QColor& colour, QWidget* parent)
{
    auto* w = new QLabel(parent);
    w->setFixedSize(twipsToPixels(300), twipsToPixels(200));
    // A label does not paint its Window colour by itself; without this the palette set below would
    // not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

} // namespace

frmListPatient& frmListPatient::instance()
{
    // The QPointer turns null if the window is ever destroyed, so the next call builds a new one
    // instead of returning a dangling reference.
    static QPointer<frmListPatient> window;
    if (!window)
        window = new frmListPatient;
    // Loading here, before the caller touches the controls, is what lets an opener set them first:
    // Show finds loaded_ true and leaves those settings alone.
    if (!window->loaded_)
        window->Form_Load();
    return *window;
}

frmListPatient::frmListPatient() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmListPatient"));
    setWindowTitle(QStringLiteral("Patient List"));

    const auto label = [this](const QString& text, QWidget* buddy) { return platform::ui::captionLabel(this, text, buddy); };
    cboPatientType = new QComboBox(this);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    tlbbtnSearch = session::searchButton(this);

    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Patients"));

    cmdProcess = platform::ui::namedButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));
    cmdAddCashPatient = platform::ui::namedButton(this, "cmdAddCashPatient", QStringLiteral("&Add Cash Patient"));
    // Walk-in registration is the cash desk's window, found by its name.
    cmdAddCashPatient->setEnabled(session::windows().has(QStringLiteral("frmPatients")));
    // The receipt is read at the click, not when the connection is made. The price travels as text
    // with two decimals, so 1250.5 is sent as 1250.50.
    connect(cmdAddCashPatient, &QPushButton::clicked, this, [this] {
        session::windows().open<void(const QString&, const QString&)>(QStringLiteral("frmPatients"), CashOrNum_, QString::number(CashPrice_, 'f', 2));
    });
    cmdCashLink = platform::ui::namedButton(this, "cmdCashLink", QStringLiteral("C&ash Link"));
    cmdInPatientCash = platform::ui::namedButton(this, "cmdInPatientCash", QStringLiteral("&In-Patient Cash "));

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    auto* legendRow = new QHBoxLayout(legend);
    const std::pair<QColor, QString> keys[] = {{kOpen, QStringLiteral("- Open")}, {kClosedColour, QStringLiteral("- Closed")},
                                               {kCashColour, QStringLiteral("- Cash ")}};
    for (const auto& [colour, text] : keys) {
        legendRow->addWidget(swatch(colour, legend));
        legendRow->addWidget(new QLabel(text, legend));
    }

    auto* top = new QGridLayout;
    top->addWidget(label(QStringLiteral("Patient Type"), cboPatientType), 0, 0);
    top->addWidget(cboPatientType, 0, 1);
    top->addWidget(label(QStringLiteral("Search By"), cboSearchBy), 0, 2);
    top->addWidget(cboSearchBy, 0, 3);
    top->addWidget(label(QStringLiteral("Search Text"), txtTextSearch), 1, 0);
    top->addWidget(txtTextSearch, 1, 1, 1, 3);
    top->addWidget(tlbbtnSearch, 1, 4);
    top->addWidget(legend, 0, 5, 2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double click the patient's name or click Process button."), this));
    bottom->addStretch();
    for (QPushButton* b : {cmdCashLink, cmdInPatientCash, cmdAddCashPatient, cmdProcess, cmdClose})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(12000), twipsToPixels(6500));

    txtTextSearch->installEventFilter(this);
    connect(tlbbtnSearch, &ToolbarButton::Click, this, &frmListPatient::Search);
    session::chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { cmdProcess_Click(); });
    connect(mfgrdPatient, &FlexGrid::KeyPress, this, [this](int key) {
        // 27 is the code of the Escape key.
        if (key == 27)
            cmdClose_Click();
    });
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmListPatient::mfgrdPatient_EnterCell);
    connect(cmdProcess, &QPushButton::clicked, this, &frmListPatient::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmListPatient::cmdClose_Click);
    connect(cmdCashLink, &QPushButton::clicked, this, &frmListPatient::cmdCashLink_Click);
    connect(cmdInPatientCash, &QPushButton::clicked, this, &frmListPatient::cmdInPatientCash_Click);
    // currentIndexChanged also fires when code sets the type, so the receipt is dropped on that
    // path too. activated, used below for the focus, fires only on the user's own choice, so a
    // program change does not move the focus.
    connect(cboPatientType, &QComboBox::currentIndexChanged, this, &frmListPatient::patientTypeChanged);
    connect(cboPatientType, &QComboBox::activated, this, [this] {
        if (txtTextSearch->isEnabled())
            focusSearchBox();
    });
    connect(cboSearchBy, &QComboBox::activated, this, &frmListPatient::focusSearchBox);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &frmListPatient::cmdClose_Click);
}

void frmListPatient::Form_Load()
{
    loaded_ = true;
    move(0, 0);
    // Refilling the box passes through indexes other than Walk-In and so fires patientTypeChanged,
    // which drops a waiting receipt. A receipt must therefore be set after the load, never before
    // it.
    cboPatientType->clear();
    cboPatientType->addItems({QStringLiteral("In-Patient"), QStringLiteral("Out-Patient"), QStringLiteral("Walk-In")});
    cboPatientType->setCurrentIndex(0);
    cboPatientType->setEnabled(true);
    cboSearchBy->clear();
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission No."), QStringLiteral("Hospital No.")});
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy->setEnabled(true);
    txtTextSearch->clear();
    mfgrdPatient->setDataSource(
        {QStringLiteral("Hosp. No."), QStringLiteral("Adm. No."), QStringLiteral("Patient Name"), QStringLiteral("Billed Date"), QStringLiteral("Heart Status")},
        {});
    // Process stays disabled until a search finds someone.
    cmdProcess->setEnabled(false);
    // Each load hides the cash buttons again, so a window that wants one visible must show it
    // after instance() has loaded the form.
    cmdAddCashPatient->hide();
    cmdCashLink->hide();
    cmdInPatientCash->hide();
    const bool cancelMode = state().gCancelMode;
    cmdCashLink->setEnabled(!cancelMode);
    cmdInPatientCash->setEnabled(!cancelMode);
}

// The window object lives on; clearing loaded_ makes the next instance() or Show start from fresh
// controls. The receipt is not touched here, it goes with that next load.
void frmListPatient::Unload()
{
    loaded_ = false;
    activatePending_ = false;
    hide();
}

void frmListPatient::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar does not pass through Unload, so the reload has to be arranged
    // here as well.
    loaded_ = false;
    QWidget::closeEvent(event);
}

// A walk-in's receipt belongs to walk-in mode only.
void frmListPatient::patientTypeChanged(int index)
{
    // Index -1, which the box reports while it is being cleared, counts as leaving walk-in mode
    // too.
    if (index != kWalkIn) {
        CashOrNum_.clear();
        CashPrice_ = 0;
    }
}

void frmListPatient::Show(bool modal, std::optional<int> topTwips)
{
    if (!loaded_)
        Form_Load();
    // Only the vertical position changes; x stays where the window was.
    if (topTwips)
        move(x(), twipsToPixels(*topTwips));
    // A window already on screen in the wanted modality gets no new show event, so the activation
    // is run directly.
    if (isVisible() && (modal == (windowModality() != Qt::NonModal))) {
        raise();
        activateWindow();
        Form_Activate();
        return;
    }
    // Qt applies a changed modality only when the window is shown again, hence the hide first.
    hide();
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // Must be set before showing, because showEvent runs inside the show call and looks at it
    // there.
    activatePending_ = true;
    if (modal)
        showModal(this);
    else
        show();
}

void frmListPatient::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events that Show did not ask for, such as restoring a minimised window, must not run
    // the search again.
    if (!activatePending_)
        return;
    activatePending_ = false;
    // Once the window is on screen, so that a message of the search shows over it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void frmListPatient::focusSearchBox()
{
    if (txtTextSearch->isVisible() && txtTextSearch->isEnabled())
        txtTextSearch->setFocus();
}

void frmListPatient::Form_Activate()
{
    focusSearchBox();
    Search();
}

void frmListPatient::Search()
{
    const QString letter = typeLetter(cboPatientType->currentText());
    const QString text = txtTextSearch->text();
    QString procedure;
    QVariantList args{letter};
    if (text.isEmpty()) {
        procedure = QStringLiteral("Cardio..get_hrtpatient");
    } else if (cboSearchBy->currentText() == QLatin1String("Last Name")) {
        const qsizetype comma = text.indexOf(',');
        if (comma < 0) {
            procedure = QStringLiteral("Cardio..get_hrtpatientbylastname");
            args << (letter == QLatin1String("O") ? text.trimmed() : text);
        } else {
            procedure = QStringLiteral("Cardio..get_hrtpatientbyfirstname");
            args << text.left(comma) << text.mid(comma + 1);
        }
    } else if (cboSearchBy->currentText() == QLatin1String("Admission No.")) {
        procedure = QStringLiteral("Cardio..get_hrtpatientbyidnum");
        args << text;
    } else {
        procedure = QStringLiteral("Cardio..get_hrtpatientbyhospnum");
        args << text;
    }

    // After an error or an empty result the grid keeps the rows of the previous search, as it is
    // replaced only further down.
    auto rows = session::callOrShowError(*state().gConnection, procedure, args);
    if (!rows)
        return;
    if (rows->empty()) {
        msgBox(kNotFound, vbOKOnly, kMessage);
        // Selecting the text lets the clerk type the next search straight over the failed one.
        txtTextSearch->selectAll();
        if (txtTextSearch->isVisible())
            txtTextSearch->setFocus();
        return;
    }
    cmdProcess->setEnabled(true);
    // Drawing is held back while rows, widths and colours change one after another. No path
    // between here and the closing setRedraw(true) may return early, or the grid would stay
    // frozen.
    mfgrdPatient->setRedraw(false);
    mfgrdPatient->setDataSource(std::move(*rows));
    // Walk-in rows get neither set of widths and no colours.
    if (letter == QLatin1String("I")) {
        session::setColWidths(*mfgrdPatient, kInPatientWidths);
        paintRows(3, 5);
    } else if (letter == QLatin1String("O")) {
        session::setColWidths(*mfgrdPatient, kOutPatientWidths);
        paintRows(5, 4);
    }
    mfgrdPatient->setRedraw(true);
}

// Columns 1 to the last of each row: blue when the account is closed,
// otherwise red when it is under cash basis.
void frmListPatient::paintRows(int closedColumn, int cashColumn)
{
    const int last = mfgrdPatient->Cols() - 1;
    if (last < 1)
        return;
    // The loop moves the current cell to reach each coloured row. painting_ lets the EnterCell
    // handler tell these moves from the clerk's own.
    painting_ = true;
    // With fill style 1 a cell colour goes to the whole selection, here column 1 to the last;
    // style 0 is restored after the loop so that later cell settings touch one cell again.
    mfgrdPatient->setFillStyle(1);
    for (int r = 1; r < mfgrdPatient->Rows(); ++r) {
        QColor colour;
        // Closed wins over cash. The cash test goes by length: "Not Okey" has 8 characters, more
        // than 4, and turns red, while a status of four characters or fewer keeps the default
        // colour. Row 0 holds the headings and is skipped.
        if (!mfgrdPatient->TextMatrix(r, closedColumn).isEmpty())
            colour = kClosedColour;
        else if (mfgrdPatient->TextMatrix(r, cashColumn).size() > 4)
            colour = kCashColour;
        else
            continue;
        mfgrdPatient->setCurrentCell(r, 1);
        mfgrdPatient->setColSel(last);
        mfgrdPatient->setCellForeColor(colour);
    }
    mfgrdPatient->setFillStyle(0);
    // Puts the current cell back on the first data row, which exists because Search returns
    // earlier on an empty result. The handler is then called by hand, with painting_ off, to
    // select that row.
    mfgrdPatient->setCurrentCell(1, 0);
    painting_ = false;
    mfgrdPatient_EnterCell();
}

void frmListPatient::mfgrdPatient_EnterCell()
{
    session::selectWholeRow(*mfgrdPatient, painting_);
}

void frmListPatient::cmdProcess_Click()
{
    // Row and type are taken once, before the handlers put up messages or unload the list.
    const int row = mfgrdPatient->Row();
    const QString type = cboPatientType->currentText();
    platform::ui::guarded([&] {
        if (type == QLatin1String("In-Patient"))
            processInPatient(row);
        else if (type == QLatin1String("Out-Patient"))
            processOutPatient(row);
        else if (type == QLatin1String("Walk-In"))
            processWalkIn(row);
    });
}

// Reads the in-patient layout: 1 is the admission number, 3 the billed date, 5 the cash status.
// The two tests on the grid come first, as they need no lookup; the admission is opened before its
// clearance is checked. Each refusal leaves the list on screen for another choice.
void frmListPatient::processInPatient(int row)
{
    if (!mfgrdPatient->TextMatrix(row, 3).isEmpty()) {
        msgBox(kClosed, vbOKOnly, kMessage);
        return;
    }
    if (mfgrdPatient->TextMatrix(row, 5).trimmed() == QLatin1String("Not Okey")) {
        msgBox(QStringLiteral("Patient`s account has been placed under cash basis.\r\n"
                              "Pls. refer to Credit and Collection Dept. for further instructions."),
               vbOKOnly, kMessage);
        return;
    }
    const QString idNum = mfgrdPatient->TextMatrix(row, 1).trimmed();
    auto& s = state();
    // Without an admission object the second test is not reached, and the clerk gets the same
    // message as for an unknown number.
    if (!s.gAdmission || !s.gAdmission->OpenAdmission(idNum)) {
        msgBox(kNotFound, vbOKOnly, kMessage);
        return;
    }
    if (session::CheckClearance(idNum)) {
        msgBox(QStringLiteral("Patient`s already cleared."), vbInformation, kMessage);
        return;
    }
    RequestInputs inputs;
    inputs.PatIdNum = idNum;
    inputs.CashBasis = false;
    inputs.PatientType = QStringLiteral("I");
    inputs.NurseCommnunication = false;
    // The list goes away before the form is shown. The other two paths unload it only after their
    // form has opened.
    Unload();
    showInPatientRequest(inputs, FormShow{true, 1180});
}

void frmListPatient::processOutPatient(int row)
{
    const QString idNum = mfgrdPatient->TextMatrix(row, 1).trimmed();
    // The visit is fetched anew, so the billing and account tests below go by the database and not
    // by the row listed earlier.
    const platform::db::Rows rows = state().gConnection->call(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum});
    if (rows.empty()) {
        msgBox(kNotFound, vbOKOnly, kMessage);
        return;
    }
    const auto visit = rows.first();
    // The patient is looked up only when gIsVarsenne is set. A foundation patient skips both the
    // closed-account and the personal-account refusal.
    const bool foundation = state().gIsVarsenne && isVarsennePatient(EntryForm::OutPatient, idNum);
    if (!foundation) {
        if (!visit.isNull(u"BillingDate")) {
            msgBox(kClosed, vbInformation, kMessage);
            return;
        }
        // An account number equal to the hospital number marks a personal account: 1001 with
        // account 1001 is refused, 1001 with account 2050 goes on.
        if (visit.text(u"HospNum") == visit.text(u"AccountNum")) {
            msgBox(QStringLiteral("Patient`s with Personal Account is Not Allowed.\r\n"
                                  "Please Use Cash Assessment Entry Option for this Patient."),
                   vbInformation, kMessage);
            return;
        }
    }
    RequestInputs inputs;
    inputs.Idnumber = visit.text(u"IdNum");
    // If the form does not open, the list stays as it is.
    if (showOutPatientRequest(inputs, FormShow{false, 1180}))
        Unload();
}

void frmListPatient::processWalkIn(int row)
{
    // A walk-in is charged only against a receipt chosen in Cash Link.
    if (CashOrNum_.trimmed().isEmpty()) {
        msgBox(QStringLiteral("Please choose the patient's paid assessment in Cash Link first."), vbInformation, kMessage);
        return;
    }
    const QString hospNum = mfgrdPatient->TextMatrix(row, 0).trimmed();
    const platform::db::Rows rows = state().gConnection->call(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (rows.empty()) {
        msgBox(kNotFound, vbOKOnly, kMessage);
        return;
    }
    // A receipt is charged to the patient it paid for, never to another.
    const platform::db::Rows paidFor = state().gConnection->call(QStringLiteral("Cardio..sp_hrtcashreceiptpatient"), {CashOrNum_});
    // Numbers are compared trimmed and without regard to case, so "h100 " and "H100" are the same
    // patient.
    if (!paidFor.empty() && paidFor.first().text(u"HospNum").trimmed().compare(hospNum, Qt::CaseInsensitive) != 0) {
        const auto& chosen = rows.first();
        msgBox(QStringLiteral("Receipt %1 was paid for %2 (%3), not for %4, %5 (%6).")
                   .arg(CashOrNum_.trimmed(), paidFor.first().text(u"PatientName").trimmed(), paidFor.first().text(u"HospNum").trimmed(),
                        chosen.text(u"LastName").trimmed(), chosen.text(u"FirstName").trimmed(), hospNum),
               vbInformation, kMessage);
        return;
    }
    RequestInputs inputs;
    // For a walk-in Idnumber carries the hospital number, not a visit number; the request form
    // reads it that way when CashBasis is set.
    inputs.Idnumber = rows.first().text(u"HospNum");
    inputs.CashBasis = true;
    inputs.CashOrNum = CashOrNum_;
    inputs.CashPrice = CashPrice_;
    // When the form does not open, the receipt and price are kept, so the clerk can press Process
    // again without going back to Cash Link.
    if (!showOutPatientRequest(inputs, FormShow{false, std::nullopt}))
        return;
    // The request form holds the receipt now; a second walk-in must come
    // through Cash Link again.
    CashOrNum_.clear();
    CashPrice_ = 0;
    Unload();
}

void frmListPatient::cmdClose_Click() { Unload(); }

void frmListPatient::cmdCashLink_Click()
{
    if (!listsAny(QStringLiteral("Cardio..sp_Hrtcashlink")))
        return;
    frmListCashComm::open();
    // hide() and not Unload(): loaded_ stays true, so the type and search text survive, and a
    // receipt set through instance() is not wiped by a reload.
    hide();
}

void frmListPatient::cmdInPatientCash_Click()
{
    if (!listsAny(QStringLiteral("Cardio..get_cashinpatient")))
        return;
    // Copied before the list is unloaded, because open may bring the patient list back, and that
    // reload clears CashOrNum_ and CashPrice_.
    const QString orNum = CashOrNum_;
    const double price = CashPrice_;
    Unload();
    frmListCashInPatient::open(orNum, price);
}

bool frmListPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtTextSearch || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Escape is used up here, so the search box does not see it.
    if (key.key() == Qt::Key_Escape) {
        cmdClose_Click();
        return true;
    }
    // searchBoxKey decides which key runs the search and which moves on to the grid; this window
    // supplies the two actions.
    return session::searchBoxKey(*txtTextSearch, key, [this] { Search(); }, [this] {
        if (mfgrdPatient->isVisible())
            mfgrdPatient->setFocus();
    });
}

} // namespace requests
