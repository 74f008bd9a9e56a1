// The charge grid's set-up, the labels the set-up shows and the forms' captions.
#include "platform/ui/modal.h"
#include "requests/request_form_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QTimer>

using requests::frmOutRequest;
using requests::frmRequest;
using requests::RequestFormBase;
namespace col = requests::col;

namespace support {
namespace {

using SetUpTest = RequestFormTest;

// What one form's grid should look like. widths is indexed by column number, with column 0
// included, and is in twips; a width of 0 stands for a hidden column. locked lists the column
// numbers the clerk cannot edit.
struct GridCase {
    const char* name;
    bool inPatient;
    int cols;
    QList<int> widths;
    QStringList types;
    QList<int> locked;
};

// Compares a freshly opened form with its GridCase. The captions checked are those of columns 1 to
// 8, which both forms share; the out-patient form's further columns are checked for width and lock
// only.
void expectGrid(const RequestFormBase& form, const GridCase& expected)
{
    const auto& g = *form.grdInput;
    EXPECT_EQ(g.Cols(), expected.cols);
    EXPECT_EQ(g.Rows(), 2) << "the caption row and the entry row";
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    for (int c = 1; c < expected.cols; ++c) {
        const int twips = expected.widths[c];
        // A visible column cannot be narrower than the header's minimum section size, so a small
        // width such as 100 twips is expected at that minimum when it converts to less.
        if (twips == 0)
            EXPECT_TRUE(g.isColumnHidden(c)) << c;
        else
            EXPECT_EQ(g.columnWidth(c), std::max(platform::ui::twipsToPixels(twips), g.horizontalHeader()->minimumSectionSize())) << c;
    }
    EXPECT_EQ((QStringList{g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3), g.TextMatrix(0, 4), g.TextMatrix(0, 5),
                           g.TextMatrix(0, 6), g.TextMatrix(0, 7), g.TextMatrix(0, 8)}),
              (QStringList{"Dept.ID", "Code", "Description", "Type", "Quantity", "Amt/Item", "Amount", "Revenue"}));
    EXPECT_EQ(g.columnItems(col::Type), expected.types);
    // Goes over the unlocked columns as well, so a column locked by mistake fails too.
    for (int c = 1; c < expected.cols; ++c)
        EXPECT_EQ(g.isColumnLocked(c), expected.locked.contains(c)) << "column " << c;
    // A typed row starts on the list's first revenue ID.
    EXPECT_EQ(g.TextMatrix(1, col::DeptId), "HS");
}

TEST_P(SetUpTest, EachFormsGridHasItsColumnsWidthsListsAndLocks)
{
    // Leaves Code (2) and Quantity (5) open to typing.
    const GridCase inCase{"in", true, 9, {400, 1000, 1000, 3000, 1500, 1000, 1500, 1500, 800}, {"STAT", "ROUTINE"}, {1, 3, 4, 6, 7, 8}};
    // Leaves Dept.ID (1) open as well as Code and Quantity. Columns 10 and 11 have width 0, so
    // they are hidden, yet they still count as locked.
    const GridCase outCase{"out", false, 12, {400, 1000, 1000, 3000, 1500, 1000, 1500, 1500, 1500, 100, 0, 0},
                           {"STAT/BEDSIDE", "STATION"}, {3, 4, 6, 7, 8, 9, 10, 11}};
    expectGrid(openIn(inPatient("A001")), inCase);
    expectGrid(openOut(outPatient("V001")), outCase);
}

// The place of HS at the top is fixed, while the order of the others is not checked.
TEST_P(SetUpTest, TheDeptIdListIsHsThenTheOtherActiveRevenueCodes)
{
    const auto& form = openOut(outPatient("V001"));
    const QStringList items = form.grdInput->columnItems(col::DeptId);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first(), "HS");
    // A set takes no notice of order, but it would also hide a second HS, hence the count on the
    // next line.
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()), (QSet<QString>{"HS", "MD", "HP", "HK"})) << "LB is not active";
    EXPECT_EQ(items.count("HS"), 1);
}

TEST_P(SetUpTest, WithNoOtherActiveRevenueCodeTheListHoldsHsAlone)
{
    // Switches off the other codes before the form opens, since the list is read from the form as
    // it was set up.
    ws->db().execute(QStringLiteral("UPDATE Build_File..tbCoRevenueCode SET HSActive = 'N' WHERE RevenueID <> 'HS'"));
    EXPECT_EQ(openIn(inPatient("A001")).grdInput->columnItems(col::DeptId), QStringList{"HS"});
}

// Opens both forms under each setting of the session flag. The portable box has to stay hidden in
// either case.
TEST_P(SetUpTest, MarkupBoxesShowOnlyWhileMarkupIsInUse)
{
    for (const bool markup : {false, true}) {
        // Set before the forms are opened, because their set-up decides from it what to show.
        ws->session().gIsMarkup = markup;
        for (RequestFormBase* form : {static_cast<RequestFormBase*>(&openIn(inPatient("A001"))),
                                      static_cast<RequestFormBase*>(&openOut(outPatient("V001")))}) {
            EXPECT_EQ(form->chkStat->isVisible(), markup) << form->objectName().toStdString();
            EXPECT_EQ(form->chkHolidaySundayAfter5pm->isVisible(), markup);
            EXPECT_FALSE(form->chkPortable->isVisible());
            form->hide();
        }
    }
}

// Both patients are marked as the foundation's beforehand, each in its own table, so the session
// flag is the one thing that changes between the passes.
TEST_P(SetUpTest, FoundationLabelNeedsTheFoundationAndItsPatient)
{
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('A001', 'QX')"));
    ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET Varsenne = 1 WHERE IdNum = 'V001'"));
    for (const bool foundation : {false, true}) {
        ws->session().gIsVarsenne = foundation;
        auto& in = openIn(inPatient("A001"));
        EXPECT_EQ(in.lblVarsenne->isVisible(), foundation);
        // The text is there even while the label is hidden; the flag affects visibility alone.
        EXPECT_EQ(in.lblVarsenne->text(), "VARSENNE PATIENT");
        in.hide();
        auto& out = openOut(outPatient("V001"));
        EXPECT_EQ(out.lblVarsenne->isVisible(), foundation);
        out.hide();
    }
}

// State of the forms before the clerk does anything: the save buttons of the in-patient form are
// disabled and the total reads "0.00".
TEST_P(SetUpTest, CaptionsAndStartingStates)
{
    auto& in = openIn(inPatient("A001"));
    EXPECT_EQ(in.windowTitle(), "Request Entry");
    EXPECT_EQ(in.cmdSave->text(), "&Save");
    EXPECT_EQ(in.cmdSavePrint->text(), "Save and &Print");
    EXPECT_EQ(in.cmdClose->text(), "&Exit");
    EXPECT_FALSE(in.cmdSave->isEnabled());
    EXPECT_FALSE(in.cmdSavePrint->isEnabled());
    EXPECT_FALSE(in.txtOrNo->isEnabled());
    EXPECT_FALSE(in.txtAmount->isEnabled());
    EXPECT_EQ(in.txtGross->text(), "0.00");
    EXPECT_TRUE(in.txtLname->isReadOnly());
    EXPECT_FALSE(in.txtDoctorID->isReadOnly());
    EXPECT_EQ(in.txtLname->maxLength(), 15);
    // Six empty entries from the start, not an empty list.
    EXPECT_EQ(in.NurseRequestNums, QStringList(6, QString()));
    EXPECT_TRUE(in.Timer1->isActive());
    // The interval is in milliseconds, so the form's timer ticks once a second.
    EXPECT_EQ(in.Timer1->interval(), 1000);
    auto& out = openOut(outPatient("V001"));
    EXPECT_EQ(out.windowTitle(), "OutPatient Request Entry");
    EXPECT_EQ(out.txtLname->maxLength(), 30);
    // Read-only here, whereas the in-patient form has the same box disabled.
    EXPECT_TRUE(out.txtOrNo->isReadOnly());
}

TEST_P(SetUpTest, ShownTopLevelAtTheLeftEdgeAndTheOpenersTop)
{
    auto& in = openIn(inPatient("A001"));
    EXPECT_TRUE(in.isWindow());
    // 1180 is the opener's top in twips, the same figure the modal test below passes by hand.
    EXPECT_EQ(in.pos(), QPoint(0, platform::ui::twipsToPixels(1180)));
}

TEST_P(SetUpTest, ShownModalAsTheOpenerAsks)
{
    // Starts as false, so the test fails if the form is not shown as a modal at all.
    bool loadedWhenShown = false;
    // The handler stands where the clerk would be facing the form. Reading the last name there
    // shows that the patient was loaded before the form came up, not after.
    ws->onModal(QStringLiteral("frmRequest"), [&](QWidget* w) {
        loadedWhenShown = static_cast<frmRequest*>(w)->txtLname->text() == "DELA PENA";
        return 0;
    });
    EXPECT_TRUE(requests::showInPatientRequest(inPatient("A001"), {true, 1180}));
    EXPECT_TRUE(loadedWhenShown);
}

TEST_P(SetUpTest, OnActivationTheWalkInFormOffersSaveAndPrintAndTheOthersTheGrid)
{
    // The paid receipt line that the walk-in form is opened on below.
    paidLine("OR1", 1, "HS", "E1", "1", "300");
    // Sends the activation event straight to the form, so the result does not hang on the window
    // system. focusWidget() names the child that holds the form's focus even if the window is not
    // the active one.
    const auto activate = [](QWidget& w) {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &e);
        return w.focusWidget();
    };
    auto& cash = openOut(walkIn("W001", "OR1"));
    EXPECT_EQ(activate(cash), cash.cmdSavePrint);
    cash.hide();
    auto& plain = openOut(outPatient("V001"));
    EXPECT_EQ(activate(plain), plain.grdInput);
}

// Repeats these tests for every backend in the list.
INSTANTIATE_TEST_SUITE_P(Backends, SetUpTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
