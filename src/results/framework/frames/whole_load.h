#pragma once
// A result form whose load fails part way closes once the error is shown: it
// then holds only part of the stored result, and a save would write the part
// it missed back as empty.
#include <QDialog>
#include <QMetaObject>

namespace results {

template <class Load>
void loadWhole(QDialog& form, Load&& load)
{
    try {
        load();
    } catch (...) {
        QMetaObject::invokeMethod(&form, &QDialog::reject, Qt::QueuedConnection);
        throw;
    }
}

} // namespace results
