#pragma once
// The result worklist ("Patient List"): the charged requests that wait for
// their result, narrowed by a search, each processed into its result form;
// in cancel mode, the requests a clerk may revoke, handed to the revoke dialog.
#include "session/window_openers.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::db {
class Rows;
}

namespace platform::ui {
class FlexGrid;
class ToolbarButton;
} // namespace platform::ui

namespace results::desk {

// How "Last Name" text is searched: the last name before the first comma,
// exactly as typed; after it, the first name with every blank removed.
struct NameSearch {
    QString last;
    std::optional<QString> first;
};
NameSearch splitNameSearch(const QString& text);

class frmResultEntry : public QDialog {
    Q_OBJECT
public:
    // The one worklist, loaded anew, placed and shown modal.
    static void open(const session::Placement& placement);
    static frmResultEntry& instance();

    QMenuBar* menuBar;
    QMenu* mnuEchoFormat;
    QAction *mnuEchoAdult, *mnuEchoPedia;
    // "Transcranial Format": in no menu bar, and nothing pops it up.
    QMenu* mnuTranscranial;
    QAction *mnuVessaro, *mnuTalbern;
    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    platform::ui::ToolbarButton* tlbbtnSearch;
    platform::ui::FlexGrid* mfgrdPatient;
    QPushButton *cmdRefresh, *cmdProcess, *cmdClose;
    QLabel* Label2;

    void Form_Load();
    void Search();
    void ReloadList();
    void cmdProcess_Click();
    // Marks the rows whose charge reference reads "P" in the printed colour.
    void ChangeColorPrintedStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void done(int result) override;

private:
    frmResultEntry();
    void bindRows(platform::db::Rows rows, int widthColumns);
    void highlightReceipts();
    void paintRows(int first, const std::function<bool(const QString&)>& test, const std::function<void()>& paint);
    void handToCancel(int row);
    std::optional<QString> popUpEchoFormat();

    // The pending result form: a choice from the menus that a dismissed echo pop-up opens.
    std::optional<QString> pendingForm_;
    bool searchFocus_ = false;
    bool hasRows_ = false;
    bool selecting_ = false;
};

} // namespace results::desk
