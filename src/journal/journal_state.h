#pragma once
// What a journal screen keeps besides its controls, for the whole run.
#include <optional>

namespace qurel::journal {

struct JournalState {
    std::optional<int> recalledRow;  // set: a recalled entry awaits its correction
    // The last load of the journal file failed on a file that exists: the grid does not hold what
    // the file holds, so nothing may be stored (a store rewrites the file from the grid) until a
    // load succeeds.
    bool loadRefused = false;
};

}  // namespace qurel::journal
