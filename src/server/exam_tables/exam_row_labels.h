#pragma once
// The settings rows that hold the captions of the duplex grids: one table per
// exam with one row of caption texts, written by one procedure whose
// arguments are a mode ('0' inserts the row, '1' changes it) and the
// captions in the order of `columns`.
#include <QString>
#include <QStringList>

namespace server::exam {

struct RowLabels {
    QString table;     // as the forms write it: "tbHrt_Carotid_Normal"
    QString procedure; // "sp_HrtCarotid_Normal"
    QStringList columns;
    // The column that orders the rows; the row a form loads and the row a
    // '1' changes are the first by it. Empty for a table without one, whose
    // '1' changes every row.
    QString order;

    // "SELECT * FROM <table>", ordered by `order` when it has one: its first
    // row is the settings row.
    QString selectRows() const;
};

// PSV1 to PSV14, Mode1 to Mode6.
const RowLabels& carotidRowLabels();
// Dimension1 to Dimension4, Artery1 to Artery4, Paren1 to Paren3, Size1 to Size4.
const RowLabels& renalRowLabels();
// DopplerSignal1 to DopplerSignal22.
const RowLabels& arterialLowerRowLabels();
// DopplerSignal1 to DopplerSignal12, Char1 to Char6.
const RowLabels& venousLowerRowLabels();

} // namespace server::exam
