/*
 * Runs the date range prompt of the reports as one shared dialog, built on first touch and let go
 * when it finishes. Its answer travels through the session state: Ok writes both dates there as
 * text, while the Cancel button and Escape put the word CANCEL in place of the start date. The
 * sort choice lives outside the window, so a caller can still read it once the dialog is gone.
 */
#include "session/frm_date_entry.h"

#include "platform/core/date_text.h"
#include "platform/ui/form_layout.h"
#include "session/session.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace session {
namespace {

// Hands out a reference to the pointer itself, so instance() can fill it and done() can empty it.
frmDateEntry*& shared()
{
    static frmDateEntry* window = nullptr;
    return window;
}

bool& sortedValue()
{
    static bool sorted = false;
    return sorted;
}

} // namespace

namespace {
QDateEdit* reportDatePicker(QWidget* parent, const char* objectName)
{
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(QLatin1String(objectName));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}
} // namespace

// Takes columns 0 to 3 of the given row. Both pickers start at today, so a range confirmed
// untouched covers a single day.
void addReportDateRange(QGridLayout* grid, int row, QWidget* parent, QDateEdit*& dtStart, QDateEdit*& dtEnd, const char* startName,
                        const char* endName)
{
    dtStart = reportDatePicker(parent, startName);
    dtEnd = reportDatePicker(parent, endName);
    grid->addWidget(platform::ui::captionLabel(parent, QStringLiteral("Start Date"), dtStart), row, 0);
    grid->addWidget(dtStart, row, 1);
    grid->addWidget(platform::ui::captionLabel(parent, QStringLiteral("End Date"), dtEnd), row, 2);
    grid->addWidget(dtEnd, row, 3);
}

frmDateEntry& frmDateEntry::instance()
{
    if (!shared())
        shared() = new frmDateEntry;
    return *shared();
}

bool frmDateEntry::Sorted() { return sortedValue(); }

void frmDateEntry::setSorted(bool sorted) { sortedValue() = sorted; }

frmDateEntry::frmDateEntry()
{
    setObjectName(QStringLiteral("frmDateEntry"));
    setWindowTitle(QStringLiteral("Date Entry"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    for (int column : {0, 2})
        grid->addWidget(new QLabel(QStringLiteral("Report Date   "), this), 0, column, 1, 2);
    addReportDateRange(grid, 1, this, dtStart, dtEnd);
    chkSorted = new QCheckBox(QStringLiteral("Sorted By Amount"), this);
    chkSorted->setObjectName(QStringLiteral("chkSorted"));
    chkSorted->hide();
    grid->addWidget(chkSorted, 2, 0, 1, 4);
    const char* captions[] = {"&Ok", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdDate[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdDate[i]->setObjectName(QStringLiteral("cmdDate_%1").arg(i));
        // With auto-default off neither button becomes the dialog's default, so Enter in a date
        // box does not confirm the range.
        cmdDate[i]->setAutoDefault(false);
        grid->addWidget(cmdDate[i], 3, 2 + i);
        connect(cmdDate[i], &QPushButton::clicked, this, [this, i] { cmdDate_Click(i); });
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Loading a fresh window forgets the last sort choice: read Sorted() before touching
    // instance() again.
    sortedValue() = false;
}

void frmDateEntry::cmdDate_Click(int index)
{
    auto& s = state();
    if (index == 0) {
        s.gReportStartDate = platform::toMdy(dtStart->date());
        s.gReportEndDate = platform::toMdy(dtEnd->date());
        sortedValue() = chkSorted->isChecked();
        accept();
    } else {
        // The end date keeps its former value here, so callers must test the start date before
        // using either.
        s.gReportStartDate = QStringLiteral("CANCEL");
        reject();
    }
}

void frmDateEntry::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape handling would reject without leaving the CANCEL mark, so the key is
    // caught first.
    if (event->key() == Qt::Key_Escape) {
        state().gReportStartDate = QStringLiteral("CANCEL");
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDateEntry::done(int result)
{
    // Closing unloads the window; the next touch loads a fresh one.
    if (shared() == this) {
        // Deletion is deferred because done() can run inside the click handler of one of this
        // window's own buttons.
        shared() = nullptr;
        deleteLater();
    }
    QDialog::done(result);
}

} // namespace session
