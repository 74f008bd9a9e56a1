/*
 * Plays the user against the report prompts and checks the session values they leave behind. A
 * handler given to onModal acts while a dialog is modal, so it has to be registered before the
 * call or click that shows the dialog. The first three tests work on the shared instance() of each
 * prompt and so also show what survives from one showing to the next. The parameterized suite
 * builds its own date prompt, prints through it and reads the filled report while the viewer is
 * up.
 */
#include "hospital/upper_case_keys.h"
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "server/schema.h"
#include "session/frm_date_entry.h"
#include "session/frm_report.h"
#include "session/frm_report_date.h"
#include "session/frm_report_viewer.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <gmock/gmock.h>

using session::frmDateEntry;
using session::frmReport;
using testing::HasSubstr;

namespace {

const QString kCancel = QStringLiteral("CANCEL");

// Answers exactly one search, "ECG" in mode HSExam; any other key or mode is a miss. A hit passes
// its result through HSExamRecord, while a miss leaves that record as it was, so E01 from an
// earlier hit is still in it. Misses are listed in keys too.
class FakeCodeSearch : public hospital::clsTalvo {
public:
    void Initialize_Classes() override {}
    bool SearchListing(const QString& key, int mode) override
    {
        keys << key;
        if (mode != HSExam || key != QLatin1String("ECG"))
            return false;
        HSExamRecord.ResultCode = QStringLiteral("E01");
        HSExamRecord.HSExam = QStringLiteral("ELECTROCARDIOGRAM");
        return true;
    }
    QStringList keys;
};

using Road = std::function<void(QDialog*)>;

const std::pair<const char*, Road> kLeaveRoads[] = {
    {"Cancel button",
     [](QDialog* w) {
         // The prompts name their cancel button differently and findChild gives null for an
         // unknown name, hence the second lookup. A dialog put through this list needs a button
         // under one of the two names.
         auto* cancel = w->findChild<QPushButton*>(QStringLiteral("cmdDate_1"));
         (cancel ? cancel : w->findChild<QPushButton*>(QStringLiteral("cmdCancel")))->click();
     }},
    {"Esc", [](QDialog* w) { QTest::keyClick(w, Qt::Key_Escape); }},
    {"close box", [](QDialog* w) { w->close(); }},
};

TEST(ReportPrompts, EveryWayOutButOkLeavesCancel)
{
    support::Workstation ws;
    for (const char* prompt : {"frmDateEntry", "frmReport"}) {
        for (const auto& [name, road] : kLeaveRoads) {
            // The expected text is in place before the showing, so the check after it fails if
            // leaving the dialog writes a date.
            ws.session().gReportStartDate = kCancel;
            ws.onModal(QString::fromLatin1(prompt), [road = road](QWidget* w) {
                auto* d = static_cast<QDialog*>(w);
                d->show();
                road(d);
                EXPECT_FALSE(d->isVisible());
                return d->result();
            });
            QDialog* d = QLatin1String(prompt) == QLatin1String("frmDateEntry") ? static_cast<QDialog*>(&frmDateEntry::instance())
                                                                                : static_cast<QDialog*>(&frmReport::instance());
            platform::ui::showModal(d);
            EXPECT_EQ(ws.session().gReportStartDate, kCancel) << prompt << " by " << name;
        }
    }
}

// Three showings of one instance. In the third the tick is wanted but the box is not shown, so the
// tick is skipped and Sorted() has to be false. Nothing here hides the box after the second
// showing, so the third also proves that the prompt hides it again by itself.
TEST(ReportPrompts, DateEntryHandsBackTheDatesAndSortedOnlyWhenShown)
{
    support::Workstation ws;
    struct Case {
        bool showSorted;
        bool tick;
        bool sorted;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        ws.session().gReportStartDate = kCancel;
        if (c.showSorted)
            frmDateEntry::instance().chkSorted->setVisible(true);
        ws.onModal(QStringLiteral("frmDateEntry"), [&](QWidget* w) {
            auto* d = static_cast<frmDateEntry*>(w);
            d->show();
            EXPECT_EQ(d->chkSorted->isVisible(), c.showSorted);
            // The case before left 1 March 2026 in the field; each showing has to start from today
            // again.
            EXPECT_EQ(d->dtStart->date(), QDate::currentDate());
            d->dtStart->setDate(QDate(2026, 3, 1));
            d->dtEnd->setDate(QDate(2026, 2, 28)); // not checked against the start
            if (c.showSorted && c.tick)
                d->chkSorted->setChecked(true);
            d->cmdDate[0]->click();
            return d->result();
        });
        platform::ui::showModal(&frmDateEntry::instance());
        EXPECT_EQ(ws.session().gReportStartDate, QStringLiteral("03/01/2026"));
        EXPECT_EQ(ws.session().gReportEndDate, QStringLiteral("02/28/2026"));
        EXPECT_EQ(frmDateEntry::Sorted(), c.sorted);
    }
}

// The name and the code can part: "ecg" is found and gives E01 with ELECTROCARDIOGRAM, then
// "holter" is not found, and the session ends with the name HOLTER and the code E01.
TEST(ReportPrompts, ExamPromptKeepsTheLastFoundCodeOfThisShowingOnly)
{
    support::Workstation ws;
    auto search = std::make_shared<FakeCodeSearch>();
    ws.session().gCodeSearch = search;
    ws.session().gKeyPress = std::make_shared<hospital::UpperCaseKeys>();

    // Found with Enter, then a name typed over it without searching.
    ws.onModal(QStringLiteral("frmReport"), [&](QWidget* w) {
        auto* d = static_cast<frmReport*>(w);
        d->show();
        QTest::keyClicks(d->txtSearch, QStringLiteral("ecg"));
        QTest::keyClick(d->txtSearch, Qt::Key_Return);
        EXPECT_EQ(d->txtSearch->text(), QStringLiteral("ELECTROCARDIOGRAM"));
        EXPECT_EQ(ws.session().gReportExamName, QStringLiteral("ELECTROCARDIOGRAM"));
        d->txtSearch->clear();
        QTest::keyClicks(d->txtSearch, QStringLiteral("holter"));
        d->cmdSearch->click(); // not found: the code stays
        d->cmdOK->click();
        return d->result();
    });
    platform::ui::showModal(&frmReport::instance());
    // Two searches in all, one by Enter and one by the button: neither typing nor OK starts one,
    // and the keys arrive in upper case.
    EXPECT_EQ(search->keys, (QStringList{QStringLiteral("ECG"), QStringLiteral("HOLTER")}));
    EXPECT_EQ(ws.session().gReportExamCode, QStringLiteral("E01"));
    EXPECT_EQ(ws.session().gReportExamName, QStringLiteral("HOLTER"));
    EXPECT_EQ(ws.session().gReportStartDate, platform::toMdy(QDate::currentDate()));

    // The next showing starts without an exam.
    ws.onModal(QStringLiteral("frmReport"), [&](QWidget* w) {
        auto* d = static_cast<frmReport*>(w);
        EXPECT_TRUE(d->txtSearch->text().isEmpty());
        d->cmdOK->click();
        return d->result();
    });
    platform::ui::showModal(&frmReport::instance());
    // E01 from the first showing has to be gone. An empty and a null QString compare equal, so
    // either passes.
    EXPECT_EQ(ws.session().gReportExamCode, QString());
}

class SectionReport : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override
    {
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        auto& c = ws_.db();
        // XR goes in before HS, yet the tests expect HS at index 0 of the list and XR at index 1;
        // ZZ, with HSActive N, must not be listed. The first row names std::tuple and so fixes the
        // type of the bare ones.
        for (const auto& [id, name, active] : {std::tuple{"XR", "X-RAY", "Y"}, {"HS", "HEART STATION", "Y"}, {"ZZ", "CLOSED", "N"}})
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(id), QString::fromLatin1(name), QString::fromLatin1(active)});
    }
    void TearDown() override { platform::report::setReportsFolder({}); }

    // Prints and answers the values and the filled body of the report shown.
    std::pair<QVariantList, QString> print(session::frmReportDate& form)
    {
        std::pair<QVariantList, QString> shown;
        ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
            auto& report = *ws_.session().gReport;
            for (int i = 0; i < report.parameterFieldCount(); ++i)
                shown.first << report.parameterValue(i);
            // Plain text puts paragraphs and table cells on lines of their own, which is why the
            // expected rows are joined with line feeds.
            QTextDocument doc;
            doc.setHtml(report.html());
            shown.second = doc.toPlainText();
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Daily Transaction By Section Report"));
            static_cast<QDialog*>(w)->reject();
            return int(QDialog::Rejected);
        });
        form.cmdPrint->click();
        return shown;
    }

    static support::WorkstationOptions on(platform::db::Backend backend)
    {
        support::WorkstationOptions o;
        o.backend = backend;
        return o;
    }
    support::Workstation ws_{on(GetParam())};
};

TEST_P(SectionReport, PrintsTheChosenSectionAndPatientType)
{
    auto& c = ws_.db();
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES ('E01', 'ELECTROCARDIOGRAM')"));
    // The first name's angle brackets must reach the page as text; unescaped, the HTML reader
    // would take them for a tag.
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'DELA CRUZ', '<JUAN>')"));
    const QDateTime today(QDate::currentDate(), QTime(10, 30));
    // Only R1 fits out-patients of HS today: R2 is an in-patient's, R3 belongs to XR and R4 is
    // from yesterday.
    for (const auto& [req, type, revenue, when] : {std::tuple{"R1", "O", "HS", today}, {"R2", "I", "HS", today},
                                                   {"R3", "O", "XR", today}, {"R4", "O", "HS", today.addDays(-1)}})
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, Quantity, PatientType, "
                                 "RefNum, RevenueID, TransDate) VALUES (?, 'H1', 'V1', 'E01', 1350.5, 1, ?, 'C1H', ?, ?)"),
                  {QString::fromLatin1(req), QString::fromLatin1(type), QString::fromLatin1(revenue), when});

    session::frmReportDate form;
    ASSERT_EQ(form.cboSection->count(), 2);
    EXPECT_EQ(form.cboSection->itemText(1), QStringLiteral("XR - X-RAY"));
    const QString day = platform::toMdy(QDate::currentDate());

    // Nothing chosen: no patient type and the last section listed.
    auto [values, text] = print(form);
    // An invalid QTime makes QDateTime start at midnight, so both dates are expected without a
    // time of day.
    EXPECT_EQ(values, (QVariantList{QString(), QDateTime(QDate::currentDate(), QTime()), QDateTime(QDate::currentDate(), QTime()),
                                    QStringLiteral("XR")}));
    EXPECT_THAT(text.toStdString(), HasSubstr("Patient Type:\nALL"));

    form.optPatientType[1]->setChecked(true);
    form.cboSection->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test sends it itself.
    emit form.cboSection->activated(0);
    std::tie(values, text) = print(form);
    EXPECT_EQ(values[0], QStringLiteral("O"));
    // A picked section comes with a blank behind it, "HS ", where the untouched prompt gave "XR";
    // the report has to find the HS rows all the same.
    EXPECT_EQ(values[3], QStringLiteral("HS "));
    const std::string t = text.toStdString();
    EXPECT_THAT(t, HasSubstr("TEST GENERAL HOSPITAL\n1 Test Street"));
    EXPECT_THAT(t, HasSubstr(("From " + day + " to " + day).toStdString()));
    EXPECT_THAT(t, HasSubstr("HS - HEART STATION"));
    EXPECT_THAT(t, HasSubstr("R1\nH1\nDELA CRUZ, <JUAN>\nE01\nELECTROCARDIOGRAM\n1\n1,350.50"));
    EXPECT_THAT(t, testing::Not(HasSubstr("R2")));
    EXPECT_THAT(t, testing::Not(HasSubstr("R3")));
    EXPECT_THAT(t, testing::Not(HasSubstr("R4")));
    EXPECT_THAT(t, HasSubstr("Number of requests: 1\nTotal: 1,350.50"));
}

TEST_P(SectionReport, APrintWhoseReportCannotBeReadSaysSoAndThePromptStays)
{
    // Built while the connection still stands, since the two sections it lists come from the
    // database.
    session::frmReportDate form;
    form.show();
    QTest::mouseClick(form.optPatientType[1], Qt::LeftButton);
    ws_.loseUserConnection();
    ws_.onModal(QStringLiteral("frmReportViewer"), support::showAndReject);
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(ws_.messages().size(), 1u);
    EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr("Report \"DailyTransactionBySection.RPT\" could not read its data: "));
    // The failed print must leave the prompt open with its choices, so printing can be tried again
    // without entering them anew.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.optPatientType[1]->isChecked());
    EXPECT_EQ(form.cboSection->count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionReport, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
