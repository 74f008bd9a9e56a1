/*
 * Writes the states of a row of check boxes into one string and sets them again from it. Boxes and
 * items are matched by position alone, so both functions need the list in the same order.
 */
#include "platform/ui/check_box_string.h"

#include <QStringList>

namespace platform::ui {

QString CheckBoxString(const QList<QCheckBox*>& boxes)
{
    QString text;
    for (const QCheckBox* box : boxes) {
        const Qt::CheckState state = box->checkState();
        // Qt numbers the partly checked state 1 and the checked state 2, the reverse of the stored
        // digits, so the states are mapped by hand.
        text += QLatin1Char(state == Qt::Checked ? '1' : state == Qt::PartiallyChecked ? '2' : '0');
        text += QLatin1Char('|');
    }
    return text;
}

void LoadCheckBoxString(const QString& text, const QList<QCheckBox*>& boxes)
{
    const QStringList items = text.split(QLatin1Char('|'));
    for (int i = 0; i < boxes.size(); ++i) {
        QCheckBox* box = boxes[i];
        bool ok = false;
        // A missing item leaves ok false, as an unreadable one does, and both clear the box.
        const int state = i < items.size() ? items[i].trimmed().toInt(&ok) : 0;
        if (!ok || state < 0 || state > 2) {
            box->setTristate(false);
            box->setCheckState(Qt::Unchecked);
            continue;
        }
        if (state == 2) {
            // The third state is reached only from a stored "2".
            box->setCheckState(Qt::PartiallyChecked);
            // The property keeps repeated loads from connecting the handler again.
            if (!box->property("grayedOnce").toBool()) {
                box->setProperty("grayedOnce", true);
                QObject::connect(box, &QCheckBox::stateChanged, box, [box](int now) {
                    if (now != Qt::PartiallyChecked)
                        box->setTristate(false);
                });
            }
        } else {
            box->setTristate(false);
            box->setCheckState(state == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }
}

} // namespace platform::ui
