/*
 * Answers the small questions forms ask about accounts, doctors, exams and patients, and prepares
 * two kinds of control: the out-patient picker and the grid's current cell. A look-up runs one
 * query or stored procedure on the connection from sharedConnection() or userConnection(), reads
 * the first row and turns "no row" into an empty string, a default or false. CheckExamStatus and
 * CheckExamPosted go on to ask the user, and their true means that the caller should stop.
 * GetServerDate is the helper that writes to the session state.
 */
#include "session/module_helpers.h"

#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace session {
namespace {

using platform::db::Connection;
using platform::db::Rows;
using namespace platform::ui;

Connection& sharedConnection()
{
    // Testing the pointer first turns a missing connection into a DbError that callers can catch;
    // without it the return below would dereference null.
    if (!state().gConnection)
        throw platform::db::DbError(QStringLiteral("The session has no open connection."));
    return *state().gConnection;
}

// A database date as the workstation writes it; a text that is no date as it stands.
QString dateText(const QVariant& value)
{
    // The fallback to the raw text matters to the two exam prompts, which put the result straight
    // into their question.
    const QDateTime moment = platform::fromDatabase(value);
    return moment.isValid() ? platform::toGeneralDate(moment) : value.toString();
}

// Each non-empty comma-separated entry sets the size of its column or row;
// text that is no number counts as 0.
template <class Setter>
void applySizes(const QString& list, Setter set)
{
    const QStringList entries = list.split(QLatin1Char(','));
    // Skipped entries still advance k, so an entry's place in the list is its column or row
    // number: "1200,,900" sets column 0 to 1200 and column 2 to 900 and leaves column 1 alone.
    for (int k = 0; k < entries.size(); ++k) {
        // The test comes before trimming, so an entry holding just a space is not skipped: it
        // fails as a number and sets the size to 0.
        if (entries[k].isEmpty())
            continue;
        bool ok = false;
        const double value = entries[k].trimmed().toDouble(&ok);
        set(k, ok ? qRound(value) : 0);
    }
}

} // namespace

int ReplaceApostrophe(int keyAscii) { return keyAscii == 39 ? 96 : keyAscii; }

// The day comes from the workstation's clock, not from gServerDate; pass the day to the other
// overload when the server's date must count.
int AgeInYears(const QString& dateText) { return AgeInYears(dateText, QDate::currentDate()); }

int AgeInYears(const QString& dateText, const QDate& today)
{
    return platform::completedYears(platform::fromDatabase(QVariant(dateText)).date(), today);
}

void ShowOutPatientList(int, int, int cols, int rows, int fixedCols, int fixedRows, const QString& formatString, const QString& helpTip,
                        const QString& colWidths, const QString& rowHeights, const QString& title)
{
    // The form is opened by its name and its controls are found by object name below, so renaming
    // a control there silently drops the matching step here.
    QWidget* picker = windows().open<QWidget*()>(QStringLiteral("frmDisplayOutPatient"));
    if (!picker)
        return;
    picker->setWindowTitle(title);
    for (const char* name : {"lblTitle", "lblSTitle"})
        if (auto* label = picker->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(title + QStringLiteral("   "));
    auto* grid = picker->findChild<FlexGrid*>(QStringLiteral("grdDispWindow"));
    if (grid) {
        // The grid gets its shape before its sizes, so the indexes applySizes passes further down
        // refer to columns and rows that were set up here.
        grid->setCols(cols);
        grid->setRows(rows);
        grid->setFixedCols(fixedCols);
        grid->setFixedRows(fixedRows);
        grid->setFormatString(formatString);
    }
    if (auto* tip = picker->findChild<QLabel*>(QStringLiteral("lblHelpTip")))
        tip->setText(helpTip);
    if (grid) {
        applySizes(colWidths, [grid](int k, int twips) { grid->setColWidth(k, twips); });
        applySizes(rowHeights, [grid](int k, int twips) { grid->setRowHeight(k, twips); });
    }
}

QString GetCompanyName(const QString& accountNum)
{
    const Rows rows = userConnection().query(QStringLiteral("SELECT Company FROM Build_File..tbCoCompany WHERE AccountNum = ?"), {accountNum});
    return rows.empty() ? QString() : rows.first().text(u"Company");
}

void ColorGridCells(FlexGrid& grid, bool highlight)
{
    // A grid with no rows has no current cell to colour.
    if (grid.Rows() <= 0)
        return;
    const QPalette system = QApplication::palette();
    // Both colours are set on either path, so a call with highlight false undoes an earlier call
    // with true on the same cell. Taking them from the palette keeps them in step with the
    // desktop's theme.
    grid.setCellBackColor(system.color(highlight ? QPalette::ToolTipBase : QPalette::Base));
    grid.setCellForeColor(system.color(QPalette::Text));
}

QString GetDoctorTitle(const QString& doctorId)
{
    const QString fallback = QStringLiteral("M.D.");
    // The connection is fetched inside the try as well, so a failure there also ends in the
    // fallback, just as a missing row or an empty title does.
    try {
        const Rows rows = userConnection().query(QStringLiteral("SELECT Title FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {doctorId});
        const QString title = rows.empty() ? QString() : rows.first().text(u"Title");
        return title.isEmpty() ? fallback : title;
    } catch (const std::exception&) {
        return fallback;
    }
}

QString GetExecutivePackage(const QString& idNum)
{
    const Rows rows = sharedConnection().call(QStringLiteral("Build_File..sp_Build_GetExecutivePackage"), {idNum});
    return rows.empty() ? QString() : rows.first().text(u"Package");
}

bool IsFixRateExam(const QString& hsExamId)
{
    const Rows rows = sharedConnection().query(QStringLiteral("SELECT FixRate FROM Build_File..tbcoHsExam WHERE HsExamID = ?"), {hsExamId});
    // The comparison is case-sensitive, so "y" gives false.
    return !rows.empty() && rows.first().text(u"FixRate") == QLatin1String("Y");
}

bool CheckClearance(const QString& idNum)
{
    const Rows rows = userConnection().call(QStringLiteral("Cardio..spHrt_CheckClearance"), {idNum});
    // A row alone is not enough here: its RecordStatus must be 1. HasClearance differs, since
    // there the mere presence of a row decides.
    return !rows.empty() && rows.first().integer(u"RecordStatus") == 1;
}

bool HasClearance(const QString& idNum)
{
    return !sharedConnection().call(QStringLiteral("Cardio..Lab_CheckClearance"), {idNum, state().gSectionID}).empty();
}

void SelectAllText()
{
    // With no focused widget the cast gives null and the function returns without doing anything.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A masked box, and the edit line inside a combo box or a date picker, are not text boxes.
    if (!box || qobject_cast<MaskedBox*>(box) || qobject_cast<QComboBox*>(box->parentWidget())
        || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
        return;
    box->setSelection(0, int(box->text().size()));
}

bool IsSeniorCitizen(const QString& hospNum)
{
    const Rows rows = userConnection().query(QStringLiteral("SELECT SeniorCitizen FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
    if (rows.empty())
        return false;
    // 1, or True as a bit column or the original's -1 gives it.
    const QVariant v = rows.first().value(u"SeniorCitizen");
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Values that are not Boolean are compared as text, so a number 1 and a character "1" pass
    // alike, and " TRUE " passes once trimmed. Other text, such as "Y", gives false.
    const QString t = v.toString().trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool CheckExamStatus(const QString& idNum, const QString& itemId, const QString& sectionId)
{
    const Rows rows = userConnection().call(QStringLiteral("STATION..Nurse_CheckExamStatus"), {idNum.trimmed(), itemId.trimmed(), sectionId.trimmed()});
    if (rows.empty())
        return false;
    const QString when = dateText(rows.first().value(u"RequestDate")).trimmed();
    // An answer other than OK counts as declining. CheckExamPosted tests the opposite way: there
    // vbNo alone stops the request.
    return msgBox(QStringLiteral(" The Item is already requested at ") + when + QStringLiteral(". Do you want to proceed? "), vbOKCancel,
                  QStringLiteral("Message "))
        != vbOK;
}

bool CheckExamPosted(const QString& idNum, const QString& itemId, const QString& sectionId)
{
    const Rows rows = userConnection().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"), {idNum.trimmed(), itemId.trimmed(), sectionId.trimmed()});
    if (rows.empty())
        return false;
    const QString when = dateText(rows.first().value(u"processdate")).trimmed();
    return msgBox(QStringLiteral("This Request has been PROCCESSED TODAY AT ") + when + QStringLiteral("! Do you wish to REPEAT it ?"),
                  vbYesNo | vbCritical, QStringLiteral("Message "))
        == vbNo;
}

// The stored moment does not run on by itself; call this again when a current time is needed.
void GetServerDate() { state().gServerDate = userConnection().serverNow(); }

void CheckOldAccounts(const QString& idNum)
{
    const Rows rows = userConnection().call(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {idNum});
    // An amount the server does not know is no unpaid bill to tell about.
    if (rows.empty() || rows.first().isNull(u"Amount"))
        return;
    msgBox(QStringLiteral("The patient has unpaid bill of ") + rows.first().money(u"Amount").format0_00(), vbOKOnly | vbInformation,
           QStringLiteral("Message"));
}

} // namespace session
