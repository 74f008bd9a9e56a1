/*
 * Registers the framework's windows under their names, so that other code can open them without
 * including their headers. Three go to the session's window openers, each with its own call
 * signature; two go to ResultForms.
 */
#include "results/framework/install.h"

#include "results/framework/frm_coded_values.h"
#include "results/framework/frm_combined.h"
#include "results/framework/frm_exam_packages.h"
#include "results/framework/frm_normal_values.h"
#include "results/framework/frm_result_entry.h"
#include "session/window_openers.h"

namespace results {

void installResultFramework()
{
    auto& w = session::windows();
    w.add<void(const session::Placement&)>(QStringLiteral("frmResultEntry"), &frmResultEntry::open);
    w.add<std::optional<QString>()>(QStringLiteral("frmCodedValues"), &frmCodedValues::pick);
    w.add<void()>(QStringLiteral("frmNormalValues"), &frmNormalValues::openWindow);
    // Each entry is a factory that makes a new form and hands its ownership to the caller.
    ResultForms::add(QStringLiteral("frmExamPackages"), [] { return std::make_unique<frmExamPackages>(); });
    ResultForms::add(QStringLiteral("frmCombined"), [] { return std::make_unique<frmCombined>(); });
}

} // namespace results
