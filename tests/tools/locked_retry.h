#pragma once
// The workers hammer one SQLite file from two processes, back to back, for
// far longer than any clerk would; on a loaded machine one of them can wait
// out the busy timeout. Such a transaction is tried again: the tests check
// the numbers drawn, not how long a starved writer waits.
#include "platform/db/error.h"

template <class Work>
void retryWhileLocked(Work work)
{
    for (int attempt = 1;; ++attempt) {
        try {
            work();
            return;
        } catch (const platform::db::DbError& e) {
            if (attempt == 5 || e.kind() != platform::db::DbError::Kind::Busy)
                throw;
        }
    }
}
