/*
 * Keeps the table of form factories by name and the forms kept for the run, and shows a form once
 * its opening is set. A name leads through its factory to a new form, which `make` hands to the
 * caller and `shared` keeps. `openResultForm` sets the members before it shows anything, so a form
 * loads from complete values.
 */
#include "results/framework/result_form_interface.h"

#include "platform/ui/modal.h"
#include "session/mdi_main_menu.h"

#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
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
    form.setLogBookBaseline(opening.baseline);
    QWidget& window = form.window();
    if (form.MDIChild()) {
        if (!qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            session::adoptAsChild(&window);
        session::bringForward(&window);
        return;
    }
    // The flags are passed along because `setParent` without them would turn the window into a
    // plain child widget.
    if (!window.parentWidget())
        if (session::MdiMainMenu* main = session::mainMenu())
            window.setParent(main, window.windowFlags());
    platform::ui::showModal(&window);
}

namespace {
QHash<QString, ResultForms::Factory>& factories()
{
    static QHash<QString, ResultForms::Factory> all;
    return all;
}

// Kept for the run; made anew when its owner, the main window, or its own
// close as a child window took it.
struct Kept {
    // Read it only while `window` is set: it is not cleared when the window is deleted.
    ResultFormInterface* form = nullptr;
    QPointer<QWidget> window;
};

QHash<QString, Kept>& sharedInstances()
{
    static QHash<QString, Kept> instances;
    return instances;
}
} // namespace

// A second registration under the same name replaces the first.
void ResultForms::add(const QString& formName, Factory make) { factories().insert(formName, std::move(make)); }

void ResultForms::remove(const QString& formName) { factories().remove(formName); }

QStringList ResultForms::names()
{
    QStringList all = factories().keys();
    all.sort();
    return all;
}

std::unique_ptr<ResultFormInterface> ResultForms::make(const QString& formName)
{
    const auto it = factories().constFind(formName);
    return it == factories().constEnd() ? nullptr : (*it)();
}

ResultFormInterface* ResultForms::shared(const QString& formName)
{
    // An unknown name leaves an empty entry, so a form registered later is still made at the next
    // call.
    Kept& kept = sharedInstances()[formName];
    if (!kept.window) {
        kept.form = make(formName).release();
        kept.window = kept.form ? &kept.form->window() : nullptr;
    }
    return kept.form;
}

ResultForms::Registered ResultForms::saved() { return factories(); }

void ResultForms::restore(Registered forms)
{
    factories() = std::move(forms);
    // A shared instance is let go by deleting its window, as its owner does.
    for (Kept& kept : sharedInstances())
        delete kept.window.data();
    // The form pointers are stale once their windows are deleted, so the entries go too.
    sharedInstances().clear();
}

} // namespace results
