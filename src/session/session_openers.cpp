#include "session/session_openers.h"

#include "platform/ui/modal.h"
#include "session/frm_build_formtype.h"
#include "session/frm_build_hrt_forms.h"
#include "session/frm_clear_patient.h"
#include "session/frm_communication.h"
#include "session/frm_discharge_notice.h"
#include "session/frm_markup.h"
#include "session/frm_prog_settings.h"
#include "session/mdi_main_menu.h"
#include "session/report_menu.h"
#include "session/window_openers.h"

namespace session {

void installSessionOpeners()
{
    auto& w = windows();
    // The settings windows: a new instance each opening, modal over the main window.
    w.add<void()>(QStringLiteral("frmProgSettings"), [] { frmProgSettings f(mainMenu()); platform::ui::showModal(&f); });
    w.add<void()>(QStringLiteral("frmMarkup"), [] { frmMarkup f(mainMenu()); platform::ui::showModal(&f); });
    w.add<void()>(QStringLiteral("frmBuildFormtype"), [] { frmBuildFormtype f(mainMenu()); platform::ui::showModal(&f); });
    w.add<void()>(QStringLiteral("frmBuildHrtForms"), [] { frmBuildHrtForms f(mainMenu()); platform::ui::showModal(&f); });
    // The ward notices: the communication file modeless, the notices and the clearance modal.
    w.add<void(const Placement&)>(QStringLiteral("frmCommunication"), showCommunicationFile);
    w.add<std::optional<QString>()>(QStringLiteral("frmDischargeNotice"), []() -> std::optional<QString> {
        frmDischargeNotice f(mainMenu());
        f.Form_Load();
        platform::ui::showModal(&f);
        if (f.Valid())
            return f.IdNum();
        return std::nullopt;
    });
    w.add<void(const QString&)>(QStringLiteral("frmClearPatient"), [](const QString& idNum) {
        frmClearPatient f(mainMenu());
        f.setIdNum(idNum);
        f.Form_Load();
        platform::ui::showModal(&f);
    });
    // The report menu's launchers, by the menu item's name.
    w.add<void(const QString& menuItem)>(QStringLiteral("mnuReports"), runReportLauncher);
}

} // namespace session
