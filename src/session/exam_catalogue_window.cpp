/*
 * Builds and fills the exam list dialogs in steps that share the dialog's layout and grid. The
 * layout is made together with the list, the buttons are then appended to it, and the query result
 * goes into the same grid, so addExamList has to come first.
 */
#include "session/exam_catalogue_window.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace session {

using namespace platform::ui;

FlexGrid* addExamList(QDialog* dialog, const QString& heading, const QString& instruction)
{
    auto* title = new QLabel(heading, dialog);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    auto* hint = new QLabel(instruction, dialog);

    auto* list = new FlexGrid(dialog);
    list->setObjectName(QStringLiteral("mfgrdPatient"));
    list->setAccessibleName(QStringLiteral("Exams"));
    list->setFixedCols(0);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addWidget(list, 1);
    return list;
}

void addExamListButtons(QDialog* dialog, FlexGrid* list, const std::function<void()>& process)
{
    auto* cmdProcess = namedButton(dialog, "cmdProcess", QStringLiteral("&Process"));
    auto* cmdClose = namedButton(dialog, "cmdClose", QStringLiteral("&Close"));
    // The cast relies on the vertical layout that addExamList installed; a dialog with no layout
    // or another kind would break here.
    static_cast<QVBoxLayout*>(dialog->layout())->addLayout(buttonRow({cmdProcess, cmdClose}));
    dialog->resize(420, 480);

    // With the dialog as context, these connections end with it, so a process that captures the
    // dialog is not called after its destruction.
    QObject::connect(cmdProcess, &QPushButton::clicked, dialog, process);
    QObject::connect(list, &FlexGrid::DblClick, dialog, process);
    QObject::connect(list, &FlexGrid::KeyPress, dialog, [process](int key) {
        if (key == 13)
            process();
    });
    QObject::connect(cmdClose, &QPushButton::clicked, dialog, &QDialog::reject);
}

void loadExamList(FlexGrid* list, const QString& sql, const QStringList& headings, const QList<int>& widths)
{
    platform::db::Rows rows;
    // A failed query leaves rows empty, so the code below still builds a grid with headings.
    platform::ui::guarded([&] { rows = state().gConnection->query(sql); });
    list->setDataSource(rows);
    list->setCols(int(headings.size()));
    // The widths are read by the heading's index, so the caller must pass at least as many widths
    // as headings.
    for (int c = 0; c < headings.size(); ++c) {
        list->setTextMatrix(0, c, headings[c]);
        list->setColWidth(c, widths[c]);
    }
    // An empty catalogue leaves no exam row to pick.
    if (rows.empty())
        list->setRows(1);
}

} // namespace session
