#pragma once
// The discharge notices of in-patients: pick the notice of a patient with no
// pending request, to be cleared next. The agent keeps quiet while it is open.
#include <QDialog>
#include <QHash>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace session {

// Stops the main window's notice timers and hides its character while a
// notice window is open; nothing when there is no main window.
void silenceAgent(bool stopAllRequests);

class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmDischargeNotice(QWidget* parent = nullptr);

    // Silences the agent, clears the outputs and lists the notices.
    void Form_Load();
    // True when the admission still has a request waiting in the department.
    bool CheckPending(const QString& IdNum);

    // Outputs: the admission of the notice selected last, and whether it may be cleared.
    QString IdNum() const { return IdNum_; }
    bool Valid() const { return Valid_; }

    void cmdSelect_Click();
    void cmdClose_Click();
    // The unload, however the window closes: the notice check runs again.
    void done(int result) override;

    // The small status pictures of the list, keyed "open" and "clear".
    static QPixmap statusPicture(const QString& key);

    QTreeWidget* lvwRequest;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;
    QLabel* imgCleared;
    QLabel* imgNotCleared;

private:
    QHash<QString, QPixmap> imlStatus_;
    QString IdNum_;
    bool Valid_ = false;
    bool unloaded_ = false;
};

} // namespace session
