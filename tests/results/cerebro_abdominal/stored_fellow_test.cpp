// The cardiology fellow of a stored result on every form of the family that
// files one: shown again from the log book, written back by an untouched
// save, and changed only by what the person types.
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using results_test::one;

class StoredFellowTest : public ::testing::TestWithParam<support::Backend> {
protected:
    StoredFellowTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
        results::installCarotidAbdominalForms();
        results::installCerebroForms();
    }

    struct Fellow {
        QLineEdit *code, *name;
    };

    // The form opened on Q1 as its opener opens it, `act` driving it shown;
    // then its Save pressed.
    void saveFrom(const QString& form, bool showRecord, const std::function<void(Fellow)>& act)
    {
        ws.onModal(form, [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            act({w->findChild<QLineEdit*>("txtCardioFellowID"), w->findChild<QLineEdit*>("txtCardioFellow")});
            QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
            w->close();
            return 0;
        });
        auto opened = results::ResultForms::make(form);
        ASSERT_NE(opened, nullptr);
        results::openResultForm(*opened, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }

    QString storedFellow() { return one(ws.db(), "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"); }

    support::Workstation ws;
};

TEST_P(StoredFellowTest, AStoredResultShowsItsFellowAndOnlyThePersonChangesIt)
{
    auto& db = ws.db();
    for (const char* form : {"frmCerebro", "frmAbdominalAorta", "frmTranscranial", "frmTranscranialScan"}) {
        SCOPED_TRACE(form);
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        ws.clearMessages();

        saveFrom(form, false, [](Fellow f) {
            f.code->setFocus();
            QTest::keyClicks(f.code, "R1");
        });
        ASSERT_EQ(storedFellow(), "R1");

        // Reopened and saved untouched: the fellow stays, named as the doctor list names it.
        saveFrom(form, true, [](Fellow f) {
            EXPECT_EQ(f.code->text(), "R1");
            EXPECT_EQ(f.name->text(), "DR. ANA CRUZ SANTOS");
        });
        EXPECT_EQ(storedFellow(), "R1");

        // A fellow the doctor list no longer holds still shows and stays.
        db.execute("UPDATE Cardio..tbHrtLogBook SET CardioFellowID = 'F9'");
        saveFrom(form, true, [](Fellow f) {
            EXPECT_EQ(f.code->text(), "F9");
            EXPECT_TRUE(f.name->text().isEmpty());
        });
        EXPECT_EQ(storedFellow(), "F9");

        // Cleared by the person, it is gone.
        saveFrom(form, true, [](Fellow f) {
            f.code->setFocus();
            QTest::keyClick(f.code, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f.code, Qt::Key_Backspace);
        });
        EXPECT_TRUE(storedFellow().isEmpty()) << storedFellow().toStdString();
        EXPECT_EQ(ws.messageTexts(), QStringList(4, "Data Successfully Saved."));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredFellowTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
