#pragma once
// Keyed values stored with a form for one control. Keys are compared without
// regard to case; a value equal to its default is not kept, so the stored
// data holds only what differs from a new control.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace controls {

class PropertyBag {
public:
    QVariant readProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;
    // Without a default (an invalid QVariant) every value but none is kept.
    void writeProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = QVariant());

    // The stored keys, in lower case, in the order they were first written.
    QStringList keys() const;

private:
    qsizetype indexOf(const QString& name) const;

    QList<std::pair<QString, QVariant>> entries_;
};

} // namespace controls
