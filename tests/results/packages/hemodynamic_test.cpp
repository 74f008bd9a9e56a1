// The hemodynamic study of a package, driven as a technician drives it: what
// each save sends in which position, what a stored result shows again (read
// back by the package's letter), what the prints hand the report, the saves
// that fail, and the road from the package exam picker.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/rich_text_box.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "server/exam_tables/exam_packages.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// Turns the recorded arguments of a call into plain texts, so that a test can check values and
// positions with one list comparison. An invalid or null value becomes an empty text and cannot be
// told from one here.
QStringList texts(const QVariantList& values)
{
    QStringList out;
    // Dates are cut to the minute in a fixed format, so 14:05:00 reads "2026-12-22 14:05" and the
    // comparison does not depend on how a date prints by default.
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// Each test gets its own workstation with a request Q1 on the package PKH. Tests open the form
// through open(), act on it in a script, and afterwards read the database, the recorded calls, the
// messages and what was printed.
class HemodynamicTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The request is seeded first, since the updates below turn those seeded rows from a single
    // exam into a package.
    HemodynamicTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // Q1 is a cath package holding the hemodynamic study.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKH', 'CATH PACKAGE', NULL, 1), "
                   "('HD01', 'HEMODYNAMIC STUDY', 'J', 0)");
        // Ties the study HD01 to the package PKH. The package picker test finds the study in its
        // grid with the letter J given above.
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKH', 'HS', 'HD01', 'HEMODYNAMIC STUDY')");
        // The request now names the package and not the study, and carries no letter of its own.
        // Saves therefore send "PKH" as the item, and an empty letter for a new result.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKH', FormType = NULL");
        // The nurse rows are moved to the same item as the request, because the save tests look
        // for their status change.
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKH'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKH'");
        // Gives employee 1001 a name that differs from the signed-in user's "DELA CRUZ, ANA M". A
        // test that sees "LUNA, ROSA T" knows the name was read from this table, and the blanks
        // around LUNA show that it is trimmed.
        db.execute("UPDATE Password..tbPasswordMain SET LastName = ' LUNA ', FirstName = 'ROSA', MiddleName = 'T' WHERE EmployeeID = '1001'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Has to come before the first open(), which asks ResultForms for the form by its name.
        installPackageForms();
        // Stands in for the report viewer: it notes the window title and the rendered page and
        // returns at once, so a print does not wait for a user.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            // With no report in the session the page is left empty, so a test on its content fails
            // plainly instead of crashing.
            html = ws.session().gReport ? ws.session().gReport->html() : QString();
            return 0;
        });
    }
    // The reports folder is shared by the process, so it is cleared for the tests that follow.
    ~HemodynamicTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the package picker does, the script acting on it shown;
    // true when the form was still open after the script.
    bool open(bool showRecord, std::function<void(frmAddHemodynamic&)> act, const QString& hospNum = "H1", const QString& idNum = "V1")
    {
        bool stillOpen = false;
        // The script has to be registered before the form is opened, because openResultForm below
        // is what brings up the modal window and so runs it.
        ws.onModal("frmAddHemodynamic", [&](QWidget* w) {
            auto* f = static_cast<frmAddHemodynamic*>(w);
            // Shown and made the active window first: the scripts rely on keyboard focus, and
            // focusWidget() reports on the active window.
            f->show();
            QApplication::setActiveWindow(f);
            act(*f);
            // Read before the close() below, which would hide the form anyway. This is how a test
            // tells a save that closed the form from one that left it open.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make("frmAddHemodynamic");
        // A missing form is reported as a failure, and the check after it keeps the null pointer
        // from being used.
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, hospNum, idNum, "Q1"});
        return stillOpen;
    }
    // The technician's entry: the fellow by code and Enter, the interpretation typed.
    static void enter(frmAddHemodynamic& f, const char* interpretation = "Normal pressures; patient's LV fine")
    {
        // The code is typed and confirmed with Enter, so the look-up of the reader runs as it
        // would at the desk; setting the text directly would skip it.
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        // Ctrl+End puts the caret behind any text already loaded, so typing adds to it. A stored
        // "first" followed by " again" becomes "first again".
        QTest::keyClick(f.rtfInterpretation, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.rtfInterpretation, interpretation);
    }
    support::Workstation ws;
    // Titles of the report windows in the order they were opened; an empty list means nothing was
    // printed.
    QStringList printed;
    // The page of the latest print, overwritten by the next one.
    QString html;
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(HemodynamicTest, ANewResultSendsThirteenLogBookValuesAndTheSixOfTheStudy)
{
    // The recorders have to exist before the form saves, as they collect the arguments of calls
    // made from now on.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamHemodynamic");
    QDateTime picked;
    const bool stillOpen = open(false, [&](frmAddHemodynamic& f) {
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        // Read back from the box and not taken from the literal, so the stored date is compared at
        // the end with exactly what the form held.
        picked = f.txtResultDate->Value().toDateTime();
        enter(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    }, "H1 ", "V1 ");
    // A successful save closes the form by itself.
    EXPECT_FALSE(stillOpen);
    // ASSERT and not EXPECT, because the next check reads calls[0] and must not run on an empty
    // list.
    ASSERT_EQ(logBook.calls.size(), 1);
    // The numbers of the boxes trimmed, the doctor codes as the boxes hold them, one empty text after the reader.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKH", "12/20/2026 09:00:00 AM", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "R1", ""}));
    ASSERT_EQ(study.calls.size(), 1);
    // The hospital and admission numbers as the opener handed them over; the interpretation as typed.
    EXPECT_EQ(texts(study.calls[0]),
              (QStringList{"0", "Q1", "H1 ", "V1 ", "2026-12-22 14:05", "Normal pressures; patient's LV fine"}));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    // One of the two waiting nurse log rows moves to W. Tests in which no status may change count
    // two rows still at X.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT ResultBy FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "1001");
    // The reader's code goes to CardioID, while the fellow's column and the verifier stay empty
    // although the form has a reader. These two checks pin down which column each position
    // reaches.
    EXPECT_EQ(one(db, "SELECT CardioID FROM Cardio..tbHrtLogBook"), "R1");
    EXPECT_EQ(one(db, "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"), "");
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "");
    // The full date is compared here, not the text cut to the minute that the argument lists use.
    EXPECT_EQ(db.query("SELECT ResultDate FROM Cardio..tbHrt_ExamHemodynamic").first().dateTime(u"ResultDate"), picked);
}

// The first value of each call tells a new row from a stored one, "0" or "1", and each procedure
// gets it from its own table. Here the log book has a row from the start and the study has none.
TEST_P(HemodynamicTest, EachCallsModeFollowsItsOwnTableAndAStoredSaveLeavesTheStatusAlone)
{
    auto& db = ws.db();
    // Another exam of the package filed the log-book row first: the form opens as stored.
    db.execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, DoctorID, CardioID, UserID, FormType, PatientType, "
               "TransDate, ResultDate) VALUES ('Q1', 'H1', 'V1', 'PKH', 'D1', '', '1001', 'A', 'O', '2026-12-20 09:00:00', '2026-12-21 08:00:00')");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamHemodynamic");
    // The first pass creates the study and the second updates it. The form is opened anew each
    // time, so the second pass works from what the first one stored.
    for (int save = 0; save < 2; ++save)
        open(true, [&](frmAddHemodynamic& f) {
            // The second text is added to the loaded one, which proves that the second opening
            // showed the stored interpretation before saving.
            enter(f, save ? " again" : "first");
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        });
    ASSERT_EQ(logBook.calls.size(), 2);
    ASSERT_EQ(study.calls.size(), 2);
    // The log book is already "1" on the first save while the study is still "0", so one flag
    // shared by both calls would fail here.
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(study.calls[0][0].toString(), "0");
    EXPECT_EQ(study.calls[1][0].toString(), "1");
    // Position 10 is the letter. The stored row's "A" is sent back unchanged, where a new result
    // sends an empty text.
    EXPECT_EQ(logBook.calls[1][10].toString(), "A");
    // The second save changed the row it found instead of adding another.
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamHemodynamic"), 1);
    EXPECT_EQ(one(db, "SELECT Interpretation FROM Cardio..tbHrt_ExamHemodynamic"), "first again");
    // The request and both nurse rows keep their X, because the log book row existed before the
    // first save.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
}

// ---- Loads ----

TEST_P(HemodynamicTest, ANewResultStartsFromTheRequestAndTheServersClock)
{
    // The new name can only come from the catalogue, so the window title shows that the form reads
    // it there by the package's code.
    ws.db().execute("UPDATE Build_File..tbCoHsExam SET HSExam = 'CARDIAC CATH PACKAGE' WHERE HsExamID = 'PKH'");
    // The minute of slack allows for a date box that drops the seconds: a form opened at 14:05:30
    // and showing 14:05:00 still lies after 14:04:30.
    const QDateTime before = ws.db().serverNow().addSecs(-60);
    open(false, [&](frmAddHemodynamic& f) {
        EXPECT_EQ(f.windowTitle(), "CARDIAC CATH PACKAGE");
        EXPECT_EQ(f.doctor->code->text(), "D1");
        EXPECT_EQ(f.doctor->name->text(), "DR. JOSE REYES");
        EXPECT_TRUE(f.reader->code->text().isEmpty());
        EXPECT_TRUE(f.rtfInterpretation->Text().isEmpty());
        EXPECT_GE(f.txtResultDate->Value().toDateTime(), before);
        EXPECT_EQ(f.hospital->txtTransDate->text(), "12/20/2026 09:00:00 AM");
        // A new result shows the signed-in user's name, not the LUNA stored for the same employee
        // in the password table.
        EXPECT_EQ(f.txtUserName->text(), "DELA CRUZ, ANA M");
        EXPECT_EQ(f.txtCivilStatus->text(), "Single");
        EXPECT_EQ(f.pos(), QPoint(0, 0));
    });
    // An exam the catalogue does not know keeps the form's own caption.
    ws.db().execute("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID = 'PKH'");
    open(false, [&](frmAddHemodynamic& f) { EXPECT_EQ(f.windowTitle(), "Hemodynamic Cardiovascular Laboratory"); });
}

TEST_P(HemodynamicTest, AStoredResultIsReadBackByTheLogBooksLetterWhateverThePackagesLetterIs)
{
    // The result is stored through the form itself, so the later openings read back rows written
    // by a real save.
    open(false, [&](frmAddHemodynamic& f) {
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enter(f, "Elevated PCWP");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    auto& db = ws.db();
    // From here on the stored result belongs to T9 while the session's user is still 1001. The
    // form must show the one who entered the result, not the one looking at it.
    db.execute("UPDATE Password..tbPasswordMain SET EmployeeID = 'T9'");
    // The log book gets a date different from the study's 22 December, so the checks below can
    // tell which of the two tables the shown date came from.
    db.execute("UPDATE Cardio..tbHrtLogBook SET UserID = 'T9', ResultDate = '2026-12-01 07:00:00'");
    CallRecorder search("Cardio..sp_hrtsearchresult");
    // An empty letter, one padded with a blank, and one that differs from the study's J all have
    // to find the same result.
    for (const char* letter : {"", "J ", "A"}) {
        SCOPED_TRACE(letter);
        db.execute("UPDATE Cardio..tbHrtLogBook SET FormType = ?", {QString::fromLatin1(letter)});
        // Emptied on each pass, so that the count of one below speaks for this opening alone.
        search.calls.clear();
        open(true, [&](frmAddHemodynamic& f) {
            EXPECT_EQ(f.rtfInterpretation->Text(), "Elevated PCWP");
            // The study's own date wins over the 1 December written to the log book.
            EXPECT_EQ(f.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
            EXPECT_EQ(f.reader->name->text(), "DR. ANA SANTOS");
            EXPECT_EQ(f.doctor->name->text(), "DR. JOSE REYES");
            EXPECT_EQ(f.txtUserID->text(), "T9");
            EXPECT_EQ(f.txtUserName->text(), "LUNA, ROSA T");
            EXPECT_EQ(f.windowTitle(), "CATH PACKAGE");
        });
        ASSERT_EQ(search.calls.size(), 1);
        // The letter is sent trimmed and ahead of the request number, so "J " arrives as "J".
        EXPECT_EQ(texts(search.calls[0]), (QStringList{QString::fromLatin1(letter).trimmed(), "Q1"}));
    }
    // Without a stored study the log book's date stands and the interpretation is empty.
    db.execute("DELETE FROM Cardio..tbHrt_ExamHemodynamic");
    // The log book row is still there, so the form opens as stored and falls back to that row's
    // date of 1 December 07:00.
    open(true, [&](frmAddHemodynamic& f) {
        EXPECT_TRUE(f.rtfInterpretation->Text().isEmpty());
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(7, 0)));
    });
    // Saving it replaces the one who entered it with the current user.
    open(true, [&](frmAddHemodynamic& f) {
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // The form can still be read after the save has closed it, because it lives until this
        // script returns.
        EXPECT_EQ(f.txtUserID->text(), "1001");
    });
    EXPECT_EQ(one(db, "SELECT UserID FROM Cardio..tbHrtLogBook"), "1001");
}

// ---- The patient panel, the look-ups and the keys of the frame ----

TEST_P(HemodynamicTest, ThePanelShowsTheCashPatientsAgeCivilStatusAndTownOfTheZipCode)
{
    auto& db = ws.db();
    // Two towns, so that a patient's own zip code and a code typed later give different answers.
    db.execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('4400', 'NAGA CITY', 'CAMARINES SUR'), "
               "('4500', 'LEGAZPI CITY', 'ALBAY')");
    // C1 has the birth date 1900-01-01, which must show as empty, leaving the stored age 47 to
    // stand. C2 has a real birth date, so its stored age of 1 must give way to one worked out from
    // the date. Its civil status 9 has no name and shows as empty.
    db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, CivilStatus, HouseStreet, "
               "Barangay, ZipCode) VALUES ('C1', 'LIM', 'TERESA', '', '1900-01-01 00:00:00', '47', 'F', '2', '5 MABINI', 'SAN JOSE', '4400'), "
               "('C2', 'GO', 'LEO', '', '1990-12-31 00:00:00', '1', 'M', '9', '', '', '')");
    // OLD TOWN is stored beside a zip code that belongs to another town, so the check shows that
    // the town of the zip code wins.
    db.execute("UPDATE Patient_Data..tbMaster SET CivilStatus = '3', TelNumber = '0917-1', ZipCode = '4500', Town = 'OLD TOWN'");
    struct Case {
        const char* hospNum;
        const char* birthDate;
        // Left null when the age is not checked, as for H1. An empty text would be a value to
        // compare with.
        QString age;
        const char* civilStatus;
        const char* town;
        const char* phone;
        const char* room;
    };
    // The birthday is on the last day of the year, so before it comes round the age is one less
    // than the difference of the years: during 2026 that is 2026 - 1990 - 1 = 35.
    const QString leo = QString::number(QDate::currentDate().year() - 1990 - 1);
    const Case cases[] = {
        {"H1", "05/02/1980", {}, "Widow", "LEGAZPI CITY, ALBAY", "0917-1", "OPD"},
        {"C1", "", "47", "Married", "NAGA CITY, CAMARINES SUR", "", "OPD"},
        {"C2", "12/31/1990", leo, "", "", "", "OPD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hospNum);
        open(false, [&](frmAddHemodynamic& f) {
            EXPECT_EQ(f.patient->txtBdate->text(), c.birthDate);
            // isNull and not isEmpty, so that a row could still ask for an empty age.
            if (!c.age.isNull()) {
                EXPECT_EQ(f.patient->txtAge->text(), c.age);
            }
            EXPECT_EQ(f.txtCivilStatus->text(), c.civilStatus);
            EXPECT_EQ(f.txtTown->text(), c.town);
            EXPECT_EQ(f.txtPhoneNum->text(), c.phone);
            EXPECT_EQ(f.hospital->txtRoom->text(), c.room);
        }, c.hospNum);
    }
    // A zip code typed is looked up as it changes, without a list opening on the way.
    open(false, [&](frmAddHemodynamic& f) {
        f.txtZipCode->clear();
        // Typed key by key, so that the look-up runs at each change, including on codes that are
        // not complete.
        f.txtZipCode->setFocus();
        QTest::keyClicks(f.txtZipCode, "44");
        // Neither clearing the box nor the half code "44" matches a town, and the town shown
        // before stays. It changes once the code reads "4400".
        EXPECT_EQ(f.txtTown->text(), "LEGAZPI CITY, ALBAY");
        QTest::keyClicks(f.txtZipCode, "00");
        EXPECT_EQ(f.txtTown->text(), "NAGA CITY, CAMARINES SUR");
        QTest::mouseClick(f.cmdReader1, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f.txtTown);
    });
}

TEST_P(HemodynamicTest, TheDoctorButtonsAndEnterWriteTheirNamesTheirOwnWay)
{
    // A middle name makes the two ways of writing a name differ in more than the order of two
    // words.
    ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
    // The doctor list opens on the name typed and picks its first match; a
    // code it does not know is looked up no further.
    bool pick = true;
    ws.onModal("frmSearchList", [&pick](QWidget* w) {
        if (!pick)
            return int(QDialog::Rejected);
        // Enter in the search box takes the first match and closes the list; its result is then
        // passed on as if a user had chosen.
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    open(false, [&](frmAddHemodynamic& f) {
        // The request's doctor is already filled in, so the name is cleared first; otherwise the
        // typed text would be added to it.
        f.doctor->name->clear();
        QTest::keyClicks(f.doctor->name, "SANTOS");
        QTest::mouseClick(f.doctor->button, Qt::LeftButton);
        // The doctor's button writes last name, comma, first and middle name, while the reader's
        // button below writes "DR." and the names in spoken order. The same doctor R1 is picked in
        // both cases.
        EXPECT_EQ(f.doctor->name->text(), "SANTOS,ANA CRUZ");
        EXPECT_EQ(f.doctor->code->text(), "R1");
        QTest::keyClicks(f.reader->name, "SANTOS");
        QTest::mouseClick(f.reader->button, Qt::LeftButton);
        EXPECT_EQ(f.reader->name->text(), "DR. ANA CRUZ SANTOS");
        // A code the search does not know changes nothing and keeps the focus.
        pick = false;
        f.reader->code->setFocus();
        // R1 is still in the box from the pick above, so one more key makes it R19, a code no
        // doctor has.
        QTest::keyClicks(f.reader->code, "9");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->code->text(), "R19");
        EXPECT_EQ(f.reader->name->text(), "DR. ANA CRUZ SANTOS");
        // Focus that stays put is the sign of a failed look-up. With the known code D1 below it
        // moves on to the button.
        EXPECT_EQ(QApplication::focusWidget(), f.reader->code);
        f.reader->code->setText("D1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->name->text(), "DR. JOSE REYES");
        EXPECT_EQ(QApplication::focusWidget(), f.reader->button);
        // Enter in a box moves on; on a button it presses it.
        f.txtPhoneNum->setFocus();
        QTest::keyClick(f.txtPhoneNum, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.txtHouseStreet);
        // The answer has to be queued before the key press, since the question comes up while the
        // key is being handled.
        ws.answerMessages({platform::ui::vbNo});
        f.cmdCancel->setFocus();
        QTest::keyClick(f.cmdCancel, Qt::Key_Return);
        // Answering No keeps the form open, which also shows that Enter pressed the button instead
        // of moving on.
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Changes will be ignored! Do you wish to exit?"});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// ---- Prints ----

TEST_P(HemodynamicTest, PrintWithoutSavingPrintsWhatTheFormShowsAndStoresNothing)
{
    // Without a middle name the printed name keeps the blank that would stand before it, giving
    // "CRUZ,  PEDRO " in the check below.
    ws.db().execute("UPDATE Patient_Data..tbMaster SET MiddleName = ''");
    const bool stillOpen = open(false, [&](frmAddHemodynamic& f) {
        enter(f);
        // The same button is pressed twice, first answered No and then Yes. The empty list between
        // the two proves that the refusal printed nothing, so the one title at the end belongs to
        // the second press.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
        EXPECT_TRUE(printed.isEmpty());
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(printed, QStringList{"Hemodynamic Cardiovascular Laboratory"});
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, "You will not be able to save changes to the report! Are you sure you want to proceed?");
    EXPECT_EQ(ws.messages()[0].title, "Print without saving");
    // The report stays in the session after the form has closed, so the values handed to it can be
    // read here.
    const auto& r = *ws.session().gReport;
    // The order is that of the template's fields: request, patient, Angiographer, CardioFellow.
    // The requesting doctor is printed as the angiographer and the reader as the fellow.
    EXPECT_EQ(texts({r.parameterValue(0), r.parameterValue(1), r.parameterValue(2), r.parameterValue(3)}),
              (QStringList{"Q1", "CRUZ,  PEDRO ", "DR. JOSE REYES", "DR. ANA SANTOS"}));
    auto& db = ws.db();
    // The printed interpretation was never stored: both tables are still empty and the request
    // keeps its X.
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamHemodynamic"), 0);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
}

TEST_P(HemodynamicTest, PrintSaveSavesSilentlyPrintsAndStaysOpenThenSaveCloses)
{
    const bool stillOpen = open(false, [&](frmAddHemodynamic& f) {
        enter(f, "Mild pulmonary hypertension");
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        // The save behind this button reports no success. The single message checked at the end
        // therefore comes from the plain save that follows.
        EXPECT_TRUE(ws.messages().empty());
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    // One title for two saves: the plain save does not print.
    EXPECT_EQ(printed, QStringList{"Hemodynamic Cardiovascular Laboratory"});
    // The interpretation was typed just before the print, so finding it on the page shows that the
    // save came first and the report read the stored row.
    EXPECT_TRUE(html.contains("Mild pulmonary hypertension")) << html.toStdString();
    EXPECT_TRUE(html.contains("CRUZ,  PEDRO LIM"));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

// ---- Saves that fail ----

TEST_P(HemodynamicTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    // Prepared once, ahead of the loop, for the case in which the commit is refused.
    support::installCommitFault(db);
    const char* const study = "Cardio..sp_HrtExamHemodynamic";
    // A copy of the working procedure, taken before any case replaces it, so that it can be put
    // back after each one.
    const platform::db::Procedure real = *platform::db::findProcedure(study);
    // Each call of the save failing as a lost server would, then the study's
    // call meeting a refused commit, a busy database and a lost server.
    struct Case {
        std::string name;
        const char* failing;                 // a procedure that fails
        std::optional<platform::db::Procedure> studyCall; // or the study's call in its place
        // The cause the message has to mention. The cases that just make a procedure fail leave it
        // out, and for them the opening words alone are checked.
        QString why;
    };
    std::vector<Case> cases;
    // The procedures a save calls, each made to fail in turn, so the rollback is tried with
    // differing amounts of work already done.
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", study, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An optional, so that the failure can be ended by reset() before the checks instead of
        // lasting to the end of the pass.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(study, *c.studyCall);
        ws.clearMessages();
        printed.clear();
        // Both saving buttons run against each fault, which is why two messages are expected for
        // each case.
        for (const char* button : {"cmdSave", "cmdPrintSave"}) {
            QString kept;
            const bool stillOpen = open(false, [&](frmAddHemodynamic& f) {
                enter(f, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                // Copied out while the form exists, to show after it is gone that the typed text
                // survived the failed save.
                kept = f.rtfInterpretation->Text();
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        failing.reset();
        // Done in either kind of case, so that the next one starts from the working procedure.
        platform::db::registerProcedure(study, real);
        // The print button must not go on to print once its save has failed.
        EXPECT_TRUE(printed.isEmpty());
        ASSERT_EQ(ws.messages().size(), 2u);
        for (const auto& m : ws.messages()) {
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        // No row may be left from the calls that succeeded before the failing one. It also means
        // the next case again starts from a request without a result.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamHemodynamic"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        // The two nurse rows are still waiting, so their change was undone together with the rest.
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- From the package exam picker ----

TEST_P(HemodynamicTest, FromThePackagePickerSavedReopenedAsSavedAndPrinted)
{
    desk::installDeskWindows();
    QTemporaryDir folder;
    int pages = 0;
    // Replaces the fixture's viewer for this test, as the report is also written to a PDF while it
    // is at hand.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        printed << w->windowTitle();
        html = ws.session().gReport->html();
        pages = ws.session().gReport->savePdf(folder.filePath("hemodynamic.pdf")).count;
        return 0;
    });
    // Another form left its verifier; this form stamps none.
    ws.session().gVerifiedBy = "OTHER";
    desk::frmExamPackages picker;
    // The picker is told its package, patient and request before it is shown. The form opened from
    // it later works on this same request.
    picker.setPatExamID("PKH");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    // Chooses the study as a user would, by a click on its row and then on the button. The ASSERT
    // inside leaves just this lambda, so a wrong grid shows up as a missing entry in seen.
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        ASSERT_EQ(grid->TextMatrix(1, 4), "J");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    // What the form showed, over both openings: one entry from the first and three from the
    // second.
    QStringList seen;
    ws.onModal("frmAddHemodynamic", [&](QWidget* w) {
        auto* f = static_cast<frmAddHemodynamic*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        seen << f->rtfInterpretation->Text();
        // The same handler serves both openings. The entry just added makes the size 1 the first
        // time and 2 the second, which decides between entering a result and checking the stored
        // one.
        if (seen.size() == 1) {
            enter(*f, "Normal right heart pressures");
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        } else {
            seen << f->reader->name->text() << f->txtUserName->text();
            QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
            // Printing with a save leaves the form open, so it has to be closed here; the plain
            // save in the other branch closes it by itself.
            f->close();
        }
        return 0;
    });
    // The first selection enters and saves the result and the second finds it again, although the
    // picker was told just once, and with false, whether to show a record.
    select();
    select();
    EXPECT_EQ(seen, (QStringList{"", "Normal right heart pressures", "DR. ANA SANTOS", "LUNA, ROSA T"}));
    // One message for two saves, as the save before a print is silent.
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(printed, QStringList{"Hemodynamic Cardiovascular Laboratory"});
    for (const char* text : {"HEMODYNAMIC STUDY", "CRUZ,  PEDRO LIM", "Normal right heart pressures", "DR. JOSE REYES", "DR. ANA SANTOS",
                             "Cardio Fellow", "Angiographer", "12/20/2026"})
        EXPECT_TRUE(html.contains(text)) << text;
    EXPECT_GT(pages, 0);
    QFile pdf(folder.filePath("hemodynamic.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with this mark, so a file that was created but not filled with a document
    // fails here.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    auto& db = ws.db();
    // The verifier left in the session by another form did not reach the log book.
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(HemodynamicTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::hemodynamicTable();
    // The condition is never true, so no rows come back, but the result still carries the names of
    // the table's real columns.
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    // Upper and lower case are ignored, while the order is not: a column in another place fails
    // the comparison too.
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
}

// The tests above run once for each backend, so the same positions and stored values are demanded
// of all of them.
INSTANTIATE_TEST_SUITE_P(Backends, HemodynamicTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting cath package, processed on the result worklist, opens
// its picker, whose hemodynamic study opens this form on the package's request.
class HemodynamicDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The second argument asks for the demo's data, which holds the request HD000001 looked for
    // below. This fixture seeds nothing itself.
    HemodynamicDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installPackageForms();
    }
    // The worklist is one shared instance that outlives the test, so it is hidden here and not
    // left on screen for the next one.
    ~HemodynamicDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(HemodynamicDemoTest, TheWorklistsCathPackageReachesTheHemodynamicForm)
{
    // Collects what each window on the way shows, so that a single comparison covers both the
    // order of the windows and their content.
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // Row 0 holds the headings. The study is looked up by its letter in column 4, as its place
        // among the package's exams is not fixed by this test.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "J") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmAddHemodynamic", [&](QWidget* w) {
        auto* f = static_cast<frmAddHemodynamic*>(w);
        f->show();
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->doctor->name->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    // Called directly because the instance may still hold the list of an earlier run on another
    // backend; this fills it from the present workstation.
    worklist.Form_Load();
    worklist.show();
    // Finds the request by its number in column 5 and makes its row current, since Enter below
    // acts on the current row.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "HD000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // The first entry comes from the picker's grid and the other four from the form: its title is
    // the package's name, followed by the request, the patient and the doctor.
    EXPECT_EQ(road, (QStringList{"HEMODYNAMIC STUDY", "CARDIAC CATH LABORATORY PACKAGE", "HD000001", "NAVARRO", "DR. LOURDES GARCIA"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, HemodynamicDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
