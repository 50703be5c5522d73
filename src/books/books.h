#pragma once
// The books of a run: each edition's journal with its voucher counter, and the four registries (the
// balance-sheet and income-statement registries of both editions), and each journal's index for the
// version it holds. The running system holds one Books for the whole run (System::books); the screens
// show its tables and keep nothing of them.
//
// Each book is made at its first use (a run starts one edition), born as the table that its birth
// gives it: a journal without entries under its screen's headers; a registry as the default chart
// under the registry screen's headers (the accounts know how the chart is laid out in the registry's
// columns, so they give it), so a registry whose file no start has read reads as the default chart.
// So no screen writes into a book's table as it is made, and making one moves no version.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "base/cell_table.h"
#include "books/books_version.h"
#include "books/data_files.h"
#include "books/edition.h"
#include "books/engine/journal_index.h"
#include "books/journal.h"
#include "books/registry_book.h"

namespace qurel::books {

class Books {
public:
    // The table a registry is born as, and the table a journal is born as (its header row as its
    // screen heads the columns; none: an empty header row).
    using RegistryBirth = CellTable (*)(Edition edition, Registry registry);
    using JournalBirth = CellTable (*)(Edition edition);

    explicit Books(RegistryBirth registryBirth, JournalBirth journalBirth = nullptr)
        : registryBirth_(registryBirth), journalBirth_(journalBirth) {}
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;

    // The edition's journal: its table, its counter and what the system knows of it beside them.
    Journal& journal(Edition edition);
    // Whether the edition's journal has been made (its first use): a look that must not make it.
    bool holdsJournal(Edition edition) const { return (edition == Edition::Tax ? taxJournal_ : noTaxJournal_).has_value(); }
    // The edition's registry: its file, its table and what the system knows of it beside the cells
    // (books/registry_book.h).
    RegistryBook& registry(Edition edition, Registry registry);

    // The index of the edition's journal (books/engine/journal_index.h) as its table holds it now, for
    // every computation over it: the whole journal, over JournalViewOf (and refused as it is). One index
    // per version of the journal: built by the first reader of a version and handed to every later one
    // while the journal's version stays that one (a load of the same bytes keeps it); a posting, a
    // correction, a load of other bytes or any other write of the table gives the journal another
    // version, and its next reader a new index.
    std::shared_ptr<const JournalIndex> journalIndex(Edition edition, const DataFolder& data);

    // The version of the edition's books as a reader reads them now: the journal's and, where the
    // reader reads them, the two registries' (each as its loads, saves and writes left it), with the
    // rates the reader read. A reader records it with what it computes or builds and takes that up
    // again only over the same books (SameBooks). Making a screen that shows a book moves no version.
    BooksVersion version(Edition edition, const BooksRead& read);

private:
    RegistryBirth registryBirth_;
    JournalBirth journalBirth_;
    std::optional<Journal> noTaxJournal_, taxJournal_;
    // Each journal's index and the version of the journal it was built over.
    struct HeldIndex {
        std::uint64_t version = 0;
        std::shared_ptr<const JournalIndex> index;
    };
    HeldIndex noTaxIndex_, taxIndex_;
    std::map<std::pair<Edition, Registry>, RegistryBook> registries_;
};

// A data file that the books hold over a deletion behind the program (DataFolder::deletedBehind)
// written back, as the end of the program and a file created in its place do: a journal whole from its
// table (WriteBackDeletedJournal), a registry as its file last held it (WriteBackDeletedRegistry), a
// counter file as it last held it. Gives the message that says so; nothing for a file that was not
// deleted so, or that holds nothing a book does not (an empty journal). A write that fails fails with
// the message that says so, the cause below it.
std::optional<std::string> WriteBackDeletedFile(Books& books, DataFolder& data, std::string_view name);

// What the end of the program writes back before it ends: each journal and registry whose file was
// deleted behind the program (a counter file stays as it is: the next start's number follows its
// journal's last entry). One line each: its message, and whether the write failed.
struct WrittenBack {
    std::string message;
    bool failed = false;
};
std::vector<WrittenBack> WriteBackAtTheEnd(Books& books, DataFolder& data);

}  // namespace qurel::books
