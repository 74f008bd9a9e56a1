// Every template a result form prints: found ignoring case, it parses, its
// fields are exactly the values the form hands it, and its queries (its own
// and the shared ones) run on an empty database.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

struct Printed {
    const char* file;
    QStringList fields;
};

const Printed kTemplates[] = {
    {"resultecg.RPT", {"RequestNum"}}, // frmAddECG
};

class TemplateLint : public ::testing::TestWithParam<support::Backend> {};

TEST_P(TemplateLint, EveryResultTemplateParsesAndReadsAnEmptyDatabase)
{
    support::Workstation ws(support::onBackend(GetParam()));
    platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    for (const Printed& p : kTemplates) {
        SCOPED_TRACE(p.file);
        std::shared_ptr<platform::report::Report> report;
        try {
            report = platform::report::Report::open(platform::report::reportPath(QLatin1String(p.file)));
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        QStringList fields;
        for (int i = 0; i < report->parameterFieldCount(); ++i)
            fields << report->parameterField(i).name;
        EXPECT_EQ(fields, p.fields);
        EXPECT_FALSE(report->reportTemplate().body.contains("{{>"));
        report->setDataSource(ws.connection(), "CARDIO");
        for (int i = 0; i < report->parameterFieldCount(); ++i)
            report->setParameterValue(i, "X");
        EXPECT_NO_THROW(report->html());
    }
    platform::report::setReportsFolder({});
}

INSTANTIATE_TEST_SUITE_P(Backends, TemplateLint, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
