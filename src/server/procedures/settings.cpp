// Procedures of the program settings windows: program access entries, markup
// percentages and the exam catalogue's form types.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

#include <algorithm>

namespace server {
namespace {

using namespace platform::db;

// Program access entries are the rights catalogue: codes of one or two digits.
constexpr int kLargestAccessCode = 99;

// Entries whose code is the text or whose description holds it (any case);
// every entry for an empty text. Columns Code, Description, Status, by code.
Rows searchProgramAccess(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_SearchProgramAccess"), args, {1});
    const QString text = argTrimmed(args, 0);
    const QString columns = QStringLiteral("SELECT itemid, Description, Status FROM Cardio..tbHeartUserSettings ");
    const QString order = QStringLiteral(" ORDER BY length(itemid), itemid");
    const Rows found = text.isEmpty() ? c.query(columns + order)
                                      : c.query(columns + QStringLiteral("WHERE itemid = ? OR lower(Description) LIKE ? ESCAPE '\\'") + order,
                                                {text, '%' + escapeLike(text.toLower()) + '%'});
    Rows out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Status")}, {});
    for (int i = 0; i < found.size(); ++i)
        out.append({found[i].text(0), found[i].text(1), found[i].text(2)});
    return out;
}

// Mode "A" adds an entry under the next free code (the code given is "0");
// mode "B" rewrites the description and status of the entry with that code.
Rows saveProgramSettings(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_SaveProgramSettings"), args, {4});
    const QString mode = argTrimmed(args, 0).toUpper();
    const QString description = argText(args, 2);
    const QString status = argTrimmed(args, 3);
    if (mode == QLatin1String("B")) {
        c.execute(QStringLiteral("UPDATE Cardio..tbHeartUserSettings SET Description = ?, Status = ? WHERE itemid = ?"),
                  {description, status, argTrimmed(args, 1)});
        return {};
    }
    if (mode != QLatin1String("A"))
        throw DbError(QStringLiteral("spHeart_SaveProgramSettings: unknown mode '%1'.").arg(mode));
    const Rows codes = c.query(QStringLiteral("SELECT itemid FROM Cardio..tbHeartUserSettings"));
    int largest = 0;
    for (int i = 0; i < codes.size(); ++i)
        largest = std::max(largest, codes[i].text(0).trimmed().toInt());
    if (largest >= kLargestAccessCode)
        throw DbError(QStringLiteral("No program access code is free: codes go up to %1.").arg(kLargestAccessCode));
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES (?, ?, ?)"),
              {QString::number(largest + 1), description, status});
    return {};
}

// Mode '0' inserts the markup row, '1' updates it; the value must be a whole number.
Rows hrtMarkup(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtMarkup"), args, {3});
    const QString mode = argTrimmed(args, 0);
    const QString id = argTrimmed(args, 1);
    bool number = false;
    const int value = argTrimmed(args, 2).toInt(&number);
    if (!number)
        throw DbError(QStringLiteral("Error converting the markup '%1' to a number.").arg(argText(args, 2)));
    if (mode == QLatin1String("0"))
        c.execute(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES (?, ?)"), {id, value});
    else if (mode == QLatin1String("1"))
        c.execute(QStringLiteral("UPDATE Cardio..tbhrtMarkup SET Markup = ? WHERE MarkupID = ?"), {value, id});
    else
        throw DbError(QStringLiteral("sp_HrtMarkup: unknown mode '%1'.").arg(mode));
    return {};
}

// The catalogue row of one exam, opened for its caller to update FormType.
Rows openExamFormType(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spBuild_OpenExamFormType"), args, {1});
    Rows rows = c.query(QStringLiteral("SELECT HsExamID, FormType FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {argTrimmed(args, 0)});
    rows.setSource(QStringLiteral("Build_File..tbCoHsExam"), {QStringLiteral("HsExamID")});
    return rows;
}

} // namespace

QUELLIX_PROCEDURE("CARDIO..spHeart_SearchProgramAccess", searchProgramAccess);
QUELLIX_PROCEDURE("CARDIO..spHeart_SaveProgramSettings", saveProgramSettings);
QUELLIX_PROCEDURE("Cardio..sp_HrtMarkup", hrtMarkup);
QUELLIX_PROCEDURE("Build_File..spBuild_OpenExamFormType", openExamFormType);

} // namespace server
