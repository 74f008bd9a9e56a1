/*
 * Offers two picture buttons, each tied to the name of an echo result form, and opens that form's
 * shared instance modally. The chooser does not close itself on a click, so the other format can
 * be opened afterwards.
 */
#include "results/desk/echo_format.h"

#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "results/framework/result_dispatch.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace results::desk {

namespace {

// The echo form's shared instance, shown as it stands: no member is set.
void showShared(const QString& formName)
{
    // The lookup is inside the guard too, so a failure there is handled like one while the form is
    // open. A name without a shared form goes to the notice instead of being dereferenced.
    platform::ui::guarded([&] {
        if (ResultFormInterface* form = ResultForms::shared(formName))
            platform::ui::showModal(&form->window());
        else
            openOrNotice(nullptr, {});
    });
}

} // namespace

EchoFormat::EchoFormat() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("EchoFormat"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Click on the format you want to process."), this), 0, 0, 1, 2);
    // Builds one row, picture left and caption right, below the prompt in row 0. The click handler
    // copies the form name, since the reference parameter is gone by the time of a click.
    const auto picture = [&](int row, const char* name, const QString& caption, const QString& form) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        button->setIconSize(QSize(48, 48));
        button->setAccessibleName(caption);
        grid->addWidget(button, row, 0);
        grid->addWidget(new QLabel(caption, this), row, 1);
        connect(button, &QToolButton::clicked, this, [form] { showShared(form); });
        return button;
    };
    picPellister = picture(1, "picPellister", QStringLiteral("Dr. Pellister Format"), QStringLiteral("frmEchoCardiosonogram"));
    picQuillane = picture(2, "picQuillane", QStringLiteral("Dr. Quillane Format"), QStringLiteral("frmEchoPedia"));
}

} // namespace results::desk
