// Which form a request's letter opens, and how each opening ends: the form,
// the no-form notice, a message, the package picker or the free-text form.
#include "results/framework/result_dispatch.h"
#include "results/framework/recorded_forms.h"
#include "results/framework/result_fixture.h"
#include "session/window_openers.h"

#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::RecordedForms;

// Checks how a request's letter and the client's name lead to a form, first as plain table lookups
// and then by opening request Q1 on a seeded database. The lookup tests compare rowsCovered with
// the table's size, so a dispatch row that no case exercises fails them. The database tests set
// Q1's letter, call openNewResult through process, and read the outcome from its return value, the
// log of the recorded forms and the messages shown. Form names that are not registered count as
// not built.
struct LetterCase {
    QString letter, client;
    Choice expected;
};

Choice form(const char* name) { return {Target::Form, QString::fromLatin1(name)}; }
// The two empty choices end differently. NothingChosen means the letter is known but not for this
// client, and leads to the no-form notice; NotInTable means the letter itself is unknown, and
// leads to the package picker or a message.
const Choice kNothing{Target::NothingChosen, {}};
const Choice kNotInTable{Target::NotInTable, {}};

// Every row counts as tested once a case names its letter and a client it
// matches and expects its form.
template <class Cases>
int rowsCovered(std::span<const DispatchRow> table, const Cases& cases)
{
    // Counts rows, not cases: the break stops at a row's first match, so several cases for one row
    // add one. A row with an empty client is covered by a case of any client.
    int covered = 0;
    for (const DispatchRow& row : table)
        for (const LetterCase& c : cases)
            if (c.letter == QLatin1String(row.letter) && (*row.client == '\0' || c.client == QLatin1String(row.client)) &&
                c.expected == Choice{row.target, QString::fromLatin1(row.form)}) {
                ++covered;
                break;
            }
    return covered;
}

TEST(ResultDispatchTable, EveryLetterAndClientChoosesItsForm)
{
    // Letters and clients are matched exactly. "a", " I" and "II" are not in the table, while "A"
    // at "norba" finds the letter but no client. "D" depends on the client too: a choice of echo
    // forms at ZUNA, frmECG at NORBA and nothing at PERAN.
    const LetterCase cases[] = {
        {"A", "NORBA", form("frm2dEcho")},
        {"A", "PERAN", form("frm_2dEcho")},
        {"A", "KELD", kNothing},
        {"A", "norba", kNothing},
        {"B", "GALV", form("frmVenousLower")},
        {"C", "ZUNA", form("frmEchoCardio")},
        {"D", "ZUNA", {Target::EchoChoice, {}}},
        {"D", "NORBA", form("frmECG")},
        {"D", "PERAN", kNothing},
        {"E", "NORBA", form("frmTreadmillExam")},
        {"E", "PERAN", form("frmCardiography")},
        {"E", "", kNothing},
        {"F", "KELD", form("frmAnkle")},
        {"G", "KELD", form("frmECG_KELD")},
        {"G", "NORBA", form("frm24HourBP")},
        {"G", "ZUNA", kNothing},
        {"H", "NORBA", form("frmCombined")},
        {"I", "", form("frmAddECG")},
        {"J", "PERAN", form("frmArterialDuplexLower")},
        {"K", "ZUNA", form("frmCarotidDuplex")},
        {"L", "KELD", form("frmEchoCardio")},
        {"M", "GALV", form("frmRenalArtery")},
        {"N", "NORBA", form("frmDobuStressEcho")},
        {"S", "NORBA", form("frmTreadmillStressEcho")},
        {"P", "PERAN", form("frmTreadMill")},
        {"O", "ZUNA", form("frmECG_ZUNA")},
        {"T", "KELD", form("frmVenousCompression")},
        {"U", "NORBA", form("frmVenousDuplexUpper")},
        {"V", "GALV", form("frmVenousDuplexLower")},
        {"R", "NORBA", {Target::FreeText, {}}},
        {"a", "NORBA", kNotInTable},
        {"i", "", kNotInTable},
        {" I", "", kNotInTable},
        {"", "NORBA", kNotInTable},
        {"Q", "NORBA", kNotInTable},
        {"II", "NORBA", kNotInTable},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(("'" + c.letter + "' at '" + c.client + "'").toStdString());
        EXPECT_EQ(chooseResultForm(ResultLetter(c.letter), c.client), c.expected);
    }
    EXPECT_EQ(rowsCovered(resultDispatchTable(), cases), int(resultDispatchTable().size()));
}

TEST(ResultDispatchTable, EveryPackageLetterChoosesItsForm)
{
    // The same letter means another form here: "A" at NORBA gives frm2dEcho for a request but
    // frmAdd2DEcho for a package, and "I" is no package letter at all. The cases have no client,
    // so a package row that named one would stay uncovered and fail the count.
    const LetterCase cases[] = {
        {"A", "", form("frmAdd2DEcho")},
        {"B", "", form("frmAbdominalAorta")},
        {"C", "", form("frmCerebro")},
        {"D", "", form("frmArterialLowerGLV")},
        {"E", "", form("frmArterialUpper")},
        {"F", "", form("frmCerebro")},
        {"G", "", form("frmAdd2DEcho")},
        {"J", "", form("frmAddHemodynamic")},
        {"K", "", form("frmAddVenousUpper")},
        {"L", "", form("frmAddVenousLower")},
        {"M", "", form("frmTranscranialScan")},
        {"N", "", form("frmDobuStress")},
        {"T", "", form("frmTreadMill")},
        {"R", "", {Target::FreeText, {}}},
        {"I", "", kNotInTable},
        {"a", "", kNotInTable},
        {"A ", "", kNotInTable},
        {"", "", kNotInTable},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(("'" + c.letter + "'").toStdString());
        EXPECT_EQ(choosePackageForm(PackageLetter(c.letter)), c.expected);
    }
    EXPECT_EQ(rowsCovered(packageDispatchTable(), cases), int(packageDispatchTable().size()));
}

class ResultDispatchTest : public ::testing::TestWithParam<support::Backend> {
protected:
    ResultDispatchTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        // The free-text form is the desk's window: here it is there only when a test puts it in.
        session::windows().remove("frmEntry");
    }
    // Changes the request's own letter; the seeded exam ECG01 keeps its I.
    void letterIs(const QString& letter) { ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = ? WHERE RequestNum = 'Q1'", {letter}); }
    // The patient and visit numbers are padded on purpose, so that the log shows whether they
    // reach the form as given.
    Dispatched process(std::function<std::optional<QString>()> echo = {}) { return openNewResult(" H1", "V1 ", "Q1", echo); }

    // Declared ahead of forms, so the workstation exists before the recorded forms register and is
    // destroyed after they are removed.
    support::Workstation ws;
    RecordedForms forms{{"frmVenousDuplexLower", "frmEchoPedia", "frmExamPackages"}};
};

TEST_P(ResultDispatchTest, AWaitingRequestOpensItsFormWithTheNumbersAsShown)
{
    // The padded letter opens V's form although the table lookup refuses " I", so the letter is
    // trimmed before the lookup. The numbers are not: " H1" and "V1 " arrive as they were passed.
    letterIs(" V ");
    EXPECT_EQ(process(), Dispatched::Form);
    EXPECT_EQ(forms.log, (QStringList{"new frmVenousDuplexLower", "ShowRecord=0", "PatHospNum= H1", "PatIdNum=V1 ", "PatRequestNum=Q1",
                                      "shown"}));
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(ResultDispatchTest, NoFormChosenOrNotBuiltShowsTheNotice)
{
    // Four ways to the same notice: A at KELD and D at PERAN choose nothing, K's form in the
    // table, frmCarotidDuplex, is not registered here, and R is free text, whose frmEntry window
    // the fixture removed.
    struct Case {
        const char* letter;
        const char* client;
    } cases[] = {{"A", "KELD"}, {"D", "PERAN"}, {"K", "NORBA"}, {"R", "NORBA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        letterIs(c.letter);
        ws.session().gClientName = c.client;
        // The cases share one log, so each starts it empty.
        forms.log.clear();
        EXPECT_EQ(process(), Dispatched::Notice);
        EXPECT_EQ(forms.log, QStringList{"notice"});
        EXPECT_TRUE(ws.messages().empty());
    }
}

TEST_P(ResultDispatchTest, EchoAtZunaOpensTheChosenFormOrTheNotice)
{
    letterIs("D");
    ws.session().gClientName = "ZUNA";
    EXPECT_EQ(process([] { return std::optional<QString>("frmEchoPedia"); }), Dispatched::Form);
    EXPECT_EQ(forms.log.first(), "new frmEchoPedia");
    forms.log.clear();
    // Choosing no echo form ends in the notice, without opening a form.
    EXPECT_EQ(process([] { return std::nullopt; }), Dispatched::Notice);
    EXPECT_EQ(forms.log, QStringList{"notice"});

    // A pending echo form is for "D" at ZUNA only.
    ws.session().gClientName = "NORBA";
    // A at NORBA chooses frm2dEcho, which is not registered, so the notice appears; the counter
    // proves that the echo question was never put.
    letterIs("A");
    int asked = 0;
    forms.log.clear();
    process([&] {
        ++asked;
        return std::optional<QString>("frmEchoPedia");
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(forms.log, QStringList{"notice"});
}

TEST_P(ResultDispatchTest, ALetterOutsideTheTableOpensThePackagePickerOrSaysNoForm)
{
    // Lower-case "a" is unknown and ECG01 is not marked as a package yet, so a message is the
    // outcome.
    letterIs("a");
    EXPECT_EQ(process(), Dispatched::NotAvailable);
    EXPECT_EQ(ws.messageTexts(), QStringList{"No form available for this result."});
    EXPECT_EQ(ws.messages().front().style, platform::ui::vbInformation);
    EXPECT_TRUE(forms.log.isEmpty());

    // With the exam marked as a package and the request's letter NULL, the picker opens and is
    // given the exam's ID ahead of the other members.
    ws.db().execute("UPDATE Build_File..tbCoHsExam SET isPackage = 1 WHERE HsExamID = 'ECG01'");
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = NULL WHERE RequestNum = 'Q1'");
    ws.clearMessages();
    EXPECT_EQ(process(), Dispatched::Form);
    EXPECT_EQ(forms.log, (QStringList{"new frmExamPackages", "PatExamID=ECG01", "ShowRecord=0", "PatHospNum= H1", "PatIdNum=V1 ",
                                      "PatRequestNum=Q1", "shown"}));
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(ResultDispatchTest, FreeTextOpensItsOwnWayWithShowRecordFalse)
{
    letterIs("R");
    QStringList calls;
    session::windows().add<void(const QString&, bool)>(
        "frmEntry", [&](const QString& request, bool showRecord) { calls << QStringLiteral("%1 %2").arg(request).arg(showRecord); });
    EXPECT_EQ(process(), Dispatched::FreeText);
    // The opener refers to the local list calls, so it has to leave the registry before this test
    // ends.
    session::windows().remove("frmEntry");
    EXPECT_EQ(calls, QStringList{"Q1 0"});
    EXPECT_TRUE(forms.log.isEmpty());
}

TEST_P(ResultDispatchTest, ARequestNoLongerWaitingGivesNoDataFound)
{
    letterIs("V");
    // V would open a form for a waiting request, so the outcome below comes from the status alone.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W'");
    EXPECT_EQ(process(), Dispatched::NoData);
    EXPECT_EQ(ws.messageTexts(), QStringList{"No data found."});
    EXPECT_EQ(ws.messages().front().title, "Message");
    EXPECT_TRUE(forms.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultDispatchTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
