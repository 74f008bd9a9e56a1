/*
 * Reads the coded normal values, shows them in a modal list and hands back the interpretation of
 * the chosen row. Callers use pick(), which runs the whole course on a dialog of its own:
 * Init_grid() loads, choose() stores the text in picked_, and closing any other way leaves picked_
 * without a value.
 */
#include "results/desk/frm_coded_values.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "session/list_window_helpers.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

std::optional<QString> frmCodedValues::pick()
{
    frmCodedValues list;
    // Loading comes before showing, so after a failed read no empty list appears.
    if (!guarded([&] { list.Init_grid(); }))
        return std::nullopt;
    showModal(&list);
    // An interpretation stored as empty text still counts as a pick: the result then holds an
    // empty string, which differs from holding nothing.
    return list.picked_;
}

frmCodedValues::frmCodedValues() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCodedValues"));
    setWindowTitle(QStringLiteral("Normal Values"));
    auto* header = new QLabel(QStringLiteral("Coded Normal Values"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    header->setFont(big);
    lvwCoded = session::listGrid(this, QStringLiteral("lvwCoded"), QStringLiteral("Coded interpretations"));
    cmdSelect = namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(new QLabel(QStringLiteral("Double click the Coded Interpretation or click Select button."), this));
    layout->addWidget(lvwCoded, 1);
    layout->addLayout(buttonRow({cmdSelect, cmdClose}));
    resize(twipsToPixels(8600), twipsToPixels(5200));
    // A frameless window has no title bar to drag, so it is centred here, after resize() because
    // rect() must have its final size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(lvwCoded, &FlexGrid::DblClick, this, &frmCodedValues::choose);
    connect(cmdSelect, &QPushButton::clicked, this, &frmCodedValues::choose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCodedValues::Init_grid()
{
    // Every row as the server gives them: the maintenance window sorts, the pick list does not.
    auto rows = session::state().gConnection->query(QStringLiteral(
        "SELECT Code AS \"Code\", Description AS \"Description\", Interpretation AS \"Interpretation\" FROM Build_File..tbcoHSNormalValues"));
    // Counted before the move below, after which rows can no longer be relied on for its size.
    rows_ = rows.size();
    lvwCoded->setDataSource(std::move(rows));
    constexpr int widths[] = {1000, 3500, 3500};
    for (int c = 0; c < 3; ++c)
        lvwCoded->setColWidth(c, widths[c]);
    // Starts on the first row below the headings, so Select works without a click in the list.
    lvwCoded->setCurrentCell(lvwCoded->FixedRows(), 0);
}

void frmCodedValues::choose()
{
    // An empty list has nothing to give.
    if (rows_ == 0)
        return;
    // Column 2 is the interpretation, third in the query's select list; reordering that list would
    // change what is returned. It is stored before accept() ends the modal display.
    picked_ = lvwCoded->TextMatrix(lvwCoded->Row(), 2);
    accept();
}

} // namespace results::desk
