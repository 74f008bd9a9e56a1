/*
 * Lets the user edit one column of the exam list in place and writes the current row's value back
 * to the catalogue. The constructor builds the list, puts the cell editor on it and then loads the
 * exams, which also sets the bounds the editor's movement depends on. Saving looks the exam up
 * again by its code and updates the row that comes back, so edits in other rows are not stored by
 * it.
 */
#include "session/frm_build_formtype.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/msg_box.h"
#include "session/exam_catalogue_window.h"
#include "session/session.h"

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

    mfgrdPatient_ = addExamList(this, QStringLiteral("Build Cardio Form Type"),
                                QStringLiteral("Highlight the formtype of exam or procedure you want to update"));

    CellEditorPolicy policy;
    // Columns 0 and 1, the code and the exam name, stay closed to editing; column 2 is open.
    policy.locked = [](int, int col) { return col < kFormTypeCol; };
    // From the last cell back to the first exam's letter; otherwise one row down.
    policy.next = [this](int row, int col) {
        // The point holds the column first and the row second. With five exams lastRow_ is 5, so
        // leaving row 5 returns to row 1, below the headings.
        if (row == lastRow_ && col == lastCol_)
            return QPoint(kFormTypeCol, 1);
        return QPoint(col, row + 1);
    };
    // The catalogue keeps one character per form type.
    policy.maxLength.insert(kFormTypeCol, 1);
    txtEntry_ = new GridCellEditor(mfgrdPatient_, policy);
    txtEntry_->setObjectName(QStringLiteral("txtEntry"));
    txtEntry_->setAccessibleName(QStringLiteral("Formtype"));

    addExamListButtons(this, mfgrdPatient_, [this] { cmdProcess_Click(); });

    // The editor's movement rule reads lastRow_ and lastCol_ through this at each move, so filling
    // the list after the rule is set is enough.
    LoadExams();
}

void frmBuildFormtype::LoadExams()
{
    loadExamList(mfgrdPatient_, QStringLiteral("SELECT HsExamID, HSExam, FormType FROM Build_file..tbcohsexam ORDER BY HsExamID"),
                 {QStringLiteral("HSExamid"), QStringLiteral("HSExam"), QStringLiteral("Formtype")}, {800, 2800, 1500});
    lastRow_ = mfgrdPatient_->Rows() - 1;
    lastCol_ = mfgrdPatient_->Cols() - 1;
}

void frmBuildFormtype::cmdProcess_Click()
{
    // Only the heading row is there, so there is no exam to save.
    if (mfgrdPatient_->Rows() <= mfgrdPatient_->FixedRows())
        return;
    // Text reads the current cell, so the column moves to 0 for the code and later to the letter's
    // column for the value.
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
        platform::ui::showDbError(e);
        return;
    }
    msgBox(QStringLiteral("Data Successfully Saved."), vbOKOnly, kMessage);
}

} // namespace session
