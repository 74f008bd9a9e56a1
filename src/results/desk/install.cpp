#include "results/desk/install.h"

#include "results/desk/frm_coded_values.h"
#include "results/desk/frm_combined.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_normal_values.h"
#include "results/desk/frm_result_entry.h"
#include "session/window_openers.h"

namespace results::desk {

void installDeskWindows()
{
    auto& w = session::windows();
    w.add<void(const session::Placement&)>(QStringLiteral("frmResultEntry"), &frmResultEntry::open);
    w.add<std::optional<QString>()>(QStringLiteral("frmCodedValues"), &frmCodedValues::pick);
    w.add<void()>(QStringLiteral("frmNormalValues"), &frmNormalValues::openWindow);
    ResultForms::add(QStringLiteral("frmExamPackages"), [] { return std::make_unique<frmExamPackages>(); });
    ResultForms::add(QStringLiteral("frmCombined"), [] { return std::make_unique<frmCombined>(); });
}

} // namespace results::desk
