// The two older carotid pages opened as an opener would, by name with an
// owner window: what each hands over, in which member, and what each keeps
// between visits.
#include "results/cerebro_abdominal/frm_caro_form.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;

// An owner with a member of its own, spelt as the owner spells it.
class Owner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString RIGHT_CCA MEMBER right_)
public:
    // Backs the declared RIGHT_CCA property, so a value handed to that member lands in this field.
    // Names the class does not declare, such as Remark, become dynamic properties of the widget
    // instead.
    QString right_;
};

class CaroPagesTest : public ::testing::Test {
protected:
    // The body runs once ws and owner are both built, and installs the pages before a test opens
    // one by its name.
    CaroPagesTest() : ws(support::onBackend(support::Backend::SQLite)) { installCaroPages(); }
    ~CaroPagesTest() override
    {
        // The pages are top-level windows reached through instance(), so one left open would carry
        // its boxes into the next test. The prefix matches frmCaro_Form and frmCaro_Form2 alike,
        // and this body runs while owner is still alive.
        for (QWidget* page : QApplication::topLevelWidgets())
            if (page->objectName().startsWith("frmCaro_Form"))
                page->close();
        QApplication::processEvents();
    }
    void openVelocity() { session::windows().open<void(QWidget*)>(QStringLiteral("frmCaro_Form"), &owner); }
    support::Workstation ws;
    Owner owner;
};

TEST_F(CaroPagesTest, TheFindingsGoToTheOwnerAndComeBackOnTheNextVisitWhileTheVelocitiesStayOnTheirPage)
{
    // One value sits in a dynamic property and one in the declared member, so the findings page
    // has to read both kinds.
    owner.setProperty("Comments", "from owner");
    owner.right_ = "stored right CCA";
    openVelocity();
    frmCaro_Form& velocity = frmCaro_Form::instance();
    EXPECT_EQ(velocity.windowTitle(), "Carotid");
    QTest::keyClicks(velocity.txtRpsv[1], "120");
    QTest::mouseClick(velocity.cmdNext, Qt::LeftButton);
    EXPECT_FALSE(velocity.isVisible()) << "hidden, not unloaded";
    frmCaro_Form2& findings = frmCaro_Form2::instance();
    EXPECT_TRUE(findings.isVisible());
    EXPECT_EQ(findings.txtComments->text(), "from owner");
    EXPECT_EQ(findings.txtRight_Cca->text(), "stored right CCA");
    EXPECT_TRUE(findings.txtRemarks->text().isEmpty()) << "an owner member without a value";
    findings.txtRight_Cca->setText("plaque");
    findings.txtRemarks->setText("see report");
    findings.txtLeft_Vertebral->setText("antegrade");
    QTest::mouseClick(findings.cmdOK, Qt::LeftButton);
    // OK unloads the findings page, so what it shows on the next visit can come from the owner
    // alone.
    EXPECT_FALSE(frmCaro_Form2::exists());
    EXPECT_EQ(owner.right_, "plaque");
    EXPECT_EQ(owner.property("Remark").toString(), "see report");
    EXPECT_EQ(owner.property("Left_Vert").toString(), "antegrade");
    EXPECT_EQ(owner.property("Comments").toString(), "from owner");
    // The velocity page comes back with its values; the next visit shows what was handed back.
    ASSERT_TRUE(frmCaro_Form::exists());
    EXPECT_TRUE(frmCaro_Form::instance().isVisible());
    EXPECT_EQ(frmCaro_Form::instance().txtRpsv[1]->text(), "120");
    QTest::mouseClick(frmCaro_Form::instance().cmdNext, Qt::LeftButton);
    EXPECT_EQ(frmCaro_Form2::instance().txtRight_Cca->text(), "plaque");
    EXPECT_EQ(frmCaro_Form2::instance().txtRemarks->text(), "see report");
}

TEST_F(CaroPagesTest, PreviousFormHandsTheImpressionAndTwentyVelocitiesToTheOwnerAndUnloadsThePage)
{
    openVelocity();
    frmCaro_Form& velocity = frmCaro_Form::instance();
    velocity.txtImpression->setText("no stenosis");
    // Each box's text carries its column and row: the second right-hand peak box holds "Rpsv_1"
    // and must arrive in Rpsv_Ica, so a swapped row or column shows up as a wrong text.
    const std::pair<QLineEdit* const*, const char*> columns[] = {
        {velocity.txtRpsv, "Rpsv_"}, {velocity.txtRedv, "Redv_"}, {velocity.txtLpsv, "Lpsv_"}, {velocity.txtLedv, "Ledv_"}};
    const char* const vessels[] = {"Cca", "Ica", "Eca", "Ic", "Vert"};
    for (const auto& [boxes, prefix] : columns)
        for (int r = 0; r < 4; ++r) // the vertebral row left empty
            boxes[r]->setText(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(r));
    QTest::mouseClick(velocity.cmdBack, Qt::LeftButton);
    EXPECT_FALSE(frmCaro_Form::exists());
    EXPECT_TRUE(owner.isVisible());
    EXPECT_EQ(owner.property("Impression").toString(), "no stenosis");
    for (const auto& [boxes, prefix] : columns) {
        for (int r = 0; r < 5; ++r) {
            const QString member = QLatin1String(prefix) + QLatin1String(vessels[r]);
            EXPECT_EQ(owner.property(member.toLatin1()).toString(), r < 4 ? QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(r) : "")
                << member.toStdString();
            // An unset property also reads as empty text, so the comparison above cannot tell it
            // from an emptied one; isValid() can.
            EXPECT_TRUE(owner.property(member.toLatin1()).isValid()) << "an empty box is handed over as empty text";
        }
    }
    // A new page opens empty.
    openVelocity();
    // Back unloaded the earlier page, so instance() is asked again here; the reference taken
    // before that click must not be used any more.
    EXPECT_TRUE(frmCaro_Form::instance().txtRpsv[0]->text().isEmpty());
}

TEST_F(CaroPagesTest, EnterMovesThroughTheBoxesInTabOrderToTheFirstButton)
{
    openVelocity();
    frmCaro_Form& velocity = frmCaro_Form::instance();
    // QApplication::focusWidget() follows the active window, and the loop below sends each key to
    // whatever it returns.
    QApplication::setActiveWindow(&velocity);
    velocity.txtImpression->setFocus();
    QStringList walked;
    // Twenty Enters visit the twenty velocity boxes and the twenty-first reaches the button. The
    // walk goes down the right side in pairs, five rows of two, so index 10 is the first left-hand
    // box.
    for (int i = 0; i < 21; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.mid(0, 3), (QStringList{"txtRpsv_0", "txtRedv_0", "txtRpsv_1"}));
    EXPECT_EQ(walked.mid(10, 2), (QStringList{"txtLpsv_0", "txtLedv_0"}));
    EXPECT_EQ(walked.last(), "cmdBack");
    QTest::mouseClick(velocity.cmdNext, Qt::LeftButton);
    frmCaro_Form2& findings = frmCaro_Form2::instance();
    QApplication::setActiveWindow(&findings);
    // Lets the activation be delivered before the focus is read; the page is expected to open on
    // its comments.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), findings.txtComments);
    findings.txtRemarks->setFocus();
    QTest::keyClick(findings.txtRemarks, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), findings.cmdOK);
}

} // namespace

#include "caro_pages_test.moc"
