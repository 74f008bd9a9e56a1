// The attending doctor of the echo forms whose doctor box only shows a name:
// the name shown, a middle name in it, finds its doctor again by Enter and
// by "...", the clerk picks another from the list, and the log book keeps the
// doctor picked.
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::one;

class AttendingDoctorTest : public ::testing::TestWithParam<support::Backend> {
protected:
    AttendingDoctorTest() : ws(support::onBackend(GetParam()))
    {
        // Q1's attending doctor is REYES, JOSE MARIA (D1); MORALES (M1) reads
        // in the cardiosonogram's first edition.
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('P1', 'ECHO FOR CHILDREN', 'D'), "
                   "('2', '2-D ECHO WITH DOPPLER', 'D')");
        db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
                   "('M1', 'MORALES', 'MARIO', 'DIAZ', 'M.D.'), ('S2', 'SANTOS', 'ANABEL', 'CRUZ', 'M.D.')");
        db.execute("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES ('frmEchoCardiosonogram', 'M1', 1)");
        installEchoPediaForms();
        installCardiosonogramForms();
        // The doctor list: what it opened with, then the clerk's next move.
        ws.onModal("frmSearchList", [this](QWidget* w) {
            auto* search = w->findChild<QLineEdit*>("txtSearch");
            lists << QStringLiteral("%1 (%2)").arg(search->text()).arg(w->findChild<QAbstractItemView*>("grdList")->model()->rowCount());
            const QString retyped = moves.empty() ? QString() : moves.front();
            if (!moves.empty())
                moves.pop_front();
            if (!retyped.isEmpty()) {
                QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(search, retyped);
            }
            QTest::keyClick(search, Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
    }

    support::Workstation ws;
    QStringList lists;
    std::deque<QString> moves; // text typed over the list's search, or "" to pick what it shows first
};

TEST_P(AttendingDoctorTest, TheDoctorShownIsFoundAgainAndAnotherPickedIsStored)
{
    const struct {
        const char* form;
        const char* exam;
    } forms[] = {{"frmEchoPedia", "P1"}, {"frmEchoCardiosonogram", "2"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        auto& db = ws.db();
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = ?, FormType = 'D', RequestStatus = 'X'", {QString::fromLatin1(f.exam)});
        lists.clear();
        ws.clearMessages();
        QStringList shown;
        ws.onModal(QLatin1String(f.form), [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            auto* doctor = w->findChild<QLineEdit*>("txtDoctor");
            shown << doctor->text();
            // Enter finds the doctor shown; "..." then lets the clerk pick another.
            moves = {"", "SANTOS, ANAB", ""};
            doctor->setFocus();
            QTest::keyClick(doctor, Qt::Key_Return);
            shown << doctor->text();
            QTest::mouseClick(w->findChild<QPushButton*>("cmdDoctor"), Qt::LeftButton);
            shown << doctor->text();
            auto* reader = w->findChild<QLineEdit*>("txtReader");
            reader->setFocus();
            QTest::keyClicks(reader, "MORALES");
            QTest::keyClick(reader, Qt::Key_Return);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
            w->hide();
            return 0;
        });
        auto made = ResultForms::make(QLatin1String(f.form));
        openResultForm(*made, {std::nullopt, false, "H1", "V1", "Q1"});
        EXPECT_EQ(shown, (QStringList{"REYES, JOSE MARIA", "REYES,JOSE MARIA", "SANTOS,ANABEL CRUZ"}));
        EXPECT_EQ(lists, (QStringList{"REYES, JOSE MARIA (1)", "REYES,JOSE MARIA (1)", "MORALES (1)"}));
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
        EXPECT_EQ(one(db, "SELECT DoctorID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "S2");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AttendingDoctorTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
