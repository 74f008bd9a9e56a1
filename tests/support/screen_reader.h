#pragma once
// A screen reader listening, as Qt's own accessibility tests stand in for
// one: accessibility made active on the platform, so that the controls
// report their changes, and every change heard is read through the
// interface it names, as a reader reads it.
#include <QAccessible>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace support {

class ScreenReader {
public:
    struct Heard {
        QAccessible::Event type = QAccessible::InvalidEvent;
        QPointer<QObject> object;
        // What the reader read of it: the name and role of the interface it names.
        QString name;
        QAccessible::Role role = QAccessible::NoRole;
    };

    ScreenReader()
    {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&ScreenReader::hear);
        platform()->setActive(true);
    }
    ~ScreenReader()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard().clear();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    static const std::vector<Heard>& events() { return heard(); }
    static void clear() { heard().clear(); }
    // The events of `type` heard about `object`.
    static std::vector<Heard> about(const QObject* object, QAccessible::Event type)
    {
        std::vector<Heard> out;
        for (const Heard& h : heard())
            if (h.object == object && h.type == type)
                out.push_back(h);
        return out;
    }

private:
    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static std::vector<Heard>& heard()
    {
        static std::vector<Heard> list;
        return list;
    }
    static void hear(QAccessibleEvent* event)
    {
        Heard h;
        h.type = event->type();
        h.object = event->object();
        // A reader asks nothing of an object on its way out.
        if (event->type() != QAccessible::ObjectDestroyed)
            if (QAccessibleInterface* spoken = event->accessibleInterface(); spoken && spoken->isValid()) {
                h.name = spoken->text(QAccessible::Name);
                h.role = spoken->role();
            }
        heard().push_back(h);
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace support
