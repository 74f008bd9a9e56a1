// Procedures of the cash desk: the revenue codes a charge line begins with,
// and the patients an assessment is made for.
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

namespace server {
namespace {

using namespace platform::db;

// The department's own revenue codes (active, not deleted). Mode '1' answers
// the code exactly, mode '2' counts the codes or names the text begins, and
// mode '0' lists them, name first, for the clerk to pick from.
Rows searchRevenue(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_SearchRevenue"), args, {2});
    const QString mode = argTrimmed(args, 0);
    const QString text = argText(args, 1);
    static const QString active = QStringLiteral("FROM Build_File..tbCoRevenueCode WHERE HSActive = 'Y' AND RecordStatus = 'A' ");
    if (mode == QLatin1String("1"))
        return c.query(QStringLiteral("SELECT RevenueID AS RevenueId, ItemName AS Revenue,"
                                      " CASE WHEN WithItems = 1 THEN 'Y' ELSE 'N' END AS WithItems,"
                                      " SearchInventory, LocationID, InvCode AS invcode ")
                           + active + QStringLiteral("AND RevenueID = ?"),
                       {text});
    const QString prefix = escapeLike(text.trimmed().toLower()) + '%';
    const QString near = QStringLiteral("AND (lower(RevenueID) LIKE ? ESCAPE '\\' OR lower(ItemName) LIKE ? ESCAPE '\\') ");
    if (mode == QLatin1String("2"))
        return c.query(QStringLiteral("SELECT COUNT(*) AS recCount ") + active + near, {prefix, prefix});
    if (mode == QLatin1String("0"))
        return c.query(QStringLiteral("SELECT ItemName AS Revenue, RevenueID AS Code ") + active + near
                           + QStringLiteral("ORDER BY ItemName, RevenueID"),
                       {prefix, prefix});
    throw DbError(QStringLiteral("spHrt_SearchRevenue knows no mode '%1'.").arg(mode));
}

// The patients of one kind (1 walk-in, 3 open admission, 4 out-patient visit)
// matching an exact hospital, admission or visit number, or a last name (or
// "last, first") the text begins; a number found is answered alone. Mode 1
// lists at most 100 of them; mode 2 answers one patient only, so a name that
// several patients share never picks one of them unasked.
Rows cashAssessmentInfo(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Cardio_CashAssessmentInfo"), args, {3});
    const QString kind = argTrimmed(args, 0);
    const QString mode = argTrimmed(args, 1);
    const QString text = argTrimmed(args, 2);
    QString from;
    if (kind == QLatin1String("1"))
        from = QStringLiteral("SELECT 'CASH' AS IdNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.Age,"
                              " CAST(NULL AS VARCHAR(30)) AS TelNum, m.Barangay AS Address, m.HouseStreet, m.ZipCode,"
                              " m.CivilStatus AS CivilStatusId FROM Patient_Data..tbCashPatient m WHERE ");
    else if (kind == QLatin1String("3") || kind == QLatin1String("4"))
        from = QStringLiteral("SELECT p.IdNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate,")
               + (kind == QLatin1String("3") ? QStringLiteral(" p.Age,") : QStringLiteral(" CAST(NULL AS VARCHAR(10)) AS Age,"))
               + QStringLiteral(" m.TelNumber AS TelNum, m.Barangay AS Address, m.HouseStreet, m.ZipCode, m.CivilStatus AS CivilStatusId FROM ")
               + (kind == QLatin1String("3") ? QStringLiteral("Patient_Data..tbPatient p") : QStringLiteral("Patient_Data..tbOutPatient p"))
               + QStringLiteral(" JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE ")
               + (kind == QLatin1String("3") ? QStringLiteral("p.DischargeDate IS NULL AND ") : QString());
    else
        throw DbError(QStringLiteral("Cardio_CashAssessmentInfo knows no patient kind '%1'.").arg(kind));
    const int comma = text.indexOf(',');
    const QVariantList last = prefixRange((comma < 0 ? text : text.left(comma)).trimmed());
    const QString first = escapeLike(comma < 0 ? QString() : text.mid(comma + 1).trimmed().toLower()) + '%';
    // The last name as a range, so that the name index answers it.
    const QString name = QStringLiteral("m.LastName >= ? AND m.LastName < ? AND lower(COALESCE(m.FirstName, '')) LIKE ? ESCAPE '\\'");
    const QString order = QStringLiteral(" ORDER BY m.LastName, m.FirstName, m.HospNum LIMIT 100");
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        throw DbError(QStringLiteral("Cardio_CashAssessmentInfo knows no mode '%1'.").arg(mode));
    // Each number on its own index: an admission or visit, then a hospital number.
    for (const QString& number : kind == QLatin1String("1") ? QStringList{QStringLiteral("m.HospNum = ?")}
                                                            : QStringList{QStringLiteral("p.IdNum = ?"), QStringLiteral("m.HospNum = ?")}) {
        const Rows exact = c.query(from + number + order, {text});
        if (!exact.empty())
            return exact;
    }
    if (mode == QLatin1String("2") && text.isEmpty())
        return {};
    const Rows named = c.query(from + name + order, last + QVariantList{first});
    return mode == QLatin1String("1") || named.size() == 1 ? named : Rows();
}

// Whether an admission ('I') or visit ('O') may be assessed at the cash desk:
// not an admission that billing has cleared for charges, nor a visit charged
// to another account. One not on file may.
Rows cashBasis(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Cardio_CashBasis"), args, {2});
    const QString id = argTrimmed(args, 1);
    bool cash = true;
    if (argTrimmed(args, 0) == QLatin1String("I")) {
        const Rows rows = c.query(QStringLiteral("SELECT OkeyHS FROM Patient_Data..tbPatient2 WHERE IdNum = ?"), {id});
        cash = rows.empty() || !rows[0].flag(u"OkeyHS");
    } else {
        const Rows rows = c.query(QStringLiteral("SELECT HospNum, AccountNum FROM Patient_Data..tbOutPatient WHERE IdNum = ?"), {id});
        cash = rows.empty() || rows[0].isNull(u"AccountNum") || rows[0].text(u"AccountNum").trimmed().isEmpty()
               || rows[0].text(u"AccountNum").trimmed().compare(rows[0].text(u"HospNum").trimmed(), Qt::CaseInsensitive) == 0;
    }
    return Rows({QStringLiteral("CashBasis")}, {{QVariant(cash ? 1 : 0)}});
}

// Registers ('0') or corrects ('1') a walk-in patient; the town is taken
// from the zip code the clerk's town search chose, and a birth date that is
// not a date is refused rather than stored as nothing.
Rows addCashPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_addcashpatient"), args, {12});
    const QString hospNum = argRequired(args, 1, "HospNum");
    const QString birthText = argTrimmed(args, 9);
    const QDate birth = birthText.isEmpty() ? QDate() : platform::parseMdy(birthText);
    if (!birthText.isEmpty() && !birth.isValid())
        throw DbError(QStringLiteral("The birth date %1 is not a date.").arg(birthText));
    const Rows town = c.query(QStringLiteral("SELECT Town FROM Build_File..tbCoZipCode WHERE ZipCode = ?"), {argTrimmed(args, 7)});
    const QVariantList values{argText(args, 2), argText(args, 3), argText(args, 4), birth.isValid() ? QVariant(QDateTime(birth, QTime())) : QVariant(),
                              argText(args, 11), argText(args, 8), argText(args, 10), argText(args, 5), argText(args, 6),
                              town.empty() ? QVariant() : town.value(0, 0), argText(args, 7)};
    if (argTrimmed(args, 0) == QLatin1String("1")) {
        if (c.execute(QStringLiteral("UPDATE Patient_Data..tbCashPatient SET LastName = ?, FirstName = ?, MiddleName = ?, BirthDate = ?, Age = ?,"
                                     " Sex = ?, CivilStatus = ?, HouseStreet = ?, Barangay = ?, Town = ?, ZipCode = ? WHERE HospNum = ?"),
                      values + QVariantList{hospNum})
            == 0)
            throw DbError(QStringLiteral("Walk-in patient %1 is not registered.").arg(hospNum));
        return {};
    }
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (LastName, FirstName, MiddleName, BirthDate, Age, Sex, CivilStatus,"
                             " HouseStreet, Barangay, Town, ZipCode, HospNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values + QVariantList{hospNum});
    return {};
}

// One line of a cash assessment. Thirteen values write an assessed line (the
// twelfth its quantity, the thirteenth its doctor, an optional fourteenth the
// name of a doctor from outside); twelve write an item of a package line,
// tagged with the package code and carrying no quantity of its own.
Rows addCashAssessment(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_addcashasses"), args, {12, 13, 14});
    const bool packageItem = args.size() == 12;
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (IdNum, PatientName, TransDate, RequestNum, ItemID, Amount, UserID, AssessNum,"
                             " RevenueID, DepartmentID, HospNum, Quantity, DoctorID, PackageID, OutsideDoctor, RecordStatus)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')"),
              {argTrimmed(args, 0), argText(args, 1), argMoment(args, 2), argRequired(args, 3, "RequestNum"), argRequired(args, 4, "ItemID"),
               argMoney(args, 5), argTrimmed(args, 6), argRequired(args, 7, "AssessNum"), argTrimmed(args, 8), argTrimmed(args, 9),
               argTrimmed(args, 10), packageItem ? QVariant() : QVariant(argNumber(args, 11)), packageItem ? QVariant() : QVariant(argTrimmed(args, 12)),
               packageItem ? QVariant(argTrimmed(args, 11)) : QVariant(), args.size() == 14 ? QVariant(argTrimmed(args, 13)) : QVariant()});
    return {};
}

// A row when the assessment already holds an assessed line of that revenue
// and item.
Rows checkCashAssessment(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_checkcashasses"), args, {3});
    return c.query(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtCashAssessment WHERE RevenueID = ? AND ItemID = ? AND AssessNum = ?"
                                  " AND PackageID IS NULL LIMIT 1"),
                   {argTrimmed(args, 0), argTrimmed(args, 1), argTrimmed(args, 2)});
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_checkcashasses", checkCashAssessment);
QUELLIX_PROCEDURE("Cardio..sp_addcashasses", addCashAssessment);
QUELLIX_PROCEDURE("Cardio..sp_addcashpatient", addCashPatient);
QUELLIX_PROCEDURE("Cardio..Cardio_CashBasis", cashBasis);
QUELLIX_PROCEDURE("Cardio..spHrt_SearchRevenue", searchRevenue);
QUELLIX_PROCEDURE("Cardio..Cardio_CashAssessmentInfo", cashAssessmentInfo);

} // namespace server
