#pragma once
// Our controls' screen-reader interfaces are Qt's interface of a widget with
// members of their own, made once by one factory when Qt first asks for the
// control: Qt's cache then keeps that one interface for it, and no factory
// asks Qt for the same control again.
class QAccessibleInterface;
class QWidget;
struct QMetaObject;

namespace platform::ui {

// A widget whose class is `type`, or derives from it, is answered by `make`.
// Once per program and type.
using AccessibleMaker = QAccessibleInterface* (*)(QWidget* widget);
void makeAccessible(const QMetaObject& type, AccessibleMaker make);

} // namespace platform::ui
