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
#include "session/window_openers.h"

namespace session {

void installSessionOpeners()
{
    auto& o = openers();
    // The settings windows: a new instance each opening, modal over the main window.
    o.frmProgSettings = [] { frmProgSettings w(mainMenu()); platform::ui::showModal(&w); };
    o.frmMarkup = [] { frmMarkup w(mainMenu()); platform::ui::showModal(&w); };
    o.frmBuildFormtype = [] { frmBuildFormtype w(mainMenu()); platform::ui::showModal(&w); };
    o.frmBuildHrtForms = [] { frmBuildHrtForms w(mainMenu()); platform::ui::showModal(&w); };
    // The ward notices: the communication file modeless, the notices and the clearance modal.
    o.frmCommunication = showCommunicationFile;
    o.frmDischargeNotice = []() -> std::optional<QString> {
        frmDischargeNotice w(mainMenu());
        w.Form_Load();
        platform::ui::showModal(&w);
        if (w.Valid())
            return w.IdNum();
        return std::nullopt;
    };
    o.frmClearPatient = [](const QString& idNum) {
        frmClearPatient w(mainMenu());
        w.setIdNum(idNum);
        w.Form_Load();
        platform::ui::showModal(&w);
    };
}

} // namespace session
