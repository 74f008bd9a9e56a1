// Every template a result form prints: found ignoring case, it parses, its
// fields are exactly the values the form hands it, and its queries (its own
// and the shared ones) run on an empty database, and every placeholder names
// a column of a query it is inside of, a field or a heading.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "support/workstation.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The body's placeholders that name nothing the report fills them with.
QStringList unknownPlaceholders(const QString& body, const QStringList& topLevel, const QList<QPair<QString, QStringList>>& queries)
{
    // The first query with the name wins, whatever its case. Returning nullopt keeps "no such
    // query" apart from a query that has no columns, and the section check below depends on that
    // difference.
    const auto columnsOf = [&](const QString& name) -> std::optional<QStringList> {
        for (const auto& [query, columns] : queries)
            if (query.compare(name, Qt::CaseInsensitive) == 0)
                return columns;
        return std::nullopt;
    };
    QStringList unknown;
    QList<QStringList> open; // the columns of each enclosing section
    // Group 1 is the optional sign and group 2 the name without the blanks around it. "{{ StudyNum
    // }}" gives an empty sign and "StudyNum"; "{{#exam}}" gives "#" and "exam". The name cannot
    // hold a closing brace, so a match never runs on into the next placeholder.
    static const QRegularExpression tag(QStringLiteral("\\{\\{\\s*([#^/!]?)\\s*([^}]*?)\\s*\\}\\}"));
    for (const auto& m : tag.globalMatch(body)) {
        const QString kind = m.captured(1), name = m.captured(2);
        if (kind == "!")
            continue;
        if (kind == "/") {
            // A closing tag leaves the innermost section. The guard matters because removeLast
            // must not be called on an empty list, which a stray closing tag would otherwise
            // cause.
            if (!open.isEmpty())
                open.removeLast();
            continue;
        }
        bool known = topLevel.contains(name, Qt::CaseInsensitive);
        // Columns of outer sections stay readable inside inner ones, so the whole stack is
        // searched and not just its last entry.
        for (const QStringList& columns : open)
            known = known || columns.contains(name, Qt::CaseInsensitive);
        // A section may be opened over a query, or over a field or column already in reach. A
        // plain placeholder gets no such allowance: "{{exam}}" is unknown even though a query of
        // that name exists.
        const std::optional<QStringList> query = columnsOf(name);
        if (!known && !((kind == "#" || kind == "^") && query))
            unknown << name;
        // A section over something other than a query still pushes an entry, an empty one, so that
        // its closing tag removes its own entry. In
        // "{{#exam}}{{#Result1}}{{/Result1}}{{StudyNum}}{{/exam}}" the first closing tag would
        // otherwise drop the columns of exam, and StudyNum would be reported.
        if (kind == "#" || kind == "^")
            open << query.value_or(QStringList());
    }
    // Names come back in the order they stand in the body, repeats included, which is why the
    // tests can compare whole lists.
    return unknown;
}

// Checks the checker itself on hand-written bodies, without a database or a template file, so that
// an empty answer in the lint test below can be believed.
TEST(TemplateLintCheck, FindsAPlaceholderNoQueryOrFieldGives)
{
    // Column names differ in case from one placeholder below: "result1" must still match
    // "Result1".
    const QList<QPair<QString, QStringList>> queries{{"exam", {"Result1", "StudyNum"}}, {"header", {"LastName"}}};
    EXPECT_EQ(unknownPlaceholders("{{Heading1}} {{RequestNum}} {{#exam}}{{result1}} {{ StudyNum }}{{/exam}}"
                                  "{{#header}}{{LastName}}{{/header}}{{! a note}}",
                                  {"Heading1", "RequestNum"}, queries),
              QStringList());
    // A column read outside its query's section, a misspelt column, a section
    // over no query.
    EXPECT_EQ(unknownPlaceholders("{{Result1}} {{#exam}}{{Result01}}{{LastName}}{{/exam}} {{#lines}}{{/lines}}", {"Heading1"}, queries),
              (QStringList{"Result1", "Result01", "LastName", "lines"}));
}

// One row of the lint: a template and the fields a form fills in it.
struct Printed {
    const char* file;
    // In the order the template declares them. The test compares whole lists, so a swapped pair
    // fails just as a missing field does.
    QStringList fields;
};

// The comment after a row names the form that prints it. A template without a row here is not
// linted, so a new print needs its row, and a field added to a template needs its name added at
// the same position.
const Printed kTemplates[] = {
    {"resultecg.RPT", {"RequestNum"}}, // frmAddECG
    {"ExamECG.rpt", {"RequestNum"}},   // frmECG
    {"ECG_ZUN.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}},  // frmECG_ZUNA
    {"ECG_KELD.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}}, // frmECG_KELD
    {"ExerciseTestingNeptet.rpt", {"RequestNum"}},    // frmTreadMill
    {"ExerciseTestingKattus.rpt", {"RequestNum"}},    // frmTreadMill
    {"ExerciseTestingNaughton.rpt", {"RequestNum"}},  // frmTreadMill
    {"ExerciseTestingBruce.rpt", {"RequestNum"}},     // frmTreadMill
    {"ExerciseTestingModeBruce.rpt", {"RequestNum"}}, // frmTreadMill
    {"ExamTreadmill.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}}, // frmTreadmillExam
    {"DobuStressTest.rpt", {"RequestNum"}},  // frmDobuStress, Form 1
    {"DobuStressTest2.rpt", {"RequestNum"}}, // frmDobuStress, Form 2
    {"echo_rep.rpt", {"HospitalName", "RequestNum"}},  // frmEchoCardio, format 1
    {"echo2_rep.rpt", {"HospitalName", "RequestNum"}}, // frmEchoCardio, format 2
    {"VenousLower.rpt", {"P1", "P2", "P3", "RequestNum"}},                         // frmVenousLower, frmAddVenousLower
    {"VenousUpper.rpt", {"RequestNum"}},                                            // frmAddVenousUpper
    {"ExamVenousCompress.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}}, // frmVenousCompression
    {"VenousDuplexLower.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},  // frmVenousDuplexLower
    {"VenousDuplexUpper.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},  // frmVenousDuplexUpper
    {"Cardiography.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},       // frmCardiography
    {"Ankle.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},              // frmAnkle
    {"RenalDuplex.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},        // frmRenalArtery
    {"ArterialDuplex.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},     // frmArterialDuplexLower
    {"CarotidDuplex.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}},      // frmCarotidDuplex
    {"Exam_Hemodynamic.rpt", {"RequestNum", "PatientName", "Angiographer", "CardioFellow"}}, // frmAddHemodynamic
    {"Exam_2DEcho_Adult.rpt", {"HospitalAddress", "RequestNum", "PatientName", "Address", "Age", "Sex", "Doctor", "Technician", "Reader",
                               "CardioFellow", "BirthDate", "Room", "RequestingDoctor", "ReaderCode", "TransNum", "Weight", "Height"}}, // frmAdd2DEcho, adult
    {"Exam_2DEcho_Pedia.rpt", {"HospitalAddress", "RequestNum", "PatientName", "Age", "Sex", "Address", "Doctor", "Reader", "Technician",
                               "BirthDate"}}, // frmAdd2DEcho, pediatric
    {"Exam24HourBP.rpt", {"RequestNum"}},                                          // frm24HourBP
    {"card_rep.rpt", {"CompanyName", "CompanyAddr"}},                              // frmCardiac, through the older report control
    {"amb_rep.rpt", {"CompanyName", "CompanyAddr"}},                               // frmABP, through the older report control
    {"EchoCardiography.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}}, // frmEchoCardiosonogram, measurement page
    {"2DEcho_Doppler.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}},   // frmEchoCardiosonogram, exam "2"
    {"2DEcho_Plain.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}},     // frmEchoCardiosonogram, exam "1"
    {"EchoPedia.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}},        // frmEchoPedia
    {"2DEcho_Doppler_MOSK.rpt", {"RequestNum", "HospitalName", "HospitalAddress"}}, // frmEchoCardio_MOSK
    {"ArterialUpper.rpt", {"RequestNum"}},  // frmArterialUpper, Form 1
    {"ArterialUpper2.rpt", {"RequestNum"}}, // frmArterialUpper, Form 2
    {"Transcranial.rpt", {"RequestNum"}},     // frmTranscranial
    {"TranscranialScan.rpt", {"RequestNum"}}, // frmTranscranialScan
    {"ArterialLower.rpt", {"RequestNum"}},  // frmArterialLowerGLV, Form 1
    {"ArterialLower2.rpt", {"RequestNum"}}, // frmArterialLowerGLV, Form 2
    {"ExamArterialDuplex.rpt", {"RequestNum"}}, // frmArterialDuplex
    {"Carotid.rpt", {"RequestNum"}},          // frmCerebro
    {"Carotid2.rpt", {"RequestNum"}},         // frmCerebro
    {"AbdominalAorta2.rpt", {"RequestNum"}},  // frmAbdominalAorta
    {"Dobutamine_Rep.RPT", {}},                                                    // frmDobutamine, staged
    {"CardioResult.rpt",
     {"Section", "HospitalName", "HospitalAddress", "UserID", "FileCaption", "UserInitial", "Spare", "ReaderTitle", "HospitalTitle",
      "ResultCaption"}},                                  // frmEntry
    {"Exam2dEcho.rpt", {"RequestNum", "PatientType"}},   // frm2dEcho, frm_2dEcho
    {"ExamDobuEcho.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}}, // frmDobuStressEcho
    {"ExamTreadmillEcho.rpt", {"HospitalName", "HospitalAddress", "RequestNum"}}, // frmTreadmillStressEcho
    {"Result2DEcho_BRV.rpt", {"RequestNum"}},             // clsHeartViewer
    {"ResultArterialLower_BRV.rpt", {"RequestNum"}},      // clsHeartViewer
    {"ResultCarotid_BRV.rpt", {"RequestNum"}},            // clsHeartViewer
    {"ResultECG_BRV.rpt", {"RequestNum"}},                // clsHeartViewer
    {"ResultHolter_BRV.rpt", {"RequestNum"}},             // clsHeartViewer
    {"ResultVenousLower_BRV.rpt", {"RequestNum"}},        // clsHeartViewer
    {"ResultTreadmill_InitialBRV.rpt", {"RequestNum"}},   // clsHeartViewer
    {"ResultTreadmill_FinalBRV.rpt", {"RequestNum"}},     // clsHeartViewer
    {"Old_EcgResult.rpt", {"RequestNum"}},                // frmSearchPrevious
    {"Old_2DechoResult.rpt", {"RequestNum"}},             // frmSearchPrevious
    {"Old_CarotidResult.rpt", {"RequestNum"}},            // frmSearchPrevious
};

// Runs once for each backend, because the queries in the templates are executed and one backend
// may refuse SQL that another accepts.
class TemplateLint : public ::testing::TestWithParam<support::Backend> {};

TEST_P(TemplateLint, EveryResultTemplateParsesAndReadsAnEmptyDatabase)
{
    // A fresh workstation supplies the connection the reports read from. Nothing is seeded here,
    // so the queries meet tables without test rows.
    support::Workstation ws(support::onBackend(GetParam()));
    // The folder is a setting shared by the whole process. It has to be set before reportPath is
    // asked for a file, and it is cleared again at the end.
    platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    for (const Printed& p : kTemplates) {
        // Puts the template's name into each failure message of this pass; without it a failure in
        // the loop would not tell which row it belongs to.
        SCOPED_TRACE(p.file);
        // Declared outside the try so that the report is still there for the checks after it.
        std::shared_ptr<platform::report::Report> report;
        try {
            report = platform::report::Report::open(platform::report::reportPath(QLatin1String(p.file)));
        } catch (const std::exception& e) {
            // FAIL returns from the whole test, so the rows after a template that does not open
            // are not reached. The EXPECT checks further down let the loop go on to the next row.
            FAIL() << e.what();
        }
        QStringList fields;
        // Fields are read by index, the same numbering setParameterValue uses below.
        for (int i = 0; i < report->parameterFieldCount(); ++i)
            fields << report->parameterField(i).name;
        EXPECT_EQ(fields, p.fields);
        // No include tag may be left in the opened body. The placeholder check has no case for the
        // ">" sign and would take "{{>name}}" for a value called ">name".
        EXPECT_FALSE(report->reportTemplate().body.contains("{{>"));
        // The connection and a value for each field are in place before html() is called, as they
        // are when a form prints. "X" is just a filler, since the test looks at whether the report
        // runs and not at what it prints.
        report->setDataSource(ws.connection(), "CARDIO");
        for (int i = 0; i < report->parameterFieldCount(); ++i)
            report->setParameterValue(i, "X");
        // Producing the page is what makes the queries run, so SQL naming a table or column the
        // database lacks shows up here.
        EXPECT_NO_THROW(report->html());
        // Names that can be read outside any section: the report's headings and the template's own
        // fields. Columns are not among them, as they count only inside the section of their
        // query.
        QStringList topLevel{"Heading1", "Heading2", "Title", "ReportDate"};
        topLevel << fields;
        // Compared with an empty list instead of testing isEmpty, so that a failure prints the
        // names that were not found.
        EXPECT_EQ(unknownPlaceholders(report->reportTemplate().body, topLevel, report->queryColumns()), QStringList());
    }
    // Clears the shared folder so that tests running later in the same process do not inherit it.
    platform::report::setReportsFolder({});
}

// Each backend becomes a test of its own, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, TemplateLint, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
