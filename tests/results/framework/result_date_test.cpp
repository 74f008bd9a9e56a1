// The kit's result date as a person meets it on the carotid report, whose
// refusal of a later date leaves the box blank: the blank box takes a typed or
// a picked date, and no save stores the result without one.
#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/framework/result_form_interface.h"
#include "result_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;

// Drives the carotid form's date box with key and mouse events, once for each database backend.
// openRefused types tomorrow's date, checks the refusal, clears its message and hands the still
// open form to the test's script. The script works inside the modal handler, so a test copies what
// it needs from the form there and checks messages and stored rows after openRefused returns.
class ResultDateTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // openRefused makes frmCerebro by name and dereferences the result unchecked, so the forms
    // have to be installed before any test body runs.
    ResultDateTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        installCarotidAbdominalForms();
    }

    // A new carotid report of Q1 whose result date, typed tomorrow, was refused.
    void openRefused(const std::function<void(frmCerebro&)>& script)
    {
        // Has to be registered before openResultForm below, which shows the form modally and so
        // runs this handler.
        ws.onModal("frmCerebro", [&](QWidget* w) {
            auto& f = static_cast<frmCerebro&>(*w);
            f.show();
            QApplication::setActiveWindow(&f);
            f.txtResultDate->setFocus();
            // Typing starts in the month section so that the eight digits fill month, day and year
            // in turn: 12212026 becomes December 21, 2026.
            f.txtResultDate->setSelectedSection(QDateTimeEdit::MonthSection);
            QTest::keyClicks(f.txtResultDate, QDate::currentDate().addDays(1).toString(QStringLiteral("MMddyyyy")));
            // Leaving the box commits the typed date. Pending events are run before the checks, so
            // that a focus return queued by the form has taken effect.
            f.txtFileNum->setFocus();
            QApplication::processEvents();
            EXPECT_TRUE(f.txtResultDate->isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), f.txtResultDate);
            EXPECT_EQ(ws.messageTexts(), QStringList{"Date should not be later than the current date ..."});
            // From here on the message list holds just what the script causes.
            ws.clearMessages();
            script(f);
            // A script whose save was refused leaves the form open, so it is hidden here.
            if (f.isVisible())
                f.hide();
            return 0;
        });
        auto form = ResultForms::make(QStringLiteral("frmCerebro"));
        openResultForm(*form, {std::nullopt, false, "H1", "V1", "Q1"});
    }

    // Takes the first row without checking that there is one, so it suits tests that expect a
    // stored result. The time part is dropped to compare with a QDate.
    QDate stored(const char* sql) { return ws.db().query(QLatin1String(sql)).first().dateTime(u"ResultDate").date(); }

    support::Workstation ws;
};

TEST_P(ResultDateTest, AfterARefusalTheBlankBoxTakesATypedDate)
{
    const QDate today = QDate::currentDate();
    QString shown;
    openRefused([&](frmCerebro& f) {
        QTest::keyClicks(f.txtResultDate, today.toString(QStringLiteral("MMddyyyy")));
        // Copied now, because the form is local to openRefused and gone when the checks below run.
        shown = f.txtResultDate->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(shown, platform::toMdy(today));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(stored("SELECT ResultDate FROM Cardio..tbHrt_ExamCarotidDuplexScan"), today);
    EXPECT_EQ(stored("SELECT ResultDate FROM Cardio..tbHrtLogBook"), today);
}

TEST_P(ResultDateTest, AfterARefusalTheCalendarOpensOnTodayAndTakesAPick)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    QString shown;
    openRefused([&](frmCerebro& f) {
        // The drop-down button sits at the box's right end.
        QTest::mouseClick(f.txtResultDate, Qt::LeftButton, {}, QPoint(f.txtResultDate->width() - 6, f.txtResultDate->height() / 2));
        QCalendarWidget* calendar = f.txtResultDate->calendarWidget();
        // A failed ASSERT leaves just this lambda; the checks after openRefused still run, with an
        // empty text.
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
        auto* days = calendar->findChild<QTableView*>();
        // From today, one step left is yesterday, and Return picks it.
        QTest::keyClick(days, Qt::Key_Left);
        QTest::keyClick(days, Qt::Key_Return);
        shown = f.txtResultDate->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(shown, platform::toMdy(yesterday));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(stored("SELECT ResultDate FROM Cardio..tbHrt_ExamCarotidDuplexScan"), yesterday);
}

TEST_P(ResultDateTest, ASaveWithTheBoxLeftBlankIsRefusedAndStoresNothing)
{
    bool stayed = false, focusBack = false;
    openRefused([&](frmCerebro& f) {
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        // Read before openRefused hides the form, which would make this false in every case.
        stayed = f.isVisible();
        focusBack = QApplication::focusWidget() == f.txtResultDate;
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focusBack);
    // Guards the back() calls below, which need at least one message.
    ASSERT_FALSE(ws.messages().empty());
    EXPECT_EQ(ws.messages().back().text, "Enter result date in 'mm/dd/yyyy' format.");
    EXPECT_EQ(ws.messages().back().title, "Invalid date");
    EXPECT_FALSE(ws.messageTexts().contains("Data Successfully Saved."));
    // A save writes both tables, so both have to be still empty.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamCarotidDuplexScan"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultDateTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
