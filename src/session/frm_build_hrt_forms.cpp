#include "session/frm_build_hrt_forms.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/exam_catalogue_window.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace session {
namespace {

using namespace platform::ui;

const QString kMessage = QStringLiteral("Message");

// The settings window that a settings letter names; the letters are compared exactly.
QString settingsWindow(const QString& letter)
{
    static const std::map<QString, QString> windows = {{QStringLiteral("A"), QStringLiteral("frmVenousLowerNormal")},
                                                       {QStringLiteral("B"), QStringLiteral("frmCarotidNormal")},
                                                       {QStringLiteral("C"), QStringLiteral("frmRenalNormal")},
                                                       {QStringLiteral("D"), QStringLiteral("frmArterialLowerNormal")}};
    const auto it = windows.find(letter);
    return it == windows.end() ? QString() : it->second;
}

// A child window of the main window is shown modeless inside it and lives on
// by itself; any other window is shown modal with the main window as owner.
void showSettingsWindow(QWidget* created)
{
    MdiMainMenu* main = mainMenu();
    if (created->property("MDIChild").toBool()) {
        created->setAttribute(Qt::WA_DeleteOnClose);
        if (main)
            main->mdiArea()->addSubWindow(created)->show();
        else
            created->show();
        return;
    }
    std::unique_ptr<QWidget> window(created);
    window->setParent(main, window->windowFlags() | Qt::Dialog);
    showModal(window.get());
}

} // namespace

frmBuildHrtForms::frmBuildHrtForms(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildHrtForms"));
    setWindowTitle(QStringLiteral("Cardio Form Formats"));

    mfgrdPatient_ = addExamList(this, QStringLiteral("Build Cardio Forms"), QStringLiteral("Double click the Exam name or click Process button."));
    addExamListButtons(this, mfgrdPatient_, [this] { cmdProcess_Click(); });

    // The whole row is highlighted and the current cell always holds the exam code.
    connect(mfgrdPatient_, &FlexGrid::EnterCell, this, [this] {
        mfgrdPatient_->setCol(0);
        mfgrdPatient_->setColSel(mfgrdPatient_->Cols() - 1);
    });

    LoadExams();
}

void frmBuildHrtForms::LoadExams()
{
    loadExamList(mfgrdPatient_, QStringLiteral("SELECT HsExamID, HSExam FROM Build_file..tbcohsexam ORDER BY HsExamID"),
                 {QStringLiteral("HSExamid"), QStringLiteral("HSExam")}, {2200, 2800});
}

void frmBuildHrtForms::cmdProcess_Click()
{
    // An empty list has no exam row: its code is empty.
    const QString code = mfgrdPatient_->Row() >= mfgrdPatient_->FixedRows() ? mfgrdPatient_->Text() : QString();
    QString letter;
    try {
        const auto rows = state().gConnection->query(QStringLiteral("SELECT FormType FROM Cardio..tbcohrtexam WHERE hsexamid = ?"), {code});
        if (rows.empty()) {
            msgBox(QStringLiteral("No data found."), vbOKOnly, kMessage);
            return;
        }
        letter = rows.first().text(u"FormType").trimmed();
    } catch (const platform::db::DbError& e) {
        platform::ui::showDbError(e);
        return;
    }
    // A letter without a settings window, or one whose window is not built in, opens nothing.
    const auto open = windows().find<QWidget*()>(settingsWindow(letter));
    if (!open) {
        msgBox(QStringLiteral("There is no settings form for this exam."), vbOKOnly, kMessage);
        return;
    }
    showSettingsWindow(open());
}

} // namespace session
