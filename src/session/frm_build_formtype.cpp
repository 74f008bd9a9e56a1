#include "session/frm_build_formtype.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace session {
namespace {

using namespace platform::ui;

const QString kMessage = QStringLiteral("Message");
constexpr int kFormTypeCol = 2;

} // namespace

frmBuildFormtype::frmBuildFormtype(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildFormtype"));
    setWindowTitle(QStringLiteral("Form Type"));

    auto* heading = new QLabel(QStringLiteral("Build Cardio Form Type"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    auto* instruction = new QLabel(QStringLiteral("Highlight the formtype of exam or procedure you want to update"), this);

    mfgrdPatient_ = new FlexGrid(this);
    mfgrdPatient_->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient_->setAccessibleName(QStringLiteral("Exams"));
    mfgrdPatient_->setFixedCols(0);

    CellEditorPolicy policy;
    policy.locked = [](int, int col) { return col < kFormTypeCol; };
    // From the last cell back to the first exam's letter; otherwise one row down.
    policy.next = [this](int row, int col) {
        if (row == lastRow_ && col == lastCol_)
            return QPoint(kFormTypeCol, 1);
        return QPoint(col, row + 1);
    };
    // The catalogue keeps one character per form type.
    policy.maxLength.insert(kFormTypeCol, 1);
    txtEntry_ = new GridCellEditor(mfgrdPatient_, policy);
    txtEntry_->setObjectName(QStringLiteral("txtEntry"));
    txtEntry_->setAccessibleName(QStringLiteral("Formtype"));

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

    connect(cmdProcess_, &QPushButton::clicked, this, &frmBuildFormtype::cmdProcess_Click);
    connect(mfgrdPatient_, &FlexGrid::DblClick, this, &frmBuildFormtype::cmdProcess_Click);
    connect(mfgrdPatient_, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            cmdProcess_Click();
    });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    LoadExams();
}

void frmBuildFormtype::LoadExams()
{
    platform::db::Rows rows;
    try {
        rows = state().gConnection->query(QStringLiteral("SELECT HsExamID, HSExam, FormType FROM Build_file..tbcohsexam ORDER BY HsExamID"));
    } catch (const platform::db::DbError& e) {
        msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage);
    }
    mfgrdPatient_->setDataSource(rows);
    const QString headings[] = {QStringLiteral("HSExamid"), QStringLiteral("HSExam"), QStringLiteral("Formtype")};
    const int widths[] = {800, 2800, 1500};
    mfgrdPatient_->setCols(3);
    for (int c = 0; c < 3; ++c) {
        mfgrdPatient_->setTextMatrix(0, c, headings[c]);
        mfgrdPatient_->setColWidth(c, widths[c]);
    }
    // An empty catalogue leaves no exam row to edit or save.
    if (rows.empty())
        mfgrdPatient_->setRows(1);
    lastRow_ = mfgrdPatient_->Rows() - 1;
    lastCol_ = mfgrdPatient_->Cols() - 1;
}

void frmBuildFormtype::cmdProcess_Click()
{
    if (mfgrdPatient_->Rows() <= mfgrdPatient_->FixedRows())
        return;
    mfgrdPatient_->setCol(0);
    const QString code = mfgrdPatient_->Text().trimmed();
    try {
        auto& c = *state().gConnection;
        const auto exam = c.call(QStringLiteral("Build_File..spBuild_OpenExamFormType"), {code});
        if (exam.empty()) {
            msgBox(QStringLiteral("Exam not found in the catalogue. Nothing was saved."), vbOKOnly, kMessage);
            return;
        }
        mfgrdPatient_->setCol(kFormTypeCol);
        c.updateRow(exam, 0, {{QStringLiteral("FormType"), mfgrdPatient_->Text()}});
    } catch (const platform::db::DbError& e) {
        msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage);
        return;
    }
    msgBox(QStringLiteral("Data Successfully Saved."), vbOKOnly, kMessage);
}

} // namespace session
