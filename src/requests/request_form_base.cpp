#include "requests/request_form_base.h"

#include "platform/core/date_text.h"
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

QLineEdit* box(QWidget* parent, const QString& name, int maxLength = 0, bool readOnly = true)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    // A long name or company shows from its start, not its end; a box being
    // typed into keeps its caret where the typing is.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (edit->isReadOnly())
            edit->setCursorPosition(0);
    });
    return edit;
}

// Rewriting a box with its own text would drop the clerk's caret and selection.
void setIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Wide enough to show `chars` characters whole: names, numbers and dates are read at a glance.
void showChars(QLineEdit* edit, int chars)
{
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('M'))) * 3 / 4 + 12);
}


} // namespace

void RequestFormBase::loadWalkInHeader(const QString& hospNum)
{
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (rows.empty())
        return;
    const auto row = rows.first();
    txtIdNum->setText(hospNum);
    txtHospNum->setText(row.text(u"HospNum"));
    txtAdmDate->setText(platform::toMdy(QDate::currentDate()));
    txtLname->setText(row.text(u"LastName"));
    txtFname->setText(row.text(u"FirstName"));
    txtMname->setText(row.text(u"MiddleName"));
    txtAge->setText(row.text(u"Age"));
    txtSex->setText(row.text(u"Sex"));
    txtBdate->setText(platform::toMdy(row.dateTime(u"BirthDate").date()));
    txtRoom->setText(QStringLiteral("OPD"));
}

std::optional<RequestFormBase::VisitHeader> RequestFormBase::loadVisitHeader(const QString& idNum)
{
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum});
    if (rows.empty())
        return std::nullopt;
    const auto row = rows.first();
    txtIdNum->setText(idNum);
    txtHospNum->setText(row.text(u"HospNum"));
    txtAdmDate->setText(platform::toMdy(row.dateTime(u"AdmDate").date()));
    DoctorCode = row.text(u"doctorid1");
    AccountNum = row.text(u"AccountNum");
    hospital::PatientMasterRecord& m = *s.gPatientMaster;
    const bool loaded = m.LoadPatient(row.text(u"HospNum"));
    if (loaded) {
        txtLname->setText(m.LastName);
        txtFname->setText(m.FirstName);
        txtMname->setText(m.MiddleName);
        txtAge->setText(m.Age);
        txtSex->setText(m.Sex);
        txtBdate->setText(m.BirthDate);
    }
    txtRoom->setText(QStringLiteral("OPD"));
    return VisitHeader{row.text(u"Doctor"), loaded};
}

RequestFormBase::RequestFormBase(EntryForm kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    const bool in = kind == EntryForm::InPatient;
    const int nameLength = in ? 15 : 30;

    fraPatient = new QGroupBox(QStringLiteral("Patient's Information"), this);
    txtLname = box(fraPatient, QStringLiteral("txtLname"), nameLength);
    txtFname = box(fraPatient, QStringLiteral("txtFname"), nameLength);
    txtMname = box(fraPatient, QStringLiteral("txtMname"), nameLength);
    txtBdate = box(fraPatient, QStringLiteral("txtBdate"));
    txtAge = box(fraPatient, QStringLiteral("txtAge"));
    txtSex = box(fraPatient, QStringLiteral("txtSex"));
    txtWeight = box(fraPatient, QStringLiteral("txtWeight"));
    txtHeight = box(fraPatient, QStringLiteral("txtHeight"));
    for (QLineEdit* e : {txtLname, txtFname, txtMname})
        showChars(e, 16);
    showChars(txtBdate, 10);
    // Room for a weight or height with decimals ("158.5").
    for (QLineEdit* e : {txtWeight, txtHeight})
        showChars(e, 5);
    auto* patient = new QGridLayout(fraPatient);
    const auto place = [](QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* field, int row, int col) {
        grid->addWidget(platform::ui::captionLabel(parent, caption, field), row, col);
        grid->addWidget(field, row, col + 1);
    };
    place(patient, fraPatient, QStringLiteral("Family Name "), txtLname, 0, 0);
    place(patient, fraPatient, QStringLiteral("Given Name  "), txtFname, 1, 0);
    place(patient, fraPatient, QStringLiteral("Middle Name "), txtMname, 2, 0);
    place(patient, fraPatient, QStringLiteral("Birth Date"), txtBdate, 0, 2);
    place(patient, fraPatient, QStringLiteral("Age"), txtAge, 1, 2);
    place(patient, fraPatient, QStringLiteral("Sex"), txtSex, 2, 2);
    place(patient, fraPatient, QStringLiteral("Weight"), txtWeight, 0, 4);
    place(patient, fraPatient, QStringLiteral("Height"), txtHeight, 1, 4);

    fraHospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    txtHospNum = box(fraHospital, QStringLiteral("txtHospNum"), 15);
    txtIdNum = box(fraHospital, QStringLiteral("txtIdNum"), 20);
    txtAdmDate = box(fraHospital, QStringLiteral("txtAdmDate"), 15);
    txtRoom = box(fraHospital, QStringLiteral("txtRoom"));
    txtCompany = box(fraHospital, QStringLiteral("txtCompany"));
    txtDoctorID = box(fraHospital, QStringLiteral("txtDoctorID"), 0, false);
    txtDoctor = box(fraHospital, QStringLiteral("txtDoctor"));
    cmdDoctor = platform::ui::namedButton(fraHospital, "cmdDoctor", QStringLiteral("..."));
    txtOrNo = box(fraHospital, QStringLiteral("txtOrNo"), 0, !in);
    txtAmount = box(fraHospital, QStringLiteral("txtAmount"));
    for (QLineEdit* e : {txtHospNum, txtIdNum, txtAdmDate, txtRoom})
        showChars(e, 10);
    for (QLineEdit* e : {txtCompany, txtDoctor})
        showChars(e, 20);
    auto* hospital = new QGridLayout(fraHospital);
    place(hospital, fraHospital, QStringLiteral("Hospital No."), txtHospNum, 0, 0);
    place(hospital, fraHospital, QStringLiteral("Admission No."), txtIdNum, 1, 0);
    place(hospital, fraHospital, QStringLiteral("Admission Date"), txtAdmDate, 2, 0);
    place(hospital, fraHospital, QStringLiteral("Room No."), txtRoom, 0, 2);
    place(hospital, fraHospital, QStringLiteral("Company"), txtCompany, 1, 2);
    place(hospital, fraHospital, in ? QStringLiteral("Req. Doctor") : QStringLiteral("Doctor"), txtDoctorID, 2, 2);
    hospital->addWidget(txtDoctor, 2, 4);
    hospital->addWidget(cmdDoctor, 2, 5);
    txtDoctor->setAccessibleName(QStringLiteral("Doctor's name"));
    cmdDoctor->setAccessibleName(QStringLiteral("Doctors"));
    lblOrNum = platform::ui::captionLabel(fraHospital, QStringLiteral("OR No."), txtOrNo);
    lblOrNum->setObjectName(QStringLiteral("lblOrNum"));
    hospital->addWidget(lblOrNum, 3, 0);
    hospital->addWidget(txtOrNo, 3, 1);
    lblAmount = platform::ui::captionLabel(fraHospital, QStringLiteral("Amount"), txtAmount);
    lblAmount->setObjectName(QStringLiteral("lblAmount"));
    hospital->addWidget(lblAmount, 3, 2);
    hospital->addWidget(txtAmount, 3, 3);

    fraExams = new QGroupBox(QStringLiteral("Exams Requested"), this);
    grdInput = new platform::ui::ChargeGrid(fraExams);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->setAccessibleName(QStringLiteral("Exams Requested"));
    txtGross = box(fraExams, QStringLiteral("txtGross"));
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

    using platform::ui::ChargeGrid;
    connect(grdInput, &ChargeGrid::EnterCell, this, &RequestFormBase::grdInput_EnterCell);
    connect(grdInput, &ChargeGrid::LookUp, this, &RequestFormBase::grdInput_CellEdited);
    connect(grdInput, &ChargeGrid::CellChange, this, &RequestFormBase::grdInput_CellChange);
    connect(grdInput, &ChargeGrid::KeyPress, this, &RequestFormBase::grdInput_KeyPress);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdDoctor, &QPushButton::clicked, this, [this] {
        lookUp([](EntryContext& context) { cmdDoctor_Click(context); });
    });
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

void RequestFormBase::clearForm()
{
    for (QLineEdit* e : {txtLname, txtFname, txtMname, txtBdate, txtAge, txtSex, txtWeight, txtHeight, txtHospNum, txtIdNum,
                         txtAdmDate, txtRoom, txtCompany, txtDoctorID, txtDoctor, txtOrNo, txtAmount})
        e->clear();
    txtGross->setText(QStringLiteral("0.00"));
    txtDoctor->setReadOnly(true);
    cmdDoctor->setEnabled(true);
    // Unticked by the load, not by the clerk: no markup pass over the last opening's rows.
    for (QCheckBox* c : {chkPortable, chkStat, chkHolidaySundayAfter5pm}) {
        const QSignalBlocker quiet(c);
        c->setChecked(false);
    }
    lblOrNum->setEnabled(false);
    txtOrNo->setEnabled(false);
    txtAmount->setEnabled(false);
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

void RequestFormBase::showWardDoctor(const QString& code, const QString& name)
{
    txtDoctorID->setText(code.isEmpty() ? QStringLiteral("0") : code);
    txtDoctor->setText(name.isEmpty() ? QStringLiteral("0") : name);
}

void RequestFormBase::preloadWardRequests(const QString& idNum, const PreloadPolicy& policy)
{
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_hrtcommsearchexam"), {idNum});
    if (!rows.empty()) {
        const int n = rows.size();
        shapeGrid(n);
        for (int c : policy.wardLocks)
            grdInput->LockColumn(c);
        NurseRequestNums = QStringList(n + 1, QString());
        showWardDoctor(rows.first().text(u"reqDocID"), rows.first().text(u"ReqDocName"));
        const QString visit = txtIdNum->text().trimmed();
        const bool hmo = s.gIsHMO && Check_IfHMO(visit);
        const bool foundation = s.gIsVarsenne && isVarsennePatient(visit);
        // A load opens no pick list: a ward's code that is not on file keeps what the ward wrote.
        hospital::ExactLookups exact(*s.gCodeSearch);
        for (int i = 0; i < n; ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            const QString item = row.text(u"itemid");
            setCell(r, col::DeptId, QStringLiteral("HS"));
            setCell(r, col::Code, item);
            setCell(r, col::Description, row.text(u"exam"));
            setCell(r, col::Type, policy.typeText);
            setCell(r, col::Quantity, row.text(u"quantity"));
            if (policy.wardAmount) {
                setCell(r, col::Amount, row.text(u"Amount"));
                setCell(r, col::AmtItem, row.text(u"Amount"));
            }
            setCell(r, col::Revenue, policy.wardRevenueOfRow ? row.text(u"RevenueId") : QStringLiteral("HS"));
            if (s.gCodeSearch->SearchListing(item, hospital::clsTalvo::HSExam))
                if (const auto rate = policy.wardRate(s.gCodeSearch->HSExamRecord, hmo, foundation))
                    writeRate(r, *rate);
            NurseRequestNums[r] = row.text(u"RequestNum");
        }
        showTotal();
    }
    grdInput->setRow(1);
    grdInput->setCol(policy.wardStartCol);
    if (policy.enablesSave) {
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
    }
    UnsavedChanges = true;
}

Money RequestFormBase::preloadCashAssessment(const PreloadPolicy& policy)
{
    lblOrNum->setEnabled(true);
    txtOrNo->setEnabled(true);
    txtAmount->setEnabled(true);
    txtOrNo->setText(CashOrNum());
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {CashOrNum()});
    Money total;
    if (!rows.empty()) {
        shapeGrid(rows.size());
        for (int c : policy.cashLocks)
            grdInput->LockColumn(c);
        for (int i = 0; i < rows.size(); ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            // The save tells a paid exam by its Dept.ID and posts it under "HS".
            setCell(r, col::DeptId, row.text(u"RevenueId"));
            setCell(r, col::Code, row.text(u"itemid"));
            setCell(r, col::Description, row.text(u"exam"));
            setCell(r, col::Type, policy.typeText);
            setCell(r, col::Quantity, row.text(u"quantity"));
            setCell(r, col::Amount, row.text(u"Amount"));
            setCell(r, col::Revenue, QStringLiteral("HS"));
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

bool RequestFormBase::isVarsennePatient(const QString& idNum) const
{
    return requests::isVarsennePatient(kind_, idNum);
}

bool RequestFormBase::Check_IfHMO(const QString& idNum) const { return requests::Check_IfHMO(idNum); }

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

void RequestFormBase::applyContext(const EntryContext& c)
{
    setIfChanged(txtDoctorID, c.doctorIdText);
    setIfChanged(txtDoctor, c.doctorName);
    DoctorCode = c.doctorCode;
    cmdDoctor->setEnabled(c.doctorButtonEnabled);
    txtDoctor->setReadOnly(c.doctorNameLocked);
    if (c.focusDoctorName)
        txtDoctor->setFocus();
    if (!c.grossText.isEmpty())
        setIfChanged(txtGross, c.grossText);
}

// The doctor-code box hands every typed key to the doctor look-up first;
// the doctor-name box upper-cases what is typed.
bool RequestFormBase::eventFilter(QObject* watched, QEvent* event)
{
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
    if (keyAscii == 0)
        return false;
    if (watched == txtDoctor) {
        if (txtDoctor->isReadOnly())
            return false;
        const int upper = session::state().gKeyPress->AllUppers(keyAscii);
        if (upper == keyAscii)
            return false;
        txtDoctor->insert(QString(QChar(upper)));
        return true;
    }
    int answer = 0;
    // A doctor look-up that failed has said so; the typed code stays as it is.
    if (!lookUp([&](EntryContext& c) { answer = txtDoctorId_KeyPress(c, keyAscii); }))
        return true;
    if (keyAscii == 13 || answer == 0)
        return true;
    if (answer == keyAscii)
        return false;
    txtDoctorID->insert(QString(QChar(answer)));
    return true;
}

} // namespace requests
