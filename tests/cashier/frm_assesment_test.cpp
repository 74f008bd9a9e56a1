/*
 * Drives the cash assessment form the way a clerk does, through key presses, mouse clicks and
 * message boxes, and then checks the grid, the saved rows and the printed slip against each other.
 * One plain test covers the choice of exam rate; the fixture's tests run once for each database
 * backend. A typical test opens the form, finds a patient, types charge lines and saves, then
 * reads the rows back under the number the form reports. The patient has to come first, because
 * the grid refuses typing until one is found. The fixture shares the workstation, the form and the
 * slips caught from the report viewer.
 */
#include "cashier/frm_assesment.h"
#include "cashier/frm_patient_list.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/db/procedures.h"
#include "support/test_database.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/entry_context.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "support/grid_typing.h"
#include "support/workstation.h"
#include "session/report_service.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Money;
using platform::ui::ChargeGrid;
using support::Backend;
namespace col = requests::col;

// Each rate field gets its own amount, so the result shows which field was read. Walk-ins and
// out-patients get RateA even with room class C, and the 90 in Outpatient is expected in no case.
// An in-patient in class C gets 300 and in G 700, while H and an empty class both fall back to
// RateB, 200, although RateH is filled.
TEST(AssessmentExamRate, OutPatientRatesExceptForInPatientsRoomClass)
{
    hospital::HSExamEntry exam;
    exam.RateA = Money::fromInt(100);
    exam.RateB = Money::fromInt(200);
    exam.RateC = Money::fromInt(300);
    exam.RateG = Money::fromInt(700);
    exam.RateH = Money::fromInt(800);
    exam.Outpatient = Money::fromInt(90);
    struct Case {
        cashier::PatientKind kind;
        QString roomClass;
        int rate;
    };
    const Case cases[] = {
        {cashier::kWalkIn, QStringLiteral("C"), 100}, {cashier::kOutPatient, QStringLiteral("C"), 100},
        {cashier::kInPatient, QStringLiteral("C"), 300}, {cashier::kInPatient, QStringLiteral("G"), 700},
        {cashier::kInPatient, QStringLiteral("H"), 200}, {cashier::kInPatient, QString(), 200},
    };
    for (const auto& k : cases) {
        int asked = 0;
        // The room class is passed as a callback so that it is fetched only when needed. The
        // counter proves it: one call for an in-patient, none for the other kinds.
        const Money rate = cashier::assessmentExamRate(exam, k.kind, [&] {
            ++asked;
            return k.roomClass;
        });
        EXPECT_EQ(rate, Money::fromInt(k.rate)) << int(k.kind) << " " << k.roomClass.toStdString();
        EXPECT_EQ(asked, k.kind == cashier::kInPatient ? 1 : 0);
    }
}

// A copy of one report as it stood when the viewer opened: its name, its parameter values as text
// in their order, and its rendered page. Tests can look at it after the form has closed.
struct Slip {
    QString report;
    QStringList values;
    QString html;
};

class FrmAssesmentTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam(), true));
        // HMO and the client's own rates play no part at the cash desk.
        ws->session().gIsHMO = true;
        ws->session().gClientName = QStringLiteral("ZUNA");
        // With these switched on, a form that heeded them would show up as a price other than the
        // plain one the tests expect, such as 800.00 for HS001.
        ws->session().gIsMarkup = true;
        // The admissions assessed here are under cash basis.
        ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient2 SET OkeyHS = 0 WHERE IdNum = '2026000003'"));
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Stands in for the viewer window: the handler copies what the session's current report
        // holds and returns at once, so printing doesn't block the test. The number of entries in
        // slips is therefore the number of times the viewer was opened.
        ws->onModal(QStringLiteral("frmReportViewer"), [this](QWidget*) {
            auto& report = *ws->session().gReport;
            Slip s{report.name(), {}, report.html()};
            for (int i = 0; i < report.parameterFieldCount(); ++i)
                s.values << report.parameterValue(i).toString();
            slips.push_back(s);
            return 0;
        });
    }
    // The reports folder is set through a free function and not on the workstation, so it would
    // outlast this test unless it is put back here.
    void TearDown() override { platform::report::setReportsFolder({}); }

    QLineEdit* box(const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); }
    ChargeGrid& grid() { return *form->grid(); }

    void open()
    {
        form = std::make_unique<cashier::frmAssesment>();
        // Focus takes effect only in an active window, and the typing helpers below rely on focus,
        // so nothing is typed before the window is active.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // A click on the option's caption.
    void inPatients()
    {
        auto* option = form->findChild<QRadioButton*>(QStringLiteral("optConfined"));
        // The point is given explicitly because a radio button reacts only within its indicator
        // and caption; the default click at the centre of a wide widget could fall outside them.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
    }
    void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Types at the cursor and ends with Enter, which sets off the form's lookup. It doesn't empty
    // the box first, which is why tests press cmdClear before they type a second patient name.
    void typeInto(const char* name, const QString& text)
    {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
        enter(box(name));
    }
    // Finds the patient by name and names the doctor, as the clerk does.
    void patient(const QString& name, const QString& doctor = QStringLiteral("0001"))
    {
        typeInto("txtPatName", name);
        typeInto("txtDoctorID", doctor);
    }
    // Types into the current row's cell and presses Enter.
    void typeCell(int col, const QString& text)
    {
        auto& g = grid();
        g.setFocus();
        g.setCol(col);
        // Looks for the target anew at each key, because the first character can open an edit box
        // inside the grid's viewport and the remaining keys belong to that box. With no visible
        // box the key goes to the grid itself.
        const auto target = [&g]() -> QWidget* {
            for (auto* b : g.viewport()->findChildren<QLineEdit*>())
                if (b->isVisible())
                    return b;
            return &g;
        };
        for (const QChar ch : text)
            QTest::keyClicks(target(), QString(ch));
        enter(target());
    }
    // A line in the entry row, then on to the next entry row.
    void line(const QString& revenue, const QString& code)
    {
        typeCell(col::DeptId, revenue);
        typeCell(col::Code, code);
        nextRow();
    }
    void nextRow()
    {
        // Down is pressed from the revenue code column, and the row must grow by exactly one. A
        // failed ASSERT here leaves only this helper, so the calling test carries on and may
        // report further failures that follow from it.
        const int row = grid().Row();
        grid().setFocus();
        grid().setCol(col::DeptId);
        QTest::keyClick(&grid(), Qt::Key_Down);
        ASSERT_EQ(grid().Row(), row + 1);
    }
    // Returns columns 1 to 7 of a row in grid order: revenue code, item code, description, type,
    // quantity, price and amount. Index 0 of the list is therefore column 1 of the grid.
    QStringList cells(int row)
    {
        QStringList out;
        for (int c = 1; c <= 7; ++c)
            out << grid().TextMatrix(row, c);
        return out;
    }
    int count(const QString& sql) { return ws->db().query(sql).value(0, 0).toInt(); }

    // Declared before the form because members are destroyed in reverse order: the form goes
    // first, while the workstation it was opened on still exists.
    std::unique_ptr<support::Workstation> ws;
    std::unique_ptr<cashier::frmAssesment> form;
    std::vector<Slip> slips;
};

TEST_P(FrmAssesmentTest, AWalkInIsAssessedSavedAndPrintedFromTheSavedLines)
{
    open();
    EXPECT_TRUE(ws->messages().empty()) << ws->messageTexts().join(" / ").toStdString();
    // Save is off until there is something to save, so this has to be checked before the patient
    // and the first line are entered.
    ASSERT_FALSE(button("cmdSave")->isEnabled());
    patient(QStringLiteral("uy"));
    EXPECT_EQ(box("txtHospNum")->text(), QStringLiteral("W0000003"));
    EXPECT_EQ(box("txtIdnumber")->text(), QStringLiteral("CASH"));
    EXPECT_TRUE(box("txtPatName")->isReadOnly());
    EXPECT_EQ(box("txtDoctor")->text(), QStringLiteral("SANTOS,MARIA REYES"));
    EXPECT_TRUE(box("txtAssesNo")->text().startsWith(QStringLiteral("HS")));

    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    EXPECT_EQ(cells(1), (QStringList{"HS", "HS001", "2D ECHO WITH DOPPLER", "ROUTINE", "1", "800.00", "800.00"}));
    // Typed in lower case on purpose; the grid has to hold it as HK.
    line(QStringLiteral("hk"), QStringLiteral("PK01"));
    EXPECT_EQ(cells(2).mid(0, 3), (QStringList{"HK", "PK01", "EXECUTIVE CARDIAC PACKAGE"}));
    // A drug has its price but no amount until its quantity is confirmed.
    typeCell(col::DeptId, QStringLiteral("HM"));
    typeCell(col::Code, QStringLiteral("10001"));
    EXPECT_EQ(grid().TextMatrix(3, col::Amount), QString());
    typeCell(col::Quantity, QStringLiteral("2.5"));
    // The expected amount is worked out from the price the grid itself shows, times 2.5, so the
    // test doesn't depend on what the drug costs in the test data.
    const Money drugAmount = Money::fromText(grid().TextMatrix(3, col::AmtItem)).times(*Money::parse(QStringLiteral("2.5")));
    EXPECT_EQ(grid().TextMatrix(3, col::Amount), drugAmount.formatHash00());
    // The 5300 is the exam at 800 plus the package at 4500; the drug's amount comes on top.
    EXPECT_EQ(box("txtGross")->text(), (Money::fromInt(5300) + drugAmount).format0_00());

    // The same exam again in the entry row is refused and its code emptied.
    nextRow();
    ws->clearMessages();
    typeCell(col::DeptId, QStringLiteral("HS"));
    typeCell(col::Code, QStringLiteral("HS001"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("You have already entered that item.")});
    EXPECT_EQ(grid().TextMatrix(4, col::Code), QString());

    ASSERT_TRUE(button("cmdSavePrint")->isEnabled());
    ws->clearMessages();
    QTest::mouseClick(button("cmdSavePrint"), Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Data Successfully Saved.")}) << ws->messageTexts().join(" / ").toStdString();
    EXPECT_FALSE(form->isVisible());
    // The form has only been hidden, not destroyed, so it can still be asked for the number it
    // saved under.
    const QString assessNum = form->savedAssessNum();
    const auto rows = ws->db().query(QStringLiteral("SELECT RevenueID, ItemID, Quantity, Amount, IdNum, HospNum, PatientName, DoctorID FROM Cardio..tbHrtCashAssessment"
                                                    " WHERE AssessNum = ? AND PackageID IS NULL ORDER BY LineID"),
                                     {assessNum});
    // Three rows, though a fourth line was begun: the refused duplicate left a revenue code
    // without an item, and that is not saved. The condition on PackageID keeps the count to the
    // lines as typed, with the package as one row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].text(u"IdNum"), QStringLiteral("W0000003"));
    EXPECT_EQ(rows[0].text(u"PatientName"), QStringLiteral("UY, SAMUEL CHUA"));
    EXPECT_EQ(rows[0].text(u"DoctorID"), QStringLiteral("0001"));
    EXPECT_EQ(Money::fromText(rows[2].text(u"Quantity")), *Money::parse(QStringLiteral("2.5")));
    // Compared with the amount as the grid formatted it, so the stored value must agree with the
    // figure the clerk saw and not with an unrounded product.
    EXPECT_EQ(Money::fromText(rows[2].text(u"Amount")), Money::fromText(drugAmount.formatHash00()));

    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].report.toLower(), QStringLiteral("chargeslip_assessment.rpt"));
    ASSERT_EQ(slips[0].values.size(), 14);
    EXPECT_EQ(slips[0].values[0], assessNum);
    // The slip cuts the middle name to its initial, whereas the saved row above keeps CHUA in
    // full.
    EXPECT_EQ(slips[0].values[1], QStringLiteral("UY, SAMUEL C"));
    EXPECT_EQ(slips[0].values[3], QStringLiteral("W0000003"));
    EXPECT_EQ(slips[0].values[13], QStringLiteral("OPD"));
    EXPECT_TRUE(slips[0].html.contains(QStringLiteral("EXECUTIVE CARDIAC PACKAGE")));
    EXPECT_TRUE(slips[0].html.contains(QStringLiteral("ASPIRIN")));
    EXPECT_TRUE(slips[0].html.contains(QStringLiteral("Number of items: 3")));
}

// A save right after an Enter, before the timer's next tick, stores the surcharged amounts.
TEST_P(FrmAssesmentTest, SurchargesFollowTheBoxesAndAreSavedAsShown)
{
    // Marks HS003 as special before its code is typed; further down its amount stays at 1100.00
    // while both boxes are checked.
    ws->db().execute(QStringLiteral("UPDATE Build_File..tbCoHsExam SET IsSpecial = 1 WHERE HsExamID = 'HS003'"));
    open();
    patient(QStringLiteral("uy"));
    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    QTest::mouseClick(form->findChild<QCheckBox*>(QStringLiteral("chkStat")), Qt::LeftButton);
    EXPECT_EQ(grid().TextMatrix(1, col::Amount), QStringLiteral("1040.00")); // 800 + 30 %
    EXPECT_EQ(grid().TextMatrix(1, col::Type), QStringLiteral("STAT"));
    QTest::mouseClick(form->findChild<QCheckBox*>(QStringLiteral("chkHolidaySundayAfter5pm")), Qt::LeftButton);
    // Runs the tick by hand, so the test doesn't wait for the real timer. The holiday box needs it
    // to show in the grid, while the Stat click above changed the amount at once.
    form->Timer1_Timer();
    EXPECT_EQ(grid().TextMatrix(1, col::Amount), QStringLiteral("1200.00")); // both boxes: 50 %
    typeCell(col::DeptId, QStringLiteral("HS"));
    typeCell(col::Code, QStringLiteral("HS002"));
    typeCell(col::Quantity, QStringLiteral("2"));
    EXPECT_EQ(grid().TextMatrix(2, col::Amount), QStringLiteral("2850.00")); // 2 x 950 + 50 %, without waiting for a tick
    nextRow();
    line(QStringLiteral("HS"), QStringLiteral("HS003")); // exempt
    EXPECT_EQ(grid().TextMatrix(3, col::Amount), QStringLiteral("1100.00"));
    QTest::mouseClick(form->findChild<QCheckBox*>(QStringLiteral("chkStat")), Qt::LeftButton);
    // Unchecking Stat puts back the plain price at once, without the holiday's share, although
    // that box is still checked. The save below has to add it again by itself.
    EXPECT_EQ(grid().TextMatrix(1, col::Amount), QStringLiteral("800.00"));
    EXPECT_EQ(grid().TextMatrix(1, col::Type), QStringLiteral("ROUTINE"));
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    const auto amounts = ws->db().query(QStringLiteral("SELECT Amount FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ? ORDER BY LineID"),
                                        {form->savedAssessNum()});
    ASSERT_EQ(amounts.size(), 3);
    // Holiday alone (20 %) at the save, though no tick ran since Stat was unchecked.
    EXPECT_EQ(Money::fromText(amounts.value(0, 0).toString()), Money::fromInt(960));
    // Quantity and surcharge both count: 2 x 950 is 1900, and 20 % on top makes 2280. The special
    // exam in the next row is stored without any surcharge.
    EXPECT_EQ(Money::fromText(amounts.value(1, 0).toString()), Money::fromInt(2280));
    EXPECT_EQ(Money::fromText(amounts.value(2, 0).toString()), Money::fromInt(1100));
}

// A code whose typing ends other than by Enter is looked up in the exam
// catalogue whatever the row's revenue code; a drug's or a supply's in its stock.
TEST_P(FrmAssesmentTest, ACodeLeftWithoutEnterIsAnExamUnlessTheRowHoldsAStockItem)
{
    open();
    patient(QStringLiteral("uy"));
    struct Case {
        const char* revenue;
        const char* code;
        const char* found;
    };
    // The first two rows carry revenue codes that don't belong to exams, MD and HK, and still find
    // the exam by its code. Only the HM row is looked up among the stock items.
    const Case cases[] = {{"MD", "HS001", "2D ECHO WITH DOPPLER"}, {"HK", "HS004", "ARTERIAL DUPLEX LOWER"}, {"HM", "10001", "ASPIRIN 80MG TABLET"}};
    int row = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.revenue);
        ws->clearMessages();
        typeCell(col::DeptId, QString::fromLatin1(k.revenue));
        // The Tab must go to the widget that took the typing, which the helper returns. Sent
        // there, it ends the edit without the Enter that typeCell would press.
        QTest::keyClick(support::typeIntoCell(grid(), row, col::Code, QString::fromLatin1(k.code)), Qt::Key_Tab);
        EXPECT_EQ(grid().TextMatrix(row, col::Description), QString::fromLatin1(k.found));
        EXPECT_TRUE(ws->messageTexts().isEmpty()) << ws->messageTexts().join(" / ").toStdString();
        nextRow();
        ++row;
    }
    EXPECT_TRUE(button("cmdSave")->isEnabled());
}

// A code taken back takes its line out of the total and the save alike; an
// emptied revenue code is looked up nowhere.
TEST_P(FrmAssesmentTest, ACodeTakenBackLeavesNoLineInTheTotalOrTheSave)
{
    open();
    patient(QStringLiteral("uy"));
    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    line(QStringLiteral("HS"), QStringLiteral("HS002"));
    line(QStringLiteral("HS"), QStringLiteral("HS003"));
    // The total of the three exams: 800 + 950 + 1100. The later totals in this test all derive
    // from it.
    ASSERT_EQ(box("txtGross")->text(), QStringLiteral("2850.00"));
    auto& g = grid();
    const auto cellBox = [&g]() -> QWidget* {
        for (auto* b : g.viewport()->findChildren<QLineEdit*>())
            if (b->isVisible())
                return b;
        return &g;
    };
    ws->clearMessages();
    // Counts every search window that opens. Emptying a cell must not be taken for an unknown code
    // and bring up a search, so the count has to stay at zero to the end of the edits.
    int modals = 0;
    for (const char* name : {"frmSearch", "frmSearchList"})
        ws->onModal(QLatin1String(name), [&modals](QWidget*) {
            ++modals;
            return 0;
        });

    g.setFocus();
    g.setRow(1);
    g.setCol(col::DeptId);
    // Delete on the revenue code empties that cell alone; the row and its item code stay, unlike
    // Delete on the item code further down.
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.TextMatrix(1, col::DeptId), QString());
    EXPECT_EQ(g.TextMatrix(1, col::Code), QStringLiteral("HS001"));

    // Delete on a charge row's code: the row goes.
    g.setRow(2);
    g.setCol(col::Code);
    QTest::keyClick(&g, Qt::Key_Delete);
    // Four rows are the header, the two remaining charges and the entry row. HS003 has moved up
    // into row 2, so the entry row is now row 3.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, col::Code), QStringLiteral("HS003"));
    EXPECT_EQ(box("txtGross")->text(), QStringLiteral("1900.00"));

    // BackSpace and Tab on the entry row's code: the row keeps its revenue code and loses the exam.
    g.setRow(3);
    typeCell(col::DeptId, QStringLiteral("HS"));
    // Once the revenue code is entered the description holds the revenue's name. It is kept here
    // because it must come back when the exam's description goes.
    const QString revenueName = g.TextMatrix(3, col::Description);
    typeCell(col::Code, QStringLiteral("HS004"));
    // HS004 adds 1250 to the 1900, and taking its code back must bring the total down to 1900
    // again.
    ASSERT_EQ(box("txtGross")->text(), QStringLiteral("3150.00"));
    g.setCol(col::Code);
    QTest::keyClick(&g, Qt::Key_Backspace);
    // The Backspace has opened an edit box in the cell, so the Tab is sent to that box and not to
    // the grid.
    QTest::keyClick(cellBox(), Qt::Key_Tab);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, col::DeptId), QStringLiteral("HS"));
    EXPECT_EQ(g.TextMatrix(3, col::Description), revenueName);
    for (int c : {col::Code, col::Quantity, col::AmtItem, col::Amount})
        EXPECT_EQ(g.TextMatrix(3, c), QString()) << c;
    EXPECT_EQ(box("txtGross")->text(), QStringLiteral("1900.00"));
    EXPECT_EQ(modals, 0);
    EXPECT_TRUE(ws->messageTexts().isEmpty()) << ws->messageTexts().join(" / ").toStdString();

    // Row 1 lost its revenue code earlier, so it is typed again before the save. Row 3 has a
    // revenue code but no item, and must add no saved row.
    g.setRow(1);
    typeCell(col::DeptId, QStringLiteral("HS"));
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Data Successfully Saved.")});
    const auto saved = ws->db().query(QStringLiteral("SELECT ItemID, Amount FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ? ORDER BY LineID"),
                                      {form->savedAssessNum()});
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].text(u"ItemID"), QStringLiteral("HS001"));
    EXPECT_EQ(saved[1].text(u"ItemID"), QStringLiteral("HS003"));
    EXPECT_EQ(Money::fromText(saved[0].text(u"Amount")) + Money::fromText(saved[1].text(u"Amount")), Money::fromInt(1900));
}

// An item typed again on a charge row is refused there: the row stays with its
// revenue code, and neither the total nor the save holds the item.
TEST_P(FrmAssesmentTest, AnItemTypedAgainOnAChargeRowKeepsTheRowWithoutTheItem)
{
    open();
    patient(QStringLiteral("uy"));
    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    line(QStringLiteral("HS"), QStringLiteral("HS002"));
    line(QStringLiteral("HS"), QStringLiteral("HS003"));
    auto& g = grid();
    // Gives the entry row a revenue code, both to learn the revenue's name for the comparison
    // below and to show that a begun row without an item doesn't get into the save.
    typeCell(col::DeptId, QStringLiteral("HS"));
    const QString revenueName = g.TextMatrix(4, col::Description);
    const Money second = Money::fromText(g.TextMatrix(2, col::Amount));
    ASSERT_EQ(box("txtGross")->text(), QStringLiteral("2850.00"));
    ASSERT_EQ(g.Rows(), 5);

    ws->clearMessages();
    g.setRow(2);
    typeCell(col::Code, QStringLiteral("HS001"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("You have already entered that item.")});
    EXPECT_EQ(g.Rows(), 5);
    // The refusal clears all that belonged to HS002, and the description falls back to the
    // revenue's name. The row count is unchanged and HS003 stays in row 3, so the row was emptied
    // in place and not removed.
    EXPECT_EQ(cells(2), (QStringList{"HS", "", revenueName, "", "", "", ""}));
    EXPECT_EQ(cells(3).mid(0, 2), (QStringList{"HS", "HS003"}));
    EXPECT_EQ(box("txtGross")->text(), (Money::fromInt(2850) - second).format0_00());
    // The cursor returns to the start of the emptied row, ready for the clerk to type it again.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), col::DeptId);

    ws->clearMessages();
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Data Successfully Saved.")});
    const auto saved = ws->db().query(QStringLiteral("SELECT ItemID, Amount FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ? ORDER BY LineID"),
                                      {form->savedAssessNum()});
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].text(u"ItemID"), QStringLiteral("HS001"));
    EXPECT_EQ(saved[1].text(u"ItemID"), QStringLiteral("HS003"));
}

TEST_P(FrmAssesmentTest, InPatientsTakeTheirRoomClassAndUnknownCodesAreNotSaved)
{
    open();
    inPatients();
    // The room class is read from the database, so the expected rate follows the admission's own
    // room.
    const auto admission = ws->db().query(QStringLiteral("SELECT p.IdNum, m.LastName, r.RoomClassID FROM Patient_Data..tbPatient p"
                                                         " JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum"
                                                         " JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID WHERE p.IdNum = '2026000003'"));
    ASSERT_EQ(admission.size(), 1);
    // An admission billing has cleared for charges is refused even when typed exactly.
    ws->clearMessages();
    typeInto("txtPatName", QStringLiteral("2026000001"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Patient is not Under Cash Basis. Contact Billing Department or Use Post Charges.")});
    EXPECT_EQ(box("txtHospNum")->text(), QString());
    QTest::mouseClick(button("cmdClear"), Qt::LeftButton);
    patient(admission.value(0, 0).toString());
    ASSERT_EQ(box("txtIdnumber")->text(), QStringLiteral("2026000003"));
    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    const QString cls = admission.value(0, 2).toString();
    const int rates[] = {800, 900, 1000, 1100, 1200, 1300, 1400};
    // Classes A to G pick their rate by position: C is index 2 and gives 1000. Any other class, or
    // none, gives 900, the same as class B, in line with the fallback in the rate test at the top.
    const int expected = cls.size() == 1 && cls[0] >= 'A' && cls[0] <= 'G' ? rates[cls[0].unicode() - 'A'] : 900;
    EXPECT_EQ(grid().TextMatrix(1, col::Amount), Money::fromInt(expected).formatHash00());

    // An unknown code typed anyway is refused at the save, naming its line.
    typeCell(col::DeptId, QStringLiteral("HS"));
    // The unknown code brings up a search list, which this handler closes without a choice. The
    // code stays as typed, so the line can be completed by hand and reach the save.
    ws->onModal(QStringLiteral("frmSearchList"), [](QWidget*) { return 0; });
    typeCell(col::Code, QStringLiteral("NOPE"));
    typeCell(col::Quantity, QStringLiteral("1"));
    typeCell(col::AmtItem, QStringLiteral("10"));
    ASSERT_EQ(grid().TextMatrix(2, col::Amount), QStringLiteral("10.00"));
    ws->clearMessages();
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Line 2 (HS NOPE) is not on file.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE ItemID = 'NOPE'")), 0);
}

// A save that fails keeps the form, its lines and no number; the next save goes through.
TEST_P(FrmAssesmentTest, AFailedSaveKeepsTheFormAndSaysWhy)
{
    support::installCommitFault(ws->db());
    // A copy, not a pointer into the registry, because the entry is replaced again and again below
    // and the real procedure has to be put back each time.
    const platform::db::Procedure real = *platform::db::findProcedure(QStringLiteral("Cardio..sp_addcashasses"));
    const auto cases = support::saveFaults(real);
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment"));
    open();
    patient(QStringLiteral("uy"));
    line(QStringLiteral("HS"), QStringLiteral("HS001"));
    line(QStringLiteral("HK"), QStringLiteral("PK01"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        platform::db::registerProcedure(QStringLiteral("Cardio..sp_addcashasses"), k.procedure);
        ws->clearMessages();
        QTest::mouseClick(button("cmdSavePrint"), Qt::LeftButton);
        // Put back before the first ASSERT, since a failing one leaves the test at once and the
        // faulty procedure would stay registered for the tests that follow.
        platform::db::registerProcedure(QStringLiteral("Cardio..sp_addcashasses"), real);
        ASSERT_EQ(ws->messages().size(), 1u);
        EXPECT_TRUE(ws->messages()[0].text.startsWith(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_TRUE(ws->messages()[0].text.contains(QLatin1String(k.why))) << ws->messages()[0].text.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(grid().TextMatrix(2, col::Code), QStringLiteral("PK01"));
        EXPECT_TRUE(slips.empty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment")), before);
        // The counter must be undone together with the rows, so that a failed save uses up no
        // assessment number.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCounters WHERE CounterName LIKE 'Assessment%' AND CounterValue > 100")), 0);
    }
    // The same form with the same two lines is saved again without any retyping, which shows that
    // the failures left it fit for use.
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ws->db().query(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE PackageID IS NULL AND AssessNum = ?"),
                             {form->savedAssessNum()}).value(0, 0).toInt(), 2);
}

TEST_P(FrmAssesmentTest, APickerClosedWithoutAChoiceChangesNothingAndTheGridWaitsForAPatient)
{
    open();
    ws->onModal(QStringLiteral("frmPatientList"), support::showAndReject);
    // The apostrophe, the semicolon and the dashes mean something in SQL. They have to go through
    // the search as plain text and still be in the box afterwards.
    const QString typed = QStringLiteral("NOBODY O'HARA; --");
    typeInto("txtPatName", typed);
    EXPECT_EQ(box("txtPatName")->text(), typed);
    EXPECT_EQ(box("txtHospNum")->text(), QString());
    EXPECT_FALSE(box("txtPatName")->isReadOnly());
    EXPECT_FALSE(button("cmdSave")->isEnabled());

    // Doctor "0": a name typed freely, the search button off until the form closes.
    typeInto("txtDoctorID", QStringLiteral("0"));
    EXPECT_FALSE(button("cmdDoctor")->isEnabled());
    EXPECT_FALSE(box("txtDoctor")->isReadOnly());

    QTest::mouseClick(button("cmdClear"), Qt::LeftButton);
    typeInto("txtPatName", QStringLiteral("uy"));
    ASSERT_EQ(box("txtHospNum")->text(), QStringLiteral("W0000003"));
    // Another kind empties the patient; the grid then refuses work.
    inPatients();
    EXPECT_EQ(box("txtHospNum")->text(), QString());
    ws->clearMessages();
    grid().setFocus();
    // A single letter is enough to bring up the refusal, and the cell has to stay empty after it.
    QTest::keyClicks(&grid(), QStringLiteral("H"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Please search patient first.")});
    EXPECT_EQ(grid().TextMatrix(1, col::DeptId), QString());
}

// A patient picked from the list is looked up by the picked key; a senior
// citizen checks the box, which empties the grid.
TEST_P(FrmAssesmentTest, APickedPatientIsFoundAndASeniorCitizenChecksTheBox)
{
    ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbMaster SET SeniorCitizen = 1 WHERE HospNum = 'P000003'"));
    int shown = 0;
    ws->onModal(QStringLiteral("frmPatientList"), [&shown](QWidget* w) {
        auto* picker = static_cast<cashier::frmPatientList*>(w);
        picker->show();
        auto* list = picker->flexMSHList();
        // Row 0 is the header, so a value of 0 after the loop means that the admission isn't in
        // the list.
        int row = 0;
        for (int r = 1; r < list->Rows(); ++r)
            if (list->TextMatrix(r, 0) == QLatin1String("2026000003"))
                row = r;
        // Only the first showing makes a choice. A further one is rejected, so a form that opened
        // the list again would end with a wrong count and not go round without end.
        if (++shown > 1 || row == 0) {
            picker->reject();
            return 0;
        }
        list->setFocus();
        list->setRow(row);
        QTest::keyClick(list, Qt::Key_Return);
        return 1;
    });
    open();
    inPatients();
    // Enter on an empty name lists every open admission.
    typeInto("txtPatName", QString());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(box("txtHospNum")->text(), QStringLiteral("P000003"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chkSenior"))->isChecked());
    // Two rows are the header and one empty entry row, which is the grid as it stands after being
    // emptied.
    EXPECT_EQ(grid().Rows(), 2);
}

// Both slips read the lines saved under their number alone, whatever another
// assessment holds; a doctor's fee is marked as such.
TEST_P(FrmAssesmentTest, TheSlipsListOnlyTheirAssessmentsSavedLines)
{
    using cashier::AssessmentLine;
    const cashier::AssessmentPatient p{QStringLiteral("UY"), QStringLiteral("SAMUEL"), QStringLiteral("CHUA"), QStringLiteral("W0000003"),
                                       QStringLiteral("CASH"), QStringLiteral("0001"), {}};
    // Saved directly, without the form, so the test knows exactly which lines belong to the
    // number: an exam, a doctor's fee and a package, 800 + 350 + 4500 = 5650.
    const auto mine = cashier::saveAssessment(ws->db(), p, {AssessmentLine{"HS", "HS001", "1", Money::fromInt(800)},
                                                            AssessmentLine{"MD", "0002", "1", Money::fromInt(350)},
                                                            AssessmentLine{"HK", "PK01", "1", Money::fromInt(4500)}});
    // A second assessment for the same patient. Its exam must not turn up on the slips, so picking
    // lines by patient and not by number would fail the test.
    cashier::saveAssessment(ws->db(), p, {AssessmentLine{"HS", "HS004", "1", Money::fromInt(1250)}});
    for (const QString& file : {QStringLiteral("Chargeslip_Assessment.RPT"), QStringLiteral("AssessmentsLip.RPT")}) {
        SCOPED_TRACE(file.toStdString());
        // Fourteen values in the order the walk-in test reads them back: the assessment number
        // first, the hospital number fourth and OPD last.
        QVariantList values{mine.assessNum, "UY, SAMUEL C", "CASH", "W0000003", "DELA CRUZ, ANA M", "", "12/26/2026", "SANTOS,MARIA REYES",
                            "68", "M", "11/02/1958", "555-0101", "CEBU", "OPD"};
        session::OpenReport(platform::report::reportPath(file), values);
        ASSERT_TRUE(ws->session().gReport);
        const QString html = ws->session().gReport->html();
        EXPECT_TRUE(html.contains(QStringLiteral("2D ECHO WITH DOPPLER")));
        EXPECT_TRUE(html.contains(QStringLiteral("REYES, JOSE DELA PAZ (MD)")));
        EXPECT_TRUE(html.contains(QStringLiteral("Number of items: 3")));
        // The total is accepted with or without a thousands separator, since both slips go through
        // the same check.
        EXPECT_TRUE(html.contains(QStringLiteral("5,650.00")) || html.contains(QStringLiteral("5650.00"))) << html.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("ARTERIAL DUPLEX")));
        EXPECT_FALSE(html.contains(QStringLiteral("ELECTROCARDIOGRAM")));
    }
}

// Runs each of the fixture's tests once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, FrmAssesmentTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
