// The patient list of charging, the Cash Link list and the previous-patient
// picker, used as a clerk uses them.
#include "platform/ui/flex_grid.h"
#include "platform/ui/qt_printers.h"
#include "requests/cls_function.h"
#include "requests/frm_list_cash_comm.h"
#include "requests/frm_list_patient.h"
#include "requests/frm_list_prev_patients.h"
#include "requests/frm_out_request.h"
#include "requests/frm_request.h"
#include "requests/patient_list_fixture.h"
#include "support/workstation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using requests::frmListCashComm;
using requests::frmListPatient;
using requests::frmListPrevPatients;
using requests::frmOutRequest;
using requests::frmRequest;

// Messages are compared as whole strings, so the punctuation, the backtick and the line breaks in
// these texts must match the forms' own exactly.
const QString kNotFound = QStringLiteral("No Existing Patient Found.");
const QString kClosed = QStringLiteral("Patient`s account has already been closed.\r\n"
                                       "If you have charges to make, pls. notify the billing for further instructions.");

// Hides the form and any window that contains it, and deletes neither: the tests reach the request
// forms through instance() and use the same objects again.
void closeRequestForm(requests::RequestFormBase& form)
{
    if (form.parentWidget())
        form.parentWidget()->hide();
    form.hide();
}

// The forms live in shared instances that outlast a single test. The list is therefore unloaded
// both before and after each test, so that no search text, receipt or row carries over.
class PatientLists : public testing::TestWithParam<support::Backend> {
protected:
    PatientLists() : ws(support::onBackend(GetParam()))
    {
        support::addPatientListFixture(ws.db());
        // Answers the in-patient request form at once, so a test can go on and read what the form
        // was given.
        ws.onModal(QStringLiteral("frmRequest"), [](QWidget*) { return 0; });
        frmListPatient::instance().Unload();
    }
    ~PatientLists() override
    {
        frmListPatient::instance().Unload();
        // The Cash Link list exists only while it is open, so the pointer is null in most tests.
        if (frmListCashComm* cash = frmListCashComm::current())
            cash->cmdCancel_Click();
        closeRequestForm(frmOutRequest::instance());
        closeRequestForm(frmRequest::instance());
        // Runs queued events while the workstation still exists; members are destroyed only after
        // this body ends.
        QCoreApplication::processEvents();
    }

    frmListPatient& list() { return frmListPatient::instance(); }

    // Searches as the clerk does: type, mode, text, then Enter.
    void search(int type, int mode, const QString& text)
    {
        // Types are 0 in-patient, 1 out-patient and 2 walk-in; modes are 0 last name, 1 admission
        // number and 2 hospital number. The search runs on what the controls hold, so all three
        // are set before it.
        list().cboPatientType->setCurrentIndex(type);
        list().cboSearchBy->setCurrentIndex(mode);
        list().txtTextSearch->setText(text);
        list().Search();
    }
    QStringList column(platform::ui::FlexGrid* grid, int col)
    {
        // Row 0 holds the headings, so the first patient is in row 1.
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r)
            out << grid->TextMatrix(r, col);
        return out;
    }
    // Processes the grid row whose column 1 (or 0) holds the key.
    void process(const QString& key, int keyColumn = 1)
    {
        auto* grid = list().mfgrdPatient;
        // A missing key gives -1 + 1 = 0, the heading row, which the assertion rejects. That
        // assertion leaves only this helper, and the calling test goes on.
        const int row = int(column(grid, keyColumn).indexOf(key)) + 1;
        ASSERT_GT(row, 0) << key.toStdString();
        grid->setRow(row);
        list().cmdProcess_Click();
    }
    // The text colour of a cell, read without the list's own cell handler.
    QColor textColour(int row, int col)
    {
        const QSignalBlocker quiet(list().mfgrdPatient);
        // The colour is read from the current cell, so the cell must be selected first. The
        // selection stays there afterwards.
        list().mfgrdPatient->setCurrentCell(row, col);
        return list().mfgrdPatient->CellForeColor();
    }
    // Process and Close unload the list: its next use loads it afresh.
    bool unloaded() { return list().txtTextSearch->text().isEmpty(); }

    support::Workstation ws;
};

// Runs the searches one after another on the same open list and checks both the grid and the
// message of each.
TEST_P(PatientLists, SearchesByModeAndText)
{
    struct Case {
        int type;
        int mode;
        const char* text;
        QStringList keys; // column 1; a search that finds nothing keeps the grid
        bool found = true;
    };
    // The order of the cases matters. A search without a match leaves the former rows, so the last
    // four expect the "CASH" row found by the walk-in search before them, even where they search
    // another type.
    const std::vector<Case> cases = {
        {0, 0, "", {"I003", "I002", "I001", "I005"}},
        {0, 0, "SANTOS", {"I002", "I001", "I005"}},
        {0, 0, "SANTOS, MARI", {"I001", "I005"}},
        {0, 0, "SANTOS,MARIA R", {"I001"}},
        {0, 1, "I003", {"I003"}},
        {0, 2, "P002", {"I002"}},
        {1, 0, " SANTOS ", {"O002", "O001"}},
        {1, 0, "O'BRIEN", {"O004"}},
        {1, 1, "O00", {"O001", "O002", "O003", "O004"}},
        {1, 2, "P003", {"O003"}},
        {2, 0, "LOPEZ, RAFAEL GO", {"CASH"}},
        // Typed wildcards and quotes find nothing and leave the rows shown.
        {2, 0, "%", {"CASH"}, false},
        {1, 0, "SANT_S", {"CASH"}, false},
        {0, 1, "I%", {"CASH"}, false},
        {0, 0, "x' OR '1'='1", {"CASH"}, false},
    };
    for (const Case& k : cases) {
        // Without this, a message from an earlier case would count against the next one.
        ws.clearMessages();
        search(k.type, k.mode, QString::fromUtf8(k.text));
        EXPECT_EQ(column(list().mfgrdPatient, 1), k.keys) << k.text;
        EXPECT_EQ(ws.messageTexts(), k.found ? QStringList{} : QStringList{kNotFound}) << k.text;
    }
    // The last search found nothing, yet Process stays enabled because the grid still has rows to
    // choose from.
    EXPECT_TRUE(list().cmdProcess->isEnabled());
    EXPECT_EQ(ws.messages().back().title, "Message");
}

// Compares text colours for open, billed and cash-basis accounts. Billed ones are blue and
// cash-basis ones red, and blue wins where both apply.
TEST_P(PatientLists, ColoursClosedAndCashBasisAccounts)
{
    const QColor blue(0, 0, 255), red(255, 0, 0);
    search(0, 1, "I00"); // I001 open, I002 billed and under cash basis, I003 under cash basis
    // This column is hidden by a width of zero, as is column 6 in the out-patient layout below.
    EXPECT_EQ(list().mfgrdPatient->ColWidth(4), 0);
    EXPECT_NE(textColour(1, 2), blue);
    EXPECT_NE(textColour(1, 2), red);
    EXPECT_EQ(textColour(2, 1), blue); // closed wins over cash basis
    EXPECT_EQ(textColour(2, 6), blue);
    EXPECT_NE(textColour(2, 0), blue); // the hospital number keeps its colour
    EXPECT_EQ(textColour(3, 3), red);

    // Sorted by number, the visits O001 to O004 fill rows 1 to 4, so row 3 is the billed O003.
    search(1, 1, "O00");
    EXPECT_EQ(list().mfgrdPatient->ColWidth(6), 0);
    EXPECT_EQ(textColour(3, 2), blue); // O003 billed
    EXPECT_NE(textColour(1, 2), blue);
}

// Processes one patient per case and expects either one exact refusal, with the list left as it
// was, or an opened request form and an unloaded list.
TEST_P(PatientLists, ProcessRefusesWhoMayNotBeChargedHere)
{
    // I005 is otherwise open and okey, so this clearance is the sole reason for its refusal.
    ws.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, ClearDate) VALUES ('I005', 'SANTOS, MARIO', ?)"),
                    {QDateTime(QDate(2026, 3, 4), QTime(9, 0))});
    const QString cashBasis = QStringLiteral("Patient`s account has been placed under cash basis.\r\n"
                                             "Pls. refer to Credit and Collection Dept. for further instructions.");
    const QString personal = QStringLiteral("Patient`s with Personal Account is Not Allowed.\r\n"
                                            "Please Use Cash Assessment Entry Option for this Patient.");
    struct Case {
        int type;
        const char* key;
        bool foundation;
        QString message; // empty: the request form opens
        int icon;
    };
    // Where two reasons apply the closed account is reported: I002 is also under cash basis and
    // O004 is also personal. O004 comes twice with the same visit, and only the session's
    // foundation flag differs, which turns the refusal into an opened form.
    const std::vector<Case> cases = {
        {0, "I002", false, kClosed, platform::ui::vbOKOnly},
        {0, "I003", false, cashBasis, platform::ui::vbOKOnly},
        {0, "I005", false, QStringLiteral("Patient`s already cleared."), platform::ui::vbInformation},
        {0, "I001", false, {}, 0},
        {1, "O003", false, kClosed, platform::ui::vbInformation},
        {1, "O002", false, personal, platform::ui::vbInformation},
        {1, "O004", false, kClosed, platform::ui::vbInformation},
        // A patient of the client foundation is charged whatever the account.
        {1, "O004", true, {}, 0},
        {1, "O001", false, {}, 0},
    };
    for (const Case& k : cases) {
        ws.session().gIsVarsenne = k.foundation;
        search(k.type, 1, QString::fromLatin1(k.key));
        // Cleared after the search, so that what remains was raised by Process.
        ws.clearMessages();
        process(QString::fromLatin1(k.key));
        if (!k.message.isEmpty()) {
            // This must stop the test on failure, because front() below needs at least one
            // message.
            ASSERT_EQ(ws.messageTexts(), QStringList{k.message}) << k.key;
            EXPECT_EQ(ws.messages().front().style, k.icon) << k.key;
            EXPECT_EQ(ws.messages().front().title, "Message");
            EXPECT_FALSE(unloaded()) << k.key;
            continue;
        }
        EXPECT_EQ(ws.messageTexts(), QStringList{}) << k.key;
        EXPECT_TRUE(unloaded()) << k.key;
        // Admissions go to the request form answered by the handler in the constructor. Visits go
        // to the out-patient form, which stays open until it is closed here before the next case.
        if (k.type == 0) {
            EXPECT_EQ(frmRequest::instance().PatIdNum(), k.key);
            EXPECT_EQ(frmRequest::instance().PatientType(), "I");
            EXPECT_FALSE(frmRequest::instance().CashBasis());
        } else {
            EXPECT_EQ(frmOutRequest::instance().Idnumber(), k.key);
            EXPECT_FALSE(frmOutRequest::instance().CashBasis());
            EXPECT_EQ(frmOutRequest::instance().CashOrNum(), "");
            closeRequestForm(frmOutRequest::instance());
        }
    }
}

// Takes one receipt from Cash Link through the patient list to the request form, then checks that
// it cannot be used again or for somebody else.
TEST_P(PatientLists, CashLinkChargesOneWalkInPerReceipt)
{
    frmListCashComm::open();
    frmListCashComm* cash = frmListCashComm::current();
    ASSERT_NE(cash, nullptr);
    // It opens with every paid assessment waiting for its requests.
    EXPECT_EQ(column(cash->mfgrdPatient, 4), (QStringList{"OR1001", "OR1004"}));

    // A search that finds nothing keeps the rows to choose from.
    cash->txtTextSearch->setText(QStringLiteral("NOBODY"));
    QTest::keyClick(cash->txtTextSearch, Qt::Key_Return);
    EXPECT_EQ(ws.messageTexts(), QStringList{"No data to process."});
    // Three rows are the headings and the two receipts.
    EXPECT_EQ(cash->mfgrdPatient->Rows(), 3);

    cash->mfgrdPatient->setRow(1);
    cash->cmdChoose_Click();
    // Queued events run before the checks, with a second round for whatever the first left queued.
    // The Cash Link list is closed by then, so the cash pointer must not be used any more.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(frmListCashComm::current(), nullptr);

    // The patient list searches the walk-ins for the patient's name.
    EXPECT_EQ(list().cboPatientType->currentText(), "Walk-In");
    EXPECT_FALSE(list().cboPatientType->isEnabled());
    EXPECT_EQ(list().cboSearchBy->currentText(), "Last Name");
    EXPECT_TRUE(list().cmdAddCashPatient->isVisible());
    EXPECT_FALSE(list().cmdAddCashPatient->isEnabled());
    EXPECT_EQ(list().txtTextSearch->text(), "LOPEZ, RAFAEL GO");
    EXPECT_EQ(list().CashOrNum(), "OR1001");
    // The receipt's total travels with it: 800.50 for the exam plus 200 for the reader's fee.
    EXPECT_DOUBLE_EQ(list().CashPrice(), 1000.5);
    // Walk-ins are told apart by the hospital number in column 0, since column 1 reads "CASH" for
    // each of them.
    EXPECT_EQ(column(list().mfgrdPatient, 0), QStringList{"W001"});

    list().cmdProcess_Click();
    EXPECT_EQ(frmOutRequest::instance().Idnumber(), "W001");
    EXPECT_TRUE(frmOutRequest::instance().CashBasis());
    EXPECT_EQ(frmOutRequest::instance().CashOrNum(), "OR1001");
    closeRequestForm(frmOutRequest::instance());

    // The list comes back in walk-in mode without the receipt: the next
    // walk-in is not charged against it.
    EXPECT_EQ(list().CashOrNum(), "");
    EXPECT_EQ(list().CashPrice(), 0);
    list().cboPatientType->setCurrentIndex(2);
    list().Show(false);
    QCoreApplication::processEvents();
    // The second walk-in is searched for by hand, with no receipt set, and Process must refuse
    // her.
    search(2, 0, QStringLiteral("TAN"));
    ws.clearMessages();
    process(QStringLiteral("W002"), 0);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Please choose the patient's paid assessment in Cash Link first."});
    EXPECT_FALSE(frmOutRequest::instance().isOpen());

    // A receipt paid for one walk-in is never charged to another.
    list().setCashOrNum(QStringLiteral("OR1001"));
    // The grid still shows the second walk-in, so only the receipt has changed since the refusal
    // above.
    ws.clearMessages();
    process(QStringLiteral("W002"), 0);
    ASSERT_EQ(ws.messageTexts().size(), 1);
    // The start and the end of the message are checked separately, which leaves the first name
    // between them open.
    EXPECT_TRUE(ws.messageTexts()[0].startsWith(QStringLiteral("Receipt OR1001 was paid for LOPEZ, RAFAEL GO (W001), not for TAN,")))
        << ws.messageTexts()[0].toStdString();
    EXPECT_TRUE(ws.messageTexts()[0].endsWith(QStringLiteral("(W002).")));
    EXPECT_FALSE(frmOutRequest::instance().isOpen());
}

// The receipt and its price survive the switch to walk-ins and are dropped together on the switch
// to out-patients, whose charges do not use them.
TEST_P(PatientLists, LeavingWalkInModeDropsTheReceipt)
{
    list().setCashOrNum(QStringLiteral("OR1001"));
    list().setCashPrice(1000.5);
    list().cboPatientType->setCurrentIndex(2);
    EXPECT_EQ(list().CashOrNum(), "OR1001");
    list().cboPatientType->setCurrentIndex(1);
    EXPECT_EQ(list().CashOrNum(), "");
    EXPECT_EQ(list().CashPrice(), 0);
}

TEST_P(PatientLists, ShowingTheListSearchesAndEscapeClosesIt)
{
    // The type is chosen before the list is shown, because showing it runs the search: all four
    // visits appear without a call to Search().
    list().cboPatientType->setCurrentIndex(1);
    list().Show(false, 1180);
    QCoreApplication::processEvents();
    EXPECT_EQ(column(list().mfgrdPatient, 1), (QStringList{"O004", "O003", "O002", "O001"}));
    QTest::keyClick(list().txtTextSearch, Qt::Key_Escape);
    EXPECT_FALSE(list().isVisible());
}

// Covers the three ways out of the picker: a pick returns the number, while Cancel and the close
// box both return an empty text but treat the shared patient fields differently.
TEST_P(PatientLists, PreviousPatientPickerAnswersThePickedNumber)
{
    requests::clsFunction& f = requests::sharedFunction();
    f.HospNum = QStringLiteral("P9");
    f.RequestDoctor = QStringLiteral("D9");
    // The handler works the picker while the call below waits for it. By name, row 1 is O002 and
    // row 2 is O001, so selecting row 2 must return O001.
    ws.onModal(QStringLiteral("frmListPrevPatients"), [](QWidget* w) {
        auto* picker = static_cast<frmListPrevPatients*>(w);
        EXPECT_EQ(picker->windowTitle(), "OutPatient/CashPatient List");
        EXPECT_EQ(picker->gridList->TextMatrix(1, 2), "O002");
        picker->gridList->setRow(2);
        picker->cmdSelect_Click();
        return 0;
    });
    EXPECT_EQ(requests::pickPreviousPatient(QStringLiteral("W"), QStringLiteral("SANTOS")), "O001");

    ws.onModal(QStringLiteral("frmListPrevPatients"), [](QWidget* w) {
        auto* picker = static_cast<frmListPrevPatients*>(w);
        EXPECT_EQ(picker->windowTitle(), "Inpatient List");
        picker->cmdCancel_Click();
        return 0;
    });
    EXPECT_EQ(requests::pickPreviousPatient(QStringLiteral("I"), QStringLiteral("NOBODY")), "");
    // Cancel empties the hospital number but leaves the requesting doctor as it was set.
    EXPECT_EQ(f.HospNum, "");
    EXPECT_EQ(f.RequestDoctor, "D9");

    // Closed with its close box: no pick, and nothing cleared.
    f.HospNum = QStringLiteral("P9");
    // Returning without pressing a button stands for the close box, after which the hospital
    // number set just before must still be there.
    ws.onModal(QStringLiteral("frmListPrevPatients"), [](QWidget*) { return 0; });
    EXPECT_EQ(requests::pickPreviousPatient(QStringLiteral("I"), QStringLiteral("SANTOS")), "");
    EXPECT_EQ(f.HospNum, "P9");
}

// Runs every test of this class once per backend, like the procedure tests.
INSTANTIATE_TEST_SUITE_P(Backends, PatientLists, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
