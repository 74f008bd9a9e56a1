#include "results/framework/install.h"

#include "results/framework/frm_result_entry.h"
#include "session/window_openers.h"

namespace results {

void installResultFramework()
{
    auto& w = session::windows();
    w.add<void(const session::Placement&)>(QStringLiteral("frmResultEntry"), &frmResultEntry::open);
}

} // namespace results
