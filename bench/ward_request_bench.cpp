// The ward request forms over a hospital-sized file: 1,000,000 nurse log-book
// lines over 50,000 admissions and 500 items, and 200,000 patients each with
// a registered out-patient visit. One item code entered (Enter to a priced
// line) must take under 10 ms; the registered out-patient search under 20 ms.
#include "bench_data.h"
#include "pharmacy/frm_registered_opd.h"
#include "pharmacy/ward_request_form.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kLogLines = 1000000;
// Gives 1,000,000 / 50,000 = 20 log lines to an admission. Must not exceed kPatients, because
// admission i belongs to patient i.
constexpr int kAdmissions = 50000;
constexpr int kItems = 500;
constexpr int kPatients = 200000;

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

// Codes run from 10000 to 10499 and then repeat: item(499) is 10499 and item(500) is 10000 again.
// Any kItems consecutive indexes therefore give each code once.
QString item(int i) { return QString::number(10000 + i % kItems); }

// The in-patient list picks the admission measured.
class OnePatient : public hospital::clsOrbicle {
public:
    void Initialize_Classes() override {}
    bool SearchListing(const QString&, int, bool) override { return false; }
    // Answers at once, whatever is searched for, so that no user is needed to choose from a list.
    // The 100 must stay the admission singled out in the nurse log book below.
    bool PatientListing(const QString&, int, bool) override
    {
        Inpatient = {number('P', 100), number('I', 100), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QString(), QStringLiteral("C")};
        return true;
    }
    bool FileNumFound(const QString&) override { return false; }
};

struct Ward {
    explicit Ward(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        insertMany(c, QStringLiteral("Inventory..tbInvMaster"), {"ItemID", "ItemName", "IsDrug"}, kItems,
                   [](int i) { return QVariantList{item(i), QStringLiteral("DRUG %1").arg(i), 1}; });
        // The in-patient and out-patient prices differ so that the priced line shows which one was
        // taken.
        insertMany(c, QStringLiteral("Inventory..tbInvLocation"), {"LocationID", "ItemID", "SellingPriceIn", "SellingPriceOut"}, kItems,
                   [](int i) { return QVariantList{QStringLiteral("20"), item(i), QStringLiteral("12.5"), QStringLiteral("15")}; });
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName"}, kPatients, [](int i) {
            // The ten names and i / 10 together make each last name unique: patient 12341 is
            // REYES1234.
            return QVariantList{number('P', i), QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10),
                                QStringLiteral("FIRST%1").arg(i % 1000)};
        });
        // Visits lie a minute apart, spreading over some 139 days. Every ninth has the status "R"
        // and the others have NULL.
        insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {"IdNum", "HospNum", "AdmDate", "OPDStatus"}, kPatients,
                   [&](int i) { return QVariantList{number('O', i), number('P', i), day.addSecs(i * 60), i % 9 ? QVariant() : QVariant("R")}; });
        insertMany(c, QStringLiteral("Patient_Data..tbPatient"), {"IdNum", "HospNum", "AdmDate"}, kAdmissions,
                   [&](int i) { return QVariantList{number('I', i), number('P', i), day}; });
        // Half the lines processed; the admission measured has lines of other items only.
        insertMany(c, QStringLiteral("Station..tbNurseLogBook"),
                   {"HospNum", "IdNum", "ItemID", "RevenueID", "RequestNum", "RequestDate", "ProcessDate"}, kLogLines, [&](int i) {
                       const int admission = i % kAdmissions;
                       return QVariantList{number('P', admission), number('I', admission), item(admission == 100 ? 1 + i % 7 : i / kAdmissions),
                                           QStringLiteral("PH"), QString::number(i), day.addSecs(i), i % 2 ? QVariant(day.addSecs(i)) : QVariant()};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
        // Must be in place before Enter is pressed in the name box, as it is what supplies the
        // patient.
        ws.session().gSectionSearch = std::make_shared<OnePatient>();
        form = std::make_unique<pharmacy::WardRequestForm>(pharmacy::pharmacySetting());
        form->show();
        form->optType2->setChecked(true);
        // Enter on the name makes the form look up its patient, which leaves it ready for item
        // codes before any timing begins.
        QTest::keyClick(form->txtPname, Qt::Key_Return);
    }
    support::Workstation ws;
    // Declared after ws so that it is destroyed first, while the workstation still exists.
    std::unique_ptr<pharmacy::WardRequestForm> form;
};

// Enter on a typed code: the stock look-up, the two ward checks and the line priced.
void CodeEnter(benchmark::State& state, Backend backend)
{
    Ward* w = bench::filledOnce<Ward>(state, backend);
    if (!w)
        return;
    auto& f = *w->form;
    for (auto _ : state) {
        // Going back to the cell and typing the code stay outside the measured time, so each round
        // times just the Enter, on the same line of the grid.
        state.PauseTiming();
        f.mshflexEntry->setCurrentCell(1, 1);
        f.txtEntry->clear();
        QTest::keyClicks(f.txtEntry, QStringLiteral("10000"));
        state.ResumeTiming();
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
    }
    // Checked after the loop, so the check costs no measured time. 12.5 is the in-patient price;
    // 15 would mean the out-patient price was used.
    if (f.mshflexEntry->TextMatrix(1, 5) != QLatin1String("12.5"))
        state.SkipWithError("the line was not priced");
}

void RegisteredOpd(benchmark::State& state, Backend backend, QVariantList args)
{
    // The search below is static and is handed no connection, so the ward is needed here for being
    // filled, not for its form.
    Ward* w = bench::filledOnce<Ward>(state, backend);
    if (!w)
        return;
    std::int64_t rows = 0;
    // args must hold three values, as they are read by position without a check of the size.
    for (auto _ : state)
        rows = pharmacy::frmRegisteredOPD::spOutpatient(args[0].toString(), args[1].toString(), args[2].toString()).size();
    state.counters["rows"] = double(rows);
}

// __VA_OPT__ adds the comma only when there are further arguments, so CodeEnter can go without.
// The commas inside a QVariantList's braces split it for the preprocessor, and __VA_ARGS__ joins
// the pieces again.
#define WARD_BENCH(name, fn, ...)                                                                                          \
    BENCHMARK_CAPTURE(fn, name##_SQLite, Backend::SQLite __VA_OPT__(, ) __VA_ARGS__)                                     \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                       \
    BENCHMARK_CAPTURE(fn, name##_PostgreSQL, Backend::PostgreSQL __VA_OPT__(, ) __VA_ARGS__)                             \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

WARD_BENCH(ward_code_enter, CodeEnter);
// Last names beginning with SANTOS belong to 20,000 patients, one in ten.
WARD_BENCH(registered_opd_name, RegisteredOpd, QVariantList{"1", "0", "SANTOS"});
// Eleven last names begin with this text: REYES1234 itself and REYES12340 to REYES12349.
WARD_BENCH(registered_opd_name_narrow, RegisteredOpd, QVariantList{"1", "0", "REYES1234"});
// Visit 123456 is one of those with a NULL status, since 123456 % 9 is 3.
WARD_BENCH(registered_opd_number, RegisteredOpd, QVariantList{"0", "1", "O0123456"});

} // namespace
