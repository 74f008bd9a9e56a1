// Each test finds the registries and the session as the test before it found
// them, whatever it registered or changed; a suite's own registrations last
// for the suite. Linked into every test program of the workstation's folders.
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/framework/result_form_interface.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Registries {
    session::WindowRegistry::Openers windows = session::windows().saved();
    results::ResultForms::Registered forms = results::ResultForms::saved();

    void restore()
    {
        session::windows().restore(std::move(windows));
        results::ResultForms::restore(std::move(forms));
        session::reset();
        platform::ui::clearModalScripts();
        platform::ui::setMessageHandler(nullptr);
    }
};

class Isolation : public testing::EmptyTestEventListener {
    void OnTestSuiteStart(const testing::TestSuite&) override { saved_.emplace_back(); }
    void OnTestStart(const testing::TestInfo&) override { saved_.emplace_back(); }
    void OnTestEnd(const testing::TestInfo&) override { restoreLast(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { restoreLast(); }

    void restoreLast()
    {
        saved_.back().restore();
        saved_.pop_back();
    }

    std::vector<Registries> saved_;
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return true;
}();

} // namespace
