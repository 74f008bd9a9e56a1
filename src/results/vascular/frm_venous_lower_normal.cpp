/*
 * Describes one caption settings window as data and changes how Enter moves in it. The base form
 * builds, loads and saves the grid from the layout; the constructor then replaces just the step
 * rule of the entry box.
 */
#include "results/vascular/frm_venous_lower_normal.h"

#include "platform/ui/flex_grid.h"

namespace results {

namespace {

const SettingsRowLayout& venousLowerLayout()
{
    // Static because the base form keeps a reference to the layout for as long as the window
    // lives. The blocks fix the caption order: captions 0 to 11 fill column 1, rows 1 to 12, and
    // caption 12 starts column 2 at row 1.
    static const SettingsRowLayout layout{"frmVenousLowerNormal",
                                          QStringLiteral("Venous Lower Settings"),
                                          QStringLiteral("Venous Lower Duplex Exam Settings:"),
                                          &server::exam::venousLowerRowLabels(),
                                          13,
                                          3,
                                          {400, 4000, 4000},
                                          {QStringLiteral("Doppler Signal"), QStringLiteral("Flow Characteristics")},
                                          {{1, 12}, {2, 6}},
                                          4215,
                                          false,
                                          2};
    return layout;
}

} // namespace

frmVenousLowerNormal::frmVenousLowerNormal(QWidget* parent) : SettingsRowForm(venousLowerLayout(), parent)
{
    // Enter goes down its column; the captions of rows go on into a new row
    // at the bottom, the signals stop at the last row.
    platform::ui::CellEditorPolicy policy = txtEntry->policy();
    // Only the step changes; the length limits set by the base stay in the copied policy. With 13
    // rows `last` is 12, so Enter on row 12 of column 2 makes 14 rows and goes to row 13.
    policy.next = [this](int row, int col) {
        const int last = flxNormal->Rows() - 1;
        if (row < last)
            return QPoint(col, row + 1);
        if (col == 1)
            return QPoint(col, row);
        flxNormal->setRows(last + 2);
        return QPoint(col, row + 1);
    };
    txtEntry->setPolicy(policy);
}

} // namespace results
