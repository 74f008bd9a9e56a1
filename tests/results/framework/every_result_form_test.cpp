// What holds on every result form that exists, driven as a person drives it:
// Enter on a focused command button presses it, a save of an opening whose
// request was not found is refused before it reaches the server, the section
// list answers whichever form asks it first, a walk-in's age is the
// registry's where the form shows it as stored, and the forms on the
// log-book-service frame show their panels whole and tab through the
// technician line after the study, every form fits a workstation's screen,
// and a result date is asked for by the save alone and taken as typed.
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_2d_echo.h"
#include "results/echo/frm_client_2d_echo.h"
#include "results/echo/frm_dobu_stress_echo.h"
#include "results/echo/frm_treadmill_stress_echo.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/echo/frm_echo_pedia.h"
#include "platform/ui/form_layout.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_form.h"
#include "results/framework/result_parts.h"
#include "results/framework/result_save.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "results/vascular/venous_scan_form.h"
#include "installed_forms.h"
#include "result_fixture.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_free_text.h"
#include "server/exam_tables/exam_table.h"
#include "support/grid_entry_typing.h"
#include "support/screen_reader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;

struct FormButtons {
    const char* form;
    const char* cancel; // a button that only asks before it closes
    const char* box;    // a box that Enter moves on from; nullptr where Enter moves nowhere
};

const FormButtons kForms[] = {
    {"frmEntry", "cmdCancel", "txtSname"},
    {"frmAddECG", "cmdCancel", "txtStudyNum"},
    {"frmECG", "cmdCancel", nullptr},
    {"frmECG_ZUNA", "cmdexit", nullptr},
    {"frmECG_KELD", "cmdexit", nullptr},
    {"frmEchoCardio", "cmdExit", "txtStudNo"},
    {"frmEchoCardiosonogram", "cmdexit", nullptr},
    {"frmEchoCardio_ZUN", "cmdexit", nullptr},
    {"frmEchoCardio_MOSK", "cmdexit", nullptr},
    {"frmEchoPedia", "cmdexit", nullptr},
    {"frmTreadMill", "cmdClose", "txtHeight"},
    {"frmTreadmillExam", "cmdCancel", "txtFileNum"},
    {"frmVenousLower", "cmdClose", nullptr},
    {"frmVenousCompression", "cmdClose", nullptr},
    {"frmVenousDuplexLower", "cmdClose", nullptr},
    {"frmVenousDuplexUpper", "cmdClose", nullptr},
    {"frmCardiography", "cmdClose", nullptr},
    {"frmAnkle", "cmdClose", nullptr},
    {"frmRenalArtery", "cmdClose", nullptr},
    {"frmArterialDuplexLower", "cmdClose", nullptr},
    {"frmCarotidDuplex", "cmdClose", nullptr},
    {"frm24HourBP", "Command1", nullptr},
    {"frmDobutamine", "cmdClose", nullptr},
    {"frmAddVenousLower", "Command1", "txtFileNum"},
    {"frmAddVenousUpper", "Command1", "txtFileNum"},
    {"frmArterialUpper", "cmdCancel", "txtPhoneNum"},
    {"frmTranscranial", "cmdCancel", "txtFileNum"},
    {"frmTranscranialScan", "cmdCancel", "txtFileNum"},
    {"frmArterialLowerGLV", "cmdCancel", "txtPhoneNum"},
    {"frmArterialDuplex", "cmdCancel", "txtPhoneNum"},
    {"frmCerebro", "cmdCancel", "txtFileNum"},
    {"frmAbdominalAorta", "cmdCancel", "txtFileNum"},
    {"frmAdd2DEcho", "cmdCancel", "txtHR1"},
    {"frm_2dEcho", "cmdCancel", "txtResult_0"},
};

class EveryResultFormTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EveryResultFormTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        results_test::installResultForms();
    }

    // Opens the form on `request` as the dispatch does; `script` drives it shown and active.
    void open(const char* form, const QString& request, const std::function<void(QWidget&)>& script)
    {
        ws.onModal(QLatin1String(form), [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            script(*w);
            return 0;
        });
        auto made = ResultForms::make(QLatin1String(form));
        ASSERT_NE(made, nullptr) << form;
        openResultForm(*made, {std::nullopt, false, "H1", "V1", request});
    }

    support::Workstation ws;
};

TEST_P(EveryResultFormTest, EnterOnAFocusedButtonPressesItAndInABoxPressesNothing)
{
    for (const FormButtons& f : kForms) {
        SCOPED_TRACE(f.form);
        int presses = -1, pressedFromBox = -1;
        bool movedOn = false;
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbNo});
        open(f.form, "Q1", [&](QWidget& w) {
            auto* cancel = w.findChild<QPushButton*>(QLatin1String(f.cancel));
            ASSERT_NE(cancel, nullptr);
            QSignalSpy pressed(cancel, &QPushButton::clicked);
            if (f.box) {
                auto* box = w.findChild<QLineEdit*>(QLatin1String(f.box));
                ASSERT_NE(box, nullptr);
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Return);
                movedOn = !box->hasFocus();
                pressedFromBox = int(pressed.count());
            }
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Return);
            presses = int(pressed.count()) - std::max(pressedFromBox, 0);
        });
        EXPECT_EQ(presses, 1) << "Enter on the focused button presses it";
        if (f.box) {
            EXPECT_TRUE(movedOn) << "Enter in a box moves on";
            EXPECT_EQ(pressedFromBox, 0);
        }
        ws.clearMessages();
    }
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(EveryResultFormTest, ASaveOfARequestThatWasNotFoundIsRefused)
{
    const struct {
        const char* form;
        const char* save;
    } forms[] = {{"frmEntry", "cmdVerify"},     {"frmECG", "cmdSave"},       {"frmECG_ZUNA", "cmdSave"},
                 {"frmECG_KELD", "cmdSave"},    {"frmEchoCardio", "cmdSave"}, {"frmTreadMill", "cmdSave"},
                 {"frmTreadmillExam", "cmdSave"}, {"frmVenousLower", "cmdSave"},
                 {"frm24HourBP", "cmdSave"}, {"frmAddVenousLower", "cmdSave"}, {"frmAddVenousUpper", "cmdVerify"},
                 {"frmEchoCardiosonogram", "cmdSave"}, {"frmTranscranialScan", "cmdSave"}, {"frmTranscranial", "cmdVerify"},
                 {"frmAddECG", "cmdSave"}, {"frmArterialUpper", "cmdSave"}, {"frmDobuStress", "cmdSave"},
                 {"frmAnkle", "cmdSave"}, {"frmEchoPedia", "cmdSave"}, {"frmCarotidDuplex", "cmdSave"},
                 {"frmRenalArtery", "cmdSave"}, {"frmArterialDuplexLower", "cmdSave"},
                 {"frmCerebro", "cmdSave"}, {"frmDobutamine", "cmdSave"}, {"frm_2dEcho", "cmdSave"},
                 {"frmEchoCardio_ZUN", "cmdSave"}, {"frmEchoCardio_MOSK", "cmdSave"},
                 {"frmAbdominalAorta", "cmdSave"}};
    for (const auto& [form, save] : forms) {
        SCOPED_TRACE(form);
        ws.clearMessages();
        bool stayed = false;
        open(form, "Q9", [&](QWidget& w) {
            QTest::mouseClick(w.findChild<QPushButton*>(QLatin1String(save)), Qt::LeftButton);
            stayed = w.isVisible();
            w.hide();
        });
        EXPECT_TRUE(ws.messageTexts().contains("There is no request to save.")) << ws.messageTexts().join('|').toStdString();
        EXPECT_FALSE(ws.messageTexts().contains("Data Not Successfully Saved."));
        EXPECT_TRUE(stayed);
    }
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// Brings the widget's tab pages forward, as a person clicks them.
void reveal(QWidget* w)
{
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

QString boxText(const QWidget* box)
{
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    return QStringLiteral("<no text box>");
}

TEST_P(EveryResultFormTest, TheSectionListAnswersWhicheverFormAsksItFirst)
{
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('902', 'MR', 'Mild MR.')");
    ws.onModal("frmSearchList", [](QWidget* w) {
        auto* search = w->findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(search, "MR");
        QTest::keyClick(search, Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    const struct {
        const char* form;
        const char* box;
    } forms[] = {{"frmTreadMill", "txtConclusion"}, {"frmEchoCardio", "txtRemark"}, {"frmECG_ZUNA", "txtInterpretation"},
                 {"frmEchoCardiosonogram", "txtInterpretation"},
                 {"frmEchoCardio_ZUN", "txtInterpretation"}, {"frmEchoCardio_MOSK", "txtInterpretation"}};
    for (const auto& [form, box] : forms) {
        SCOPED_TRACE(form);
        // A new session: no form has asked the list before.
        ws.session().gSectionSearch->SectionID.clear();
        QString text;
        open(form, "Q1", [&](QWidget& w) {
            auto* list = w.findChild<QAbstractButton*>("cmdList");
            ASSERT_NE(list, nullptr);
            reveal(list);
            QTest::mouseClick(list, Qt::LeftButton);
            text = boxText(w.findChild<QWidget*>(QLatin1String(box)));
            w.hide();
        });
        EXPECT_TRUE(text.endsWith("Mild MR.")) << text.toStdString();
    }
}

TEST_P(EveryResultFormTest, AWalkInShowsTheRegistrysAgeAsStored)
{
    auto& db = ws.db();
    db.execute("DELETE FROM Patient_Data..tbMaster");
    db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex) "
               "VALUES ('H1', 'LIM', 'ROSA', '', ?, '47', 'F')",
               {QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    const struct {
        const char* form;
        const char* birthDate;
    } forms[] = {{"frmEchoCardio", "01/01/1900"}, {"frmTreadMill", "01/01/1900"}, {"frmECG_ZUNA", ""}, {"frmTreadmillExam", ""},
                 {"frm24HourBP", ""}, {"frmEchoCardiosonogram", "01/01/1900"}, {"frmDobutamine", "01/01/1900"}};
    for (const auto& [form, birthDate] : forms) {
        SCOPED_TRACE(form);
        QString age, shownBirthDate;
        open(form, "Q1", [&](QWidget& w) {
            age = w.findChild<QLineEdit*>("txtAge")->text();
            shownBirthDate = w.findChild<QLineEdit*>("txtBdate")->text();
            w.hide();
        });
        EXPECT_EQ(age, "47");
        EXPECT_EQ(shownBirthDate, birthDate);
    }
}

// The forms on the log-book-service frame.
TEST_P(EveryResultFormTest, ThePanelsOfTheLogBookServiceFormsShowWhatTheyLoadedWhole)
{
    for (const char* form : {"frmAddECG", "frmTreadMill", "frmArterialUpper", "frmArterialLowerGLV", "frmArterialDuplex", "frmTranscranial",
                             "frmTranscranialScan", "frmCerebro", "frmAbdominalAorta"}) {
        SCOPED_TRACE(form);
        int shown = 0;
        open(form, "Q1", [&](QWidget& w) {
            auto* patient = w.findChild<PatientPanel*>();
            auto* hospital = w.findChild<HospitalPanel*>();
            ASSERT_TRUE(patient && hospital);
            QList<QLineEdit*> boxes = patient->findChildren<QLineEdit*>() + hospital->findChildren<QLineEdit*>();
            for (const QLineEdit* box : boxes) {
                if (box->text().isEmpty())
                    continue;
                ++shown;
                // The box's frame and inner margins take a few pixels of its width.
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 8)
                    << box->objectName().toStdString() << " " << box->text().toStdString();
            }
            w.hide();
        });
        EXPECT_GE(shown, 10);
    }
}

// The frame makes the technician line before its member makes the study.
TEST_P(EveryResultFormTest, TabReachesTheTechnicianLineAfterTheStudyAndBeforeTheButtons)
{
    const struct {
        const char* form;
        const char* before; // the study's last box on the first page
        QStringList after;  // what Tab reaches from the line, in turn
    } forms[] = {{"frmAddECG", "txtResult_8", {"cmdVerify", "cmdPrint"}},
                 {"frmTreadMill", "grdProtocol_0", {"txtUserID", "cmdSave", "cmdPrintSave"}},
                 {"frmArterialUpper", "txtTechnologist", {"cmdVerify", "cmdSave"}},
                 {"frmTranscranialScan", "gdTrans", {"cmdVerify", "cmdPrint"}},
                 {"frmCerebro", "txtStenosis2", {"cmdVerify", "cmdSave"}}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        QString backTab;
        QStringList walked;
        open(f.form, "Q1", [&](QWidget& w) {
            auto* line = w.findChild<QWidget*>(QStringLiteral("txtTechnician"));
            line->setFocus();
            QTest::keyClick(line, Qt::Key_Backtab);
            backTab = QApplication::focusWidget()->objectName();
            line->setFocus();
            for (int i = 0; i < f.after.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << QApplication::focusWidget()->objectName();
            }
            w.hide();
        });
        EXPECT_EQ(backTab.toStdString(), f.before);
        EXPECT_EQ(walked.join(' ').toStdString(), f.after.join(' ').toStdString());
    }
}

// A form taller than the screen hides its buttons, with no way to reach them
// but the keyboard: every form opens within a 1280 x 1024 screen's room
// beside the title bar and the task bar.
TEST_P(EveryResultFormTest, EveryFormOpensWithinTheScreenOfAWorkstation)
{
    for (const auto& f : kForms) {
        SCOPED_TRACE(f.form);
        open(f.form, "Q1", [&](QWidget& w) {
            EXPECT_LE(w.width(), 1280);
            EXPECT_LE(w.height(), 960);
            w.hide();
        });
    }
}

// Every text column of the result tables a width of three or more keeps, a
// value of its own that fits it ("#1", "#2", ...), in the request's row of
// each table that keeps rows by request; what a box or cell shows after the
// load then names the column it fills.
struct SeededColumn {
    QString table, column;
    int width;
};

QHash<QString, SeededColumn> seedEveryStudy(platform::db::Connection& db, const QString& requestNum)
{
    const bool postgres = db.backend() == platform::db::Backend::PostgreSQL;
    const auto tables = db.query(postgres ? QStringLiteral("SELECT table_name FROM information_schema.columns WHERE table_schema = 'cardio' "
                                                           "AND lower(column_name) = 'requestnum' ORDER BY table_name")
                                          : QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
                                                           "WHERE m.type = 'table' AND lower(c.name) = 'requestnum' ORDER BY m.name"));
    QHash<QString, SeededColumn> seeded;
    int n = 0;
    for (int t = 0; t < tables.size(); ++t) {
        const QString table = QStringLiteral("Cardio..") + tables[t].text(0);
        if (!db.query(QStringLiteral("SELECT 1 FROM %1 WHERE RequestNum = ?").arg(table), {requestNum}).empty())
            continue;
        QStringList columns{QStringLiteral("RequestNum")}, marks{QStringLiteral("?")};
        QVariantList values{requestNum};
        QHash<QString, SeededColumn> tags;
        const QHash<QString, int> widths = server::exam::columnWidths(db, table);
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            const QString tag = QStringLiteral("#") + QString::number(++n, 36).toUpper();
            if (it.key() == QLatin1String("requestnum") || it.value() < tag.size())
                continue;
            columns << it.key();
            marks << QStringLiteral("?");
            values << tag;
            tags.insert(tag, {table, it.key(), it.value()});
        }
        try {
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), values);
            seeded.insert(tags);
        } catch (const platform::db::DbError&) {
            // Not a study's table: a row there needs more than text.
        }
    }
    return seeded;
}

// Each open box and grid cell of every registered form that shows a stored
// value takes by typing exactly what that value's column keeps.
TEST_P(EveryResultFormTest, EveryBoxAndCellBoundToAStoredColumnStopsTypingAtItsWidth)
{
    install2dEchoForms();
    installDobuStressEchoForms();
    installTreadmillStressEchoForms();
    const QHash<QString, SeededColumn> seeded = seedEveryStudy(ws.db(), "Q1");
    ASSERT_GT(seeded.size(), 1000);
    int checked = 0;
    for (const QString& form : ResultForms::names()) {
        SCOPED_TRACE(form.toStdString());
        ws.clearMessages();
        auto made = ResultForms::make(form);
        ASSERT_NE(made, nullptr);
        // Another test may have put a form of its own under the name.
        ws.onModal(made->window().objectName(), [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            const auto expectWidth = [&](const QString& what, const SeededColumn& column, const QString& typed) {
                ++checked;
                EXPECT_EQ(typed.size(), column.width) << what.toStdString() << " fills " << column.table.toStdString() << "."
                                                      << column.column.toStdString() << ": " << typed.toStdString();
            };
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                const auto column = seeded.constFind(box->text());
                if (column == seeded.constEnd() || box->isReadOnly() || qobject_cast<QAbstractItemView*>(box->parentWidget()->parentWidget()))
                    continue;
                reveal(box);
                if (!box->isEnabled() || !box->isVisibleTo(w))
                    continue;
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString(column->width + 10, u'7'));
                expectWidth(box->objectName(), *column, box->text());
            }
            for (auto* grid : w->findChildren<platform::ui::FlexGrid*>()) {
                for (int r = 0; r < grid->Rows(); ++r)
                    for (int c = 0; c < grid->Cols(); ++c) {
                        const auto column = seeded.constFind(grid->TextMatrix(r, c));
                        if (column == seeded.constEnd())
                            continue;
                        reveal(grid);
                        grid->setFocus();
                        grid->setCurrentCell(r, c);
                        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, c).center());
                        auto* cellBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        if (!cellBox || !grid->isAncestorOf(cellBox))
                            continue; // a cell that takes no typing
                        cellBox->selectAll();
                        QTest::keyClicks(cellBox, QString(column->width + 10, u'7'));
                        expectWidth(QStringLiteral("%1(%2, %3)").arg(grid->objectName()).arg(r).arg(c), *column, cellBox->text());
                        QTest::keyClick(cellBox, Qt::Key_Escape);
                    }
            }
            for (auto* grid : w->findChildren<platform::ui::GridEntry*>()) {
                for (int r = 0; r < grid->rowCount(); ++r)
                    for (int c = 0; c < grid->columnCount(); ++c) {
                        const auto column = seeded.constFind(grid->item(r, c) ? grid->item(r, c)->text() : QString());
                        if (column == seeded.constEnd())
                            continue;
                        reveal(grid);
                        support::typeIntoCell(*grid, r, c, QString(column->width + 10, u'7'));
                        auto* cellBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        if (!cellBox || !grid->isAncestorOf(cellBox))
                            continue; // a cell that takes no typing
                        expectWidth(QStringLiteral("%1(%2, %3)").arg(grid->objectName()).arg(r).arg(c), *column, cellBox->text());
                        QTest::keyClick(cellBox, Qt::Key_Escape);
                    }
            }
            w->hide();
            return 0;
        });
        openResultForm(*made, {std::nullopt, true, "H1", "V1", "Q1"});
    }
    EXPECT_GT(checked, 500);
}

// A code the form calls a box by, not a caption a person reads: its
// objectName, a control's prefixed name (txtSname, cboDoctor) or an
// array's element (Measure1, Text_3).
bool readsAsCode(const QString& name, const QString& objectName)
{
    static const QRegularExpression code(QStringLiteral("^((txt|cbo|cmb|chk|dtp|dt|msk|opt|rtf|lst|grd|mfg)[A-Z0-9_]\\w*|[A-Z][a-z]+_?\\d+)$"));
    return name.compare(objectName, Qt::CaseInsensitive) == 0 || code.match(name).hasMatch();
}

// The boxes a person meets: a combo box's or a date box's own line is the combo or the date box.
bool isBox(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QDateTimeEdit*>(w) || qobject_cast<const QCheckBox*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

// What a screen reader says of every box it reaches on a form, page by page.
QStringList unnamedBoxes(QWidget& form)
{
    // A name that reads as a code may still be the caption the form shows ("Form2").
    QSet<QString> shown;
    for (const QLabel* label : form.findChildren<QLabel*>())
        shown << platform::ui::spokenCaption(label->text());
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        shown << platform::ui::spokenCaption(button->text());
    QStringList faults;
    QSet<const QWidget*> seen;
    const auto look = [&] {
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!isBox(w) || !w->isVisible() || seen.contains(w))
                continue;
            seen.insert(w);
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
            const QString name = spoken->text(QAccessible::Name);
            if (name.trimmed().isEmpty() || (readsAsCode(name, w->objectName()) && !shown.contains(name)))
                faults << QStringLiteral("%1 \"%2\"").arg(w->objectName(), name);
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && spoken->text(QAccessible::Value) != combo->currentText())
                faults << QStringLiteral("%1 value \"%2\"").arg(w->objectName(), spoken->text(QAccessible::Value));
        }
    };
    look();
    for (QStackedWidget* pages : form.findChildren<QStackedWidget*>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            look();
        }
        pages->setCurrentIndex(shown);
    }
    return faults;
}

// What `check` finds in form `name` while it is shown, opened for a new result or a stored one.
QStringList faultsWhileShown(support::Workstation& ws, const QString& name, bool stored, const std::function<QStringList(QWidget&)>& check);

TEST_P(EveryResultFormTest, EveryBoxIsNamedByTheCaptionBesideItAndAComboByItsChoiceToo)
{
    for (const QString& name : ResultForms::names()) {
        SCOPED_TRACE(name.toStdString());
        const QStringList faults = faultsWhileShown(ws, name, false, unnamedBoxes);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(", ")).toStdString();
    }
}

// ---- A stored result reopened and saved untouched leaves every row as it was ----

// Every table of the workstation's databases, as the backend names it.
QStringList everyTable(platform::db::Connection& db)
{
    QStringList tables;
    if (db.backend() == platform::db::Backend::PostgreSQL) {
        const auto rows = db.query("SELECT table_schema, table_name FROM information_schema.tables WHERE table_type = 'BASE TABLE' "
                                   "AND table_schema NOT IN ('pg_catalog', 'information_schema')");
        for (int i = 0; i < rows.size(); ++i)
            tables << rows[i].text(0) + '.' + rows[i].text(1);
    } else {
        const auto schemas = db.query("PRAGMA database_list");
        for (int s = 0; s < schemas.size(); ++s) {
            const QString schema = schemas[s].text(1);
            const auto rows = db.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(schema));
            for (int i = 0; i < rows.size(); ++i)
                tables << schema + '.' + rows[i].text(0);
        }
    }
    tables.sort();
    return tables;
}

QString cellText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(Qt::ISODateWithMs);
    return v.toString();
}

// Each table's rows, each as its cells "column=value", in the order of their
// text; the log book's moment of saving, which every save writes anew, apart.
using TableRows = QVector<QStringList>;
using Snapshot = QMap<QString, TableRows>;

Snapshot snapshot(platform::db::Connection& db, const QStringList& tables)
{
    Snapshot out;
    for (const QString& table : tables) {
        const auto rows = db.query(QStringLiteral("SELECT * FROM %1").arg(table));
        const bool logBook = table.endsWith(QLatin1String("tbhrtlogbook"), Qt::CaseInsensitive);
        TableRows lines;
        for (int r = 0; r < rows.size(); ++r) {
            QStringList cells;
            for (int c = 0; c < rows.columns().size(); ++c) {
                const QString column = rows.columns()[c];
                if (!logBook || column.compare(QLatin1String("SavedDate"), Qt::CaseInsensitive) != 0)
                    cells << column + '=' + cellText(rows.value(r, c));
            }
            lines << cells;
        }
        std::sort(lines.begin(), lines.end(), [](const QStringList& a, const QStringList& b) { return a.join('|') < b.join('|'); });
        if (!lines.isEmpty())
            out.insert(table, lines);
    }
    return out;
}

// What changed: the cells of a table whose rows are as many as before, each
// "table.column=was -> is"; else the table's count of rows. The columns that
// `ownWay` names ("table.column" starts, without the database) are passed over.
QStringList changes(const Snapshot& before, const Snapshot& after, const QStringList& ownWay)
{
    const auto passedOver = [&](const QString& table, const QString& cell) {
        const QString column = table.section('.', 1) + '.' + cell.section('=', 0, 0);
        return std::any_of(ownWay.begin(), ownWay.end(), [&](const QString& c) { return column.startsWith(c, Qt::CaseInsensitive); });
    };
    QStringList out;
    QStringList tables = before.keys() + after.keys();
    tables.removeDuplicates();
    for (const QString& table : tables) {
        const TableRows& was = before.value(table);
        const TableRows& is = after.value(table);
        if (was == is)
            continue;
        if (was.size() != is.size()) {
            out << QStringLiteral("%1: %2 rows -> %3 rows").arg(table).arg(was.size()).arg(is.size());
            continue;
        }
        for (int r = 0; r < was.size(); ++r)
            for (int c = 0; c < was[r].size() && c < is[r].size(); ++c)
                if (was[r][c] != is[r][c] && !passedOver(table, was[r][c]))
                    out << QStringLiteral("%1.%2 -> %3").arg(table, was[r][c], is[r][c].section('=', 1));
    }
    return out;
}

// A column's stored text: its own name, as much as it keeps, so that a value
// read from one study's table and written to another's is the same; a column
// of one character holds a tick's "X".
QString textOf(const QString& column, int width)
{
    if (width == 1)
        return QStringLiteral("X");
    return width > 0 ? column.left(width) : column;
}

const QDateTime kStoredResultDate(QDate(1995, 6, 15), QTime(10, 15, 30));
const QDateTime kOtherStoredMoment(QDate(2026, 12, 19), QTime(7, 45, 10));

// A stored result of the request Q1 as the form stores it: its log book
// through the log book's procedure with the form's own tail, with a reader,
// a fellow and a technologist where the tail keeps them; a row in every exam
// table the writers declare, each column filled (the result date before
// 1996, every date with a time of day, a study's copy of a log-book value as
// the log book holds it), a film number filed under the patient; the request
// and its ward copies resulted.
void seedStoredResult(support::Workstation& ws, const QString& name, const ResultForm& form)
{
    // The letter that leads to the form, which a stored result's log book keeps.
    QString letter = QStringLiteral("I");
    for (const DispatchRow& row : resultDispatchTable())
        if (row.target == Target::Form && name == QLatin1String(row.form)) {
            letter = QLatin1String(row.letter);
            break;
        }
    auto& db = ws.db();
    const QString user = ws.session().gCurrentUser->EmployeeCode();
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    const QDateTime transDate(QDate(2026, 12, 20), QTime(9, 0));
    QVariantList logBook{QStringLiteral("0"), QStringLiteral("H1"), QStringLiteral("V1"), QStringLiteral("Q1"), QStringLiteral("ECG01"),
                         transDate, kStoredResultDate, QStringLiteral("O"), user, QStringLiteral("D1"), letter, QStringLiteral("R1")};
    // The study's columns that repeat the log book's: the exam, the request's
    // moment, the requesting doctor, the reader and the saving user.
    const QHash<QString, QVariant> logBookCopies{{QStringLiteral("itemid"), QStringLiteral("ECG01")},
                                                 {QStringLiteral("transdate"), transDate},
                                                 {QStringLiteral("doctorid"), QStringLiteral("D1")},
                                                 {QStringLiteral("radiologistid"), QStringLiteral("R1")},
                                                 {QStringLiteral("userid"), user}};
    logBook += tailValues(form.traits().tail, {QStringLiteral("F1"), QStringLiteral("TECH ROSA"), QString(), QStringLiteral("R1")});
    db.call("Cardio..sp_hrtaddlogbook", logBook);
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'W'");
    db.execute("UPDATE Station..tbNurseLogBook SET RecordStatus = 'W', ResultDate = ?, ResultBy = ?", {kStoredResultDate, user});
    QSet<QString> filled;
    for (const server::exam::Writer* writer : server::exam::registeredWriters()) {
        const server::exam::Table& table = *writer->table;
        if (filled.contains(table.name.toLower()))
            continue;
        filled.insert(table.name.toLower());
        QStringList columns;
        QVariantList values;
        for (const server::exam::Column& column : table.columns) {
            columns << column.name;
            // The request's own numbers where a study keeps them.
            if (column.name == table.key)
                values << QStringLiteral("Q1");
            else if (column.name.compare(QLatin1String("HospNum"), Qt::CaseInsensitive) == 0)
                values << QStringLiteral("H1");
            else if (column.name.compare(QLatin1String("IdNum"), Qt::CaseInsensitive) == 0)
                values << QStringLiteral("V1");
            else if (logBookCopies.contains(column.name.toLower()))
                values << logBookCopies.value(column.name.toLower());
            else if (column.type == server::exam::ColumnType::DateTime)
                values << (column.name.compare(QLatin1String("ResultDate"), Qt::CaseInsensitive) == 0 ? kStoredResultDate : kOtherStoredMoment);
            else
                values << textOf(column.name, server::exam::columnWidth(db, table.name, column.name));
        }
        db.execute(QStringLiteral("DELETE FROM %1").arg(table.name));
        db.execute(server::exam::upsertStatement(table.name, table.key, columns), values);
    }
    // A request has its result in one of the tables the stored-result search
    // looks in, whatever letter it is asked with: a form that reads back
    // through the search keeps the request's row in its own table alone.
    const QHash<QString, QString> searched{{QStringLiteral("frmECG"), QStringLiteral("Cardio..tbHrtECG")},
                                           {QStringLiteral("frm24HourBP"), QStringLiteral("Cardio..tbHrtHolter")},
                                           {QStringLiteral("frmAddHemodynamic"), QStringLiteral("Cardio..tbHrt_ExamHemodynamic")},
                                           {QStringLiteral("frmDobutamine"), QStringLiteral("Cardio..tbHrtDobutamine")},
                                           {QStringLiteral("frmABP"), QStringLiteral("Cardio..tbHrtAmbEcg")},
                                           {QStringLiteral("frmCardiac"), QStringLiteral("Cardio..tbHrtCard")}};
    if (searched.contains(name))
        for (const QString& table : searched)
            if (table != searched.value(name))
                db.execute(QStringLiteral("DELETE FROM %1").arg(table));
    // The free-text result's save files its film number under the patient.
    const QString freeText = server::exam::freeTextResultWriter().table->name;
    db.execute("DELETE FROM Patient_Data..tbPatientFileNum");
    db.execute("INSERT INTO Patient_Data..tbPatientFileNum (FileNum, HospNum, ControlNum) VALUES (?, 'H1', ?)",
               {textOf(QStringLiteral("FileNum"), server::exam::columnWidth(db, freeText, QStringLiteral("FileNum"))),
                textOf(QStringLiteral("ControlNum"), server::exam::columnWidth(db, freeText, QStringLiteral("ControlNum")))});
}

QStringList faultsWhileShown(support::Workstation& ws, const QString& name, bool stored, const std::function<QStringList(QWidget&)>& check)
{
    auto made = ResultForms::make(name);
    if (!made)
        return {QStringLiteral("<not made>")};
    QWidget& w = made->window();
    if (const auto* form = dynamic_cast<const ResultForm*>(&w); form && stored)
        seedStoredResult(ws, name, *form);
    QStringList faults{QStringLiteral("<not shown>")};
    ws.onModal(name, [&](QWidget*) {
        w.show();
        faults = check(w);
        w.hide();
        return 0;
    });
    openResultForm(*made, {std::nullopt, stored, "H1", "V1", "Q1"});
    if (made->MDIChild()) {
        faults = check(w);
        w.hide();
    }
    return faults;
}

QPushButton* saveButton(QWidget& form)
{
    if (auto* save = form.findChild<QPushButton*>(QStringLiteral("cmdSave")))
        return save;
    for (auto* button : form.findChildren<QPushButton*>())
        if (button->text().remove('&') == QLatin1String("Save"))
            return button;
    return nullptr;
}

TEST_P(EveryResultFormTest, AStoredResultReopenedAndSavedUntouchedLeavesEveryRowAsItWas)
{
    ws.db().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
                    "('F1', 'LUNA', 'ROSA', 'TORRES', 'M.D.')");
    const QStringList tables = everyTable(ws.db());
    // Where a form cannot take part, and why.
    const QHash<QString, const char*> apart{
        {"frmEchoCardio", "its study's table has no writer declaration to fill a stored row from"},
        {"frmTreadmillExam", "its study's table has no writer declaration to fill a stored row from"},
        {"frmAdd2DEcho", "a request holds one of its two layouts, and a row in every study table gives it both"},
    };
    // What a form writes its own way, so that a text the seed made up comes
    // back as the form keeps it: ticks and lists of ticks, picks from a
    // list, rich text's markup, the saving user's initial, the echo format
    // each save registers.
    QStringList ownWay{"tbHrt_ExamECG.Interpretation", "tbHrt_ExamECG.UserInitial", "tbHrt_Ankle.Indication", "tbHrt_Ankle.Symptom",
                             "tbHrt_RenalArtery.Abdominal", "tbHrt_RenalArtery.Artery", "tbHrt_RenalArtery.Renal",
                             "tbHrt_ExamDobuStressTest.Reasons", "tbHrt_ExamDobuStressTest.BPHeart", "tbHrt_ExamDobuStressTest.Criteria",
                             "tbHrt_ExamArterialLower.Doppler", "tbHrt_ExamStressTestResult.Protocol", "tbhrtEchoFormat.",
                             "tbHrt_ArterialDuplexLower.Interpretation", "tbHrt_CarotidDuplexExam.Interpretation", "tbHrtCard.devices"};
    // The ambulatory ECG's choices, each a code of its own.
    for (const char* column : {"basic", "sa_active", "sa_sinus", "sinus_sponwith", "sinus_block", "av_norab", "av_block", "av_type", "av_qrs",
                               "av_high", "ivcd", "morpho", "supra", "qrs_config", "supra_pre", "ven_rep", "st_seg"})
        ownWay << QStringLiteral("tbHrtAmbEcg.") + QLatin1String(column);
    for (const QString& form : ResultForms::names()) {
        if (apart.contains(form))
            continue;
        SCOPED_TRACE(form.toStdString());
        auto made = ResultForms::make(form);
        ASSERT_NE(made, nullptr);
        // The package picker and the combined chooser open forms of this
        // registry and store nothing themselves.
        const auto* resultForm = dynamic_cast<const ResultForm*>(&made->window());
        if (!resultForm)
            continue;
        seedStoredResult(ws, form, *resultForm);
        ws.clearMessages();
        const Snapshot before = snapshot(ws.db(), tables);
        bool pressed = false;
        const auto save = [&](QWidget& w) {
            QPushButton* button = saveButton(w);
            ASSERT_NE(button, nullptr) << "no Save button";
            reveal(button);
            QTest::mouseClick(button, Qt::LeftButton);
            pressed = true;
            if (w.isVisible())
                w.hide();
        };
        ws.onModal(made->window().objectName(), [&](QWidget* w) {
            w->show();
            QApplication::setActiveWindow(w);
            save(*w);
            return 0;
        });
        openResultForm(*made, {std::nullopt, true, "H1", "V1", "Q1"});
        if (!pressed) {
            QWidget& w = made->window();
            QApplication::setActiveWindow(&w);
            save(w);
            w.close();
        }
        const Snapshot after = snapshot(ws.db(), tables);
        EXPECT_EQ(ws.messageTexts().join('|').toStdString(), resultForm->traits().savedText.toStdString());
        EXPECT_EQ(changes(before, after, ownWay).join('\n').toStdString(), "");
    }
}

// How many times Qt's cache set out to make an interface for each object: a
// factory installed last is asked first, with the object's own class name.
QHash<const QObject*, int> interfacesMade;
QAccessibleInterface* countMaking(const QString& className, QObject* object)
{
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // An address freed by one form may be taken by a control of the next.
    if (interfacesMade[object]++ == 0)
        QObject::connect(object, &QObject::destroyed, [object] { interfacesMade.remove(object); });
    return nullptr;
}
// The faults with Qt's cache of a form's combo boxes and grids: each has one
// interface, made once, for itself, and every child it gives names it as parent.
QStringList cacheFaults(QWidget& form)
{
    QStringList faults;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<platform::ui::FlexGrid*>(w))
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
        const QAccessible::Id id = QAccessible::uniqueId(spoken);
        if (interfacesMade.value(w) != 1 || spoken->object() != w || QAccessible::queryAccessibleInterface(w) != spoken ||
            QAccessible::uniqueId(spoken) != id || QAccessible::accessibleInterface(id) != spoken)
            faults << QStringLiteral("%1 made %2 times").arg(w->objectName()).arg(interfacesMade.value(w));
        for (int i = 0; i < spoken->childCount(); ++i)
            if (QAccessibleInterface* child = spoken->child(i); !child || child->parent() != spoken || spoken->indexOfChild(child) != i)
                faults << QStringLiteral("%1 child %2").arg(w->objectName()).arg(i);
    }
    return faults;
}

TEST_P(EveryResultFormTest, EachComboBoxAndGridHasOneInterfaceInQtsCacheWithScreenReadersListening)
{
    // Every change a control reports is delivered, its interface made as it goes.
    QAccessible::installFactory(countMaking);
    const support::ScreenReader reader;
    for (const QString& name : ResultForms::names()) {
        SCOPED_TRACE(name.toStdString());
        for (const bool stored : {false, true}) {
            support::ScreenReader::clear();
            const QStringList faults = faultsWhileShown(ws, name, stored, cacheFaults);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(", ")).toStdString();
            EXPECT_FALSE(support::ScreenReader::events().empty()) << "the reader heard the form";
        }
    }
    QAccessible::removeFactory(countMaking);
    interfacesMade.clear();
}

// The picker a form files the result's date from.
platform::ui::DatePicker* resultDatePicker(QWidget& form)
{
    for (auto* picker : form.findChildren<platform::ui::DatePicker*>())
        if (picker->objectName().endsWith(QLatin1String("ResultDate"), Qt::CaseInsensitive))
            return picker;
    return nullptr;
}

// Presses the button as a person does with the focus where it is: its Alt
// shortcut where its caption has one, else a click.
void press(QPushButton* button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    if (mnemonic.isEmpty()) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // A shortcut presses its button as a click that shows, on a timer.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), mnemonic[0].key(), mnemonic[0].keyboardModifiers());
    EXPECT_TRUE(clicked.wait(2000)) << "the shortcut pressed its button";
}

// A stored result whose rows hold no result date opens blank; the clerk
// leaves the picker and cancels without being asked for a date, the save
// asks for it and stores nothing, and the date then typed is the one stored.
TEST_P(EveryResultFormTest, AStoredResultWithNoDateIsLeftFreelyAndSavedOnlyWithTheDateTyped)
{
    QHash<QString, const char*> cancels;
    for (const FormButtons& f : kForms)
        cancels.insert(QLatin1String(f.form), f.cancel);
    const QSet<QString> apart{"frmEchoCardio", "frmTreadmillExam", "frmAdd2DEcho"};
    const QDate typed(2025, 11, 3);
    int checked = 0;
    for (const QString& form : ResultForms::names()) {
        if (apart.contains(form))
            continue;
        SCOPED_TRACE(form.toStdString());
        auto made = ResultForms::make(form);
        ASSERT_NE(made, nullptr);
        const auto* resultForm = dynamic_cast<const ResultForm*>(&made->window());
        if (!resultForm)
            continue;
        seedStoredResult(ws, form, *resultForm);
        auto& db = ws.db();
        db.execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = NULL");
        for (const server::exam::Writer* writer : server::exam::registeredWriters())
            for (const server::exam::Column& column : writer->table->columns)
                if (column.name.compare(QLatin1String("ResultDate"), Qt::CaseInsensitive) == 0)
                    db.execute(QStringLiteral("UPDATE %1 SET ResultDate = NULL").arg(writer->table->name));
        ws.clearMessages();
        QStringList onLeave, onSave, onCancel, afterTyping;
        bool picked = false, blank = false, stayed = false, focusBack = false, leftFreely = false;
        const auto drive = [&](QWidget& w) {
            QApplication::setActiveWindow(&w);
            platform::ui::DatePicker* picker = resultDatePicker(w);
            if (!picker)
                return; // a result date typed as text
            QPushButton* save = saveButton(w);
            ASSERT_NE(save, nullptr);
            picked = true;
            reveal(picker);
            blank = picker->isEmpty();
            picker->setFocus();
            QTest::keyClick(picker, Qt::Key_Tab);
            QApplication::processEvents();
            leftFreely = !picker->hasFocus();
            onLeave = ws.messageTexts();
            picker->setFocus();
            press(save);
            QApplication::processEvents();
            onSave = ws.messageTexts();
            stayed = w.isVisible();
            focusBack = picker->hasFocus();
            ws.clearMessages();
            QTest::keyClicks(picker, typed.toString(QStringLiteral("MM/dd/yyyy")));
            QTest::keyClick(picker, Qt::Key_Tab);
            QApplication::processEvents();
            if (const char* cancel = cancels.value(form)) {
                ws.answerMessages({platform::ui::vbNo});
                QTest::mouseClick(w.findChild<QPushButton*>(QLatin1String(cancel)), Qt::LeftButton);
                QApplication::processEvents();
                onCancel = ws.messageTexts();
                ws.clearMessages();
            }
            if (w.isVisible()) {
                reveal(save);
                QTest::mouseClick(save, Qt::LeftButton);
                afterTyping = ws.messageTexts();
            }
            if (w.isVisible())
                w.hide();
        };
        bool driven = false;
        ws.onModal(made->window().objectName(), [&](QWidget* w) {
            w->show();
            drive(*w);
            driven = true;
            return 0;
        });
        openResultForm(*made, {std::nullopt, true, "H1", "V1", "Q1"});
        if (!driven) {
            made->window().show();
            drive(made->window());
            made->window().close();
        }
        if (!picked)
            continue;
        const QString asked = QStringLiteral("Enter result date in 'mm/dd/yyyy' format.");
        EXPECT_TRUE(blank);
        EXPECT_TRUE(leftFreely);
        EXPECT_EQ(onLeave.join('|').toStdString(), "");
        EXPECT_EQ(onSave.join('|').toStdString(), asked.toStdString());
        EXPECT_TRUE(stayed && focusBack);
        EXPECT_FALSE(onCancel.contains(asked)) << onCancel.join('|').toStdString();
        EXPECT_EQ(afterTyping.join('|').toStdString(), resultForm->traits().savedText.toStdString());
        const auto stored = db.query("SELECT ResultDate FROM Cardio..tbHrtLogBook");
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.first().dateTime(u"ResultDate").date(), typed);
        if (blank && onSave.join('|') == asked)
            ++checked;
    }
    EXPECT_GT(checked, 20);
}

// After a refusal has blanked a form's result date, the date typed in full is
// the date the picker holds.
TEST_P(EveryResultFormTest, ADateTypedAfterARefusalBlankedThePickerIsTheDateTyped)
{
    const QDate today = QDate::currentDate();
    int blanked = 0;
    for (const QString& form : ResultForms::names()) {
        SCOPED_TRACE(form.toStdString());
        auto made = ResultForms::make(form);
        ASSERT_NE(made, nullptr);
        ws.clearMessages();
        QString shown;
        bool refusedBlank = false, movedOn = false;
        const auto drive = [&](QWidget& w) {
            QApplication::setActiveWindow(&w);
            platform::ui::DatePicker* picker = resultDatePicker(w);
            if (!picker)
                return;
            reveal(picker);
            picker->setFocus();
            picker->setSelectedSection(QDateTimeEdit::MonthSection);
            QTest::keyClicks(picker, today.addDays(1).toString(QStringLiteral("MM/dd/yyyy")));
            QTest::keyClick(picker, Qt::Key_Tab);
            QApplication::processEvents();
            refusedBlank = picker->isEmpty() && picker->hasFocus();
            if (!refusedBlank)
                return;
            QTest::keyClicks(picker, today.toString(QStringLiteral("MM/dd/yyyy")));
            shown = picker->text();
            QTest::keyClick(picker, Qt::Key_Tab);
            QApplication::processEvents();
            movedOn = !picker->hasFocus();
        };
        bool driven = false;
        ws.onModal(made->window().objectName(), [&](QWidget* w) {
            w->show();
            drive(*w);
            driven = true;
            w->hide();
            return 0;
        });
        openResultForm(*made, {std::nullopt, false, "H1", "V1", "Q1"});
        if (!driven) {
            drive(made->window());
            made->window().close();
        }
        if (!refusedBlank)
            continue;
        ++blanked;
        EXPECT_EQ(shown, platform::toMdy(today));
        EXPECT_TRUE(movedOn);
    }
    EXPECT_GE(blanked, 2) << "the carotid report and the abdominal aorta blank a refused date";
}

INSTANTIATE_TEST_SUITE_P(Backends, EveryResultFormTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
