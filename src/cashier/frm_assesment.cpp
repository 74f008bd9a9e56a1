/*
 * Runs the cash assessment window: the clerk finds a patient, names a requesting doctor, enters
 * charge lines in a grid and saves them, with a printed slip if asked. Find fills the patient
 * boxes and enables the grid; editing and saving are refused while the hospital number is empty.
 * Each row starts with a revenue code, and its location or code decides where the item is looked
 * up. The grid itself is the store of the lines, zero-width columns included, and saving reads
 * them back from it. Timer and save both reprice through repriceNow, so the surcharges follow the
 * check boxes.
 */
#include "cashier/frm_assesment.h"

#include "cashier/cls_revenue_code.h"
#include "cashier/frm_patient_list.h"
#include "cashier/typing.h"
#include "cashier/walk_in.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "requests/exam_pricing.h"
#include "requests/item_lookups.h"
#include "requests/markup.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace cashier {

using platform::Money;
using platform::ui::ChargeGrid;
namespace col = requests::col;

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kSearchFirst = QStringLiteral("Please search patient first.");
// The type a looked-up exam, reader's fee or other revenue starts with. It has to match one of the
// choices in the Type column's list.
const QString kRoutine = QStringLiteral("ROUTINE");
// What a code's look-up writes into its row, besides the code.
const QList<int> kLookedUp{col::Description, col::Type, col::Quantity, col::AmtItem, col::Amount};

// Outer spaces and letter case are ignored, so " cash " counts as well.
bool isCash(const QString& idNum) { return idNum.trimmed().compare(QLatin1String("CASH"), Qt::CaseInsensitive) == 0; }

// The title of a word list: the first letter of each word a capital.
QString properCase(const QString& text)
{
    // Lowering the whole text first lets names stored in capitals come out right: "OFFICE
    // SUPPLIES" becomes "Office Supplies". Only a space starts a new word, so a letter after a
    // hyphen or slash stays small.
    QString out = text.toLower();
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ')
            out[i] = out[i].toUpper();
    return out;
}

} // namespace

// Picks an exam's price by patient kind. Walk-ins and out-patients share the out-patient rate. For
// an in-patient the room class can matter; it comes as a function, so it is not fetched for the
// other kinds. RateB stands in when the in-patient pricing gives no value.
Money assessmentExamRate(const hospital::HSExamEntry& exam, PatientKind kind, const std::function<QString()>& roomClass)
{
    // Neither HMO, client nor foundation enters a cash assessment's rate.
    if (kind != kInPatient)
        return requests::outPatientExamRate(exam, false, QString(), [] { return false; });
    return requests::inPatientExamRate(exam, QStringLiteral("I"), true, [] { return false; }, roomClass, false, false).value_or(exam.RateB);
}

// Reads the grid back into the lines to be saved, from row 1 because row 0 holds the headings.
// Whether a row is a line depends on its code alone: an amount that does not parse becomes a
// default Money and the line is kept.
std::vector<AssessmentLine> gridLines(const ChargeGrid& grid)
{
    std::vector<AssessmentLine> lines;
    for (int r = 1; r < grid.Rows(); ++r) {
        // A row without an item (the entry row, or one whose code was refused) is no line.
        if (grid.TextMatrix(r, col::Code).trimmed().isEmpty())
            continue;
        lines.push_back({grid.TextMatrix(r, col::DeptId), grid.TextMatrix(r, col::Code), grid.TextMatrix(r, col::Quantity),
                         Money::parse(grid.TextMatrix(r, col::Amount).trimmed()).value_or(Money())});
    }
    return lines;
}

// Checks each line where its item should be on file and returns a message for the first one not
// found, or nothing when all are known. The location is tested before the revenue code, the same
// order codeEntered uses when a row is filled, so a line is checked where it was looked up.
std::optional<QString> unknownItem(const ChargeGrid& grid)
{
    auto& s = session::state();
    auto& search = *s.gCodeSearch;
    hospital::ExactLookups exactCodes(search);
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString code = grid.TextMatrix(r, col::Code).trimmed();
        const QString revenue = grid.TextMatrix(r, col::DeptId).trimmed();
        const QString location = grid.TextMatrix(r, acol::LocationID).trimmed();
        if (code.isEmpty())
            continue;
        bool known;
        if (!location.isEmpty()) {
            known = s.gDrug->Drug->SearchDrug(code, location);
        } else if (revenue == QLatin1String("HS")) {
            // A hit is not enough: the record found must carry the same code, apart from case and
            // outer spaces. If a search for "AB1" came back with "AB10", the line would still be
            // refused.
            known = search.SearchListing(code, hospital::clsTalvo::HSExam) && search.HSExamRecord.ResultCode.trimmed().compare(code, Qt::CaseInsensitive) == 0;
        } else if (revenue == QLatin1String("MD")) {
            known = search.SearchListing(code, hospital::clsTalvo::Doctor) && search.DoctorRecord.ResultCode.trimmed().compare(code, Qt::CaseInsensitive) == 0;
        } else {
            // The shared search takes the revenue code through this field, so it must be set
            // before SearchListing is called.
            search.OtherSectionID = revenue;
            known = search.SearchListing(code, hospital::clsTalvo::OtherRevenue)
                    && search.OtherRevenueRecord.ResultCode.trimmed().compare(code, Qt::CaseInsensitive) == 0;
        }
        if (!known)
            return QStringLiteral("Line %1 (%2 %3) is not on file.").arg(r).arg(revenue, code);
    }
    return std::nullopt;
}

// Builds the widgets and connects them, with no database access; that waits for Form_Load when the
// form is shown. The widgets, layouts and timer belong to their Qt parents, which delete them.
frmAssesment::frmAssesment(QWidget* parent) : QDialog(parent)
{
    using platform::ui::captionLabel;
    using platform::ui::namedButton;
    setObjectName(QStringLiteral("frmAssesment"));
    setWindowTitle(QStringLiteral("Assesment Entry - OPD Rate"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* frame2 = new QGroupBox(QStringLiteral("* Patient Type *"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* kinds = new QVBoxLayout(frame2);
    optWalkin_ = new QRadioButton(QStringLiteral("&Walk-In"), frame2);
    optWalkin_->setObjectName(QStringLiteral("optWalkin"));
    optReg_ = new QRadioButton(QStringLiteral("&Out Patients"), frame2);
    optReg_->setObjectName(QStringLiteral("optReg"));
    optConfined_ = new QRadioButton(QStringLiteral("InPatients"), frame2);
    optConfined_->setObjectName(QStringLiteral("optConfined"));
    for (auto* o : {optWalkin_, optReg_, optConfined_}) {
        kinds->addWidget(o);
        // The clicked signal fires for the clerk's click but not for setChecked, so Form_Load can
        // preselect Walk-In without running optionClicked.
        connect(o, &QRadioButton::clicked, this, [this] { optionClicked(); });
    }
    auto* addressForm = new QFormLayout;
    kinds->addLayout(addressForm);
    txtAddress_ = platform::ui::labelledBox<QLineEdit>(frame2, addressForm, "txtAddress", QStringLiteral("Address"));
    top->addWidget(frame2);

    auto* fraAssess = new QGroupBox(this);
    fraAssess->setObjectName(QStringLiteral("fraAssess"));
    auto* g = new QGridLayout(fraAssess);
    using platform::ui::labelledBox;
    txtPatName_ = labelledBox<QLineEdit>(fraAssess, g, 0, 1, "txtPatName", QStringLiteral("Last Name"));
    cmdFind_ = namedButton(fraAssess, "cmdFind", QString());
    cmdFind_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdFind_->setAccessibleName(QStringLiteral("Find"));
    cmdFind_->setToolTip(QStringLiteral("Find"));
    g->addWidget(cmdFind_, 0, 2);
    txtFirstName_ = labelledBox<QLineEdit>(fraAssess, g, 0, 4, "txtFirstName", QStringLiteral("First Name"));
    txtMiddleName_ = labelledBox<QLineEdit>(fraAssess, g, 0, 6, "txtMiddleName", QStringLiteral("Middle Name"));
    txtHospNum_ = labelledBox<QLineEdit>(fraAssess, g, 1, 1, "txtHospNum", QStringLiteral("Hospital Number"));
    txtIdnumber_ = labelledBox<QLineEdit>(fraAssess, g, 1, 4, "txtIdnumber", QStringLiteral("Adm. No."));
    txtSex_ = labelledBox<QLineEdit>(fraAssess, g, 1, 6, "txtSex", QStringLiteral("Sex"));
    txtAge_ = labelledBox<QLineEdit>(fraAssess, g, 2, 1, "txtAge", QStringLiteral("Age"));
    txtBdate_ = labelledBox<QLineEdit>(fraAssess, g, 2, 4, "txtBdate", QStringLiteral("Birth Date"));
    txtTelNum_ = labelledBox<QLineEdit>(fraAssess, g, 2, 6, "txtTelNum", QStringLiteral("Tel. No."));
    txtDoctorID_ = labelledBox<QLineEdit>(fraAssess, g, 3, 1, "txtDoctorID", QStringLiteral("Doctor"));
    cmdDoctor_ = namedButton(fraAssess, "cmdDoctor", QStringLiteral("..."));
    cmdDoctor_->setAccessibleName(QStringLiteral("Search doctor"));
    g->addWidget(cmdDoctor_, 3, 2);
    txtDoctor_ = new QLineEdit(fraAssess);
    txtDoctor_->setObjectName(QStringLiteral("txtDoctor"));
    txtDoctor_->setAccessibleName(QStringLiteral("Doctor name"));
    g->addWidget(txtDoctor_, 3, 3, 1, 4);
    chkSenior_ = new QCheckBox(QStringLiteral("&Senior Citizen"), fraAssess);
    chkSenior_->setObjectName(QStringLiteral("chkSenior"));
    g->addWidget(chkSenior_, 4, 1);
    txtAssesNo_ = labelledBox<QLineEdit>(fraAssess, g, 4, 4, "txtAssesNo", QStringLiteral("Assesment No."));
    txtGross_ = labelledBox<QLineEdit>(fraAssess, g, 4, 6, "txtGross", QStringLiteral("Total Charges :"));
    top->addWidget(fraAssess, 1);

    auto* legend = new QHBoxLayout;
    layout->addLayout(legend);
    legend->addWidget(new QLabel(QStringLiteral("Dept. Codes :"), this));
    // The legend has seven labels, and LoadDeptCodes fills no more than there are here.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblCaption%1").arg(i));
        lblCaption_ << label;
        legend->addWidget(label);
    }
    legend->addStretch();

    fmeExams_ = new QGroupBox(this);
    fmeExams_->setObjectName(QStringLiteral("fmeExams"));
    auto* exams = new QVBoxLayout(fmeExams_);
    grdInput_ = new ChargeGrid(fmeExams_);
    grdInput_->setObjectName(QStringLiteral("grdInput"));
    grdInput_->setAccessibleName(QStringLiteral("Charges"));
    grdInput_->setMinimumHeight(platform::ui::twipsToPixels(3600));
    exams->addWidget(grdInput_);
    layout->addWidget(fmeExams_, 1);
    // The timer ticks once a second, but it is started at the end of Form_Load, so that no tick
    // comes before the grid has been set up.
    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    chkStat_ = new QCheckBox(QStringLiteral("&Stat"), this);
    chkStat_->setObjectName(QStringLiteral("chkStat"));
    chkHoliday_ = new QCheckBox(QStringLiteral("&Holiday/Sunday/After 5 P.M."), this);
    chkHoliday_->setObjectName(QStringLiteral("chkHolidaySundayAfter5pm"));
    cmdClear_ = namedButton(this, "cmdClear", QStringLiteral("&Clear"));
    cmdSave_ = namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSavePrint_ = namedButton(this, "cmdSavePrint", QStringLiteral("Save and &Print"));
    cmdCancel_ = namedButton(this, "cmdCancel", QStringLiteral("&Exit"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkStat_);
    bottom->addWidget(chkHoliday_);
    bottom->addLayout(platform::ui::buttonRow({cmdClear_, cmdSave_, cmdSavePrint_, cmdCancel_}));
    layout->addLayout(bottom);

    // These boxes are filled by look-ups or calculation, so typing is blocked while setText still
    // works. The doctor's name is the exception: doctorKey may unlock it.
    for (QLineEdit* box : {txtDoctor_, txtIdnumber_, txtHospNum_, txtFirstName_, txtMiddleName_, txtAssesNo_, txtGross_})
        box->setReadOnly(true);
    upperCaseTyping(txtPatName_);
    // Return in these boxes moves the entry along. The filter sees the key before the box does;
    // unfiltered, it would pass on to the dialog, where Return can press a default button.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPatName_, txtDoctorID_, txtDoctor_})
        w->installEventFilter(this);
    // Unlike clicked, textChanged also fires when code sets the text. Code that fills the patient
    // boxes therefore has to set the name first.
    connect(txtPatName_, &QLineEdit::textChanged, this, [this] { patNameChanged(); });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { Find(); }); });
    connect(cmdDoctor_, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { cmdDoctor_Click(); }); });
    connect(chkSenior_, &QCheckBox::clicked, this, [this] { chkSenior_Click(); });
    connect(chkStat_, &QCheckBox::clicked, this, [this] { markupClicked(true); });
    connect(chkHoliday_, &QCheckBox::clicked, this, [this] { markupClicked(false); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { saveClicked(false); });
    connect(cmdSavePrint_, &QPushButton::clicked, this, [this] { saveClicked(true); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(grdInput_, &ChargeGrid::EditStart, this, [this](bool& cancel) { EditStart(cancel); });
    connect(grdInput_, &ChargeGrid::EnterCell, this, [this] { EnterCell(); });
    connect(grdInput_, &ChargeGrid::KeyPress, this, [this](int key) { KeyPress(key); });
    connect(grdInput_, &ChargeGrid::LookUp, this, [this] { LookUp(); });
    resize(platform::ui::twipsToPixels(14000), platform::ui::twipsToPixels(8500));
}

void frmAssesment::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

// Puts the form in its starting state. The grid stays disabled until Find succeeds, and the save
// buttons until an item code has been looked up. The fixed defaults are set before the two
// database steps, so they stand even if a query fails.
void frmAssesment::Form_Load()
{
    move(0, 0);
    // The pending search is shared beyond this form. A registration left over from earlier would
    // otherwise be taken as new when the picker is cancelled.
    assessmentSearch().SearchNow = false;
    optWalkin_->setChecked(true);
    txtGross_->setText(QStringLiteral("0.00"));
    fmeExams_->setEnabled(false);
    cmdSave_->setEnabled(false);
    cmdSavePrint_->setEnabled(false);
    chkStat_->setChecked(false);
    chkHoliday_->setChecked(false);
    // These two texts are defaults; LoadDeptCodes overwrites the labels from the first one on, as
    // far as it has rows.
    lblCaption_[0]->setText(QStringLiteral("BT - Brachytherapy;"));
    lblCaption_[1]->setText(QStringLiteral("MD - Professional Fee / Readers Fee"));
    platform::ui::guarded([this] {
        LoadDeptCodes();
        Initialize_TableInput();
    });
    Timer1_->start();
    txtPatName_->setFocus();
}

// Writes one active revenue code to each label until either the rows or the labels run out. A row
// with HS and EXAMS shows as "HS- EXAMS". Labels beyond the last row keep their text.
void frmAssesment::LoadDeptCodes()
{
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode WHERE HSActive = 'Y' AND RecordStatus = 'A'"));
    for (int i = 0; i < rows.size() && i < lblCaption_.size(); ++i)
        lblCaption_[i]->setText(rows.value(i, 0).toString() + QStringLiteral("- ") + rows.value(i, 1).toString());
}

// Rebuilds the grid from nothing: the fixed rows and columns go to zero, the size is set, and one
// fixed row and column are put back. It serves the first load, the senior box and Clear. The
// column locks that EnterCell and computeAmount change while lines are entered are reset here too.
void frmAssesment::Initialize_TableInput()
{
    auto& g = *grdInput_;
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setCols(11);
    g.setRows(1);
    g.Refresh();
    g.setFixedCols(1);
    g.setFixedRows(1);
    // Two rows are the headings and one empty entry row, where the cursor is then placed.
    g.setRows(2);
    g.Refresh();
    g.setRow(1);
    g.setCol(col::DeptId);
    // Wide enough for the headings to show whole.
    g.setColWidths({250, 1200, 1200, 3000, 1500, 950, 1100, 1100, 0, 0, 0});
    // Column 0 is the fixed margin, so the ten headings go to columns 1 to 10. The last three
    // belong to the columns of width zero, which carry the row's location and inventory code out
    // of the clerk's sight.
    const QStringList headers{QStringLiteral("Dept Code"), QStringLiteral("Exam Code"), QStringLiteral("Examimantion Description"),
                              QStringLiteral("Type"),       QStringLiteral("Quantity"),  QStringLiteral("Unit Cost"),
                              QStringLiteral("Amount"),     QStringLiteral("LocationID"), QStringLiteral("InventoryCode"),
                              QStringLiteral("FixedAmount")};
    for (int c = 0; c < headers.size(); ++c)
        g.setTextMatrix(0, c + 1, headers[c]);
    g.setColumnTyped(col::DeptId);
    g.setColumnTyped(col::Code);
    // The choices go in as one text, each ended by a line break. Renaming ROUTINE here means
    // changing kRoutine as well.
    g.setColumnList(col::Type, QStringLiteral("STAT\r\nROUTINE\r\n"));
    for (int c : {col::Quantity, col::AmtItem, col::Amount}) {
        g.setColumnNumeric(c);
        g.UnlockColumn(c);
    }
    // These cells are filled by look-ups. A location typed over by hand would send the row's code
    // to a different stock at the next look-up.
    for (int c : {col::Description, acol::LocationID, acol::InventoryCode, acol::FixedAmount})
        g.LockColumn(c);
    // Without markup both surcharge boxes are hidden. Form_Load unticks them before calling this,
    // so a box is not left on where the clerk cannot see it.
    const bool markup = session::state().gIsMarkup;
    chkStat_->setVisible(markup);
    chkHoliday_->setVisible(markup);
}

// Walk-in is the answer when neither of the other two buttons is checked, so there is always a
// valid kind to search with.
PatientKind frmAssesment::kind() const
{
    if (optReg_->isChecked())
        return kOutPatient;
    if (optConfined_->isChecked())
        return kInPatient;
    return kWalkIn;
}

// Clearing a filled name sets off patNameChanged, which empties the numbers and the doctor. A
// patient found under one type is thus not carried over to another.
void frmAssesment::optionClicked()
{
    txtPatName_->clear();
    txtPatName_->setFocus();
}

// A changed name, typed or set by code, drops the identity that went with the old one. Emptying
// the hospital number matters most, because it blocks editing and saving until Find fills it
// again. The doctor's code is cleared separately, as no box shows it.
void frmAssesment::patNameChanged()
{
    for (QLineEdit* box : {txtHospNum_, txtIdnumber_, txtMiddleName_, txtFirstName_, txtDoctor_, txtDoctorID_})
        box->clear();
    doctorCode_.clear();
}

// Shows the number the next assessment would get: a counter of 41 gives HS42, and a missing
// counter row gives HS1. The counter is only read here, so nothing is reserved. The slip prints
// the number that came back from the save, not this one.
void frmAssesment::AssignBatchNo()
{
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT CounterValue FROM Cardio..tbCounters WHERE CounterName = 'AssessmentNum'"));
    txtAssesNo_->setText(QStringLiteral("HS") + QString::number((rows.empty() ? 0 : rows.value(0, 0).toLongLong()) + 1));
}

void frmAssesment::fillFromRecord(const clsAssessInfo& info)
{
    // The name has to come first. Its change signal empties the hospital number, admission number,
    // first name and middle name, so setting it later would wipe what the other lines had just
    // filled.
    txtPatName_->setText(info.LastName);
    txtFirstName_->setText(info.FirstName);
    txtHospNum_->setText(info.HospNumber);
    txtIdnumber_->setText(info.Idnumber);
    txtMiddleName_->setText(info.MiddleName);
    txtSex_->setText(info.Sex);
    txtBdate_->setText(info.BirthDate);
    txtAddress_->setText(info.Barangay);
    txtAge_->setText(info.Age);
    txtTelNum_->setText(info.TelNum);
}

// Looks the patient up directly and, failing that, through the picker. The key is the name box
// unless a number is already held: the hospital number for a walk-in, otherwise an admission
// number longer than one character that is not CASH. A choice in the picker goes into the name box
// and Find calls itself, so a picked patient passes the same checks and is filled in by the same
// code as a typed one.
void frmAssesment::Find()
{
    // Indexed by PatientKind, whose values are 1, 3 and 4. The empty entries at 0 and 2 hold the
    // places in between.
    static const char* const captions[] = {"", "Walk-In Patient", "", "In Patient", "Registered Out Patient"};
    const PatientKind k = kind();
    QString key = txtPatName_->text();
    if (!txtHospNum_->text().isEmpty() && k == kWalkIn)
        key = txtHospNum_->text();
    else if (!isCash(txtIdnumber_->text()) && txtIdnumber_->text().size() > 1)
        key = txtIdnumber_->text();

    auto& info = assessInfo();
    // On success the shared record already holds this patient, even when the cash basis check
    // below refuses them. The form's boxes are filled only after that check.
    if (info.PatientInformationFound(k, 2, key)) {
        // Found directly, the patient is held to the same cash basis as one picked from the list.
        if (k != kWalkIn && !isOnCashBasis(k == kInPatient ? QStringLiteral("I") : QStringLiteral("O"), info.Idnumber)) {
            platform::ui::msgBox(QStringLiteral("Patient is not Under Cash Basis. Contact Billing Department or Use Post Charges."),
                                 platform::ui::vbInformation, QStringLiteral("Message Alert"));
            return;
        }
        fillFromRecord(info);
        // One more keystroke in the name would clear the patient just found, so the box is locked.
        // cmdClear_Click unlocks it.
        txtPatName_->setReadOnly(true);
        fmeExams_->setEnabled(true);
        cmdDoctor_->setFocus();
    } else {
        frmPatientList picker(this);
        picker.ListOption = k;
        picker.SearchString = txtPatName_->text();
        picker.setWindowTitle(QString::fromLatin1(captions[k]));
        platform::ui::showModal(&picker);
        auto& pending = assessmentSearch();
        if (picker.isCancel()) {
            // Closed without a choice: the name box keeps what was typed,
            // unless a walk-in was just registered from the picker.
            if (!pending.SearchNow)
                return;
            // Reset before Find is called again, so that the same registration is not taken up a
            // second time.
            pending.SearchNow = false;
            // The name goes first because changing it empties the hospital number box. With both
            // set, the new number is the search key for a walk-in and for the other kinds alike.
            txtPatName_->setText(pending.HospitalNumber);
            txtHospNum_->setText(pending.HospitalNumber);
            Find();
        } else {
            // Changing the name empties the old numbers, which leaves the picked hospital number
            // as the key for the second Find.
            txtPatName_->setText(picker.HospNumber());
            Find();
            AssignBatchNo();
            txtDoctorID_->setFocus();
        }
    }
    // setChecked does not emit clicked, so the handler is called by hand to restart the grid.
    // After a nested Find this test runs again in the outer call, where the box already ticked
    // prevents a second restart.
    if (!txtHospNum_->text().trimmed().isEmpty() && session::IsSeniorCitizen(txtHospNum_->text().trimmed()) && !chkSenior_->isChecked()) {
        chkSenior_->setChecked(true);
        chkSenior_Click();
    }
}

// The shared requests code works on a context and not on this form's widgets. It gets a copy of
// the form's state, and what it changed is written back here; a field that is not copied back is
// lost with c.
void frmAssesment::cmdDoctor_Click()
{
    auto c = context();
    requests::cmdDoctor_Click(c);
    txtDoctor_->setText(c.doctorName);
    txtDoctorID_->setText(c.doctorIdText);
    doctorCode_ = c.doctorCode;
}

void frmAssesment::doctorKey()
{
    auto c = context();
    // 13 is the carriage return character, so the shared handler acts as it would on Enter in the
    // doctor box.
    requests::txtDoctorId_KeyPress(c, 13);
    txtDoctor_->setText(c.doctorName);
    txtDoctorID_->setText(c.doctorIdText);
    doctorCode_ = c.doctorCode;
    // This handler also brings back whether the button is enabled and the name locked, which
    // cmdDoctor_Click above does not take over.
    cmdDoctor_->setEnabled(c.doctorButtonEnabled);
    txtDoctor_->setReadOnly(c.doctorNameLocked);
    txtDoctor_->setFocus();
}

// Changing the senior box discards the lines entered so far and starts an empty grid. Cutting the
// grid to one row leaves the headings only; the set-up then adds a fresh entry row.
void frmAssesment::chkSenior_Click()
{
    grdInput_->setRows(1);
    platform::ui::guarded([this] { Initialize_TableInput(); });
}

// Goes back to the state before a patient was found: the lines are gone, the grid and save buttons
// are disabled and the name can be typed again. The save buttons are disabled first, so they are
// off even if rebuilding the grid fails.
void frmAssesment::cmdClear_Click()
{
    cmdSave_->setEnabled(false);
    cmdSavePrint_->setEnabled(false);
    grdInput_->setRows(1);
    platform::ui::guarded([this] { Initialize_TableInput(); });
    fmeExams_->setEnabled(false);
    for (QLineEdit* box : {txtFirstName_, txtHospNum_, txtIdnumber_, txtMiddleName_, txtPatName_, txtDoctor_, txtDoctorID_})
        box->clear();
    txtPatName_->setReadOnly(false);
    txtPatName_->setFocus();
}

// Packs the form's state for the shared requests code. It is a snapshot, so each handler takes a
// fresh one just before its call and copies back what it needs. The form kind is InPatient
// whichever patient type is chosen.
requests::EntryContext frmAssesment::context() const
{
    requests::EntryContext c;
    c.form = requests::EntryForm::InPatient;
    c.idNumText = txtIdnumber_->text();
    c.chkStat = chkStat_->isChecked();
    c.chkHolidaySundayAfter5pm = chkHoliday_->isChecked();
    c.doctorIdText = txtDoctorID_->text();
    c.doctorName = txtDoctor_->text();
    c.doctorCode = doctorCode_;
    c.doctorButtonEnabled = cmdDoctor_->isEnabled();
    c.doctorNameLocked = txtDoctor_->isReadOnly();
    return c;
}

// An empty total in the context means there is none to show, and the box keeps the one it has.
void frmAssesment::showGross(const requests::EntryContext& context)
{
    if (!context.grossText.isEmpty())
        txtGross_->setText(context.grossText);
}

// Both surcharge boxes end up here, and stat tells which one was clicked. Qt changes the box
// before it emits clicked, so context() already holds the new state.
void frmAssesment::markupClicked(bool stat)
{
    platform::ui::guarded([&] {
        auto c = context();
        requests::markupClick(*grdInput_, c, stat ? requests::MarkupBox::Stat : requests::MarkupBox::HolidaySundayAfter5pm);
        showGross(c);
    });
}

void frmAssesment::Timer1_Timer()
{
    platform::ui::guarded([this] { repriceNow(); });
}

// The surcharges as the boxes stand, at once rather than at the next tick,
// so that no amount is entered or saved at its base price while a box is on.
void frmAssesment::repriceNow()
{
    // The context carries the state of the boxes in and the total out, while the amounts are
    // changed in the grid itself.
    auto c = context();
    requests::markupTick(*grdInput_, c);
    showGross(c);
}

// Makes Return the step from field to field: name to doctor code, code to doctor name, name to
// grid. Returning True swallows the key, so that it does not also reach the dialog. Other events
// go on to the base class.
bool frmAssesment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtPatName_) {
                platform::ui::guarded([this] {
                    Find();
                    // Kept in the same guarded block as Find, so a look-up that throws skips the
                    // number as well.
                    AssignBatchNo();
                });
                txtDoctorID_->setFocus();
            } else if (watched == txtDoctorID_) {
                platform::ui::guarded([this] { doctorKey(); });
            } else if (watched == txtDoctor_ && grdInput_->isVisible()) {
                grdInput_->setFocus();
            }
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == txtPatName_ && isVisible()) {
        // Leaving the name box by Tab or mouse refreshes the number too. The event is not
        // swallowed, because the box needs its own focus handling.
        platform::ui::guarded([this] { AssignBatchNo(); });
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Save ----

void frmAssesment::saveClicked(bool print)
{
    // Both boxes are tested because a doctor's code can be typed without its name having been
    // looked up.
    if (txtDoctor_->text().isEmpty() || txtDoctorID_->text().isEmpty()) {
        platform::ui::msgBox(QStringLiteral("Pls. supply requesting doctor."), platform::ui::vbInformation, kMessage);
        txtDoctorID_->setFocus();
        return;
    }
    // A refused or failed save leaves the form open with its lines, so the clerk can correct them
    // and try again.
    if (!SaveAssessment())
        return;
    // Printing reports its own errors, so the form closes even when no slip came out. Staying open
    // would invite a second save of the same lines.
    if (print)
        PrintAssessmentSlip();
    accept();
}

// Checks and saves in a fixed order: patient, surcharges, lines, refusals, then the write. A
// reason not to save is collected in failure and shown after the guarded block, once the wait
// cursor is gone. True means a number was assigned, and the caller goes on to print and close only
// then.
bool frmAssesment::SaveAssessment()
{
    if (txtHospNum_->text().trimmed().isEmpty()) {
        platform::ui::msgBox(kSearchFirst, platform::ui::vbInformation, kMessage);
        txtPatName_->setFocus();
        return false;
    }
    QString failure;
    // Emptied before each try, so a number from an earlier one cannot pass for success at the end.
    saved_ = {};
    platform::ui::guarded([&] {
        // Repricing has to come before the lines are read, or the amounts saved could lack a
        // surcharge ticked since the last tick.
        repriceNow();
        const auto lines = gridLines(*grdInput_);
        const AssessmentPatient patient{txtPatName_->text(), txtFirstName_->text(), txtMiddleName_->text(), txtHospNum_->text(),
                                        txtIdnumber_->text(), txtDoctorID_->text(), txtDoctor_->text()};
        // The patient and lines are judged first; the item by item search of unknownItem runs only
        // when they pass.
        if (auto refusal = assessmentRefusal(patient, lines))
            failure = *refusal;
        else if (auto unknown = unknownItem(*grdInput_))
            failure = *unknown;
        if (!failure.isEmpty())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Exceptions are caught inside the wait cursor's span, so that restoreOverrideCursor is
        // reached whatever the save does. A database error adds its reason to the message, another
        // exception gives the plain text.
        try {
            saved_ = saveAssessment(session::userConnection(), patient, lines);
        } catch (const platform::db::DbError& e) {
            failure = platform::ui::withReason(QStringLiteral("Data Not Successfully Saved."), e);
        } catch (const std::exception&) {
            failure = QStringLiteral("Data Not Successfully Saved.");
        }
        QApplication::restoreOverrideCursor();
    });
    if (!failure.isEmpty()) {
        platform::ui::msgBox(failure, platform::ui::vbOKOnly, kMessage);
        return false;
    }
    // No message and no number means the guarded block ended early, for instance because repricing
    // threw. That must not be announced as saved.
    if (saved_.assessNum.isEmpty())
        return false;
    platform::ui::msgBox(QStringLiteral("Data Successfully Saved."), platform::ui::vbOKOnly, kMessage);
    return true;
}

// Runs when the assessment is already stored. An error here is therefore reported together with
// the assessment number and undoes nothing.
void frmAssesment::PrintAssessmentSlip()
{
    auto& s = session::state();
    try {
        // CASH in the admission number is shared by many patients, so the slip shows the hospital
        // number in its place.
        const QString idNum = txtIdnumber_->text() == QLatin1String("CASH") ? txtHospNum_->text() : txtIdnumber_->text();
        // The template receives a plain list, so a value is known by its position only. The empty
        // entry keeps the ones after it in place, and a new value would shift all that follow.
        const QVariantList values{saved_.assessNum.trimmed(),
                                  txtPatName_->text() + QStringLiteral(", ") + txtFirstName_->text() + QLatin1Char(' ') + txtMiddleName_->text().left(1),
                                  QStringLiteral("CASH"),
                                  idNum,
                                  s.gCurrentUser->employeename(),
                                  QString(),
                                  platform::toMdy(session::userConnection().serverNow().date()),
                                  txtDoctor_->text().trimmed(),
                                  txtAge_->text().trimmed(),
                                  txtSex_->text().trimmed(),
                                  txtBdate_->text().trimmed(),
                                  txtTelNum_->text().trimmed(),
                                  txtAddress_->text().trimmed(),
                                  QStringLiteral("OPD")};
        // One client has a slip template of its own. Both templates are given the same list of
        // values.
        const QString file = s.gClientName == QLatin1String("GALV") ? QStringLiteral("Assessmentslip.RPT") : QStringLiteral("Chargeslip_Assessment.RPT");
        session::OpenReport(platform::report::reportPath(file), values);
        // A template that failed to open has said so already.
        if (s.gReport)
            session::ShowReport(false, QString(), true);
    } catch (const std::exception& e) {
        platform::ui::msgBox(QStringLiteral("Assessment %1 was saved; its slip was not printed: %2").arg(saved_.assessNum, QString::fromUtf8(e.what())),
                             platform::ui::vbExclamation);
    }
}

// ---- Grid ----

bool frmAssesment::patientMissing()
{
    if (!txtHospNum_->text().trimmed().isEmpty())
        return false;
    platform::ui::msgBox(kSearchFirst, platform::ui::vbInformation, kMessage);
    txtPatName_->setFocus();
    return true;
}

// Stops editing while there is no patient. The test is cut short on purpose: without focus the
// edit is cancelled silently, with focus patientMissing tells the clerk and its True cancels the
// edit.
void frmAssesment::EditStart(bool& cancel)
{
    // The grid also opens a cell when the form sets its cursor; only the
    // clerk's own typing is told to find the patient first.
    if (txtHospNum_->text().trimmed().isEmpty())
        cancel = !grdInput_->hasFocus() || patientMissing();
}

// Sets the lock on Quantity when the cursor reaches the unit cost, judged by the code in the
// current row. The lock covers the whole column and not one cell, so it is decided anew on each
// such entry.
void frmAssesment::EnterCell()
{
    if (grdInput_->Col() != col::AmtItem)
        return;
    // A fixed-rate exam's quantity stays as looked up; one that cannot be checked stays locked.
    bool fixedRate = true;
    platform::ui::guarded([&] { fixedRate = session::IsFixRateExam(grdInput_->TextMatrix(grdInput_->Row(), col::Code)); });
    if (fixedRate)
        grdInput_->LockColumn(col::Quantity);
    else
        grdInput_->UnlockColumn(col::Quantity);
}

// Answers the grid's look-up request in the two code columns and ignores it elsewhere. The empty
// cell is dealt with before the patient check, so clearing a code brings up no message about a
// missing patient.
void frmAssesment::LookUp()
{
    if (grdInput_->Col() != col::DeptId && grdInput_->Col() != col::Code)
        return;
    // An emptied cell is taken back, not looked up.
    if (grdInput_->Text().trimmed().isEmpty()) {
        // Only an emptied item code takes the line back; an emptied revenue code changes nothing
        // else in the row.
        if (grdInput_->Col() == col::Code)
            platform::ui::guarded([this] { takeBackLine(); });
        return;
    }
    if (patientMissing())
        return;
    platform::ui::guarded([this] {
        if (grdInput_->Col() == col::Code) {
            // The exam catalogue whatever the revenue code, but a drug's or a
            // supply's code is found in its stock: as an exam it could never be saved.
            const QString location = grdInput_->TextMatrix(grdInput_->Row(), acol::LocationID).trimmed();
            if (location.isEmpty())
                SearchExam(grdInput_->Text());
            else
                SearchDrugItem(grdInput_->Text(), location);
            enableSave();
            showTotal();
        } else if (ValidateDeptCode(grdInput_->Text())) {
            showTotal();
        }
    });
}

// Acts on Enter alone, according to the column the cursor is in. Columns without a case of their
// own just have the total refreshed.
void frmAssesment::KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    platform::ui::guarded([this] {
        switch (grdInput_->Col()) {
        case col::DeptId:
            if (!ValidateDeptCode(grdInput_->Text())) {
                // A refused revenue code keeps the cursor in its cell for another try, and the
                // total is left alone.
                grdInput_->setCol(col::DeptId);
                return;
            }
            break;
        // Leaves at once because codeEntered shows the total itself.
        case col::Code: codeEntered(); return;
        case col::Quantity:
        case col::AmtItem: computeAmount(); break;
        default: break;
        }
        showTotal();
    });
}

// Copies the accepted revenue into the current row; on False the row stays as it was. The location
// decides what follows: when it is filled, the row's item code is searched in that stock and not
// in a catalogue.
bool frmAssesment::ValidateDeptCode(const QString& code)
{
    auto& revenue = revenueCode();
    if (!revenue.ValidateRevenue(code))
        return false;
    // The row is written from the shared revenue record and not from the typed text, since the
    // code may have been picked from the list.
    const int row = grdInput_->Row();
    grdInput_->setTextMatrix(row, col::DeptId, revenue.RevenueId());
    grdInput_->setTextMatrix(row, col::Description, revenue.Revenue());
    grdInput_->setTextMatrix(row, acol::InventoryCode, revenue.InventoryCode());
    grdInput_->setTextMatrix(row, acol::LocationID, revenue.LocationID());
    return true;
}

// Chooses the search for an item code: a location means stock, HS an exam, MD a reader's fee, and
// the rest is other revenue. The location comes first, so a row that has one goes to stock even
// under HS or MD.
void frmAssesment::codeEntered()
{
    const int row = grdInput_->Row();
    const QString code = grdInput_->TextMatrix(row, col::Code);
    const QString revenue = grdInput_->TextMatrix(row, col::DeptId).trimmed();
    const QString location = grdInput_->TextMatrix(row, acol::LocationID).trimmed();
    if (!location.isEmpty())
        SearchDrugItem(code, location);
    else if (revenue == QLatin1String("HS"))
        SearchExam(code);
    else if (revenue == QLatin1String("MD"))
        SearchReaderFee();
    else
        SearchOtherRevenue(code);
    // Code and revenue are read from the grid again, because the search may have replaced the
    // typed code with the one that was picked.
    if (IsItemEntered(grdInput_->TextMatrix(row, col::Code), grdInput_->TextMatrix(row, col::DeptId))) {
        platform::ui::msgBox(QStringLiteral("You have already entered that item."), platform::ui::vbInformation, kMessage);
        // The row stays, its revenue code only: nothing of the refused item is counted or saved.
        grdInput_->setTextMatrix(row, col::Code, QString());
        for (int c : kLookedUp)
            grdInput_->setTextMatrix(row, c, QString());
        restoreRevenue();
        grdInput_->setCol(col::DeptId);
    }
    enableSave();
    showTotal();
}

// The list names the cells to blank besides the code. The total is worked out again whether or not
// the revenue's name had to be put back.
void frmAssesment::takeBackLine()
{
    if (!grdInput_->TakeBackLine(kLookedUp))
        restoreRevenue();
    showTotal();
}

// The revenue's own name goes back where an item's stood.
void frmAssesment::restoreRevenue()
{
    const QString revenue = grdInput_->TextMatrix(grdInput_->Row(), col::DeptId).trimmed();
    // Going through ValidateDeptCode restores the location and inventory code along with the name.
    // It can open the pick list if the code no longer matches exactly.
    if (!revenue.isEmpty())
        ValidateDeptCode(revenue);
}

// Finds an exam, prices it for the patient type and fills the current row. A search the clerk
// cancelled ends silently and one without a result gives a message; both leave the row untouched.
void frmAssesment::SearchExam(const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(code, hospital::clsTalvo::HSExam)) {
        if (!search.Cancelled)
            platform::ui::msgBox(QStringLiteral("Item Code does not exist."), platform::ui::vbOKOnly, kMessage);
        return;
    }
    // Taken as a copy, since the search object is shared and its record changes with the next
    // search.
    const hospital::HSExamEntry exam = search.HSExamRecord;
    // Kept for computeAmount, which locks the Amount column when the last exam looked up has a
    // fixed rate.
    lastExamFixRate_ = exam.Fixrate.trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    const QString idNum = txtIdnumber_->text();
    // The room class is fetched inside the lambda, so the database is asked for it only if the
    // in-patient pricing calls for it.
    const Money rate = assessmentExamRate(exam, kind(), [&] { return requests::sharedFunction().GetRoomClass(*session::state().gConnection, idNum); });
    const int row = grdInput_->Row();
    grdInput_->setTextMatrix(row, col::Code, exam.ResultCode);
    grdInput_->setTextMatrix(row, col::Description, exam.HSExam);
    grdInput_->setTextMatrix(row, col::Type, kRoutine);
    // With a quantity of one the amount equals the unit cost, so both cells get the same rate.
    // computeAmount takes over once the clerk changes either figure.
    grdInput_->setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grdInput_->setTextMatrix(row, col::AmtItem, rate.formatHash00());
    grdInput_->setTextMatrix(row, col::Amount, rate.formatHash00());
    // An exam entered before its revenue code is filed under HS, which the duplicate check and
    // unknownItem rely on. A revenue code already there is kept.
    if (grdInput_->TextMatrix(row, col::DeptId).trimmed().isEmpty())
        grdInput_->setTextMatrix(row, col::DeptId, QStringLiteral("HS"));
    grdInput_->setCol(col::Description);
}

// Works like SearchExam, with two differences: the row's revenue code is handed to the search
// beforehand, and the price is RateA whatever the patient type.
void frmAssesment::SearchOtherRevenue(const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    const int row = grdInput_->Row();
    search.SearchMode = true;
    search.OtherSectionID = grdInput_->TextMatrix(row, col::DeptId);
    if (!search.SearchListing(code, hospital::clsTalvo::OtherRevenue)) {
        if (!search.Cancelled)
            platform::ui::msgBox(QStringLiteral("Item Code does not exist."), platform::ui::vbOKOnly, kMessage);
        return;
    }
    const hospital::OtherRevenueEntry item = search.OtherRevenueRecord;
    grdInput_->setTextMatrix(row, col::Code, item.ResultCode);
    grdInput_->setTextMatrix(row, col::Description, item.OtherRevenue);
    grdInput_->setTextMatrix(row, col::Type, kRoutine);
    grdInput_->setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grdInput_->setTextMatrix(row, col::AmtItem, item.RateA.formatHash00());
    grdInput_->setTextMatrix(row, col::Amount, item.RateA.formatHash00());
    grdInput_->setTextMatrix(row, col::DeptId, grdInput_->TextMatrix(row, col::DeptId).trimmed());
    grdInput_->setCol(col::Type);
}

// Picks a doctor for a reader's fee. The search starts with empty text, so what was typed in the
// code cell is not used. No price is written here; the amount comes from the unit cost entered
// later, through computeAmount.
void frmAssesment::SearchReaderFee()
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(QString(), hospital::clsTalvo::Doctor)) {
        if (!search.Cancelled)
            platform::ui::msgBox(QStringLiteral("Item Code does not exist."), platform::ui::vbOKOnly, kMessage);
        return;
    }
    const auto& d = search.DoctorRecord;
    const int row = grdInput_->Row();
    grdInput_->setTextMatrix(row, col::Code, d.ResultCode);
    grdInput_->setTextMatrix(row, col::Description, d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    grdInput_->setTextMatrix(row, col::Type, kRoutine);
    grdInput_->setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grdInput_->setTextMatrix(row, col::DeptId, grdInput_->TextMatrix(row, col::DeptId).trimmed());
    grdInput_->setCol(col::Quantity);
}

bool frmAssesment::SearchDrugItem(const QString& typed, const QString& location)
{
    auto& s = session::state();
    const int row = grdInput_->Row();
    // In a fresh row the description still holds the revenue's name, which makes a fitting title
    // for the list.
    s.gDrugList->ListTitle = properCase(grdInput_->TextMatrix(row, col::Description));
    s.gDrugList->DrugsORCSR = false;
    // Text that parses as a number is taken as the code itself: 1045 is looked up at once, while a
    // name such as GAUZE goes to the list for this location.
    const QString code = Money::parse(typed.trimmed()) ? typed.trimmed() : s.gDrugList->ShowList(typed, true, location);
    auto& drug = *s.gDrug->Drug;
    // An empty code is refused before the stock is searched, and the row is written only after the
    // item was found there.
    if (code.isEmpty() || !drug.SearchDrug(code, location)) {
        platform::ui::msgBox(QStringLiteral("Item not found on file."), platform::ui::vbInformation);
        return false;
    }
    grdInput_->setTextMatrix(row, col::Code, code);
    grdInput_->setTextMatrix(row, col::Description, drug.DrugName);
    grdInput_->setTextMatrix(row, col::AmtItem, drug.Invent.SellingPriceOut.format0_00());
    grdInput_->setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    return true;
}

// Other rows only: the row being entered is never its own duplicate.
bool frmAssesment::IsItemEntered(const QString& code, const QString& revenue) const
{
    // Rows still waiting for a code have an empty one, and without this test they would count as
    // duplicates of each other.
    if (code.isEmpty())
        return false;
    // Both parts must match, so the same code under another revenue is a different item and is
    // allowed.
    for (int r = 1; r < grdInput_->Rows(); ++r)
        if (r != grdInput_->Row() && grdInput_->TextMatrix(r, col::Code) == code && grdInput_->TextMatrix(r, col::DeptId) == revenue)
            return true;
    return false;
}

// Sets the amount to unit cost times quantity: 150.00 times 3 gives 450.00. An empty quantity
// skips the multiplication and leaves the default Money.
void frmAssesment::computeAmount()
{
    const int row = grdInput_->Row();
    const QString quantityText = grdInput_->TextMatrix(row, col::Quantity).trimmed();
    Money amount;
    if (!quantityText.isEmpty())
        amount = Money::fromText(grdInput_->TextMatrix(row, col::AmtItem)).times(Money::fromText(quantityText));
    grdInput_->setTextMatrix(row, col::Amount, amount.formatHash00());
    if (lastExamFixRate_)
        grdInput_->LockColumn(col::Amount);
    else
        grdInput_->UnlockColumn(col::Amount);
    grdInput_->setCol(col::AmtItem);
    // Repricing comes last because the amount just written is the plain product, and the
    // surcharges have to be applied to that.
    repriceNow();
}

// Adds up the Amount column afresh on each call instead of keeping a running sum, so edited,
// refused and taken back lines need no correction. Lines of 450.00 and 200.00 show 650.00.
void frmAssesment::showTotal()
{
    Money total;
    for (int r = 1; r < grdInput_->Rows(); ++r)
        total += Money::fromText(grdInput_->TextMatrix(r, col::Amount));
    txtGross_->setText(total.format0_00());
}

// Enabled buttons only mean that a code has been entered; whether the assessment can be saved is
// decided in SaveAssessment.
void frmAssesment::enableSave()
{
    cmdSave_->setEnabled(true);
    cmdSavePrint_->setEnabled(true);
}

} // namespace cashier
