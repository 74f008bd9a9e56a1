/*
 * Edits the three markup percentages in one small dialog. The constructor fills the boxes from the
 * stored rows, and saving first checks every box, then writes all three inside a transaction and
 * closes the window. Boxes and markup ids are paired by position, so their order must agree
 * wherever they are listed.
 */
#include "session/frm_markup.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace session {
namespace {

using namespace platform::ui;

const QString kMessage = QStringLiteral("Message");

// Request entry prices with these values, so a box must hold a whole
// percentage: one or two digits, nothing else, never empty.
bool isStorablePercentage(const QString& text)
{
    // "0", "05" and "99" pass; an empty box, "100", "7.5" and "-1" do not. Callers trim first,
    // since a blank fails too.
    static const QRegularExpression percentage(QStringLiteral("^[0-9]{1,2}$"));
    return percentage.match(text).hasMatch();
}

// Same order as the boxes arrays in LoadMarkup and cmdSave_Click: stat, holiday, both.
const QString kMarkupIds[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

} // namespace

// A missing row and a row with empty text are different answers; saving relies on this to tell
// whether the row exists.
std::optional<QString> storedMarkup(platform::db::Connection& c, const QString& markupId)
{
    const auto rows = c.query(QStringLiteral("SELECT Markup FROM Cardio..tbhrtMarkup WHERE MarkupID = ?"), {markupId});
    if (rows.empty())
        return std::nullopt;
    return rows.first().text(u"Markup");
}

frmMarkup::frmMarkup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkup"));
    setWindowTitle(QStringLiteral("Markup Settings"));

    auto* boxes = new QGridLayout;
    auto addBox = [&](const char* name, const QString& caption, int row) {
        auto* box = labelledBox(this, boxes, row, 1, name, caption);
        box->setMaxLength(2);
        boxes->addWidget(new QLabel(QStringLiteral("%"), this), row, 2);
        return box;
    };
    txtStat_ = addBox("txtStat", QStringLiteral("STAT"), 0);
    txtHoliday_ = addBox("txtHoliday", QStringLiteral("HOLIDAY/SUNDAY/ AFTER 5PM"), 1);
    txtStatHoliday_ = addBox("txtStatHoliday", QStringLiteral("STAT/HOLIDAY/ SUNDAY/ AFTER 5PM"), 2);

    cmdSave_ = namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose_ = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttonRow({cmdSave_, cmdClose_}));

    connect(cmdSave_, &QPushButton::clicked, this, &frmMarkup::cmdSave_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    LoadMarkup();
}

void frmMarkup::LoadMarkup()
{
    QLineEdit* const boxes[] = {txtStat_, txtHoliday_, txtStatHoliday_};
    // One guard surrounds the whole loop, so a failed read ends it and the remaining boxes stay
    // empty. A box whose row is missing stays empty too and must be filled before saving.
    platform::ui::guarded([&] {
        auto& c = *state().gConnection;
        for (int i = 0; i < 3; ++i)
            if (const auto markup = storedMarkup(c, kMarkupIds[i]))
                boxes[i]->setText(*markup);
    });
}

void frmMarkup::cmdSave_Click()
{
    QLineEdit* const boxes[] = {txtStat_, txtHoliday_, txtStatHoliday_};
    // All boxes are checked before anything is written; the first bad one gets the focus with its
    // text selected for retyping.
    for (QLineEdit* box : boxes)
        if (!isStorablePercentage(box->text().trimmed())) {
            msgBox(QStringLiteral("Please enter the markup as a whole percentage from 0 to 99."), vbExclamation, kMessage);
            box->setFocus();
            box->selectAll();
            return;
        }
    auto& c = *state().gConnection;
    try {
        // The commit is reached only after the third call has gone through, so a failure at any
        // box commits none of them.
        platform::db::Transaction t(c);
        for (int i = 0; i < 3; ++i) {
            // The first argument tells the procedure whether the row exists. With no row for id 2
            // and 15 in its box, the call gets "0", "2", "15".
            const bool exists = storedMarkup(c, kMarkupIds[i]).has_value();
            c.call(QStringLiteral("sp_HrtMarkup"), {exists ? QStringLiteral("1") : QStringLiteral("0"), kMarkupIds[i], boxes[i]->text().trimmed()});
        }
        t.commit();
    } catch (const platform::db::DbError& e) {
        // A failed save keeps the window open with the typed values, ready for another try.
        msgBox(withReason(QStringLiteral("Data Not Successfully Saved."), e), vbOKOnly, kMessage);
        return;
    }
    msgBox(QStringLiteral("Data has been successfully saved."), vbOKOnly, kMessage);
    accept();
}

} // namespace session
