#include "results/vascular/frm_venous_lower_normal.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace results {

namespace {

constexpr int kSignals = 12;
constexpr int kCharacteristics = 6;

} // namespace

frmVenousLowerNormal::frmVenousLowerNormal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVenousLowerNormal"));
    setWindowTitle(QStringLiteral("Venous Lower Settings"));
    flxNormal = new platform::ui::FlexGrid(this);
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    flxNormal->setRows(13);
    flxNormal->setCols(3);
    flxNormal->setColWidth(0, 400);
    flxNormal->setColWidth(1, 4000);
    flxNormal->setColWidth(2, 4000);
    flxNormal->setTextMatrix(0, 1, QStringLiteral("Doppler Signal"));
    flxNormal->setTextMatrix(0, 2, QStringLiteral("Flow Characteristics"));
    // Wide enough for both caption columns beside the scroll bar that appended rows bring.
    flxNormal->setMinimumSize(platform::ui::twipsToPixels(8490) + flxNormal->verticalScrollBar()->sizeHint().width(),
                              platform::ui::twipsToPixels(4215));

    platform::ui::CellEditorPolicy policy;
    // Enter goes down its column; the captions of rows go on into a new row
    // at the bottom, the signals stop at the last row.
    policy.next = [this](int row, int col) {
        const int last = flxNormal->Rows() - 1;
        if (row < last)
            return QPoint(col, row + 1);
        if (col == 1)
            return QPoint(col, row);
        flxNormal->setRows(last + 2);
        return QPoint(col, row + 1);
    };
    // A caption takes as many characters as its column keeps.
    platform::ui::guarded([&policy] {
        platform::db::Connection& c = *session::state().gConnection;
        for (const auto& [col, column] : {std::pair{1, "DopplerSignal1"}, std::pair{2, "Char1"}})
            if (const int width = server::exam::columnWidth(c, QStringLiteral("tbHrt_VenousLower_Normal"), QLatin1String(column)))
                policy.maxLength.insert(col, width);
    });
    txtEntry = new platform::ui::GridCellEditor(flxNormal, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->installEventFilter(this);

    auto* label = new QLabel(QStringLiteral("Venous Lower Duplex Exam Settings:"), this);
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Cancel"));
    auto* bottom = platform::ui::buttonRow({cmdSave, cmdClose});
    bottom->insertWidget(0, label, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flxNormal, 1);
    layout->addLayout(bottom);

    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(true); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (platform::ui::msgBox(QStringLiteral("Changes will be ignored! Do you wish to exit?"), platform::ui::vbYesNo,
                                 QStringLiteral("Warning"))
            == platform::ui::vbYes)
            reject();
    });
}

void frmVenousLowerNormal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Captions that could not be read close the window once the error is
    // shown: a save would write them back empty over the stored ones.
    if (!event->spontaneous() && !platform::ui::guarded([this] { loadCaptions(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void frmVenousLowerNormal::loadCaptions()
{
    const auto rows = session::state().gConnection->query(QStringLiteral("SELECT * FROM tbHrt_VenousLower_Normal"));
    if (rows.empty())
        return;
    const auto row = rows.first();
    for (int n = 1; n <= kSignals; ++n)
        flxNormal->setTextMatrix(n, 1, row.text(QStringLiteral("DopplerSignal%1").arg(n)));
    for (int n = 1; n <= kCharacteristics; ++n)
        flxNormal->setTextMatrix(n, 2, row.text(QStringLiteral("Char%1").arg(n)));
}

void frmVenousLowerNormal::Save_Heart(bool)
{
    try {
        platform::db::Connection& c = *session::state().gConnection;
        const bool stored = !c.query(QStringLiteral("SELECT * FROM tbHrt_VenousLower_Normal")).empty();
        QVariantList args{stored ? QStringLiteral("1") : QStringLiteral("0")};
        for (int n = 1; n <= kSignals; ++n)
            args << flxNormal->TextMatrix(n, 1);
        for (int n = 1; n <= kCharacteristics; ++n)
            args << flxNormal->TextMatrix(n, 2);
        c.call(QStringLiteral("sp_HrtVenousLower_Normal"), args);
    } catch (const platform::db::DbError& e) {
        platform::ui::msgBox(platform::ui::withReason(QStringLiteral("Data Not Successfully Saved."), e), platform::ui::vbOKOnly,
                             QStringLiteral("Message"));
        return;
    }
    platform::ui::msgBox(QStringLiteral("Data has been successfully saved."), platform::ui::vbOKOnly, QStringLiteral("Message"));
    accept();
}

void frmVenousLowerNormal::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere on this form, and Escape closes nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool frmVenousLowerNormal::eventFilter(QObject* watched, QEvent* event)
{
    // Back in the box over a row caption, the box takes the cell's text anew, selected.
    if (watched == txtEntry && event->type() == QEvent::FocusIn && flxNormal->Col() == 2 && txtEntry->isVisible()) {
        QMetaObject::invokeMethod(txtEntry, [this] { txtEntry->open(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
