// A measurement page as its opener and a person use it: filled from the
// study, typed into, closed by OK or by its close box.
#include "platform/ui/modal.h"
#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/echo_pages.h"
#include "results/echo/mosk_page.h"
#include "results/echo/pediatric_page.h"
#include "results/framework/measurement_page.h"
#include "support/workstation.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace results;

// Three boxes of two arrays; the focus runs b(0), OK, a(1), a(0).
const PageLayout& smallLayout()
{
    static const PageLayout layout{QStringLiteral("frmSmallPage"),
                                   QSize(4000, 2000),
                                   {{QStringLiteral("SMALL"), QRect(60, 60, 1500, 300)}},
                                   {{"a", 0, "First", QRect(60, 400, 900, 285)},
                                    {"a", 1, "Second", QRect(60, 700, 900, 285), 20},
                                    {"b", 0, "Third", QRect(1200, 400, 900, 285)}},
                                   {{"b", 0}, {}, {"a", 1}, {"a", 0}},
                                   QRect(2800, 1500, 1000, 400)};
    return layout;
}

struct Study : StudyFields {
    std::map<QString, QString> fields{{"First", "1.0"}, {"Second", "a stored value over twenty"}, {"Third", ""}};
    QString studyField(const QString& name) const override { return fields.at(name); }
    void setStudyField(const QString& name, const QString& value) override { fields.at(name) = value; }
};

class MeasurementPageTest : public ::testing::Test {
protected:
    ~MeasurementPageTest() override { platform::ui::clearModalScripts(); }
    // Runs the exchange with `person` acting on the shown page.
    bool exchange(const std::function<void(MeasurementPage&)>& person)
    {
        platform::ui::setModalScript("frmSmallPage", [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            person(page);
            const int answer = page.result();
            page.close();
            return answer;
        });
        MeasurementPage page(smallLayout());
        return exchangePage(page, study);
    }
    Study study;
};

TEST_F(MeasurementPageTest, OkCopiesEveryBoxBackAndAnyOtherCloseNothing)
{
    EXPECT_TRUE(exchange([](MeasurementPage& page) {
        QTest::keyClicks(page.box("b", 0), " low ");
        page.box("a", 0)->clear();
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(study.fields["First"], "");
    EXPECT_EQ(study.fields["Second"], "a stored value over twenty"); // shown whole, back whole
    EXPECT_EQ(study.fields["Third"], " low ");

    for (const auto& leave : std::vector<std::function<void(MeasurementPage&)>>{
             [](MeasurementPage& page) { page.close(); },
             [](MeasurementPage& page) { QTest::keyClick(page.box("a", 0), Qt::Key_Escape); }}) {
        EXPECT_FALSE(exchange([&](MeasurementPage& page) {
            QTest::keyClicks(page.box("a", 0), "9");
            leave(page);
        }));
        EXPECT_EQ(study.fields["First"], "");
        EXPECT_EQ(study.fields["Third"], " low ");
    }
}

TEST_F(MeasurementPageTest, EnterMovesInTheFocusOrderAndPressesOkOnlyOnOk)
{
    QStringList visited;
    QPoint at;
    exchange([&](MeasurementPage& page) {
        at = page.pos();
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
        };
        visited << QApplication::focusWidget()->objectName();
        press(Qt::Key_Return);
        press(Qt::Key_Tab); // Enter on OK would press it
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        EXPECT_TRUE(page.isVisible()) << "Enter in a box closed the page";
        press(Qt::Key_Return);
        QTest::keyClick(page.cmdOK, Qt::Key_Return);
        EXPECT_EQ(page.result(), QDialog::Accepted);
    });
    EXPECT_EQ(visited.mid(0, 6), (QStringList{"b_0", "cmdOK", "a_1", "a_0", "b_0", "cmdOK"}));
    EXPECT_EQ(at, QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

TEST_F(MeasurementPageTest, TypingStopsAtTheBoxLimit)
{
    study.fields["Second"] = "";
    exchange([](MeasurementPage& page) {
        QTest::keyClicks(page.box("a", 0), "123456");
        QTest::keyClicks(page.box("a", 1), "abcdefghijklmnopqrstuvwxyz");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(study.fields["First"], "1.012"); // the stored "1.0" and two typed
    EXPECT_EQ(study.fields["Second"], "abcdefghijklmnopqrst");
}

// A stored value longer than the limit shows and goes back whole, but typing
// never makes a box longer than its limit.
TEST_F(MeasurementPageTest, AStoredValueLongerThanTheLimitLeavesTheLimitForTyping)
{
    study.fields["First"] = "12.345678";
    study.fields["Third"] = "0.123456789";
    QString afterTyping;
    exchange([&](MeasurementPage& page) {
        QLineEdit* first = page.box("a", 0);
        first->setFocus();
        first->end(false);
        QTest::keyClicks(first, "9");
        QTest::keyClick(first, Qt::Key_Backspace);
        QTest::keyClicks(first, "12");
        afterTyping = first->text();
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, "1234567");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(afterTyping, "12.34567");
    EXPECT_EQ(study.fields["First"], "12345");
    EXPECT_EQ(study.fields["Third"], "0.123456789");
}

// A screen reader names each box by the captions a person reads beside it:
// its row's, and its column's where the row has more than one box.
TEST(MeasurementPageNames, EveryBoxIsNamedByItsCaptionsNotByItsField)
{
    // The pages of a study's table take its columns' widths from the database.
    support::Workstation ws;
    const PageLayout* layouts[] = {&quantitativePageLayout(), &secondPageLayout(),       &cardiosonogramPageLayout(),
                                   &wallMotionPageLayout(),   &dopplerPageLayout(),      &moskPageLayout(),
                                   &pediatricPageLayout()};
    for (const PageLayout* layout : layouts) {
        SCOPED_TRACE(layout->objectName.toStdString());
        MeasurementPage page(*layout);
        QSet<QString> shown;
        for (const PageCaption& c : layout->captions)
            shown << c.text.simplified();
        for (const PageBox& b : layout->boxes) {
            const QString name = QAccessible::queryAccessibleInterface(page.boxWidget(b.array, b.index))->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            // A field may be named as its caption reads (LVOT); a name that is only the field's is a code (Measure1).
            EXPECT_TRUE(name != b.field || shown.contains(name)) << b.array.toStdString() << b.index << " " << name.toStdString();
        }
    }

    MeasurementPage quantitative(quantitativePageLayout());
    const std::tuple<const char*, int, const char*> cases[] = {
        {"txtMeasurement", 0, "LVEDD"},
        {"txtMeasurement", 8, "Sinus VALUE"},
        {"txtMeasurement", 9, "Sino-tubular VALUE"},
        {"txtNorm", 0, "Sinus NORMAL RANGE"},
        {"txtMax", 1, "MITRAL Vmax m/sec"},
        {"txtRegurg", 5, "TRICUSPID REGURGITATION Vmax (m/s)"},
    };
    for (const auto& [array, index, name] : cases)
        EXPECT_EQ(quantitative.box(QLatin1String(array), index)->accessibleName().toStdString(), name) << array << index;
}

} // namespace
