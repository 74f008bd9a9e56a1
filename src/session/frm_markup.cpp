#include "session/frm_markup.h"

#include "platform/db/error.h"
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
    static const QRegularExpression percentage(QStringLiteral("^[0-9]{1,2}$"));
    return percentage.match(text).hasMatch();
}

const QString kMarkupIds[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

} // namespace

frmMarkup::frmMarkup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkup"));
    setWindowTitle(QStringLiteral("Markup Settings"));

    auto* boxes = new QGridLayout;
    auto addBox = [&](const char* name, const QString& caption, int row) {
        auto* label = new QLabel(caption, this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(2);
        label->setBuddy(box);
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1);
        boxes->addWidget(new QLabel(QStringLiteral("%"), this), row, 2);
        return box;
    };
    txtStat_ = addBox("txtStat", QStringLiteral("STAT"), 0);
    txtHoliday_ = addBox("txtHoliday", QStringLiteral("HOLIDAY/SUNDAY/ AFTER 5PM"), 1);
    txtStatHoliday_ = addBox("txtStatHoliday", QStringLiteral("STAT/HOLIDAY/ SUNDAY/ AFTER 5PM"), 2);

    cmdSave_ = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {cmdSave_, cmdClose_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(cmdSave_, &QPushButton::clicked, this, &frmMarkup::cmdSave_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    LoadMarkup();
}

void frmMarkup::LoadMarkup()
{
    QLineEdit* const boxes[] = {txtStat_, txtHoliday_, txtStatHoliday_};
    platform::ui::guarded([&] {
        auto& c = *state().gConnection;
        for (int i = 0; i < 3; ++i) {
            const auto rows = c.query(QStringLiteral("SELECT Markup FROM Cardio..tbhrtMarkup WHERE MarkupID = ?"), {kMarkupIds[i]});
            if (!rows.empty())
                boxes[i]->setText(rows.first().text(u"Markup"));
        }
    });
}

void frmMarkup::cmdSave_Click()
{
    QLineEdit* const boxes[] = {txtStat_, txtHoliday_, txtStatHoliday_};
    for (QLineEdit* box : boxes)
        if (!isStorablePercentage(box->text().trimmed())) {
            msgBox(QStringLiteral("Please enter the markup as a whole percentage from 0 to 99."), vbExclamation, kMessage);
            box->setFocus();
            box->selectAll();
            return;
        }
    auto& c = *state().gConnection;
    try {
        platform::db::Transaction t(c);
        for (int i = 0; i < 3; ++i) {
            const bool exists =
                !c.query(QStringLiteral("SELECT Markup FROM Cardio..tbhrtMarkup WHERE MarkupID = ?"), {kMarkupIds[i]}).empty();
            c.call(QStringLiteral("sp_HrtMarkup"), {exists ? QStringLiteral("1") : QStringLiteral("0"), kMarkupIds[i], boxes[i]->text().trimmed()});
        }
        t.commit();
    } catch (const platform::db::DbError&) {
        msgBox(QStringLiteral("Data Not Successfully Saved."), vbOKOnly, kMessage);
        return;
    }
    msgBox(QStringLiteral("Data has been successfully saved."), vbOKOnly, kMessage);
    accept();
}

} // namespace session
