// The patient's ledger as a clerk opens it: the admission number typed and
// Enter, the ledger's 2,000 bill lines read among 200,000 of other accounts,
// laid out and shown in the viewer's preview. It must open in under 200 ms.
#include "bench_data.h"
#include "billing/frm_patient_ledger.h"
#include "platform/report/report_template.h"
#include "platform/report/report_view.h"
#include "session/frm_report_viewer.h"
#include "support/workstation.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kLedgerLines = 2000;
constexpr int kOtherLines = 200000;

struct Account {
    explicit Account(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, HouseStreet, Town) "
                                 "VALUES ('P0000007', 'SANTOS', 'ANA', '12 MABINI ST', 'CALAMBA')"));
        // The admission number typed in LedgerOpen; its HospNum ties it to the patient inserted
        // above.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('7000007', 'P0000007', ?, '301')"),
                  {day});
        // HS0 to HS19, the codes that the bill lines choose with i % 20, so each line has its
        // exam.
        insertMany(c, QStringLiteral("Build_File..tbCoHsExam"), {"HsExamID", "HSExam"}, 20,
                   [](int i) { return QVariantList{QStringLiteral("HS%1").arg(i), QStringLiteral("EXAMINATION %1").arg(i)}; });
        // One line in 50 a reversal, one in 25 an exam inside a package.
        insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                   {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "Quantity", "RequestNum", "PackageID"},
                   kLedgerLines + kOtherLines, [&](int i) {
                       // The divisor is 200000 / 2000 + 1 = 101, and 202,000 rows hold exactly
                       // 2,000 multiples of it. As 101 leaves 1 when divided by 50 or 25, the
                       // patient's lines keep the overall mix: 40 reversals and 80 package lines.
                       // Other accounts start at 8000000 and can't meet 7000007.
                       const bool ours = i % (kOtherLines / kLedgerLines + 1) == 0;
                       return QVariantList{QStringLiteral("I"), ours ? QStringLiteral("7000007") : QString::number(8000000 + i % 50000),
                                           day.addSecs(i), number('C', i / 4), QStringLiteral("HS%1").arg(i % 20),
                                           i % 50 == 0 ? QStringLiteral("-150") : QStringLiteral("150"), QStringLiteral("HS"), 1, QString::number(i),
                                           i % 25 == 3 ? QVariant(QStringLiteral("PKG1")) : QVariant()};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
        // Set before any ledger opens, and taken from the source tree, so the benchmark can be
        // started from any working directory.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // The viewer shown as the clerk sees it, its preview painted, then closed.
        ws.onModal(QStringLiteral("frmReportViewer"), [this](QWidget* w) {
            w->show();
            // The cast is unchecked and relies on the name frmReportViewer being used for that
            // class alone.
            pages = static_cast<session::frmReportViewer*>(w)->crViewer1->pageCount();
            return 0;
        });
    }
    support::Workstation ws;
    // Written by the handler through the captured this, so the Account must stay at its address
    // while the handler is in place. Zero means that no viewer has been counted since the last
    // reset.
    int pages = 0;
};

void LedgerOpen(benchmark::State& state, Backend backend)
{
    Account* a = bench::filledOneAtATime<Account>(state, backend);
    if (!a)
        return;
    for (auto _ : state) {
        // Building the form and typing the number are left out; the time starts with the Enter
        // key.
        state.PauseTiming();
        // Cleared on each pass, or the count of an earlier opening would hide one that failed.
        a->pages = 0;
        billing::frmPatientLedger form;
        form.show();
        QTest::keyClicks(form.txtRequestEntry, QStringLiteral("7000007"));
        state.ResumeTiming();
        // The key is handled before keyClick returns, so the page count can be tested on the next
        // line. The form's destruction at the end of the pass is timed as well.
        QTest::keyClick(form.txtRequestEntry, Qt::Key_Return);
        if (a->pages == 0)
            return state.SkipWithError("the ledger did not open");
    }
    // Reached only if every pass opened the ledger; gives the page count of the last one.
    state.counters["pages"] = a->pages;
}

BENCHMARK_CAPTURE(LedgerOpen, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LedgerOpen, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
