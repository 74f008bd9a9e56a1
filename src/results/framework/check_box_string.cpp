/*
 * Joins a row of check boxes to one text value of a study.
 */
#include "results/framework/check_box_string.h"

#include "platform/ui/check_box_string.h"
#include "results/framework/study_binding.h"

#include <QCheckBox>

namespace results {

void bindCheckBoxString(StudyBinding& study, const QString& argument, const QList<QCheckBox*>& boxes)
{
    // Both lambdas copy the list of pointers, not the boxes, which must outlive the binding.
    study.bind(
        argument, [boxes] { return QVariant(platform::ui::CheckBoxString(boxes)); },
        [boxes](const QVariant& stored) { platform::ui::LoadCheckBoxString(stored.toString(), boxes); });
}

} // namespace results
