#pragma once
// An edition's journal in the books: the table of its entries and its voucher counter, with the rules
// of which row an entry goes to, how an entry (a posting or a correction) is stored in the journal
// file and taken back when that fails, how the counter moves on, and how the journal and counter files
// are loaded. Nothing here knows a screen: the journal screens map their boxes to a JournalEntry and
// show the table and the counter.
//
// Voucher numbers. Row r of the table holds the entry with voucher number r (1 to 5999). The counter
// text (as read from the counter file, set by the edition start) is read as a whole number: empty, no
// number or below 1 counts as 1, and when the row it names or a later row holds an entry it becomes
// one past the last row that holds one. So a new posting never lands on an entry, and the counter
// never goes back. A correction rewrites the row it corrects alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell_table.h"
#include "books/books_version.h"
#include "books/table_book.h"
#include "books/table_watch.h"
#include "books/data_files.h"
#include "books/edition.h"
#include "books/journal_view.h"

namespace qurel::books {

// How the user takes the journal and counter files up again: the menu's journal button loads both.
inline constexpr std::string_view kOpenJournalAgain = "メニューから開き直してください";

// The first row of the table that holds an entry: row 0 is the header row.
inline constexpr int kFirstEntryRow = 1;

// What the two editions' journals differ in, besides their layout (JournalLayoutOf).
struct JournalRules {
    std::string_view journalFile, counterFile;
    // What a load says while the journal file is not made yet (its caller adds how the user makes it).
    std::string_view missingJournalNotice;
    // Whether storing a correction rewrites the counter file with the next new number.
    bool correctionWritesCounter;
};
const JournalRules& JournalRulesOf(Edition edition);

// Whether the journal table may be stored from and computed over, as the last load or write-back left
// it. Only the loads and the write-back move it (LoadJournal, WriteBackHeldJournal; a store is refused
// while it is Refused, and leaves it Taken); every rule that depends on it reads this value. What the
// books hold of the journal file beside it, and whether that file was deleted behind the program
// since, the data folder tells (DataFolder::deletedBehind, heldByNoFile).
enum class JournalFile {
    // The table holds the journal that the program holds: what the journal file held when the books
    // last took it up or wrote it (a file missing since was deleted behind the program, and the table
    // keeps that journal for the next store, or the end of the program, to write back whole), or,
    // where they took up none, the first day's empty journal, which the first store creates.
    Taken,
    // The last load failed on a file that exists (refused, or longer than the table): the table does
    // not hold what the file holds, so nothing may be stored (a store rewrites the file from the table)
    // and nothing computed over it until a load succeeds, or a file created in its place receives the
    // journal held. The table keeps the journal it held: once that file is gone, a journal that the
    // books took up or wrote takes the road of a file deleted behind the program; the first day's road
    // is for a journal never taken up, or one that holds no entry.
    Refused,
};

struct JournalEntry;
struct StoredEntry;
class CounterRead;

// An edition's journal as the running system holds it. What it holds changes only through the books'
// functions below (the start, the loads, the stores, the write-back at the end); everyone else reads
// it, and the journal screen's grid shows its table.
class Journal : public TableBook {
public:
    // An empty journal: the header row empty too.
    explicit Journal(Edition edition);
    // A journal born as the table given: the header row as its screen heads its columns, no entry.
    Journal(Edition edition, CellTable born);

    Edition edition() const { return edition_; }
    // The table (TableBook::table): the header row and the entry rows 1 to 5999, a cell for each
    // column of the edition's layout; the journal screen's grid shows it read-only. Its file is the
    // edition's journal file (JournalRulesOf), its version moves with its loads, stores and writes.
    // The next new voucher number as last set: the counter file's text as the edition start or a load
    // read it (a load moves it on at once, NextVoucherNumber), then the number after each store.
    const std::string& counter() const { return counter_; }
    // Whether the table may be stored from and computed over (see JournalFile).
    JournalFile fileState() const { return file_; }
    // The edition's start took up the counter: the edition's books are in use, so a journal or counter
    // file replaced on disk is taken up again (a run starts one edition).
    bool started() const { return started_; }

private:
    friend struct JournalSteps;
    friend void StartJournal(Journal& journal, DataFolder& data, const CounterRead& counter);
    friend StoredEntry StoreEntry(Journal& journal, DataFolder& data, const JournalEntry& entry,
                                  std::optional<int> corrected, std::string_view takeUpAgain);
    friend std::optional<std::string> LoadJournal(Journal& journal, DataFolder& data,
                                                  std::string_view missingJournalRoad);
    friend void CounterFileReplaced(Journal& journal, DataFolder& data);
    friend std::optional<std::string> WriteBackHeldJournal(Journal& journal, DataFolder& data,
                                                           DataFolder::OverDeleted over);

    Edition edition_;
    std::string counter_;
    JournalFile file_ = JournalFile::Taken;
    bool started_ = false;
};

// ---- voucher numbers -------------------------------------------------------------------------

bool RowHoldsEntry(const CellTable& journal, int row);
// The last row that holds an entry; 0 when the journal is empty.
int LastEntryRow(const CellTable& journal);
int EntryCount(const CellTable& journal);
// The next new voucher number for a counter text (see the head of this file).
int NextVoucherNumber(std::string_view counterText, const CellTable& journal);
// The next new voucher number of the journal's own counter.
int NextVoucherNumber(const Journal& journal);
// The row that a recall names: a voucher number 1 to 5999 whose row holds an entry; none otherwise.
std::optional<int> RecalledRow(std::string_view typed, const CellTable& journal);
// The same in the journal, which refuses the recall (Refusal naming the file) where its last load was
// refused: the table does not hold what the journal file holds.
std::optional<int> RecalledRow(std::string_view typed, const Journal& journal, const DataFolder& data);

// ---- storing an entry ------------------------------------------------------------------------

// One side of an entry: the account's code and name, and its tax class (empty: none, and always in
// the no-tax edition).
struct EntryAccount {
    int code = 0;
    std::string name;
    std::string taxClass;
};

// An entry as it is stored; its voucher number is the row it goes to.
struct JournalEntry {
    std::int32_t date = 0;
    EntryAccount debit, credit;
    std::int32_t yen = 0;
    std::string description;  // as typed: a TAB or a line end becomes a blank in the cell
};

// The cells of the entry in the given row, one for each column of the edition's layout.
std::vector<std::string> EntryCells(Edition edition, const JournalEntry& entry, int row);

// What a store did once the entry is in the table and the journal file: its row, and, where the
// counter file could not be rewritten with the next number after it, why (the entry is stored all
// the same).
struct StoredEntry {
    int row;
    std::optional<std::string> counterFailure;
};

// Stores the entry: over the row `corrected` (a correction), else as a new entry at the next new
// voucher number. In this order: every check that can refuse it (Refusal: a journal whose load was
// refused, a full journal; RewriteRefused: a journal or counter file that is not what was taken up,
// `takeUpAgain` ending its text; Failure: a cell that code page 932 cannot hold), then the row and the
// journal file, then the counter. A refusal leaves the table and both files as they were; a failed
// rewrite of the journal file puts the row's earlier cells back, so that the table keeps holding what
// the file holds. The counter then holds one past a new entry, or after a correction the next new
// number as it stood; the counter file is rewritten with it unless the store is a correction of an
// edition that leaves the counter file alone then. The watch sees the journal file's rewrite.
StoredEntry StoreEntry(Journal& journal, DataFolder& data, const JournalEntry& entry, std::optional<int> corrected,
                       std::string_view takeUpAgain);

// ---- the journal and counter files -----------------------------------------------------------

// The journal that the program holds, as the messages name it: "このプログラムが持っている仕訳（3 件）".
std::string HeldEntries(const Journal& journal);

// What ReadCounterFile read of the counter file, for the take-up that follows it: only the read makes
// one, so a take-up takes what the data folder found.
class CounterRead {
public:
    const std::string& text() const { return text_; }

private:
    friend CounterRead ReadCounterFile(const Journal& journal, DataFolder& data);
    explicit CounterRead(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// Reads the edition's counter file for the journal, the one read of it (the data folder records it):
// its first line, "" for a missing file or one of zero bytes. A file that cannot be read fails, naming
// it. The journal does not change.
CounterRead ReadCounterFile(const Journal& journal, DataFolder& data);

// The edition start's take-up of the counter text that ReadCounterFile read, once every file of the
// edition has been read and checked: the counter holds it as read (a load moves it on), and the
// journal counts as started. The journal file is not read: the menus' journal and statements
// buttons load it.
void StartJournal(Journal& journal, DataFolder& data, const CounterRead& counter);

// Loads the journal file into the table and the counter file into the counter. Afterwards the table
// equals the file: line i in row i, every row past the file's last line empty, and the journal's file
// is Taken. A load that fails on a file that exists (refused, or longer than the table) leaves the
// table as it was and the journal's file Refused: every store, and every computation over the
// journal, is refused until a later load succeeds; the failure goes on to the caller. A missing file
// refuses no store:
// - where the books hold a journal taken up from the file or written there, the file was deleted
//   behind the program (DataFolder::deletedBehind; a refused load in between changes nothing of it):
//   the table keeps that journal, and the load gives the message that says so; the next store writes
//   the journal back whole;
// - otherwise it is the first day: the table is an empty journal, and the load fails as a Notice that
//   says that the file is not made yet (missingJournalNotice) and how the user makes it
//   (`missingJournalRoad`, which the screens give: it names their buttons).
// A counter file that cannot be read counts as an unusable counter, and the load says so in a message
// that names the file and the cause; the stores that rewrite the counter file stay refused until it is
// mended and loaded again. Otherwise the counter moves on at once (NextVoucherNumber). Gives the
// message for the user where there is one; the watch sees the table's bulk step.
std::optional<std::string> LoadJournal(Journal& journal, DataFolder& data, std::string_view missingJournalRoad = {});

// The counter file has been replaced: the counter takes it up again.
void CounterFileReplaced(Journal& journal, DataFolder& data);

// ---- the journal as it is read -------------------------------------------------------------

// The journal as the ledgers and statements read it. Where the last load of the journal file was
// refused (a file that exists but could not be read), the table is not the journal: the view is
// refused too (Refusal naming the file), before anything is computed.
JournalView JournalViewOf(const Journal& journal, const DataFolder& data);

// ---- the end of the program ------------------------------------------------------------------

// A journal taken up from its file or written there, whose file was deleted behind the program since
// (DataFolder::deletedBehind), holds entries that no file holds; the program does not end without
// them, and a file created in its place receives them, as it does where the file was replaced since by
// one that the books did not take up (DataFolder::heldByNoFile: `over` WriteBackOverReplaced, the user
// having said yes to replacing what stands there). Writes the journal back whole, as the next store
// would (the counter file stays as it is: the next start's number follows the journal's last entry all
// the same), and gives the message that says so. Nothing where there is nothing to write back: the
// file holds what the books hold, the books took up no journal file, the journal holds no entry. A
// rewrite that fails leaves the file as it was and fails with a message that says so, the cause below
// it.
std::optional<std::string> WriteBackHeldJournal(Journal& journal, DataFolder& data,
                                                DataFolder::OverDeleted over = DataFolder::OverDeleted::WriteBack);

}  // namespace qurel::books
