/*
 * Runs Print_ChargeSlip against a seeded database and checks what reaches the report viewer, the
 * printer and the staging table. addSlips writes the master data and charge lines; inPatient and
 * outPatient build the header that a form would pass. The fixture hooks the modal viewer, so a
 * print made by a test lands in the handler, which records a Shown and closes the dialog before
 * the call returns. The tests then read shown_, the workstation's messages and the rows left in
 * Cardio..tbCardioChargeSlip. Two tests call the stored procedures directly instead, and the tests
 * run once per database backend.
 */
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/report/report_view.h"
#include "requests/charge_slip.h"
#include "session/frm_report_viewer.h"
#include "support/workstation.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gmock/gmock.h>

using platform::db::Connection;
using requests::ChargeSlipHeader;
using requests::Print_ChargeSlip;
using requests::EntryForm;
using testing::HasSubstr;
using testing::Not;

namespace {

// A small hospital: one in-patient and one out-patient visit of two patients,
// and three slips: C1H (three lines of the in-patient), C2H (a package line of
// the out-patient) and C3H (one line of the out-patient).
void addSlips(Connection& c)
{
    // These rows give the names and header details that the charge lines refer to by code. H2 has
    // a town but no telephone, street, barangay or province, which is what the tests of missing
    // address parts rely on, and O1 has no diagnosis row.
    for (const char* sql : {
             "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES ('HS001', '2D ECHO WITH DOPPLER'), ('HS007', 'ECG 12 LEADS')",
             "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0002', 'REYES', 'JOSE')",
             "INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES ('HK', 'PK01', 'EXECUTIVE CARDIAC PACKAGE', 4500)",
             "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, TelNumber, HouseStreet, Barangay, Town, Province) "
             "VALUES ('H1', 'DELA CRUZ', 'JUAN', '0917-555-0000', '10 RIZAL STREET', 'BARANGAY 1', 'NAGA CITY', 'CAMARINES SUR'), "
             "('H2', 'REYES', 'ANA', NULL, NULL, NULL, 'PILI', NULL)",
             "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I1', 'H1', '2004-03-14 08:00:00', '101', 'C001')",
             "INSERT INTO Patient_Data..tbPatientHistory (IdNum, AdmDiagnosis) VALUES ('I1', 'CHEST PAIN')",
             "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('O1', 'H2', '2005-02-01 08:00:00')",
             "INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C001', 'PERSONAL ACCOUNT')",
         })
        c.execute(QString::fromUtf8(sql));
    // The afternoon hour shows the change to the twelve-hour clock (14:05:09 becomes 02:05:09 PM),
    // and the morning one shows that single digits keep their leading zero (09:07:03 AM).
    const QDateTime march(QDate(2004, 3, 15), QTime(14, 5, 9));
    const QDateTime february(QDate(2005, 2, 1), QTime(9, 7, 3));
    // One charge row, in text form as it is bound below. The amount is the total of the line and
    // not a unit price: C1H adds up to 1000 + 500.5 + 2469.12 = 3969.62, although its last line
    // has quantity 2.
    struct Line {
        const char* type;
        const char* idNum;
        QDateTime when;
        const char* slip;
        const char* item;
        const char* revenue;
        const char* quantity;
        const char* amount;
        // Null for a line charged outside a package; it is then bound as an empty QVariant instead
        // of an empty string.
        const char* package;
    } lines[] = {
        {"I", "I1", march, "C1H", "HS001", "HS", "1", "1000", nullptr},
        {"I", "I1", march, "C1H", "0002", "MD", "1", "500.5", nullptr},
        {"I", "I1", march, "C1H", "HS007", "HS", "2", "2469.12", nullptr},
        {"O", "O1", february, "C2H", "HS007", "HS", "1", "600", "PK01"},
        {"O", "O1", february, "C3H", "HS001", "HS", "1", "750", nullptr},
    };
    // The revenue code goes with the kind of item: the HS lines name an examination, while the MD
    // line names doctor 0002, whose item text is expected as the doctor's name.
    for (const Line& l : lines)
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, UserID, "
                                 "Quantity, PackageID) VALUES (?, ?, ?, ?, ?, ?, ?, '1001', ?, ?)"),
                  {QString::fromLatin1(l.type), QString::fromLatin1(l.idNum), l.when, QString::fromLatin1(l.slip), QString::fromLatin1(l.item),
                   QString::fromLatin1(l.amount), QString::fromLatin1(l.revenue), QString::fromLatin1(l.quantity),
                   l.package ? QVariant(QString::fromLatin1(l.package)) : QVariant()});
}

// The fields after the slip number are mostly padded with blanks on purpose. The expected values
// have none, so " DELA CRUZ ", "JUAN " and " P" must come out as "DELA CRUZ, JUAN P".
ChargeSlipHeader inPatient(const QString& slip)
{
    return {slip, QStringLiteral(" DELA CRUZ "), QStringLiteral("JUAN "), QStringLiteral(" P"), QStringLiteral("PERSONAL ACCOUNT"), QStringLiteral(" I1 "),
            QStringLiteral("H1 "), QStringLiteral(" 64"), QStringLiteral("01/01/1940 "), QStringLiteral(" M"), QStringLiteral("101 "),
            QStringLiteral(" SANTOS, MARIA ")};
}

// The middle initial and the account are null strings here, so this header also covers a patient
// who lacks both.
ChargeSlipHeader outPatient(const QString& slip)
{
    return {slip, QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QString(), QStringLiteral("O1"), QStringLiteral("H2"),
            QStringLiteral("21"), QStringLiteral("02/02/2004"), QStringLiteral("F"), QStringLiteral("OPD"), QStringLiteral("GARCIA, LOURDES")};
}

// Reduces the filled slip to its text, with neighbouring table cells on separate lines. That is
// why the expected fragments join a label and its value with a line break.
QString plainText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Counts the staged lines of all prints, whatever their key, so a result of 0 means that no print
// left anything behind.
int stagedRows(Connection& c) { return int(c.query(QStringLiteral("SELECT LineID FROM Cardio..tbCardioChargeSlip")).size()); }

// What a viewer was handed: the report, its values, whether it went to the
// printer or to the preview, and the filled slip as text.
struct Shown {
    QString report;
    // Keeps the values in their own types, so that a date can be compared as a date and not
    // through its text form.
    QVariantList raw;
    QStringList values;
    bool printed = false;
    int previewPages = 0;
    QString text;
};

// Holds the workstation, the folder for the printed file and the list of slips shown so far. A new
// fixture is built for each test, so rows and messages do not carry over from one test to the
// next.
class ChargeSlip : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override
    {
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Sends printer output to a PDF file in the temporary folder. No real printer is needed,
        // and the file's size tells whether the slip was printed.
        platform::report::setPrinterFactory([this] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf());
            return p;
        });
        addSlips(ws_.db());
        // Stands in for the user at the report viewer. The values are read while the viewer is
        // open, because gReport is then the report being shown.
        ws_.onModal(QStringLiteral("frmReportViewer"), [this](QWidget* w) {
            auto* viewer = static_cast<session::frmReportViewer*>(w);
            auto& report = *ws_.session().gReport;
            Shown s;
            s.report = report.name();
            for (int i = 0; i < report.parameterFieldCount(); ++i) {
                s.raw << report.parameterValue(i);
                s.values << report.parameterValue(i).toString();
            }
            // A file left from an earlier print in the same test would make a previewed slip look
            // printed. The size of a missing file is 0, so after this removal a positive size can
            // come from this viewer alone.
            QFile::remove(pdf());
            // Printing or previewing happens on show, so the file, the page count and the text are
            // read after it.
            viewer->show();
            s.printed = QFile(pdf()).size() > 0;
            s.previewPages = viewer->crViewer1->pageCount();
            s.text = plainText(report.html());
            viewer->reject();
            shown_.push_back(s);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The folder and the printer factory are global, and the factory captures this fixture.
        // Both are reset here so that no later print calls into a destroyed object.
        platform::report::setReportsFolder({});
        platform::report::setPrinterFactory(nullptr);
    }
    QString pdf() const { return dir_.filePath(QStringLiteral("printed.pdf")); }

    support::Workstation ws_{support::onBackend(GetParam())};
    QTemporaryDir dir_;
    std::vector<Shown> shown_;
};

TEST_P(ChargeSlip, PrintsTheSlipStraightToThePrinterWithItsEighteenValuesAndOnlyItsOwnLines)
{
    // Another print's line, staged under its own key, is neither shown nor removed.
    ws_.db().execute(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (PrintKey, Code, Examination, Quantity, Amount) "
                                    "VALUES ('another-print', 'ZZ999', 'NOT OF THIS SLIP ', 1, 99)"));
    Print_ChargeSlip(EntryForm::InPatient, inPatient(QStringLiteral("C1H")));

    ASSERT_EQ(shown_.size(), 1u);
    const Shown& s = shown_[0];
    EXPECT_EQ(s.report, QStringLiteral("ChargeSlip.RPT"));
    ASSERT_EQ(s.values.size(), 19);
    // The telephone number, the address and the diagnosis are not in the header passed in; they
    // come from the seeded rows of H1 and I1. DELA CRUZ, ANA M is the one who prints, not the
    // patient.
    EXPECT_EQ(s.values.mid(0, 18),
              (QStringList{"C1H", "DELA CRUZ, JUAN P", "PERSONAL ACCOUNT", "I1", "DELA CRUZ, ANA M", "", "03/15/2004 02:05:09 PM", "H1",
                           "64", "01/01/1940", "M", "101", "SANTOS, MARIA", "DELA CRUZ, ANA M", "0917-555-0000",
                           "10 RIZAL STREET, BARANGAY 1, NAGA CITY, CAMARINES SUR", "CHEST PAIN", ""}));
    // Value 18 follows the eighteen of the template. It is checked just for being present, as the
    // test has no fixed key to compare it with.
    EXPECT_FALSE(s.values[18].isEmpty()) << "the print's key";
    EXPECT_TRUE(s.printed);
    EXPECT_EQ(s.previewPages, 0);

    const std::string t = s.text.toStdString();
    EXPECT_THAT(t, HasSubstr("TEST GENERAL HOSPITAL\n1 Test Street"));
    EXPECT_THAT(t, HasSubstr("CHARGE SLIP"));
    EXPECT_THAT(t, HasSubstr("Charge Slip No.:\nC1H\nDate / Time:\n03/15/2004 02:05:09 PM"));
    EXPECT_THAT(t, HasSubstr("Patient:\nDELA CRUZ, JUAN P\nHospital No.:\nH1"));
    // The lines keep the order in which they were charged, and the item texts end in a blank,
    // which the expected text has to repeat.
    EXPECT_THAT(t, HasSubstr("HS001\n2D ECHO WITH DOPPLER \n1\n1,000.00\n0002\nDR. REYES, JOSE \n1\n500.50\nHS007\nECG 12 LEADS \n2\n2,469.12\n"));
    EXPECT_THAT(t, HasSubstr("Number of items: 3\nTOTAL\n3,969.62"));
    EXPECT_THAT(t, HasSubstr("Prepared by: DELA CRUZ, ANA M"));
    EXPECT_THAT(t, Not(HasSubstr("ZZ999")));
    // Value 5, the remarks, is empty for this slip, so its label must not appear either.
    EXPECT_THAT(t, Not(HasSubstr("Remarks:")));

    // This print's lines are gone again; the other print's line stays.
    const auto left = ws_.db().query(QStringLiteral("SELECT PrintKey FROM Cardio..tbCardioChargeSlip"));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().text(0), QStringLiteral("another-print"));
    EXPECT_TRUE(ws_.messages().empty());
}

TEST_P(ChargeSlip, TheFormChoosesTheTemplateTheRemarksAndHowTheSlipIsPrinted)
{
    // The remarks follow the form and not the slip: C2H carries package PK01, yet its remark
    // appears from the in-patient form and stays empty from the out-patient form. The preview
    // needs both the NORBA client and the in-patient form; the third case has the client alone and
    // still prints directly.
    struct Case {
        const char* client;
        EntryForm form;
        const char* slip;
        const char* report;
        bool printed;
        const char* remarks; // value 5 of the 18-value template
    } cases[] = {
        {"", EntryForm::InPatient, "C2H", "ChargeSlip.RPT", true, "PACKAGE: EXECUTIVE CARDIAC PACKAGE"},
        {"", EntryForm::OutPatient, "C2H", "ChargeSlip.RPT", true, ""},
        {"NORBA", EntryForm::OutPatient, "C3H", "ChargeSlip.RPT", true, ""},
        {"NORBA", EntryForm::InPatient, "C1H", "ChargeSlip_NewFormat.RPT", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.slip + (c.form == EntryForm::InPatient ? " in-patient" : " out-patient"));
        ws_.session().gClientName = QString::fromLatin1(c.client);
        // The handler appends to this list, so without clearing it the second case would find two
        // entries.
        shown_.clear();
        Print_ChargeSlip(c.form, c.form == EntryForm::InPatient ? inPatient(QString::fromLatin1(c.slip)) : outPatient(QString::fromLatin1(c.slip)));
        ASSERT_EQ(shown_.size(), 1u);
        const Shown& s = shown_[0];
        EXPECT_EQ(s.report, QString::fromLatin1(c.report));
        EXPECT_EQ(s.printed, c.printed);
        EXPECT_EQ(s.previewPages > 0, !c.printed);
        // Null marks the new format, where position 5 holds the hospital's address and not the
        // remarks.
        if (c.remarks) {
            ASSERT_EQ(s.values.size(), 19);
            EXPECT_EQ(s.values[5], QString::fromLatin1(c.remarks));
        }
        EXPECT_EQ(stagedRows(ws_.db()), 0);
    }
    EXPECT_TRUE(ws_.messages().empty());
}

TEST_P(ChargeSlip, AtNorbaTheInPatientSlipIsPreviewedWithItsSixValuesAndTheAdmissionsHeader)
{
    ws_.session().gClientName = QStringLiteral("NORBA");
    Print_ChargeSlip(EntryForm::InPatient, inPatient(QStringLiteral("C1H")));
    ASSERT_EQ(shown_.size(), 1u);
    const Shown& s = shown_[0];
    // Six values of the template and the print's key after them.
    ASSERT_EQ(s.values.size(), 7);
    EXPECT_EQ(s.values.mid(0, 3), (QStringList{"I1", "C1H", "DELA CRUZ, ANA M"}));
    // Compared through the raw value, since the text form of a date value depends on its type. The
    // slip itself shows the date as toMdy writes it.
    EXPECT_EQ(s.raw[3].toDate(), QDate::currentDate());
    EXPECT_EQ(s.values.mid(4, 2), (QStringList{"TEST GENERAL HOSPITAL", "1 Test Street"}));
    EXPECT_FALSE(s.values[6].isEmpty());
    const std::string t = s.text.toStdString();
    EXPECT_THAT(t, HasSubstr("TEST GENERAL HOSPITAL\n1 Test Street"));
    EXPECT_THAT(t, HasSubstr(("No. C1H\n" + platform::toMdy(QDate::currentDate())).toStdString()));
    EXPECT_THAT(t, HasSubstr("Admission No.:\nI1\nHospital No.:\nH1\nPatient:\nDELA CRUZ, JUAN"));
    EXPECT_THAT(t, HasSubstr("Company:\nPERSONAL ACCOUNT"));
    EXPECT_THAT(t, HasSubstr("HS007\nECG 12 LEADS \n2\n2,469.12\nNumber of items: 3\nTOTAL\n3,969.62"));
    EXPECT_THAT(t, HasSubstr("Printed by: DELA CRUZ, ANA M"));
}

TEST_P(ChargeSlip, TheTimeOfTheChargeIsWrittenOnTheTwelveHourClock)
{
    Print_ChargeSlip(EntryForm::OutPatient, outPatient(QStringLiteral("C3H")));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].values[6], QStringLiteral("02/01/2005 09:07:03 AM"));
    // An out-patient's header: the visit's patient, with only the address parts there are.
    EXPECT_EQ(shown_[0].values[14], QString());
    EXPECT_EQ(shown_[0].values[15], QStringLiteral("PILI"));
    EXPECT_EQ(shown_[0].values[16], QString());
}

// Calls the procedure that collects the lines of a slip, without printing. C3H has one charged
// examination, so the drug from the stock card must come second.
TEST_P(ChargeSlip, DrugsPostedToTheStockCardUnderTheSlipAreItsLastLines)
{
    auto& c = ws_.db();
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug, Inactive) VALUES ('100001', 'ASPIRIN 80MG TABLET', 1, 0)"));
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (IdNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID) "
                             "VALUES ('O1', '100001', ?, 'C3H', 10, 175, '1001')"),
              {QDateTime(QDate(2005, 2, 1), QTime(9, 8))});
    const auto rows = c.call(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {QStringLiteral("C3H")});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text(u"Code"), QStringLiteral("HS001"));
    EXPECT_EQ(rows[1].text(u"Code"), QStringLiteral("100001"));
    EXPECT_EQ(rows[1].text(u"Examination").trimmed(), QStringLiteral("ASPIRIN 80MG TABLET"));
    EXPECT_EQ(rows[1].money(u"Amount"), platform::Money::fromInt(175));
}

TEST_P(ChargeSlip, ASlipNumberWithoutLinesPrintsAndSaysNothing)
{
    // An empty number, a blank one and one that no charge carries all end the same way: no viewer
    // opens, no message is given and nothing is staged.
    for (const char* slip : {"", "  ", "C404H"}) {
        Print_ChargeSlip(EntryForm::OutPatient, outPatient(QString::fromLatin1(slip)));
        EXPECT_TRUE(shown_.empty()) << slip;
        EXPECT_EQ(stagedRows(ws_.db()), 0) << slip;
    }
    EXPECT_TRUE(ws_.messages().empty());
}

TEST_P(ChargeSlip, AFailedPrintSaysTheSlipWasNotPrintedAndLeavesNothingStaged)
{
    // The template cannot be found: the report service names it.
    QTemporaryDir empty;
    // Replaces the folder set in SetUp with one that holds no templates; TearDown resets it.
    platform::report::setReportsFolder(empty.path());
    Print_ChargeSlip(EntryForm::InPatient, inPatient(QStringLiteral("C1H")));
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(ws_.messages().size(), 1u);
    EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr("Report \"ChargeSlip.RPT\" was not found"));
    // The failure must still remove the staged lines, or they would stay in the table under a key
    // that no later print uses.
    EXPECT_EQ(stagedRows(ws_.db()), 0);

    // The lines cannot be staged.
    ws_.clearMessages();
    // Dropping the table comes last in this test, because stagedRows could not query it
    // afterwards.
    ws_.db().executeDirect(QStringLiteral("DROP TABLE Cardio..tbCardioChargeSlip"));
    // The number is padded here, and the message must name it trimmed, as C1H.
    Print_ChargeSlip(EntryForm::InPatient, inPatient(QStringLiteral(" C1H ")));
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(ws_.messages().size(), 1u);
    EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr("The charge slip C1H was not printed: "));
    EXPECT_THAT(ws_.messages()[0].text.toStdString(), Not(HasSubstr("saved")));
}

TEST_P(ChargeSlip, TwoWorkstationsPrintingAtOnceEachPrintOnlyTheirOwnLines)
{
    // A database kept in files lets a second connection open the same data, so A and B share one
    // staging table as two workstations would.
    support::TestDatabase shared(GetParam(), {.files = true});
    addSlips(*shared.connection());
    const auto userA = std::make_shared<support::TestUser>(shared.connection(), QStringLiteral("1001"), QStringLiteral("A"), false);
    const auto userB = std::make_shared<support::TestUser>(shared.openAnother(), QStringLiteral("1002"), QStringLiteral("B"), false);
    auto& session = ws_.session();
    const auto workstationUser = session.gCurrentUser;
    session.gCurrentUser = userA;

    QStringList texts; // in the order the viewers closed: B, then A
    int open = 0;
    ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
        // The report is held in a local before the nested print, which puts its own report into
        // the session. Reading session.gReport further down would give B's slip instead of A's.
        const auto report = session.gReport;
        // The handler runs again for B's viewer inside this call. The counter is already 1 by
        // then, so that inner run skips the nested print and the recursion ends after one level.
        if (open++ == 0) {
            // While A's slip is in its viewer, workstation B prints the out-patient's slip.
            session.gCurrentUser = userB;
            Print_ChargeSlip(EntryForm::OutPatient, outPatient(QStringLiteral("C3H")));
            session.gCurrentUser = userA;
        }
        texts << plainText(report->html());
        static_cast<QDialog*>(w)->reject();
        return int(QDialog::Rejected);
    });
    Print_ChargeSlip(EntryForm::InPatient, inPatient(QStringLiteral("C1H")));

    ASSERT_EQ(texts.size(), 2);
    const std::string b = texts[0].toStdString(), a = texts[1].toStdString();
    EXPECT_THAT(b, HasSubstr("Charge Slip No.:\nC3H"));
    EXPECT_THAT(b, HasSubstr("HS001\n2D ECHO WITH DOPPLER \n1\n750.00\nNumber of items: 1\nTOTAL\n750.00"));
    // A's slip, read after B's print removed its own lines, still holds all of A's.
    EXPECT_THAT(a, HasSubstr("Charge Slip No.:\nC1H"));
    EXPECT_THAT(a, HasSubstr("Number of items: 3\nTOTAL\n3,969.62"));
    // 750.00 is the amount of B's single line and occurs nowhere in A's slip, so finding it would
    // mean that the two prints had mixed.
    EXPECT_THAT(a, Not(HasSubstr("750.00")));
    EXPECT_EQ(stagedRows(*shared.connection()), 0);
    EXPECT_TRUE(ws_.messages().empty());
    // Puts back the workstation's own user, so the session does not keep one whose database goes
    // away with this test.
    session.gCurrentUser = workstationUser;
}

// Billing's slip printers stage with the four values alone; the slip printer
// of this department gives its print key as a fifth.
TEST_P(ChargeSlip, ALineIsStagedFromFourValuesOrFive)
{
    Connection& c = ws_.db();
    // Without a fifth value the line is staged under an empty key. Three values are too few, and
    // the call must then fail with DbError.
    c.call(QStringLiteral("Cardio..cardio_savechargeslip"), {"HS001", "2D ECHO ", "1", "750"});
    c.call(QStringLiteral("Cardio..cardio_savechargeslip"), {"HS007", "ECG ", "2", "600", "PRINT-1"});
    const auto rows = c.query(QStringLiteral("SELECT PrintKey, Code, Quantity, Amount FROM Cardio..tbCardioChargeSlip ORDER BY LineID"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text(u"PrintKey"), "");
    EXPECT_EQ(rows[0].text(u"Code"), "HS001");
    EXPECT_EQ(rows[0].money(u"Amount").format0_00(), "750.00");
    EXPECT_EQ(rows[1].text(u"PrintKey"), "PRINT-1");
    EXPECT_EQ(rows[1].number(u"Quantity"), 2);
    EXPECT_THROW(c.call(QStringLiteral("Cardio..cardio_savechargeslip"), {"HS001", "2D ECHO ", "1"}), platform::db::DbError);
}

// Repeats the tests for the backends that the support code lists, with the backend's name as part
// of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ChargeSlip, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
