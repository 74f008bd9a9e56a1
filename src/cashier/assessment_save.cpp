/*
 * Checks a cash assessment and writes it line by line in one transaction. saveAssessment runs
 * assessmentRefusal itself, so a caller that skipped the check still cannot store a bad line. The
 * assessment number is drawn first because each line, and each package's items, are stored under
 * it.
 */
#include "cashier/assessment_save.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "requests/cls_function.h"
#include "requests/cls_package.h"
#include "session/session.h"

namespace cashier {

using platform::Money;

namespace {

const QString kPackageRevenue = QStringLiteral("HK");
const QString kDepartment = QStringLiteral("HS");

// "HS" and the counter's next value; a number already on file (written
// before the counter existed) is passed over, never shared.
QString draw(platform::db::Connection& c, const QString& counter, const QString& column)
{
    for (;;) {
        const QString number = QStringLiteral("HS") + QString::number(c.nextCounter(counter));
        // The column name is put into the statement as text because a name cannot be bound; the
        // number is bound. The loop ends at the first number with no row on file.
        if (c.query(QStringLiteral("SELECT 1 FROM Cardio..tbHrtCashAssessment WHERE %1 = ? LIMIT 1").arg(column), {number}).empty())
            return number;
    }
}

} // namespace

std::optional<QString> assessmentRefusal(const AssessmentPatient& patient, const std::vector<AssessmentLine>& lines)
{
    if (patient.hospNum.trimmed().isEmpty())
        return QStringLiteral("Please search patient first.");
    if (lines.empty())
        return QStringLiteral("There is nothing to save.");
    // Stops at the first line that fails and names it counting from 1, as the clerk does.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const QString row = QString::number(i + 1);
        if (l.itemId.trimmed().isEmpty() || l.revenueId.trimmed().isEmpty())
            return QStringLiteral("Line %1 has no code.").arg(row);
        if (l.amount <= Money())
            return QStringLiteral("Line %1 (%2) has no amount.").arg(row, l.itemId.trimmed());
        // Text that does not parse as a number is refused together with quantities out of range.
        const auto quantity = Money::parse(l.quantity.trimmed());
        if (!quantity || *quantity < Money::fromInt(1) || *quantity > Money::fromInt(32767))
            return QStringLiteral("Line %1 (%2): the quantity must be from 1 to 32767.").arg(row, l.itemId.trimmed());
    }
    return std::nullopt;
}

SavedAssessment saveAssessment(platform::db::Connection& c, const AssessmentPatient& p, const std::vector<AssessmentLine>& lines)
{
    // Checked before the transaction opens, so a refusal costs no number.
    if (const auto refusal = assessmentRefusal(p, lines))
        throw platform::db::DbError(*refusal);
    const QString hospNum = p.hospNum.trimmed();
    // A walk-in's id "CASH", in any letter case, is replaced by the hospital number: "cash" with
    // hospital number 1234 is stored as 1234.
    const QString idNum = p.idNum.trimmed().compare(QLatin1String("CASH"), Qt::CaseInsensitive) == 0 ? hospNum : p.idNum.trimmed();
    const QString name = p.lastName.trimmed() + QStringLiteral(", ") + p.firstName.trimmed() + QLatin1Char(' ') + p.middleName.trimmed();
    // The doctor's name is kept only with code "0"; for a listed doctor the code is enough and the
    // name stays empty.
    const QString outsideDoctor = p.doctorCode == QLatin1String("0") ? p.doctorName.trimmed() : QString();
    const QString user = session::state().gCurrentUser->EmployeeCode();

    // Opened before the first draw, so that the counters belong to the same transaction as the
    // lines.
    platform::db::Transaction t(c);
    SavedAssessment saved;
    saved.assessNum = draw(c, QStringLiteral("AssessmentNum"), QStringLiteral("AssessNum"));
    // Taken once from the server's clock, so all lines carry the same time.
    const QString stamp = platform::toMdyTime(c.serverNow());
    requests::clsPackage package;
    for (const auto& l : lines) {
        // A line the grid let through twice is refused whole rather than dropped unseen.
        if (!c.call(QStringLiteral("Cardio..sp_checkcashasses"), {l.revenueId, l.itemId, saved.assessNum}).empty())
            throw platform::db::DbError(QStringLiteral("%1 %2 is entered twice.").arg(l.revenueId.trimmed(), l.itemId.trimmed()));
        const QString lineNum = draw(c, QStringLiteral("AssessmentLineNum"), QStringLiteral("RequestNum"));
        c.call(QStringLiteral("Cardio..sp_addcashasses"),
               {idNum, name, stamp, lineNum, l.itemId.trimmed(), requests::decimalText(l.amount), user, saved.assessNum, l.revenueId.trimmed(),
                kDepartment, hospNum, l.quantity.trimmed(), p.doctorCode, outsideDoctor});
        // Package items are saved after their line and tied to it by its number.
        if (l.revenueId.trimmed().compare(kPackageRevenue, Qt::CaseInsensitive) == 0) {
            // A walk-in's items keep "CASH" as their id, and the name as typed.
            package.setHospNum(hospNum);
            package.setIdNum(p.idNum.trimmed());
            package.setOutsideDoctor(p.doctorName);
            package.setDoctorCode(p.doctorCode);
            package.setPatientName(p.lastName + QStringLiteral(", ") + p.firstName + QLatin1Char(' ') + p.middleName);
            package.setRoomID(QStringLiteral("OPD"));
            package.Save_AssessPackage(c, saved.assessNum, lineNum, l.itemId);
        }
        saved.lineNums << lineNum;
    }
    // The numbers reach the caller only once the commit has succeeded.
    t.commit();
    return saved;
}

} // namespace cashier
