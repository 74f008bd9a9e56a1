// Posting the ward request grid to the nurse log book: every column in its
// place, all or nothing, the refused patient, deleting rows, and two
// workstations posting the same item.
#include "support/failing_procedure.h"
#include "pharmacy/ward_request_fixture.h"

#include "platform/db/procedures.h"

namespace support {
namespace {

using pharmacy::pharmacySetting;
using pharmacy::supplySetting;

// Fills the grid by key presses, clicks cmdMedOption[0] to save, and reads Station..tbNurseLogBook
// back. A successful save hides the form; a failed one shows one message, writes no line and keeps
// the rows, so the same click can be tried again. The failure tests start from the two rows of
// twoDrugs and then break a stored procedure, drop the connection or post from a second
// connection. cmdMedOption[2] and F3 delete rows in the grid alone.
class WardPostTest : public WardRequestTest {
protected:
    // Two complete pharmacy rows for the confined patient, and the blank row.
    void twoDrugs()
    {
        // Opens a new form, so every call starts from an empty grid, even inside a loop.
        open(pharmacySetting());
        loadPatient();
        type(QStringLiteral("101")); // to Freq.
        type(QStringLiteral("tid")); // Quantity 3 from the dosage; to Quantity
        // Removes the 3 that TID filled in, so that 1/2 stands alone.
        QTest::keyClick(form->txtEntry, Qt::Key_Backspace);
        type(QStringLiteral("1/2"));
        type(QStringLiteral("patient's own"));
        type(QStringLiteral("102"));
        type(QStringLiteral("OD"));
        QTest::keyClick(form->txtEntry, Qt::Key_Backspace);
        type(QStringLiteral("2"));
        // An empty Enter passes over Remarks, finishes row 2 and brings up the blank row 3.
        type(QString());
    }
};

TEST_P(WardPostTest, PharmacyRowsReachTheLogBookInTheirColumns)
{
    twoDrugs();
    // The heading, two entries and the blank row.
    ASSERT_EQ(form->mshflexEntry->Rows(), 4);
    EXPECT_EQ(cell(3, 0), QStringLiteral(" 3"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("12.5")) << "1/2 is priced as 1";
    // Two of item 102 at the in-patient price of 30.
    EXPECT_EQ(cell(2, 5), QStringLiteral("60"));
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ws->messageTexts().isEmpty()) << ws->messageTexts().join('|').toStdString();

    // LineID order puts the line of grid row 1 first, which the checks on a and rows[1] rely on.
    const auto rows = ws->db().query(QStringLiteral(
        "SELECT HospNum, IdNum, PatientType, ItemID, Amount, Quantity, RequestedQuantity, Frequency, RevenueID, RequestDate, SectionID, "
        "AttendingDr1, RequestBy, Remarks, Description, DepartmentID, GenericMark, RecordStatus FROM Station..tbNurseLogBook ORDER BY LineID"));
    ASSERT_EQ(rows.size(), 2);
    const auto a = rows.first();
    EXPECT_EQ(a.text(u"HospNum"), QStringLiteral("H001"));
    EXPECT_EQ(a.text(u"IdNum"), QStringLiteral("A001"));
    EXPECT_EQ(a.text(u"PatientType"), QStringLiteral("I"));
    EXPECT_EQ(a.text(u"ItemID"), QStringLiteral("101"));
    EXPECT_EQ(a.money(u"Amount").toText(), QStringLiteral("12.5000"));
    EXPECT_EQ(a.money(u"Quantity").toText(), QStringLiteral("1.0000"));
    // The text is stored as typed, next to the numeric Quantity of 1 that was used for the price.
    EXPECT_EQ(a.text(u"RequestedQuantity"), QStringLiteral("1/2"));
    EXPECT_EQ(a.text(u"Frequency"), QStringLiteral("TID"));
    EXPECT_EQ(a.text(u"RevenueID"), QStringLiteral("PH"));
    EXPECT_EQ(a.text(u"SectionID"), QStringLiteral("PH"));
    EXPECT_EQ(a.text(u"AttendingDr1"), QStringLiteral("D01"));
    EXPECT_EQ(a.text(u"RequestBy"), QStringLiteral("1001"));
    // Typed in small letters, like tid above, and stored in capitals.
    EXPECT_EQ(a.text(u"Remarks"), QStringLiteral("PATIENT'S OWN"));
    EXPECT_EQ(a.text(u"Description"), QStringLiteral("PARACETAMOL 500MG"));
    EXPECT_EQ(a.text(u"DepartmentID"), QStringLiteral("HS"));
    EXPECT_EQ(a.text(u"GenericMark"), QStringLiteral("0"));
    EXPECT_TRUE(a.isNull(u"RecordStatus"));
    EXPECT_EQ(a.dateTime(u"RequestDate"), QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
    EXPECT_EQ(rows[1].dateTime(u"RequestDate"), a.dateTime(u"RequestDate"));
    EXPECT_EQ(rows[1].money(u"Amount").toText(), QStringLiteral("60.0000"));
}

TEST_P(WardPostTest, SupplyForAnOutPatientIsPricedOutAndPostedAsO)
{
    open(supplySetting());
    // On the supply form both the item list and the save button wait for an accepted patient.
    EXPECT_FALSE(form->fmeItemList->isEnabled());
    EXPECT_FALSE(form->cmdMedOption[0]->isEnabled());
    loadPatient(true, QStringLiteral("V001"));
    EXPECT_EQ(form->txtPname->text(), QStringLiteral("REYES , JOSE P"));
    EXPECT_EQ(form->txtRoomNo->text(), QStringLiteral("OPD"));
    ASSERT_TRUE(form->fmeItemList->isEnabled());
    type(QStringLiteral("201"));
    EXPECT_EQ(at(), QPoint(4, 1)) << "no Freq. on the supply form";
    type(QStringLiteral("4"));
    type(QString());
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    const auto r = ws->db().query(QStringLiteral("SELECT PatientType, RevenueID, Amount, Frequency FROM Station..tbNurseLogBook"));
    ASSERT_EQ(r.size(), 1) << ws->messageTexts().join('|').toStdString();
    EXPECT_EQ(r.first().text(u"PatientType"), QStringLiteral("O"));
    EXPECT_EQ(r.first().text(u"RevenueID"), QStringLiteral("CS"));
    // Four at the out-patient price of 10; the in-patient price of 8 would give 32.
    EXPECT_EQ(r.first().money(u"Amount").toText(), QStringLiteral("40.0000"));
}

// A failure at any statement of the post leaves no line and the form as it was.
TEST_P(WardPostTest, AFailureAtAnyStatementLeavesNothing)
{
    for (const char* procedure : {"STATION..Nurse_AppendNurseLogBook", "STATION..Nurse_LogBookLinesAfter"}) {
        // The post has to call each procedure at least twice for its two rows. Otherwise the
        // second failure would never be raised, and lines would be found where none are expected.
        for (int failAt = 1; failAt <= 2; ++failAt) {
            SCOPED_TRACE(std::string(procedure) + " call " + std::to_string(failAt));
            twoDrugs();
            ws->clearMessages();
            const QString name = QString::fromLatin1(procedure);
            // A copy of the registered procedure, taken before the next call replaces it. It
            // serves the calls that are let through and is put back afterwards.
            const platform::db::Procedure real = *platform::db::findProcedure(name);
            int calls = 0;
            platform::db::registerProcedure(name, [&](platform::db::Connection& c, const QVariantList& args) {
                // The counter starts at 0 in each pass, so with failAt 2 the first call still does
                // its real work and the second throws.
                if (++calls == failAt)
                    throw platform::db::DbError(QStringLiteral("server closed the connection unexpectedly"));
                return real(c, args);
            });
            QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
            // Must happen before the second click, which needs the real procedure. The replacement
            // also refers to locals of this pass and must not stay registered beyond it.
            platform::db::registerProcedure(name, real);
            // When the second append fails, the first line has already been written inside the
            // post, so a count of 0 shows that it was rolled back.
            EXPECT_EQ(logLines(), 0);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(ws->messageTexts(),
                      QStringList{QStringLiteral("Error While Saving Pharmacy Requests  server closed the connection unexpectedly")});
            EXPECT_EQ(cell(2, 1), QStringLiteral("102"));
            // The same rows post once the server answers again.
            QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
            EXPECT_EQ(logLines(), 2);
            // A line left here would make the next twoDrugs ask about an item already requested.
            ws->db().execute(QStringLiteral("DELETE FROM Station..tbNurseLogBook"));
        }
    }
}

TEST_P(WardPostTest, ALostServerFailsThePostAndKeepsTheForm)
{
    twoDrugs();
    // The connection is lost only after the rows are filled in, so the failure meets the save and
    // not the item lookups.
    ws->loseUserConnection();
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(ws->messages().size(), 1u);
    // Only the fixed start of the message is compared; the error text that follows is left open.
    EXPECT_TRUE(ws->messages()[0].text.startsWith(QStringLiteral("Error While Saving Pharmacy Requests  ")));
    EXPECT_EQ(logLines(), 0);
}

TEST_P(WardPostTest, IncompleteRowsAreNamedAndNothingIsPosted)
{
    open(pharmacySetting());
    // No patient is loaded and the grid is blank, so there is no row to name and the general
    // message appears.
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("There is no complete request to save.")});
    loadPatient();
    type(QStringLiteral("101"));
    QTest::keyClick(form->txtEntry, Qt::Key_End); // to Quantity, Freq. left empty
    type(QStringLiteral("2"));
    ws->clearMessages();
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    // The pharmacy form requires Freq. even when a code and a quantity are present; a supply row
    // is posted without it.
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Row 1 is not complete. Complete or delete it before saving.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(logLines(), 0);
}

// Another workstation posts the item for the patient between this one's
// check and its post: the post is refused, naming the item.
TEST_P(WardPostTest, TheSameItemPostedMeanwhileIsRefused)
{
    // The rows must be typed first. With the other line already present, entering 102 would bring
    // up the question about an earlier request, and the check made during the post would not be
    // reached.
    twoDrugs();
    // The other workstation's committed line, as this one's connection sees it.
    auto other = ws->connection();
    {
        // The inner block commits and ends this transaction before the click, so the save meets a
        // finished line and not an open transaction.
        platform::db::Transaction tx(*other);
        other->call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
                    {QStringLiteral("H001"), QStringLiteral("A001"), QStringLiteral("I"), QStringLiteral("102"), QStringLiteral("30"),
                     QStringLiteral("1"), QStringLiteral("OD"), QStringLiteral("PH"), QStringLiteral("03/05/2024 02:00:00 PM"),
                     QStringLiteral("PH"), QString(), QString(), QStringLiteral("2002"), QString(), QStringLiteral("AMOXICILLIN 250MG"),
                     QStringLiteral("HS"), QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0"), 0});
        tx.commit();
    }
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(ws->messages().size(), 1u);
    EXPECT_TRUE(ws->messages()[0].text.contains(QStringLiteral("102 (AMOXICILLIN 250MG)"))) << ws->messages()[0].text.toStdString();
    // Item 101 was not requested by anyone else, yet it is not posted either: one refused item
    // holds back the whole post.
    EXPECT_EQ(logLines(), 1) << "only the other workstation's line";
}

TEST_P(WardPostTest, DeletingRows)
{
    open(pharmacySetting());
    QTest::keyClick(form->txtPname, Qt::Key_F3); // before a patient: nothing
    EXPECT_EQ(form->mshflexEntry->Rows(), 2);
    // This opens a new form with two entries and a blank third row, replacing the one used for the
    // F3 check.
    twoDrugs();
    // The blank last row has nothing to delete.
    form->mshflexEntry->setCurrentCell(3, 1);
    QTest::mouseClick(form->cmdMedOption[2], Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Row cannot be deleted because there are no entries yet.")});
    // No keeps the row; the numbers lose their blank.
    form->mshflexEntry->setCurrentCell(1, 1);
    ws->answerMessages({platform::ui::vbNo});
    QTest::mouseClick(form->cmdMedOption[2], Qt::LeftButton);
    EXPECT_EQ(form->mshflexEntry->Rows(), 4);
    // The rows are renumbered even though the answer was No: a new row shows a blank before its
    // number, as PharmacyRowsReachTheLogBookInTheirColumns expects, and here it is gone.
    EXPECT_EQ(cell(3, 0), QStringLiteral("3"));
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(form->cmdMedOption[2], Qt::LeftButton);
    // Row 1 with 101 is taken out and 102 moves up into its place, leaving the heading, one entry
    // and the blank row.
    ASSERT_EQ(form->mshflexEntry->Rows(), 3);
    EXPECT_EQ(cell(1, 1), QStringLiteral("102"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    // F3 on row 1 empties it; the editor sits where the grid's current cell is.
    form->mshflexEntry->setCurrentCell(1, 3);
    QTest::keyClick(form->txtEntry, Qt::Key_F3);
    EXPECT_EQ(cell(1, 1), QString());
    // Column 1 of row 2, so the code typed next goes below the emptied row and not into it.
    EXPECT_EQ(at(), QPoint(1, 2));
    type(QStringLiteral("101"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("101"));
    EXPECT_EQ(logLines(), 0) << "deleting writes nothing";
    // The emptied first row does not hold the post back.
    type(QStringLiteral("OD"));
    // This Enter accepts the quantity of 1 that OD filled in, and the next one leaves Remarks
    // empty.
    type(QString());
    type(QString());
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    // Only row 2 is posted. A wholly empty row is passed over, while a partly filled one would
    // stop the save.
    EXPECT_EQ(logLines(), 1) << ws->messageTexts().join('|').toStdString();
}

// The tests above run through this instantiation, once for each backend, with backendName
// supplying the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, WardPostTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
} // namespace support
