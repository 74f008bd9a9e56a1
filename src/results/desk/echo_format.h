#pragma once
// A chooser between the adult and the pediatric echo result forms by their
// two reading doctors' layouts; its pictures open the form's shared instance.
#include <QDialog>

class QToolButton;

namespace results::desk {

class EchoFormat : public QDialog {
    Q_OBJECT
public:
    EchoFormat();
    QToolButton *picPellister, *picQuillane;
};

} // namespace results::desk
