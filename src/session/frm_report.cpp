/*
 * Asks for an exam and a date range and leaves the answers in the shared session state for the
 * report code to read. One window is live at a time: instance() builds it on demand, and done()
 * lets go of it so that the next call builds a fresh one. The start date doubles as the outcome,
 * holding "CANCEL" until OK overwrites it with a real date.
 */
#include "session/frm_report.h"

#include "platform/core/date_text.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "session/frm_date_entry.h"
#include "session/session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace session {
namespace {

// Returns a reference to the static pointer itself, so that instance() can fill it and done() can
// clear it.
frmReport*& shared()
{
    static frmReport* window = nullptr;
    return window;
}

} // namespace

frmReport& frmReport::instance()
{
    if (!shared())
        shared() = new frmReport;
    return *shared();
}

frmReport::frmReport()
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Statistical Report"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->installEventFilter(this);
    cmdSearch = platform::ui::namedButton(this, "cmdSearch", QStringLiteral("..."));
    cmdSearch->setAccessibleName(QStringLiteral("Search exam"));
    grid->addWidget(platform::ui::captionLabel(this, QStringLiteral("Exam"), txtSearch), 0, 0);
    grid->addWidget(txtSearch, 0, 1, 1, 2);
    grid->addWidget(cmdSearch, 0, 3);
    for (int column : {0, 2})
        grid->addWidget(new QLabel(QStringLiteral("Report Date   "), this), 1, column, 1, 2);
    addReportDateRange(grid, 2, this, dtStart, dtEnd);
    cmdOK = platform::ui::namedButton(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    grid->addWidget(cmdOK, 3, 2);
    grid->addWidget(cmdCancel, 3, 3);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSearch, &QPushButton::clicked, this, &frmReport::SearchExam);
    connect(cmdOK, &QPushButton::clicked, this, &frmReport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReport::cmdCancel_Click);

    // Closing by the title bar does not pass through cmdCancel_Click, so the value set here is
    // what marks that case as cancelled.
    state().gReportStartDate = QStringLiteral("CANCEL");
}

void frmReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus();
}

bool frmReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtSearch || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        SearchExam();
        // Consuming Enter keeps it from the dialog, where it could press a default button.
        return true;
    }
    const QString text = key->text();
    const auto& keys = state().gKeyPress;
    // Backspace and Ctrl combinations give unprintable text and arrow keys give none, so they fall
    // through to the line edit's own handling.
    if (keys && text.size() == 1 && text[0].isPrint()) {
        txtSearch->insert(QChar(keys->AllUppers(text[0].unicode())));
        return true;
    }
    return false;
}

void frmReport::SearchExam()
{
    auto& s = state();
    bool found = false;
    // found stays false without a code search or when the lookup fails, and the typed text is then
    // kept.
    platform::ui::guarded([&] { found = s.gCodeSearch && s.gCodeSearch->SearchListing(txtSearch->text(), hospital::clsTalvo::HSExam); });
    if (found) {
        examCode_ = s.gCodeSearch->HSExamRecord.ResultCode;
        txtSearch->setText(s.gCodeSearch->HSExamRecord.HSExam);
    }
    // The main window's ExamName: the report menu titles its report with it.
    s.gReportExamName = txtSearch->text();
}

void frmReport::cmdOK_Click()
{
    auto& s = state();
    s.gReportExamCode = examCode_;
    s.gReportStartDate = platform::toMdy(dtStart->date());
    s.gReportEndDate = platform::toMdy(dtEnd->date());
    s.gReportExamName = txtSearch->text();
    accept();
}

void frmReport::cmdCancel_Click()
{
    state().gReportStartDate = QStringLiteral("CANCEL");
    reject();
}

void frmReport::done(int result)
{
    // The pointer is cleared first, so an instance() call made while the dialog finishes gets a
    // new window. deleteLater() waits for the event loop, which keeps this object valid for the
    // base call below.
    if (shared() == this) {
        shared() = nullptr;
        deleteLater();
    }
    QDialog::done(result);
}

} // namespace session
