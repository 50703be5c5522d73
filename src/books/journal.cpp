#include "books/journal.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "base/failure.h"
#include "books/cp932.h"
#include "books/journal_layout.h"
#include "books/numbers.h"
#include "books/table_file.h"

namespace qurel::books {

namespace {

constexpr std::string_view kNoTaxJournalNotYet = "仕訳日記帳のファイル data03ca.txt はまだありません";
constexpr std::string_view kTaxJournalNotYet = "仕訳日記帳のファイル data03ca2.txt がまだありません";

}  // namespace

const JournalRules& JournalRulesOf(Edition edition) {
    static const JournalRules noTax{
        .journalFile = files::journal,
        .counterFile = files::counter,
        .missingJournalNotice = kNoTaxJournalNotYet,
        .correctionWritesCounter = true,
    };
    static const JournalRules tax{
        .journalFile = files::taxJournal,
        .counterFile = files::taxCounter,
        .missingJournalNotice = kTaxJournalNotYet,
        .correctionWritesCounter = false,
    };
    return edition == Edition::Tax ? tax : noTax;
}

Journal::Journal(Edition e) : Journal(e, CellTable(kJournalEntryRows + 1, JournalLayoutOf(e).description + 1)) {}

Journal::Journal(Edition e, CellTable born) : TableBook(JournalRulesOf(e).journalFile, std::move(born)), edition_(e) {
    if (table_.rows() != kJournalEntryRows + 1 || table_.cols() != JournalLayoutOf(e).description + 1)
        throw ProgramError("a journal table has the header row, 5999 entry rows and a cell for each column");
}

// ---- voucher numbers -------------------------------------------------------------------------

bool RowHoldsEntry(const CellTable& journal, int row) {
    for (int col = 0; col < journal.cols(); ++col)
        if (!journal.text(row, col).empty()) return true;
    return false;
}

int LastEntryRow(const CellTable& journal) {
    for (int row = journal.rows() - 1; row >= kFirstEntryRow; --row)
        if (RowHoldsEntry(journal, row)) return row;
    return 0;
}

int EntryCount(const CellTable& journal) {
    int count = 0;
    for (int row = kFirstEntryRow; row < journal.rows(); ++row)
        if (RowHoldsEntry(journal, row)) ++count;
    return count;
}

int NextVoucherNumber(std::string_view counterText, const CellTable& journal) {
    // A counter that names no journal row (no number, below 1, beyond the last row) is unusable and
    // counts as 1, which the journal's last entry then moves on.
    int counter = ReadInt32(counterText).value_or(1);
    if (counter < kFirstEntryRow || counter >= journal.rows()) counter = 1;
    return std::max(counter, LastEntryRow(journal) + 1);
}

int NextVoucherNumber(const Journal& journal) { return NextVoucherNumber(journal.counter(), journal.table()); }

std::optional<int> RecalledRow(std::string_view typed, const CellTable& journal) {
    const auto number = ReadInt16(typed);
    if (!number) return std::nullopt;
    const int row = *number;
    if (row < kFirstEntryRow || row >= journal.rows() || !RowHoldsEntry(journal, row)) return std::nullopt;
    return row;
}

namespace {

// What a journal whose last load was refused cannot do, and the road back, naming the file.
Refusal LoadRefused(const Journal& journal, const DataFolder& data, std::string_view cannot) {
    return Refusal("仕訳日記帳のファイルを読み込めなかったため、" + std::string(cannot) +
                   "。ファイルを直してから、メニューから開き直してください: " +
                   data.file(JournalRulesOf(journal.edition()).journalFile).string());
}

}  // namespace

std::optional<int> RecalledRow(std::string_view typed, const Journal& journal, const DataFolder& data) {
    if (journal.fileState() == JournalFile::Refused) throw LoadRefused(journal, data, "呼び出せません");
    return RecalledRow(typed, journal.table());
}

// ---- storing an entry ------------------------------------------------------------------------

std::vector<std::string> EntryCells(Edition edition, const JournalEntry& entry, int row) {
    const auto& c = JournalLayoutOf(edition);
    std::vector<std::string> cells(static_cast<std::size_t>(c.description + 1));
    auto cell = [&cells](int col) -> std::string& { return cells[static_cast<std::size_t>(col)]; };
    cell(c.voucher) = std::to_string(row);
    cell(c.date) = std::to_string(entry.date);
    cell(c.debitCode) = std::to_string(entry.debit.code);
    cell(c.debitName) = entry.debit.name;
    cell(c.creditCode) = std::to_string(entry.credit.code);
    cell(c.creditName) = entry.credit.name;
    if (c.debitClass != kNoColumn) cell(c.debitClass) = entry.debit.taxClass;
    if (c.creditClass != kNoColumn) cell(c.creditClass) = entry.credit.taxClass;
    cell(c.amount) = AmountText(entry.yen);
    cell(c.description) = FileCellText(entry.description);
    return cells;
}

namespace {

// The row that the store writes: the corrected row, else the next new voucher number. A journal that
// could not be loaded, or one without a free row, refuses the store.
int TargetRow(const Journal& journal, const DataFolder& data, std::optional<int> corrected) {
    if (journal.fileState() == JournalFile::Refused) throw LoadRefused(journal, data, "登録できません");
    const int row = corrected ? *corrected : NextVoucherNumber(journal);
    if (row >= journal.table().rows())
        throw Refusal("仕訳日記帳がいっぱいです（" + std::to_string(EntryCount(journal.table())) +
                      " 件）。これ以上登録できません");
    return row;
}

// Every cell must be one that the journal file can hold; nothing is written otherwise.
void CheckStorable(const std::vector<std::string>& cells, int row, const std::filesystem::path& journalFile) {
    for (std::size_t col = 0; col < cells.size(); ++col)
        if (!Cp932CanHold(cells[col]))
            throw Failure("保存できない文字があります（" + std::to_string(row) + " 行 " + std::to_string(col + 1) +
                          " 列）: " + journalFile.string());
}

}  // namespace

// What the books' functions change of a journal beside what they read of it: its table with its
// version and watch, and its counter.
struct JournalSteps {
    // The counter file into the counter, as the journal loads: the next posting rewrites the counter
    // file that was taken up. An unreadable counter file counts as an unusable counter; what the load
    // then says names the file and the cause, as the edition start does, and what a store that
    // rewrites the counter does meanwhile, as the store's own check finds it: a file that is there,
    // recorded as not read, refuses it (the program never writes over what it could not read); where
    // no file stands under the name (a folder in its place), the entry is stored and the counter is
    // not. The counter then moves on to the next new voucher number.
    static std::optional<std::string> takeUpCounter(Journal& journal, DataFolder& data) {
        const auto& counterFile = JournalRulesOf(journal.edition_).counterFile;
        std::string stored;
        std::optional<std::string> unread;
        try {
            stored = ReadCounterFile(journal, data).text();
            data.tookUp(counterFile);
        } catch (const Failure& failure) {
            bool storesRefused = false;
            try {
                data.checkRewrite(counterFile, RoadBack{});
            } catch (const Failure&) {
                storesRefused = true;
            }
            unread = std::string("次の伝票番号のファイルを読み込めません。ファイルを直してから、メニューから開き直してください") +
                     (storesRefused ? "（それまで、伝票番号を保存する登録はできません）。\n"
                                    : "（それまで、仕訳は登録できますが、次の伝票番号は保存されません）。\n") +
                     failure.what();
        }
        journal.counter_ = std::move(stored);
        journal.counter_ = std::to_string(NextVoucherNumber(journal));
        return unread;
    }

    // The rows of the journal file into the table, recorded for the books' version once they are in.
    // Bytes that the table holds already (its last load brought them, and nothing wrote it since) leave
    // it as it is: a load of them gives the very cells it holds.
    static void replaceRows(Journal& journal, DataFolder& data, const TableText& table) {
        const std::uint64_t began = journal.table_.revision();
        {
            WatchedStep step(journal.watch_);
            if (!table.known())
                ReplaceTableCells(table, data.file(JournalRulesOf(journal.edition_).journalFile), journal.table_);
        }
        journal.version_.loaded(journal.table_, began, table.bytes());
    }
};

StoredEntry StoreEntry(Journal& journal, DataFolder& data, const JournalEntry& entry, std::optional<int> corrected,
                       std::string_view takeUpAgain) {
    const auto& rules = JournalRulesOf(journal.edition_);
    const bool writesCounter = !corrected || rules.correctionWritesCounter;
    const int row = TargetRow(journal, data, corrected);
    // Both files that the store rewrites are checked, once each, before either is written: for a link
    // to another data file and for a change since it was taken up.
    BookWrite<Journal> journalWrite = CheckBookWrite(journal, data, RoadBack{takeUpAgain});
    std::optional<RewriteCheck> counterChecked;
    if (writesCounter) counterChecked = data.checkRewrite(rules.counterFile, RoadBack{takeUpAgain});
    const auto cells = EntryCells(journal.edition_, entry, row);
    CheckStorable(cells, row, data.file(rules.journalFile));
    std::vector<CellWrite> written;
    written.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) written.push_back({row, static_cast<int>(i), cells[i]});
    std::move(journalWrite).commit(data, written);

    // The entry is stored: a failure of the counter file's rewrite is told, not thrown.
    StoredEntry stored{row, std::nullopt};
    journal.counter_ = std::to_string(corrected ? NextVoucherNumber(journal) : row + 1);
    try {
        if (counterChecked) data.rewriteOneLine(*counterChecked, journal.counter_);
    } catch (const Failure& failure) {
        stored.counterFailure = failure.what();
    }
    return stored;
}

// ---- the journal and counter files -----------------------------------------------------------

std::string HeldEntries(const Journal& journal) {
    return "このプログラムが持っている仕訳（" + std::to_string(EntryCount(journal.table())) + " 件）";
}

CounterRead ReadCounterFile(const Journal& journal, DataFolder& data) {
    return CounterRead(data.readFirstLineOrEmpty(JournalRulesOf(journal.edition()).counterFile));
}

void StartJournal(Journal& journal, DataFolder& data, const CounterRead& counter) {
    journal.counter_ = counter.text();
    data.tookUp(JournalRulesOf(journal.edition_).counterFile);
    journal.started_ = true;
}

namespace {

// What the messages say of a journal file deleted behind the program (kDeletedBehindStem), its
// ending after it.
std::string JournalFileDeleted(std::string_view ending) {
    return "仕訳日記帳の" + std::string(kDeletedBehindStem) + std::string(ending);
}


// A message of the load, with what it says of the counter file below it.
std::string WithCounterNote(std::string message, const std::optional<std::string>& counterNote) {
    if (counterNote) message += "\n" + *counterNote;
    return message;
}

}  // namespace

std::optional<std::string> LoadJournal(Journal& journal, DataFolder& data, std::string_view missingJournalRoad) {
    const auto& rules = JournalRulesOf(journal.edition_);
    const auto file = data.file(rules.journalFile);
    TableText table;
    try {
        table = data.readTable(rules.journalFile, false, journal.version_.loadedBytesHeld(journal.table_));
    } catch (const Failure&) {
        if (!NothingAt(file)) {
            journal.file_ = JournalFile::Refused;
            throw;
        }
        // A missing file refuses no posting (it is read as missing, and a store may create it).
        if (data.deletedBehind(rules.journalFile) && EntryCount(journal.table_) > 0) {
            // The file that the held journal came from or was written to is gone (a slip in a file
            // manager, a sync client that deletes and recreates, a link whose target went): that is no
            // new journal, so the held one stays, and the next store writes it back whole, its new
            // entry with it.
            journal.file_ = JournalFile::Taken;
            const auto counterNote = JournalSteps::takeUpCounter(journal, data);
            const std::string deleted = JournalFileDeleted("います: ") + file.string() +
                                        "\n" + HeldEntries(journal) + "はそのまま残し、次の登録でファイルに書き戻します";
            return WithCounterNote(deleted, counterNote);
        }
        // The first day, before the first posting creates the file (or a refused file gone since, over
        // a journal that no file gave, or a file gone that held no entry: the books hold none): an
        // empty journal, and the user is told where the file comes from.
        JournalSteps::replaceRows(journal, data, TableText());
        data.tookUp(rules.journalFile);
        journal.file_ = JournalFile::Taken;
        const auto counterNote = JournalSteps::takeUpCounter(journal, data);
        std::string notice(rules.missingJournalNotice);
        if (!missingJournalRoad.empty()) notice += "。" + std::string(missingJournalRoad);
        throw Notice(WithCounterNote(notice + ": " + file.string(), counterNote));
    }
    try {
        // A file that the table cannot hold is refused before anything of it is pasted: the table
        // keeps the journal it held.
        CheckTableFits(table, file, journal.table_.rows() - 1, journal.table_.cols());
    } catch (const Failure&) {
        journal.file_ = JournalFile::Refused;
        data.forget(rules.journalFile);
        throw;
    }
    JournalSteps::replaceRows(journal, data, table);
    data.tookUp(rules.journalFile);
    journal.file_ = JournalFile::Taken;
    return JournalSteps::takeUpCounter(journal, data);
}

void CounterFileReplaced(Journal& journal, DataFolder& data) {
    journal.counter_ = ReadCounterFile(journal, data).text();
    data.tookUp(JournalRulesOf(journal.edition_).counterFile);
    journal.counter_ = std::to_string(NextVoucherNumber(journal));
}

// ---- the journal as it is read -------------------------------------------------------------

JournalView JournalViewOf(const Journal& journal, const DataFolder& data) {
    // After a refused load the table does not hold what the journal file holds: figures computed over
    // it would be wrong with no word, so every reader stops here, naming the file.
    if (journal.fileState() == JournalFile::Refused) throw LoadRefused(journal, data, "計算できません");
    return JournalView(journal.table(), journal.edition());
}

// ---- the end of the program ------------------------------------------------------------------

std::optional<std::string> WriteBackHeldJournal(Journal& journal, DataFolder& data, DataFolder::OverDeleted over) {
    const auto& name = JournalRulesOf(journal.edition_).journalFile;
    const auto file = data.file(name);
    if (!data.writesBack(name, over) || EntryCount(journal.table_) == 0) return std::nullopt;
    const bool deleted = data.deletedBehind(name);
    const std::string head = "仕訳日記帳の" + std::string(deleted ? kDeletedBehindStem : kReplacedBehindStem);
    try {
        CheckBookWrite(journal, data, RoadBack{kOpenJournalAgain}, over).commit(data);
        // The file holds the table again, as a store leaves it: over a file that its load refused too.
        journal.file_ = JournalFile::Taken;
    } catch (const Failure& failure) {
        throw Failure(head + "います。" + HeldEntries(journal) + "をファイルに書き戻せませんでした: " + file.string() +
                      "\n" + failure.what());
    }
    return head + "いたため、" + HeldEntries(journal) + "をファイルに書き戻しました: " + file.string();
}

}  // namespace qurel::books
