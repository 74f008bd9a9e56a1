// What every result form's save refuses, writing nothing, saying why on the
// second line and keeping the form open with what was typed: a new result of
// a request that another workstation filed while the clerk typed, and a text
// that the database cannot keep.
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_client_2d_echo.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/framework/result_form_interface.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "results/vascular/venous_scan_form.h"
#include "installed_forms.h"
#include "result_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;

// Every result form that exists, the button that saves it and, where its
// save needs one, the cardiologist typed into its reader box.
const struct FormSave {
    const char* form;
    const char* save;
    const char* reader = nullptr;
} kForms[] = {{"frmEntry", "cmdVerify"},         {"frmECG", "cmdSave"},
              {"frmECG_ZUNA", "cmdSave"},        {"frmECG_KELD", "cmdSave"},
              {"frmEchoCardio", "cmdSave"},      {"frmTreadMill", "cmdSave"},
              {"frmTreadmillExam", "cmdSave"},   {"frmVenousLower", "cmdSave"},
              {"frm24HourBP", "cmdSave"},        {"frmAddVenousLower", "cmdSave"},
              {"frmAddVenousUpper", "cmdVerify"}, {"frmEchoCardiosonogram", "cmdSave", "SANTOS"},
              {"frmTranscranialScan", "cmdSave"}, {"frmTranscranial", "cmdVerify"},
              {"frmAddECG", "cmdSave"},          {"frmArterialUpper", "cmdSave"},
              {"frmDobuStress", "cmdSave"},      {"frmAnkle", "cmdSave"},
              {"frmEchoPedia", "cmdSave"},       {"frmCarotidDuplex", "cmdSave"},
              {"frmRenalArtery", "cmdSave"},     {"frmArterialDuplexLower", "cmdSave"},
              {"frmCerebro", "cmdSave"},         {"frmDobutamine", "cmdSave"},
              {"frm_2dEcho", "cmdSave"},         {"frmEchoCardio_ZUN", "cmdSave"},
              {"frmEchoCardio_MOSK", "cmdSave"}, {"frmAbdominalAorta", "cmdSave"},
              {"frmAddHemodynamic", "cmdSave"},  {"frmAdd2DEcho", "cmdSave"}};

// The first free-text box the clerk can type into: on the page in view, or
// else on a tab page brought forward as a person clicks its tab.
QWidget* firstTextBox(QWidget& form)
{
    QList<QWidget*> boxes;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const auto* rich = qobject_cast<QTextEdit*>(w);
        const auto* plain = qobject_cast<QPlainTextEdit*>(w);
        if (((rich && !rich->isReadOnly()) || (plain && !plain->isReadOnly())) && w->isEnabled())
            boxes << w;
    }
    for (QWidget* w : boxes)
        if (w->isVisible())
            return w;
    for (QWidget* w : boxes) {
        for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

QString textOf(const QWidget* box)
{
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

class ResultFormRefusalsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    ResultFormRefusalsTest() : ws([] {
        auto options = support::onBackend(GetParam());
        options.files = true; // the other workstation is another process
        return options;
    }())
    {
        results_test::seedRequest(ws.db());
        ws.db().execute("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES ('frmEchoCardiosonogram', 'R1', 1)");
        // The doctor list picks its first match for the name typed.
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        ws.onModal("frmReportViewer", [](QWidget*) { return 0; });
        results_test::installResultForms();
    }

    // The other workstation files request Q1's first result as its user 2002.
    void otherWorkstationFilesQ1()
    {
        const auto& settings = ws.database().settings();
        const QString target = GetParam() == support::Backend::SQLite ? settings.folder : settings.describe();
        QProcess other;
        other.start(QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_result_worker"), {target, "1", "2002"});
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
        ASSERT_EQ(other.readAllStandardOutput().trimmed(), "Q1");
    }

    // The request waiting again, with no result.
    void unfileQ1()
    {
        auto& db = ws.db();
        for (const char* sql : {"DELETE FROM Cardio..tbHrtLogBook", "DELETE FROM Cardio..tbHrt_ExamECG",
                                "UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'", "UPDATE Station..tbNurseLogBook SET RecordStatus = 'X'",
                                "UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'"})
            db.execute(QString::fromLatin1(sql));
    }

    // Opens the form for Q1's new result, lets `type` type into its first
    // text box as the clerk does, runs `meanwhile` and presses its save;
    // checks that the form stayed open with what was typed and answers the
    // messages shown.
    QStringList refusedSave(const FormSave& f, const std::function<void()>& type, const std::function<void()>& meanwhile)
    {
        SCOPED_TRACE(f.form);
        ws.clearMessages();
        bool stayed = false;
        QString kept = QStringLiteral("<no text box>"), typed;
        ws.onModal(QLatin1String(f.form), [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            if (f.reader) {
                auto* reader = w->findChild<QLineEdit*>("txtReader");
                reader->setFocus();
                QTest::keyClicks(reader, QLatin1String(f.reader));
                QTest::keyClick(reader, Qt::Key_Return);
            }
            QWidget* box = firstTextBox(*w);
            if (box) {
                box->setFocus();
                type();
                typed = textOf(box);
            }
            meanwhile();
            auto* button = w->findChild<QPushButton*>(QLatin1String(f.save));
            EXPECT_NE(button, nullptr);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            stayed = w->isVisible();
            if (box)
                kept = textOf(box);
            w->hide();
            return 0;
        });
        auto made = ResultForms::make(QLatin1String(f.form));
        EXPECT_NE(made, nullptr);
        if (made)
            openResultForm(*made, {std::nullopt, false, "H1", "V1", "Q1"});
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(typed.isEmpty());
        EXPECT_EQ(kept.toStdString(), typed.toStdString());
        return ws.messageTexts();
    }

    support::Workstation ws;
};

TEST_P(ResultFormRefusalsTest, ANewResultOfARequestAnotherWorkstationFiledMeanwhileWritesNothing)
{
    for (const FormSave& f : kForms) {
        SCOPED_TRACE(f.form);
        unfileQ1();
        const QStringList told =
            refusedSave(f, [] { QTest::keyClicks(QApplication::focusWidget(), "TYPED HERE"); }, [this] { otherWorkstationFilesQ1(); });
        EXPECT_EQ(told.join(" | ").toStdString(), "Data Not Successfully Saved.\nThe request was resulted meanwhile at another workstation; "
                                                  "open it from the result list to change it.");
        // The other workstation's result stands as it filed it.
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 1);
        EXPECT_EQ(one(ws.db(), "SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "2002");
        EXPECT_EQ(one(ws.db(), "SELECT Interpretation FROM Cardio..tbHrt_ExamECG WHERE RequestNum = 'Q1'"), "2002");
    }
}

TEST_P(ResultFormRefusalsTest, ATextHoldingANulCharacterIsRefusedWithItsReason)
{
    const QString notSaved = "Data Not Successfully Saved.";
    const QString why = "A text holds a NUL character (code 0), which the database cannot keep; remove it and try again.";
    for (const FormSave& f : kForms) {
        SCOPED_TRACE(f.form);
        // Pasted from another program, as a typed key never brings one.
        QApplication::clipboard()->setText(QStringLiteral("SINUS") + QChar(0) + QStringLiteral("RHYTHM"));
        const QStringList told = refusedSave(f, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); }, [] {});
        ASSERT_FALSE(told.isEmpty());
        // A form whose record tells its own error first names the cause there, as for every failure of its writer.
        const bool toldByRecord = told.size() == 2 && told.first().startsWith("Error : ") && told.first().contains("NUL character")
                                  && told.last().startsWith(notSaved);
        EXPECT_TRUE(told.last() == notSaved + '\n' + why || toldByRecord) << told.join(" | ").toStdString();
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    }
}

// A request whose log-book row was there when the form opened (the second
// form of a combined study), and a second save of one opening, are no race.
TEST_P(ResultFormRefusalsTest, ARowTheOpeningKnewOfIsSavedOver)
{
    otherWorkstationFilesQ1();
    ws.clearMessages();
    bool printedAndOpen = false;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        w->show();
        QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        printedAndOpen = w->isVisible();
        QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
        w->hide();
        return 0;
    });
    auto made = ResultForms::make("frmAddECG");
    openResultForm(*made, {std::nullopt, false, "H1", "V1", "Q1"});
    EXPECT_TRUE(printedAndOpen);
    EXPECT_EQ(ws.messageTexts().count("Data Successfully Saved."), 2) << ws.messageTexts().join('|').toStdString();
    EXPECT_EQ(one(ws.db(), "SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "1001");
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultFormRefusalsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
