// The ECG examination form and the two client ECG forms, driven as a person
// drives them: what each save sends in which position, what a stored result
// shows again, the coded picks, the prints and the saves that fail.
#include "hospital/frm_search_list.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/ecg/frm_ecg.h"
#include "results/ecg/frm_ecg_keld.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Records the arguments of each call of the named procedures, then runs them.
class Recorder {
public:
    // Replaces each named procedure in the registry with a wrapper that notes the arguments and
    // passes them on. The names must already be registered, because the lookup result is
    // dereferenced at once.
    explicit Recorder(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // Copied before the wrapper takes over the name; a lookup made later would find the
            // wrapper, which would then call itself without end.
            const platform::db::Procedure real = *platform::db::findProcedure(name);
            real_.emplace(name, real);
            platform::db::registerProcedure(name, [this, name, real](platform::db::Connection& c, const QVariantList& a) {
                // Noted before the real call, so a call that throws is recorded too.
                calls[name].append(a);
                return real(c, a);
            });
        }
    }
    // Puts the real procedures back. The wrappers hold a pointer to this object and must not stay
    // registered after it is gone.
    ~Recorder()
    {
        for (const auto& [name, real] : real_)
            platform::db::registerProcedure(QString::fromStdString(name), real);
    }
    // Gives one call's arguments as text in sending order: the last call by default, 0 for the
    // first. A name that was not called has no entry, and at() throws for it.
    QStringList texts(const char* name, int call = -1) const
    {
        const QList<QVariantList>& all = calls.at(name);
        QStringList out;
        for (const QVariant& v : all[call < 0 ? all.size() - 1 : call])
            out << v.toString();
        return out;
    }
    std::map<std::string, QList<QVariantList>> calls;

private:
    std::map<std::string, platform::db::Procedure> real_;
};

// Prepares request Q1 of patient H1 on a backend and opens result forms by their registry name;
// the tests hand in a script that runs while the form is shown.
class EcgFormsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EcgFormsTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        // The reports are rendered from the templates in the source tree. The destructor clears
        // the folder again because the setting outlives the test.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installEcgForms();
    }
    ~EcgFormsTest() override { platform::report::setReportsFolder({}); }

    void letter(const char* formType)
    {
        // The letter is stored both with the examination and with the request; both are set so
        // that they agree.
        ws.db().execute("UPDATE Build_File..tbCoHsExam SET FormType = ?", {formType});
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = ?", {formType});
    }
    // Opens the form from the registry as the dispatch does, the script acting on it shown.
    template <class Form>
    void open(const char* name, bool showRecord, std::function<void(Form&)> act)
    {
        // The script runs inside the modal call. The form is shown and made the active window
        // first, since hasFocus() is true only in an active window. It is closed after the script,
        // so whether it stayed open must be read inside the script.
        ws.onModal(name, [act](QWidget* w) {
            auto* form = static_cast<Form*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            act(*form);
            form->close();
            return 0;
        });
        auto form = ResultForms::make(name);
        // In a helper the assertion leaves only open(), not the test that called it.
        ASSERT_NE(form, nullptr) << name;
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }
    // Keeps the caption and the text of each report the viewer shows.
    void watchViewer()
    {
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            caption = w->windowTitle();
            // Starts from false at each report, then looks through the top-level windows for a
            // visible one whose object name begins with frmECG.
            formShownUnder = false;
            for (QWidget* top : QApplication::topLevelWidgets())
                formShownUnder = formShownUnder || (top->objectName().startsWith("frmECG") && top->isVisible());
            html = ws.session().gReport ? ws.session().gReport->html() : QString();
            return 0;
        });
    }
    support::Workstation ws;
    QString caption, html;
    bool formShownUnder = false; // a result form still showing under the viewer
};

// ---- The ECG examination form ----

// Types each box's own name into it.
void typeExam(frmECG& f)
{
    // Box i gets "r" and its number, so a reading that lands in another place shows by its text.
    for (int i = 0; i < 13; ++i)
        QTest::keyClicks(f.txtDurationRate[i], QStringLiteral("r%1").arg(i));
    // Four of these texts contain an apostrophe, to tell the boxes that turn it into a backtick
    // from the one that keeps it, txtTHor.
    const std::pair<QWidget*, const char*> boxes[] = {
        {f.txtClinicalDiagnosis, "clin's"}, {f.txtInfoDesired, "info"}, {f.txtInterpretation, "diag's"}, {f.txtBP, "bp"},
        {f.txtHeight, "ht"},                {f.txtWeight, "wt"},        {f.txtEcgNum, "ecg"},             {f.txtFormNum, "form"},
        {f.txtQRSFrontal, "qf"},            {f.txtQRSHor, "qh"},        {f.txtTFrontal, "tf'"},           {f.txtTHor, "th'"}};
    for (const auto& [box, text] : boxes) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
}

TEST_P(EcgFormsTest, ExamSaveSendsTheThirtyThreeValuesThenUpdatesWithModeOne)
{
    letter("D");
    // The ward's copies as the examination form files them, beside one under "HS".
    ws.db().execute("UPDATE Station..tbNurseCommunicationFile SET RevenueID = 'EL'");
    // A save that ignored the revenue would mark both log-book rows as done, which the counts for
    // EL and HS further down would show.
    ws.db().execute("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) "
                    "VALUES ('V1', 'ECG01', 'EL', 'N1', 'X')");
    Recorder rec{"Cardio..sp_HrtECG", "Cardio..sp_hrtaddlogbook", "Cardio..sp_checknursecommunicationfile",
                 "Cardio..sp_checknurselogbook"};
    QString readerName;
    open<frmECG>("frmECG", false, [&](frmECG& f) {
        EXPECT_EQ(f.reader->code->text(), "");
        EXPECT_EQ(f.doctor->name->text(), "DR. JOSE REYES");
        EXPECT_EQ(f.FormType(), "D");
        typeExam(f);
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        readerName = f.reader->name->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(readerName, "DR. SANTOS,ANA ");
    // Typed from the form's list: mode, request, clinical diagnosis, information
    // desired, the twelve readings, six empty texts, the diagnosis, BP, height,
    // weight, ECG number, form number, J and the four axes.
    const QStringList expected{"0",   "Q1",  "clin`s", "info", "r0", "r1",     "r2", "r3", "r4", "r5", "r6",
                               "r7",  "r8",  "r9",     "r10",  "r11", "",      "",   "",   "",   "",   "",
                               "diag`s", "bp", "ht",   "wt",   "ecg", "form",  "r12", "qf", "qh", "tf`", "th'"};
    // Positions count from 0: the mode is 0, r0 to r11 fill 4 to 15, the six empty texts 16 to 21,
    // and the thirteenth reading, r12, stands apart at 28, just before the axes.
    EXPECT_EQ(rec.texts("Cardio..sp_HrtECG"), expected);
    const QStringList logBook = rec.texts("Cardio..sp_hrtaddlogbook");
    ASSERT_EQ(logBook.size(), 13);
    EXPECT_EQ(logBook[0], "0");
    EXPECT_EQ(logBook[10], "D");
    EXPECT_EQ(logBook[11], "R1");
    EXPECT_EQ(logBook[12], "I");
    EXPECT_EQ(rec.texts("Cardio..sp_checknursecommunicationfile")[2], "EL");
    EXPECT_EQ(rec.texts("Cardio..sp_checknurselogbook")[3], "EL");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RevenueID = 'EL' AND RecordStatus = 'W'"), "1");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W'"), "1");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RevenueID = 'HS' AND RecordStatus = 'W'"), "0");

    // The stored result shows every value again; its save updates and leaves the statuses.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // The status was put back to X by hand, so a second save that marked the request again would
    // show as W.
    open<frmECG>("frmECG", true, [&](frmECG& f) {
        EXPECT_EQ(f.reader->name->text(), "DR. ANA SANTOS");
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(f.txtDurationRate[i]->text(), QStringLiteral("r%1").arg(i));
        EXPECT_EQ(f.txtClinicalDiagnosis->toPlainText(), "clin`s");
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "diag`s");
        EXPECT_EQ(f.txtFormNum->text(), "form");
        EXPECT_EQ(f.txtTHor->text(), "th'");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(rec.texts("Cardio..sp_HrtECG")[0], "1");
    EXPECT_EQ(rec.texts("Cardio..sp_hrtaddlogbook")[0], "1");
    // Still the one call from the first save: an update does not go to the nurses' log book again.
    EXPECT_EQ(rec.calls["Cardio..sp_checknurselogbook"].size(), 1);
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    // One row proves that the second save changed the stored row and did not add another.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtECG"), 1);
}

TEST_P(EcgFormsTest, ExamReadsTheTwelveReadingsBackByPosition)
{
    letter("D");
    // Files the log-book and exam rows directly through the procedures, so the values are known by
    // position and do not depend on what the form sends.
    ws.db().call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O",
                                                          "1001", "D1", "D", "R1", "I"});
    QVariantList values{"0", "Q1", "", ""};
    for (int i = 0; i < 12; ++i)
        values << QStringLiteral("v%1").arg(i);
    // Twelve empty texts fill positions 16 to 27, which puts j at 28, the place of the thirteenth
    // reading; four empty axes complete the 33 values.
    values << "" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "j" << "" << "" << "" << "";
    ws.db().call("Cardio..sp_HrtECG", values);
    // One value short, or a mode that is neither '0' nor '1', is refused.
    QVariantList shortCall = values, badMode = values;
    shortCall.removeLast();
    badMode[0] = "2";
    EXPECT_THROW(ws.db().call("Cardio..sp_HrtECG", shortCall), platform::db::DbError);
    EXPECT_THROW(ws.db().call("Cardio..sp_HrtECG", badMode), platform::db::DbError);
    // Columns named otherwise, in the same places.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtsearchresult");
    // The aliases c1 to c12 change the names of columns 3 to 14 but not their order, so a form
    // that looked these readings up by name would not find them. The other columns keep their
    // names.
    platform::db::registerProcedure("Cardio..sp_hrtsearchresult", [](platform::db::Connection& c, const QVariantList& a) {
        return c.query("SELECT RequestNum, ClinicalImpression, infoDesired, Pwave AS c1, PR AS c2, QRS AS c3, QT AS c4, QTC AS c5, "
                       "ATrialRate AS c6, VentricularRate AS c7, Rhythm AS c8, PwaveMorphology AS c9, QRSComplex AS c10, "
                       "STSegment AS c11, TUWave AS c12, J, QRSFrontal, QRSHor, TFrontal, THor, Interpretation, BP, Height, "
                       "Weight, EcgNum, FormNum FROM Cardio..tbHrtECG WHERE RequestNum = ?",
                       {a[1]});
    });
    QStringList shown;
    open<frmECG>("frmECG", true, [&](frmECG& f) {
        for (QLineEdit* box : f.txtDurationRate)
            shown << box->text();
    });
    // The registry is shared beyond this test, so the real search goes back before the check.
    platform::db::registerProcedure("Cardio..sp_hrtsearchresult", real);
    EXPECT_EQ(shown, (QStringList{"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "j"}));
}

// Every box the examination keeps, as it shows it.
QStringList examTexts(const frmECG& f)
{
    // The order is fixed, thirteen readings, then three long texts, then nine short ones, so lists
    // taken before and after a save can be compared whole.
    QStringList out;
    for (const QLineEdit* box : f.txtDurationRate)
        out << box->text();
    for (const QPlainTextEdit* box : {f.txtClinicalDiagnosis, f.txtInfoDesired, f.txtInterpretation})
        out << box->toPlainText();
    for (const QLineEdit* box : {f.txtBP, f.txtHeight, f.txtWeight, f.txtEcgNum, f.txtFormNum, f.txtQRSFrontal, f.txtQRSHor, f.txtTFrontal,
                                 f.txtTHor})
        out << box->text();
    return out;
}

TEST_P(EcgFormsTest, ExamReopenedAfterASaveShowsEveryValueAsSaved)
{
    letter("D");
    QStringList saved, shown;
    open<frmECG>("frmECG", false, [&](frmECG& f) {
        typeExam(f);
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        // Read before the save, yet expected to equal the reopened form: by now the apostrophes
        // have already become backticks in the boxes that convert them.
        saved = examTexts(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(count(ws.db(), "Cardio..tbHrtECG"), 1);
    open<frmECG>("frmECG", true, [&](frmECG& f) { shown = examTexts(f); });
    // 13 + 3 + 9 = 25 boxes. With no empty text among them, a value lost in the save cannot pass
    // as one empty text equal to another.
    EXPECT_EQ(saved.size(), 25);
    EXPECT_FALSE(saved.contains(QString()));
    EXPECT_EQ(shown, saved);
}

TEST_P(EcgFormsTest, ExamPrintSaveStaysOpenAndAFailedOnePrintsNothing)
{
    letter("D");
    watchViewer();
    bool stillOpen = false;
    open<frmECG>("frmECG", false, [&](frmECG& f) {
        {
            // The failure covers the first click alone; leaving the block ends it, and the second
            // click can save.
            support::FailingProcedure lost("Cardio..sp_HrtECG");
            typeExam(f);
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        }
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(caption, "");
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(f.txtDurationRate[5]->text(), "r5");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        stillOpen = f.isVisible();
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly", "Data Successfully Saved."}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(caption, "ECG Report");
    // This form stays open after a save for printing, so it is still showing when the viewer comes
    // up.
    EXPECT_TRUE(formShownUnder);
    EXPECT_TRUE(html.contains("r5 per minute")) << html.toStdString();
    EXPECT_TRUE(html.contains("diag`s"));
    EXPECT_TRUE(html.contains("CRUZ"));
}

TEST_P(EcgFormsTest, ExamKeysEnterMovesOnAndCancelAsks)
{
    letter("D");
    ws.db().execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', 'CEBU CITY', 'CEBU')");
    open<frmECG>("frmECG", false, [&](frmECG& f) {
        f.txtDurationRate[2]->setFocus();
        QTest::keyClick(f.txtDurationRate[2], Qt::Key_Return);
        EXPECT_TRUE(f.txtDurationRate[3]->hasFocus());
        // The address button lists every zip code, whatever the box holds.
        QString filter = "<not opened>";
        // The starting text of filter differs from an empty one, so the check below also proves
        // that the list was opened.
        ws.onModal("frmSearchList", [&filter](QWidget* w) {
            filter = w->findChild<QLineEdit*>("txtSearch")->text();
            return int(QDialog::Rejected);
        });
        f.zip->txtZipCode->setFocus();
        QTest::keyClicks(f.zip->txtZipCode, "60");
        QTest::mouseClick(f.zip->cmdZip, Qt::LeftButton);
        EXPECT_EQ(filter, "");
        // A reader the search does not find changes nothing, and the focus still goes on.
        ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "ZZ");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->name->text(), "");
        EXPECT_FALSE(f.reader->code->hasFocus());
        f.txtInfoDesired->setFocus();
        QTest::keyClicks(f.txtInfoDesired, "a");
        // Return in this multi-line box moves on as it does in the others and adds no line break
        // to the text.
        QTest::keyClick(f.txtInfoDesired, Qt::Key_Return);
        EXPECT_EQ(f.txtInfoDesired->toPlainText(), "a");
        EXPECT_FALSE(f.txtInfoDesired->hasFocus());
        // The answers are used in order: the first Cancel is refused and keeps the form and its
        // text, the second closes it without a save.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtInfoDesired->toPlainText(), "a");
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// ---- The stored result by letter ----

TEST_P(EcgFormsTest, SearchResultFindsTheRowByLetterElseInItsList)
{
    // Nothing is filed in the table that "G" names, so that search first finds nothing there and
    // then falls back to this row.
    ws.db().execute("INSERT INTO Cardio..tbHrtECG (RequestNum, Pwave) VALUES ('Q1', '0.08')");
    const struct {
        const char* letter;
        const char* request;
        bool found;
    } cases[] = {
        {"D", " q1 ", true}, // trimmed, any case
        {"", "Q1", true},    // no letter: the list
        {"J", "Q1", true},   // a letter it does not know: the list
        {"G", "Q1", true},   // "G" names another table, looked in first
        {"D", "Q2", false},
    };
    for (const auto& c : cases) {
        const auto rows = ws.db().call("Cardio..sp_hrtsearchresult", {c.letter, c.request});
        EXPECT_EQ(!rows.empty(), c.found) << c.letter << c.request;
        if (!rows.empty()) {
            // Column 3 is the first of the twelve readings, Pwave in this table.
            EXPECT_EQ(rows.first().text(3), "0.08");
        }
    }
    EXPECT_THROW(ws.db().call("Cardio..sp_hrtsearchresult", {"D"}), platform::db::DbError);
}

// ---- The client ECG forms ----

TEST_P(EcgFormsTest, ClientFormPicksAccumulateAndTheSaveClosesIt)
{
    letter("O");
    // Character 236 and the line break after it disappear when the text is picked, which joins
    // "Sinus" and "rhythm."; the last line break stays and puts the next pick on its own line.
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES "
                    "('901', 'SINUS', ?), ('902', 'LVH', 'Left ventricular hypertrophy.')",
                    {QString("Sinus") + QChar(236) + "\nrhythm.\n"});
    // Each opening of the list takes the next pick, so the order here is that of the two clicks on
    // cmdList. A third opening would have nothing left to take.
    QStringList picks{"SINUS", "LVH"};
    ws.onModal("frmSearchList", [&](QWidget* w) {
        auto& list = static_cast<hospital::frmSearchList&>(*w);
        QTest::keyClicks(list.findChild<QLineEdit*>("txtSearch"), picks.takeFirst());
        QTest::keyClick(list.findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        // Passes on whether the list itself accepted the pick, so a search that finds nothing is
        // not reported as a choice.
        return list.result();
    });
    Recorder rec{"Cardio..sp_HrtExamECG_ZUNA", "Cardio..sp_hrtaddlogbook", "Cardio..sp_checknurselogbook"};
    bool stillOpen = true;
    open<frmECG_ZUNA>("frmECG_ZUNA", false, [&](frmECG_ZUNA& f) {
        EXPECT_EQ(f.windowTitle(), "");
        EXPECT_EQ(f.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(f.txtExamName->text(), "RESTING ECG");
        f.txtInterpretation->setFocus();
        QTest::keyClicks(f.txtInterpretation, "Patient's ");
        QTest::mouseClick(f.cmdList, Qt::LeftButton);
        QTest::mouseClick(f.cmdList, Qt::LeftButton);
        EXPECT_EQ(f.txtInterpretation->Text(), "Patient's Sinusrhythm.\nLeft ventricular hypertrophy.");
        f.txtReader->setFocus();
        QTest::keyClicks(f.txtReader, "r1");
        EXPECT_EQ(f.txtReader->text(), "R1");
        QTest::keyClick(f.txtReader, Qt::Key_Return);
        // The box now shows the name in place of the code, so the form has to keep the code aside:
        // the log book below still receives R1.
        EXPECT_EQ(f.txtReader->text(), "SANTOS,ANA ");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        stillOpen = f.isVisible();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    const QStringList exam = rec.texts("Cardio..sp_HrtExamECG_ZUNA");
    ASSERT_EQ(exam.size(), 3);
    EXPECT_EQ(exam[0], "Q1");
    // Compared by day with the server's clock, because the test does not know the exact time of
    // the save.
    EXPECT_EQ(rec.calls["Cardio..sp_HrtExamECG_ZUNA"][0][1].toDateTime().date(), ws.db().serverNow().date());
    // Here the apostrophe stays in the editor and becomes a backtick on its way to the procedure,
    // unlike the examination form, whose box shows the backtick before the save.
    EXPECT_EQ(exam[2], "Patient`s Sinusrhythm.\nLeft ventricular hypertrophy.");
    const QStringList logBook = rec.texts("Cardio..sp_hrtaddlogbook");
    // One value fewer than the thirteen of the examination form, which adds a final I.
    EXPECT_EQ(logBook.size(), 12);
    EXPECT_EQ(logBook[9], "D1");
    EXPECT_EQ(logBook[10], "O");
    EXPECT_EQ(logBook[11], "R1");
    EXPECT_EQ(rec.texts("Cardio..sp_checknurselogbook")[3], "HS");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");

    // Opened again it shows the backticks and the exam row's date; its save leaves the statuses.
    ws.db().execute("UPDATE Cardio..tbhrt_ExamECG_ZUNA SET ResultDate = ?", {QDateTime(QDate(2026, 12, 22), QTime(10, 0))});
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    open<frmECG_ZUNA>("frmECG_ZUNA", true, [&](frmECG_ZUNA& f) {
        EXPECT_EQ(f.txtInterpretation->Text(), "Patient`s Sinusrhythm.\nLeft ventricular hypertrophy.");
        EXPECT_EQ(f.txtResultDate->date(), QDate(2026, 12, 22));
        EXPECT_EQ(f.txtReader->text(), "SANTOS, ANA ");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(rec.texts("Cardio..sp_hrtaddlogbook")[0], "1");
    EXPECT_EQ(rec.calls["Cardio..sp_checknurselogbook"].size(), 1);
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");

    // A log-book row without its exam row: the log book's date, an empty editor, and a save stores the row anew.
    ws.db().execute("DELETE FROM Cardio..tbhrt_ExamECG_ZUNA");
    ws.db().execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = ?", {QDateTime(QDate(2026, 12, 23), QTime(0, 0))});
    open<frmECG_ZUNA>("frmECG_ZUNA", true, [&](frmECG_ZUNA& f) {
        // A third date, different from that of the deleted exam row, so the box shows which table
        // it was filled from.
        EXPECT_EQ(f.txtResultDate->date(), QDate(2026, 12, 23));
        EXPECT_EQ(f.txtInterpretation->Text(), "");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(count(ws.db(), "Cardio..tbhrt_ExamECG_ZUNA"), 1);
}

TEST_P(EcgFormsTest, ClientPrintSaveClosesThenPrintsAndAFailedSavePrintsNothing)
{
    letter("O");
    support::installCommitFault(ws.db());
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_HrtExamECG_ZUNA");
    watchViewer();
    // Runs the same steps once for each way a save can fail; each entry brings its procedure and
    // the reason that the message must end with.
    for (const auto& failure : support::saveFaults(real)) {
        const char* name = failure.name;
        ws.clearMessages();
        platform::db::registerProcedure("Cardio..sp_HrtExamECG_ZUNA", failure.procedure);
        bool stillOpen = false;
        QString typed;
        open<frmECG_ZUNA>("frmECG_ZUNA", false, [&](frmECG_ZUNA& f) {
            f.txtInterpretation->setFocus();
            QTest::keyClicks(f.txtInterpretation, "Normal");
            QTest::mouseClick(f.cmdSavePrint, Qt::LeftButton);
            stillOpen = f.isVisible();
            typed = f.txtInterpretation->Text();
        });
        // Put back before the checks and the next pass, so the good save at the end runs the real
        // procedure.
        platform::db::registerProcedure("Cardio..sp_HrtExamECG_ZUNA", real);
        EXPECT_TRUE(stillOpen) << name;
        EXPECT_EQ(typed, "Normal") << name;
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)}) << name;
        EXPECT_EQ(caption, "") << name;
        // No log-book row and a status still at X: the parts of a save stand or fall together, so
        // a failed one leaves none of them behind.
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0) << name;
        EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << name;
    }

    bool stillOpen = true;
    open<frmECG_ZUNA>("frmECG_ZUNA", false, [&](frmECG_ZUNA& f) {
        f.txtInterpretation->setFocus();
        QTest::keyClicks(f.txtInterpretation, "Normal ECG");
        QTest::mouseClick(f.cmdSavePrint, Qt::LeftButton);
        stillOpen = f.isVisible();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(caption, "ECG");
    // This form closes before the viewer opens, the reverse of the examination form.
    EXPECT_FALSE(formShownUnder);
    EXPECT_TRUE(html.contains("Normal ECG")) << html.toStdString();
    EXPECT_TRUE(html.contains("CRUZ"));
}

TEST_P(EcgFormsTest, KeldSaveSendsTwelveValuesAndKeepsApostrophesInItsFields)
{
    letter("G");
    Recorder rec{"Cardio..sp_HrtExamECG_KELD"};
    watchViewer();
    open<frmECG_KELD>("frmECG_KELD", false, [&](frmECG_KELD& f) {
        // txtPR gets no text, and its place among the twelve values must then be sent empty, not
        // left out.
        const std::pair<QWidget*, const char*> boxes[] = {
            {f.txtECG, "E'1"},   {f.txtClinical, "clin'"}, {f.txtVentrical, "75"}, {f.txtAtrial, "75"}, {f.txtRhythm, "sinus"},
            {f.txtPR, ""},       {f.txtQRS, "0.08"},       {f.txtQT, "0.36'"},     {f.txtORS, "+60"}};
        for (const auto& [box, text] : boxes) {
            box->setFocus();
            QTest::keyClicks(box, text);
        }
        // The tab with the interpretation comes to the front first, because a widget on a hidden
        // page cannot take the focus.
        f.SSTab1->setTab(1);
        f.txtInterpretation->setFocus();
        QTest::keyClicks(f.txtInterpretation, "it's normal");
        QTest::mouseClick(f.cmdSavePrint, Qt::LeftButton);
    });
    QStringList sent = rec.texts("Cardio..sp_HrtExamECG_KELD");
    ASSERT_EQ(sent.size(), 12);
    // The date changes from day to day, so a fixed text replaces it and the other eleven values
    // can be compared at once.
    sent[1] = "<date>";
    // Only the interpretation has its apostrophe turned into a backtick; E'1, clin' and 0.36' are
    // sent as typed.
    EXPECT_EQ(sent, (QStringList{"Q1", "<date>", "it`s normal", "E'1", "clin'", "75", "75", "sinus", "", "0.08", "0.36'", "+60"}));
    EXPECT_EQ(caption, "ECG");
    EXPECT_TRUE(html.contains("sinus")) << html.toStdString();
    EXPECT_TRUE(html.contains("+60"));

    // The stored row comes back; a column left empty shows empty.
    ws.db().execute("UPDATE Cardio..tbhrt_ExamECG_KELD SET Rhythm = NULL");
    open<frmECG_KELD>("frmECG_KELD", true, [&](frmECG_KELD& f) {
        EXPECT_EQ(f.txtECG->text(), "E'1");
        EXPECT_EQ(f.txtClinical->toPlainText(), "clin'");
        EXPECT_EQ(f.txtRhythm->text(), "");
        EXPECT_EQ(f.txtQT->text(), "0.36'");
        EXPECT_EQ(f.txtInterpretation->Text(), "it`s normal");
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, EcgFormsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
