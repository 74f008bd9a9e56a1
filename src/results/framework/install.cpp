#include "results/framework/install.h"

#include "results/framework/frm_combined.h"
#include "results/framework/frm_exam_packages.h"
#include "results/framework/frm_result_entry.h"
#include "session/window_openers.h"

namespace results {

void installResultFramework()
{
    auto& w = session::windows();
    w.add<void(const session::Placement&)>(QStringLiteral("frmResultEntry"), &frmResultEntry::open);
    ResultForms::add(QStringLiteral("frmExamPackages"), [] { return std::make_unique<frmExamPackages>(); });
    ResultForms::add(QStringLiteral("frmCombined"), [] { return std::make_unique<frmCombined>(); });
}

} // namespace results
