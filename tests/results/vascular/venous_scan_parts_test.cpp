// The venous scans' data classes on their own, and the parts of the frame
// the scan forms share: the doctor and reader look-ups, the coded
// interpretation, the typing limits and Cancel.
#include "platform/ui/grid_entry.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/vascular/cls_venous_lower.h"
#include "results/vascular/cls_venous_upper.h"
#include "results/vascular/frm_add_venous_lower.h"
#include "platform/ui/msg_box.h"
#include "session/window_openers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::one;

// Each test runs once per backend. The parameter picks the database behind the workstation, and
// the request is seeded before the test body starts.
class VenousScanPartsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    VenousScanPartsTest() : ws(support::onBackend(GetParam())) { results_test::seedRequest(ws.db()); }

    // The commit is reached only when the write returns normally, so a write that throws leaves
    // its transaction uncommitted.
    void save(const std::function<void(platform::db::Connection&)>& write)
    {
        platform::db::Transaction t(ws.db());
        write(ws.db());
        t.commit();
    }

    // Opens the legs' scan form on Q1, stored or new, and runs the script on it shown.
    void open(bool stored, const std::function<void(frmAddVenousLower&)>& script)
    {
        // The script has to be registered under the form's name before the form is opened, because
        // it runs in place of a person at the modal window. The cast below relies on that name
        // belonging to this class.
        ws.onModal("frmAddVenousLower", [&](QWidget* w) {
            w->show();
            // Qt gives the keyboard focus to widgets of the active window, and the scripts depend
            // on setFocus.
            QApplication::setActiveWindow(w);
            script(*static_cast<frmAddVenousLower*>(w));
            return 0;
        });
        frmAddVenousLower form;
        openResultForm(form, {std::nullopt, stored, "H1", "V1", "Q1"});
    }

    support::Workstation ws;
};

TEST_P(VenousScanPartsTest, TheClassesLoadByTheTrimmedNumberAndTravelTextUnchanged)
{
    // The object is shared, so what is set here stays in it until a later setter, load or miss
    // replaces it.
    clsVenousLower& lower = clsVenousLower::shared();
    lower.setRequestNum("Q1");
    // The apostrophe, backticks and comma would show any quoting or rewriting of the text on its
    // way to the table and back.
    lower.setComFemoral6("it's `patent`, compressible");
    lower.setLesser10("L10");
    lower.setHistory("swelling");
    save([&](platform::db::Connection& c) { lower.SaveVenousLower(c); });
    // The object still holds L10 from the setter, so an empty Lesser10 after the search shows that
    // the load overwrote it with the null.
    ws.db().execute("UPDATE tbHrt_ExamVenousLower SET Lesser10 = NULL");

    lower.setRequestNum("other");
    // The row is stored under Q1. The blanks are dropped for the look-up but kept in the number
    // the object reports.
    ASSERT_TRUE(lower.SearchVenousLower(" Q1 "));
    EXPECT_EQ(lower.RequestNum(), " Q1 ") << "the number as given";
    EXPECT_EQ(lower.ComFemoral6(), "it's `patent`, compressible");
    EXPECT_EQ(lower.Lesser10(), "") << "a null column";
    EXPECT_EQ(lower.History(), "swelling");

    EXPECT_FALSE(lower.SearchVenousLower("Q9"));
    EXPECT_EQ(lower.RequestNum(), " Q1 ") << "a miss keeps the number";
    EXPECT_EQ(lower.ComFemoral6(), "");
    EXPECT_EQ(lower.History(), "");

    // The arms' sixth group is loaded, cleared by a miss, and never saved.
    clsVenousUpper& upper = clsVenousUpper::shared();
    upper.setRequestNum("Q1");
    upper.setInterior1("I1");
    upper.setCephalic10("C10");
    upper.setBasilic1("NOT SENT");
    save([&](platform::db::Connection& c) { upper.SaveVenousUpper(c); });
    // COALESCE tells a null column from one saved as an empty string.
    EXPECT_EQ(one(ws.db(), "SELECT COALESCE(Basilic1, 'none') FROM tbHrt_ExamVenousUpper"), "none");
    // The value is written straight to the table because the save does not send it.
    ws.db().execute("UPDATE tbHrt_ExamVenousUpper SET Basilic1 = 'STORED'");
    ASSERT_TRUE(upper.SearchVenousUpper("Q1"));
    EXPECT_EQ(upper.Basilic1(), "STORED");
    EXPECT_EQ(upper.Cephalic10(), "C10");
    EXPECT_FALSE(upper.SearchVenousUpper("Q9"));
    EXPECT_EQ(upper.Basilic1(), "");
}

TEST_P(VenousScanPartsTest, TheLookUpsAndTheCodedListFillTheirBoxes)
{
    std::optional<QString> coded = QStringLiteral("NO DEEP VENOUS THROMBOSIS");
    session::windows().add<std::optional<QString>()>("frmCodedValues", [&] { return coded; });
    QStringList seen;
    open(false, [&](frmAddVenousLower& f) {
        seen << f.doctor->code->text() << f.doctor->name->text() << f.reader->code->text() << f.txtExamName->text();
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        QTest::mouseClick(f.doctor->button, Qt::LeftButton);
        seen << f.doctor->name->text() << f.reader->name->text();
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        coded.reset();
        // With nothing chosen, the interpretation must keep the text from the first click.
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        seen << f.rtfInterpretation->toPlainText();
        f.txtHistory->setFocus();
        // Five keys beyond the limit: 505 typed, 500 kept. The remarks get two beyond theirs, 1502
        // typed and 1500 kept.
        QTest::keyClicks(f.txtHistory, QString(505, 'h'));
        f.txtRemarks->setFocus();
        QTest::keyClicks(f.txtRemarks, QString(1502, 'r'));
        seen << QString::number(f.txtHistory->toPlainText().size()) << QString::number(f.txtRemarks->toPlainText().size());
        // No must leave the form open with its 1500 characters; the Yes that follows closes it.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        seen << (f.isVisible() ? "open" : "closed") << QString::number(f.txtRemarks->toPlainText().size());
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        seen << (f.isVisible() ? "open" : "closed");
    });
    // The registered window refers to a local of this test, so it must be gone before the test
    // returns.
    session::windows().remove("frmCodedValues");
    EXPECT_EQ(seen, (QStringList{"D1", "JOSE REYES", "", "RESTING ECG", "DR. REYES,JOSE MARIA", "DR. SANTOS,ANA ",
                                 "NO DEEP VENOUS THROMBOSIS", "500", "1500", "open", "1500", "closed"}));
    EXPECT_EQ(ws.messageTexts(), (QStringList(2, "Changes will be ignored! Do you wish to exit?")));
    EXPECT_EQ(results_test::count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(VenousScanPartsTest, AStoredResultWithoutItsExamRowShowsItsHeaderAndAnEmptyGrid)
{
    // Only the log book gets a row. The header can be filled from it, while the exam table has
    // nothing for Q1.
    ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, DoctorID, CardioID, Doctor2, SavedDate) "
                    "VALUES ('Q1', 'H1', 'V1', 'ECG01', 'L', 'D1', 'R1', 'TECH A', '2026-12-21 10:00:00')");
    QStringList seen;
    open(true, [&](frmAddVenousLower& f) {
        seen << f.hospital->txtRequestNum->text() << f.reader->code->text() << f.reader->name->text() << f.txtTechnologist->text()
             << f.txtFileNum->text() << f.grdLeg->CellText(1, 1) << f.grdLeg->CellText(0, 0) << f.grdLeg->CellText(5, 0)
             << f.grdLeg->CellText(0, 12);
        f.close();
    });
    // The reader's code comes from CardioID without a name beside it, and the technologist from
    // Doctor2. The headings in row 0 and column 0 are there even though cell (1, 1) is empty.
    EXPECT_EQ(seen, (QStringList{"Q1", "R1", "", "TECH A", "", "", "Dopler Signal", "Compressible", "L"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, VenousScanPartsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
