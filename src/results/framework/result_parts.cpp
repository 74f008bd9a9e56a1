/*
 * Builds the boxes that result forms share and runs the look-ups behind them. The panels only
 * display a header's text. The staff and zip rows watch their boxes through event filters, turn a
 * button click, Enter or a loss of focus into a search, and write a hit back into the boxes. Staff
 * rows search through the session's one code search object, so each look-up sets its mode first
 * and reads the record straight after.
 */
#include "results/framework/result_parts.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace results {

namespace {

QLineEdit* readOnlyBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = platform::ui::labelledBox(parent, grid, row, column, name, caption);
    box->setReadOnly(true);
    // Tab passes the box by, while a click still lets its text be selected and copied.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// The width the box needs to show `text` whole, as its style frames a line.
int widthShowing(const QLineEdit& box, const QString& text)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QMargins margins = box.textMargins(), contents = box.contentsMargins();
    // The line keeps two pixels each side of its text, and one for the caret.
    const int inner = box.fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right() + contents.left() + contents.right();
    // The style adds its own frame to the inner size: a text 100 pixels wide, without margins,
    // gives an inner width of 105.
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, box.fontMetrics().height()), &box).width();
}

bool isEnter(QEvent* event)
{
    // The type is checked before the cast, as the filters see events of every kind. Return is the
    // main key, Enter the keypad's.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PatientPanel::PatientPanel(QWidget* parent) : QGroupBox(QStringLiteral("Patient's Information"), parent)
{
    setObjectName(QStringLiteral("fraPatient"));
    auto* grid = new QGridLayout(this);
    txtLname = readOnlyBox(this, grid, 0, 1, "txtLname", QStringLiteral("Family Name "));
    txtFname = readOnlyBox(this, grid, 1, 1, "txtFname", QStringLiteral("Given Name  "));
    txtMname = readOnlyBox(this, grid, 2, 1, "txtMname", QStringLiteral("Middle Name "));
    txtBdate = readOnlyBox(this, grid, 0, 3, "txtBdate", QStringLiteral("Birth Date"));
    txtAge = readOnlyBox(this, grid, 1, 3, "txtAge", QStringLiteral("Age"));
    txtSex = readOnlyBox(this, grid, 2, 3, "txtSex", QStringLiteral("Sex"));
}

// Hides QWidget's `show()` without arguments; use `setVisible(true)` to make the panel itself
// visible.
void PatientPanel::show(const PatientHeader& h)
{
    txtLname->setText(h.lastName);
    txtFname->setText(h.firstName);
    txtMname->setText(h.middleName);
    txtBdate->setText(h.birthDate);
    txtAge->setText(h.age);
    txtSex->setText(h.sex);
}

HospitalPanel::HospitalPanel(QWidget* parent) : QGroupBox(QStringLiteral("Hospital Information"), parent)
{
    setObjectName(QStringLiteral("fraHospital"));
    auto* grid = new QGridLayout(this);
    txtRequestNum = readOnlyBox(this, grid, 0, 1, "txtRequestNum", QStringLiteral("Trans. No."));
    txtRoom = readOnlyBox(this, grid, 1, 1, "txtRoom", QStringLiteral("Room No."));
    txtTransDate = readOnlyBox(this, grid, 2, 1, "txtTransDate", QStringLiteral("Trans. Date"));
    txtIdNum = readOnlyBox(this, grid, 0, 3, "txtIdNum", QStringLiteral("Admission No."));
    txtHospNum = readOnlyBox(this, grid, 1, 3, "txtHospNum", QStringLiteral("Hospital No."));
    txtAdmDate = readOnlyBox(this, grid, 2, 3, "txtAdmDate", QStringLiteral("Admission Date"));
    // A request's date may come with its time of day, an admission number
    // has up to ten digits: each box grows to show its text whole.
    for (QLineEdit* box : {txtRequestNum, txtRoom, txtTransDate, txtIdNum, txtHospNum, txtAdmDate})
        connect(box, &QLineEdit::textChanged, this,
                [box](const QString& text) { box->setMinimumWidth(std::max(box->minimumWidth(), widthShowing(*box, text))); });
}

// Leaves the request number and its date untouched, as the header is not their source here. A long
// text widens its box, and a shorter one later does not narrow it.
void HospitalPanel::show(const PatientHeader& h)
{
    txtHospNum->setText(h.hospNum);
    txtIdNum->setText(h.idNum);
    txtRoom->setText(h.room);
    txtAdmDate->setText(h.admissionDate);
}

void HospitalPanel::fitTransDateWithTime()
{
    // The samples have two digits for month, day and hour, the longest such text. The minimum is
    // set outright, not grown, so it can also lower an earlier one.
    txtTransDate->setMinimumWidth(widthShowing(*txtTransDate, QStringLiteral("12/31/2026 12:00:00 AM")));
    txtAdmDate->setMinimumWidth(widthShowing(*txtAdmDate, QStringLiteral("12/31/2026")));
}

namespace {

QLineEdit* namedBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

StaffRow::StaffRow(QWidget* parent, const char* codeName, const char* buttonName, const char* nameName, StaffLookupRule buttonRule,
                   StaffLookupRule enterRule, StaffRowOptions options)
    // Members are made in their order, which is the focus order: code, button, name.
    : QObject(parent), code(namedBox(parent, codeName)), button(platform::ui::namedButton(parent, buttonName, QStringLiteral("..."))),
      name(namedBox(parent, nameName)), buttonRule_(buttonRule), enterRule_(enterRule), options_(options)
{
    watchBoxes();
}

// The code box must already have a parent, which becomes the row's owner; without one nothing
// would delete the row.
StaffRow::StaffRow(QLineEdit* codeBox, QPushButton* buttonBox, QLineEdit* nameBox, StaffLookupRule buttonRule, StaffLookupRule enterRule,
                   StaffRowOptions options)
    : QObject(codeBox->parent()), code(codeBox), button(buttonBox), name(nameBox), buttonRule_(buttonRule), enterRule_(enterRule),
      options_(options)
{
    watchBoxes();
}

void StaffRow::watchBoxes()
{
    // A NameBox rule normally listens in the name box. With `enterInCodeBox` it listens in the
    // code box, yet `lookUp` still searches by the name. Capitals follow the box chosen here.
    QLineEdit* entered = enterRule_.key == StaffLookupRule::Key::NameBox && !options_.enterInCodeBox ? name : code;
    entered->installEventFilter(this);
    if (options_.capitals)
        typedInCapitals(*entered);
    connect(button, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { lookUp(buttonRule_); }); });
}

void StaffRow::set(const QString& c, const QString& n)
{
    code->setText(c);
    name->setText(n);
}

// With `drOnLoad`, "A B" is shown as "DR. A B", while an empty name stays empty. The kept code is
// not changed; `keep` does that.
void StaffRow::load(const QString& c, const QString& n)
{
    set(c, options_.drOnLoad && !n.isEmpty() ? QStringLiteral("DR. ") + n : n);
}

bool StaffRow::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnter(event)) {
        platform::ui::guarded([this] { lookUp(enterRule_); });
        // Enter ends here, hit or miss; passed on, it could press the dialog's default button.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void StaffRow::lookUp(const StaffLookupRule& rule)
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    // The search object is shared, so the mode is set anew each time, whatever its last user left.
    search.SearchMode = true;
    const QString key = rule.key == StaffLookupRule::Key::NameBox ? name->text() : code->text();
    const bool found = search.SearchListing(key, hospital::clsTalvo::Doctor);
    if (found) {
        name->setText(doctorName(search.DoctorRecord, rule.style));
        code->setText(search.DoctorRecord.ResultCode);
        if (rule.keepsCode)
            kept_ = search.DoctorRecord.ResultCode;
    }
    // This follows a hit as well as a miss: the code box is judged as it stands now, so a miss
    // with an emptied code box removes the old name.
    if (rule.clearsWhenEmpty && code->text().isEmpty())
        name->clear();
    // The step starts from the code box, whichever box was read. In a row that made its own boxes
    // this is the button, unless the form sets another tab order.
    if (found ? rule.moveOn : rule.moveOnMiss)
        code->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

ZipRow::ZipRow(QWidget* parent) : QObject(parent)
{
    txtZipCode = new QLineEdit(parent);
    txtZipCode->setObjectName(QStringLiteral("txtZipCode"));
    cmdZip = platform::ui::namedButton(parent, "cmdZip", QStringLiteral("..."));
    txtTown = new QLineEdit(parent);
    txtTown->setObjectName(QStringLiteral("txtTown"));
    txtZipCode->installEventFilter(this);
    connect(cmdZip, &QPushButton::clicked, this, [this] {
        // Marked before the focus moves, because leaving the box runs `check`, which reads the
        // mark.
        searched_ = true;
        // A hidden or disabled box cannot take the focus and so would never lose it; the check is
        // run directly.
        if (!txtZipCode->isVisible() || !txtZipCode->isEnabled()) {
            platform::ui::guarded([this] { check(); });
            return;
        }
        // The box takes the focus just to lose it again: that loss starts the look-up through the
        // event filter.
        txtZipCode->setFocus(Qt::OtherFocusReason);
        txtZipCode->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    });
}

// Filling the boxes starts no look-up, since the search depends on the focus and not on the text.
void ZipRow::show(const PatientHeader& h)
{
    txtZipCode->setText(h.zipCode);
    txtTown->setText(h.town);
}

bool ZipRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtZipCode && event->type() == QEvent::FocusOut)
        platform::ui::guarded([this] { check(); });
    // The event goes on to the box, which still has its own work to do on losing the focus.
    return QObject::eventFilter(watched, event);
}

void ZipRow::check()
{
    // The mark is cleared as it is read, so it serves one check; leaving an empty box later does
    // nothing.
    const bool searched = std::exchange(searched_, false);
    if (txtZipCode->text().isEmpty() && !searched)
        return;
    ZipTown zip;
    // With "1000" in the box, a button search passes an empty key if `buttonListsAll` is set and
    // "1000" if not. A miss leaves both boxes as they were.
    if (lookUpZip(searched && buttonListsAll ? QString() : txtZipCode->text(), zip)) {
        txtZipCode->setText(zip.zipCode);
        txtTown->setText(zip.town);
    } else if (txtZipCode->isVisible()) {
        // The focus is still on its way to the next widget, so taking it back waits for the event
        // loop. With the box as context, the call is dropped if the box is deleted first.
        QTimer::singleShot(0, txtZipCode, [box = txtZipCode] { box->setFocus(Qt::OtherFocusReason); });
    }
}

TechnicianBox::TechnicianBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtTechnician"));
    setAccessibleName(QStringLiteral("Technician"));
    setReadOnly(true);
}

// Needs a current user in the session; a later change of user shows only at the next call.
void TechnicianBox::showCurrentUser() { setText(session::state().gCurrentUser->employeename()); }

void typedInCapitals(QWidget& box)
{
    platform::ui::mapTypedKeys(box, [](int key) {
        // The key rule is fetched at each key, so the box may be made before the session has one;
        // until then keys pass unchanged.
        const auto& keys = session::state().gKeyPress;
        return keys ? keys->AllUppers(key) : key;
    });
}

platform::ui::DatePicker* resultDateRefusingFuture(QWidget* parent, std::function<void(platform::ui::DatePicker&)> refused)
{
    auto* picker = new platform::ui::DatePicker(parent);
    picker->setObjectName(QStringLiteral("dtpResultDate"));
    // Today is read at each check, so a form left open past midnight accepts the new day. If today
    // is the 10th, the 10th passes and the 11th is refused.
    picker->setValidation([refused = std::move(refused)](platform::ui::DatePicker& p) {
        // A blank date may be left; the save asks for one.
        if (p.isEmpty() || p.date() <= QDate::currentDate())
            return true;
        platform::ui::msgBox(QStringLiteral("Date should not be later than the current date ..."), platform::ui::vbCritical,
                             QStringLiteral("Invalid date"));
        // Runs once the message is closed. The picker keeps this function, so whatever it captures
        // must live as long as the picker.
        if (refused)
            refused(p);
        return false;
    });
    return picker;
}

} // namespace results
