#pragma once
// The program's one multiple-document main window: menus, side menu, toolbar
// and status bar that enter every subsystem, and the timers that watch ward
// requests, discharge notices and the user's idle time.
#include "hospital/cls_current_user.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace platform::agent {
class Agent;
class Character;
} // namespace platform::agent

namespace platform::ui {
class ToolbarButton;
}

namespace session {

class IdleMonitor;

// Where a side-menu header sits: in the stack under "&Request" or at the bottom.
enum class HeaderStack { Top, Bottom };
struct SideHeaders {
    HeaderStack results = HeaderStack::Bottom;
    HeaderStack maintenance = HeaderStack::Bottom;
    HeaderStack application = HeaderStack::Bottom;
};
enum class SideHeader { Request, Results, Maintenance, Application };
// The headers after a click on one of them.
SideHeaders moveHeaders(SideHeader clicked, SideHeaders headers);
// A header's top edge in twips, for a side menu `height` twips high.
int headerTop(SideHeader header, HeaderStack stack, int height);

// The idle seconds shown (two decimals in the system's number format) and
// whether that value, read back and rounded halves-to-even, locks the program.
struct IdleReading {
    QString shown;
    bool locks = false;
};
IdleReading readIdle(quint32 idleMilliseconds);

class MdiMainMenu : public QMainWindow {
    Q_OBJECT
public:
    // newLogin creates the current-user object of a change of user or an unlock.
    using LoginFactory = std::function<std::shared_ptr<hospital::clsCurrentUser>()>;
    explicit MdiMainMenu(LoginFactory newLogin, QWidget* parent = nullptr);
    ~MdiMainMenu() override;

    QMdiArea* mdiArea() const { return area_; }
    // Write-only: the exam the statistical report prompt chose.
    void setExamName(const QString& name);
    // How the program ends when a change of user is not completed.
    void setProgramEnd(std::function<void()> end) { endProgram_ = std::move(end); }
    // Re-reads which entries have their window, enabling or disabling them.
    void refreshEntries();

    // The timers the discharge-notice windows stop and start again.
    QTimer* tmrNotice() const { return tmrNotice_; }
    QTimer* tmrMerlin() const { return tmrMerlin_; }
    // The "merlin" character, or nullptr.
    platform::agent::Character* merlin() const;
    IdleMonitor* idleMonitor() const { return idle_; }

    // Entries.
    void mnuAssessment_Click();
    void mnuChargeEntry_Click();
    void tlbOutRequestEntry_Click();
    void mnuInPatientRequestEntry_Click();
    void tlbRequestEntry_Click();
    void mnuPharmacy_Click();
    void mnuCSR_Click();
    void mnuResultEntry_Click();
    void tlbResultEntry_Click();
    void mnuVieweditResults_Click();
    void tlbResultInquiry_Click();
    void mnuRequestCancel_Click();
    void mnuReprintCharge_Click();
    void mnupatientLedger_Click();
    void mnuCode_Click();
    void mnuSettings_Click();
    void mnuMarkup_Click();
    void mnuBuildFormType_Click();
    void mnuAssessmentStatus_Click();
    void mnuUserRights_Click();
    void tlbCashLinkEntry_Click();
    void mnuReceivebleEntry_Click();
    void imgIndustrial_Click();
    // Change of user; from the toolbar the caption then names the new user.
    void changeUser(bool fromToolbar);
    // The side menu's "Exit Application".
    void ToolbarButton5_Click();
    void sideHeader_Click(SideHeader header);

    // Timers and notices.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    void tmrNotice_Timer();
    void tmrMerlin_Timer() { AnnounceDischargeNotice(); }
    void AnnounceDischargeNotice();
    void ShowDischargeNotices();
    void Agent1_DblClick();
    void cmdCommunication_Click();
    int blinkCounter() const { return blink_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildSideMenu();
    void buildToolbar();
    void buildWatchArea();
    void layoutSideMenu();
    void setUserPanel();
    bool granted(const QString& rightsId);
    bool hasRows(const QString& procedure, const QString& emptyMessage);
    // Releases the current user and logs a new one in; true when completed.
    bool login();
    void lock();
    QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QMenu* submenu(QMenu* parent, const char* name, const QString& caption);
    // Enables `control` only while `available` says the entry's window exists.
    void entry(QObject* control, std::function<bool()> available);

    LoginFactory newLogin_;
    std::function<void()> endProgram_;
    QMdiArea* area_;
    QLabel* userPanel_;
    QWidget* pctMainMenu_;
    QPushButton* headers_[4];
    QWidget* panels_[4];
    SideHeaders stacks_;
    platform::ui::ToolbarButton* cmdCommunication_;
    QLabel* Label1_;
    QLabel* Label3_;
    platform::ui::ToolbarButton* imgIndustrial_;
    platform::agent::Agent* Agent1_;
    QTimer* Timer1_;
    QTimer* Timer2_;
    QTimer* Timer4_;
    QTimer* tmrNotice_;
    QTimer* tmrMerlin_;
    IdleMonitor* idle_;
    std::vector<std::pair<QObject*, std::function<bool()>>> entries_;
    qint16 blink_ = 0;
    bool locked_ = false;
};

// The caption: "QUELLIX Cardiology v." and the program's version.
QString mainCaption();

// The main window while the program runs, or nullptr.
MdiMainMenu* mainMenu();

// Makes a modeless window a child of the main window (a window of its own
// when there is none); it goes, frame and all, when it is closed.
void adoptAsChild(QWidget* window);
// The frame a child window moves and closes by: its sub-window, or itself.
QWidget* frameOf(QWidget* window);
// Shows the window and brings it to the front.
void bringForward(QWidget* window);

} // namespace session
