#pragma once
// The version of the books: what an edition's journal, its two registries and its rates hold, as one
// value that every reader records with what it computed or built over them (a ledger on its screen,
// a figure that a later press takes up) and compares, when it takes that up again, with the books as
// they are then: SameBooks is the one rule of "still the same books".
//
// The same books are the same cells. Every write moves the version of the table it writes, whatever
// text it writes; a load that brings back what the table held from its file keeps it (TableVersion),
// so a reload of the same file is no change to any reader, and a reload of a changed file, a posting
// or a registration is a change to every reader of what it changed. A reader's version holds the parts
// of the books it reads: a figure that no registry went into is still right after a registration.
#include <cstdint>
#include <optional>

#include "base/cell_table.h"
#include "books/table_file.h"
#include "books/tax_rule.h"

namespace qurel::books {

// The version of what a table held by the running system holds, the table being loaded from and
// saved to one data file (a journal, a registry). A version is a revision of the table
// (CellTable::revision) and names what the table held at that revision. A write gives what the table
// holds a version of its own, the revision after it; a load or a save of the table's file gives it:
// - a load of the bytes that the table's last load brought or its last save wrote, into a table that
//   nothing wrote since (its revision still the one after that step): the version it had, since the
//   load gives it the very cells it had (a load writes the same cells for the same bytes);
// - a save that writes the bytes that the last load brought or the last save wrote: the version of
//   those cells, since the file gives back the cells it was written from;
// - any other load: a version of its own; any other save: the version the table has.
// The bytes themselves are compared, not a digest of them. A missing file counts as bytes of their
// own (missing again, it has not changed). The header row,
// which no file holds, is no part of what a version names; no reader computes on it. Code page 932
// gives back one of two look-alike characters for both (cp932.h): a text read back so is the same
// text to the version.
class TableVersion {
public:
    // The version of what the table holds now.
    std::uint64_t of(const CellTable& table) const {
        return stepped_ && table.revision() == revisionAfter_ ? version_ : table.revision();
    }
    // The file's bytes (nullopt for a missing file) have been loaded into the table, which held
    // revision `before` when the load began.
    void loaded(const CellTable& table, std::uint64_t before, const std::optional<FileBytes>& bytes);
    // The table has been saved to its file, which now holds `bytes`.
    void saved(const CellTable& table, const FileBytes& bytes);
    // The bytes that the table's last step loaded, where that step was a load and nothing wrote the
    // table since: the table holds the very cells a load of them gives. Null otherwise (a save writes
    // cells that a load may give back as their look-alikes, cp932.h).
    const FileBytes* loadedBytesHeld(const CellTable& table) const {
        return stepped_ && loadedLast_ && table.revision() == revisionAfter_ && bytes_ ? &*bytes_ : nullptr;
    }

private:
    bool stepped_ = false;  // loaded or saved at least once
    bool loadedLast_ = false;  // the last step was a load
    std::uint64_t revisionAfter_ = 0;  // the table's revision right after its last load or save
    std::optional<FileBytes> bytes_;   // what that load brought or that save wrote
    std::uint64_t version_ = 0;        // the version of what the table held then
};

// The versions of an edition's two registries.
struct RegistriesVersion {
    std::uint64_t balanceSheet = 0;
    std::uint64_t incomeStatement = 0;
    bool operator==(const RegistriesVersion&) const = default;
};

// The books of an edition as a reader read them: the version of the journal, which every reader
// reads; the versions of the registries, where the reader reads them (openings, names); the tax
// edition's rates as the reader read them from their files, where it reads them (none in the no-tax
// edition, whose books hold no rates).
struct BooksVersion {
    std::uint64_t journal = 0;
    std::optional<RegistriesVersion> registries;
    std::optional<tax::TaxRates> rates;
};

// What a reader reads of the books besides the journal: the registries (openings, names), and the
// rates as it read them (none: it reads none, as in the no-tax edition).
struct BooksRead {
    bool registries = false;
    std::optional<tax::TaxRates> rates;
};

// Which parts of the books differ between two versions.
struct BooksChange {
    bool journal = false;
    bool registries = false;
    bool rates = false;
};
BooksChange ChangeOfBooks(const BooksVersion& then, const BooksVersion& now);

// Whether two versions are of the same books: the same journal, registries and rates.
bool SameBooks(const BooksVersion& a, const BooksVersion& b);

}  // namespace qurel::books
