// The echo cardiosonogram's study: its two editions' writers with every
// position, the reader table choosing the edition, and the three pages as a
// reader uses them: filled from the study, typed, confirmed or closed.
#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/cardiosonogram_study.h"
#include "results/echo/echo_reader_table.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"
#include "numbered_runs.h"
#include "support/call_recorder.h"
#include "support/workstation.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;

// Each test gets its own fixture, and so its own workstation on the backend named by the
// parameter. Studies are filled through fillWithNames, saved or loaded through a StudyBinding tied
// to one edition's writer, and shown in pages that run as modal dialogs. A page's script has to be
// registered with ws.onModal before the page is opened, because the opening call returns only once
// the script has finished. Expected values follow from the column names, so a value in the wrong
// place names the column it came from.
class CardiosonogramTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CardiosonogramTest() : ws(support::onBackend(GetParam())) {}

    // Every value of the study is its own name.
    static void fillWithNames(CardiosonogramStudy& study)
    {
        for (const QString& name : server::exam::cardiosonogramStudyColumns())
            study.setStudyField(name, name);
    }

    support::Workstation ws;
};

TEST_P(CardiosonogramTest, EachEditionsWriterPassesItsValuesInTheirPositions)
{
    // The first number of a run is the 1-based argument of its first value, and the last its
    // length, so each run starts where the one before ends: Measure 5 + 28 = 33, where Normal
    // begins. The last run ends at the argument count: Pressure 76 + 7 - 1 = 82, and Doopler 53 +
    // 42 - 1 = 94. A changed length moves the start of every run after it.
    const struct {
        const server::exam::Writer* writer;
        const char* procedure;
        int arguments;
        std::vector<echo_test::Numbered> runs;
    } editions[] = {
        {&server::exam::cardiosonogramWriter(),
         "Cardio..sp_HrtExamEchoCardiosonogram",
         82,
         {{5, "Measure", 28}, {33, "Normal", 3}, {36, "Simpson", 12}, {48, "Aortic", 7}, {55, "Mitral", 7}, {62, "Tricuspid", 7},
          {69, "Pulmonic", 7}, {76, "Pressure", 7}}},
        {&server::exam::cardiosonogramZunWriter(), "Cardio..sp_HrtExamEchoCardio_ZUN", 94, {{5, "Mode", 30}, {35, "Motion", 18}, {53, "Doopler", 42}}},
    };
    const QDateTime resultDate(QDate(2026, 12, 27), QTime(9, 30));
    for (const auto& e : editions) {
        SCOPED_TRACE(e.procedure);
        EXPECT_EQ(e.writer->procedure, QLatin1String(e.procedure));
        CardiosonogramStudy study;
        fillWithNames(study);
        StudyBinding binding(*e.writer);
        study.bind(binding);
        support::CallRecorder recorder(QLatin1String(e.procedure));
        binding.save(ws.db(), "Q1",
                     {{"ResultDate", resultDate}, {"Clinical", "Clinical text"}, {"Interpretation", "Interpretation text"}});
        // This has to stop the test on failure, since front() on an empty list is undefined. The
        // size check two lines below guards the indexing of args in the same way.
        ASSERT_EQ(recorder.calls.size(), 1);
        const QVariantList& args = recorder.calls.front();
        ASSERT_EQ(args.size(), e.arguments);
        EXPECT_EQ(args[0].toString(), "Q1");
        EXPECT_EQ(args[1].toDateTime(), resultDate);
        EXPECT_EQ(args[2].toString(), "Clinical text");
        EXPECT_EQ(args[3].toString(), "Interpretation text");
        // The 4 matches the header arguments checked just above: request number, result date,
        // clinical text and interpretation. The numbered values start at index 4, which is
        // argument 5 in the runs.
        echo_test::expectNumberedRuns(args, 4, e.runs);

        // One value too few is refused by the server.
        QVariantList shorter = args;
        shorter.removeLast();
        EXPECT_ANY_THROW(ws.db().call(QLatin1String(e.procedure), shorter));
    }
}

TEST_P(CardiosonogramTest, OneRowKeepsBothEditionsAndLoadsAllOfThem)
{
    // A measurement reader saves, then the two-dimensional reader: each
    // writer replaces its own values only.
    CardiosonogramStudy first;
    fillWithNames(first);
    // The apostrophe checks that a quote inside a value survives the save and the load.
    first.setStudyField("Measure3", "it's 2.5 cm");
    StudyBinding measurement(server::exam::cardiosonogramWriter());
    first.bind(measurement);
    // The request number carries a trailing blank here and none in the second save. Both saves
    // still have to reach the same row, which the count of one row further down proves.
    measurement.save(ws.db(), "Q1 ", {{"ResultDate", QDateTime(QDate(2026, 12, 27), QTime(8, 0))}, {"Clinical", ""}, {"Interpretation", ""}});
    CardiosonogramStudy second;
    fillWithNames(second);
    // The two-dimensional writer has no Measure values, so this text must not reach the row. The
    // loaded Measure1 is expected to be its own name, left there by the first save.
    second.setStudyField("Measure1", "not passed");
    second.setStudyField("Doopler42", " n/a ");
    StudyBinding twoDimensional(server::exam::cardiosonogramZunWriter());
    second.bind(twoDimensional);
    twoDimensional.save(ws.db(), "Q1", {{"ResultDate", QDateTime(QDate(2026, 12, 27), QTime(8, 0))}, {"Clinical", ""}, {"Interpretation", ""}});

    // A null can only come from outside the writers here, so it is set directly. It has to load as
    // an empty string.
    ws.db().execute("UPDATE Cardio..tbhrt_ExamEchoCardiosonogram SET Mode7 = NULL");
    CardiosonogramStudy loaded;
    // The binding is made with the measurement writer, yet the load must also fill the Mode,
    // Motion and Doopler values which that writer does not pass. Loading therefore covers the
    // whole row, while saving covers one edition.
    StudyBinding reader(server::exam::cardiosonogramWriter());
    loaded.bind(reader);
    const auto rows = reader.stored("Q1");
    ASSERT_EQ(rows.size(), 1);
    reader.load(rows.first());
    for (const QString& name : server::exam::cardiosonogramStudyColumns()) {
        const QString expected = name == "Measure3" ? "it's 2.5 cm" : name == "Doopler42" ? " n/a " : name == "Mode7" ? "" : name;
        EXPECT_EQ(loaded.studyField(name), expected) << name.toStdString();
    }
}

TEST_P(CardiosonogramTest, TheTableHasExactlyItsDeclaredColumns)
{
    const server::exam::Table& table = server::exam::cardiosonogramTable();
    // The condition is never true, so the query returns the column names without any rows. Names
    // are compared in lower case because backends may differ in letter case, but their order
    // counts.
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
    // The two editions share no study value: 82 - 4 = 78 from the measurement writer and 94 - 4 =
    // 90 from the two-dimensional one make 168. The table has four columns more. A new study
    // column changes both totals.
    EXPECT_EQ(server::exam::cardiosonogramStudyColumns().size(), 168);
    EXPECT_EQ(table.columns.size(), 172);
}

TEST_P(CardiosonogramTest, TheReaderTableGivesAnEditionToAnExactlyListedCode)
{
    // Format 1 selects the measurement edition and 2 the two-dimensional one. A1 is listed under
    // another form name, so it shows that the lookup filters by form as well as by code.
    ws.db().execute("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES "
                    "('frmEchoCardiosonogram', 'M1', 1), ('frmEchoCardiosonogram', 'Z1', 2), ('frmEchoCardio', 'A1', 1)");
    const struct {
        const char* reader;
        const char* page; // nullptr: no row
        const char* procedure;
        bool dopplerFor1, dopplerFor2;
        const char *reportFor1, *reportFor2, *reportFor3; // "": none
        const char* captionFor1;
    } cases[] = {
        {"M1", "frmEcho_Cardiosonogram", "Cardio..sp_HrtExamEchoCardiosonogram", false, false, "EchoCardiography.rpt", "EchoCardiography.rpt",
         "EchoCardiography.rpt", "2-D ECHO"},
        {"Z1", "frmEcho_Cardio_ZUN", "Cardio..sp_HrtExamEchoCardio_ZUN", false, true, "2DEcho_Plain.rpt", "2DEcho_Doppler.rpt", "",
         "2-D ECHO-PLAIN"},
        // Letter case and blanks count; another form's readers are not this one's.
        {"z1", nullptr, "", false, false, "", "", "", ""},
        {"M1 ", nullptr, "", false, false, "", "", "", ""},
        {"", nullptr, "", false, false, "", "", "", ""},
        {"A1", nullptr, "", false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        const std::optional<EchoReaderRow> row = echoReaderRow(QLatin1String(c.reader));
        // A case without a page expects no row at all, not a default edition. The check stops the
        // test on a mismatch, so the code below never reads an absent row.
        ASSERT_EQ(row.has_value(), c.page != nullptr);
        if (!row)
            continue;
        EXPECT_EQ(row->page->objectName, QLatin1String(c.page));
        EXPECT_EQ(row->writer->procedure, QLatin1String(c.procedure));
        EXPECT_EQ(row->offersDopplerPage("1"), c.dopplerFor1);
        EXPECT_EQ(row->offersDopplerPage("2"), c.dopplerFor2);
        EXPECT_FALSE(row->offersDopplerPage("2 "));
        // An exam type without a report gives a null QString, which compares equal to the empty
        // text in the case table. For Z1, exam type 3 takes this path.
        const auto file = [&](const char* exam) { return row->reportFor(QLatin1String(exam)) ? row->reportFor(QLatin1String(exam))->file : QString(); };
        EXPECT_EQ(file("1"), QLatin1String(c.reportFor1));
        EXPECT_EQ(file("2"), QLatin1String(c.reportFor2));
        EXPECT_EQ(file("3"), QLatin1String(c.reportFor3));
        // The result is used without a check, so every case that has a row must also have a report
        // for exam type 1.
        EXPECT_EQ(row->reportFor("1")->caption, QLatin1String(c.captionFor1));
    }
}

TEST(CardiosonogramDemo, TheDemoListsFiveMeasurementReadersAndOneTwoDimensionalReader)
{
    support::Workstation ws(support::onBackend(platform::db::Backend::SQLite, true));
    int measurement = 0, twoDimensional = 0;
    for (int code = 1; code <= 10; ++code) {
        // The code is padded with zeros to four digits, so 1 becomes 0001 and 10 becomes 0010.
        // Reader codes match exactly, so an unpadded number would find nothing.
        const auto row = echoReaderRow(QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0')));
        if (row)
            ++(row->edition == EchoEdition::MeasurementPage ? measurement : twoDimensional);
    }
    EXPECT_EQ(measurement, 5);
    EXPECT_EQ(twoDimensional, 1);
}

// The boxes of a page in the order OK hands them back: box n-1 of array
// txt<Group> carries value <Group>n.
QStringList boxesOf(std::initializer_list<std::pair<const char*, int>> groups)
{
    // The pair {Normal, 3} gives txtNormal_0, txtNormal_1 and txtNormal_2. Groups follow one
    // another in the order given, which fixes the running number each box has on its page.
    QStringList out;
    for (const auto& [group, count] : groups)
        for (int i = 0; i < count; ++i)
            out << QStringLiteral("txt%1_%2").arg(QLatin1String(group)).arg(i);
    return out;
}

QString fieldOf(const QString& box)
{
    // For txtMeasure_4 the underscore is at 10, so seven characters from position 3 give Measure,
    // and 4 + 1 gives Measure5. The name must start with a three-letter prefix and end in an
    // underscore and a number.
    const int cut = box.lastIndexOf(u'_');
    return box.mid(3, cut - 3) + QString::number(box.mid(cut + 1).toInt() + 1);
}

struct PageCase {
    const PageLayout* layout;
    // The order matters: a box's index in this list is the number typed into it, and the expected
    // values are built from the same index.
    QStringList boxes;
    // How the page is left without handing anything back.
    std::function<void(QDialog&)> closeOtherwise;
    QStringList captions; // some of its fixed texts, exactly
};

std::vector<PageCase> pageCases()
{
    // Each page is left in a different way: by its Command1 button, by closing the window, and by
    // Escape. The third page can be left by Escape, while the first two stay open on it.
    return {
        {&cardiosonogramPageLayout(),
         boxesOf({{"Measure", 28}, {"Normal", 3}, {"Simpson", 12}, {"Aortic", 7}, {"Mitral", 7}, {"Tricuspid", 7}, {"Pulmonic", 7}, {"Pressure", 7}}),
         [](QDialog& page) { QTest::mouseClick(page.findChild<QPushButton*>("Command1"), Qt::LeftButton); },
         {"LV (ed)", "2.7", "(<- 1.0)", "(29.0 - 42.0)", "SIMPSON'S", "DIASTOLIC", "PAT:", "QP/QS", "MAX VELOCITY m/sec",
          "SPECTRAL AND COLOR FLOW DOPPLER"}},
        {&wallMotionPageLayout(), boxesOf({{"Mode", 30}, {"Motion", 18}}), [](QDialog& page) { page.close(); },
         {"2D/M - mode Measurements", "LVEDD", "4.0 - 5.0 cm", "Wall motion score index", "WM Score:", "Total:", "= 4",
          "4. Posterolateral/Inferolateral", "16. Interior", "Legend and Score Values"}},
        {&dopplerPageLayout(), boxesOf({{"Doopler", 42}}), [](QDialog& page) { QTest::keyClick(&page, Qt::Key_Escape); },
         {"Doopler and Spectral Measurements", "Mitral", "Pulmonic", "83\u00b114", "PASP (mmHg) Est. LAP by MR Jet", "Pulmonary Veins",
          "Atrial Reversal Duration (m/sec)"}},
    };
}

// The page's script: checks what each box shows, types a value into every
// box, then confirms with OK or leaves the page another way.
struct PagePerson {
    // Held by reference, so the page case must outlive the script. In the test below the list from
    // pageCases lives as long as the loop over it.
    const PageCase& page;
    bool confirm;
    QString prefix; // typed: <prefix><n>
    QStringList shown = {}, captionsMissing = {};
    int boxCount = 0;

    int operator()(QWidget* w)
    {
        auto& dialog = static_cast<MeasurementPage&>(*w);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Counts every line edit on the page, listed or not. The lookup by name further down would
        // not notice a box that the page has in excess.
        boxCount = int(dialog.findChildren<QLineEdit*>().size());
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        for (const QString& c : page.captions)
            if (!texts.contains(c))
                captionsMissing << c;
        for (int n = 0; n < page.boxes.size(); ++n) {
            auto* box = dialog.findChild<QLineEdit*>(page.boxes[n]);
            if (!box) {
                // The placeholder keeps the list in step with the page's boxes, so one missing box
                // shows as one difference and does not shift all the later ones.
                shown << QStringLiteral("no box ") + page.boxes[n];
                continue;
            }
            shown << box->text();
            // Selecting the text first makes the typing replace the shown value instead of adding
            // to it.
            box->selectAll();
            QTest::keyClicks(box, prefix + QString::number(n));
        }
        if (confirm)
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        else
            page.closeOtherwise(dialog);
        return dialog.result();
    }
};

TEST_P(CardiosonogramTest, APageShowsTheStudyAndOnlyItsOkHandsTheTypedValuesBack)
{
    for (const PageCase& page : pageCases()) {
        SCOPED_TRACE(page.layout->objectName.toStdString());
        CardiosonogramStudy study, other;
        fillWithNames(study);
        // Confirmed: every box of the page takes its value; the rest stay.
        PagePerson typing{page, true, "a'1 "};
        // Passed by reference so that what the script records ends up in this object. A copy would
        // keep the shown texts and counts to itself, and the checks below would see empty lists.
        ws.onModal(page.layout->objectName, std::ref(typing));
        EXPECT_TRUE(openCardiosonogramPage(*page.layout, study, nullptr));
        EXPECT_EQ(typing.boxCount, page.boxes.size());
        EXPECT_TRUE(typing.captionsMissing.isEmpty()) << typing.captionsMissing.join(" | ").toStdString();
        QStringList names;
        for (const QString& box : page.boxes)
            names << fieldOf(box);
        EXPECT_EQ(typing.shown, names);
        for (const QString& name : server::exam::cardiosonogramStudyColumns()) {
            // The index is -1 for a column that is not on this page, and such a column must still
            // hold its own name. On the first page Normal1 follows the 28 Measure boxes, so it has
            // index 28 and must read a'1 28.
            const int n = names.indexOf(name);
            EXPECT_EQ(study.studyField(name), n < 0 ? name : QStringLiteral("a'1 %1").arg(n)) << name.toStdString();
        }

        // Left without OK, for this study after another was confirmed: the
        // page showed this study's values and hands nothing back.
        PagePerson confirmingOther{page, true, "x"};
        ws.onModal(page.layout->objectName, std::ref(confirmingOther));
        EXPECT_TRUE(openCardiosonogramPage(*page.layout, other, nullptr));
        PagePerson leaving{page, false, "lost"};
        ws.onModal(page.layout->objectName, std::ref(leaving));
        EXPECT_FALSE(openCardiosonogramPage(*page.layout, study, nullptr));
        QStringList typed;
        for (int n = 0; n < page.boxes.size(); ++n)
            typed << QStringLiteral("a'1 %1").arg(n);
        EXPECT_EQ(leaving.shown, typed);
        for (int n = 0; n < names.size(); ++n)
            EXPECT_EQ(study.studyField(names[n]), typed[n]);
        // An empty study opens empty boxes and OK hands back empty values.
        CardiosonogramStudy empty;
        PagePerson untouched{page, true, ""};
        ws.onModal(page.layout->objectName, std::ref(untouched));
        EXPECT_TRUE(openCardiosonogramPage(*page.layout, empty, nullptr));
        EXPECT_EQ(untouched.shown, QStringList(names.size(), QString()));
    }
}

TEST_P(CardiosonogramTest, EnterWalksEachPageInItsFocusOrderToOkWhichConfirmsAndBoxesStopAtTheirColumnsWidth)
{
    // Enter goes across the five groups before moving down, so txtAortic_0 is followed by
    // txtMitral_0 and only after txtPressure_0 by txtAortic_1. boxesOf would list each group to
    // its end, so this part is built separately.
    QStringList doppler;
    for (int k = 0; k < 7; ++k)
        for (const char* group : {"Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"})
            doppler << QStringLiteral("txt%1_%2").arg(QLatin1String(group)).arg(k);
    const struct {
        const PageLayout* layout;
        QStringList order;
    } pages[] = {
        {&cardiosonogramPageLayout(), boxesOf({{"Measure", 28}, {"Normal", 3}, {"Simpson", 12}}) + doppler},
        {&wallMotionPageLayout(), boxesOf({{"Mode", 30}, {"Motion", 18}})},
        {&dopplerPageLayout(), boxesOf({{"Doopler", 42}})},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.layout->objectName.toStdString());
        QStringList visited;
        QStringList typed, expected;
        ws.onModal(p.layout->objectName, [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            QWidget* at = QApplication::focusWidget();
            // The limit on the count ends the walk if Enter circles without reaching OK. It lets
            // one box more than expected be recorded, so the comparison of the two lists then
            // fails.
            while (at && at != page.cmdOK && visited.size() <= p.order.size()) {
                visited << at->objectName();
                QTest::keyClick(at, Qt::Key_Return);
                at = QApplication::focusWidget();
            }
            // Every box, the Doppler page's wide ones too, takes what its column keeps.
            for (const QString& name : {p.order.first(), p.order.last(), QStringLiteral("txtDoopler_17")}) {
                auto* box = page.findChild<QLineEdit*>(name);
                // Only the Doppler page has txtDoopler_17, so the other pages check two boxes and
                // this one three.
                if (!box)
                    continue;
                const int width = server::exam::columnWidth(ws.db(), server::exam::cardiosonogramTable().name, fieldOf(name));
                // Types 12 characters more than the column holds, and the box must stop at the
                // width: with a width of 30, 42 are typed and 30 stay. The boxes are still empty
                // at this point, because the study is empty and the walk pressed only Enter.
                QTest::keyClicks(box, QString(width + 12, u'7'));
                typed << box->text();
                expected << QString(width, u'7');
            }
            // If the walk did not end at OK, nothing confirms the page, and the check that the
            // opening returned true fails.
            if (at == page.cmdOK)
                QTest::keyClick(at, Qt::Key_Return);
            return page.result();
        });
        CardiosonogramStudy study;
        EXPECT_TRUE(openCardiosonogramPage(*p.layout, study, nullptr)) << "Enter on OK confirms";
        EXPECT_EQ(visited, p.order);
        EXPECT_EQ(typed, expected);
        // Guards the width check itself: with a width of zero, two empty texts would match and
        // prove nothing.
        EXPECT_GE(expected.first().size(), 30);
    }
}

// Nothing closes a page without a border but its buttons: Escape leaves it
// open with every box as typed, and OK still hands them back.
TEST_P(CardiosonogramTest, EscapeLeavesTheBorderlessPagesOpenAsTyped)
{
    for (const PageLayout* layout : {&cardiosonogramPageLayout(), &wallMotionPageLayout()}) {
        SCOPED_TRACE(layout->objectName.toStdString());
        bool open = false;
        QString shown;
        ws.onModal(layout->objectName, [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            QLineEdit* box = page.box(layout->boxes.first().array, layout->boxes.first().index);
            QTest::keyClicks(box, "4.5");
            QTest::keyClick(box, Qt::Key_Escape);
            // Escape is sent to the page as well as to the box, so neither the box passing the key
            // on nor the page receiving it directly may close the dialog.
            QTest::keyClick(&page, Qt::Key_Escape);
            open = page.isVisible() && page.result() == 0;
            shown = box->text();
            QTest::mouseClick(page.cmdOK, Qt::LeftButton);
            return page.result();
        });
        CardiosonogramStudy study;
        EXPECT_TRUE(openCardiosonogramPage(*layout, study, nullptr));
        EXPECT_TRUE(open);
        EXPECT_EQ(shown, "4.5");
        EXPECT_EQ(study.studyField(layout->boxes.first().field), "4.5");
    }
}

TEST_P(CardiosonogramTest, APageActiveAgainAfterAnotherWindowOfTheProgramFocusesItsFirstBox)
{
    for (const PageLayout* layout : {&cardiosonogramPageLayout(), &wallMotionPageLayout(), &dopplerPageLayout()}) {
        SCOPED_TRACE(layout->objectName.toStdString());
        QString afterOtherWindow, afterOtherProgram;
        ws.onModal(layout->objectName, [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            // The sixth line edit stands for a box the person has moved on to. It must not be the
            // page's first focus stop, or focus returning there and focus being kept would look
            // the same.
            auto* later = page.findChildren<QLineEdit*>().at(5);
            later->setFocus();
            QDialog other;
            other.show();
            QApplication::setActiveWindow(&other);
            QApplication::setActiveWindow(&page);
            afterOtherWindow = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // Moves the focus away from the first stop again, so that the second half starts from
            // the same state as the first.
            later->setFocus();
            // The person switches to another application and back.
            QApplication::setActiveWindow(nullptr);
            // The state changes are emitted by hand, since activating windows within the test does
            // not switch applications. The order imitates a real switch: the window loses
            // activation before the program goes inactive, and the program is active again before
            // the window is.
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
            QApplication::setActiveWindow(&page);
            afterOtherProgram = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // The mark is added only if the focus is still on the later box. If it is not, the
            // name of the box that took the focus remains and appears in the failure message.
            afterOtherProgram += later->objectName() == afterOtherProgram ? " (kept)" : "";
            return 0;
        });
        CardiosonogramStudy study;
        openCardiosonogramPage(*layout, study, nullptr);
        const FocusStop& first = layout->focusOrder.first();
        EXPECT_EQ(afterOtherWindow.toStdString(), QStringLiteral("%1_%2").arg(first.array).arg(first.index).toStdString());
        EXPECT_TRUE(afterOtherProgram.endsWith(" (kept)")) << afterOtherProgram.toStdString();
    }
}

// Runs every parameterised test of the fixture once for each backend. The demo test is a plain one
// with its own SQLite workstation, so it runs once.
INSTANTIATE_TEST_SUITE_P(Backends, CardiosonogramTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
