#include "session/frm_build_hrt_forms.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace session {
namespace {

using namespace platform::ui;

const QString kMessage = QStringLiteral("Message");

// The opener of the settings window that a settings letter names; the
// letters are compared exactly.
const std::function<QWidget*()>* settingsOpener(const QString& letter)
{
    auto& o = openers();
    if (letter == QLatin1String("A"))
        return &o.frmVenousLowerNormal;
    if (letter == QLatin1String("B"))
        return &o.frmCarotidNormal;
    if (letter == QLatin1String("C"))
        return &o.frmRenalNormal;
    if (letter == QLatin1String("D"))
        return &o.frmArterialLowerNormal;
    return nullptr;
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

    auto* heading = new QLabel(QStringLiteral("Build Cardio Forms"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    auto* instruction = new QLabel(QStringLiteral("Double click the Exam name or click Process button."), this);

    mfgrdPatient_ = new FlexGrid(this);
    mfgrdPatient_->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient_->setAccessibleName(QStringLiteral("Exams"));
    mfgrdPatient_->setFixedCols(0);

    cmdProcess_ = new QPushButton(QStringLiteral("&Process"), this);
    cmdProcess_->setObjectName(QStringLiteral("cmdProcess"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {cmdProcess_, cmdClose_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(instruction);
    layout->addWidget(mfgrdPatient_, 1);
    layout->addLayout(buttons);
    resize(420, 480);

    // The whole row is highlighted and the current cell always holds the exam code.
    connect(mfgrdPatient_, &FlexGrid::EnterCell, this, [this] {
        mfgrdPatient_->setCol(0);
        mfgrdPatient_->setColSel(mfgrdPatient_->Cols() - 1);
    });
    connect(mfgrdPatient_, &FlexGrid::DblClick, this, &frmBuildHrtForms::cmdProcess_Click);
    connect(mfgrdPatient_, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            cmdProcess_Click();
    });
    connect(cmdProcess_, &QPushButton::clicked, this, &frmBuildHrtForms::cmdProcess_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    LoadExams();
}

void frmBuildHrtForms::LoadExams()
{
    platform::db::Rows rows;
    try {
        rows = state().gConnection->query(QStringLiteral("SELECT HsExamID, HSExam FROM Build_file..tbcohsexam ORDER BY HsExamID"));
    } catch (const platform::db::DbError& e) {
        msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage);
    }
    mfgrdPatient_->setDataSource(rows);
    const QString headings[] = {QStringLiteral("HSExamid"), QStringLiteral("HSExam")};
    const int widths[] = {2200, 2800};
    mfgrdPatient_->setCols(2);
    for (int c = 0; c < 2; ++c) {
        mfgrdPatient_->setTextMatrix(0, c, headings[c]);
        mfgrdPatient_->setColWidth(c, widths[c]);
    }
    if (rows.empty())
        mfgrdPatient_->setRows(1);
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
        msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage);
        return;
    }
    // A letter without a settings window, or one whose window is not built in, opens nothing.
    const auto* open = settingsOpener(letter);
    if (!open || !*open) {
        msgBox(QStringLiteral("There is no settings form for this exam."), vbOKOnly, kMessage);
        return;
    }
    showSettingsWindow((*open)());
}

} // namespace session
