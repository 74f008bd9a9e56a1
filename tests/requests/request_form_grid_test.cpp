// The charge grid's events: the look-up chosen by the row's Dept.ID, the
// amount of a row, the price lock of fixed-rate exams and the total.
#include "requests/request_form_fixture.h"

#include <QLineEdit>
#include <QTest>

using requests::frmOutRequest;
using requests::frmRequest;
using requests::LookUp;
using requests::LookUpChoice;
using requests::RequestFormBase;
namespace col = requests::col;

namespace support {
namespace {

// One row of the dispatch table: the form, the row's Dept.ID, and the look-up with the location it
// is given.
struct DispatchCase {
    requests::EntryForm form;
    const char* dept;
    LookUpChoice expected;
};

TEST(RequestFormDispatch, TheDeptIdChoosesTheLookUp)
{
    using K = requests::EntryForm;
    // The same Dept.ID can go different ways: HR is a drug look-up at location 160 for an
    // in-patient but other revenue for an out-patient, and HP the reverse with 32. The last line
    // shows that an empty or lower-case id matches no special case and falls to other revenue.
    const DispatchCase cases[] = {
        {K::InPatient, "HS", {LookUp::Exam, {}}},       {K::OutPatient, "HS", {LookUp::Exam, {}}},
        {K::InPatient, "MD", {LookUp::ReaderFee, {}}},  {K::OutPatient, "MD", {LookUp::ReaderFee, {}}},
        {K::InPatient, "HR", {LookUp::Drug, "160"}},    {K::OutPatient, "HR", {LookUp::OtherRevenue, {}}},
        {K::InPatient, "HX", {LookUp::Drug, "159"}},    {K::OutPatient, "HX", {LookUp::OtherRevenue, {}}},
        {K::InPatient, "HM", {LookUp::OtherRevenue, {}}}, {K::OutPatient, "HM", {LookUp::Drug, "198"}},
        {K::InPatient, "HP", {LookUp::OtherRevenue, {}}}, {K::OutPatient, "HP", {LookUp::Drug, "32"}},
        {K::InPatient, "HN", {LookUp::OtherRevenue, {}}}, {K::OutPatient, "HN", {LookUp::Drug, "197"}},
        {K::InPatient, "HK", {LookUp::OtherRevenue, {}}}, {K::OutPatient, "HK", {LookUp::OtherRevenue, {}}},
        {K::OutPatient, "", {LookUp::OtherRevenue, {}}},  {K::OutPatient, "hs", {LookUp::OtherRevenue, {}}},
    };
    for (const DispatchCase& c : cases)
        EXPECT_EQ(requests::lookUpFor(c.form, QString::fromLatin1(c.dept)), c.expected)
            << (c.form == K::InPatient ? "in " : "out ") << c.dept;
}

// Replaces the look-ups with recorders, so a test sees which one the grid chose and with what
// arguments, without searching the catalogue. The base TearDown puts the standard ones back.
class GridTest : public RequestFormTest {
protected:
    void SetUp() override
    {
        RequestFormTest::SetUp();
        // Each look-up records its call and fills the row as a found item would.
        auto& f = requests::lookUpFunctions();
        // The amount is written to the grid's current row, so that a total of 250.00 proves the
        // gross is added up after the look-up has returned.
        f.exam = [this](platform::ui::ChargeGrid& g, requests::EntryContext& c, const QString& code) {
            calls << QStringLiteral("exam %1 %2").arg(code, c.form == requests::EntryForm::InPatient ? "in" : "out");
            g.setTextMatrix(g.Row(), col::Amount, QStringLiteral("250.00"));
        };
        f.otherRevenue = [this](platform::ui::ChargeGrid&, requests::EntryContext&, const QString& code) { calls << "other " + code; };
        f.readerFee = [this](platform::ui::ChargeGrid&, requests::EntryContext&) { calls << QStringLiteral("fee"); };
        f.drug = [this](platform::ui::ChargeGrid&, requests::EntryContext&, const QString& code, const QString& location) {
            calls << QStringLiteral("drug %1 %2").arg(code, location);
        };
        f.reader = [this](platform::ui::ChargeGrid&, requests::EntryContext&, const QString& code) { calls << "reader " + code; };
    }

    // Types into the cell (as the grid's editor leaves it) and presses Enter on it.
    static void enter(RequestFormBase& form, int row, int col, const QString& text)
    {
        // The text goes in before the cursor moves, since entering a cell can itself act on the
        // row, as it does for the price lock and the total. No editor box is opened, unlike with
        // typeCell.
        form.grdInput->setTextMatrix(row, col, text);
        form.grdInput->setRow(row);
        form.grdInput->setCol(col);
        QTest::keyClick(form.grdInput, Qt::Key_Return);
    }

    QStringList calls;
};

TEST_P(GridTest, EnterOnACodeRunsTheLookUpOfItsDeptIdAndEnablesSaving)
{
    auto& out = openOut(outPatient("V001"));
    // No Dept.ID is set here: the row of a fresh form already carries HS, which sends the code to
    // the exam look-up.
    enter(out, 1, col::Code, "E1");
    EXPECT_EQ(calls, QStringList{"exam E1 out"});
    EXPECT_TRUE(out.cmdSave->isEnabled());
    EXPECT_TRUE(out.cmdSavePrint->isEnabled());
    EXPECT_EQ(out.txtGross->text(), "250.00");

    // The same HP row asks for a drug at location 32 on the out-patient form and for other revenue
    // on the in-patient form. LB has no look-up of its own and goes to other revenue as well.
    out.grdInput->setTextMatrix(1, col::DeptId, "HP");
    enter(out, 1, col::Code, "S5");
    out.grdInput->setTextMatrix(1, col::DeptId, "LB");
    enter(out, 1, col::Code, "L1");
    auto& in = openIn(inPatient("A001"));
    in.grdInput->setTextMatrix(1, col::DeptId, "HP");
    enter(in, 1, col::Code, "S5");
    EXPECT_EQ(calls, (QStringList{"exam E1 out", "drug S5 32", "other L1", "other S5"}));
}

TEST_P(GridTest, TheEndOfAnEditByOtherMeansRunsTheLookUpToo)
{
    auto& in = openIn(inPatient("A001"));
    in.grdInput->setRow(1);
    in.grdInput->setCol(col::Code);
    in.grdInput->setTextMatrix(1, col::Code, "E2");
    // The grid's signal is raised by hand, with no key pressed, so the look-up must hang on the
    // signal and not just on Enter.
    emit in.grdInput->LookUp();
    EXPECT_EQ(calls, QStringList{"exam E2 in"});
    EXPECT_TRUE(in.cmdSave->isEnabled());
}

TEST_P(GridTest, TheReaderOfAnOutPatientExamRow)
{
    auto& out = openOut(outPatient("V001"));
    enter(out, 1, col::ReaderCode, "D01");
    out.grdInput->setTextMatrix(1, col::DeptId, "MD");
    enter(out, 1, col::ReaderCode, "D02");
    // Only the first Enter reaches the reader look-up: once the row is MD, a reader code is not
    // looked up.
    EXPECT_EQ(calls, QStringList{"reader D01"});
    EXPECT_FALSE(out.cmdSave->isEnabled()) << "only a Code look-up enables saving";
}

// Quantity and price as typed, and the amount expected from them.
struct AmountCase {
    const char* quantity;
    const char* price;
    const char* amount;
};

TEST_P(GridTest, EnterOnQuantityOrPriceRecomputesTheAmount)
{
    // A quantity that is empty or not a number counts as 1, so "abc" x 150 gives 150.00. An empty
    // price counts as zero and is written ".00", without a leading zero. Fractions are kept: 0.5 x
    // 3 is 1.50.
    const AmountCase cases[] = {{"3", "150", "450.00"}, {"abc", "150", "150.00"}, {"2", "", ".00"}, {"", "99.5", "99.50"},
                                {"0.5", "3", "1.50"}};
    auto& out = openOut(outPatient("V001"));
    for (const AmountCase& c : cases) {
        out.grdInput->setTextMatrix(1, col::Quantity, QString::fromLatin1(c.quantity));
        enter(out, 1, col::AmtItem, QString::fromLatin1(c.price));
        EXPECT_EQ(out.grdInput->TextMatrix(1, col::Amount), c.amount) << c.quantity << " x " << c.price;
    }
    EXPECT_TRUE(calls.isEmpty());
}

// The next cell depends on the form and on how it was opened: the price for an in-patient, the
// amount for an out-patient, and the Dept.ID for an out-patient's ward rows.
TEST_P(GridTest, WhereTheCursorGoesAfterEnterOnQuantity)
{
    auto& in = openIn(inPatient("A001"));
    enter(in, 1, col::Quantity, "2");
    EXPECT_EQ(in.grdInput->Col(), col::AmtItem);
    auto& out = openOut(outPatient("V001"));
    enter(out, 1, col::Quantity, "2");
    EXPECT_EQ(out.grdInput->Col(), col::Amount);
    out.hide();
    wardRequest("N1", "V001", "O", "E1", "1", "150");
    // The same form object as out, opened again. The ward charged 150 for one exam, so a quantity
    // of 2 makes 300.00.
    auto& ward = openOut(outPatient("V001", true));
    enter(ward, 1, col::Quantity, "2");
    EXPECT_EQ(ward.grdInput->Col(), col::DeptId);
    EXPECT_EQ(ward.grdInput->TextMatrix(1, col::Amount), "300.00");
    EXPECT_EQ(ward.txtGross->text(), "300.00");
}

TEST_P(GridTest, EnteringThePriceOfAFixedRateExamLocksIt)
{
    const struct {
        const char* code;
        bool locked;
    } cases[] = {{"E1", true}, {"E2", false}, {"X9", false}};
    auto& out = openOut(outPatient("V001"));
    for (const auto& c : cases) {
        out.grdInput->setTextMatrix(1, col::Code, QString::fromLatin1(c.code));
        out.grdInput->setRow(1);
        // Going through Quantity makes the next line a real change of cell; after the first pass
        // the cursor already stands on AmtItem. E2 following E1 also proves that the lock is taken
        // off again, and X9, which is not in the catalogue, leaves the price open.
        out.grdInput->setCol(col::Quantity);
        out.grdInput->setCol(col::AmtItem);
        EXPECT_EQ(out.grdInput->isColumnLocked(col::AmtItem), c.locked) << c.code;
    }
}

TEST_P(GridTest, InPatientEnterOnAnAmountCopiesItIntoThePrice)
{
    auto& in = openIn(inPatient("A001"));
    enter(in, 1, col::Amount, "1,250.00");
    // The price takes the text just as typed, comma included, while the total is read as a number
    // and written anew.
    EXPECT_EQ(in.grdInput->TextMatrix(1, col::AmtItem), "1,250.00");
    EXPECT_EQ(in.txtGross->text(), "1250.00") << "the total has no thousands separator";
    auto& out = openOut(outPatient("V001"));
    enter(out, 1, col::Amount, "75");
    EXPECT_TRUE(out.grdInput->TextMatrix(1, col::AmtItem).isEmpty());
}

TEST_P(GridTest, WhileASaveRunsMovingOntoTheAmountLeavesTheTotal)
{
    auto& out = openOut(outPatient("V001"));
    out.grdInput->setTextMatrix(1, col::Amount, "40.00");
    out.grdInput->setRow(1);
    out.Saving = true;
    out.grdInput->setCol(col::Amount);
    // The row holds 40.00, but entering Amount adds nothing up while Saving is set. Once it is
    // cleared, the cursor has to leave the cell and come back for the total to follow.
    EXPECT_EQ(out.txtGross->text(), "0.00");
    out.Saving = false;
    out.grdInput->setCol(col::Quantity);
    out.grdInput->setCol(col::Amount);
    EXPECT_EQ(out.txtGross->text(), "40.00");
}

TEST_P(GridTest, TheOutsideDoctorCodeOpensTheDoctorNameForTyping)
{
    auto& out = openOut(outPatient("V001"));
    out.txtDoctorID->clear();
    out.txtDoctorID->setFocus();
    // Code 0 stands for a doctor who is not on the list: the name is emptied and opened for
    // typing, and the search button is switched off.
    QTest::keyClicks(out.txtDoctorID, "0");
    QTest::keyClick(out.txtDoctorID, Qt::Key_Return);
    EXPECT_EQ(out.txtDoctorID->text(), "0");
    EXPECT_FALSE(out.cmdDoctor->isEnabled());
    EXPECT_FALSE(out.txtDoctor->isReadOnly());
    EXPECT_TRUE(out.txtDoctor->text().isEmpty());
}

// A form without request entry's window (the late-charge form) lends the
// controller its context and takes back the look-up's answers.
TEST_P(GridTest, TheControllerRunsOnAGridOfAnotherForm)
{
    QWidget form;
    auto* grid = new platform::ui::ChargeGrid(&form);
    auto* gross = new QLineEdit(&form);
    QString doctor = "D1";
    int lookedUp = 0;
    // Changes the doctor in the context as well as the amount, so the test can tell whether the
    // context is handed back to its owner.
    requests::lookUpFunctions().exam = [](platform::ui::ChargeGrid& g, requests::EntryContext& c, const QString&) {
        g.setTextMatrix(g.Row(), col::Amount, QStringLiteral("75.00"));
        c.doctorIdText = QStringLiteral("D2");
    };
    // The callbacks hold references to the locals above, so those must outlive the controller. The
    // first builds the context for a look-up, the second takes back what the look-up changed, and
    // the third is told that one has run.
    requests::ChargeGridController charges(
        requests::EntryForm::OutPatient, *grid, *gross,
        {[&] {
             requests::EntryContext c;
             c.doctorIdText = doctor;
             return c;
         },
         [&](const requests::EntryContext& c) { doctor = c.doctorIdText; }, [&] { ++lookedUp; }, [] { return false; }, [](int) {}},
        &form);
    charges.shape(1);
    charges.setCell(1, col::DeptId, "HS");
    charges.setCell(1, col::Code, "E1");
    grid->setRow(1);
    grid->setCol(col::Code);
    QTest::keyClick(grid, Qt::Key_Return);
    // The doctor went out as D1 and came back as D2 through the second callback.
    EXPECT_EQ(doctor, "D2");
    EXPECT_EQ(lookedUp, 1);
    EXPECT_EQ(gross->text(), "75.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, GridTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
