/*
 * Keeps groups of three exclusive radio buttons and translates between the checked button and a
 * one-letter code. The button ids 0 to 2 index both the code and the caption arrays, so code() and
 * show() meet on the id. Clearing a group goes through one helper, whether show() asks for it or a
 * double-click caught by the event filter.
 */
#include "results/vascular/doppler_triples.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

namespace results {

namespace {

// Normal, Abnormal, Absent.
const char* const kCodes[3] = {"A", "B", "C"};
const char* const kChoices[3] = {"Normal", "Abnormal", "Absent"};

void setChecked(QButtonGroup& triple, QAbstractButton* option, bool checked)
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // change and restored right after.
    triple.setExclusive(false);
    option->setChecked(checked);
    triple.setExclusive(true);
}

} // namespace

DopplerTriples::DopplerTriples(QWidget* parent, int count, const std::function<QString(int k)>& artery) : QObject(parent)
{
    for (int k = 0; k < count; ++k) {
        auto* triple = new QButtonGroup(this);
        for (int c = 0; c < 3; ++c) {
            auto* option = new QRadioButton(parent);
            // For k = 2 and c = 1 the index is 7, which is also the option's position in options_.
            option->setObjectName(QStringLiteral("optDop1_%1").arg(3 * k + c));
            option->setAccessibleName(QStringLiteral("%1 %2").arg(artery(k), QLatin1String(kChoices[c])));
            option->installEventFilter(this);
            triple->addButton(option, c);
            options_.push_back(option);
        }
        triples_.push_back(triple);
    }
}

QLabel* DopplerTriples::caption(QWidget* parent) { return new QLabel(QStringLiteral("Normal   Abnormal   Absent"), parent); }

QString DopplerTriples::code(int k) const
{
    const int chosen = triples_[k]->checkedId();
    return chosen < 0 ? QString() : QLatin1String(kCodes[chosen]);
}

void DopplerTriples::show(int k, const QString& code, bool otherClears)
{
    QButtonGroup& triple = *triples_[k];
    for (int c = 0; c < 3; ++c)
        if (code == QLatin1String(kCodes[c])) {
            triple.button(c)->setChecked(true);
            return;
        }
    if (otherClears)
        for (QAbstractButton* option : triple.buttons())
            setChecked(triple, option, false);
}

bool DopplerTriples::eventFilter(QObject* watched, QEvent* event)
{
    // Consuming the event keeps the button from taking it as another press, which would check the
    // option again on release.
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* option = static_cast<QRadioButton*>(watched);
        setChecked(*option->group(), option, false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace results
