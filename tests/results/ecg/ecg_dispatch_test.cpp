// Each ECG form reached from the result worklist by its letter at the client
// whose edition it is, with the row's numbers; at any other client the letter
// opens no ECG form.
#include "platform/ui/flex_grid.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/desk/frm_result_entry.h"
#include "results/framework/result_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;

// Files one request under revenue HS and registers the ECG forms, so that the worklist reaches
// them through its own dispatch.
class EcgDispatchTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EcgDispatchTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET RevenueID = 'HS'");
        installEcgForms();
    }
    ~EcgDispatchTest() override { frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

// The form depends on letter and client together: D opens frmECG at one client and frmExit at
// another, and " G " with its blanks still counts as G.
TEST_P(EcgDispatchTest, TheWorklistOpensEachEcgFormByLetterAtItsClient)
{
    const struct {
        const char* letter;
        const char* client;
        const char* opened;
    } cases[] = {
        {"D", "NORBA", "frmECG"},     {"O", "", "frmECG_ZUNA"},   {"O", "KELD", "frmECG_ZUNA"}, {" G ", "KELD", "frmECG_KELD"},
        {"G", "ZUNA", "frmExit"},     {"G", "NORBA", "frmExit"},  {"D", "KELD", "frmExit"},
    };
    for (const auto& c : cases) {
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = ?", {c.letter});
        ws.session().gClientName = c.client;
        QString opened, request, hospital;
        // The handlers write to this pass's local variables, so all four are registered anew in
        // each pass, including those that should not open.
        for (const char* name : {"frmECG", "frmECG_ZUNA", "frmECG_KELD", "frmExit"})
            ws.onModal(name, [&, name](QWidget* w) {
                w->show();
                opened = name;
                // The forms are different classes, so the boxes are looked up by object name; a
                // form without them leaves the text empty.
                if (auto* box = w->findChild<QLineEdit*>("txtRequestNum"))
                    request = box->text();
                if (auto* box = w->findChild<QLineEdit*>("txtHospNum"))
                    hospital = box->text();
                // Rejecting ends the dialog without a save, so the next pass still finds Q1
                // waiting.
                static_cast<QDialog*>(w)->reject();
                return 0;
            });
        frmResultEntry& list = frmResultEntry::instance();
        list.Form_Load();
        list.show();
        // Row 0 is the heading, so row 1 is the seeded request.
        list.mfgrdPatient->setCurrentCell(1, 0);
        QTest::keyClick(list.mfgrdPatient, Qt::Key_Return);
        EXPECT_EQ(opened, c.opened) << c.letter << " at " << c.client;
        if (opened != "frmExit") {
            EXPECT_EQ(request, "Q1") << c.letter << " at " << c.client;
            EXPECT_EQ(hospital, "H1") << c.letter << " at " << c.client;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EcgDispatchTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
