/*
 * Fills the benchmarks' databases and looks after the filled ones between benches. Small tables go
 * row by row through bound values, while the patient, visit, request and log-book tables are
 * generated inside the server from SQL expressions of the row number. Both ways must form keys
 * alike, or the rows would not join. The fill functions leave the transaction to their caller,
 * except the ECG one, which commits and analyses by itself. Filled databases sit in one shared
 * holder, which is emptied when another kind of bench starts, with pending Qt events delivered so
 * that nothing lingers.
 */
#include "bench_data.h"

#include "platform/db/names.h"

#include <QCoreApplication>
#include <QEvent>

namespace bench {

// Calls `row` once for each i in ascending order; it must return one value per column, in the
// columns' order. A count of 250 makes statements of 100, 100 and 50 rows, and a count of 0 sends
// nothing.
void insertMany(platform::db::Connection& c, const QString& table, const QStringList& columns, int count,
                const std::function<QVariantList(int)>& row)
{
    // Each row binds one value per column, so nine columns make 900 values a statement. Databases
    // limit that number, which matters when raising this or adding columns.
    constexpr int kBatch = 100;
    // One row's placeholders: three columns give "(?, ?, ?)", repeated n times below.
    const QString one = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")");
    for (int start = 0; start < count; start += kBatch) {
        const int n = std::min(kBatch, count - start);
        QVariantList params;
        for (int i = start; i < start + n; ++i)
            params += row(i);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", "))) +
                      QStringList(n, one).join(QStringLiteral(", ")),
                  params);
    }
}

// The width is a minimum: 123456 with 'C' gives C0123456, but a number of eight digits is not cut.
QString number(char prefix, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(prefix)).arg(i, 7, 10, QLatin1Char('0')); }

QDateTime firstDay() { return QDateTime(QDate(2026, 1, 1), QTime(8, 0)); }

namespace {

// Inserts `count` rows made by the server itself, for tables too large to send
// row by row: each column's value is an SQL expression of the row's number `i`
// (0 … count - 1).
void generate(platform::db::Connection& c, const QString& table, const QList<std::pair<QString, QString>>& columns, int count)
{
    QStringList names;
    QStringList values;
    for (const auto& [name, value] : columns) {
        names += name;
        values += value;
    }
    // PostgreSQL fills a table of case-insensitive keys some twice as fast when
    // its key and indexes are built once over the rows rather than row by row.
    QStringList rebuilt;
    if (c.backend() == platform::db::Backend::PostgreSQL) {
        const QString name = platform::db::mapNames(table, c.backend());
        // The key goes first because PostgreSQL refuses to drop an index that a constraint depends
        // on. Dropping the constraint removes its index too, so the index query below no longer
        // lists it.
        const auto key = c.query(QStringLiteral("SELECT conname, pg_get_constraintdef(oid) FROM pg_constraint WHERE conrelid = to_regclass(?) AND contype = 'p'"),
                                 {name});
        for (int r = 0; r < key.size(); ++r) {
            c.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(name, key[r].text(0)));
            rebuilt += QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3").arg(name, key[r].text(0), key[r].text(1));
        }
        const auto indexes = c.query(QStringLiteral("SELECT CAST(indexrelid AS regclass), pg_get_indexdef(indexrelid) FROM pg_index WHERE indrelid = to_regclass(?)"),
                                     {name});
        for (int r = 0; r < indexes.size(); ++r) {
            c.execute(QStringLiteral("DROP INDEX %1").arg(indexes[r].text(0)));
            // The definition was fetched as a complete CREATE INDEX statement before the drop;
            // afterwards the catalog could not supply it.
            rebuilt += indexes[r].text(1);
        }
    }
    // The recursion starts at 0 and stops at count - 1, so a count of 3 gives 0, 1, 2. The count
    // must be at least 1, as row 0 is always produced. The four texts are put in by one arg call,
    // so a percent sign inside a value is not taken for a placeholder.
    c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO %2 (%3) SELECT %4 FROM n")
                  .arg(QString::number(count - 1), table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    for (const QString& definition : rebuilt)
        c.execute(definition);
}

// The SQL of number(prefix, of), `of` an SQL expression.
QString numberSql(const platform::db::Connection& c, char prefix, const QString& of)
{
    // Agrees with number() for 0 to 9999999 only, as both forms cut longer numbers to seven
    // digits. In SQLite 7 becomes '00000007', whose last seven characters are 0000007. The
    // brackets matter there: || binds tighter than %, so "i % 500" would otherwise be split.
    return (c.backend() == platform::db::Backend::PostgreSQL ? QStringLiteral("'%1' || lpad(CAST(%2 AS TEXT), 7, '0')")
                                                             : QStringLiteral("'%1' || substr('0000000' || (%2), -7)"))
        .arg(QString(QLatin1Char(prefix)), of);
}

// The SQL of `moment` plus `seconds` seconds, `seconds` an SQL expression.
QString secondsAfterSql(const platform::db::Connection& c, const QDateTime& moment, const QString& seconds)
{
    // Fractions of a second are dropped. `seconds` must not be negative, because the SQLite form
    // puts a plus sign before it: "i + 3600" at i = 0 gives '+3600 seconds'.
    const QString text = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return (c.backend() == platform::db::Backend::PostgreSQL ? QStringLiteral("TIMESTAMP '%1' + (%2) * INTERVAL '1 second'")
                                                             : QStringLiteral("datetime('%1', '+' || (%2) || ' seconds')"))
        .arg(text, seconds);
}

} // namespace

void fillResultLogBook(platform::db::Connection& c, const ResultLogBook& book)
{
    const QDateTime day = firstDay();
    // Requests go round the patients, so `patients` must be at least 1. With 200000 of them,
    // requests 100000, 300000 and 500000 all belong to patient 100000.
    const QString patient = QStringLiteral("i % %1").arg(book.patients);
    // Only adds the quotes, so the exam id, form type and reader must not contain a quote
    // themselves.
    const auto literal = [](const QString& value) { return QStringLiteral("'%1'").arg(value); };
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES (?, ?, ?)"),
              {QLatin1String(book.examId), QLatin1String(book.examName), QLatin1String(book.formType)});
    insertMany(c, QStringLiteral("Build_File..tbCoDoctor"), {"DoctorID", "LastName", "FirstName"}, 500,
               [](int i) { return QVariantList{number('D', i), QStringLiteral("DOCTOR%1").arg(i), QStringLiteral("FIRST")}; });
    generate(c, QStringLiteral("Patient_Data..tbMaster"),
             {{"HospNum", numberSql(c, 'P', "i")},
              {"LastName", QStringLiteral("'LAST' || CAST(i AS TEXT)")},
              {"FirstName", "'FIRST'"},
              {"BirthDate", secondsAfterSql(c, QDateTime(QDate(1960, 1, 1), QTime(0, 0)), "0")},
              {"Sex", "'F'"}},
             book.patients);
    generate(c, QStringLiteral("Patient_Data..tbOutPatient"),
             {{"IdNum", numberSql(c, 'O', "i")}, {"HospNum", numberSql(c, 'P', "i")}, {"AdmDate", secondsAfterSql(c, day, "0")}}, book.patients);
    generate(c, QStringLiteral("Cardio..tbHrtMaster"),
             {{"RequestNum", "CAST(i AS TEXT)"},
              {"HospNum", numberSql(c, 'P', patient)},
              {"IdNum", numberSql(c, 'O', patient)},
              {"ItemID", literal(QLatin1String(book.examId))},
              {"DoctorID", numberSql(c, 'D', "i % 500")},
              {"PatientType", "'O'"},
              {"RequestStatus", "'W'"},
              {"TransDate", secondsAfterSql(c, day, "i")}},
             book.results);
    // Repeats the patient, visit and doctor expressions of the request table, so both rows of a
    // request agree. The result is dated an hour after its request. Without a named reader the
    // next doctor reads it: request 499 is from doctor 499 and read by doctor 0.
    generate(c, QStringLiteral("Cardio..tbHrtLogBook"),
             {{"RequestNum", "CAST(i AS TEXT)"},
              {"HospNum", numberSql(c, 'P', patient)},
              {"IdNum", numberSql(c, 'O', patient)},
              {"ItemID", literal(QLatin1String(book.examId))},
              {"TransDate", secondsAfterSql(c, day, "i")},
              {"ResultDate", secondsAfterSql(c, day, "i + 3600")},
              {"PatientType", "'O'"},
              {"UserID", "'1001'"},
              {"DoctorID", numberSql(c, 'D', "i % 500")},
              {"FormType", literal(QLatin1String(book.formType))},
              {"CardioID", book.reader.isEmpty() ? numberSql(c, 'D', "(i + 1) % 500") : literal(book.reader)}},
             book.results);
}

void fillEcgResults(platform::db::Connection& c, int patients, int results)
{
    const QDateTime day = firstDay();
    platform::db::Transaction tx(c);
    fillResultLogBook(c, {"ECG01", "RESTING ECG", "I", patients, results});
    insertMany(c, QStringLiteral("Cardio..tbHrt_ExamECG"), {"RequestNum", "ResultDate", "Result1", "Interpretation"}, results / 10,
               [&](int i) {
                   return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("72"), QStringLiteral("<p>Normal ECG</p>")};
               });
    tx.commit();
    if (c.backend() == platform::db::Backend::PostgreSQL)
        c.executeDirect(QStringLiteral("ANALYZE"));
}

void settle()
{
    // Ordinary events go first, since handling them may schedule deletions. The deferred deletions
    // need their own call because processEvents does not deliver them outside a running event
    // loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KeptFilled& keptFilled()
{
    // A single holder for all benches, made on first use. Being static it would outlive the
    // application object, hence the explicit release.
    static KeptFilled kept;
    return kept;
}

void releaseFilled()
{
    KeptFilled& kept = keptFilled();
    // Destroys the databases through the deleters their shared pointers remember, though the map
    // holds them as void. Clearing the kind makes the next use start afresh, and settling last
    // carries out the deletions these destructors queued.
    kept.byBackend.clear();
    kept.kind = nullptr;
    settle();
}

bool skipped(benchmark::State& state, platform::db::Backend backend)
{
    // An unset variable and an empty one both count as no server.
    if (backend == platform::db::Backend::PostgreSQL && qEnvironmentVariableIsEmpty("QUELLIX_TEST_PG")) {
        // SkipWithError only marks the benchmark and does not leave the function, so the caller
        // must return when this answers true.
        state.SkipWithError("no PostgreSQL server (QUELLIX_TEST_PG)");
        return true;
    }
    return false;
}

bool available(benchmark::State& state, platform::db::Backend backend)
{
    // Tested before the release, so a skipped benchmark leaves the kept databases in place.
    if (skipped(state, backend))
        return false;
    releaseFilled();
    return true;
}

} // namespace bench
