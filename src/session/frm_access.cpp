/*
 * Checks a typed code against the stored one and keeps the outcome in canAccess_ for the opener to
 * read. Key presses in the box pass through the event filter: each one withdraws an earlier grant,
 * and Enter starts the check. The dialog then closes whether or not the code matched, so its
 * result code says nothing about access.
 */
#include "session/frm_access.h"

#include "platform/db/connection.h"
#include "platform/ui/handler_guard.h"
#include "session/session.h"

#include <QCryptographicHash>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace session {
namespace {

// Compares digests byte by byte to the end, so neither the time taken nor
// the lengths tell how much of a wrong code was right. A stored code that
// is empty matches nothing.
bool sameCode(const QString& typed, const QString& stored)
{
    // Without this, an empty entry would equal an empty stored code and be let in.
    if (stored.isEmpty())
        return false;
    // Hashing first gives two arrays of 32 bytes whatever the lengths of the texts, so the loop
    // can index both by the size of one.
    const QByteArray a = QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256);
    // Differing bits are gathered with OR, so a later equal byte cannot cancel an earlier
    // difference; volatile keeps each round's read and write in place.
    volatile unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

frmAccess::frmAccess(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAccess"));
    setWindowTitle(QStringLiteral("ENTER PASSWORD : "));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    txtPassword = new QLineEdit(frame);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtPassword->setAccessibleName(QStringLiteral("ENTER PASSWORD"));
    txtPassword->installEventFilter(this);
    (new QVBoxLayout(frame))->addWidget(txtPassword);
    (new QVBoxLayout(this))->addWidget(frame);
}

bool frmAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        canAccess_ = false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            checkCode();
            // Returning true stops Enter here, so neither the line edit nor the dialog handles it
            // a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAccess::checkCode()
{
    // The typed code leaves the box before anything else happens.
    const QString typed = txtPassword->text();
    txtPassword->clear();
    // A failed query, a missing row or a null code leaves canAccess_ at the false set by the key
    // press.
    platform::ui::guarded([&] {
        const auto rows = userConnection().query(
            QStringLiteral("SELECT OPDPassword FROM PATIENT_DATA..tbHospitalInfo ORDER BY HospitalInfoID LIMIT 1"));
        if (!rows.empty() && !rows.first().isNull(u"OPDPassword"))
            canAccess_ = sameCode(typed, rows.first().text(u"OPDPassword"));
    });
    accept();
}

} // namespace session
