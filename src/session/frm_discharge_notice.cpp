/*
 * Lists the discharge notices with a badge for cleared or waiting, and lets the user pick one
 * whose admission has no pending request. Form_Load must run before the dialog is shown: it quiets
 * the main window's agent, resets the outputs and fills the list. Selecting checks the admission
 * in the database and closes the dialog only when nothing is pending. The caller then reads
 * Valid() and IdNum(), and done() starts the notice timer again.
 */
#include "session/frm_discharge_notice.h"

#include "platform/agent/agent.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace session {

using namespace platform::ui;

namespace {

// A round badge: green with a tick for a cleared notice, amber with a clock
// face for one still waiting.
QPixmap drawStatus(bool cleared)
{
    // The disc spans 1 to 15 in both directions, which leaves room for its outline inside the 16
    // pixels. The clock hands start at (8, 8), its centre.
    constexpr int size = 16;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    p.setPen(QPen(cleared ? QColor(20, 110, 40) : QColor(170, 100, 0), 1));
    p.setBrush(cleared ? QColor(50, 170, 70) : QColor(255, 195, 50));
    p.drawEllipse(disc);
    if (cleared) {
        QPainterPath tick;
        tick.moveTo(4.5, 8.5);
        tick.lineTo(7, 11);
        tick.lineTo(11.5, 5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(QColor(90, 50, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    }
    return pixmap;
}

} // namespace

// Hiding the character and stopping the timers happen on every call; the flag only decides whether
// its queued requests are dropped as well. The timers stop even when there is no character. Of the
// two, done() starts only tmrNotice again.
void silenceAgent(bool stopAllRequests)
{
    MdiMainMenu* main = mainMenu();
    if (!main)
        return;
    if (auto* merlin = main->merlin()) {
        if (stopAllRequests)
            merlin->StopAll();
        merlin->Hide();
    }
    main->tmrMerlin()->stop();
    main->tmrNotice()->stop();
}

// Any key other than "clear" gives the amber badge.
QPixmap frmDischargeNotice::statusPicture(const QString& key) { return drawStatus(key == QLatin1String("clear")); }

// Builds the widgets and draws the two badges once; columns, rows and legend pictures come with
// Form_Load.
frmDischargeNotice::frmDischargeNotice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notice"));
    for (const QString& key : {QStringLiteral("open"), QStringLiteral("clear")})
        imlStatus_.insert(key, statusPicture(key));

    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setAccessibleName(QStringLiteral("Discharge notices"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRequest->setAllColumnsShowFocus(true);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Legend:"), this));
    imgCleared = new QLabel(this);
    imgCleared->setObjectName(QStringLiteral("imgCleared"));
    imgCleared->setAccessibleName(QStringLiteral("Cleared"));
    legend->addWidget(imgCleared);
    legend->addWidget(new QLabel(QStringLiteral("Cleared"), this));
    legend->addSpacing(12);
    imgNotCleared = new QLabel(this);
    imgNotCleared->setObjectName(QStringLiteral("imgNotCleared"));
    imgNotCleared->setAccessibleName(QStringLiteral("Not Cleared"));
    legend->addWidget(imgNotCleared);
    legend->addWidget(new QLabel(QStringLiteral("Not Cleared"), this));
    legend->addStretch();

    cmdSelect = namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    legend->addWidget(cmdSelect);
    legend->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwRequest, 1);
    layout->addLayout(legend);
    resize(twipsToPixels(11500), twipsToPixels(5000));

    connect(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    connect(lvwRequest, &QTreeWidget::itemDoubleClicked, this, &frmDischargeNotice::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
}

void frmDischargeNotice::Form_Load()
{
    silenceAgent(true);
    // Arms done() again, so a dialog that is loaded a second time restarts the notice timer a
    // second time too.
    unloaded_ = false;
    IdNum_.clear();
    Valid_ = false;
    lvwRequest->setIconSize(QSize(16, 16));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back on every way out of the function, an exception included.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });

    lvwRequest->clear();
    lvwRequest->setColumnCount(5);
    lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"), QStringLiteral("Discharge Nurse"),
                                 QStringLiteral("Notice Time")});
    // Only the first and last columns get a width of their own; the others start from the header's
    // default. The loop at the end treats all of these as minimums.
    lvwRequest->header()->resizeSection(0, twipsToPixels(3000));
    lvwRequest->header()->resizeSection(4, twipsToPixels(2100));
    platform::ui::guarded([&] {
        const auto rows = state().gConnection->call(QStringLiteral("Cardio..spCardio_LoadDischargeNotice"));
        for (int i = 0; i < rows.size(); ++i) {
            const auto row = rows[i];
            auto* item = new QTreeWidgetItem(lvwRequest);
            item->setText(0, row.text(u"PatientName"));
            item->setText(1, row.text(u"RoomID"));
            item->setText(2, row.text(u"IdNum"));
            item->setText(3, row.text(u"DischargeNurse"));
            item->setText(4, platform::toGeneralDate(row.dateTime(u"NoticeDate")));
            // A missing ClearDate means the notice still waits. The key picks the icon and is also
            // stored on the item, so a row's status can be read without comparing pictures.
            const QString key = row.isNull(u"ClearDate") ? QStringLiteral("open") : QStringLiteral("clear");
            item->setIcon(0, imlStatus_.value(key));
            item->setData(0, Qt::UserRole, key);
        }
    });
    // The given widths are the least; no name, nurse or number loses its end.
    for (int c = 0; c < lvwRequest->columnCount(); ++c) {
        // The given width must be read first, because fitting to the contents overwrites it. With
        // 200 given, contents needing 260 make the column 260, and contents needing 120 leave it
        // at 200.
        const int given = lvwRequest->header()->sectionSize(c);
        lvwRequest->resizeColumnToContents(c);
        lvwRequest->header()->resizeSection(c, std::max(given, lvwRequest->header()->sectionSize(c)));
    }
    imgCleared->setPixmap(imlStatus_.value(QStringLiteral("clear")));
    imgNotCleared->setPixmap(imlStatus_.value(QStringLiteral("open")));
}

// An empty answer counts as nothing pending, the same as a total of 0. Database errors are not
// handled here, so a caller must not take a failed check for a "no"; cmdSelect_Click wraps the
// call for that reason.
bool frmDischargeNotice::CheckPending(const QString& IdNum)
{
    const auto rows = state().gConnection->call(QStringLiteral("LABORATORY..Lab_CheckWithPending"), {IdNum.trimmed(), QStringLiteral("HS")});
    return !rows.empty() && rows.first().number(u"Total") > 0;
}

// Reached from the button and from a double click on a row; without a selection it does nothing.
void frmDischargeNotice::cmdSelect_Click()
{
    const auto selected = lvwRequest->selectedItems();
    if (selected.isEmpty())
        return;
    // Set before the check, so after a refusal it still names the refused admission. Callers must
    // look at Valid() before using it.
    IdNum_ = selected.first()->text(2);
    // Starts as pending, so that only a completed check can let the admission through.
    bool pending = true;
    if (!platform::ui::guarded([&] { pending = CheckPending(IdNum_); })) {
        // Unchecked is not cleared: the window stays for another try.
        Valid_ = false;
        return;
    }
    if (pending) {
        msgBox(QStringLiteral("Sorry, but you cannot clear patient with pending requests.\nPlease process the request/s first."), vbInformation,
               QStringLiteral("With Pending"));
        Valid_ = false;
        return;
    }
    Valid_ = true;
    accept();
}

// Wipes the admission a refused selection may have left behind. Escape does not pass through here,
// but Valid_ is false then as well, since every path of cmdSelect_Click that keeps the window open
// leaves it false.
void frmDischargeNotice::cmdClose_Click()
{
    IdNum_.clear();
    Valid_ = false;
    reject();
}

// Both accept() and reject() end here, which makes it the one place to restart the timer. The flag
// keeps a repeated call from restarting it again before the next Form_Load.
void frmDischargeNotice::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        if (MdiMainMenu* main = mainMenu())
            main->tmrNotice()->start();
    }
    QDialog::done(result);
}

} // namespace session
