#pragma once
#include "hospital/outside_objects.h"
#include "platform/db/rows.h"

namespace hospital {

// Our code search over the Build_File catalogues, on the connection start-up hands it.
class CodeSearch : public clsTalvo {
public:
    void Initialize_Classes() override;
    bool SearchListing(const QString& key, int mode) override;

    // The mode's entries whose code or name begins with the text (all of them
    // for an empty text), as its pick list shows them: code first.
    // The rows of the list for what was typed; `limit` 0 answers them all.
    platform::db::Rows listing(int mode, const QString& filter, int limit = 0, int offset = 0);

private:
    bool findExact(int mode, const QString& key);
};

} // namespace hospital
