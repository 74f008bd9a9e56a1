#pragma once
#include "hospital/outside_objects.h"
#include "platform/db/rows.h"

namespace hospital {

// Our section search: coded interpretations, in-patients and file numbers.
class SectionSearch : public clsOrbicle {
public:
    void Initialize_Classes() override;
    bool SearchListing(const QString& key, int list, bool showList) override;
    bool PatientListing(const QString& lastName, int list, bool showList) override;
    bool FileNumFound(const QString& fileNum) override;

    // What list 201, 205 or 206 shows for the typed text: key first.
    platform::db::Rows listing(int list, const QString& filter);

private:
    bool findExact(int list, const QString& key);
    bool pick(int list, const QString& title, const QStringList& headings, const QString& filter, bool showList);
};

} // namespace hospital
