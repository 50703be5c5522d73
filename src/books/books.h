#pragma once
// The books of a run: each edition's journal with its voucher counter, and the four registries (the
// balance-sheet and income-statement registries of both editions). The running system holds one
// Books for the whole run (System::books); the screens show its tables and keep nothing of them.
//
// Each book is made at its first use (a run starts one edition). A journal is born empty; a registry
// is born as the table that the birth gives it (the default chart under the registry screen's
// headers: the accounts know how the chart is laid out in the registry's columns, so they give it),
// so a registry whose file no start has read reads as the default chart.
#include <map>
#include <optional>
#include <utility>

#include "base/cell_table.h"
#include "books/edition.h"
#include "books/journal.h"
#include "books/registry_book.h"

namespace qurel::books {

class Books {
public:
    // The table a registry is born as.
    using RegistryBirth = CellTable (*)(Edition edition, Registry registry);

    explicit Books(RegistryBirth birth) : birth_(birth) {}
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;

    // The edition's journal: its table, its counter and what the system knows of it beside them.
    Journal& journal(Edition edition);
    // Whether the edition's journal has been made (its first use): a look that must not make it.
    bool holdsJournal(Edition edition) const { return (edition == Edition::Tax ? taxJournal_ : noTaxJournal_).has_value(); }
    // The edition's registry: its file, its table and what the system knows of it beside the cells
    // (books/registry_book.h).
    RegistryBook& registry(Edition edition, Registry registry);

private:
    RegistryBirth birth_;
    std::optional<Journal> noTaxJournal_, taxJournal_;
    std::map<std::pair<Edition, Registry>, RegistryBook> registries_;
};

}  // namespace qurel::books
