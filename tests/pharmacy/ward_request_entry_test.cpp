// The patient part and item entry of the ward request forms, typed as a clerk
// types them; and the registered out-patient search.
#include "pharmacy/cls_outpatient_search.h"
#include "pharmacy/frm_registered_opd.h"
#include "pharmacy/ward_request_fixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace support {
namespace {

using pharmacy::pharmacySetting;
using pharmacy::supplySetting;

// Drives the ward request form by key presses and checks messages, cursor position and cell
// contents after each Enter. Tests on the form call open and then loadPatient, since the grid is
// locked until a patient is accepted; type then fills the cell the cursor is on. The out-patient
// search test leaves the form aside and calls clsOutpatientSearch directly, answering its picker
// dialog from a handler. SetUp builds a new workstation for each test, so rows changed in one do
// not reach another.
class WardEntryTest : public WardRequestTest {};

// Each refusal names itself, keeps the item entry locked and leaves the
// boxes as they were, so nothing can be posted for the refused account.
TEST_P(WardEntryTest, RefusedPatientsLeaveNothingToPost)
{
    // The supply flag picks the form, while outPatient and typed go to loadPatient. The setup is
    // one SQL statement run on top of the fixture's rows, and message is compared as a whole, line
    // breaks and trailing blanks included.
    struct Case {
        const char* name;
        bool supply;
        bool outPatient;
        const char* typed;
        const char* setup;
        const char* message;
    };
    // The in-patient cases type nothing, because the scripted search answers A001 whatever the
    // name box holds. A NULL Askcashbasis is expected to refuse an out-patient just as a set one
    // does. The revoked case needs no setup, since the fixture stores V002 with the status 'R '.
    const Case cases[] = {
        {"cash basis", true, false, "", "INSERT INTO Patient_Data..tbPatient2 (IdNum, Askcashbasis, OkeyPH) VALUES ('A001', 1, 1)",
         "Patient's account has been placed under cash basis."},
        {"closed for pharmacy", true, false, "", "INSERT INTO Patient_Data..tbPatient2 (IdNum, Askcashbasis, OkeyPH) VALUES ('A001', 0, 0)",
         "Patient's account has already been closed."},
        {"out-patient on cash basis", true, true, "V001",
         "INSERT INTO Patient_Data..tbPatient2 (IdNum, Askcashbasis) VALUES ('V001', NULL)",
         "Cannot post charges because the patient's account has been made under cash basis. "},
        {"billed visit", false, true, "", "UPDATE Patient_Data..tbOutPatient SET BillingDate = '2024-03-05 08:00:00' WHERE IdNum = 'V001'",
         "Cannot post charges because the patient's account has already been closed. \r\nPlease contact BILLING DEPARTMENT for further "
         "instructions."},
        {"revoked with a trailing blank", true, true, "V002", "", "Patient's Registration is Revoked."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both resets undo the setup of the case before; otherwise the cash basis row of A001
        // would still be there when the next case describes the same account.
        ws->db().execute(QStringLiteral("DELETE FROM Patient_Data..tbPatient2"));
        ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET BillingDate = NULL"));
        if (*k.setup)
            ws->db().execute(QString::fromLatin1(k.setup));
        ws->clearMessages();
        // The pharmacy form opens the picker: it picks V001.
        ws->onModal(QStringLiteral("frmRegisteredOPD"), [](QWidget* w) {
            // The cast relies on the dialog name given to onModal. Only the billed visit opens the
            // pharmacy form, so only that case gets here.
            auto* picker = static_cast<pharmacy::frmRegisteredOPD*>(w);
            picker->show();
            picker->cmbSearch->setCurrentIndex(1);
            picker->txtSearch->setText(QStringLiteral("V001"));
            QTest::keyClick(picker->txtSearch, Qt::Key_Return);
            QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
            return 1;
        });
        // A new form for each case, so the empty boxes checked below cannot be left over from an
        // earlier patient.
        open(k.supply ? supplySetting() : pharmacySetting());
        loadPatient(k.outPatient, QString::fromLatin1(k.typed));
        EXPECT_EQ(ws->messageTexts(), QStringList{QString::fromLatin1(k.message)});
        EXPECT_FALSE(form->mshflexEntry->isEnabled());
        EXPECT_EQ(form->txtIdNum->text(), QString());
        EXPECT_EQ(form->txtPname->text(), QString());
    }
    EXPECT_EQ(logLines(), 0);
}

// Covers the change of patient half way through a row: the refusal must leave the old patient, the
// item already typed and the cursor in place, so that the row can still be finished and posted for
// A001.
TEST_P(WardEntryTest, ARefusedPatientAfterAnAcceptedOneKeepsTheAcceptedOne)
{
    // A001 has no row in this table and is accepted; only A002, picked further down, is refused.
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (IdNum, Askcashbasis, OkeyPH) VALUES ('A002', 1, 1)"));
    open(supplySetting());
    loadPatient(false, QStringLiteral("dela"));
    EXPECT_EQ(section->typed, QStringLiteral("dela")) << "the name box keeps the text as typed";
    EXPECT_EQ(form->txtPname->text(), QStringLiteral("DELA PENA, MARIA LUZ"));
    type(QStringLiteral("201"));
    section->picked = {QStringLiteral("H003"), QStringLiteral("A002"), QStringLiteral("REYNA"), QStringLiteral("ANA"), QStringLiteral("B"),
                       QStringLiteral("D")};
    // Nothing is typed this time. Enter alone repeats the search, and the script now answers A002.
    loadPatient();
    EXPECT_EQ(form->txtIdNum->text(), QStringLiteral("A001"));
    EXPECT_EQ(form->txtPname->text(), QStringLiteral("DELA PENA, MARIA LUZ"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("201"));
    EXPECT_TRUE(form->txtAgeSex->text().isEmpty());
    // The rows go to the accepted patient, never to the refused one.
    type(QStringLiteral("2"));
    // The 2 went into Quantity, where the cursor had waited since 201 was entered, so the row is
    // complete and can be saved.
    QTest::mouseClick(form->cmdMedOption[0], Qt::LeftButton);
    const auto posted = ws->db().query(QStringLiteral("SELECT IdNum, Amount FROM Station..tbNurseLogBook"));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().text(u"IdNum"), QStringLiteral("A001"));
    // Two of item 201 at the in-patient price of 8 make 16; the out-patient price of 10 would give
    // 20.
    EXPECT_EQ(posted.first().money(u"Amount").toText(), QStringLiteral("16.0000")) << "a confined patient's supply at the in-patient price";
}

// Walks row 1 from left to right: column 1 is the code, 2 the description, 3 Freq., 4 Quantity and
// 5 the amount. The steps depend on each other, because each accepted Enter moves the cursor to
// where the next text is typed.
TEST_P(WardEntryTest, CodeEnterOutcomes)
{
    open(pharmacySetting());
    loadPatient();
    // "00" moves on to Item Description before any code, looking nothing up.
    type(QStringLiteral("00"));
    // The point is column first, then row, the reverse of cell, so this is Item Description on row
    // 1.
    EXPECT_EQ(at(), QPoint(2, 1));
    QTest::keyClick(form->txtEntry, Qt::Key_Home);
    EXPECT_EQ(at(), QPoint(1, 1));
    // Not found, inactive: the text stays, the cursor too.
    for (const auto& [code, message] : {std::pair{"999", "Code Not Exists!"}, std::pair{"103", "Record is inactive...please reenter..."}}) {
        // Both refusals run in the same cell, so the message of the first must not be counted with
        // the second.
        ws->clearMessages();
        type(QString::fromLatin1(code));
        EXPECT_EQ(ws->messageTexts(), QStringList{QString::fromLatin1(message)});
        EXPECT_EQ(form->txtEntry->text(), QString::fromLatin1(code));
        EXPECT_EQ(at(), QPoint(1, 1));
        EXPECT_EQ(cell(1, 1), QString()) << "nothing typed reaches the cell without its Enter";
        QTest::keyClick(form->txtEntry, Qt::Key_Right); // reloads the cell
        EXPECT_EQ(form->txtEntry->text(), QString());
    }
    type(QStringLiteral("101"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("PARACETAMOL 500MG"));
    EXPECT_EQ(at(), QPoint(3, 1)) << "Item Description is passed over once a code was entered";
    ws->clearMessages();
    type(QStringLiteral("XX"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Dosage Code Does not Exist !")});
    // Right reloads the cell and drops the refused XX, so that TID is not typed behind it.
    QTest::keyClick(form->txtEntry, Qt::Key_Right);
    type(QStringLiteral("TID"));
    // Quantity 3 from the dosage: the row is complete and priced at 3 x 12.5.
    EXPECT_EQ(cell(1, 5), QStringLiteral("37.5"));
    // The heading, the finished row 1 and a new blank row 2. The steps on row 2 further down need
    // that row, hence the assert.
    ASSERT_EQ(form->mshflexEntry->Rows(), 3);
    for (const char* refused : {"0", "", "A"}) {
        ws->clearMessages();
        form->mshflexEntry->setCurrentCell(1, 4);
        // One Backspace is enough, because the editor holds no more than one character here. For
        // the empty case Enter then meets an empty box, and the cell must still keep its 3.
        QTest::keyClick(form->txtEntry, Qt::Key_Backspace);
        type(QString::fromLatin1(refused));
        EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Quantity should be greater than zero!")}) << refused;
        EXPECT_EQ(cell(1, 4), QStringLiteral("3"));
    }
    // Row 2: the item of row 1 is refused there, and row 1's own code is
    // not refused on row 1 even with the same code below it.
    form->mshflexEntry->setCurrentCell(2, 1);
    ws->clearMessages();
    type(QStringLiteral("101"));
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Can't Request the Same Medicine!")});
    // Unlike an unknown or inactive code, a duplicate is removed from the editor as well.
    EXPECT_EQ(form->txtEntry->text(), QString());
    // The last row is compared too, and a row never with itself.
    form->mshflexEntry->setTextMatrix(2, 1, QStringLiteral("102"));
    form->mshflexEntry->setCurrentCell(1, 1);
    // True means that another row has the code. With row 1 current, 102 is found in row 2 in spite
    // of the trailing blank, while 101 stands only in row 1 itself and gives false.
    EXPECT_TRUE(form->Check_Code(QStringLiteral("102 ")));
    EXPECT_FALSE(form->Check_Code(QStringLiteral("101")));
}

TEST_P(WardEntryTest, DecliningAnItemRequestedBeforeEmptiesItsCode)
{
    // The earlier request goes in through the stored procedure, so no form has to post it first.
    // It is dated the day before the pinned server clock, and the message must quote that date.
    ws->db().call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
                  {QStringLiteral("H001"), QStringLiteral("A001"), QStringLiteral("I"), QStringLiteral("101"), QStringLiteral("12.5"),
                   QStringLiteral("1"), QStringLiteral("OD"), QStringLiteral("PH"), QStringLiteral("03/04/2024 10:00:00 AM"),
                   QStringLiteral("PH"), QString(), QString(), QStringLiteral("1001"), QString(), QString(), QStringLiteral("HS"),
                   QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0});
    open(pharmacySetting());
    loadPatient();
    // The answer has to be queued before the code is typed, because the question comes up while
    // Enter is being handled.
    ws->answerMessages({platform::ui::vbCancel});
    type(QStringLiteral("101"));
    ASSERT_EQ(ws->messages().size(), 1u);
    EXPECT_TRUE(ws->messages()[0].text.startsWith(QStringLiteral(" The Item is already requested at 03/04/2024")));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(form->txtEntry->text(), QString());
    EXPECT_FALSE(form->CompleteRow(1));
}

// Three searches in turn: an exact visit number that needs no dialog, part of a last name that
// opens it, and a name without a match. The dialog handlers return 1 after a selection and 0 after
// a close.
TEST_P(WardEntryTest, RegisteredOutPatientSearch)
{
    // One visit of that number, registration revoked or not: no picker.
    bool pickerShown = false;
    // Registered before the search by number, which must not trigger it; the flag shows whether it
    // ran. The search by name then uses the same handler.
    ws->onModal(QStringLiteral("frmRegisteredOPD"), [&](QWidget* w) {
        pickerShown = true;
        auto* picker = static_cast<pharmacy::frmRegisteredOPD*>(w);
        picker->show();
        EXPECT_EQ(picker->txtSearch->text(), QStringLiteral("REY"));
        EXPECT_TRUE(picker->chkCurrent->isChecked());
        // Current only: REYES (V001); V002 of REYNA is revoked.
        EXPECT_EQ(picker->grdTable->TextMatrix(1, 1), QStringLiteral("V001"));
        EXPECT_EQ(picker->grdTable->TextMatrix(2, 1), QString());
        // The click clears the box, and the revoked visit V002 joins the list below V001.
        QTest::mouseClick(picker->chkCurrent, Qt::LeftButton);
        EXPECT_EQ(picker->grdTable->TextMatrix(2, 1), QStringLiteral("V002"));
        EXPECT_EQ(picker->grdTable->TextMatrix(0, 2), QStringLiteral("Last Name"));
        // Down leaves the search box for the grid, and Enter there takes the first row, V001, as
        // the results of byName confirm.
        QTest::keyClick(picker->txtSearch, Qt::Key_Down);
        QTest::keyClick(picker->grdTable, Qt::Key_Return);
        return 1;
    });
    pharmacy::clsOutpatientSearch byNumber;
    ASSERT_TRUE(byNumber.ValidatePatient(QStringLiteral("V002")));
    EXPECT_FALSE(pickerShown);
    EXPECT_EQ(byNumber.LastName(), QStringLiteral("REYNA"));

    pharmacy::clsOutpatientSearch byName;
    ASSERT_TRUE(byName.ValidatePatient(QStringLiteral("REY")));
    EXPECT_TRUE(pickerShown);
    EXPECT_EQ(byName.Idnumber(), QStringLiteral("V001"));
    EXPECT_EQ(byName.HospitalNumber(), QStringLiteral("H002"));
    // The admission stamp of 4 March 2024, 09:30 is returned as two texts, the time on a 12-hour
    // clock with no blank before AM.
    EXPECT_EQ(byName.AdmDate(), QStringLiteral("03/04/2024"));
    EXPECT_EQ(byName.AdmTime(), QStringLiteral("09:30AM"));
    EXPECT_EQ(byName.CivilStatus(), QStringLiteral("1")) << "an empty civil status reads as 1";
    EXPECT_TRUE(byName.DcrDate().isEmpty() && byName.BillingDate().isEmpty());

    // A search that finds nothing cannot be selected; closing answers no visit.
    ws->onModal(QStringLiteral("frmRegisteredOPD"), [](QWidget* w) {
        auto* picker = static_cast<pharmacy::frmRegisteredOPD*>(w);
        picker->show();
        EXPECT_FALSE(picker->cmdSelect->isEnabled());
        // Enter on a grid without matches must not count as a choice, so the dialog is still there
        // for the Close click.
        QTest::keyClick(picker->grdTable, Qt::Key_Return);
        QTest::mouseClick(picker->cmdClose, Qt::LeftButton);
        return 0;
    });
    pharmacy::clsOutpatientSearch none;
    EXPECT_FALSE(none.ValidatePatient(QStringLiteral("NOBODY")));
    EXPECT_TRUE(none.Idnumber().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, WardEntryTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
} // namespace support
