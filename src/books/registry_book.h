#pragma once
// A registry of accounts in the books (a balance-sheet or income-statement registry of an edition):
// its table of cells, and what the running system knows of it beside the cells.
#include <utility>

#include "base/cell_table.h"
#include "books/edition.h"

namespace qurel::books {

struct RegistryBook {
    explicit RegistryBook(CellTable born) : table(std::move(born)) {}

    // The screen's header row and the registry's rows; born as the default chart.
    CellTable table;
    // The edition's start took the registry's file up: the edition's books are in use, so a registry
    // file replaced on disk is taken up again (a run starts one edition).
    bool started = false;
    // A registration since the last save or load: the table holds what its file does not.
    bool unsaved = false;
};

}  // namespace qurel::books
