// The demo's stock, typed into the ward request forms as a clerk types it:
// every code fits the Code cell and finds its item.
#include "pharmacy/ward_request_fixture.h"

namespace support {
namespace {

// Takes every active item stocked at the pharmacy and supply locations and types its ItemID into
// the Code cell of a real WardRequestForm. No message may appear, and row 1 must then hold that
// code with the ItemName beside it. A scripted section search supplies the first undischarged
// patient, because item entry needs a loaded patient. The query and the form share one WardSetting
// per pass, so each form is tried with its own location's stock.
class WardRequestDemoTest : public testing::TestWithParam<Backend> {
protected:
    Workstation ws{onBackend(GetParam(), true)};
};

TEST_P(WardRequestDemoTest, EveryDemoItemCodeFitsTheCodeCellAndIsFound)
{
    const auto patient = ws.db().query(QStringLiteral("SELECT p.IdNum, p.HospNum, m.LastName, m.FirstName FROM Patient_Data..tbPatient p "
                                                      "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.DischargeDate IS NULL "
                                                      "ORDER BY p.IdNum"));
    ASSERT_FALSE(patient.empty());
    auto section = std::make_shared<ScriptedSectionSearch>();
    section->picked = {patient.first().text(u"HospNum"), patient.first().text(u"IdNum"), patient.first().text(u"LastName"),
                       patient.first().text(u"FirstName"), QString(), QString()};
    ws.session().gSectionSearch = section;

    for (const pharmacy::WardSetting* setting : {&pharmacy::pharmacySetting(), &pharmacy::supplySetting()}) {
        const auto items = ws.db().query(QStringLiteral("SELECT m.ItemID, m.ItemName FROM Inventory..tbInvMaster m JOIN Inventory..tbInvLocation l "
                                                        "ON l.ItemID = m.ItemID WHERE l.LocationID = ? AND m.Inactive = 0 ORDER BY m.ItemID"),
                                         {setting->location});
        // With an empty stock the loop below would pass without testing anything, so fewer than
        // three items fails here.
        ASSERT_GE(items.size(), 3) << setting->name;
        pharmacy::WardRequestForm form(*setting);
        form.show();
        form.optType2->setChecked(true);
        form.txtPname->setFocus();
        // Enter in the untouched name box runs the scripted search, which hands over the picked
        // patient.
        QTest::keyClick(form.txtPname, Qt::Key_Return);
        for (int i = 0; i < items.size(); ++i) {
            const QString code = items[i].text(u"ItemID");
            ws.clearMessages();
            // Back on the Code cell of the first row, the clerk types over what it holds.
            form.mshflexEntry->setCurrentCell(1, 1);
            // What the cell holds must be gone first, or the new code would be typed after the old
            // one.
            while (!form.txtEntry->text().isEmpty())
                QTest::keyClick(form.txtEntry, Qt::Key_Backspace);
            QTest::keyClicks(form.txtEntry, code);
            QTest::keyClick(form.txtEntry, Qt::Key_Return);
            EXPECT_EQ(ws.messageTexts(), QStringList()) << setting->name << " " << code.toStdString();
            EXPECT_EQ(form.mshflexEntry->TextMatrix(1, 1).toStdString(), code.toStdString()) << setting->name;
            EXPECT_EQ(form.mshflexEntry->TextMatrix(1, 2).toStdString(), items[i].text(u"ItemName").toStdString()) << setting->name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WardRequestDemoTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
