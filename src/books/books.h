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
#include <filesystem>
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
    // The edition's registry: its file, its table and what the system knows of it beside the cells
    // (books/registry_book.h).
    RegistryBook& registry(Edition edition, Registry registry);
    // The same, where it has been made (its first use): a look that must not make it; null otherwise.
    Journal* findJournal(Edition edition);
    RegistryBook* findRegistry(Edition edition, Registry registry);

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

// What the messages call the book of a data file that the books hold, before its file: "仕訳日記帳の",
// "次の伝票番号の", "貸借対照表（資産負債調）の", "損益計算書の".
std::string BookOfFile(std::string_view name);

// A data file that the books hold and no file holds written back, as the end of the program and a
// file created in its place do: a journal whole from its table (WriteBackHeldJournal), a registry as
// its file last held it (WriteBackHeldRegistry), a counter file as it last held it. Where it was
// deleted behind the program (DataFolder::deletedBehind), or, with `over` WriteBackOverReplaced (a file
// created in its place, the user having said yes to replacing what stands there), wherever no file
// holds what the books hold (DataFolder::heldByNoFile). Gives the message that says so; nothing for
// a file that holds what the books hold, or whose book holds nothing that no file does (an empty
// journal). No book is made. A write that fails fails with the message that says so, the cause below
// it.
std::optional<std::string> WriteBackHeldFile(Books& books, DataFolder& data, std::string_view name,
                                             DataFolder::OverDeleted over = DataFolder::OverDeleted::WriteBack);

// What the end of the program writes back before it ends: each journal and registry whose file was
// deleted behind the program (a counter file stays as it is: the next start's number follows its
// journal's last entry). A folder (or another entry that is no file) standing in the place of a file
// whose book the books hold cannot be written over: that is a failed line, naming what stands there
// and the road back (moved away, the end writes the book back). One line each: its message, and
// whether the write failed.
struct WrittenBack {
    std::string message;
    bool failed = false;
};
std::vector<WrittenBack> WriteBackAtTheEnd(Books& books, DataFolder& data);

// ---- a file created from the settings screen -------------------------------------------------

// What the settings screen's file creation meets under the chosen path, before it asks or writes
// anything: nothing there (create), a file there (replace: the question to ask first, since what it
// holds would be gone), or a folder or other entry that is no file (refuse: a file cannot replace
// it; the message names it and the road back).
struct CreationAsk {
    enum Kind { Create, Replace, Refuse } kind;
    std::string text;  // the question of Replace, the message of Refuse
};
CreationAsk AskBeforeCreating(const std::filesystem::path& chosen);

// What the file creation did: its message (empty: nothing to say), the edition whose journal took up
// the created file afresh (its journal or counter file: the journal screen shows it again; a registry
// that takes one up shows it through its watch), and the registry that kept its registrations not
// saved over the file created (the message says so; the screen adds the button that saves them).
struct Created {
    std::string message;
    std::optional<Edition> journalTakenUp;
    std::optional<std::pair<Edition, Registry>> keptRegistrations;
};

// Creates the chosen file, once the user has said yes to replacing what stands there (AskBeforeCreating).
// The rule of every data file, both editions:
// - a data file whose book the books hold and no file holds (deleted behind the program, replaced by
//   one that its load refused or that the books did not take up) is not created empty: it receives
//   what the books hold (WriteBackHeldFile), the message says so, and nothing is taken up;
// - otherwise the file is written empty, the name file with the user's name (`userName`) as its one
//   line (a journal, registry or counter file that held the name would take it for an entry, an
//   account code or a counter), through the data folder's write (checkSave first: a link to another
//   data file refuses it); a file outside the data files is written empty;
// - a book of a started edition whose file it is takes the created file up, so that the book and the
//   file agree and no later save writes the replaced data back: the journal loads it (LoadJournal,
//   its message given), the counter takes it up (CounterFileReplaced), a registry takes it up keeping
//   the registrations not saved (TakeUpRegistryFile), which the message names.
// A failure of the write fails with its own description.
Created CreateDataFile(Books& books, DataFolder& data, const std::filesystem::path& chosen, std::string_view userName);

}  // namespace qurel::books
