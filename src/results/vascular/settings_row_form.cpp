/*
 * Builds a small dialog from a layout description, fills its grid from one stored row of captions
 * and writes that row back through a stored procedure. The constructor sets up the grid, the entry
 * box and the buttons without reading captions; these are read when the window is shown. Loading
 * and saving both walk the cells in the order captionCells gives, which must be the order of the
 * row's columns. Errors in reading close the window, errors in saving leave it open with the typed
 * text.
 */
#include "results/vascular/settings_row_form.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/vascular/duplex_row_labels.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <numeric>

namespace results {

SettingsRowForm::SettingsRowForm(const SettingsRowLayout& layout, QWidget* parent) : QDialog(parent), layout_(layout)
{
    setObjectName(QLatin1String(layout.name));
    setWindowTitle(layout.title);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    flxNormal = new platform::ui::FlexGrid(this);
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    flxNormal->setRows(layout.rows);
    flxNormal->setCols(layout.cols);
    for (int col = 0; col < layout.widths.size(); ++col)
        flxNormal->setColWidth(col, layout.widths[col]);
    for (int col = 1; col <= layout.headings.size(); ++col)
        flxNormal->setTextMatrix(0, col, layout.headings[col - 1]);
    if (layout.topLeft)
        for (int col = 1; col < layout.cols; ++col)
            flxNormal->setColAlignment(col, platform::ui::flexAlignLeftTop);
    // Wide enough for every caption column beside the scroll bar that a long grid brings.
    const int widths = std::accumulate(layout.widths.begin(), layout.widths.end(), 90);
    // Widths of 400, 4000 and 4000 give 8490 twips with the 90 that the sum starts from; the
    // scroll bar is added after the conversion because its size hint is already in pixels.
    flxNormal->setFixedSize(platform::ui::twipsToPixels(widths) + flxNormal->verticalScrollBar()->sizeHint().width(),
                              platform::ui::twipsToPixels(layout.heightTwips));

    platform::ui::CellEditorPolicy policy;
    // A caption takes as many characters as its column keeps.
    platform::ui::guarded([&policy, &layout] {
        platform::db::Connection& c = *session::state().gConnection;
        int first = 0;
        // The first column of a block gives the limit for the whole block, and `first` then skips
        // the block's other columns: blocks of 12 and 6 look up columns 0 and 12. A width of 0
        // sets no limit. If a lookup fails, the window is still built, without the limits not yet
        // read.
        for (const SettingsRowLayout::Cells& block : layout.cells) {
            if (const int width = server::exam::columnWidth(c, layout.labels->table, layout.labels->columns[first]))
                policy.maxLength.insert(block.col, width);
            first += block.count;
        }
    });
    txtEntry = new platform::ui::GridCellEditor(flxNormal, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    platform::ui::giveCyanLook(*txtEntry);
    txtEntry->installEventFilter(this);

    Label2 = new QLabel(layout.heading, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Cancel"));
    auto* bottom = platform::ui::buttonRow({cmdSave, cmdClose});
    bottom->insertWidget(0, Label2, 1);
    auto* box = new QVBoxLayout(this);
    box->addWidget(flxNormal, 1);
    box->addLayout(bottom);
    // A fixed-size window, as tall as its grid asks.
    box->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(true); });
    // Only a Yes rejects the dialog; after a No the grid keeps what was typed.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (platform::ui::msgBox(QStringLiteral("Changes will be ignored! Do you wish to exit?"), platform::ui::vbYesNo,
                                 QStringLiteral("Warning"))
            == platform::ui::vbYes)
            reject();
    });
}

// Goes block by block and down the rows within each, starting at row 1 because row 0 holds the
// headings. The blocks {1, 12} and {2, 6} give 18 points, the thirteenth being column 2, row 1.
QVector<QPoint> SettingsRowForm::captionCells() const
{
    QVector<QPoint> cells;
    for (const SettingsRowLayout::Cells& block : layout_.cells)
        for (int row = 1; row <= block.count; ++row)
            cells.append(QPoint(block.col, row));
    return cells;
}

// A spontaneous show comes from the window system, such as after a restore, and must not read the
// captions again over unsaved typing. The reject is queued so that the dialog closes after its
// show event has been dealt with.
void SettingsRowForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Captions that could not be read close the window once the error is
    // shown: a save would write them back empty over the stored ones.
    if (!event->spontaneous() && !platform::ui::guarded([this] { loadCaptions(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// With no stored row the grid stays blank, ready for the first save. Otherwise the list must hold
// at least one caption for each cell, since it is indexed by the cell's number.
void SettingsRowForm::loadCaptions()
{
    const QStringList captions = duplexRowLabels(*session::state().gConnection, *layout_.labels);
    if (captions.isEmpty())
        return;
    const QVector<QPoint> cells = captionCells();
    for (int n = 0; n < cells.size(); ++n)
        flxNormal->setTextMatrix(cells[n].y(), cells[n].x(), captions[n]);
}

void SettingsRowForm::Save_Heart(bool)
{
    try {
        platform::db::Connection& c = *session::state().gConnection;
        // Asked again at each save, as the procedure takes the answer as its first argument. The
        // captions follow in column order, so 18 cells make 19 arguments. A failure of this query
        // is reported like a failure of the save itself.
        const bool stored = !c.query(layout_.labels->selectRows()).empty();
        QVariantList args{stored ? QStringLiteral("1") : QStringLiteral("0")};
        for (const QPoint& cell : captionCells())
            args << flxNormal->TextMatrix(cell.y(), cell.x());
        c.call(layout_.labels->procedure, args);
    } catch (const platform::db::DbError& e) {
        platform::ui::msgBox(platform::ui::withReason(QStringLiteral("Data Not Successfully Saved."), e), platform::ui::vbOKOnly,
                             QStringLiteral("Message"));
        return;
    }
    platform::ui::msgBox(QStringLiteral("Data has been successfully saved."), platform::ui::vbOKOnly, QStringLiteral("Message"));
    accept();
}

// QDialog would take Escape as a reject, passing by the question that Cancel asks, and Enter as a
// click on a default button. Other keys keep their usual handling.
void SettingsRowForm::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere on these forms, and Escape closes nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool SettingsRowForm::eventFilter(QObject* watched, QEvent* event)
{
    // Back in the box over such a column, the box takes the cell's text anew, selected.
    if (watched == txtEntry && event->type() == QEvent::FocusIn && layout_.reopenOnFocusCol
        && flxNormal->Col() == layout_.reopenOnFocusCol && txtEntry->isVisible()) {
        // Queued so that the box has finished taking the focus before it is opened again. The
        // event itself goes on to the box, as the filter does not consume it.
        QMetaObject::invokeMethod(txtEntry, [this] { txtEntry->open(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
