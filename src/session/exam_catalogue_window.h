#pragma once
// The frame the exam catalogue's settings windows share: a bold heading and an
// instruction over the list of exams (mfgrdPatient), Process and Close under it.
#include <QStringList>
#include <functional>

class QDialog;

namespace platform::ui {
class FlexGrid;
}

namespace session {

// Lays out the heading, the instruction and the list of the dialog.
platform::ui::FlexGrid* addExamList(QDialog* dialog, const QString& heading, const QString& instruction);

// Adds Process and Close under the list: Process, a double click or Enter on
// the list run process; Close rejects the dialog.
void addExamListButtons(QDialog* dialog, platform::ui::FlexGrid* list, const std::function<void()>& process);

// Fills the list from the catalogue query under the headings and column widths
// (twips); a failed read is reported and leaves only the heading row.
void loadExamList(platform::ui::FlexGrid* list, const QString& sql, const QStringList& headings, const QList<int>& widths);

} // namespace session
