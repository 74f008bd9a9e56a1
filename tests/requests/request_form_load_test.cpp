// Loading the patient and the rows to charge: admission, visit, walk-in,
// the ward's requests and the paid cash assessment.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "requests/request_form_fixture.h"

#include <QGroupBox>

using requests::frmOutRequest;
using requests::frmRequest;
namespace col = requests::col;

namespace support {
namespace {

using LoadTest = RequestFormTest;

TEST_P(LoadTest, InPatientByAdmission)
{
    // The package is found by the admission's IdNum and has to be there before the form opens.
    ws->db().execute(QStringLiteral("INSERT INTO Build_File..tbCoExecutivePackage (IdNum, Package) VALUES ('A001', 'GOLD PACKAGE')"));
    auto& f = openIn(inPatient("A001"));
    // Comparing whole lists shows the fields together when one of them is wrong. Dates appear as
    // month/day/year, so 3 February 1970 reads 02/03/1970.
    EXPECT_EQ((QStringList{f.txtLname->text(), f.txtFname->text(), f.txtMname->text(), f.txtBdate->text(), f.txtSex->text(),
                           f.txtAge->text()}),
              (QStringList{"DELA PENA", "MARIA", "LUZ", "02/03/1970", "F", "54"}));
    EXPECT_EQ((QStringList{f.txtHospNum->text(), f.txtIdNum->text(), f.txtAdmDate->text(), f.txtRoom->text(), f.txtCompany->text(),
                           f.txtDoctorID->text(), f.txtWeight->text(), f.txtHeight->text()}),
              (QStringList{"H001", "A001", "03/04/2024", "R101", "ACME CORP", "D01", "61", "158"}));
    EXPECT_TRUE(f.txtDoctor->text().startsWith("SANTOS")) << f.txtDoctor->text().toStdString();
    // These members keep the codes behind the texts on the screen. RoomClass comes from room R101
    // and later picks the rate column for ward exams.
    EXPECT_EQ(f.DoctorCode, "D01");
    EXPECT_EQ(f.AccountNum, "ACC1");
    EXPECT_EQ(f.CompanyName, "ACME CORP");
    EXPECT_EQ(f.RoomClass, "C");
    EXPECT_TRUE(f.lblExecPackage->isVisible());
    EXPECT_EQ(f.lblExecPackage->text(), "GOLD PACKAGE");
    // Filling the boxes while loading must not count as an edit by the clerk.
    EXPECT_FALSE(f.UnsavedChanges);
    EXPECT_TRUE(ws->messages().empty());
}

TEST_P(LoadTest, InPatientWithoutPackageOrOpenAdmissionShowsNothingAndSaysNothing)
{
    auto& f = openIn(inPatient("A001"));
    EXPECT_FALSE(f.lblExecPackage->isVisible());
    f.hide();
    // An unknown admission is not a failed load: the form still opens, but blank. As it is the
    // same form object as before, the checks below also prove that the earlier patient was wiped.
    auto& missing = openIn(inPatient("NOPE"));
    EXPECT_TRUE(missing.txtLname->text().isEmpty()) << "nothing left from the earlier opening";
    EXPECT_TRUE(missing.txtIdNum->text().isEmpty());
    EXPECT_TRUE(missing.DoctorCode.isEmpty());
    EXPECT_TRUE(ws->messages().empty());
}

TEST_P(LoadTest, InPatientFormLoadsVisitsAndWalkInsByItsPatientType)
{
    auto o = inPatient("V001");
    // The in-patient form keeps its own PatIdNum input, and the patient type decides where that
    // number is looked for: O among the visits, W among the walk-ins. Both show OPD for the room.
    o.PatientType = "O";
    auto& visit = openIn(o);
    EXPECT_EQ((QStringList{visit.txtIdNum->text(), visit.txtHospNum->text(), visit.txtLname->text(), visit.txtRoom->text()}),
              (QStringList{"V001", "H002", "REYES", "OPD"}));
    EXPECT_EQ(visit.DoctorCode, "D02");
    visit.hide();
    auto w = inPatient("W001");
    w.PatientType = "W";
    auto& walkIn = openIn(w);
    EXPECT_EQ((QStringList{walkIn.txtIdNum->text(), walkIn.txtLname->text(), walkIn.txtAge->text(), walkIn.txtRoom->text()}),
              (QStringList{"W001", "LIM", "33", "OPD"}));
    // A walk-in has no admission date on file, so the form shows today's.
    EXPECT_EQ(walkIn.txtAdmDate->text(), QDate::currentDate().toString("MM/dd/yyyy"));
}

TEST_P(LoadTest, OutPatientByVisit)
{
    auto& f = openOut(outPatient("V001"));
    EXPECT_EQ((QStringList{f.txtIdNum->text(), f.txtHospNum->text(), f.txtAdmDate->text(), f.txtLname->text(), f.txtFname->text(),
                           f.txtSex->text(), f.txtBdate->text(), f.txtRoom->text(), f.txtCompany->text(), f.txtDoctorID->text()}),
              (QStringList{"V001", "H002", "03/04/2024", "REYES", "JOSE", "M", "06/07/1950", "OPD", "ACME CORP", "D02"}));
    EXPECT_TRUE(f.txtDoctor->text().startsWith("CRUZ"));
    EXPECT_EQ(f.CompanyName, "ACME CORP");
    // Only A001 has a row in tbPatientHistory, so this visit has no weight to show.
    EXPECT_TRUE(f.txtWeight->text().isEmpty());
    EXPECT_TRUE(f.SeniorCitizen);
    EXPECT_TRUE(f.fmSenior->isVisible());
    // Nothing has been charged yet; saving opens after a code look-up, or with cash or ward rows.
    EXPECT_FALSE(f.cmdSave->isEnabled());
}

TEST_P(LoadTest, AVisitWhosePatientMasterDoesNotLoadShowsNoCompany)
{
    // The account ACC1 exists, but hospital number H404 has no patient master. The visit number
    // still shows, while the company stays blank along with the name.
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, AttendingDr1) "
                                    "VALUES ('V002', 'H404', ?, 'ACC1', 'D02')"),
                     {QDateTime(QDate(2024, 3, 4), QTime(9, 30))});
    auto& f = openOut(outPatient("V002"));
    EXPECT_EQ(f.txtIdNum->text(), "V002");
    EXPECT_TRUE(f.txtLname->text().isEmpty());
    EXPECT_TRUE(f.txtCompany->text().isEmpty());
    EXPECT_TRUE(f.CompanyName.isEmpty());
}

TEST_P(LoadTest, WalkInWithPaidAssessmentShowsItsItemsReadOnly)
{
    paidLine("OR123", 1, "HS", "E1", "1", "300");
    paidLine("OR123", 2, "HS", "E2", "1", "3000.5");
    auto& f = openOut(walkIn("W001", "OR123"));
    EXPECT_EQ((QStringList{f.txtIdNum->text(), f.txtHospNum->text(), f.txtLname->text(), f.txtRoom->text()}),
              (QStringList{"W001", "W001", "LIM", "OPD"}));
    EXPECT_TRUE(f.AccountNum.isEmpty());
    EXPECT_EQ(f.txtOrNo->text(), "OR123");
    EXPECT_TRUE(f.txtOrNo->isEnabled());
    EXPECT_TRUE(f.txtAmount->isEnabled());
    EXPECT_EQ(f.txtGross->text(), "3,300.50");
    EXPECT_EQ(f.txtAmount->text(), "3,300.50");
    // The header, the two paid lines and one blank row.
    EXPECT_EQ(f.grdInput->Rows(), 4);
    // The assessment stores an amount for the line but no unit price, so column 6 stays empty.
    EXPECT_EQ(rowTexts(f, 1), (QStringList{"HS", "E1", "ECG 12 LEADS", "STATION", "1", "", "300.00", "HS"}));
    for (int c = 1; c <= 11; ++c)
        EXPECT_TRUE(f.grdInput->isColumnLocked(c)) << c;
    // The rows are complete and locked, so the clerk can save without a look-up.
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdSavePrint->isEnabled());
    EXPECT_FALSE(f.fmSenior->isVisible());
}

TEST_P(LoadTest, CashOpeningWithoutItemsShowsAZeroTotal)
{
    auto& f = openOut(walkIn("W001", "OR404"));
    // The header and one blank row. The cash road writes its zero as ".00", unlike the "0.00" of a
    // ward opening without requests.
    EXPECT_EQ(f.grdInput->Rows(), 2);
    EXPECT_EQ(f.txtGross->text(), ".00");
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

TEST_P(LoadTest, InPatientCashRowsAreReadOnlyAndLeaveSaveDisabled)
{
    // The assessment belongs to W001 while the form is opened for A001: the lines are found by the
    // OR number, not by the patient.
    paidLine("OR9", 1, "HS", "E1", "2", "600");
    auto in = inPatient("A001");
    in.CashBasis = true;
    in.CashOrNum = "OR9";
    auto& f = openIn(in);
    // 600.00 is the amount of the whole line and is not multiplied by the quantity of 2. The type
    // reads ROUTINE here, where the out-patient form writes STATION.
    EXPECT_EQ(rowTexts(f, 1), (QStringList{"HS", "E1", "ECG 12 LEADS", "ROUTINE", "2", "", "600.00", "HS"}));
    EXPECT_EQ(f.CashTotal, platform::Money::fromInt(600));
    EXPECT_EQ(f.txtAmount->text(), "600.00");
    for (int c = 1; c <= 8; ++c)
        EXPECT_TRUE(f.grdInput->isColumnLocked(c)) << c;
    EXPECT_FALSE(f.cmdSave->isEnabled());
}

// ---- The ward's requests ----

TEST_P(LoadTest, WardExamsOfAnInPatientArePricedByRoomClassForTheirQuantity)
{
    // The ward left the amounts at 0, so the prices below can come only from the catalogue.
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    wardRequest("N2", "A001", "I", "E2", "2", "0");
    wardRequest("N3", "A001", "I", "E9", "1", "55"); // not in the catalogue
    auto& f = openIn(inPatient("A001", true));
    ASSERT_EQ(f.grdInput->Rows(), 5);
    // Room class C takes RateC: 300 x 1 for the ECG and 3000 x 2 = 6000 for the echo. E9 has no
    // catalogue entry, so its price and amount stay blank and the ward's 55 is not used. The total
    // is 6300.00.
    EXPECT_EQ(rowTexts(f, 1), (QStringList{"HS", "E1", "ECG 12 LEADS", "ROUTINE", "1", "300.00", "300.00", "HS"}));
    EXPECT_EQ(rowTexts(f, 2), (QStringList{"HS", "E2", "2D ECHO", "ROUTINE", "2", "3000.00", "6000.00", "HS"}));
    EXPECT_EQ(rowTexts(f, 3), (QStringList{"HS", "E9", "", "ROUTINE", "1", "", "", "HS"}));
    EXPECT_EQ(f.txtGross->text(), "6300.00");
    // The list is indexed by grid row, with an empty entry for the header, so that row 1 belongs
    // to N1. Moving the rows without the list would tie a charge to the wrong request.
    EXPECT_EQ(f.NurseRequestNums, (QStringList{"", "N1", "N2", "N3"}));
    // The doctor on the ward's request takes the place of the attending D01.
    EXPECT_EQ(f.txtDoctorID->text(), "D02");
    EXPECT_TRUE(f.txtDoctor->text().startsWith("CRUZ"));
    EXPECT_TRUE(f.UnsavedChanges);
    EXPECT_EQ(f.grdInput->Row(), 1);
    EXPECT_EQ(f.grdInput->Col(), col::Code);
    EXPECT_FALSE(f.grdInput->isColumnLocked(col::Code)) << "more exams can still be typed";
    EXPECT_FALSE(f.cmdSave->isEnabled()) << "the nurse communication file enables them";
    EXPECT_TRUE(ws->messages().empty());
}

// What decides the rate of a ward exam, and the amount expected. The out-patient test leaves room
// empty, as a visit has none.
struct RateCase {
    const char* name;
    const char* room;
    bool hmoAccount;
    bool foundation;
    QString amount; // of two ECGs
};

TEST_P(LoadTest, WardExamRateOfAnInPatient)
{
    // For two ECGs, class C gives 2 x 300, the HMO account 2 x 800 (rate H) and the foundation 2 x
    // 600 (rate F). When both apply to an in-patient, the foundation wins. Class Z has no rate, so
    // the amount stays blank.
    const RateCase cases[] = {
        {"class C", "R101", false, false, "600.00"},
        {"HMO", "R101", true, false, "1600.00"},
        {"foundation over HMO", "R101", true, true, "1200.00"},
        {"class outside A-H", "R900", false, false, ""},
    };
    wardRequest("N1", "A001", "I", "E1", "2", "0");
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('A001', 'QX')"));
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Room, account class and session flag are set anew on each pass, so that no case inherits
        // them from the one before.
        ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET RoomID = ? WHERE IdNum = 'A001'"), {QString::fromLatin1(c.room)});
        ws->db().execute(QStringLiteral("DELETE FROM Build_File..tbCoAccountClass"));
        if (c.hmoAccount)
            ws->db().execute(QStringLiteral("INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('ACC1', 'P')"));
        ws->session().gIsVarsenne = c.foundation;
        auto& f = openIn(inPatient("A001", true));
        EXPECT_EQ(f.grdInput->TextMatrix(1, col::Amount), c.amount);
        f.hide();
    }
}

TEST_P(LoadTest, WardExamsOfAnOutPatientKeepTheWardsAmountUnlessARateReplacesIt)
{
    // The ward's 150 is for the whole line of two and is shown as it stands. The foundation gives
    // 2 x 600 and the HMO 2 x 800; when both apply, the HMO wins, the reverse of the in-patient
    // form.
    const RateCase cases[] = {
        {"stored", "", false, false, "150.00"},
        {"foundation", "", false, true, "1200.00"},
        {"HMO over foundation", "", true, true, "1600.00"},
    };
    wardRequest("N1", "V001", "O", "E1", "2", "150");
    // Not in the catalogue, so no rate can replace it: the ward's 75 stays through all three
    // cases.
    wardRequest("N2", "V001", "O", "E9", "1", "75");
    // The visit carries its own flag throughout; the session flag set in the loop switches the
    // foundation rate on and off.
    ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET Varsenne = 1 WHERE IdNum = 'V001'"));
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ws->db().execute(QStringLiteral("DELETE FROM Build_File..tbCoAccountClass"));
        if (c.hmoAccount)
            ws->db().execute(QStringLiteral("INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('ACC1', 'P')"));
        ws->session().gIsVarsenne = c.foundation;
        auto& f = openOut(outPatient("V001", true));
        EXPECT_EQ(f.grdInput->TextMatrix(1, col::Amount), c.amount);
        EXPECT_EQ(rowTexts(f, 2), (QStringList{"HS", "E9", "", "STATION", "1", "75.00", "75.00", "HS"}));
        f.hide();
    }
}

TEST_P(LoadTest, WardRowsOfAnOutPatientCannotTakeANewTypedRow)
{
    // The empty doctor is stored as NULL, which the form shows as code 0 and name 0.
    wardRequest("N1", "V001", "O", "E1", "1", "150", QString());
    auto& f = openOut(outPatient("V001", true));
    // With these columns locked no new exam can be typed, but the ward's quantity can still be
    // corrected.
    for (int c : {col::Code, col::Description, col::Type, col::Amount, col::Revenue})
        EXPECT_TRUE(f.grdInput->isColumnLocked(c)) << c;
    EXPECT_FALSE(f.grdInput->isColumnLocked(col::Quantity));
    EXPECT_EQ(f.txtDoctorID->text(), "0") << "a ward row without a doctor";
    EXPECT_EQ(f.txtDoctor->text(), "0");
    EXPECT_EQ(f.grdInput->Col(), col::DeptId);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdSavePrint->isEnabled());
    EXPECT_TRUE(f.UnsavedChanges);
    EXPECT_EQ(f.txtGross->text(), "150.00");
}

TEST_P(LoadTest, WardRoadWithNoWaitingRequestStillMarksTheFormUnsaved)
{
    auto& in = openIn(inPatient("A001", true));
    EXPECT_EQ(in.grdInput->Rows(), 2);
    // The ward road itself marks the form as changed, whether or not it finds a request.
    EXPECT_TRUE(in.UnsavedChanges);
    EXPECT_EQ(in.txtGross->text(), "0.00");
    // Six empty entries although the grid has only its header and one blank row; the list is not
    // sized by the rows found.
    EXPECT_EQ(in.NurseRequestNums, QStringList(6, QString()));
    auto& out = openOut(outPatient("V001", true));
    EXPECT_TRUE(out.UnsavedChanges);
    EXPECT_TRUE(out.cmdSave->isEnabled());
}

TEST_P(LoadTest, AWardRequestAlreadyChargedOrOfAnotherDepartmentIsNotLoaded)
{
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    wardRequest("N2", "A001", "I", "E2", "1", "0");
    ws->db().execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = 'N1'"));
    wardRequest("N3", "A001", "I", "E1", "1", "0");
    ws->db().execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RevenueID = 'LB' WHERE RequestNum = 'N3'"));
    // The procedure is called directly, and the blank after A001 must not keep it from matching.
    // N1 is no longer waiting and N3 belongs to LB, which leaves N2.
    const auto rows = ws->db().call(QStringLiteral("Cardio..sp_hrtcommsearchexam"), {QStringLiteral("A001 ")});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text(u"RequestNum"), "N2");
    EXPECT_EQ(rows.first().text(u"exam"), "2D ECHO");
    EXPECT_EQ(rows.first().text(u"quantity"), "1");
}

TEST_P(LoadTest, ALoadThatFailsOnTheDatabaseSaysSoAndShowsNoForm)
{
    const QString name = QStringLiteral("Cardio..sp_hrtcommsearchexam");
    // A copy, since registering under the same name below replaces the procedure for the whole
    // process.
    const platform::db::Procedure working = *platform::db::findProcedure(name);
    platform::db::registerProcedure(name, [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
        throw platform::db::DbError(QStringLiteral("connection lost"));
    });
    // Not through openIn, which expects the opening to succeed.
    const bool opened = requests::showInPatientRequest(inPatient("A001", true), {false, 1180});
    // Put back before the first check, because a failed ASSERT leaves the test at once and would
    // hand the broken procedure to the tests that follow.
    platform::db::registerProcedure(name, working);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(frmRequest::instance().isOpen());
    ASSERT_EQ(ws->messages().size(), 1u);
    EXPECT_TRUE(ws->messages()[0].text.startsWith("ERROR : ")) << ws->messages()[0].text.toStdString();
    // The failed load must leave nothing that blocks the shared form from opening again.
    EXPECT_TRUE(openIn(inPatient("A001", true)).isOpen()) << "the next opening loads afresh";
}

INSTANTIATE_TEST_SUITE_P(Backends, LoadTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
