#include "results/framework/result_form_interface.h"

#include "platform/ui/modal.h"

#include <QHash>
#include <QWidget>

namespace results {

void openResultForm(ResultFormInterface& form, const Opening& opening)
{
    if (opening.examId)
        form.setPatExamID(*opening.examId);
    form.setShowRecord(opening.showRecord);
    form.setPatHospNum(opening.hospNum);
    form.setPatIdNum(opening.idNum);
    form.setPatRequestNum(opening.requestNum);
    if (form.MDIChild())
        form.window().show();
    else
        platform::ui::showModal(&form.window());
}

namespace {
QHash<QString, ResultForms::Factory>& factories()
{
    static QHash<QString, ResultForms::Factory> all;
    return all;
}
} // namespace

void ResultForms::add(const QString& formName, Factory make) { factories().insert(formName, std::move(make)); }

std::unique_ptr<ResultFormInterface> ResultForms::make(const QString& formName)
{
    const auto it = factories().constFind(formName);
    return it == factories().constEnd() ? nullptr : (*it)();
}

ResultFormInterface* ResultForms::shared(const QString& formName)
{
    // Kept for the whole run, like the program's other shared windows.
    static QHash<QString, ResultFormInterface*> instances;
    ResultFormInterface*& instance = instances[formName];
    if (!instance)
        instance = make(formName).release();
    return instance;
}

} // namespace results
