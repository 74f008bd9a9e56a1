/*
 * Searches coded interpretations, in-patients and file numbers, either by exact key or through a
 * pick list. The public searches trim the text and pass it to findExact, to pick, or to one after
 * the other. The window that pick opens gets its rows from listing, and the chosen key goes back
 * through findExact, so a record is filled in one place only. InitConnection must be set before a
 * search, and SectionID as well for list 201. When a search answers False, the records still hold
 * what they held before.
 */
#include "hospital/section_search.h"

#include "hospital/frm_search_list.h"
#include "hospital/lookup_sql.h"
#include "platform/ui/modal.h"

namespace hospital {

namespace {

// Patient lists stop at this many names; typing more of the name narrows them.
constexpr int kPatientRows = 500;

// Ends inside a WHERE clause, so conditions are appended with AND. Discharged patients are
// excluded from the list and from the exact look-up alike.
const QString kInpatientSql = QStringLiteral(
    "SELECT a.IdNum, a.HospNum, m.LastName, m.FirstName, m.MiddleName, a.RoomID, r.RoomClassID "
    "FROM Patient_Data..tbPatient a JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum "
    "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = a.RoomID WHERE a.DischargeDate IS NULL");

// Has no WHERE clause of its own, unlike the in-patient query, so the first condition appended
// must start with WHERE.
const QString kFileNumberSql = QStringLiteral(
    "SELECT f.FileNum, f.HospNum, m.LastName, m.FirstName, m.MiddleName, f.ControlNum "
    "FROM Patient_Data..tbPatientFileNum f JOIN Patient_Data..tbMaster m ON m.HospNum = f.HospNum");

} // namespace

// Blanks the three result records only; the connection, section and other settings stay.
void SectionSearch::Initialize_Classes()
{
    Interpretation = {};
    Inpatient = {};
    FileNum = {};
}

// The admission number, file number or code must stay the first column, because the picked key is
// handed to findExact as that value. The column order must also match the headings given to pick.
platform::db::Rows SectionSearch::listing(int list, const QString& filter)
{
    auto& db = *InitConnection;
    // Holds the lower and upper bound of the prefix, one value for each placeholder of a >= and <
    // pair.
    const QVariantList range = prefixRange(filter);
    switch (list) {
    case kCodedInterpretations: {
        const QString sql = QStringLiteral("SELECT Code, Description FROM Build_File..tbcoHSNormalValues");
        if (filter.isEmpty())
            return db.query(sql + QStringLiteral(" ORDER BY 2"));
        // Text may start either the code or the description, hence the two pairs of bounds. UNION
        // drops the duplicate when an entry matches both ways, and ORDER BY 2 sorts the combined
        // result by description.
        return db.query(sql + QStringLiteral(" WHERE Code >= ? AND Code < ? UNION ") + sql
                            + QStringLiteral(" WHERE Description >= ? AND Description < ? ORDER BY 2"),
                        range + range);
    }
    // Columns 3 and 4 are last and first name; sorting before LIMIT makes the cut fall at the end
    // of the alphabet.
    case kInpatients:
        return db.query(kInpatientSql + QStringLiteral(" AND m.LastName >= ? AND m.LastName < ? ORDER BY 3, 4 LIMIT ?"),
                        range + QVariantList{kPatientRows});
    case kFileNumbers:
        return db.query(kFileNumberSql + QStringLiteral(" WHERE m.LastName >= ? AND m.LastName < ? ORDER BY 3, 4 LIMIT ?"),
                        range + QVariantList{kPatientRows});
    default:
        return {};
    }
}

// Fills the list's record and answers True only when the key matches in full; it opens no window,
// so it also works inside a transaction.
bool SectionSearch::findExact(int list, const QString& key)
{
    auto& db = *InitConnection;
    switch (list) {
    case kCodedInterpretations: {
        // The pick list carries only code and description; the interpretation text itself is read
        // here.
        const auto rows = db.query(QStringLiteral("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {key});
        if (rows.empty())
            return false;
        Interpretation = {rows[0].text(u"Code"), rows[0].text(u"Description"), rows[0].text(u"Interpretation")};
        return true;
    }
    case kInpatients: {
        const auto rows = db.query(kInpatientSql + QStringLiteral(" AND a.IdNum = ?"), {key});
        if (rows.empty())
            return false;
        const auto r = rows.first();
        // The order follows the fields of InpatientEntry, hospital number before admission number,
        // which is the reverse of the query's columns.
        Inpatient = {r.text(u"HospNum"), r.text(u"IdNum"), r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName"), r.text(u"RoomClassID")};
        return true;
    }
    case kFileNumbers: {
        const auto rows = db.query(kFileNumberSql + QStringLiteral(" WHERE f.FileNum = ?"), {key});
        if (rows.empty())
            return false;
        const auto r = rows.first();
        FileNum = {r.text(u"FileNum"), r.text(u"HospNum"), r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName"), r.text(u"ControlNum")};
        return true;
    }
    default:
        return false;
    }
}

// Shows the list and loads the chosen entry. False covers a forbidden window, an empty list, a
// closed window and an entry that is gone by the time it is read again.
bool SectionSearch::pick(int list, const QString& title, const QStringList& headings, const QString& filter, bool showList)
{
    if (!showList || !mayOpenList(*this, InitConnection))
        return false;
    // The window calls back into listing with its filter text; it is local to this method, so the
    // captured object outlives it.
    frmSearchList window(title, headings, [this, list](const QString& f) { return listing(list, f); }, filter);
    // The row count is tested first, so no empty window comes up when nothing matches the typed
    // text.
    if (window.rowCount() == 0 || platform::ui::showModal(&window) != QDialog::Accepted || window.pickedKey().isEmpty())
        return false;
    return findExact(list, window.pickedKey());
}

bool SectionSearch::SearchListing(const QString& key, int list, bool showList)
{
    // Only this department's interpretations are on file.
    if (list != kCodedInterpretations || SectionID.trimmed().compare(QStringLiteral("HS"), Qt::CaseInsensitive) != 0)
        return false;
    const QString typed = key.trimmed();
    // A full code answers without a window. Empty text skips this step and goes on to the
    // unfiltered list.
    if (!typed.isEmpty() && findExact(list, typed))
        return true;
    return pick(list, QStringLiteral("Coded Interpretations"), {QStringLiteral("Code"), QStringLiteral("Description")}, typed, showList);
}

bool SectionSearch::PatientListing(const QString& lastName, int list, bool showList)
{
    // There is no exact attempt for names: even a single match is shown for the user to confirm,
    // and with showList False the answer is False.
    const QString typed = lastName.trimmed();
    if (list == kInpatients)
        return pick(list, QStringLiteral("In-Patients"),
                    {QStringLiteral("Admission No."), QStringLiteral("Hospital No."), QStringLiteral("Last Name"), QStringLiteral("First Name"),
                     QStringLiteral("Middle Name"), QStringLiteral("Room"), QStringLiteral("Class")},
                    typed, showList);
    if (list == kFileNumbers)
        return pick(list, QStringLiteral("File Numbers"),
                    {QStringLiteral("File No."), QStringLiteral("Hospital No."), QStringLiteral("Last Name"), QStringLiteral("First Name"),
                     QStringLiteral("Middle Name"), QStringLiteral("Control No.")},
                    typed, showList);
    return false;
}

bool SectionSearch::FileNumFound(const QString& fileNum)
{
    const QString key = fileNum.trimmed();
    // Needs no permission to open a list, so ExactOnly makes no difference here.
    return !key.isEmpty() && findExact(kFileNumbers, key);
}

} // namespace hospital
