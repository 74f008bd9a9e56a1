// The result log book: one row per resulted request, kept by the one
// procedure every result form's save calls.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_table.h"

#include <QDate>

namespace server {

using namespace platform::db;

namespace {

// The one-letter codes a form may send first in its tail.
bool isTailLetter(const QString& value)
{
    return value.size() == 1 && QStringLiteral("ADFGILNV").contains(value);
}

struct DecodedTail {
    QString letter, fellow, technologist, verifier;
};

// Positions 13 to 17 as the forms send them: a letter code or the fellow at
// 13 (the fellow at 14 after "G"); with 16 values 15 is the technologist and
// 16 the verifier, with 15 values 15 is the verifier, with 14 values 14 is
// the technologist.
DecodedTail decodeTail(const QVariantList& args)
{
    const int count = int(args.size());
    DecodedTail d;
    if (count < 13)
        return d;
    const QString first = argTrimmed(args, 12);
    if (isTailLetter(first)) {
        d.letter = first;
        if (first == QLatin1String("G") && count >= 14)
            d.fellow = argTrimmed(args, 13);
    } else {
        d.fellow = first;
    }
    if (count == 16) {
        d.technologist = argTrimmed(args, 14);
        d.verifier = argTrimmed(args, 15);
    } else if (count == 15) {
        d.verifier = argTrimmed(args, 14);
    } else if (count == 14 && d.letter != QLatin1String("G")) {
        d.technologist = argTrimmed(args, 13);
    }
    return d;
}

// Mode '0' or '1', the eleven core values, then the form's tail of none to
// five values. Either mode inserts the request's row or replaces it, so two
// saves that both saw no row still leave one.
Rows addLogBook(Connection& c, const QVariantList& args)
{
    const QString name = QStringLiteral("sp_hrtaddlogbook");
    requireArgumentCount(name, args, {12, 13, 14, 15, 16, 17});
    const QString mode = argTrimmed(args, 0);
    if (mode != QLatin1String("0") && mode != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: unknown mode '%2'.").arg(name, mode));
    const QString requestNum = argRequired(args, 3, "RequestNum");
    QString formType = argTrimmed(args, 10);
    if (formType.isEmpty()) {
        const Rows master = c.query(QStringLiteral("SELECT FormType FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum});
        if (!master.empty())
            formType = master.first().text(u"FormType").trimmed();
    }
    const QString readerId = argTrimmed(args, 11);
    const Rows title = c.query(QStringLiteral("SELECT Title FROM Build_File..tbCoDoctor WHERE DoctorID = ?"), {readerId});
    const DecodedTail tail = decodeTail(args);
    QVariantList values{requestNum,
                        argTrimmed(args, 1),
                        argTrimmed(args, 2),
                        argTrimmed(args, 4),
                        argOptionalMoment(args, 5),
                        argOptionalMoment(args, 6),
                        argTrimmed(args, 7),
                        argTrimmed(args, 8),
                        argTrimmed(args, 9),
                        formType,
                        readerId,
                        title.empty() ? QString() : title.first().text(u"Title"),
                        tail.letter,
                        tail.fellow,
                        tail.technologist,
                        tail.verifier};
    for (int i = 12; i < 17; ++i)
        values << (i < args.size() ? QVariant(argText(args, i)) : QVariant(QMetaType(QMetaType::QString)));
    values << c.serverNow();
    static const QStringList columns{
        QStringLiteral("RequestNum"), QStringLiteral("HospNum"),      QStringLiteral("IdNum"),          QStringLiteral("ItemID"),
        QStringLiteral("TransDate"),  QStringLiteral("ResultDate"),   QStringLiteral("PatientType"),    QStringLiteral("UserID"),
        QStringLiteral("DoctorID"),   QStringLiteral("FormType"),     QStringLiteral("CardioID"),       QStringLiteral("DoctorTitle"),
        QStringLiteral("TailLetter"), QStringLiteral("CardioFellowID"), QStringLiteral("Doctor2"),      QStringLiteral("VerifiedBy"),
        QStringLiteral("Tail13"),     QStringLiteral("Tail14"),       QStringLiteral("Tail15"),         QStringLiteral("Tail16"),
        QStringLiteral("Tail17"),     QStringLiteral("SavedDate")};
    const QString table = QStringLiteral("Cardio..tbHrtLogBook");
    exam::requireFits(c, table, columns, values);
    c.execute(exam::upsertStatement(table, QStringLiteral("RequestNum"), columns), values);
    return {};
}

// The exams of a package, in the order they are charged; the form letter comes fourth.
Rows examPackages(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("AAHeart_ExamPackages"), args, {1});
    return c.query(QStringLiteral("SELECT p.PackageID AS \"PackageID\", p.ItemID AS \"ExamID\", p.ItemDesc AS \"Exam\", "
                                  "e.FormType AS \"FormType\" FROM Cardio..tbHrtPackageItems p "
                                  "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = p.ItemID "
                                  "WHERE p.PackageID = ? AND p.RevenueID = 'HS' ORDER BY p.LineID"),
                   {argTrimmed(args, 0)});
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtaddlogbook", addLogBook);
QUELLIX_PROCEDURE("Cardio..AAHeart_ExamPackages", examPackages);

} // namespace server
