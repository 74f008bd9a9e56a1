// The request cancellation over a hospital-sized file: 1,000,000 bill lines
// of 500,000 requests on 250,000 charge slips of 200,000 patients. Loading a
// slip for cancellation (its header and its requests) and the charge-slip
// searches, by number and by name, must each answer in under 20 ms.
#include "bench_data.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kBillLines = 1000000;
// Two bill lines to a request and, through slip(), two requests to a slip: 1,000,000 lines,
// 500,000 requests, 250,000 slips.
constexpr int kRequests = kBillLines / 2;
constexpr int kPatients = 200000;

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

// Integer division pairs the requests: 246912 and 246913 both fall on slip C0123456.
QString slip(int request) { return number('C', request / 2); }

struct Slips {
    explicit Slips(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName"}, kPatients, [](int i) {
            // The name follows i % 10 and its suffix is i / 10, so each patient's last name is
            // unique: patient 12341 is REYES1234.
            return QVariantList{number('P', i), QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10),
                                QStringLiteral("FIRST%1").arg(i % 1000)};
        });
        insertMany(c, QStringLiteral("Cardio..tbHrtMaster"), {"RequestNum", "HospNum", "IdNum", "ItemID", "Amount", "RefNum", "Quantity", "TransDate"},
                   kRequests, [&](int i) {
                       // The slip's number modulo the patients. Slips 200000 to 249999 wrap round,
                       // so patients 0 to 49999 have two slips and the rest one; REYES1234 has
                       // slips 12341 and 212341.
                       const int patient = (i / 2) % kPatients;
                       return QVariantList{QString::number(i), number('P', patient), number('I', patient), QStringLiteral("ECG"),
                                           QStringLiteral("300"), slip(i), 1, day.addSecs(i)};
                   });
        insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                   {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "Quantity", "RequestNum"}, kBillLines,
                   [&](int i) {
                       const int request = i / 2;
                       return QVariantList{QStringLiteral("I"), number('I', (request / 2) % kPatients), day.addSecs(request), slip(request),
                                           i % 2 ? QStringLiteral("D07") : QStringLiteral("ECG"), QStringLiteral("150"),
                                           i % 2 ? QStringLiteral("MD") : QStringLiteral("HS"), 1, QString::number(request)};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

void Call(benchmark::State& state, Backend backend, QStringList procedures, QVariantList args)
{
    // Keeps the databases of both backends, since the registrations below alternate between them;
    // keeping one at a time would mean refilling at every change.
    Slips* s = bench::filledOnce<Slips>(state, backend);
    if (!s)
        return;
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the rows of one pass and not a total that
        // grows with the iterations.
        rows = 0;
        for (const QString& procedure : procedures)
            rows += s->ws.db().call(procedure, args).size();
    }
    state.counters["rows"] = double(rows);
    // An empty answer would look fast while measuring nothing, so it counts as an error.
    if (rows == 0)
        state.SkipWithError("nothing found");
}

// The arguments are variadic because the preprocessor splits braced lists at their commas;
// __VA_ARGS__ puts them together again. The last statement has no semicolon, which the use
// supplies.
#define SLIP_BENCH(name, ...)                                                                                              \
    BENCHMARK_CAPTURE(Call, name##_SQLite, Backend::SQLite, __VA_ARGS__)                                                 \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                       \
    BENCHMARK_CAPTURE(Call, name##_PostgreSQL, Backend::PostgreSQL, __VA_ARGS__)                                         \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Both procedures get the same slip number and are timed together as one load. The slip lies well
// inside the range C0000000 to C0249999.
SLIP_BENCH(cancellation_load, QStringList{"Cardio..spHrt_Cancel_GetRequestInfo", "Cardio..spHrt_Cancel_GetRequests"},
           QVariantList{"C0123456"});
SLIP_BENCH(slip_search_number, QStringList{"CARDIO..spHrt_Get_RefNum"}, QVariantList{"4", "C0123456", ""});
SLIP_BENCH(slip_search_name, QStringList{"CARDIO..spHrt_Get_RefNum"}, QVariantList{"3", "REYES1234", ""});

} // namespace
