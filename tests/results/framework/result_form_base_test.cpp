// What the form base gives every result form: a shared instance loaded anew by
// each opening, the request header by its source, the technician line, and
// the two interpretation picks.
#include "hospital/frm_search_list.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_form.h"
#include "results/framework/result_parts.h"
#include "session/window_openers.h"
#include "support/workstation.h"
#include "result_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;

// Exercises ResultForm through two small subclasses that fill in its hooks and record when the
// base calls them. ProbeForm logs each load and exposes the header search and the interpretation
// picks; PrintingForm logs what was visible and stored at the moment of printing. Each test sets
// up a Workstation before making a form, since session, database, messages and modal handlers come
// from it.
class ProbeForm : public ResultForm {
public:
    explicit ProbeForm(HeaderSource header = HeaderSource::LogBookService)
        : ResultForm(QStringLiteral("frmProbe"), traitsWith(header)), box(new QTextEdit(this)), technician(new TechnicianBox(this))
    {
    }
    QStringList loads;
    QTextEdit* box;
    TechnicianBox* technician;
    using ResultForm::appendSectionPick;
    using ResultForm::replaceWithCodedPick;
    using ResultForm::searchRequestHeader;

protected:
    void Form_Load() override
    {
        // Logging the request number here shows that the members are set before the load runs.
        loads << requestNum_;
        technician->showCurrentUser();
    }
    // This hook and the two after it merely complete the class; no test saves a ProbeForm.
    ResultSaveContext saveContext() const override { return {}; }
    void writeExamRow(platform::db::Connection&) override {}
    void print() override {}

private:
    // Static, because it is called for the base's constructor argument, before the object exists.
    static FormTraits traitsWith(HeaderSource header)
    {
        FormTraits t;
        t.header = header;
        return t;
    }
};

TEST(ResultFormBase, ASharedFormIsOneInstanceLoadedByEachOpening)
{
    support::Workstation ws;
    ResultForms::add("frmProbeShared", [] { return std::make_unique<ProbeForm>(); });
    ResultFormInterface* form = ResultForms::shared("frmProbeShared");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ResultForms::shared("frmProbeShared"), form);
    EXPECT_EQ(ResultForms::shared("frmNotBuiltYet"), nullptr);

    // The registry knows the form as frmProbeShared, but the handler goes by the form's own name,
    // frmProbe.
    ws.onModal("frmProbe", [](QWidget* w) {
        w->show();
        // Closing ends this opening, so that the next one is a new show with a load of its own.
        w->close();
        return 0;
    });
    openResultForm(*form, {std::nullopt, false, "H1", "V1", "Q1"});
    openResultForm(*form, {std::nullopt, true, "H2", "V2", "Q2"});
    auto& probe = static_cast<ProbeForm&>(form->window());
    // Both request numbers in one list prove that closing kept the instance and that the second
    // opening loaded it again.
    EXPECT_EQ(probe.loads, (QStringList{"Q1", "Q2"}));
    EXPECT_EQ(probe.technician->text(), ws.session().gCurrentUser->employeename());
    EXPECT_TRUE(probe.technician->isReadOnly());
    // Takes the name out of the registry so that later tests do not find it.
    ResultForms::remove("frmProbeShared");
}

TEST(ResultFormBase, RequestHeaderBySourceAndShowRecord)
{
    support::Workstation ws;
    results_test::seedRequest(ws.db());
    struct Case {
        HeaderSource source;
        bool showRecord;
        QString requestNum;
        bool found;
    } cases[] = {
        {HeaderSource::LogBookService, false, "Q1", true},  // a new result: the master row
        {HeaderSource::LogBookService, true, "Q1", false},  // no stored result yet
        {HeaderSource::LogBookService, false, "Q9", false}, // no such request
        {HeaderSource::DirectRows, false, "Q1", false},     // the form reads its rows itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestNum.toStdString() + (c.showRecord ? " stored" : " new"));
        ProbeForm form(c.source);
        // The search goes by these two members, so they are set first; the form itself is never
        // shown.
        form.setShowRecord(c.showRecord);
        form.setPatRequestNum(c.requestNum);
        const clsLogBook* log = form.searchRequestHeader();
        ASSERT_EQ(log != nullptr, c.found);
        if (log) {
            EXPECT_EQ(log->ExamCode.trimmed(), "ECG01");
        }
    }
}

TEST(ResultFormBase, SectionPickAppendsAndCodedPickReplaces)
{
    support::Workstation ws;
    // The stored text holds character 236 and a line break between its two words. The pick drops
    // both and puts nothing in their place, which is why "ventricularhypertrophy." is expected as
    // one word.
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'LVH', ?)",
                    {QString("Left ventricular") + QChar(236) + "\nhypertrophy."});
    ws.session().gSectionSearch->SectionID = "HS";
    ProbeForm form;
    form.box->setPlainText("Sinus rhythm. ");

    // A cancelled list gives false. That it added nothing shows in the later check, where the
    // picked text directly follows the original sentence.
    ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(form.appendSectionPick(*form.box));
    ws.onModal("frmSearchList", [](QWidget* w) {
        auto* search = w->findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(search, "LVH");
        QTest::keyClick(search, Qt::Key_Return);
        // Returns the dialog's own result, so the pick counts as accepted only if Return really
        // closed the list that way.
        return static_cast<QDialog*>(w)->result();
    });
    EXPECT_TRUE(form.appendSectionPick(*form.box));
    EXPECT_EQ(form.box->toPlainText(), "Sinus rhythm. Left ventricularhypertrophy.");

    // The coded list is not built yet: the box stays as it is.
    session::windows().remove("frmCodedValues");
    EXPECT_FALSE(form.replaceWithCodedPick(*form.box));
    EXPECT_EQ(form.box->toPlainText(), "Sinus rhythm. Left ventricularhypertrophy.");
    // Unlike the section pick, a coded pick discards what the box held: the whole text becomes
    // NORMAL ECG.
    session::windows().add<std::optional<QString>()>("frmCodedValues", [] { return std::optional<QString>("NORMAL ECG"); });
    EXPECT_TRUE(form.replaceWithCodedPick(*form.box));
    EXPECT_EQ(form.box->toPlainText(), "NORMAL ECG");
    session::windows().remove("frmCodedValues");
}

// A form whose Print/Save asks the "without saving?" question and prints once
// it has closed; each print records whether the form was still open and how
// many log-book rows there were.
class PrintingForm : public ResultForm {
public:
    PrintingForm() : ResultForm(QStringLiteral("frmPrinting"), printingTraits()), hospital(new HospitalPanel(this))
    {
        hospital->txtHospNum->setText("H1");
        hospital->txtIdNum->setText("V1");
        hospital->txtRequestNum->setText("Q1");
        // The same values as in Q1's seeded row: item, patient type, form letter and nurse
        // request. They are set by hand because Form_Load is empty here.
        kept_ = {"ECG01", "O", "I", "N1"};
    }
    using ResultForm::runSave;
    QStringList prints;
    HospitalPanel* hospital;

protected:
    void Form_Load() override {}
    ResultSaveContext saveContext() const override { return saveContextOf(*hospital, QDate(2026, 12, 21), "D1", "R1"); }
    void writeExamRow(platform::db::Connection&) override {}
    void print() override
    {
        // The row count tells whether the save came before the print: 1 after a save, 0 when
        // printing without one.
        const auto rows = session::state().gConnection->query("SELECT COUNT(*) FROM Cardio..tbHrtLogBook");
        prints << QStringLiteral("%1, %2 rows").arg(isVisible() ? "open" : "closed", rows.first().text(0));
    }

private:
    // Print/Save closes the form and prints afterwards, so a print after a save finds it hidden.
    // The question text is used when the session's view/edit mode is "Y", and the saved message
    // depends on the second argument of runSave.
    static FormTraits printingTraits()
    {
        FormTraits t;
        t.header = HeaderSource::DirectRows;
        t.afterPrintSave = AfterSave::Close;
        t.printAfterClose = true;
        t.savedTextOnlyWhenAsked = true;
        t.withoutSavingQuestion = QStringLiteral("Do You want to View Result without saving?");
        return t;
    }
};

TEST(ResultFormBase, PrintSaveAsksOnlyOnceTheInquiryWasOpenedAndPrintsAfterTheClose)
{
    // Without the mode there is no question: the result is saved, the form closes and the print
    // follows. With "Y", answering Yes prints from the open form and stores nothing, while No
    // takes the same path as the first case.
    const struct Case {
        const char* viewEditMode;
        int answer;
        bool asked;
        const char* printed;
    } cases[] = {
        {"", 0, false, "closed, 1 rows"},
        {"Y", platform::ui::vbYes, true, "open, 0 rows"},
        {"Y", platform::ui::vbNo, true, "closed, 1 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewEditMode + std::to_string(c.answer));
        // Made anew for each case, so the log book starts empty and the row counts do not add up.
        support::Workstation ws;
        results_test::seedRequest(ws.db());
        ws.session().gViewEditMode = c.viewEditMode;
        // An answer of 0 means that no question is expected, so none is prepared.
        if (c.answer)
            ws.answerMessages({c.answer});
        PrintingForm form;
        form.show();
        form.runSave(SaveTrigger::PrintSave);
        EXPECT_EQ(form.prints, QStringList{c.printed});
        ASSERT_FALSE(ws.messages().empty());
        // Every case shows some message; the question has to be the first one exactly when it is
        // expected.
        EXPECT_EQ(ws.messages().front().text == "Do You want to View Result without saving?", c.asked);
    }
}

TEST(ResultFormBase, ASaveThatKeepsItsMessageForWhenAskedSaysNothingOtherwise)
{
    support::Workstation ws;
    results_test::seedRequest(ws.db());
    PrintingForm form;
    form.show();
    // The save succeeds and closes the form in silence; the return value is the caller's sign of
    // success.
    EXPECT_TRUE(form.runSave(SaveTrigger::Save, false));
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_FALSE(form.isVisible());
    // The first save hid the form. The second one goes over the row already stored and shows its
    // single message because it is asked to.
    form.show();
    EXPECT_TRUE(form.runSave(SaveTrigger::Save, true));
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages().front().text, "Data Successfully Saved.");
}

} // namespace
