/*
 * Holds, for each duplex exam, the table, procedure and caption columns of its settings row, and
 * serves the procedures that save the captions. A form reads the row with selectRows(); a save
 * arrives as a mode and the captions, is checked for count, mode and width, and then becomes an
 * insert or an update. One shared routine handles all four exams, driven by their RowLabels.
 */
#include "server/exam_tables/exam_row_labels.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/numbered_columns.h"


namespace server::exam {

using namespace platform::db;

// The ORDER BY has to agree with the MIN() in the update of saveRowLabels, so that the row a form
// loads is the row it changes.
QString RowLabels::selectRows() const
{
    const QString select = QStringLiteral("SELECT * FROM ") + table;
    return order.isEmpty() ? select : select + QStringLiteral(" ORDER BY ") + order;
}

// 20 captions, so its procedure takes 21 arguments with the mode.
const RowLabels& carotidRowLabels()
{
    static const RowLabels labels{QStringLiteral("tbHrt_Carotid_Normal"), QStringLiteral("sp_HrtCarotid_Normal"),
                                  numberedColumns(QStringLiteral("PSV"), 14) + numberedColumns(QStringLiteral("Mode"), 6),
                                  QStringLiteral("RowNo")};
    return labels;
}

// 15 captions: 4 + 4 + 3 + 4.
const RowLabels& renalRowLabels()
{
    static const RowLabels labels{QStringLiteral("tbHrt_Renal_Normal"), QStringLiteral("sp_HrtRenal_Normal"),
                                  numberedColumns(QStringLiteral("Dimension"), 4) + numberedColumns(QStringLiteral("Artery"), 4)
                                      + numberedColumns(QStringLiteral("Paren"), 3) + numberedColumns(QStringLiteral("Size"), 4),
                                  QStringLiteral("RowNo")};
    return labels;
}

const RowLabels& arterialLowerRowLabels()
{
    static const RowLabels labels{QStringLiteral("tbHrt_ArterialLower_Normal"), QStringLiteral("sp_HrtArterialLower_Normal"),
                                  numberedColumns(QStringLiteral("DopplerSignal"), 22), QStringLiteral("RowNo")};
    return labels;
}

const RowLabels& venousLowerRowLabels()
{
    // The older venous table keeps no row number.
    static const RowLabels labels{QStringLiteral("tbHrt_VenousLower_Normal"), QStringLiteral("sp_HrtVenousLower_Normal"),
                                  numberedColumns(QStringLiteral("DopplerSignal"), 12) + numberedColumns(QStringLiteral("Char"), 6), {}};
    return labels;
}

namespace {

// '0' inserts the row, '1' gives the settings row the captions. A '0' that
// finds a row already there, written meanwhile from another workstation,
// changes it instead, so that the table keeps its one row.
void saveRowLabels(const RowLabels& labels, Connection& c, const QVariantList& args)
{
    // One more than the columns, for the mode in front.
    requireArgumentCount(labels.procedure, args, {int(labels.columns.size()) + 1});
    const QString mode = argTrimmed(args, 0);
    if (mode != QLatin1String("0") && mode != QLatin1String("1"))
        throw DbError(QStringLiteral("%1 knows no mode '%2'.").arg(labels.procedure, mode));
    QVariantList values;
    // Starts at 1 to pass over the mode, so that values[0] belongs to columns[0].
    for (int i = 1; i < args.size(); ++i)
        values << argText(args, i);
    // Comes before either statement, so captions that do not fit their columns are refused with
    // nothing written.
    requireFits(c, labels.table, labels.columns, values);
    // The condition inside the INSERT makes it add nothing when the table has a row. Only an
    // insert that added a row returns here; one that added none goes on to the update with the
    // same values.
    if (mode == QLatin1String("0")
        && c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1)")
                         .arg(labels.table, labels.columns.join(u", "), QStringList(labels.columns.size(), QStringLiteral("?")).join(u", ")),
                     values)
               > 0)
        return;
    // The join puts " = ?, " between the names and the template adds the last " = ?", so columns A
    // and B give "A = ?, B = ?". On an empty table a '1' changes no row and does not insert one.
    QString update = QStringLiteral("UPDATE %1 SET %2 = ?").arg(labels.table, labels.columns.join(QStringLiteral(" = ?, ")));
    if (!labels.order.isEmpty())
        update += QStringLiteral(" WHERE %1 = (SELECT MIN(%1) FROM %2)").arg(labels.order, labels.table);
    c.execute(update, values);
}

struct RowLabelsRegistration {
    explicit RowLabelsRegistration(const RowLabels& labels)
    {
        // The handler keeps a reference to the labels, not a copy, so they must outlive the
        // registration. The function-local statics passed below do; a temporary would not.
        registerProcedure(labels.procedure, [&labels](Connection& c, const QVariantList& args) {
            saveRowLabels(labels, c, args);
            return Rows{};
        });
    }
};

const RowLabelsRegistration carotid(carotidRowLabels());
const RowLabelsRegistration renal(renalRowLabels());
const RowLabelsRegistration arterialLower(arterialLowerRowLabels());
const RowLabelsRegistration venousLower(venousLowerRowLabels());

} // namespace

} // namespace server::exam
