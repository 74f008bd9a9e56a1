// The older report control as two result forms drive it: a connection text,
// parameter fields by name, the template's file and the action.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/crystal_report.h"
#include "support/workstation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The fields stand in another order than the form sets them, so a value given by position would land in the wrong one.
const char* const kNamed = R"(title: Named
field CompanyAddr: text
field CompanyName: text
query settings:
  SELECT Company FROM tbHospitalInfo
---
<h1>{{CompanyName}}</h1><p>{{CompanyAddr}}</p>{{#settings}}<p>read {{Company}}</p>{{/settings}}
)";

class CrystalReportTest : public testing::Test {
protected:
    CrystalReportTest()
    {
        QFile f(dir.filePath(QStringLiteral("amb_rep.rpt")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kNamed);
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            shown << w->windowTitle() + "|" + ws.session().gReport->html();
            return 0;
        });
    }

    // The steps as the forms run them, the connection text first and the action last.
    bool run(const QStringList& fields, const QString& file = QStringLiteral("amb_rep.rpt"))
    {
        session::CrystalReport rptReport;
        rptReport.setConnect(QStringLiteral("DSN=(local);UID=report;DSQ=CARDIO"));
        for (int i = 0; i < fields.size(); ++i)
            rptReport.setParameterFields(i, fields[i]);
        rptReport.setReportFileName(dir.filePath(file));
        return rptReport.setAction(1);
    }

    support::Workstation ws;
    QTemporaryDir dir;
    QStringList shown;
};

TEST_F(CrystalReportTest, ANamedParameterTemplateReceivesItsValuesByName)
{
    ASSERT_TRUE(run({"CompanyName;ST. LUKE HOSPITAL;true", "CompanyAddr;279 E. Rodriguez; Quezon City;true"}));
    ASSERT_EQ(shown.size(), 1);
    const std::string html = shown[0].toStdString();
    EXPECT_THAT(html, HasSubstr("<h1>ST. LUKE HOSPITAL</h1>"));
    EXPECT_THAT(html, HasSubstr("<p>279 E. Rodriguez; Quezon City</p>"));
    // It reads the database the connection text names, through the session's own connection.
    EXPECT_THAT(html, HasSubstr("read TEST GENERAL HOSPITAL"));
    EXPECT_TRUE(ws.messages().empty());
}

TEST_F(CrystalReportTest, ANameTheTemplateLacksOrAMissingTemplateShowsWhyAndNoPreview)
{
    EXPECT_FALSE(run({"CompanyName;X;true", "CompanyAdress;Y;true"}));
    EXPECT_FALSE(run({"CompanyName;X;true"}, QStringLiteral("card_rep.rpt")));
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_THAT(ws.messageTexts()[0].toStdString(), HasSubstr("no parameter field CompanyAdress"));
    EXPECT_THAT(ws.messageTexts()[1].toStdString(), HasSubstr("card_rep.rpt"));
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
