/*
 * Browses and maintains the coded interpretations in one modal window. Clicks and keys in the grid
 * go to chooseRow(), which copies the row to the entry boxes and loads the list afresh. Saving and
 * deleting work from the boxes, not the grid, with the code box as the key, and both go through
 * write(). Success closes the window; a database error leaves it open with the boxes untouched.
 */
#include "results/desk/frm_normal_values.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

namespace {

// Data starts at grid column 1 because column 0 is the fixed one. The order must match the SELECT
// in load_Normalvalues(): Code lands in 1, Description in 2, Interpretation in 3.
constexpr int kCode = 1, kDescription = 2, kInterpretation = 3;

platform::db::Connection& db() { return *session::state().gConnection; }

// Applied on saving; chooseRow() makes the opposite swap when it shows the text, so a change to
// one needs the other.
QString withBackticks(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

} // namespace

void frmNormalValues::openWindow()
{
    // The window lives on the stack, so each opening starts with new widgets. If Form_Load()
    // fails, it is never shown.
    frmNormalValues w;
    if (guarded([&] { w.Form_Load(); }))
        showModal(&w);
}

frmNormalValues::frmNormalValues() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmNormalValues"));
    setWindowTitle(QStringLiteral("Normal Values"));
    grdNormal = new platform::ui::FlexGrid(this);
    grdNormal->setObjectName(QStringLiteral("grdNormal"));
    grdNormal->setAccessibleName(QStringLiteral("Coded interpretations"));
    auto* entry = new QGridLayout;
    txtCode = labelledBox(this, entry, 0, 1, "txtCode", QStringLiteral("Code"));
    txtCode->setReadOnly(true);
    txtDescription = labelledBox(this, entry, 1, 1, "txtDescription", QStringLiteral("Description"));
    txtInterpretation = new QPlainTextEdit(this);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    txtInterpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    entry->addWidget(captionLabel(this, QStringLiteral("Interpretation / Conclusion"), txtInterpretation), 2, 0, Qt::AlignTop);
    entry->addWidget(txtInterpretation, 2, 1);
    cmdAdd = namedButton(this, "cmdAdd", QStringLiteral("&ADD"));
    cmdEdit = namedButton(this, "cmdEdit", QStringLiteral("&EDIT"));
    cmdDel = namedButton(this, "cmdDel", QStringLiteral("&DEL"));
    cmdSave = namedButton(this, "cmdSave", QStringLiteral("&SAVE"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("CLOSE"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdNormal, 1);
    layout->addLayout(entry);
    layout->addLayout(buttonRow({cmdAdd, cmdEdit, cmdDel, cmdSave, cmdClose}));
    resize(twipsToPixels(8000), twipsToPixels(7600));

    txtInterpretation->installEventFilter(this);
    connect(grdNormal, &FlexGrid::Click, this, &frmNormalValues::chooseRow);
    connect(grdNormal, &FlexGrid::KeyDown, this, &frmNormalValues::chooseRow);
    connect(grdNormal, &FlexGrid::KeyUp, this, &frmNormalValues::chooseRow);
    connect(cmdAdd, &QPushButton::clicked, this, &frmNormalValues::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmNormalValues::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmNormalValues::cmdSave_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmNormalValues::cmdDel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmNormalValues::cmdClose_Click);
}

void frmNormalValues::Form_Load()
{
    txtCode->clear();
    txtDescription->clear();
    // Binds headings without rows. load_Normalvalues() returns early when the table is empty, and
    // the column titles are then already in place.
    grdNormal->setDataSource(QStringList{QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Interpretation")}, {});
    grdNormal->setFixedCols(1);
    load_Normalvalues();
}

void frmNormalValues::load_Normalvalues()
{
    auto rows = db().query(QStringLiteral("SELECT Code AS \"Code\", Description AS \"Description\", Interpretation AS \"Interpretation\" "
                                          "FROM Build_File..tbcoHSNormalValues ORDER BY Description"));
    if (rows.empty())
        return;
    // The row the user chose stays chosen, so that EDIT takes it.
    const QString code = grdNormal->TextMatrix(grdNormal->Row(), kCode);
    grdNormal->setDataSource(std::move(rows));
    grdNormal->setColAlignment(kCode, flexAlignCenterCenter);
    grdNormal->setColWidth(0, 300);
    grdNormal->setColWidth(kCode, 1000);
    grdNormal->setColWidth(kDescription, 5000);
    grdNormal->setColWidth(kInterpretation, 0);
    // Rows are matched by code, not by position, since the list is sorted by description: if a new
    // entry sorts ahead of the chosen one, row 4 is row 5 after the reload. The loop starts below
    // the fixed heading rows and stops at the first match.
    for (int r = grdNormal->FixedRows(); r < grdNormal->Rows(); ++r)
        if (grdNormal->TextMatrix(r, kCode) == code) {
            grdNormal->setCurrentCell(r, kCode);
            break;
        }
}

void frmNormalValues::chooseRow()
{
    guarded([this] {
        // Row and code are kept in locals, and the reload comes last, because it replaces the grid
        // contents that the boxes are filled from.
        const int row = grdNormal->Row();
        const QString code = grdNormal->TextMatrix(row, kCode);
        txtCode->setText(code);
        txtDescription->setText(grdNormal->TextMatrix(row, kDescription));
        // Reads the text from the table rather than from the hidden grid column, so the box shows
        // what is stored now.
        const auto found = db().query(QStringLiteral("SELECT Interpretation FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code});
        if (!found.empty())
            txtInterpretation->setPlainText(found.first().text(0).replace(QLatin1Char('`'), QLatin1Char('\'')));
        load_Normalvalues();
    });
}

// Nothing is written yet: "NEW" waits in the code box until cmdSave_Click() sends it. Choosing a
// grid row in between replaces it with that row's code.
void frmNormalValues::cmdAdd_Click()
{
    // The boxes keep the row shown, so that a new entry can start as its copy.
    txtCode->setText(QStringLiteral("NEW"));
    txtDescription->setFocus();
}

void frmNormalValues::cmdEdit_Click()
{
    if (grdNormal->TextMatrix(grdNormal->Row(), kCode).isEmpty()) {
        msgBox(QStringLiteral("Sorry no code to edit."), vbOKOnly);
        return;
    }
    chooseRow();
    // Both buttons stay disabled for the rest of this window's life; the next openWindow() builds
    // a new window with them enabled. The disabled code box still supplies its text to
    // cmdSave_Click().
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
    txtCode->setEnabled(false);
    txtDescription->setEnabled(true);
    txtInterpretation->setEnabled(true);
}

bool frmNormalValues::write(const QString& procedure, const QVariantList& args, const QString& failure)
{
    try {
        // commit() is reached only if the call has not thrown. DbError alone becomes a message
        // here; other exceptions pass on to the caller.
        platform::db::Transaction t(db());
        db().call(procedure, args);
        t.commit();
        return true;
    } catch (const platform::db::DbError& e) {
        msgBox(withReason(failure, e), vbCritical, QStringLiteral("Message"));
        return false;
    }
}

void frmNormalValues::cmdSave_Click()
{
    // The arguments go in the order code, description, interpretation. On failure the handler
    // returns before the boxes are cleared, so the typed text stays for another try.
    if (!write(QStringLiteral("Build_File..spHrt_SaveNormalValues"),
               {txtCode->text(), txtDescription->text(), withBackticks(txtInterpretation->toPlainText())},
               QStringLiteral("Data Not Successfully Saved.")))
        return;
    msgBox(QStringLiteral("Data Successfully Saved."), vbInformation, QStringLiteral("Message Alert!"));
    txtCode->clear();
    txtDescription->clear();
    txtInterpretation->clear();
    accept();
}

void frmNormalValues::cmdDel_Click()
{
    if (msgBox(QStringLiteral("Are you sure you want to delete?"), vbYesNo, QStringLiteral("Message")) != vbYes)
        return;
    if (!write(QStringLiteral("Build_File..spHrt_DeleteNormalValues"), {txtCode->text()}, QStringLiteral("Data Not Successfully Deleted!")))
        return;
    msgBox(QStringLiteral("Data Successfully Deleted!"), vbOKOnly, QStringLiteral("Message"));
    accept();
}

void frmNormalValues::cmdClose_Click()
{
    txtCode->clear();
    txtDescription->clear();
    reject();
}

bool frmNormalValues::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInterpretation && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Replaces a typed apostrophe, and returning true keeps the original character out of the
        // box. Pasted text does not pass this test, which is why cmdSave_Click() converts the
        // whole text as well.
        if (key->text() == QLatin1String("'")) {
            txtInterpretation->insertPlainText(QString(QChar(session::ReplaceApostrophe('\''))));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results::desk
