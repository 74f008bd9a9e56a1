#pragma once
// An exam's stored result: one row per request in its table, written by one
// procedure whose arguments are the table's columns in a fixed order. Each
// exam declares its table and writer once; the writer is served generically.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace platform::db {
class Connection;
}

namespace server::exam {

enum class ColumnType { Text, DateTime };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
};

struct Table {
    QString name; // as the callers write it: "Cardio..tbHrt_ExamECG"
    QString key;  // the request number's column
    QVector<Column> columns;
    const Column* column(const QString& name) const;
};

struct Writer {
    QString procedure; // exact spelling: "Cardio..sp_HrtExamECG"
    const Table* table;
    // The columns each argument fills, position 1 onwards (after the mode);
    // an empty name is a value the table does not keep.
    QStringList args;
    // A '0' (insert) or '1' (replace) comes first; the row is upserted either way.
    bool modeFirst = false;
};

// A study's table whose columns all keep text but "ResultDate", which keeps
// a date and time.
Table textTable(const QString& name, const QString& key, const QStringList& columns);

// The column of a grid study's n-th cell: "Cell001" for n = 1.
QString cellColumn(int n);

// Registers the writer's procedure: it refuses any other number of arguments
// and any text longer than its column keeps, then inserts the request's row
// or replaces its values.
void registerWriter(const Writer& writer);
// Lists the writer among the registered ones while its procedure, which does
// more around the row, is registered by its own code.
void declareWriter(const Writer& writer);

// What a registered writer does with a call, for a procedure that does more
// around it.
void writeRow(const Writer& writer, platform::db::Connection& c, const QVariantList& args);

// "INSERT ... ON CONFLICT (key) DO UPDATE" of the columns, one "?" each: a
// row of the key is inserted or has those columns replaced.
QString upsertStatement(const QString& table, const QString& key, const QStringList& columns);

// The writer registered under that procedure name (any case); nullptr when none.
const Writer* findWriter(const QString& procedure);
// Every registered writer, by procedure name.
QVector<const Writer*> registeredWriters();

struct WriterRegistration {
    explicit WriterRegistration(const Writer& writer) { registerWriter(writer); }
};
struct WriterDeclaration {
    explicit WriterDeclaration(const Writer& writer) { declareWriter(writer); }
};

} // namespace server::exam
