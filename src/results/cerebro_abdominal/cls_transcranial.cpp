/*
 * Holds one transcranial record for two form layouts and moves its values between the database and
 * the forms. Both public searches go through search(), which loads a row and then restores the
 * fields of the layout not asked for. showIn() and takeFrom() match values to boxes by column
 * name, so neither needs to know which layout is using it.
 */
#include "results/cerebro_abdominal/cls_transcranial.h"

#include "platform/db/rows.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_transcranial.h"

namespace results {

namespace {

#define QUELLIX_TRANSCRANIAL_FIELD(name, column) {#name, #column},
const FieldSpec kFields[] = {
    QUELLIX_TRANSCRANIAL_SCAN_LINES(QUELLIX_TRANSCRANIAL_FIELD) QUELLIX_TRANSCRANIAL_DOPPLER(QUELLIX_TRANSCRANIAL_FIELD)
    {"RequestNum", "RequestNum"},
    {"ResultDate", "ResultDate"},
    QUELLIX_TRANSCRANIAL_COMMON(QUELLIX_TRANSCRANIAL_FIELD) QUELLIX_TRANSCRANIAL_SCAN_EXTRA(QUELLIX_TRANSCRANIAL_FIELD)};
#undef QUELLIX_TRANSCRANIAL_FIELD
static_assert(std::size(kFields) == clsTranscranial::kFieldCount);

// Matches by column, not member name, and ignores case: "depth11" gives 10, the place of LDepth1.
// A column the record does not have gives -1.
int fieldOf(const QString& column)
{
    for (int i = 0; i < clsTranscranial::kFieldCount; ++i)
        if (column.compare(QLatin1String(kFields[i].column), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

clsTranscranial::clsTranscranial() : ExamRecord(server::exam::transcranialDopplerWriter(), kFields) {}

// Each pair in `kept` is a first and a last field, both included. The values are copied before
// searchRow can overwrite them and restored on a miss as well as on a hit.
bool clsTranscranial::search(const QString& requestNumber, std::initializer_list<std::pair<int, int>> kept)
{
    QVector<std::pair<int, QVariant>> held;
    for (const auto& [first, last] : kept)
        for (int i = first; i <= last; ++i)
            held.append({i, value(i)});
    const bool found = searchRow(requestNumber);
    for (const auto& [i, v] : held)
        setValue(i, v);
    return found;
}

bool clsTranscranial::SearchTranscranialExam(const QString& strRequestNumber2find)
{
    // Holds back the scan layout's two runs, fields 0 to 59 and 112 to 123. The ranges rely on the
    // enum order, so a new scan field must fall inside one of them.
    return search(strRequestNumber2find, {{kRDepth1, kLPI10}, {kICA1, kPCA6}});
}

bool clsTranscranial::SearchTranscranialScanExam(const QString& strRequestNumber2find)
{
    return search(strRequestNumber2find, {{kMeanVel1, kPulsIndex22}});
}

void clsTranscranial::SaveTranscranial(platform::db::Connection& c) const { saveRow(c, {}); }

void clsTranscranial::SaveTranscranialScan(platform::db::Connection& c) const
{
    const server::exam::Writer& scan = server::exam::transcranialScanWriter();
    const server::exam::Writer& addInfo = server::exam::transcranialScanAddInfoWriter();
    // Both lists exist before the first call, so an error while building either one comes before
    // anything is sent.
    const QVariantList first = arguments(scan, {});
    const QVariantList second = arguments(addInfo, {});
    c.call(scan.procedure, first);
    c.call(addInfo.procedure, second);
}

// Dresses the record up as a one-row result, so the form fills its boxes the way it would from a
// query.
void clsTranscranial::showIn(const StudyBinding& study) const
{
    QStringList columns;
    QVector<QVariant> values;
    for (int i = 0; i < kFieldCount; ++i) {
        columns << QLatin1String(kFields[i].column);
        values << value(i);
    }
    const platform::db::Rows row(columns, {values});
    study.load(row.first());
}

void clsTranscranial::takeFrom(const StudyBinding& study)
{
    // The values come in the order of the writer's argument names, so index n pairs the two lists.
    // Arguments without a matching field are skipped.
    const QVariantList values = study.arguments(QString());
    const QStringList& columns = study.writer().args;
    for (int n = 0; n < columns.size(); ++n)
        if (const int field = fieldOf(columns[n]); field >= 0)
            setValue(field, values[n]);
}

clsTranscranial& clsTranscranial::shared()
{
    static clsTranscranial instance;
    return instance;
}

} // namespace results
