/*
 * Describes three ECG rows with their saves and registers all three writers. The examination form
 * joins its row and its arguments from the same name lists, but its call is wider than its row.
 * The KELD form is the ZUNA form with nine more fields: it takes over ZUNA's columns and
 * arguments, so a change to those reaches KELD as well.
 */
#include "server/exam_tables/exam_ecg_forms.h"

namespace server::exam {

namespace {

// Keeps the order of the names and gives each column the default type. An empty name would become
// a column too, so the blank names that ecgExamWriter uses must not pass through here.
QVector<Column> textColumns(const QStringList& names)
{
    QVector<Column> columns;
    for (const QString& name : names)
        columns.append({name});
    return columns;
}

// These twelve fill places 4 to 15 of the examination row, after the three names of kExamHead.
// Adding a name to that head would move them for a reader that takes them by place.
const QStringList kReadings{QStringLiteral("Pwave"),           QStringLiteral("PR"),
                            QStringLiteral("QRS"),             QStringLiteral("QT"),
                            QStringLiteral("QTC"),             QStringLiteral("ATrialRate"),
                            QStringLiteral("VentricularRate"), QStringLiteral("Rhythm"),
                            QStringLiteral("PwaveMorphology"), QStringLiteral("QRSComplex"),
                            QStringLiteral("STSegment"),       QStringLiteral("TUWave")};

const QStringList kExamAfterReadings{QStringLiteral("Interpretation"), QStringLiteral("BP"),
                                     QStringLiteral("Height"),         QStringLiteral("Weight"),
                                     QStringLiteral("EcgNum"),         QStringLiteral("FormNum"),
                                     QStringLiteral("J"),              QStringLiteral("QRSFrontal"),
                                     QStringLiteral("QRSHor"),         QStringLiteral("TFrontal"),
                                     QStringLiteral("THor")};

// QRS and ORS are two different columns; neither stands in for the other.
const QStringList kKeldFields{QStringLiteral("ECG"), QStringLiteral("Clinical"), QStringLiteral("Ventrical"),
                              QStringLiteral("Atrial"), QStringLiteral("Rhythm"), QStringLiteral("PR"),
                              QStringLiteral("QRS"), QStringLiteral("QT"), QStringLiteral("ORS")};

// Like the lists above, this has to be defined before the registrations at the foot, which cause
// it to be read during static initialisation.
const QStringList kExamHead{QStringLiteral("RequestNum"), QStringLiteral("ClinicalImpression"), QStringLiteral("infoDesired")};

} // namespace

const Table& ecgExamTable()
{
    static const Table table{QStringLiteral("Cardio..tbHrtECG"), QStringLiteral("RequestNum"),
                             textColumns(kExamHead + kReadings + kExamAfterReadings)};
    return table;
}

// Six values between the readings and the diagnosis always come empty; the
// row does not keep them.
const Writer& ecgExamWriter()
{
    // The six blank names hold argument places 16 to 21, so Interpretation is argument 22 although
    // it is column 16. Without them each later value would arrive six places early. The call
    // therefore lists 32 arguments for a row of 26 columns.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtECG"), &ecgExamTable(),
                               kExamHead + kReadings + QStringList(6, QString()) + kExamAfterReadings, true};
    return writer;
}

const QStringList& ecgExamReadings() { return kReadings; }

const Table& ecgZunaTable()
{
    static const Table table{QStringLiteral("CARDIO..tbhrt_ExamECG_ZUNA"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Interpretation")}}};
    return table;
}

const Writer& ecgZunaWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamECG_ZUNA"), &ecgZunaTable(),
                               {QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("Interpretation")}};
    return writer;
}

const Table& ecgKeldTable()
{
    static const Table table = [] {
        // Copying ZUNA's columns keeps the DateTime type of ResultDate, which textColumns would
        // not give it. ecgZunaTable builds its table on demand, so it need not have been called
        // before.
        Table t{QStringLiteral("CARDIO..tbhrt_ExamECG_KELD"), QStringLiteral("RequestNum"), ecgZunaTable().columns};
        t.columns += textColumns(kKeldFields);
        return t;
    }();
    return table;
}

const Writer& ecgKeldWriter()
{
    // Arguments 1 to 3 are ZUNA's and 4 to 12 are the KELD fields, matching the column order of
    // ecgKeldTable.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamECG_KELD"), &ecgKeldTable(), ecgZunaWriter().args + kKeldFields};
    return writer;
}

namespace {
const WriterRegistration exam(ecgExamWriter());
const WriterRegistration zuna(ecgZunaWriter());
const WriterRegistration keld(ecgKeldWriter());
} // namespace

} // namespace server::exam
