/*
 * Finds an entry of one of several catalogues by its code, or lets the user pick it from a list.
 * SearchListing tries the typed text as an exact code through findExact, and on a miss opens a
 * list whose pages come from listing. A picked row is read again by findExact, so the mode's
 * record is filled in one place whichever way the entry was found. Connection has to be set first,
 * and OtherSectionID too for the catalogue that is split by section.
 */
#include "hospital/code_search.h"

#include "hospital/frm_search_list.h"
#include "hospital/lookup_sql.h"
#include "platform/ui/modal.h"

#include <QRegularExpression>

namespace hospital {

namespace {

using platform::db::Rows;

// One catalogue of the code search: where its entries live and how its list reads.
struct Catalogue {
    int mode;
    const char* title;
    // One heading for each selected column, in the order code, name, then the further columns.
    QStringList headings;
    // The table, its code and name columns, and the columns the list shows after them.
    const char* table;
    const char* code;
    const char* name;
    // Carries its own leading comma, because listing pastes it straight after the name column.
    const char* more;
    // Mode 21 keeps the items of every revenue code in one table.
    bool bySection = false;
};

// Gives null for a mode with no catalogue. The table is static, so the pointer stays valid. Its
// names are pasted into the SQL as they stand and must remain constants; typed text goes in
// through parameters.
const Catalogue* catalogue(int mode)
{
    static const Catalogue all[] = {
        {clsTalvo::Address, "Zip Codes", {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")},
         "Build_File..tbCoZipCode", "ZipCode", "Town", ", Province"},
        {clsTalvo::Doctor, "Doctors", {QStringLiteral("Code"), QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")},
         "Build_File..tbCoDoctor", "DoctorID", "LastName", ", FirstName, MiddleName"},
        {clsTalvo::CivilStatus, "Civil Status", {QStringLiteral("Code"), QStringLiteral("Civil Status")},
         "Build_File..tbCoCivilStatus", "CivilStatusID", "CivilStatus", ""},
        {clsTalvo::Dosage, "Dosages", {QStringLiteral("Code"), QStringLiteral("Dosage"), QStringLiteral("Frequency")},
         "Build_File..tbCoDosage", "DosageID", "Dosage", ", Frequency"},
        {clsTalvo::HSExam, "Examinations", {QStringLiteral("Code"), QStringLiteral("Examination"), QStringLiteral("Form")},
         "Build_File..tbCoHsExam", "HsExamID", "HSExam", ", FormType"},
        {clsTalvo::OtherRevenue, "Other Revenues", {QStringLiteral("Code"), QStringLiteral("Description")},
         "Build_File..tbCoOtherRevenue", "OtherRevenueID", "OtherRevenue", "", true},
    };
    for (const Catalogue& c : all)
        if (c.mode == mode)
            return &c;
    return nullptr;
}

} // namespace

void CodeSearch::Initialize_Classes()
{
    Cancelled = false;
    AddressRecord = {};
    DoctorRecord = {};
    CivilStatusRecord = {};
    DosageRecord = {};
    HSExamRecord = {};
    OtherRevenueRecord = {};
}

// Fills only the record that belongs to the mode, and only on a hit; after a miss that record
// still holds what an earlier search left there, unless Initialize_Classes was called.
bool CodeSearch::findExact(int mode, const QString& key)
{
    auto& db = *Connection;
    const auto one = [&](const char* sql, QVariantList params) {
        return db.query(QString::fromLatin1(sql), params);
    };
    switch (mode) {
    case Address: {
        const Rows r = one("SELECT ZipCode, Town, Province FROM Build_File..tbCoZipCode WHERE ZipCode = ?", {key});
        if (r.empty())
            return false;
        AddressRecord = {r[0].text(u"ZipCode"), r[0].text(u"Town"), r[0].text(u"Province")};
        return true;
    }
    case Doctor: {
        const Rows r = one("SELECT DoctorID, LastName, FirstName, MiddleName FROM Build_File..tbCoDoctor WHERE DoctorID = ?", {key});
        if (r.empty())
            return false;
        DoctorRecord = {r[0].text(u"DoctorID"), r[0].text(u"LastName"), r[0].text(u"FirstName"), r[0].text(u"MiddleName")};
        return true;
    }
    case CivilStatus: {
        const Rows r = one("SELECT CivilStatusID, CivilStatus FROM Build_File..tbCoCivilStatus WHERE CivilStatusID = ?", {key});
        if (r.empty())
            return false;
        CivilStatusRecord = {r[0].text(u"CivilStatusID"), r[0].text(u"CivilStatus")};
        return true;
    }
    case Dosage: {
        const Rows r = one("SELECT DosageID, Frequency FROM Build_File..tbCoDosage WHERE DosageID = ?", {key});
        if (r.empty())
            return false;
        DosageRecord = {r[0].text(u"DosageID"), r[0].text(u"Frequency")};
        return true;
    }
    case HSExam: {
        const Rows r = one("SELECT HsExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FormType, "
                           "FixRate FROM Build_File..tbCoHsExam WHERE HsExamID = ?",
                           {key});
        if (r.empty())
            return false;
        const auto row = r[0];
        // The values are matched by position, so a new column must be added at the same place here
        // as in the record.
        HSExamRecord = {row.text(u"HsExamID"), row.text(u"HSExam"), row.money(u"RateA"), row.money(u"RateB"), row.money(u"RateC"),
                        row.money(u"RateD"), row.money(u"RateE"), row.money(u"RateF"), row.money(u"RateG"), row.money(u"RateH"),
                        row.money(u"Outpatient"), row.text(u"FormType"), row.text(u"FixRate")};
        return true;
    }
    case OtherRevenue: {
        // An item is identified by its section together with its own code, so the section is part
        // of the key.
        const Rows r = one("SELECT OtherRevenueID, OtherRevenue, RateA FROM Build_File..tbCoOtherRevenue "
                           "WHERE RevenueID = ? AND OtherRevenueID = ?",
                           {OtherSectionID.trimmed(), key});
        if (r.empty())
            return false;
        OtherRevenueRecord = {r[0].text(u"OtherRevenueID"), r[0].text(u"OtherRevenue"), r[0].money(u"RateA")};
        return true;
    }
    default:
        return false;
    }
}

// Returns one page of rows whose code or name begins with the filter, or of the whole catalogue
// when the filter is empty. A limit of zero or less returns all rows and ignores the offset.
Rows CodeSearch::listing(int mode, const QString& filter, int limit, int offset)
{
    const Catalogue* c = catalogue(mode);
    if (!c)
        return {};
    const QString code = QLatin1String(c->code);
    const QString name = QLatin1String(c->name);
    const QString select = QStringLiteral("SELECT %1, %2%3 FROM %4").arg(code, name, QLatin1String(c->more), QLatin1String(c->table));
    // Every branch below carries its own conditions and parameters.
    const auto branch = [&](QStringList where, QVariantList params) {
        // Condition and value both go to the front, which keeps the question marks and the
        // parameters in step.
        if (c->bySection) {
            where.prepend(QStringLiteral("RevenueID = ?"));
            params.prepend(OtherSectionID.trimmed());
        }
        return std::pair{select + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))), params};
    };
    // A half-open range takes two parameters, the lower bound and the first value past the prefix,
    // both supplied by prefixRange.
    const QString range = QStringLiteral("%1 >= ? AND %1 < ?");
    // The code breaks ties of the name, so that pages neither repeat nor skip a row.
    const auto ordered = [&](const QString& sql, QVariantList params) {
        // Sorting by position, name then code, also works on a UNION, where it orders the combined
        // rows.
        if (limit <= 0)
            return Connection->query(sql + QStringLiteral(" ORDER BY 2, 1"), params);
        return Connection->query(sql + QStringLiteral(" ORDER BY 2, 1 LIMIT ? OFFSET ?"), params << limit << offset);
    };

    if (filter.isEmpty()) {
        const auto [sql, params] = branch({}, {});
        return ordered(sql, params);
    }
    // A doctor is also typed as "Last, First", and handed as the forms show
    // one: "Last, First Middle", "Last,First Middle" or "First Middle Last",
    // perhaps after "DR.". The last name narrows by index; the first and
    // middle names, blanks aside, then filter what is left.
    QString namePrefix = filter;
    QStringList nameWhere{range.arg(name)};
    QVariantList nameParams;
    QString wholeName;
    // The typed text is escaped before the percent sign is added, so only that last sign acts as a
    // wildcard. "Ana Maria" becomes "ANAMARIA%".
    const auto blanksAside = [](QString text) { return escapeLike(text.remove(' ').toUpper()) + '%'; };
    // Plain text, so that the server joins the names with no question of type.
    const auto asText = [](const char* column) { return QStringLiteral("COALESCE(CAST(%1 AS TEXT), '')").arg(QLatin1String(column)); };
    if (mode == Doctor) {
        static const QRegularExpression title(QStringLiteral(R"(^DR\.\s*)"), QRegularExpression::CaseInsensitiveOption);
        // The full stop is required, so "DR. Cruz" becomes "Cruz" while "Drake" stays whole.
        namePrefix.remove(title);
        if (namePrefix.contains(',')) {
            nameWhere << QStringLiteral("UPPER(REPLACE(%1 || %2, ' ', '')) LIKE ? ESCAPE '\\'").arg(asText("FirstName"), asText("MiddleName"));
            // For "Cruz, Ana Maria" the pattern is "ANAMARIA%" and the last-name prefix becomes
            // "Cruz". With nothing after the comma the pattern is a bare "%", which lets every
            // first name through.
            nameParams << blanksAside(namePrefix.section(',', 1));
            namePrefix = namePrefix.section(',', 0, 0).trimmed();
        } else if (namePrefix.contains(' ')) {
            // Without a comma the text may be a last name of two words, such as "Dela Cruz", or a
            // full name such as "Ana Maria Cruz". The prefix is therefore left whole for the
            // last-name search, and a further branch tries the joined name.
            wholeName = namePrefix;
        }
    }
    // The range is the first condition in nameWhere, so its bounds go before the pattern. This has
    // to wait until the prefix has lost its title and first names.
    nameParams = prefixRange(namePrefix) + nameParams;
    // The code is compared with the filter as typed, title included.
    const auto [byCode, codeParams] = branch({range.arg(code)}, prefixRange(filter));
    const auto [byName, byNameParams] = branch(nameWhere, nameParams);
    // UNION drops the duplicate when a row matches by both code and name. The parameters are
    // joined in the same order as the branches.
    QString sql = byCode + QStringLiteral(" UNION ") + byName;
    QVariantList params = codeParams + byNameParams;
    if (!wholeName.isEmpty()) {
        const auto [byWhole, wholeParams] =
            branch({QStringLiteral("UPPER(REPLACE(%1 || %2 || %3, ' ', '')) LIKE ? ESCAPE '\\'")
                        .arg(asText("FirstName"), asText("MiddleName"), asText("LastName"))},
                   {blanksAside(wholeName)});
        sql += QStringLiteral(" UNION ") + byWhole;
        params += wholeParams;
    }
    return ordered(sql, params);
}

// True means the mode's record is filled. On false, Cancelled tells a list the user left without a
// choice from a key not found, an unknown mode or a list that may not be opened.
bool CodeSearch::SearchListing(const QString& key, int mode)
{
    Cancelled = false;
    const QString typed = key.trimmed();
    if (!typed.isEmpty() && findExact(mode, typed))
        return true;
    const Catalogue* c = catalogue(mode);
    if (!c || !mayOpenList(*this, Connection))
        return false;

    // The list fetches its rows through this callback, which uses the search object; both stay
    // alive because the dialog is local and modal.
    frmSearchList list(QString::fromLatin1(c->title), c->headings,
                       [this, mode](const QString& f, int limit, int offset) { return listing(mode, f, limit, offset); }, typed);
    // Nothing begins with what was typed: an unknown key, not a cancelled list.
    if (list.rowCount() == 0)
        return false;
    if (platform::ui::showModal(&list) != QDialog::Accepted || list.pickedKey().isEmpty()) {
        Cancelled = true;
        return false;
    }
    // The list holds only the display columns, so the full record is read now. This can still
    // fail, with Cancelled false, if the entry has gone in the meantime.
    return findExact(mode, list.pickedKey());
}

} // namespace hospital
