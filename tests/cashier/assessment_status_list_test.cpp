// The assessment status list over a long history: what it lists (the open
// assessments and those of the last days), the menu's probe, the pages one
// after another, and the window reading the next page as it is scrolled.
#include "cashier/frm_list_assessment.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using support::Backend;

const QString kList = QStringLiteral("Cardio..sp_hrtassessment");
const QString kProbe = QStringLiteral("Cardio..sp_hrtassessmentlisted");
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 0));

class AssessmentStatusListTest : public testing::TestWithParam<Backend> {
protected:
    AssessmentStatusListTest() : ws(support::onBackend(GetParam())) { ws.db().pinServerClock(kNow); }

    // One assessment line: active ("A") or revoked ("R"), paid under a receipt, charged, or an item of a package.
    void add(const QString& assessNum, const QDateTime& when, const QString& status = QStringLiteral("A"), const QString& orNum = {},
             bool charged = false, const QString& package = {}, const QString& patient = QStringLiteral("SANTOS, ANA"))
    {
        ws.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, PatientName, TransDate, ItemID, RevenueID,"
                                       " Amount, UserID, RecordStatus, ORNum, ChargedDate, PackageID) VALUES (?, '1', ?, ?, 'HS001', 'HS', 800, '1001', ?, ?, ?, ?)"),
                        {assessNum, patient, when, status, orNum.isEmpty() ? QVariant() : QVariant(orNum),
                         charged ? QVariant(when.addSecs(3600)) : QVariant(), package.isEmpty() ? QVariant() : QVariant(package)});
    }
    // `count` pending assessments, three to each second, numbered from HS0000 up: newest last.
    QStringList addPending(int count)
    {
        platform::db::Transaction tx(ws.db());
        QStringList nums;
        for (int i = 0; i < count; ++i) {
            nums << QStringLiteral("HS%1").arg(i, 4, 10, QLatin1Char('0'));
            add(nums.last(), kNow.addDays(-300).addSecs(i / 3), QStringLiteral("A"), {}, false, {},
                i % 50 == 7 ? QStringLiteral("UY, SAM") : QStringLiteral("SANTOS, ANA"));
        }
        tx.commit();
        std::reverse(nums.begin(), nums.end());
        return nums;
    }
    static QStringList column(const platform::db::Rows& rows, int col)
    {
        QStringList out;
        for (int r = 0; r < rows.size(); ++r)
            out << rows.value(r, col).toString();
        return out;
    }

    support::Workstation ws;
};

TEST_P(AssessmentStatusListTest, ListsTheOpenAssessmentsAndThoseOfTheLastSevenDaysNewestFirst)
{
    const QDateTime old = kNow.addDays(-40);
    const QDateTime weekStart(QDate(2026, 12, 9), QTime(0, 0));
    add(QStringLiteral("A01"), old.addSecs(-3600));                                           // pending
    add(QStringLiteral("A02"), old, QStringLiteral("A"), QStringLiteral("OR2"));              // paid, waiting for its request
    add(QStringLiteral("A03"), old, QStringLiteral("A"), QStringLiteral("OR3"), true);        // charged long ago
    add(QStringLiteral("A04"), old, QStringLiteral("R"));                                     // revoked long ago
    add(QStringLiteral("A05"), weekStart, QStringLiteral("A"), QStringLiteral("OR5"), true);  // charged on the week's first day
    add(QStringLiteral("A06"), weekStart.addSecs(-1), QStringLiteral("A"), QStringLiteral("OR6"), true);
    add(QStringLiteral("A07"), kNow.addSecs(-60), QStringLiteral("R"));                       // revoked today
    add(QStringLiteral("A08"), old.addDays(-1), QStringLiteral("A"), QStringLiteral("OR8"), true);
    add(QStringLiteral("A08"), old.addDays(-1), QStringLiteral("A"), QStringLiteral("OR8"));  // one of its lines still waits
    add(QStringLiteral("A09"), old, QStringLiteral("A"), QStringLiteral("OR9"), true);
    add(QStringLiteral("A09"), old, QStringLiteral("A"), QStringLiteral("OR9"), false, QStringLiteral("PKG1")); // a package's item

    const auto rows = ws.db().call(kList);
    EXPECT_EQ(column(rows, 3), (QStringList{"A07", "A05", "A02", "A01", "A08"}));
    EXPECT_EQ(column(rows, 5), (QStringList{"REVOKED", "PAID", "OR2", "PENDING", "OR8"}));
    EXPECT_EQ(ws.db().call(kProbe).size(), 1);

    // Only what was closed before the week: nothing to list, and the menu is told so.
    ws.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtCashAssessment WHERE AssessNum IN ('A01', 'A02', 'A05', 'A07', 'A08')"));
    EXPECT_TRUE(ws.db().call(kList).empty());
    EXPECT_TRUE(ws.db().call(kProbe).empty());
    // The search still finds the older ones by name.
    EXPECT_EQ(ws.db().call(QStringLiteral("Cardio..sp_hrtassessmentbyname"), {QStringLiteral("SANTOS")}).size(), 4);
}

TEST_P(AssessmentStatusListTest, PagesFollowOneAnotherWithoutGapsOrRepeats)
{
    const QStringList expected = addPending(250);
    QStringList listed;
    QList<int> sizes;
    // Bounded, so that a page that repeats itself fails rather than loops.
    for (auto page = ws.db().call(kList); !page.empty() && sizes.size() < 5; page = ws.db().call(kList, {listed.last()})) {
        sizes << page.size();
        listed << column(page, 3);
    }
    EXPECT_EQ(sizes, (QList<int>{100, 100, 50}));
    EXPECT_EQ(listed, expected);
    EXPECT_THROW(ws.db().call(kList, {QStringLiteral("HS9999")}), platform::db::DbError);
}

TEST_P(AssessmentStatusListTest, ScrollingToTheEndReadsTheNextPageAndASearchIsReadWhole)
{
    const QStringList expected = addPending(250);
    cashier::frmListAssessment list;
    list.resize(900, 500);
    list.show();
    list.Refresh();
    auto* grid = list.mfgrdPatient();
    auto* bar = grid->verticalScrollBar();
    ASSERT_EQ(grid->Rows(), 101);
    grid->setRow(5);

    // A lost server on the next page: said, and the rows stay.
    {
        support::FailingProcedure lost(kList);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(grid->Rows(), 101);
        ASSERT_EQ(ws.messageTexts().size(), 1);
        EXPECT_TRUE(ws.messageTexts()[0].startsWith(QStringLiteral("ERROR"))) << ws.messageTexts()[0].toStdString();
    }
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(grid->Rows(), 201);
    EXPECT_EQ(grid->Row(), 5) << "the chosen row stays chosen";
    EXPECT_GT(grid->TopRow(), 60) << "the view stays where it was scrolled";
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(grid->Rows(), 251);
    for (int r = 1; r < grid->Rows(); ++r)
        ASSERT_EQ(grid->TextMatrix(r, 3), expected[r - 1]) << r;
    {
        // The end is known: scrolling on asks nothing more.
        support::CallRecorder calls(kList);
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(calls.calls.size(), 0);
    }

    auto* box = list.findChild<QLineEdit*>(QStringLiteral("txtAssesNo"));
    QTest::keyClicks(box, QStringLiteral("uy"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(grid->Rows(), 6);
    support::CallRecorder calls(kList);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(calls.calls.size(), 0);
    EXPECT_EQ(grid->Rows(), 6);
    // Refresh is the list's first page again.
    QTest::mouseClick(list.findChild<QWidget*>(QStringLiteral("cmdRefresh")), Qt::LeftButton);
    EXPECT_EQ(grid->Rows(), 101);
}

INSTANTIATE_TEST_SUITE_P(Backends, AssessmentStatusListTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
