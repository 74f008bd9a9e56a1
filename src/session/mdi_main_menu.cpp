/*
 * Builds the main window out of menus, a side menu, a toolbar and a strip with the pending-request
 * signal, then opens the other windows by name through the window registry. Launchers tied to a
 * registry opener are recorded with entry(), and refreshEntries() greys out those with no opener
 * whenever the registry changes. A click is filtered by whatever rights or row checks its handler
 * makes before openWindow() passes the name and arguments on. Timers poll the database and the
 * idle clock, and can raise the discharge notice or the lock dialog. All of it shares the session
 * from state(): login() replaces its current user, and closeEvent() releases it once the timers
 * are stopped.
 */
#include "session/mdi_main_menu.h"

#include "platform/agent/agent.h"
#include "platform/db/error.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "session/cls_check_access.h"
#include "session/frm_heart_show.h"
#include "session/frm_stand_by.h"
#include "session/frm_user_rights.h"
#include "session/idle_monitor.h"
#include "session/session.h"
#include "session/startup.h"
#include "session/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace session {

using namespace platform::ui;
using platform::db::DbError;

namespace {

// Set by the constructor and cleared by the destructor, so it is null while no main window exists;
// adoptAsChild() relies on that.
MdiMainMenu* g_mainMenu = nullptr;

const QString kMessage = QStringLiteral("Message");
const QString kPendingText = QStringLiteral("There are pending requests...");
// The two backgrounds that Timer2_Timer() alternates on the communication button; grey is also the
// colour it starts with.
const QColor kBlinkGrey(224, 224, 224);
const QColor kBlinkWhite(255, 255, 255);

// Twips, like the panel positions in buildSideMenu(), and converted with twipsToPixels() where a
// widget is sized. A panel is 120 twips narrower than its header (2055 - 1935).
constexpr int kHeaderWidth = 2055;
constexpr int kHeaderHeight = 315;
constexpr int kPanelWidth = 1935;

// The name becomes the button's object name, by which buildSideMenu() finds it again to connect
// it; the caption serves both the label and the accessible name.
struct PanelButton {
    const char* name;
    const char* caption;
};

} // namespace

QString mainCaption()
{
    // Each part of the version without leading zeros: 6.0.6, not 06.00.0006.
    QStringList parts;
    // toInt() answers 0 for text that is not a whole number, so such a part would show as 0 and
    // the number of parts stays the same.
    for (const QString& p : QStringLiteral(QUELLIX_VERSION).split('.'))
        parts << QString::number(p.toInt());
    return QStringLiteral("QUELLIX Cardiology v.") + parts.join('.');
}

MdiMainMenu* mainMenu() { return g_mainMenu; }

// With no main window the window stays on its own and is deleted on close. Otherwise it moves into
// the MDI area, and its frame needs the attribute too, or closing the frame would only hide it.
void adoptAsChild(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (MdiMainMenu* main = mainMenu())
        main->mdiArea()->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
}

// A window in the MDI area has its QMdiSubWindow as parent widget, and raising or activating must
// go to that frame. A window outside the area is its own frame.
QWidget* frameOf(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

// The window and its MDI frame are hidden and shown separately, so both are shown before raising.
// Outside the MDI area the two are the same widget and the second show() changes nothing.
void bringForward(QWidget* window)
{
    QWidget* frame = frameOf(window);
    window->show();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

// Headers up to the clicked one stack at the top and later ones at the bottom, which leaves the
// clicked panel open between them. The results are listed as results, maintenance, application.
// From all at the bottom, Maintenance gives top, top, bottom; Application then gives top, top,
// top; Maintenance again sends only application back down.
SideHeaders moveHeaders(SideHeader clicked, SideHeaders h)
{
    switch (clicked) {
    case SideHeader::Request:
        return {HeaderStack::Bottom, HeaderStack::Bottom, HeaderStack::Bottom};
    case SideHeader::Results:
        return {HeaderStack::Top, HeaderStack::Bottom, HeaderStack::Bottom};
    case SideHeader::Maintenance:
        if (h.maintenance == HeaderStack::Top)
            return {h.results, h.maintenance, HeaderStack::Bottom};
        // Application keeps its place here; it goes down only when Maintenance was already at the
        // top.
        return {HeaderStack::Top, HeaderStack::Top, h.application};
    case SideHeader::Application:
        if (h.application == HeaderStack::Top)
            return h;
        return {HeaderStack::Top, HeaderStack::Top, HeaderStack::Top};
    }
    // Reached only when no case matches; the headers then stay where they are.
    return h;
}

// Works in twips. Headers are 300 apart, and the bottom stack is measured from 2450 above the
// lower edge. For a height of 9000, the header with index 3 sits at 900 in the top stack and at
// 9000 - 2450 + 900 = 7450 in the bottom one. Request ignores its stack and stays at 0.
int headerTop(SideHeader header, HeaderStack stack, int height)
{
    const int index = int(header);
    if (header == SideHeader::Request)
        return 0;
    if (stack == HeaderStack::Top)
        return 300 * index;
    return height - 2450 + 300 * index;
}

// Turns idle time into the text for the label and the decision to lock, both from the same two
// decimals. 299500 ms shows as 299.50 and rounds to 300, which locks; 299400 ms shows as 299.40,
// rounds to 299 and does not. One locale does the writing and the reading back, so its decimal and
// group signs are understood.
IdleReading readIdle(quint32 idleMilliseconds)
{
    const QLocale locale;
    IdleReading r;
    r.shown = locale.toString(double(idleMilliseconds) / 1000.0, 'f', 2);
    // Rounded as the person reads it: the shown text, halves to the even neighbour.
    const double rounded = std::nearbyint(locale.toDouble(r.shown));
    r.locks = rounded >= 300;
    return r;
}

// state() must already hold the connection, the current user and the hospital name, because the
// build and the first checks below read them. newLogin_ makes a login for each attempt in login(),
// and endProgram_ is what changeUser() calls when that attempt fails.
MdiMainMenu::MdiMainMenu(LoginFactory newLogin, QWidget* parent)
    : QMainWindow(parent), newLogin_(std::move(newLogin)), endProgram_([] { QCoreApplication::exit(0); }), area_(new QMdiArea(this))
{
    // Set before anything is built, so code that runs during construction, the splash included,
    // already finds this window through mainMenu().
    g_mainMenu = this;
    setObjectName(QStringLiteral("MdiMainMenu"));
    setWindowTitle(QStringLiteral("QUELLIX Cardiology"));

    buildMenus();
    buildToolbar();
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    buildSideMenu();
    row->addWidget(pctMainMenu_);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    buildWatchArea();
    // buildWatchArea() keeps no member for the strip, so it is fetched by its object name; with
    // another name there, a null widget would be added here.
    column->addWidget(findChild<QWidget*>(QStringLiteral("picLogo")));
    column->addWidget(area_, 1);
    row->addLayout(column, 1);
    setCentralWidget(central);

    auto* stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    userPanel_ = new QLabel(stbMain);
    userPanel_->setObjectName(QStringLiteral("stbMainPanel1"));
    // Only as wide as the name, so the checks' messages keep the rest of the bar.
    stbMain->addPermanentWidget(userPanel_);
    setStatusBar(stbMain);

    // Only creates a timer and sets its interval in milliseconds. Timer1_ and Timer4_ are started
    // further down, Timer2_ by Timer1_Timer(), tmrNotice_ and tmrMerlin_ by tmrNotice_Timer().
    const auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        return t;
    };
    Timer1_ = timer("Timer1", 60000);
    Timer2_ = timer("Timer2", 500);
    Timer4_ = timer("Timer4", 1000);
    tmrNotice_ = timer("tmrNotice", 60000);
    tmrMerlin_ = timer("tmrMerlin", 10000);
    connect(Timer1_, &QTimer::timeout, this, &MdiMainMenu::Timer1_Timer);
    connect(Timer2_, &QTimer::timeout, this, &MdiMainMenu::Timer2_Timer);
    connect(Timer4_, &QTimer::timeout, this, &MdiMainMenu::Timer4_Timer);
    connect(tmrNotice_, &QTimer::timeout, this, &MdiMainMenu::tmrNotice_Timer);
    connect(tmrMerlin_, &QTimer::timeout, this, &MdiMainMenu::tmrMerlin_Timer);
    idle_ = new IdleMonitor(this);

    // The load.
    Agent1_ = new platform::agent::Agent(area_->viewport());
    Agent1_->Load(QStringLiteral("merlin"));
    connect(Agent1_, &platform::agent::Agent::DblClick, this, [this](const QString&) { Agent1_DblClick(); });
    Timer1_->start();
    // Both checks are called once directly, so their results show at once and not after the first
    // minute. They must follow the timers, the watch strip and the agent, all of which they use.
    tmrNotice_Timer();
    Timer1_Timer();
    setUserPanel();
    {
        // The inner block destroys the splash before the rest of the load goes on.
        frmHeartShow splash;
        showModal(&splash);
    }
    const Session& s = state();
    // For the client named here Timer1_Timer() has just decided whether the button shows, and does
    // so again every minute. For the others it is hidden once, and nothing later brings it back.
    if (s.gClientName != QLatin1String("KELD"))
        imgIndustrial_->hide();
    findChild<QAction*>(QStringLiteral("mnuSettings"))->setVisible(s.gBuildHrtForm);
    findChild<QAction*>(QStringLiteral("mnuMarkup"))->setVisible(s.gIsMarkup);
    if (s.gClientName == QLatin1String("TESKAN")) {
        // Some of these names belong to submenus. The lookup then finds the submenu's own action,
        // which carries the same name, and hiding that removes the whole submenu.
        for (const char* name : {"mnuMonthlyRpt", "mnuDailyTrans", "mnuReportCensus", "mnuReportCensusBySection"})
            findChild<QAction*>(QLatin1String(name))->setVisible(false);
        // All four are built hidden in buildMenus(), so this is the one place where they appear.
        for (const char* name : {"mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus"})
            findChild<QAction*>(QLatin1String(name))->setVisible(true);
    }
    setWindowTitle(mainCaption());
    // Started after the splash is gone, so the idle lock cannot come up over it.
    Timer4_->start();
    // Takes in the openers registered so far; the connection on the next line covers those that
    // come or go later.
    refreshEntries();
    connect(&windows(), &WindowRegistry::changed, this, &MdiMainMenu::refreshEntries);
    sideHeader_Click(SideHeader::Request);
}

MdiMainMenu::~MdiMainMenu()
{
    // The test leaves the pointer alone when a later main window has already taken it over.
    if (g_mainMenu == this)
        g_mainMenu = nullptr;
}

// May answer null, and the callers here test for it before use.
platform::agent::Character* MdiMainMenu::merlin() const { return Agent1_->Characters(QStringLiteral("merlin")); }

void MdiMainMenu::setExamName(const QString& name) { state().gReportExamName = name; }

// ---------------------------------------------------------------- layout

QAction* MdiMainMenu::item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = menu->addAction(caption);
    // The object name is also a key: the constructor finds actions by it to show or hide them, and
    // for report items it is the argument that tells the opener which report was chosen.
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    return a;
}

// The menu and its action get the same object name, because showing, hiding and
// findChild<QAction*>() work on the action and not on the menu.
QMenu* MdiMainMenu::submenu(QMenu* parent, const char* name, const QString& caption)
{
    auto* m = parent->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// Ties a control to a test for whether it can be used. The test is not run here but at each
// refreshEntries(), so a control added after the last refresh keeps its own state until the next
// one.
void MdiMainMenu::entry(QObject* control, std::function<bool()> available) { entries_.emplace_back(control, std::move(available)); }

void MdiMainMenu::refreshEntries()
{
    // Entries may be menu actions or widgets, which share no setEnabled() in a common base, hence
    // the two casts. Only the presence of an opener counts here; the user's rights are checked at
    // the click.
    for (auto& [control, available] : entries_) {
        const bool on = available();
        if (auto* a = qobject_cast<QAction*>(control))
            a->setEnabled(on);
        else if (auto* w = qobject_cast<QWidget*>(control))
            w->setEnabled(on);
    }
}

// Makes a test from a bare window name: QUELLIX_OPENER(frmMarkup) asks the registry for
// "frmMarkup". The name must match the one the click handler opens, or the entry would be enabled
// by the wrong window.
#define QUELLIX_OPENER(window) [] { return windows().has(QStringLiteral(#window)); }

void MdiMainMenu::buildMenus()
{
    auto* bar = menuBar();
    const auto top = [&](const char* name, const QString& caption) {
        auto* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // Connects an action and records its availability test in one step, so an item wired through
    // here is also greyed out when its window has no opener.
    const auto on = [this](QAction* a, void (MdiMainMenu::*slot)(), std::function<bool()> available) {
        connect(a, &QAction::triggered, this, slot);
        entry(a, std::move(available));
    };
    const auto report = [this](QAction* a) {
        // The report menu's launchers, by the menu item's name.
        connect(a, &QAction::triggered, this, [name = a->objectName()] {
            // The item's name is captured when it is wired and passed to the one opener
            // "mnuReports", so renaming an action afterwards would not change the report asked
            // for.
            guarded([&] { windows().open<void(const QString& menuItem)>(QStringLiteral("mnuReports"), name); });
        });
        // The report items share this one test and are therefore enabled or greyed out together.
        entry(a, QUELLIX_OPENER(mnuReports));
    };

    auto* data = top("mnuDataEntry", QStringLiteral("&Data Entry"));
    on(item(data, "mnuAssessment", QStringLiteral("&Assessment Entry (OPD Rate)")), &MdiMainMenu::mnuAssessment_Click, QUELLIX_OPENER(frmAssesment));
    data->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    auto* request = submenu(data, "mnuRequestEntry", QStringLiteral("&Request Entry"));
    auto* out = submenu(request, "mnuOutPatient", QStringLiteral("Out Patient Request Entry"));
    on(item(out, "mnuChargeEntry", QStringLiteral("Charge Entry"), Qt::Key_F5), &MdiMainMenu::mnuChargeEntry_Click, QUELLIX_OPENER(frmListPatient));
    on(item(request, "mnuInPatientRequestEntry", QStringLiteral("In Patient Request Entry"), Qt::Key_F4), &MdiMainMenu::mnuInPatientRequestEntry_Click,
       QUELLIX_OPENER(frmListPatient));
    on(item(data, "mnuPharmacy", QStringLiteral("Pharmacy Request"), Qt::Key_F7), &MdiMainMenu::mnuPharmacy_Click, QUELLIX_OPENER(frmPHEntry));
    on(item(data, "mnuCSR", QStringLiteral("CSR Request"), Qt::Key_F8), &MdiMainMenu::mnuCSR_Click, QUELLIX_OPENER(frmCSEntry));
    on(item(data, "mnuResultEntry", QStringLiteral("Result Entry"), Qt::Key_F12), &MdiMainMenu::mnuResultEntry_Click, QUELLIX_OPENER(frmResultEntry));
    data->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    auto* receivable = item(data, "mnuReceivebleEntry", QStringLiteral("Receivable Entry"));
    on(receivable, &MdiMainMenu::mnuReceivebleEntry_Click, QUELLIX_OPENER(frmReceivableSearch));
    receivable->setVisible(false);

    auto* inquiry = top("mnuResultInquiry", QStringLiteral("&Result Inquiry"));
    on(item(inquiry, "mnuVieweditResults", QStringLiteral("Editing/Viewing of Results"), Qt::Key_F11), &MdiMainMenu::mnuVieweditResults_Click,
       QUELLIX_OPENER(frmResultInquiry));

    auto* file = top("mnuFileMaintenance", QStringLiteral("&File Maintenance"));
    on(item(file, "mnuRequestCancel", QStringLiteral("&Request Cancellation"), Qt::Key_F9), &MdiMainMenu::mnuRequestCancel_Click,
       QUELLIX_OPENER(frmCancellation));
    on(item(file, "mnuReprintCharge", QStringLiteral("R&e - Print Chargeslip")), &MdiMainMenu::mnuReprintCharge_Click, QUELLIX_OPENER(frmRePrinting));
    on(item(file, "mnupatientLedger", QStringLiteral("&Patient's Ledger"), Qt::Key_F1), &MdiMainMenu::mnupatientLedger_Click,
       QUELLIX_OPENER(frmPatientLedger));
    on(item(file, "mnuCode", QStringLiteral("Coded Interpretation"), Qt::Key_F2), &MdiMainMenu::mnuCode_Click, QUELLIX_OPENER(frmNormalValues));
    on(item(file, "mnuSettings", QStringLiteral("Cardio Settings")), &MdiMainMenu::mnuSettings_Click, QUELLIX_OPENER(frmBuildHrtForms));
    on(item(file, "mnuMarkup", QStringLiteral("Markup Settings")), &MdiMainMenu::mnuMarkup_Click, QUELLIX_OPENER(frmMarkup));
    on(item(file, "mnuBuildFormType", QStringLiteral("Build Form Type")), &MdiMainMenu::mnuBuildFormType_Click, QUELLIX_OPENER(frmBuildFormtype));
    auto* census = submenu(file, "mnuInpatientCensus", QStringLiteral("Inpatient Census"));
    report(item(census, "mnuCensusStation", QStringLiteral("Census by Station")));
    report(item(census, "mnuAllCensus", QStringLiteral("All Patient Census")));
    // Hidden through its action, which is what the parent menu displays. The constructor shows it
    // again for one client.
    census->menuAction()->setVisible(false);

    auto* reports = top("mnuReports", QStringLiteral("R&eports"));
    report(item(reports, "mnuTransReport", QStringLiteral("&Audit Report")));
    auto* monthly = submenu(reports, "mnuMonthlyRpt", QStringLiteral("&Monthly Income Report"));
    report(item(monthly, "mnuMonthlyIncomeByExam", QStringLiteral("Monthly Income Report By Exam")));
    auto* byDoctor = item(monthly, "mnuMonthlyIncomeByDoctor", QStringLiteral("Monthly Income Report By Doctor"));
    report(byDoctor);
    byDoctor->setVisible(false);
    auto* inPatientRep = item(reports, "mnuInPatientRep", QStringLiteral("Monthly &Report"));
    report(inPatientRep);
    inPatientRep->setVisible(false);
    report(item(reports, "mnuStatisticalReport", QStringLiteral("&Statistical Report")));
    report(item(reports, "mnuDailyTrans", QStringLiteral("&Daily Transaction Report by Section")));
    report(item(reports, "mnuSummaryTransaction", QStringLiteral("Summary Transaction Report")));
    auto* incomeAudit = item(reports, "mnuIncomeAudit", QStringLiteral("Income Audit Report"));
    report(incomeAudit);
    incomeAudit->setVisible(false);
    auto* income = submenu(reports, "mnuIncome", QStringLiteral("Income Report"));
    report(item(income, "mnuInPatientIncome", QStringLiteral("In Patient")));
    report(item(income, "mnuOutPatientIncome", QStringLiteral("Out Patient")));
    income->menuAction()->setVisible(false);
    auto* censusMonthly = item(reports, "mnuReportCensus", QStringLiteral("Census Report (Monthly)"));
    report(censusMonthly);
    censusMonthly->setVisible(false);
    report(item(reports, "mnuReportCensusBySection", QStringLiteral("Census Report (Group BY Section)")));
    reports->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    on(item(reports, "mnuAssessmentStatus", QStringLiteral("&Assessment Status")), &MdiMainMenu::mnuAssessmentStatus_Click,
       QUELLIX_OPENER(frmListAssessment));
    auto* ecg = submenu(reports, "menuECG", QStringLiteral("ECG Report"));
    report(item(ecg, "mnuAdultVarsenne", QStringLiteral("Adult Varsenne")));
    report(item(ecg, "mnuPediaVarsenne", QStringLiteral("Pedia Varsenne")));
    report(item(ecg, "mnuPedia", QStringLiteral("Pedia")));
    ecg->menuAction()->setVisible(false);

    auto* quit = top("mnuQuit", QStringLiteral("&Quit"));
    // These two are not recorded with entry(), so they stay enabled whatever the registry holds.
    // Exit calls close() and so reaches the question in closeEvent().
    connect(item(quit, "mnuUserRights", QStringLiteral("&User Rights")), &QAction::triggered, this, &MdiMainMenu::mnuUserRights_Click);
    connect(item(quit, "mnuExit", QStringLiteral("&Exit Application")), &QAction::triggered, this, &QWidget::close);
}

void MdiMainMenu::buildSideMenu()
{
    pctMainMenu_ = new QWidget(this);
    pctMainMenu_->setObjectName(QStringLiteral("pctMainMenu"));
    pctMainMenu_->setFixedWidth(twipsToPixels(kHeaderWidth));
    pctMainMenu_->setAutoFillBackground(true);
    // The bottom stack is placed by the height of this widget, so eventFilter() has to see its
    // resizes to move the headers along.
    pctMainMenu_->installEventFilter(this);

    struct Header {
        const char* name;
        const char* caption;
        const char* panel;
        int panelTop;
        int panelHeight;
        std::vector<PanelButton> buttons;
    };
    // The order must follow SideHeader: the index is cast to it on a click, and sideHeader_Click()
    // and layoutSideMenu() use it for panels_ and headers_. The two numbers in each row are the
    // panel's top and height in twips.
    const Header headers[4] = {
        {"cmdRequest", "&Request", "pctRequest", 360, 5715,
         {{"btnAssessment", "Assessment"}, {"btnOutRequest", "Out-Patient Request"}, {"btnInRequest", "In-Patient Request"}}},
        {"cmdResult", "R&esults", "pctResults", 660, 5865, {{"btnResultEntry", "Result Entry"}, {"btnInquiry", "Inquiry / Retrieve"}}},
        {"cmdMaintenance", "&Maintenance", "pctMaintenance", 1050, 5865,
         {{"btnCancellation", "Request Cancellation"},
          {"ToolbarButton2", "Re-print Chargeslip"},
          {"ToolbarButton1", "Patient's Ledger"},
          {"ToolbarButton3", "Coded Interpretation"},
          {"ToolbarButton6", "Assessment Status"}}},
        {"cmdExit", "&Application", "pctExit", 1260, 5865,
         {{"ToolbarButton4", "User Rights"}, {"ToolbarButton5", "Exit Application"}, {"ToolbarButton7", "Change User"}}},
    };
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogSaveButton,
                                               QStyle::SP_FileDialogContentsView, QStyle::SP_DialogCancelButton};
    int label = 0;
    for (int h = 0; h < 4; ++h) {
        auto* panel = new QWidget(pctMainMenu_);
        panel->setObjectName(QLatin1String(headers[h].panel));
        panel->setGeometry(0, twipsToPixels(headers[h].panelTop), twipsToPixels(kPanelWidth), twipsToPixels(headers[h].panelHeight));
        auto* column = new QVBoxLayout(panel);
        int b = 0;
        for (const PanelButton& pb : headers[h].buttons) {
            auto* button = new ToolbarButton(panel);
            button->setObjectName(QLatin1String(pb.name));
            // b starts at 0 for each panel, so the first button of each has the first picture. The
            // 5 is the length of the pictures array; a sixth button would start again at the first
            // picture.
            button->setPicture(style()->standardPixmap(pictures[b++ % 5]));
            button->setAccessibleName(QString::fromUtf8(pb.caption));
            auto* caption = new QLabel(QString::fromUtf8(pb.caption), panel);
            // The number runs on across the panels, unlike b: Request has lblmenu(0) to
            // lblmenu(2), Results goes on with lblmenu(3), and the last one is lblmenu(12).
            caption->setObjectName(QStringLiteral("lblmenu(%1)").arg(label++));
            caption->setAlignment(Qt::AlignHCenter);
            // A caption wider than the panel goes on two lines rather than losing its ends.
            caption->setWordWrap(true);
            caption->setBuddy(button);
            column->addWidget(button, 0, Qt::AlignHCenter);
            column->addWidget(caption);
        }
        column->addStretch();
        panels_[h] = panel;

        auto* header = new QPushButton(QString::fromUtf8(headers[h].caption), pctMainMenu_);
        header->setObjectName(QLatin1String(headers[h].name));
        header->setFixedSize(twipsToPixels(kHeaderWidth), twipsToPixels(kHeaderHeight));
        connect(header, &QPushButton::clicked, this, [this, h] { sideHeader_Click(SideHeader(h)); });
        headers_[h] = header;
    }

    // Connects a button made in the loop above to the handler behind the matching menu item. The
    // name must be one from the headers table, otherwise the lookup answers null. A null test
    // means the button is not recorded and is never greyed out.
    const auto side = [this](const char* name, auto slot, std::function<bool()> available) {
        auto* b = pctMainMenu_->findChild<ToolbarButton*>(QLatin1String(name));
        connect(b, &ToolbarButton::Click, this, slot);
        if (available)
            entry(b, std::move(available));
    };
    side("btnAssessment", &MdiMainMenu::mnuAssessment_Click, QUELLIX_OPENER(frmAssesment));
    side("btnOutRequest", &MdiMainMenu::mnuChargeEntry_Click, QUELLIX_OPENER(frmListPatient));
    side("btnInRequest", &MdiMainMenu::mnuInPatientRequestEntry_Click, QUELLIX_OPENER(frmListPatient));
    side("btnResultEntry", &MdiMainMenu::mnuResultEntry_Click, QUELLIX_OPENER(frmResultEntry));
    side("btnInquiry", &MdiMainMenu::mnuVieweditResults_Click, QUELLIX_OPENER(frmResultInquiry));
    side("btnCancellation", &MdiMainMenu::mnuRequestCancel_Click, QUELLIX_OPENER(frmCancellation));
    side("ToolbarButton2", &MdiMainMenu::mnuReprintCharge_Click, QUELLIX_OPENER(frmRePrinting));
    side("ToolbarButton1", &MdiMainMenu::mnupatientLedger_Click, QUELLIX_OPENER(frmPatientLedger));
    side("ToolbarButton3", &MdiMainMenu::mnuCode_Click, QUELLIX_OPENER(frmNormalValues));
    side("ToolbarButton6", &MdiMainMenu::mnuAssessmentStatus_Click, QUELLIX_OPENER(frmListAssessment));
    side("ToolbarButton4", &MdiMainMenu::mnuUserRights_Click, nullptr);
    side("ToolbarButton5", &MdiMainMenu::ToolbarButton5_Click, nullptr);
    // Passing false leaves the window title as it is after the change of user; the toolbar's
    // button passes true.
    side("ToolbarButton7", [this] { changeUser(false); }, nullptr);
}

void MdiMainMenu::buildToolbar()
{
    auto* bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    struct Tool {
        const char* name;
        const char* tip;
        QStyle::StandardPixmap picture;
        std::function<void()> click;
        std::function<bool()> available;
    };
    const Tool tools[] = {
        {"tlbRequestEntry", "InPatient Request Entry", QStyle::SP_FileIcon, [this] { tlbRequestEntry_Click(); }, QUELLIX_OPENER(frmListPatient)},
        {"tlbOutRequestEntry", "OutPatient Charge Entry", QStyle::SP_FileDialogNewFolder, [this] { tlbOutRequestEntry_Click(); },
         QUELLIX_OPENER(frmListPatient)},
        {"tlbResultEntry", "Result Entry", QStyle::SP_FileDialogDetailedView, [this] { tlbResultEntry_Click(); }, QUELLIX_OPENER(frmResultEntry)},
        {"tlbResultInquiry", "Result Inquiry", QStyle::SP_FileDialogContentsView, [this] { tlbResultInquiry_Click(); },
         QUELLIX_OPENER(frmResultInquiry)},
        {"tlbCashLinkEntry", "Cash Request Entry", QStyle::SP_DialogApplyButton, [this] { tlbCashLinkEntry_Click(); }, QUELLIX_OPENER(frmListCashComm)},
        {"tlbChangeUser", "Change User", QStyle::SP_BrowserReload, [this] { changeUser(true); }, nullptr},
    };
    for (const Tool& t : tools) {
        auto* b = new ToolbarButton(bar);
        b->setObjectName(QLatin1String(t.name));
        b->setToolTipText(QString::fromUtf8(t.tip));
        b->setAccessibleName(QString::fromUtf8(t.tip));
        b->setPicture(style()->standardPixmap(t.picture));
        // connect() and entry() keep their own copies of these functions, which they need because
        // the tools array is gone when this method returns.
        connect(b, &ToolbarButton::Click, this, t.click);
        if (t.available)
            entry(b, t.available);
        bar->addWidget(b);
    }
}

void MdiMainMenu::buildWatchArea()
{
    auto* picLogo = new QWidget(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    auto* row = new QHBoxLayout(picLogo);
    Label3_ = new QLabel(picLogo);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3_->setMinimumWidth(70);
    // Read once, while the strip is built; a hospital name set later would not show.
    auto* hospital = new QLabel(state().gHospitalName, picLogo);
    QFont bold = hospital->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    hospital->setFont(bold);
    cmdCommunication_ = new ToolbarButton(picLogo);
    cmdCommunication_->setObjectName(QStringLiteral("cmdCommunication"));
    cmdCommunication_->setToolTipText(QStringLiteral("Communication File"));
    cmdCommunication_->setAccessibleName(QStringLiteral("Communication File"));
    cmdCommunication_->setPicture(style()->standardPixmap(QStyle::SP_MessageBoxInformation));
    cmdCommunication_->setBackColor(kBlinkGrey);
    connect(cmdCommunication_, &ToolbarButton::Click, this, &MdiMainMenu::cmdCommunication_Click);
    entry(cmdCommunication_, QUELLIX_OPENER(frmCommunication));
    Label1_ = new QLabel(kPendingText, picLogo);
    Label1_->setObjectName(QStringLiteral("Label1"));
    imgIndustrial_ = new ToolbarButton(picLogo);
    imgIndustrial_->setObjectName(QStringLiteral("imgIndustrial"));
    imgIndustrial_->setAccessibleName(QStringLiteral("Prepaid Requests"));
    imgIndustrial_->setPicture(style()->standardPixmap(QStyle::SP_DriveNetIcon));
    connect(imgIndustrial_, &ToolbarButton::Click, this, &MdiMainMenu::imgIndustrial_Click);
    entry(imgIndustrial_, QUELLIX_OPENER(frmRequestFormPackage));
    row->addWidget(Label3_, 0, Qt::AlignTop);
    row->addWidget(hospital, 1);
    row->addWidget(imgIndustrial_);
    row->addWidget(Label1_);
    row->addWidget(cmdCommunication_);
}

#undef QUELLIX_OPENER

// Shows the panel with the clicked index and hides the other three. stacks_ keeps the layout
// between clicks, since what Maintenance does depends on where the headers were before.
void MdiMainMenu::sideHeader_Click(SideHeader header)
{
    for (int i = 0; i < 4; ++i)
        panels_[i]->setVisible(i == int(header));
    stacks_ = moveHeaders(header, stacks_);
    layoutSideMenu();
}

// Calculates in twips and converts only when moving. The first element merely fills the place of
// Request, whose stack headerTop() does not look at.
void MdiMainMenu::layoutSideMenu()
{
    const int height = pixelsToTwips(pctMainMenu_->height());
    const HeaderStack stacks[4] = {HeaderStack::Top, stacks_.results, stacks_.maintenance, stacks_.application};
    for (int i = 0; i < 4; ++i) {
        headers_[i]->move(0, twipsToPixels(headerTop(SideHeader(i), stacks[i], height)));
        // Headers are 315 high but only 300 apart, so neighbours overlap by 15 twips. Raising them
        // in order puts each one over the header above it, and all of them over the panels.
        headers_[i]->raise();
    }
}

bool MdiMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pctMainMenu_ && event->type() == QEvent::Resize)
        layoutSideMenu();
    // The event is passed on in every case, so the side menu still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

// Does not follow the session by itself, so it has to be called after each change of gCurrentUser,
// as login() does.
void MdiMainMenu::setUserPanel() { userPanel_->setText(QStringLiteral("USER: ") + state().gCurrentUser->employeename()); }

// ---------------------------------------------------------------- entries

bool MdiMainMenu::granted(const QString& rightsId) { return grantedToCurrentUser(rightsId); }

// True only when the call worked and brought at least one row. A failed call answers false without
// the empty message, so an error is not also reported as no data. The rows themselves are dropped.
bool MdiMainMenu::hasRows(const QString& procedure, const QString& emptyMessage)
{
    bool found = false;
    if (!guarded([&] { found = !state().gConnection->call(procedure).empty(); }))
        return false;
    if (found)
        return true;
    msgBox(emptyMessage, vbOKOnly, kMessage);
    return false;
}

namespace {

// A window whose load fails has said so; the main window goes on.
template <class Signature, class... Args>
void openWindow(const QString& name, Args&&... args)
{
    // The caller spells out Signature because deduction from the arguments would lose the const
    // reference in types such as void(const Placement&). The result of guarded() is not passed on,
    // so callers cannot tell whether the window opened.
    guarded([&] { windows().open<Signature>(name, std::forward<Args>(args)...); });
}

void openPatientList(const PatientListEntry& entry) { openWindow<void(const PatientListEntry&)>(QStringLiteral("frmListPatient"), entry); }

const Placement kListPlace{700, 2120};

} // namespace

void MdiMainMenu::mnuAssessment_Click()
{
    if (granted(QStringLiteral("1")))
        openWindow<void()>(QStringLiteral("frmAssesment"));
}

// The only one of the four ways into the patient list that is not modal.
void MdiMainMenu::mnuChargeEntry_Click()
{
    if (granted(QStringLiteral("2")))
        openPatientList({.outPatient = true, .modal = false, .topTwips = {}});
}

// Needs the same right as the menu's Charge Entry, but opens the list modal and at a set top of
// 1180 twips.
void MdiMainMenu::tlbOutRequestEntry_Click()
{
    if (granted(QStringLiteral("2")))
        openPatientList({.outPatient = true, .modal = true, .topTwips = 1180});
}

void MdiMainMenu::mnuInPatientRequestEntry_Click()
{
    if (granted(QStringLiteral("3")))
        openPatientList({.outPatient = false, .modal = true, .topTwips = {}});
}

// Differs from the menu's in-patient entry only in the set top of 1180 twips.
void MdiMainMenu::tlbRequestEntry_Click()
{
    if (granted(QStringLiteral("3")))
        openPatientList({.outPatient = false, .modal = true, .topTwips = 1180});
}

void MdiMainMenu::mnuPharmacy_Click()
{
    if (granted(QStringLiteral("5")))
        openWindow<void()>(QStringLiteral("frmPHEntry"));
}

void MdiMainMenu::mnuCSR_Click() { openWindow<void()>(QStringLiteral("frmCSEntry")); }

void MdiMainMenu::mnuResultEntry_Click()
{
    // The right is tested first, so a refused user causes no query and gets no message about
    // missing patients.
    if (!granted(QStringLiteral("6")) || !hasRows(QStringLiteral("Cardio..sp_hrtgetresultsentry"), QStringLiteral("No Patient Found.")))
        return;
    // The flag lives in the shared session and may still be set from earlier work, so it is
    // cleared before the window opens. A click stopped by the checks above leaves it alone.
    state().gCancelMode = false;
    openWindow<void(const Placement&)>(QStringLiteral("frmResultEntry"), kListPlace);
}

void MdiMainMenu::tlbResultEntry_Click()
{
    if (!granted(QStringLiteral("6")) || !hasRows(QStringLiteral("Cardio..sp_Hrtgetresultsentry"), QStringLiteral("No Patient Found.")))
        return;
    state().gCancelMode = false;
    // The placement is the only thing that differs from the menu's Result Entry.
    openWindow<void(const Placement&)>(QStringLiteral("frmResultEntry"), Placement{1180, {}});
}

void MdiMainMenu::mnuVieweditResults_Click()
{
    if (!granted(QStringLiteral("7")))
        return;
    // Set in the session before the window opens, so it is in place when the window loads.
    state().gViewEditMode = QStringLiteral("Y");
    openWindow<void(const Placement&)>(QStringLiteral("frmResultInquiry"), kListPlace);
}

void MdiMainMenu::tlbResultInquiry_Click()
{
    if (granted(QStringLiteral("7")))
        mnuVieweditResults_Click();
}

void MdiMainMenu::mnuRequestCancel_Click()
{
    if (granted(QStringLiteral("8")))
        openWindow<void()>(QStringLiteral("frmCancellation"));
}

void MdiMainMenu::mnuReprintCharge_Click()
{
    if (granted(QStringLiteral("9")))
        openWindow<void()>(QStringLiteral("frmRePrinting"));
}

void MdiMainMenu::mnupatientLedger_Click()
{
    if (granted(QStringLiteral("10")))
        openWindow<void(const Placement&)>(QStringLiteral("frmPatientLedger"), kListPlace);
}

void MdiMainMenu::mnuCode_Click() { openWindow<void()>(QStringLiteral("frmNormalValues")); }

void MdiMainMenu::mnuSettings_Click() { openWindow<void()>(QStringLiteral("frmBuildHrtForms")); }

void MdiMainMenu::mnuMarkup_Click() { openWindow<void()>(QStringLiteral("frmMarkup")); }

void MdiMainMenu::mnuBuildFormType_Click() { openWindow<void()>(QStringLiteral("frmBuildFormtype")); }

void MdiMainMenu::mnuAssessmentStatus_Click()
{
    // The query runs only once the right is granted.
    if (granted(QStringLiteral("18")) && hasRows(QStringLiteral("Cardio..sp_hrtassessmentlisted"), QStringLiteral("No Data Found.")))
        openWindow<void(const Placement&)>(QStringLiteral("frmListAssessment"), kListPlace);
}

void MdiMainMenu::mnuUserRights_Click()
{
    // Asks the user object directly and not through granted(), so this window hangs on no numbered
    // right.
    if (!state().gCurrentUser->CheckUserSettings()) {
        msgBox(QStringLiteral("Access Denied"), vbCritical, kMessage);
        return;
    }
    // Creating the dialog is inside the guard as well as showing it, so a failure while it loads
    // is caught there too.
    guarded([this] {
        frmUserRights rights(this);
        showModal(&rights);
    });
}

void MdiMainMenu::tlbCashLinkEntry_Click()
{
    if (hasRows(QStringLiteral("Cardio..sp_hrtcashlink"), QStringLiteral("No Data to process.")))
        openWindow<void()>(QStringLiteral("frmListCashComm"));
}

void MdiMainMenu::mnuReceivebleEntry_Click() { openWindow<void()>(QStringLiteral("frmReceivableSearch")); }

void MdiMainMenu::imgIndustrial_Click() { openWindow<void()>(QStringLiteral("frmRequestFormPackage")); }

// Answers true only once a new user is connected. After a database error or a dialog left without
// a connection, the session's user and the panel stay as they were. changeUser() ends the program
// on false, while the stand-by dialog is handed the answer.
bool MdiMainMenu::login()
{
    // The user logged in goes on until the new login completes: the forms'
    // timers keep reading through its connection while the dialog is up.
    const auto next = newLogin_();
    next->PasswordDeptcode = QStringLiteral("17");
    try {
        next->showmain();
    } catch (const DbError& e) {
        platform::ui::showDbError(e);
        return false;
    }
    if (!next->Connected())
        return false;
    state().gCurrentUser = next;
    setUserPanel();
    return true;
}

// A change of user that is not completed ends the program, even though the earlier user is still
// in the session. It goes through endProgram_ and not close(), so no exit question comes up. On
// success the toolbar's button also replaces the title with the new name in brackets.
void MdiMainMenu::changeUser(bool fromToolbar)
{
    if (!login()) {
        endProgram_();
        return;
    }
    if (fromToolbar)
        setWindowTitle(QStringLiteral("(") + state().gCurrentUser->employeename() + QStringLiteral(")"));
}

void MdiMainMenu::ToolbarButton5_Click()
{
    // Yes is the default here. close() then leads to closeEvent(), which asks again with No as the
    // default.
    if (msgBox(QStringLiteral("Are you sure you want to exit the program?"), vbYesNo | vbDefaultButton1, kMessage) == vbYes)
        close();
}

void MdiMainMenu::closeEvent(QCloseEvent* event)
{
    if (msgBox(QStringLiteral("Are you sure you want to exit?"), vbYesNo | vbQuestion | vbDefaultButton2, kMessage) != vbYes) {
        event->ignore();
        return;
    }
    event->accept();
    // The timers stop before the session is released, because their handlers read the connection
    // and the user through state(). An exit that was refused returns above with the timers still
    // running.
    Timer1_->stop();
    Timer4_->stop();
    tmrNotice_->stop();
    tmrMerlin_->stop();
    Timer2_->stop();
    releaseSession();
    // Every other window goes with the program, without its own closing questions.
    QApplication::exit(0);
}

// ---------------------------------------------------------------- timers

void MdiMainMenu::Timer1_Timer()
{
    const Session& s = state();
    try {
        const auto pending = s.gConnection->call(QStringLiteral("Cardio..sp_HrtCheckPending"));
        // The test for empty rows comes first, because first() needs a row. No row counts the same
        // as a total of 0: the signal is hidden and the blinking stops.
        const bool waiting = !pending.empty() && pending.first().integer(u"TotalPending") > 0;
        cmdCommunication_->setVisible(waiting);
        Label1_->setVisible(waiting);
        if (waiting)
            Timer2_->start();
        else
            Timer2_->stop();
        if (s.gClientName == QLatin1String("KELD")) {
            // Hidden before the query, so the button stays hidden if the call fails and shows only
            // when rows were found.
            imgIndustrial_->hide();
            if (!s.gConnection->call(QStringLiteral("cardio..spCardio_CheckPrepaidRequest"), {QStringLiteral("HS")}).empty())
                imgIndustrial_->show();
        }
    } catch (const DbError& e) {
        // A check that fails every minute must not stack message boxes; the next tick tries again.
        statusBar()->showMessage(QStringLiteral("ERROR : ") + e.description(), 55000);
    }
}

void MdiMainMenu::Timer2_Timer()
{
    // A cycle has 12 steps of half a second, 6 seconds in all. Steps 0 to 7 alternate grey and
    // white and end on white; steps 8 to 11 change nothing, so white stays until step 0 paints
    // grey again. blink_ is not reset when the timer stops, so blinking resumes at the step it had
    // reached.
    if (blink_ <= 7)
        cmdCommunication_->setBackColor(blink_ % 2 == 0 ? kBlinkGrey : kBlinkWhite);
    blink_ = blink_ == 11 ? 0 : blink_ + 1;
}

void MdiMainMenu::Timer4_Timer()
{
    const IdleReading idle = readIdle(idle_->idleMilliseconds());
    Label3_->setText(idle.shown);
    Label3_->repaint();
    // This timer keeps firing while the stand-by dialog runs its event loop; locked_ prevents a
    // second dialog on top of the first.
    if (idle.locks && !locked_)
        lock();
}

void MdiMainMenu::lock()
{
    locked_ = true;
    // Over whatever of this program is in front, so a form open at that moment is covered too.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    // The dialog gets login() as a function, so unlocking can put a new user into the session and
    // the panel just as a change of user does.
    frmStandBy standBy([this] { return login(); }, front);
    showModal(&standBy);
    // Cleared only after the dialog has closed. If the idle reading still rounds to 300 or more at
    // the next tick, the lock comes up again.
    locked_ = false;
}

void MdiMainMenu::tmrNotice_Timer()
{
    // Stopped for the length of the check, so a slow call or an announcement cannot be overlapped
    // by the next tick. The restart at the end makes the minute count from when this check
    // finished.
    tmrNotice_->stop();
    try {
        const auto rows = state().gConnection->call(QStringLiteral("Cardio..spCardio_LoadDischargeNoticeCount"));
        if (!rows.empty() && rows.first().integer(u"recCount") > 0) {
            // Stopped before the announcement and started after it, so its 10 seconds begin when
            // AnnounceDischargeNotice() has returned.
            tmrMerlin_->stop();
            AnnounceDischargeNotice();
            tmrMerlin_->start();
        } else {
            tmrMerlin_->stop();
            if (auto* m = merlin())
                m->Hide();
        }
    } catch (const DbError& e) {
        // Shown for 55 seconds, so the text is gone before the next check a minute later.
        // tmrMerlin_ and the character stay as they were.
        statusBar()->showMessage(QStringLiteral("ERROR : ") + e.description(), 55000);
    }
    // Outside the try block, so checking goes on after a database error as well.
    tmrNotice_->start();
}

// Does nothing when the character is not available. The second sentence spoken points to
// Agent1_DblClick(), which opens the notices.
void MdiMainMenu::AnnounceDischargeNotice()
{
    auto* m = merlin();
    if (!m)
        return;
    m->Show();
    m->balloon().setStyle(1);
    m->MoveTo(650, 450);
    m->Play(QStringLiteral("announce"));
    m->Speak(QStringLiteral("You have a discharge notice!"));
    m->Speak(QStringLiteral("Double Click on the wizard."));
    m->balloon().setVisible(false);
    m->Play(QStringLiteral("idle1_1"));
}

void MdiMainMenu::Agent1_DblClick()
{
    // The right is checked here and not in ShowDischargeNotices(), so any other caller has to
    // check it first.
    if (granted(QStringLiteral("4")))
        ShowDischargeNotices();
}

void MdiMainMenu::ShowDischargeNotices()
{
    // Keeps the timed check from announcing again while the notices are open; the call at the end
    // of this method starts the timer again.
    tmrNotice_->stop();
    std::optional<QString> idNum;
    guarded([&] { idNum = windows().open<std::optional<QString>()>(QStringLiteral("frmDischargeNotice")); });
    // Empty when nothing was chosen or the window failed to open; then no patient window follows.
    if (idNum)
        openWindow<void(const QString&)>(QStringLiteral("frmClearPatient"), *idNum);
    // Counts again at once, since the notices may have changed, and restarts tmrNotice_. Without
    // this call the checks would stay off after the first visit.
    tmrNotice_Timer();
}

void MdiMainMenu::cmdCommunication_Click()
{
    // The button shows by a count that can be up to a minute old, so the rows are asked for again
    // before the window opens.
    if (hasRows(QStringLiteral("Cardio..sp_HrtCommunication"), QStringLiteral("No data found.")))
        openWindow<void(const Placement&)>(QStringLiteral("frmCommunication"), kListPlace);
}

} // namespace session
