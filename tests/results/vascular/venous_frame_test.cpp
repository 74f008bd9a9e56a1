// What the grid duplex frame does for every venous form: the cell editor's
// walk, the row labels of the venous lower grid, the stored-result path, the
// reader, the closing question, the shared instance and the failed saves.
#include "platform/ui/date_picker.h"
#include "results/framework/result_parts.h"
#include "results/vascular/venous_forms.h"
#include "server/exam_tables/exam_venous.h"
#include "support/failing_procedure.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace venous_test;
using results_test::count;
using results_test::one;

// Takes only the backend as parameter; each test names the forms it opens. No reports folder is
// set, because the one print asked for here belongs to a save that fails.
class VenousFrameTest : public ::testing::TestWithParam<support::Backend> {
protected:
    VenousFrameTest() : ws(support::onBackend(GetParam()))
    {
        seedVenousRequest(ws.db(), QStringLiteral("VL01"));
        installVascularForms();
    }

    // Opens a form as the worklist (new) or the inquiry (stored) does and runs the script on it.
    void open(const QString& name, bool showRecord, const std::function<void(GridDuplexForm&)>& script)
    {
        // The handler closes the form after the script in any case, so what a test wants to know
        // about an open form must be read inside the script.
        ws.onModal(name, [script](QWidget* w) {
            auto* form = static_cast<GridDuplexForm*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            script(*form);
            form->close();
            return 0;
        });
        auto form = ResultForms::make(name);
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }
    // Stores the settings row that labels the venous lower grid: the flag "0" for a new row, then
    // eighteen captions. A shorter list is filled up with empty captions, because the call takes
    // nineteen arguments.
    void saveLabels(const QStringList& captions)
    {
        QVariantList args{"0"};
        for (const QString& c : captions)
            args << c;
        while (args.size() < 19)
            args << QString();
        ws.db().call("sp_HrtVenousLower_Normal", args);
    }
    support::Workstation ws;
};

// Enter moves right, and Up and Down stay within the rows. Each walk opens a fresh form, so no
// position is left over from the walk before.
TEST_P(VenousFrameTest, TheCellEditorWalksAsEachGridSays)
{
    // Where the editor is opened, the one key pressed in it, and where it must stand afterwards.
    struct Walk {
        const char* form;
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    };
    // The same rule is tried on grids of different size. In frmCardiography, 11 rows by 4 columns,
    // Enter at 11,4 wraps to 1,1 but at 10,4 stays. frmVenousCompression has a single row, so its
    // column 16 is already the last cell, and neither Up nor Down can leave the row.
    const Walk walks[] = {
        {"frmVenousLower", 7, 23, Qt::Key_Return, 7, 24}, // the next-to-last cell goes to the last
        {"frmVenousLower", 7, 24, Qt::Key_Return, 1, 1},  // only the last cell wraps
        {"frmVenousLower", 3, 24, Qt::Key_Return, 3, 24}, // the last column of another row stays
        {"frmVenousLower", 3, 24, Qt::Key_Down, 4, 24},
        {"frmVenousLower", 2, 5, Qt::Key_Up, 1, 5},
        {"frmVenousLower", 1, 5, Qt::Key_Up, 1, 5},
        {"frmVenousLower", 7, 5, Qt::Key_Down, 7, 5},
        {"frmVenousLower", 4, 5, Qt::Key_Return, 4, 6},
        {"frmVenousCompression", 1, 15, Qt::Key_Return, 1, 16},
        {"frmVenousCompression", 1, 16, Qt::Key_Return, 1, 1},
        {"frmVenousCompression", 1, 3, Qt::Key_Up, 1, 3},
        {"frmVenousCompression", 1, 3, Qt::Key_Down, 1, 3},
        {"frmCardiography", 11, 4, Qt::Key_Return, 1, 1},
        {"frmCardiography", 10, 4, Qt::Key_Return, 10, 4},
        {"frmVenousDuplexUpper", 7, 14, Qt::Key_Return, 1, 1},
        {"frmVenousDuplexLower", 10, 13, Qt::Key_Return, 10, 14},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(w.form) + " " + std::to_string(w.row) + "," + std::to_string(w.col));
        open(QLatin1String(w.form), false, [&](GridDuplexForm& f) {
            clickCell(f, w.row, w.col);
            QTest::keyClick(f.txtEntry, w.key);
            EXPECT_EQ(f.flxNormal->Row(), w.toRow);
            EXPECT_EQ(f.flxNormal->Col(), w.toCol);
            // The editor has to move along with the grid's current cell; otherwise the next keys
            // would appear over one cell and belong to another.
            EXPECT_TRUE(f.txtEntry->isVisible());
            EXPECT_EQ(f.txtEntry->geometry(), f.flxNormal->cellRect(w.toRow, w.toCol));
        });
    }
}

TEST_P(VenousFrameTest, TabGoesDownTheExamFieldsThenToTheGridAndTheButtons)
{
    // The stops these forms share, placed between each form's own first fields and its last ones.
    const QStringList address{"txtHouseStreet", "txtBarangay", "txtZipCode", "txtTown", "txtReaderId", "cmdReader"};
    const struct {
        const char* form;
        QStringList order;
    } cases[] = {
        {"frmVenousLower", QStringList{"txtFileNum", "txtResultDate", "txtReason", "txtResult"} + address + QStringList{"txtTechnologist", "flxNormal"}},
        {"frmVenousCompression", QStringList{"txtFileNum", "txtResultDate", "txtReason"} + address + QStringList{"txtTechnologist", "flxNormal"}},
        {"frmVenousDuplexLower", QStringList{"txtStudyNum", "txtResultDate"} + address + QStringList{"SSTab1", "flxNormal"}},
        {"frmCardiography", QStringList{"txtStudyNum", "txtResultDate"} + address + QStringList{"SSTab1", "flxNormal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        open(QLatin1String(c.form), false, [&](GridDuplexForm& f) {
            // Lets the pending focus events of the opening arrive, since the walk starts from
            // whatever has the focus.
            QApplication::processEvents();
            // Each Tab as a person presses it; the date takes a Tab for each of its parts.
            const auto walk = [&](int stops) {
                QStringList seen;
                // The limit of 40 presses ends the walk when the focus is stuck or circles among
                // fewer stops than expected; the shorter list then fails the comparison.
                for (int presses = 0; seen.size() < stops && presses < 40; ++presses) {
                    QWidget* at = QApplication::focusWidget();
                    // The focus may sit on an unnamed inner widget, or on one Qt itself named with
                    // "qt_", such as the line edit inside a date box. Climbing to the nearest
                    // other name gives the control a person would recognise.
                    for (QWidget* w = at; w; w = w->parentWidget())
                        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
                            // A name that repeats the last one is not added, so the several Tabs
                            // inside the date box count as one stop.
                            if (seen.isEmpty() || seen.last() != w->objectName())
                                seen << w->objectName();
                            break;
                        }
                    // Tab is pressed even after the last stop is noted, so a walk ends with the
                    // focus one stop further on. That is why the second walk sets its own starting
                    // point.
                    QTest::keyClick(at, Qt::Key_Tab);
                }
                return seen.join(", ");
            };
            EXPECT_EQ(walk(c.order.size()), c.order.join(", "));
            f.txtUserID->setFocus();
            EXPECT_EQ(walk(4), "txtUserID, cmdPrintSave, cmdSave, cmdClose");
        });
    }
}

TEST_P(VenousFrameTest, EveryFixedVeinCaptionShowsWholeAndThePairsStayOverTheirColumns)
{
    // frmVenousLower is left out because its captions are not fixed: they come from a settings row
    // and are tested separately.
    for (const char* name : {"frmVenousCompression", "frmVenousDuplexLower", "frmVenousDuplexUpper", "frmCardiography"}) {
        SCOPED_TRACE(name);
        open(QLatin1String(name), false, [&](GridDuplexForm& f) {
            // Whatever room the screen gives the page below the grids.
            f.resize(f.width(), f.height() + 200);
            QApplication::processEvents();
            // The bottom left corner of the header grid and the top left corner of the findings
            // grid must be the same point of the form, which rules out both a gap and a sideways
            // shift.
            EXPECT_EQ(f.flxDopplerSignal->mapTo(&f, QPoint(0, f.flxDopplerSignal->height())), f.flxNormal->mapTo(&f, QPoint(0, 0)))
                << "the header grid lies directly on the findings grid";
            QHeaderView& captions = *f.flxNormal->verticalHeader();
            // Row 0 holds the column headings, so the vein captions start at row 1.
            for (int r = 1; r < f.flxNormal->Rows(); ++r) {
                const QString caption = f.flxNormal->TextMatrix(r, 0);
                // The text must leave at least 6 pixels of the caption column free, so a caption
                // that only just fits counts as cut off.
                EXPECT_LE(captions.fontMetrics().horizontalAdvance(caption), captions.width() - 6) << caption.toStdString();
            }
            // With equal caption widths the first columns of both grids start at the same place,
            // which keeps each heading over its pair of columns.
            EXPECT_EQ(f.flxDopplerSignal->verticalHeader()->width(), captions.width());
        });
    }
}

// Typed text belongs to the grid as soon as it is typed, so Escape only puts the editor away. It
// must reach neither the grid nor the form as a request to close.
TEST_P(VenousFrameTest, EscapeHidesTheEditorKeepingWhatWasTypedAndAClickOpensItAgain)
{
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        EXPECT_FALSE(f.txtEntry->isVisible());
        clickCell(f, 2, 3);
        ASSERT_TRUE(f.txtEntry->isVisible());
        QTest::keyClicks(f.txtEntry, "pat's");
        QTest::keyClick(f.txtEntry, Qt::Key_Escape);
        EXPECT_FALSE(f.txtEntry->isVisible());
        // The focus returns to the grid, not to the next box.
        EXPECT_TRUE(f.flxNormal->hasFocus());
        EXPECT_TRUE(f.isVisible()) << "Escape closes no form";
        EXPECT_EQ(f.flxNormal->TextMatrix(2, 3), "pat's");
        clickCell(f, 2, 3);
        EXPECT_TRUE(f.txtEntry->isVisible());
        EXPECT_TRUE(f.txtEntry->hasFocus());
        // The whole text is selected on reopening, so typing replaces it.
        EXPECT_EQ(f.txtEntry->selectedText(), "pat's");
        // Enter in a box of the form moves nowhere and saves nothing.
        QTest::keyClick(f.txtUserID, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
    });
    // A save would report success and Cancel would ask its question, so an empty list shows that
    // neither was set off.
    EXPECT_TRUE(ws.messages().empty());
}

// Opens the form in three states: without a settings row, with a full one and with a changed one.
// The captions must follow the row as it stands at each opening.
TEST_P(VenousFrameTest, VenousLowerCaptionsComeFromTheSettingsRowOfEachOpening)
{
    // Collects twenty texts: twelve headings over the column pairs, seven row labels, and the side
    // letters of columns 1, 2 and 24 joined into one string, "RLL".
    const auto captions = [&](GridDuplexForm& f) {
        QStringList out;
        for (int k = 1; k <= 12; ++k)
            out << f.flxDopplerSignal->TextMatrix(0, k);
        for (int r = 1; r <= 7; ++r)
            out << f.flxNormal->TextMatrix(r, 0);
        out << f.flxNormal->TextMatrix(0, 1) + f.flxNormal->TextMatrix(0, 2) + f.flxNormal->TextMatrix(0, 24);
        return out;
    };
    QStringList without, with, stored;
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        without = captions(f);
        // Row seven has no caption even with a full settings row, since that row fills only six
        // row labels. The cell must still take text and keep it.
        clickCell(f, 7, 1);
        QTest::keyClicks(f.txtEntry, "row seven");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Nineteen empty captions and then the side letters, which do not depend on the settings row.
    EXPECT_EQ(without, QStringList(19, QString()) << "RLL");
    EXPECT_EQ(count(ws.db(), "tbHrt_VenousLower"), 1) << "the form saves without a settings row";

    saveLabels({"CFV", "SFJ", "GSV", "DFV", "SFV P", "SFV M", "SFV D", "POP", "SPJ", "SSV", "PTV", "PERO", "Spontaneous", "Phasic",
                "Augmented", "Competent", "Compressible", "Non-pulsatile"});
    QString rowSeven;
    open("frmVenousLower", true, [&](GridDuplexForm& f) {
        stored = captions(f);
        rowSeven = f.flxNormal->TextMatrix(7, 1);
    });
    // The eighteen captions split into twelve headings and six row labels; the empty string before
    // "RLL" is the label of row seven.
    EXPECT_EQ(stored, (QStringList{"CFV", "SFJ", "GSV", "DFV", "SFV P", "SFV M", "SFV D", "POP", "SPJ", "SSV", "PTV", "PERO", "Spontaneous",
                                   "Phasic", "Augmented", "Competent", "Compressible", "Non-pulsatile", "", "RLL"}));
    EXPECT_EQ(rowSeven, "row seven");
    // The flag "1" changes the settings row. Argument 1 is the first heading and argument 13 the
    // first row label, which captions() returns at index 0 and index 12.
    ws.db().call("sp_HrtVenousLower_Normal", QVariantList{"1", "Common femoral", "", "", "", "", "", "", "", "", "", "", "", "Flow", "",
                                                          "", "", "", ""});
    open("frmVenousLower", true, [&](GridDuplexForm& f) { with = captions(f); });
    // The second heading was filled before and is now empty, so the form must blank it and not
    // keep the earlier caption.
    EXPECT_EQ(with.mid(0, 2), (QStringList{"Common femoral", ""}));
    EXPECT_EQ(with[12], "Flow");
}

// Only a log book row exists here, none in the exam table, so the reader, the doctor, the user and
// the date shown must come from the log book.
TEST_P(VenousFrameTest, AStoredResultSavedAgainKeepsItsStatusAndNamesWhoSavesNow)
{
    auto& db = ws.db();
    // Saved first by user 2002, read by R1; a verifier another form left behind.
    db.call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "VL01", "12/20/2026", QDate(2026, 12, 22), "O", "2002", "D1",
                                                     "B", "R1", "L", "", ""});
    // The blanks around the name parts are deliberate: the form has to trim each part before
    // joining them.
    db.execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) VALUES ('2002', ' REYES ', 'LIZA ', ' M')");
    // Stands for a value left in the shared session. Opening the form must not let it into the
    // next log book entry.
    ws.session().gVerifiedBy = QStringLiteral("9999");
    // Created after the log book row was written, so that it records only the call the form makes.
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QString caption, reader, readerId, user, userId, doctor;
    QDate resultDate;
    open("frmVenousLower", true, [&](GridDuplexForm& f) {
        caption = f.windowTitle();
        reader = f.reader->name->text();
        readerId = f.reader->code->text();
        user = f.txtUserName->text();
        userId = f.txtUserID->text();
        doctor = f.txtDoctor->text();
        resultDate = f.txtResultDate->date();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(caption, "Venous Lower");
    EXPECT_EQ(reader, "DR. ANA SANTOS");
    EXPECT_EQ(readerId, "R1");
    EXPECT_EQ(doctor, "DR. JOSE REYES");
    EXPECT_EQ(user, "REYES, LIZA M");
    EXPECT_EQ(userId, "2002");
    // The log book call above carried two dates, 12/20/2026 and December 22; the form shows the
    // second as the result date.
    EXPECT_EQ(resultDate, QDate(2026, 12, 22));
    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& sent = logBook.calls.front();
    // The existing log book row makes this a change, so the flag is "1".
    EXPECT_EQ(sent[0].toString(), "1");
    EXPECT_EQ(sent[8].toString(), "1001") << "the user who saves now";
    // The reader is kept as stored while the user is replaced by the one saving now.
    EXPECT_EQ(sent[11].toString(), "R1");
    EXPECT_EQ(sent[14].toString(), "") << "no verifier this opening did not set";
    // Saving a result opened as stored leaves the status alone. A result opened as new would have
    // moved it to "W".
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");

    // A user the password table does not know: the code beside today's user's name.
    db.execute("UPDATE Cardio..tbHrtLogBook SET UserID = '7777'");
    open("frmVenousLower", true, [&](GridDuplexForm& f) {
        user = f.txtUserName->text();
        userId = f.txtUserID->text();
    });
    EXPECT_EQ(userId, "7777");
    EXPECT_EQ(user, ws.session().gCurrentUser->employeename());
}

// Opened as new although its exam row exists already. The row decides whether the save inserts or
// changes; the way of opening decides whether the request is marked.
TEST_P(VenousFrameTest, ANewResultOverAnExamRowSavedBeforeShowsItAndStillMarksTheRequest)
{
    auto& db = ws.db();
    QVariantList row{"0", "Q1"};
    // Fills the 98 cells of the 7 by 14 grid and marks argument 83. Two arguments come first and
    // positions count from 1, so its index in this loop is 83 - 3 = 80. With seven rows to a
    // column, 80 = 11 * 7 + 3 is column 12, row 4.
    for (int i = 0; i < 98; ++i)
        row << (i == 83 - 3 ? "kept" : "");
    row << QDate(2026, 12, 21) << "S9" << "remark" << "end";
    db.call("spHrtExamVenousUpper", row);
    // The fixture's request is for another exam, so it is pointed at the one this form belongs to.
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'VU01'");
    CallRecorder exam(QStringLiteral("spHrtExamVenousUpper"));
    QString axillary, study;
    open("frmVenousDuplexUpper", false, [&](GridDuplexForm& f) {
        axillary = f.flxNormal->TextMatrix(4, 12);
        study = static_cast<frmVenousStudy&>(f).txtStudyNum->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(axillary, "kept");
    EXPECT_EQ(study, "S9");
    ASSERT_EQ(exam.calls.size(), 1);
    // Still "1" on an opening as new, because the row was found; a "0" would have tried to add a
    // second row for the same request.
    EXPECT_EQ(exam.calls.front()[0].toString(), "1");
    EXPECT_EQ(count(db, "tbHrt_VenousDuplexUpper"), 1);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

// Tries both ways to the reader in one opening: Enter in the code box, then the button with part
// of a name.
TEST_P(VenousFrameTest, TheReaderIsTypedInCapitalsAndLookedUpByCodeOrName)
{
    QString typed, byCode, byName, codeAfterName;
    // Answers a search list by pressing Enter in its search box, so the lookup ends without a
    // person choosing a row.
    ws.onModal("frmSearchList", [&](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    open("frmVenousCompression", false, [&](GridDuplexForm& f) {
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "r1");
        typed = f.reader->code->text();
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        byCode = f.reader->name->text();
        EXPECT_TRUE(f.reader->code->hasFocus()) << "Enter stays in the box";
        // The code box still holds "R1" at this point. The button must go by the changed name and
        // then replace the code as well, which is checked as "D1".
        f.reader->name->setText("REY");
        QTest::mouseClick(f.reader->button, Qt::LeftButton);
        byName = f.reader->name->text();
        codeAfterName = f.reader->code->text();
    });
    EXPECT_EQ(typed, "R1");
    EXPECT_EQ(byCode, "SANTOS,ANA ");
    EXPECT_EQ(byName, "REYES,JOSE MARIA");
    EXPECT_EQ(codeAfterName, "D1");
}

// The box itself must stop at the column's length, so that nothing is lost or refused only when
// saving.
TEST_P(VenousFrameTest, TheTechnologistTakesAsManyCharactersAsItsColumnKeeps)
{
    for (const char* form : {"frmVenousLower", "frmVenousCompression"}) {
        QString kept;
        open(QLatin1String(form), false, [&](GridDuplexForm& f) {
            auto* box = f.findChild<QLineEdit*>("txtTechnologist");
            box->setFocus();
            // Types 101 characters, 99 times "t" and then "e" and "c". With room for 100, "e" is
            // the last one kept and "c" is dropped; the different letters show exactly where the
            // box stops.
            QTest::keyClicks(box, QString(99, 't') + "ec");
            kept = box->text();
        });
        EXPECT_EQ(kept, QString(99, 't') + "e") << form;
    }
}

TEST_P(VenousFrameTest, CancelAsksAndTheCloseBoxDoesNot)
{
    // Each starts with the opposite of what is expected, so a script that never ran cannot pass.
    bool openAfterNo = false, openAfterYes = true, openAfterCloseBox = true;
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        clickCell(f, 1, 1);
        QTest::keyClicks(f.txtEntry, "typed");
        // The answers are used in order: No for the first press of the button, Yes for the second.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterNo = f.isVisible() && f.flxNormal->TextMatrix(1, 1) == "typed";
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterYes = f.isVisible();
    });
    // A second opening for the close box. It adds no message, so the list checked below holds just
    // the two questions of the Cancel button.
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        f.close();
        openAfterCloseBox = f.isVisible();
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(openAfterYes);
    EXPECT_FALSE(openAfterCloseBox);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(count(ws.db(), "tbHrt_VenousLower"), 0);
}

// One instance serves three openings in a row. What was typed for the first request must not show
// in the second, and must come back from the database in the third.
TEST_P(VenousFrameTest, TheSharedInstanceStartsEachOpeningAfresh)
{
    ws.db().execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, PatientType, FormType, RequestStatus, TransDate) "
                    "VALUES ('Q2', 'H1', 'V1', 'VL01', 'O', 'B', 'X', ?)",
                    {QDateTime(QDate(2026, 12, 20), QTime(9, 0))});
    // The registry keeps this instance, so the test holds a plain pointer; asking again at the end
    // must return the same one.
    ResultFormInterface* shared = ResultForms::shared("frmVenousLower");
    ASSERT_NE(shared, nullptr);
    QStringList seen;
    ws.onModal("frmVenousLower", [&](QWidget* w) {
        auto* form = static_cast<frmVenousLower*>(w);
        form->show();
        // Noted before anything is typed, so it shows what the opening itself put into the form:
        // first cell, file number and request number.
        seen << form->flxNormal->TextMatrix(1, 1) + "|" + form->txtFileNum->text() + "|" + form->hospital->txtRequestNum->text();
        clickCell(*form, 1, 1);
        QTest::keyClicks(form->txtEntry, "first");
        QTest::keyClicks(form->txtFileNum, "F1");
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        return 0;
    });
    // New for Q1, new for Q2, then Q1 as stored. The middle opening would show "first|F1" if the
    // form were not cleared.
    openResultForm(*shared, {std::nullopt, false, "H1", "V1", "Q1"});
    openResultForm(*shared, {std::nullopt, false, "H1", "V1", "Q2"});
    openResultForm(*shared, {std::nullopt, true, "H1", "V1", "Q1"});
    EXPECT_EQ(seen, (QStringList{"||Q1", "||Q2", "first|F1|Q1"}));
    EXPECT_EQ(ResultForms::shared("frmVenousLower"), shared);
}

// Two failures at different depths, one while the exam row is written and one at the commit. Both
// must undo the whole save, keep the form open and show the reason.
TEST_P(VenousFrameTest, AFailedSaveKeepsTheFormOpenWithWhatWasTypedAndPrintsNothing)
{
    // Has to be in place before the second attempt, which sets the fault off inside its own save.
    support::installCommitFault(ws.db());
    // Runs one failing save on a fresh form. Visibility and cell text are read right after the
    // press, before open() closes the form.
    const auto attempt = [&](const std::function<void(GridDuplexForm&)>& press) {
        bool stillOpen = false;
        QString kept;
        open("frmVenousLower", false, [&](GridDuplexForm& f) {
            clickCell(f, 1, 1);
            QTest::keyClicks(f.txtEntry, "typed");
            press(f);
            stillOpen = f.isVisible();
            kept = f.flxNormal->TextMatrix(1, 1);
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(kept, "typed");
    };
    // The server lost while the exam row is written.
    attempt([](GridDuplexForm& f) {
        // Lives only for this one press, so the second attempt gets past the exam procedure and
        // fails later.
        support::FailingProcedure lost("sp_HrtVenousLower");
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
    });
    // A commit that fails after every call went through.
    attempt([](GridDuplexForm& f) {
        // Copied by value, because registering the replacement under the same name takes the place
        // of the entry this pointer leads to.
        const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_checknurselogbook");
        // Provokes the fault on the save's own connection and then does the real work, so the
        // calls succeed and the error appears only at the commit.
        platform::db::registerProcedure("Cardio..sp_checknurselogbook", [real](platform::db::Connection& c, const QVariantList& a) {
            support::provokeCommitFault(c);
            return real(c, a);
        });
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // Puts the real procedure back, so that later saves do not run into the fault.
        platform::db::registerProcedure("Cardio..sp_checknurselogbook", real);
    });
    EXPECT_EQ(ws.messageTexts(),
              (QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly",
                           "Data Not Successfully Saved.\nThe entry conflicts with a record already on file."}));
    // The first attempt was a print and save; no report may be built from a result that was not
    // stored.
    EXPECT_EQ(ws.session().gReport, nullptr);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(ws.db(), "tbHrt_VenousLower"), 0);
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
}

// The table is away only while the form loads, which makes the load fail. The form must then close
// by itself, since saving it would write empty fields over a result it never read.
TEST_P(VenousFrameTest, AResultThatFailedToLoadClosesAfterTheErrorAndSavesNothing)
{
    auto& db = ws.db();
    db.executeDirect("ALTER TABLE tbHrt_VenousLower RENAME TO tbHrtVenousAway");
    bool stayedOpen = true;
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        // Brought back before the form closes, so that a mistaken save would succeed and show in
        // the request's status.
        db.executeDirect("ALTER TABLE tbHrtVenousAway RENAME TO tbHrt_VenousLower");
        // The form closes through the event loop and not during the opening, so the pending events
        // must run before its visibility is read.
        QApplication::processEvents();
        stayedOpen = f.isVisible();
    });
    EXPECT_FALSE(stayedOpen);
    ASSERT_EQ(ws.messageTexts().size(), 1);
    EXPECT_TRUE(ws.messageTexts().first().startsWith("ERROR : "));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
}

// Without the request row there is no exam name, so the title falls back to the form's own even on
// an opening as new. The save is refused with a message and the typed text stays on screen.
TEST_P(VenousFrameTest, ARequestThatIsNotFoundIsNotSaved)
{
    ws.db().execute("DELETE FROM Cardio..tbHrtMaster");
    bool stillOpen = false;
    QString caption;
    open("frmVenousLower", false, [&](GridDuplexForm& f) {
        caption = f.windowTitle();
        clickCell(f, 1, 1);
        QTest::keyClicks(f.txtEntry, "typed");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        stillOpen = f.isVisible();
    });
    EXPECT_EQ(caption, "Venous Lower");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ws.messageTexts(), QStringList{"There is no request to save."});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// Calls the save directly with false, which leaves out the success message; the return value and
// the closing of the form are the only signs that it worked.
TEST_P(VenousFrameTest, AQuietSaveShowsNoMessageAndCloses)
{
    bool open_ = true;
    ws.onModal("frmVenousCompression", [&](QWidget* w) {
        auto* form = static_cast<GridDuplexForm*>(w);
        form->show();
        EXPECT_TRUE(form->Save_Heart(false));
        open_ = form->isVisible();
        return 0;
    });
    auto form = ResultForms::make("frmVenousCompression");
    openResultForm(*form, {std::nullopt, false, "H1", "V1", "Q1"});
    EXPECT_FALSE(open_);
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_EQ(count(ws.db(), "tbHrt_VenousCompression"), 1);
}

// Compares the declared column list with the real table, then tries each writer with a missing
// argument, an unknown flag and a valid call.
TEST_P(VenousFrameTest, ExamTablesHaveExactlyTheirDeclaredColumnsAndRefuseAWrongCall)
{
    using namespace server::exam;
    for (const Writer* w : {&venousLowerWriter(), &venousCompressionWriter(), &venousDuplexLowerWriter(), &venousDuplexUpperWriter(),
                            &cardiographyWriter()}) {
        SCOPED_TRACE(w->procedure.toStdString());
        // The condition is never true, so the query returns the column names and no rows.
        const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(w->table->name));
        QStringList declared, actual;
        for (const auto& column : w->table->columns)
            declared << column.name.toLower();
        for (const QString& column : rows.columns())
            actual << column.toLower();
        // Letter case is levelled but the order counts, because the forms test reads stored values
        // by column position.
        EXPECT_EQ(actual, declared);
        // Builds a full call: the flag, a request number as the first argument and empty values
        // for the rest.
        QVariantList args{"0"};
        for (int i = 0; i < w->args.size(); ++i)
            args << (i == 0 ? QStringLiteral("Q9") : QString());
        QVariantList shortCall = args;
        shortCall.removeLast();
        EXPECT_THROW(ws.db().call(w->procedure, shortCall), platform::db::DbError);
        // Only "0" and "1" are used as flags in these tests; any other value such as "2" must
        // raise an error and write nothing.
        args[0] = QStringLiteral("2");
        EXPECT_THROW(ws.db().call(w->procedure, args), platform::db::DbError);
        // No row for Q9 exists yet, and a change must then add it. The count of 1 also shows that
        // the two refused calls left nothing behind.
        args[0] = QStringLiteral("1");
        ws.db().call(w->procedure, args);
        EXPECT_EQ(count(ws.db(), w->table->name), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, VenousFrameTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
