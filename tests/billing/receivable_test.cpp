// Late charges as a clerk makes them: the billed-patient search, the
// late-charge form's prices, its save under a "V" slip with its failures,
// and two processes saving late charges beside request entry.
#include "billing/billing_openers.h"
#include "billing/frm_receivable_entry.h"
#include "billing/frm_receivable_search.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "requests/request_form_fixture.h"
#include "support/test_database.h"

#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

using billing::frmReceivableEntry;
using billing::frmReceivableSearch;
using platform::db::Procedure;
using support::Backend;

// Takes the late-charge search and entry forms through a clerk's work on each backend. SetUp turns
// the base fixture's accounts into billed ones, and the helpers search, open the entry form, fill
// in a doctor or write a grid line. Tests then press the form's buttons and compare the messages,
// the form and the tables Cardio..tbHrtMaster and Billing..tbBillCharges. A separate suite at the
// end leaves the forms aside and starts three worker processes on one database to check that their
// numbers never meet.
class ReceivableTest : public support::RequestFormTest {
protected:
    void SetUp() override
    {
        // Must come first: the statements below update A001 and V001, which are not inserted here,
        // and need the workstation behind ws.
        RequestFormTest::SetUp();
        auto& c = ws->db();
        // The hospital numbers its admissions with digits.
        for (const char* table : {"Patient_Data..tbPatient", "Patient_Data..tbPatientHistory"})
            c.execute(QStringLiteral("UPDATE %1 SET IdNum = '2024000001' WHERE IdNum = 'A001'").arg(QLatin1String(table)));
        const QDateTime billed(QDate(2024, 3, 9), QTime(16, 0));
        c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IdNum = '2024000001'"), {billed});
        // Latecharges decides whether a billed account still takes late charges: 0 closes it, NULL
        // leaves it open. V001 therefore starts closed, and a test that charges it has to set NULL
        // first.
        c.execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET BillingDate = ?, Latecharges = 0 WHERE IdNum = 'V001'"), {billed});
        // An admission not billed yet takes its charges through request entry.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A002', 'H002', ?, 'R101')"),
                  {billed});
        capturePrints();
    }

    // Clears the box first, so one form can be searched several times in a test.
    void search(frmReceivableSearch& form, const QString& typed)
    {
        form.txtSearch->clear();
        QTest::keyClicks(form.txtSearch, typed);
        QTest::keyClick(form.txtSearch, Qt::Key_Return);
    }

    // The late-charge form on a billed account, by default the admission 2024000001, shown as the search shows it.
    void openEntry(frmReceivableEntry& form, const QString& idNum = QStringLiteral("2024000001"))
    {
        // The number has to be set before Form_Load, which fills the form from it. For the same
        // reason a test that wants the ward or cash opening sets that on the form before calling
        // openEntry.
        form.setIdnumber(idNum);
        form.Form_Load();
        form.show();
    }

    // Enters 0 as the doctor's number and then a typed name, the way to name a doctor from
    // outside; the save stores the name in capitals as OutsideDoctor.
    void doctor(frmReceivableEntry& form)
    {
        QTest::keyClicks(form.txtDoctorID, QStringLiteral("0"));
        QTest::keyClick(form.txtDoctorID, Qt::Key_Return);
        QTest::keyClicks(form.txtDoctor, QStringLiteral("lopez, ana"));
    }

    // Writes a finished line straight into the grid, without the lookup and pricing that typing a
    // code sets off. The amount fills both price columns and the department is repeated as the
    // revenue.
    static void line(frmReceivableEntry& form, int row, const char* dept, const char* code, const char* amount)
    {
        auto& g = *form.grdInput;
        // Keeps an empty row under the one written: for row 2 in a grid of 3 rows, 3 <= 3 holds
        // and the grid grows to 4, leaving row 3 blank.
        if (g.Rows() <= row + 1)
            g.setRows(row + 2);
        const QStringList cells = {QString::fromLatin1(dept), QString::fromLatin1(code), QStringLiteral("ITEM"), QStringLiteral("STATION"),
                                   QStringLiteral("1"), QString::fromLatin1(amount), QString::fromLatin1(amount), QString::fromLatin1(dept)};
        // Column 0 is skipped, so the first cell, the department, lands in column 1.
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(row, c + 1, cells[c]);
    }

    // For queries that return a single number; it reads the first column of the first row.
    qint64 count(const QString& sql) { return ws->db().query(sql).first().value(0).toLongLong(); }

};

TEST_P(ReceivableTest, TheSearchListsOnlyBilledAccountsAndRefusesOneClosedForLateCharges)
{
    frmReceivableSearch form;
    form.show();
    search(form, QStringLiteral("dela"));
    EXPECT_EQ(form.txtSearch->text(), "DELA");
    // The heading and one account.
    ASSERT_EQ(form.grdTable->Rows(), 2);
    EXPECT_EQ(form.grdTable->TextMatrix(1, 2), "2024000001");
    EXPECT_EQ(form.grdTable->TextMatrix(1, 3), "DELA PENA");
    EXPECT_EQ(form.grdTable->TextMatrix(0, 2), "Adm. #");
    EXPECT_TRUE(form.cmdSelect->isEnabled());

    search(form, QStringLiteral("2024000001"));
    EXPECT_EQ(form.grdTable->TextMatrix(1, 2), "2024000001") << "a number finds its account";

    // REYES has a billed visit closed for late charges and an admission not billed.
    search(form, QStringLiteral("reyes"));
    // Only V001 is listed, because A002 has no billing date. Being closed does not keep an account
    // off the list; it is refused when selected.
    ASSERT_EQ(form.grdTable->Rows(), 2);
    EXPECT_EQ(form.grdTable->TextMatrix(1, 2), "V001");
    QTest::mouseClick(form.cmdSelect, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{"Patient`s account has already been closed.\r\nIf you have charges to make, pls. notify the "
                                              "Credit/Collections for further instructions."});
    EXPECT_TRUE(form.isVisible());

    // An account whose admission row went after it was listed is refused, not read.
    search(form, QStringLiteral("dela"));
    // The grid still shows the row, so the refusal below can only come from reading the account
    // again at selection.
    ws->db().execute(QStringLiteral("DELETE FROM Patient_Data..tbPatient WHERE IdNum = '2024000001'"));
    ws->clearMessages();
    QTest::mouseClick(form.cmdSelect, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{"The admission or visit 2024000001 is not on file."});

    search(form, QStringLiteral("zz"));
    // A search that finds nothing also has to take back the button that the previous result
    // enabled.
    EXPECT_FALSE(form.cmdSelect->isEnabled());
    EXPECT_TRUE(form.grdTable->TextMatrix(1, 2).isEmpty());
}

TEST_P(ReceivableTest, SelectingAnOpenAccountOpensTheLateChargeFormOnItAndTheSearchGoesWithIt)
{
    QStringList header;
    // The fields are copied while the entry form is open, as the test has no other hold on it. The
    // cast relies on the handler being registered under that form's name.
    ws->onModal(QStringLiteral("frmReceivableEntry"), [&header](QWidget* w) {
        auto* entry = static_cast<frmReceivableEntry*>(w);
        header << entry->txtIdNum->text() << entry->txtLname->text() << entry->txtRoom->text() << entry->txtCompany->text()
               << entry->DoctorCode;
        return 0;
    });
    frmReceivableSearch form;
    form.show();
    search(form, QStringLiteral("DELA"));
    QTest::keyClick(form.txtSearch, Qt::Key_Down);
    // A window that is not active gives no widget the focus, as can happen on a test display, so
    // focus is required only of an active one.
    EXPECT_TRUE(form.grdTable->hasFocus() || !form.isActiveWindow());
    QTest::mouseDClick(form.grdTable->viewport(), Qt::LeftButton, {}, form.grdTable->cellRect(1, 3).center());
    EXPECT_EQ(header, (QStringList{"2024000001", "DELA PENA", "R101", "ACME CORP", "D01"}));
    EXPECT_FALSE(form.isVisible());
}

// The search's outputs from the chosen row, the age from the birth date
// when the list has none, and the closed-account check in the table the
// number names: digits for an admission, letters for a visit.
TEST_P(ReceivableTest, SelectingFillsThePatientAndChecksTheAccountTheNumberNames)
{
    auto& c = ws->db();
    // Fixes the day the ages are counted to. The birthday 02/03 falls one day later, so 2026 -
    // 1970 = 56 is not reached yet and the age is 55; with a running clock the expected ages would
    // go stale.
    c.pinServerClock(QDateTime(QDate(2026, 2, 2), QTime(9, 0)));
    // A visit with letters, open, whose number an in-patient row closed for late charges shares.
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, BillingDate) VALUES ('V002', 'H001', ?, 'ACC1', ?)"),
              {QDateTime(QDate(2024, 3, 5), QTime(9, 0)), QDateTime(QDate(2024, 3, 9), QTime(16, 0))});
    // Latecharges = 0 on this in-patient row would refuse V002 if the check looked in the
    // admissions table instead of the visits.
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, Latecharges) VALUES ('V002', 'H002', ?, 0)"),
              {QDateTime(QDate(2024, 3, 5), QTime(9, 0))});
    QStringList opened;
    ws->onModal(QStringLiteral("frmReceivableEntry"), [&opened](QWidget* w) {
        opened << static_cast<frmReceivableEntry*>(w)->txtIdNum->text();
        return 0;
    });
    struct Case {
        const char* idNum;
        const char* listedAge;
        const char* age;
    };
    // Born 02/03/1970: 55 on 02/02/2026.
    const Case cases[] = {{"2024000001", "54", "54"}, {"2024000001", "0", "55"}, {"2024000001", nullptr, "55"}, {"V002", nullptr, "55"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.idNum);
        // A null listedAge is stored as SQL NULL, so the cases cover an age on file, an age of 0
        // and no age at all; the last two both fall back on the birth date.
        c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET Age = ? WHERE IdNum = '2024000001'"),
                  {k.listedAge ? QVariant(QString::fromLatin1(k.listedAge)) : QVariant()});
        opened.clear();
        // A new form for each case, so that no output is left over from the one before.
        frmReceivableSearch form;
        form.show();
        search(form, QString::fromLatin1(k.idNum));
        ASSERT_EQ(form.grdTable->TextMatrix(1, 2), QString::fromLatin1(k.idNum));
        QTest::mouseClick(form.cmdSelect, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(k.idNum)});
        EXPECT_TRUE(form.Valid);
        EXPECT_EQ(form.Age, QString::fromLatin1(k.age)) << k.listedAge;
        EXPECT_EQ((QStringList{form.HospNum, form.IdNum, form.LastName, form.FirstName, form.MiddleName, form.Sex, form.Town, form.AccountNum,
                               form.Company}),
                  (QStringList{"H001", k.idNum, "DELA PENA", "MARIA", "LUZ", "F", ", ", "ACC1", "ACME CORP"}));
    }
    EXPECT_TRUE(ws->messageTexts().isEmpty()) << ws->messageTexts().join('|').toStdString();
    // A birth date that is none ages nobody.
    EXPECT_TRUE(c.call(QStringLiteral("Laboratory..Lab_GetAge"), {QStringLiteral("")}).empty());
    // Born on the pinned day itself, so the birthday counts and the age is the full 56.
    EXPECT_EQ(c.call(QStringLiteral("Laboratory..Lab_GetAge"), {QStringLiteral("02/02/1970")}).value(0, 0).toString(), QStringLiteral("56"));
}

TEST_P(ReceivableTest, AnExamIsPricedByTheAccountsHmoClassAndPortable)
{
    struct Case {
        bool hmo, portable;
        const char* price;
    };
    // E2: rate A 1000, rate B 2000.
    const Case cases[] = {{false, false, "1000.00"}, {true, false, "2000.00"}, {false, true, "1500.00"}, {true, true, "1500.00"}};
    for (const Case& k : cases) {
        // Removes the class row an earlier case inserted; otherwise the third case, which is not
        // HMO, would still run with it.
        ws->db().execute(QStringLiteral("DELETE FROM Build_File..tbCoAccountClass"));
        if (k.hmo)
            ws->db().execute(QStringLiteral("INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('ACC1', 'P')"));
        frmReceivableEntry form;
        openEntry(form);
        // Ticked before the code is typed, so the exam is priced with it on. The price is then
        // 1500.00 with or without the HMO class: portable outweighs the class.
        if (k.portable)
            QTest::mouseClick(form.chkPortable, Qt::LeftButton);
        typeCode(form, 1, QStringLiteral("E2"));
        EXPECT_EQ(form.grdInput->TextMatrix(1, requests::col::Amount), k.price) << k.hmo << k.portable;
        EXPECT_EQ(form.grdInput->TextMatrix(1, requests::col::AmtItem), k.price) << k.hmo << k.portable;
        EXPECT_TRUE(form.cmdSave->isEnabled());
    }
}

TEST_P(ReceivableTest, SaveAndPrintWritesTheLinesUnderAVSlipBooksTheAccountAndPrintsTheSlip)
{
    frmReceivableEntry form;
    openEntry(form);
    // Only the exam goes through the form's own lookup. The doctor's fee, the package and the
    // laboratory item are written in directly, giving four lines of four departments for the
    // counts below.
    typeCode(form, 1, QStringLiteral("E1"));
    line(form, 2, "MD", "D02", "500.00");
    line(form, 3, "HK", "PKG1", "3000.00");
    line(form, 4, "LB", "LB01", "120.00");
    doctor(form);
    QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
    ASSERT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
    const QString slip = form.ChargeSlip();
    // Late-charge slips are C, digits and V; the closing letter sets them apart from request
    // entry's, which end in H.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^C[0-9]+V$")).match(slip).hasMatch()) << slip.toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(printed_.size(), 1);
    // The slip's number under its own caption, and the user who prints it.
    ASSERT_TRUE(ws->session().gReport);
    const QString html = ws->session().gReport->html();
    EXPECT_TRUE(html.contains(QStringLiteral("Cardiovascular Slip NO. : ") + slip)) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Prepared by: <b>%1</b>").arg(ws->session().gCurrentUser->employeename()))) << html.toStdString();

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RefNum = '%1' AND PatientType = 'I' "
                                   "AND OutsideDoctor = 'LOPEZ, ANA'").arg(slip)),
              4);
    // Every line billed once, the package at its price without its exams, the other revenue too.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE RefNum = '%1' AND PatientType = 'I'").arg(slip)), 4);
    // PackageID would be filled on a package's separate exams; none may be billed beside the
    // package price.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE PackageID IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook")), 0) << "a late charge files nothing with the wards";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbReceivableOtherInfo WHERE IdNum = '2024000001' AND Flag = '0'")), 1);
}

// The patient type follows the number itself, whichever table holds the account.
TEST_P(ReceivableTest, ThePatientTypeIsAnInPatientsForANumericNumberOnly)
{
    // Reopens V001, which SetUp closed, since this test has to save a charge on it.
    ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET Latecharges = NULL"));
    // A009 is held in the admissions table but has a letter in its number, so it is the case that
    // tells the two rules apart: by table it would be I, by number it is O.
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, BillingDate) VALUES ('A009', 'H001', ?, 'R101', ?)"),
                     {QDateTime(QDate(2024, 3, 4), QTime(9, 0)), QDateTime(QDate(2024, 3, 9), QTime(16, 0))});
    for (const auto& [idNum, type] : {std::pair{"2024000001", "I"}, std::pair{"V001", "O"}, std::pair{"A009", "O"}}) {
        SCOPED_TRACE(idNum);
        frmReceivableEntry form;
        openEntry(form, QString::fromLatin1(idNum));
        ASSERT_EQ(form.txtIdNum->text(), QString::fromLatin1(idNum));
        typeCode(form, 1, QStringLiteral("E1"));
        doctor(form);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        // Each account is saved once with one line, so the first row is the row of this save.
        EXPECT_EQ(ws->db().query(QStringLiteral("SELECT PatientType FROM Billing..tbBillCharges WHERE IdNum = ?"), {QString::fromLatin1(idNum)}).value(0, 0).toString(),
                  QString::fromLatin1(type));
        EXPECT_EQ(ws->db().query(QStringLiteral("SELECT PatientType FROM Cardio..tbHrtMaster WHERE IdNum = ?"), {QString::fromLatin1(idNum)}).value(0, 0).toString(),
                  QString::fromLatin1(type));
    }
}

// The form's other two openings: a ward's waiting requests, and a paid
// receipt's lines, which the save marks charged instead of billing them.
TEST_P(ReceivableTest, AWardsRequestsAndAPaidReceiptOpenInTheGridAndSaveAsTheirOwn)
{
    wardRequest(QStringLiteral("NR1"), QStringLiteral("2024000001"), QStringLiteral("I"), QStringLiteral("E2"), QStringLiteral("1"), QStringLiteral("1750.00"));
    {
        frmReceivableEntry form;
        // Set before openEntry, which loads the grid; row 1 is then filled from the ward's request
        // without anything being typed.
        form.setNurseCommnunication(true);
        openEntry(form);
        EXPECT_EQ(rowTexts(form, 1), (QStringList{"HS", "E2", "2D ECHO", "STATION", "1", "1750.00", "1750.00", "HS"}));
        // The exam is the ward's choice, so its code can't be changed here, yet the form is ready
        // to save.
        EXPECT_TRUE(form.grdInput->isColumnLocked(requests::col::Code));
        EXPECT_TRUE(form.cmdSave->isEnabled());
        doctor(form);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        ASSERT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
        // The row keeps the ward's request number and still takes a late-charge slip number.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE NurseRequestNum = 'NR1' AND RefNum LIKE 'C%V'")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE IdNum = '2024000001' AND RevenueID = 'HS'")), 1);
    }
    // Leaves only the second save's message for the exact comparison further down.
    ws->clearMessages();
    // Two lines on one receipt, 100.00 and 350.00, which make the 450.00 expected as gross and
    // amount.
    paidLine(QStringLiteral("OR5"), 1, QStringLiteral("HS"), QStringLiteral("E1"), QStringLiteral("1"), QStringLiteral("100.00"));
    paidLine(QStringLiteral("OR5"), 2, QStringLiteral("MD"), QStringLiteral("D02"), QStringLiteral("1"), QStringLiteral("350.00"));
    frmReceivableEntry form;
    form.setCashBasis(true);
    form.setCashOrNum(QStringLiteral("OR5"));
    openEntry(form);
    EXPECT_EQ(form.txtLname->text(), QStringLiteral("DELA PENA"));
    EXPECT_TRUE(form.txtCompany->text().isEmpty());
    EXPECT_EQ(form.txtOrNo->text(), QStringLiteral("OR5"));
    EXPECT_TRUE(form.txtOrNo->isEnabled());
    EXPECT_EQ(form.txtGross->text(), QStringLiteral("450.00"));
    const auto captions = form.fraExams->findChildren<QLabel*>();
    // The caption is found through its buddy, the field it labels, so the check holds wherever the
    // label is placed.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](QLabel* l) { return l->buddy() == form.txtGross && l->text() == "Gross Amount"; }));
    EXPECT_EQ(form.txtAmount->text(), QStringLiteral("450.00"));
    EXPECT_TRUE(form.grdInput->isColumnLocked(requests::col::DeptId));
    doctor(form);
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    ASSERT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
    EXPECT_TRUE(form.ChargeSlip().isEmpty()) << "a paid receipt draws no slip";
    // With no slip drawn, the receipt number takes its place as RefNum. The ward part above used
    // E2, so counts on E1 belong to this save alone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RefNum = 'OR5' AND ItemID = 'E1'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ItemID = 'E1'")), 0);
    // Both receipt lines must have a charged date by now; one still without it would make the
    // count 1 or more.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE ORNum = 'OR5' AND ChargedDate IS NULL")), 0);
}

TEST_P(ReceivableTest, ASaveThatFailsOrFindsTheAccountClosedWritesNothingAndKeepsTheForm)
{
    support::installCommitFault(ws->db());
    const QString book = QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo");
    // Copied by value, because registering a replacement under the same name changes what a lookup
    // returns; the copy is what gets called and put back.
    const Procedure real = *platform::db::findProcedure(book);
    struct Case {
        const char* name;
        Procedure procedure;
        const char* setUp;
    };
    // Three ways to fail: the account closes while the form is open, the booking step loses its
    // connection, and the commit itself fails.
    const Case cases[] = {
        {"closed meanwhile", real, "UPDATE Patient_Data..tbPatient SET Latecharges = 0 WHERE IdNum = '2024000001'"},
        {"lost server",
         [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
             throw platform::db::DbError(platform::db::DbError::Kind::ConnectionLost, QStringLiteral("server closed the connection unexpectedly"));
         },
         nullptr},
        {"failed commit",
         [real](platform::db::Connection& c, const QVariantList& a) {
             // The real procedure still runs after the fault is set up, so the booking does its
             // work and the failure comes only at the commit.
             support::provokeCommitFault(c);
             return real(c, a);
         },
         nullptr},
    };
    for (const Case& k : cases) {
        ws->clearMessages();
        frmReceivableEntry form;
        openEntry(form);
        typeCode(form, 1, QStringLiteral("E1"));
        doctor(form);
        // Runs after the form has opened on an open account, so only a check made during the save
        // can catch the closing.
        if (k.setUp)
            ws->db().execute(QString::fromLatin1(k.setUp));
        platform::db::registerProcedure(book, k.procedure);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        // Put back right after the click and before any check, so the failing step is in place for
        // this one save only.
        platform::db::registerProcedure(book, real);
        // Only the opening words are compared, since the rest of the message may differ with the
        // failure.
        EXPECT_TRUE(ws->messageTexts().value(0).startsWith("Data Not Successfully Saved.")) << k.name;
        // Zero means that the lines written before the failure were rolled back as well.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")), 0) << k.name;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges")), 0) << k.name;
        EXPECT_TRUE(form.ChargeSlip().isEmpty()) << k.name << ": no slip of a save that did not commit";
        EXPECT_TRUE(form.isVisible()) << k.name;
        EXPECT_EQ(form.grdInput->TextMatrix(1, requests::col::Code), "E1") << k.name;
        // Opens the account again after the first case closed it; the next cases must fail for
        // their own reason.
        ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET Latecharges = NULL"));
    }
}

TEST_P(ReceivableTest, ADoctorOfBlanksIsNoDoctor)
{
    frmReceivableEntry form;
    openEntry(form);
    typeCode(form, 1, QStringLiteral("E1"));
    QTest::keyClicks(form.txtDoctorID, QStringLiteral("  "));
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{"Pls. supply requesting doctor."});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")), 0);
    ws->clearMessages();
    // The answer is lined up before the click, because the question is asked and answered while
    // the click is being handled.
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(form.cmdClose, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), QStringList{"Save changes?"});
    EXPECT_TRUE(form.isVisible()) << "Yes keeps the lines to be saved";
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceivableTest, ::testing::ValuesIn(support::backends()), support::backendName);

// Two processes of late charges and one of request entry, 200 saves each at
// once: no slip or request number twice, whatever the letter.
class LateChargeConcurrencyTest : public ::testing::TestWithParam<Backend> {};

TEST_P(LateChargeConcurrencyTest, LateChargesAndRequestEntryNeverShareANumber)
{
    // Kept in files so that other processes can open the same database; one in memory would belong
    // to this process alone.
    support::TestDatabase db(GetParam(), {.files = true});
    // Workers are told where the database is: SQLite by its folder, another backend by its
    // connection description.
    const QString target = GetParam() == Backend::SQLite ? db.settings().folder : db.settings().describe();
    const QString worker = QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_request_worker");
    QTemporaryDir dir;
    struct Run {
        const char* patient;
        bool late;
        QProcess process{};
    };
    Run runs[3] = {{"LA", true}, {"LB", true}, {"RE", false}};
    for (Run& r : runs) {
        QStringList args{target, QStringLiteral("200"), QString::fromLatin1(r.patient), dir.filePath(QString::fromLatin1(r.patient))};
        if (r.late)
            args << QStringLiteral("late");
        // All three are started before the first wait in the loop below; waiting here would run
        // them one after another and nothing would compete.
        r.process.start(worker, args);
    }
    QSet<QString> counters;
    int slips = 0;
    for (Run& r : runs) {
        // Waits at most 300,000 ms, five minutes, for each worker.
        ASSERT_TRUE(r.process.waitForFinished(300000));
        ASSERT_EQ(r.process.exitCode(), 0) << r.process.readAllStandardError().toStdString();
        QFile file(dir.filePath(QString::fromLatin1(r.patient)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Each worker leaves one line per save, with the slip number first and ok last. A closing
        // line break gives an empty piece, which is skipped.
        for (const QByteArray& text : file.readAll().split('\n')) {
            if (text.isEmpty())
                continue;
            const QString slip = QString::fromUtf8(text).section(QLatin1Char(' '), 0, 0);
            EXPECT_TRUE(slip.endsWith(r.late ? QLatin1Char('V') : QLatin1Char('H'))) << slip.toStdString();
            EXPECT_TRUE(text.endsWith(" ok")) << text.toStdString();
            // Drops the first and last letters: C123V has 5 characters, so mid(1, 3) leaves 123.
            // C123H would leave the same, and the set would come out smaller than the number of
            // slips.
            counters.insert(slip.mid(1, slip.size() - 2));
            ++slips;
        }
    }
    // 3 workers with 200 saves each.
    EXPECT_EQ(slips, 600);
    EXPECT_EQ(counters.size(), 600) << "a number is drawn once, whichever letter it ends in";
    auto& c = *db.connection();
    // 1800 different request numbers over 600 saves is three a save; a number used twice would
    // bring the count below that.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) AS n FROM Cardio..tbHrtMaster")).first().integer(u"n"), 1800);
    // The 400 late saves leave two rows, as many as there are late-charge patients, and request
    // entry adds none.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbReceivableOtherInfo")).first().integer(u"n"), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, LateChargeConcurrencyTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
