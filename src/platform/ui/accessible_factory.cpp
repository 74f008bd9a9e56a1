/*
 * Keeps one program-wide list that pairs class names with maker functions: makeAccessible adds a
 * pair, and ourInterface answers Qt's requests by looking the class name up in it.
 */
#include "platform/ui/accessible_factory.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>
#include <vector>

namespace platform::ui {
namespace {

struct Made {
    const char* className;
    AccessibleMaker make;
};

std::vector<Made>& made()
{
    static std::vector<Made> list;
    return list;
}

// Qt asks with each class name of the object in turn, the most derived first.
QAccessibleInterface* ourInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const Made& m : made())
        if (className == QLatin1String(m.className))
            return m.make(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void makeAccessible(const QMetaObject& type, AccessibleMaker make)
{
    for (const Made& m : made())
        if (m.make == make && qstrcmp(m.className, type.className()) == 0)
            return;
    // Stores the name's pointer, not a copy, so the meta-object must live as long as the program.
    made().push_back({type.className(), make});
    QAccessible::installFactory(ourInterface);
}

} // namespace platform::ui
