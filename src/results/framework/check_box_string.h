#pragma once
// A row of check boxes that a study keeps in one column as a Check Box String
// (platform/ui/check_box_string.h): one item per box in index order, "0"
// cleared, "1" checked, "2" grayed, each followed by "|". A box is grayed only
// by a stored "2"; a click takes it on to checked and from then on it toggles.
#include <QList>
#include <QString>

class QCheckBox;

namespace results {

class StudyBinding;

// The boxes fill the writer's `argument`; the load sets every box from the
// column of that name, a short or missing text clearing the boxes it lacks.
void bindCheckBoxString(StudyBinding& study, const QString& argument, const QList<QCheckBox*>& boxes);

} // namespace results
