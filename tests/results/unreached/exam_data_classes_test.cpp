// The data classes of the six studies no form fills, used as their callers
// would: every member set, saved in one call whose places are those of the
// study's list, found again by a padded request number, emptied by a miss,
// and a failed save told to the user only.
#include "platform/ui/msg_box.h"
#include "results/unreached/cls_dialysis.h"
#include "results/unreached/cls_mesenteric.h"
#include "results/unreached/cls_portal_duplex.h"
#include "results/unreached/cls_pre_operative.h"
#include "results/unreached/cls_renal.h"
#include "results/unreached/cls_thoracic.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace results;

// Each member holds its own name and an apostrophe, sent and kept unchanged.
#define QUELLIX_TEST_OWN_NAME(name) r.set##name(QStringLiteral(#name "'s"));
// Relies on locals named `r` and `out` where it is expanded, which is why each lambda below
// declares its own. The results follow the order of the field list.
#define QUELLIX_TEST_READ(name) out << r.name();

// One entry per data class. The classes have differently named save and search methods, so each is
// wrapped in functions of the same shape and the tests can loop over all of them.
struct Study {
    const char* name;
    const char* procedure;
    // The number of values the procedure is called with. It also gives the number of text members,
    // except for the renal study, whose date is not a text.
    int arity;
    // Places of the call, typed from the study's list: place → member.
    std::vector<std::pair<int, const char*>> places;
    // After a miss the request number is normally empty; where this is true, it must keep the
    // value it had.
    bool missKeepsRequestNum;
    // Sets every member, saves, searches by the key, reads every text member.
    std::function<void()> fillAndSave;
    std::function<bool(const QString&)> search;
    std::function<QStringList()> members;
    std::function<QString()> requestNum;
};

// Builds the table the tests loop over. The places are written out by hand and not taken from the
// field macros, so a change of order in a class's list is noticed.
std::vector<Study> studies()
{
    // Static, so the lambdas can use the objects without capturing them and the objects outlive
    // the returned table. They also keep their values from one call and one test to the next,
    // which is why `fillAndSave` sets every member before saving.
    static clsMesenteric mesenteric;
    static clsRenal renal;
    static clsDialysis dialysis;
    static clsThoracic thoracic;
    static clsPreOperative preOperative;
    static clsPortalDuplex portal;
    std::vector<Study> out;
    // For numbered members the first and last places pin down the whole run: Fasting1 at 27 and
    // Fasting27 at 53 leave exactly 27 places.
    out.push_back({"clsMesenteric",
                   "Cardio..sp_HrtExamMesenteric",
                   66,
                   {{1, "RequestNum"}, {2, "FileNum"}, {3, "Systolic1"}, {10, "Systolic8"}, {11, "SiteMonitored"}, {26, "Site15"},
                    {27, "Fasting1"}, {53, "Fasting27"}, {54, "CeliacAxis1"}, {56, "CeliacAxis3"}, {57, "Tech"}, {58, "TapeNumber"},
                    {59, "Celiac"}, {60, "SMA"}, {61, "IMA"}, {62, "ReferedBy"}, {63, "Comments"}, {66, "After"}},
                   false,
                   [] {
                       // The alias must be called `r`, the name the setter macro writes to.
                       auto& r = mesenteric;
                       QUELLIX_CLS_MESENTERIC_FIELDS(QUELLIX_TEST_OWN_NAME)
                       r.SaveMesenteric();
                   },
                   [](const QString& key) { return mesenteric.SearchMesenteric(key); },
                   [] {
                       auto& r = mesenteric;
                       QStringList out;
                       QUELLIX_CLS_MESENTERIC_FIELDS(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return mesenteric.RequestNum(); }});
    // Saved in the reverse of its list: the place of member n is 60 - n.
    out.push_back({"clsRenal",
                   "sp_HrtExamRenalDoppler",
                   59,
                   {{1, "RequestNum"}, {2, "ParenchymaR1"}, {13, "ParenchymaR12"}, {14, "ParenchymaL1"}, {25, "ParenchymaL12"},
                    {26, "RenalR1"}, {37, "RenalR12"}, {38, "RenalL1"}, {49, "RenalL12"}, {50, "Impression"}, {51, "Interpretation"},
                    {53, "FileNum"}, {54, "ReasonForExam"}, {55, "Creatininde"}, {56, "Systole"}, {57, "Diastole"}, {58, "RightKidney"},
                    {59, "LeftKidney"}},
                   true,
                   [] {
                       // The field list is in two parts around the result date, which takes a date
                       // and not a text and so cannot be set by the macro. It is the value at
                       // place 52, left out of the places above.
                       auto& r = renal;
                       QUELLIX_CLS_RENAL_BEFORE_DATE(QUELLIX_TEST_OWN_NAME)
                       QUELLIX_CLS_RENAL_AFTER_DATE(QUELLIX_TEST_OWN_NAME)
                       r.setResultDate(QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
                       r.SaveRenalArtery();
                   },
                   [](const QString& key) { return renal.SearchRenalArteryExam(key); },
                   [] {
                       // Reads the text members only; the date is checked in a test of its own.
                       auto& r = renal;
                       QStringList out;
                       QUELLIX_CLS_RENAL_BEFORE_DATE(QUELLIX_TEST_READ)
                       QUELLIX_CLS_RENAL_AFTER_DATE(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return renal.RequestNum(); }});
    // Systolic, diastolic and mean values follow each other in tens, from 21, 31 and 41. "Mean" at
    // 18 is a separate member from "Mean1" at 41.
    out.push_back({"clsDialysis",
                   "Cardio..sp_HrtExamDialysisAccessGraft",
                   60,
                   {{1, "RequestNum"}, {2, "FileNum"}, {3, "ReferredBy"}, {4, "DateCreated"}, {6, "DateLastDialysis"}, {7, "Graft1"},
                    {11, "Location1"}, {16, "Highest"}, {18, "Mean"}, {20, "OutFlowArtery"}, {21, "Systolic1"}, {31, "Diastolic1"},
                    {41, "Mean1"}, {50, "Mean10"}, {51, "Volume1"}, {54, "Tech1"}, {57, "Tape1"}, {60, "Comments"}},
                   false,
                   [] {
                       auto& r = dialysis;
                       QUELLIX_CLS_DIALYSIS_FIELDS(QUELLIX_TEST_OWN_NAME)
                       r.SaveDialysisAccess();
                   },
                   [](const QString& key) { return dialysis.SearchDialysisAccess(key); },
                   [] {
                       auto& r = dialysis;
                       QStringList out;
                       QUELLIX_CLS_DIALYSIS_FIELDS(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return dialysis.RequestNum(); }});
    // The left side's Doppler values come before its symptoms.
    out.push_back({"clsThoracic",
                   "Cardio..sp_HrtExamThoracicOutlet",
                   52,
                   {{1, "RequestNum"}, {3, "TapeNum"}, {4, "Referring"}, {6, "ResultDate"}, {7, "PIN"}, {8, "RightSymp1"}, {18, "RightSymp11"},
                    {19, "RightDoppler1"}, {29, "RightDoppler11"}, {30, "LeftDoppler1"}, {40, "LeftDoppler11"}, {41, "LeftSymp1"},
                    {51, "LeftSymp11"}, {52, "Comments"}},
                   false,
                   [] {
                       // The result date of this study is a text like the rest, so it too is sent
                       // as its own name.
                       auto& r = thoracic;
                       QUELLIX_CLS_THORACIC_FIELDS(QUELLIX_TEST_OWN_NAME)
                       r.SaveThoracic();
                   },
                   [](const QString& key) { return thoracic.SearchThoracic(key); },
                   [] {
                       auto& r = thoracic;
                       QStringList out;
                       QUELLIX_CLS_THORACIC_FIELDS(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return thoracic.RequestNum(); }});
    // All 38 places are listed here, so any two exchanged members are caught, not only those at
    // the ends of a run.
    out.push_back({"clsPreOperative",
                   "Cardio..sp_HrtExamPreOperative",
                   38,
                   {{1, "RequestNum"},        {2, "FileNum"},          {3, "TapeNum"},          {4, "ResultDate"},
                    {5, "ReferringPhysician"}, {6, "ReasonForExam"},    {7, "PIN"},              {8, "ArterialRight"},
                    {9, "ArterialLeft"},       {10, "BrachialRight"},   {11, "BrachialLeft"},    {12, "ArtDiameter1"},
                    {13, "ArtDiameter2"},      {14, "ArtDiameter3"},    {15, "PSV1"},            {16, "PSV2"},
                    {17, "PSV3"},              {18, "RemarksArterial1"}, {19, "RemarksArterial2"}, {20, "RemarksArterial3"},
                    {21, "VenDiameter1"},      {22, "VenDiameter2"},    {23, "VenDiameter3"},    {24, "VenDiameter4"},
                    {25, "VenDiameter5"},      {26, "VenDiameter6"},    {27, "VenDiameter7"},    {28, "VenRemarks1"},
                    {29, "VenRemarks2"},       {30, "VenRemarks3"},     {31, "VenRemarks4"},     {32, "VenRemarks5"},
                    {33, "VenRemarks6"},       {34, "VenRemarks7"},     {35, "VenousRight"},     {36, "VenousLeft"},
                    {37, "Comments"},          {38, "Conclusion"}},
                   false,
                   [] {
                       auto& r = preOperative;
                       QUELLIX_CLS_PREOPERATIVE_FIELDS(QUELLIX_TEST_OWN_NAME)
                       r.SavePreOperative();
                   },
                   [](const QString& key) { return preOperative.SearchPreOperative(key); },
                   [] {
                       auto& r = preOperative;
                       QStringList out;
                       QUELLIX_CLS_PREOPERATIVE_FIELDS(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return preOperative.RequestNum(); }});
    // Hepatomegaly and splenomegaly stand between the first and second ascites entries.
    out.push_back({"clsPortalDuplex",
                   "Cardio..sp_HrtExamPortalDuplex",
                   59,
                   {{1, "RequestNum"}, {4, "ResultDate"}, {5, "ReferringPhysician"}, {8, "HepaticVein"}, {15, "HepVein7"}, {16, "Ascities"},
                    {17, "Ascities1"}, {18, "Hepatomegaly"}, {19, "Splenomegaly"}, {20, "Ascities2"}, {25, "Ascities7"},
                    {26, "RightRenalVein"}, {30, "MainPortalVein"}, {34, "RightPortalVein"}, {38, "LeftPortalVein"}, {42, "SMV"},
                    {43, "SMV1"}, {46, "SplenicVein"}, {50, "LeftRenalVein"}, {53, "LeftRenal3"}, {54, "TechPor"}, {55, "TechHep"},
                    {56, "TapePor"}, {57, "TapeHep"}, {58, "Comments"}, {59, "Conclusion"}},
                   false,
                   [] {
                       // Because of the two entries in between, the ascites run continues at 20:
                       // Ascities7 stands at 25, not at 23.
                       auto& r = portal;
                       QUELLIX_CLS_PORTALDUPLEX_FIELDS(QUELLIX_TEST_OWN_NAME)
                       r.SavePortalDuplex();
                   },
                   [](const QString& key) { return portal.SearchPortalDuplex(key); },
                   [] {
                       auto& r = portal;
                       QStringList out;
                       QUELLIX_CLS_PORTALDUPLEX_FIELDS(QUELLIX_TEST_READ)
                       return out;
                   },
                   [] { return portal.RequestNum(); }});
    return out;
}

// Sets up a workstation on the backend under test. The studies' save and search calls take no
// database argument, so `ws` has to exist before any of them is used.
class ExamDataClassTest : public ::testing::TestWithParam<support::Backend> {
protected:
    ExamDataClassTest() : ws(support::onBackend(GetParam())) {}
    support::Workstation ws;
};

// Takes each study through a save, a miss and a hit. The miss in the middle empties the members,
// so the hit can pass only with values read from the database.
TEST_P(ExamDataClassTest, SavesEveryMemberInItsPlaceAndFindsItAgain)
{
    for (const Study& s : studies()) {
        SCOPED_TRACE(s.name);
        // Listens under the exact name the class calls, prefix included; under another name no
        // call would be recorded and the next check would stop the test.
        support::CallRecorder rec(QLatin1String(s.procedure));
        s.fillAndSave();
        ASSERT_EQ(rec.calls.size(), 1);
        const QVariantList& call = rec.calls.first();
        ASSERT_EQ(call.size(), s.arity);
        // Places count from 1 and the recorded call from 0, so place 1 is `call[0]`.
        for (const auto& [place, member] : s.places)
            EXPECT_EQ(call[place - 1].toString(), QLatin1String(member) + "'s") << "place " << place;
        EXPECT_TRUE(ws.messageTexts().isEmpty()) << ws.messageTexts().join('|').toStdString();

        // A miss empties the members; only the renal study keeps its request number.
        EXPECT_FALSE(s.search(QStringLiteral("Q404")));
        EXPECT_EQ(s.requestNum(), s.missKeepsRequestNum ? QStringLiteral("RequestNum's") : QString());
        for (const QString& member : s.members()) {
            // For the renal study this skips the number that was kept. For the others the number
            // is empty, so only empty members are skipped, and a leftover such as "Comments's"
            // still differs and fails.
            if (member != s.requestNum()) {
                EXPECT_EQ(member, "");
            }
        }

        // The padded number finds the row; every member is back as it was sent.
        EXPECT_TRUE(s.search(QStringLiteral("  RequestNum's ")));
        const QStringList back = s.members();
        for (const QString& member : back)
            EXPECT_TRUE(member.endsWith("'s")) << member.toStdString();
        // 58 texts for the renal study, whose 59 values include the date; for the others as many
        // as the call has values.
        EXPECT_EQ(back.size(), s.arity - (QLatin1String(s.name) == "clsRenal" ? 1 : 0));
    }
}

// Each study is saved once against a failing procedure and once against the working one, without
// setting up anything in between.
TEST_P(ExamDataClassTest, AFailedSaveIsToldAndTheCallerGoesOn)
{
    for (const Study& s : studies()) {
        SCOPED_TRACE(s.name);
        // The counts below are for one study, so messages from the one before must not remain.
        ws.clearMessages();
        {
            // The failing procedure is in force only inside this block; the later save reaches the
            // real one.
            support::FailingProcedure lost(QLatin1String(s.procedure));
            s.fillAndSave();
        }
        ASSERT_EQ(ws.messages().size(), 1u);
        EXPECT_EQ(ws.messages()[0].text, "Error : server closed the connection unexpectedly");
        EXPECT_EQ(ws.messages()[0].style, platform::ui::vbOKOnly);
        // The caller sees no exception and the members are not emptied, so the same values can be
        // saved again.
        EXPECT_EQ(s.requestNum(), "RequestNum's") << "the members stay as they were";
        // A working server takes the same members.
        s.fillAndSave();
        // The count is still one, so the successful save added no message.
        EXPECT_EQ(ws.messages().size(), 1u);
        EXPECT_TRUE(s.search(QStringLiteral("RequestNum's")));
    }
}

// Follows the renal date through a new instance, a save, a miss, a hit and a row without a date.
TEST_P(ExamDataClassTest, TheRenalStudysResultDateIsADate)
{
    // Kept for the whole test, so the two saves are `calls[0]` and `calls[1]`. The date is at
    // index 51, place 52 of the call.
    support::CallRecorder rec(QStringLiteral("sp_HrtExamRenalDoppler"));
    clsRenal fresh;
    fresh.setRequestNum(QStringLiteral("Q1"));
    fresh.SaveRenalArtery();
    ASSERT_EQ(rec.calls.size(), 1);
    // A new instance sends the zero date, midnight of 30 December 1899.
    EXPECT_EQ(rec.calls[0][51].toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(rec.calls[0][1].toString(), "");

    // Saved under the same "Q1" as the empty instance; the hit further down must find these later
    // values.
    clsRenal r;
    r.setResultDate(QDateTime(QDate(2026, 12, 21), QTime(10, 15, 30)));
    r.setFileNum(QStringLiteral("F-1"));
    r.setRequestNum(QStringLiteral("Q1"));
    r.SaveRenalArtery();
    EXPECT_EQ(rec.calls[1][51].toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(10, 15, 30)));

    // A miss dates the result by the workstation's clock and keeps the number it held.
    clsRenal other;
    other.setRequestNum(QStringLiteral("KEPT"));
    // One second of slack on either side, so a date rounded to whole seconds still falls within
    // the limits.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_FALSE(other.SearchRenalArteryExam(QStringLiteral("Q404")));
    EXPECT_EQ(other.RequestNum(), "KEPT");
    EXPECT_GE(other.ResultDate(), before);
    EXPECT_LE(other.ResultDate(), QDateTime::currentDateTime().addSecs(1));

    // A hit gives the stored moment back whole, its time of day too.
    EXPECT_TRUE(other.SearchRenalArteryExam(QStringLiteral(" Q1")));
    EXPECT_EQ(other.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(10, 15, 30)));
    EXPECT_EQ(other.FileNum(), "F-1");

    // A stored row without its result date is refused; what follows the date stays as it was.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamRenalDoppler SET ResultDate = NULL, FileNum = 'F-2', Impression = 'changed'");
    // The members are filled in place order, so the exception comes part of the way through.
    // Impression is already the new one, while the date and FileNum are still those of the earlier
    // hit, and the instance holds a mixture of both.
    EXPECT_THROW(other.SearchRenalArteryExam(QStringLiteral("Q1")), std::exception);
    EXPECT_EQ(other.Impression(), "changed");
    EXPECT_EQ(other.FileNum(), "F-1");
    EXPECT_EQ(other.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(10, 15, 30)));
}

// Runs the three tests above once on each backend the support library lists.
INSTANTIATE_TEST_SUITE_P(Backends, ExamDataClassTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
