// An edition's journal on the books alone: where a posting lands and how the counter moves on, a
// correction over its row, a rewrite that fails and is taken back, the refusals that write nothing,
// and the loads of the journal and counter files. No screen is made: the entries are the books' own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/failure.h"
#include "books/journal.h"
#include "books/cp932.h"
#include "books/data_files.h"
#include "books/journal_layout.h"
#include "books/table_file.h"

namespace qurel::books {

// The journal's file state by its name, in the messages of failed expectations.
inline void PrintTo(JournalFile file, std::ostream* out) {
    *out << (file == JournalFile::Taken ? "Taken" : "Refused");
}

namespace {

namespace fs = std::filesystem;

// The next new voucher number: the counter as a whole number (1 when it names no journal row: none,
// below 1 or beyond 5999), raised to one past the last row that holds an entry when that row lies at
// or beyond it.
TEST(VoucherNumbers, CounterAgainstTheJournal) {
    CellTable empty(6000, 8);
    CellTable used(6000, 8);
    for (int row : {1, 2, 3, 5}) used.setText(row, 0, std::to_string(row));
    used.setText(7, 7, "摘要だけの行");  // any cell makes an entry
    struct Case {
        const char* counter;
        int onEmpty, onUsed;
    };
    const Case cases[] = {
        {"", 1, 8},     {"abc", 1, 8},   {"0", 1, 8},       {"-5", 1, 8},     {"1", 1, 8},
        {"4", 4, 8},    {"7", 7, 8},     {"8", 8, 8},       {"12", 12, 12},   {" 12 ", 12, 12},
        {"11.5", 12, 12}, {"5999", 5999, 5999}, {"6000", 1, 8},   {"99999", 1, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextVoucherNumber(c.counter, empty), c.onEmpty) << c.counter;
        EXPECT_EQ(NextVoucherNumber(c.counter, used), c.onUsed) << c.counter;
    }
    EXPECT_EQ(LastEntryRow(empty), 0);
    EXPECT_EQ(LastEntryRow(used), 7);
    EXPECT_EQ(EntryCount(used), 5);
    EXPECT_FALSE(RowHoldsEntry(used, 6));
    used.setText(5999, 3, "現金");
    EXPECT_EQ(NextVoucherNumber("1", used), 6000);  // only an entry in the last row makes the journal full
    EXPECT_EQ(NextVoucherNumber("99999", used), 6000);
}

// A recall names a row that holds an entry, by a number that fits 16 bits.
TEST(VoucherNumbers, ARecallNamesARowThatHoldsAnEntry) {
    CellTable journal(6000, 8);
    journal.setText(3, 0, "3");
    journal.setText(5999, 0, "5999");
    EXPECT_EQ(RecalledRow("3", journal), 3);
    EXPECT_EQ(RecalledRow("5999", journal), 5999);
    for (const char* typed : {"", "x", "0", "2", "4", "6000", "-3", "70000"})
        EXPECT_EQ(RecalledRow(typed, journal), std::nullopt) << typed;
}

// A watch that records the bulk steps it is told of.
struct StepLog final : TableWatch {
    std::vector<std::string> steps;
    void stepBegins() override { steps.emplace_back("begins"); }
    void stepEnds() override { steps.emplace_back("ends"); }
};

class JournalBook : public ::testing::TestWithParam<Edition> {
protected:
    JournalBook() : dir_(MakeDir()), data(dir_), journal(GetParam()) {}
    ~JournalBook() override {
        detail::SetWriteFailureHook({});
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static fs::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        auto dir = fs::temp_directory_path() / ("qurel-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    const JournalRules& rules() const { return JournalRulesOf(GetParam()); }
    fs::path journalFile() const { return dir_ / std::string(rules().journalFile); }
    fs::path counterFile() const { return dir_ / std::string(rules().counterFile); }
    // A file of the text in code page 932.
    void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << ToCp932(text).value();
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The journal and counter files written, then loaded.
    void Load(const std::string& journalBytes, const std::string& counter) {
        write(journalFile(), journalBytes);
        write(counterFile(), counter + "\r\n");
        EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    }

    static JournalEntry Entry(std::int32_t date, std::int32_t yen, std::string description = "摘要") {
        return {.date = date,
                .debit = {.code = 100, .name = "現金", .taxClass = "不課税"},
                .credit = {.code = 700, .name = "売上", .taxClass = "課税"},
                .yen = yen,
                .description = std::move(description)};
    }
    std::string Line(std::int32_t date, std::int32_t yen, int row, std::string description = "摘要") const {
        std::string line;
        for (const auto& cell : EntryCells(GetParam(), Entry(date, yen, std::move(description)), row))
            line += (line.empty() ? "" : "\t") + cell;
        return line;
    }
    std::string RowOf(int row) const { return journal.table().rowText(row); }

    fs::path dir_;
    DataFolder data;
    Journal journal;
};

INSTANTIATE_TEST_SUITE_P(BothEditions, JournalBook, ::testing::Values(Edition::NoTax, Edition::Tax),
                         [](const ::testing::TestParamInfo<Edition>& p) { return p.param == Edition::Tax ? "Tax" : "NoTax"; });

// The cells an entry is stored as, column by column of the edition's layout: the voucher number is the
// row, the amount in the amount format, the description a cell that the file can hold, and the tax
// classes only where the edition has their columns.
TEST_P(JournalBook, AnEntryIsStoredAsTheLayoutsCells) {
    const auto cells = EntryCells(GetParam(), Entry(1231, -1234567, "現金\t売上\n年末"), 42);
    const std::vector<std::string> noTax = {"42", "1231", "100", "現金", "700", "売上", "-1,234,567", "現金 売上 年末"};
    const std::vector<std::string> tax = {"42",  "1231", "100", "現金", "不課税", "700", "売上", "課税",
                                          "-1,234,567", "現金 売上 年末"};
    EXPECT_EQ(cells, GetParam() == Edition::Tax ? tax : noTax);
}

// A posting lands where the counter points and moves it one on, in the table, the journal file and
// the counter file; the next posting lands after it. The first day's load (no journal file yet) says
// where the file comes from and leaves an empty journal.
TEST_P(JournalBook, PostingsLandWhereTheCounterPointsAndMoveItOn) {
    write(counterFile(), "4\r\n");
    try {
        LoadJournal(journal, data);
        ADD_FAILURE() << "no notice";
    } catch (const Notice& notice) {
        EXPECT_NE(std::string(notice.what()).find(std::string(rules().missingJournalNotice)), std::string::npos);
    }
    EXPECT_EQ(journal.counter(), "4");

    const auto first = StoreEntry(journal, data, Entry(110, 5000), std::nullopt, "again");
    EXPECT_EQ(first.row, 4);
    EXPECT_EQ(first.counterFailure, std::nullopt);
    const auto second = StoreEntry(journal, data, Entry(111, 700), std::nullopt, "again");
    EXPECT_EQ(second.row, 5);
    EXPECT_EQ(RowOf(4), Line(110, 5000, 4));
    EXPECT_EQ(RowOf(5), Line(111, 700, 5));
    EXPECT_EQ(journal.counter(), "6");
    EXPECT_EQ(Bytes(counterFile()), "6\r\n");
    // Rows 1 to 3 are lines of empty cells.
    EXPECT_EQ(Bytes(journalFile()).substr(0, static_cast<std::size_t>(journal.table().cols() + 1)),
              std::string(static_cast<std::size_t>(journal.table().cols() - 1), '\t') + "\r\n");
    EXPECT_EQ(journal.fileState(), JournalFile::Taken);

    // A counter set below the last entry never lands on one.
    write(counterFile(), "2\r\n");
    StartJournal(journal, data, ReadCounterFile(journal, data));
    EXPECT_EQ(StoreEntry(journal, data, Entry(112, 1), std::nullopt, "again").row, 6);
}

// A correction rewrites its row alone, keeps the voucher number, and leaves the counter at the next
// new number: the no-tax edition rewrites the counter file with it, the tax edition leaves that file
// alone and takes its number back from it.
TEST_P(JournalBook, ACorrectionRewritesItsRowAlone) {
    Load("", "1");
    StoreEntry(journal, data, Entry(110, 5000), std::nullopt, "again");
    StoreEntry(journal, data, Entry(111, 6000), std::nullopt, "again");
    const std::string counterBefore = Bytes(counterFile());
    // The tax edition's correction does not even try the counter file: one it could not rewrite is
    // no failure of the correction.
    if (GetParam() == Edition::Tax)
        fs::permissions(counterFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const auto corrected = StoreEntry(journal, data, Entry(115, 5500, "訂正"), 1, "again");
    EXPECT_EQ(corrected.row, 1);
    EXPECT_EQ(corrected.counterFailure, std::nullopt);
    EXPECT_EQ(RowOf(1), Line(115, 5500, 1, "訂正"));
    EXPECT_EQ(RowOf(2), Line(111, 6000, 2));
    EXPECT_EQ(journal.counter(), "3");
    if (GetParam() == Edition::Tax) {
        EXPECT_EQ(Bytes(counterFile()), counterBefore);
    } else {
        EXPECT_EQ(Bytes(counterFile()), "3\r\n");
    }
    EXPECT_EQ(StoreEntry(journal, data, Entry(120, 1), std::nullopt, "again").row, 3);
}

// A rewrite of the journal file that fails puts the row back as it was: table, journal file and
// counter stay what they were, and the same store succeeds once the disk lets it. The watch is told
// of the rewrite however it ends.
TEST_P(JournalBook, AFailedRewriteIsTakenBack) {
    Load("", "1");
    StoreEntry(journal, data, Entry(110, 5000), std::nullopt, "again");
    const std::string fileBefore = Bytes(journalFile());
    const std::uint64_t revisionBefore = journal.table().revision();

    detail::SetWriteFailureHook([](std::size_t) { return true; });
    StepLog log;
    journal.watch().watchWith(log);
    for (std::optional<int> corrected : {std::optional<int>(), std::optional<int>(1)}) {
        EXPECT_THROW(StoreEntry(journal, data, Entry(200, 1), corrected, "again"), Failure);
        EXPECT_EQ(RowOf(1), Line(110, 5000, 1));
        EXPECT_EQ(RowOf(2), std::string(static_cast<std::size_t>(journal.table().cols() - 1), '\t'));
        EXPECT_EQ(Bytes(journalFile()), fileBefore);
        EXPECT_EQ(journal.counter(), "2");
    }
    EXPECT_NE(journal.table().revision(), revisionBefore);  // written and taken back
    EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends", "begins", "ends"}));

    detail::SetWriteFailureHook({});
    EXPECT_EQ(StoreEntry(journal, data, Entry(200, 1), std::nullopt, "again").row, 2);
    EXPECT_EQ(Bytes(counterFile()), "3\r\n");
}

// The refusals that write nothing: a journal file changed behind the books (its text ends with the
// way to take it up again), a counter file changed behind them, a cell the file cannot hold, a full
// journal, a journal whose load was refused.
TEST_P(JournalBook, ARefusedStoreWritesNothing) {
    Load("", "1");
    StoreEntry(journal, data, Entry(110, 5000), std::nullopt, "again");
    const std::string journalBytes = FromCp932(Bytes(journalFile()));
    auto expectNothingWritten = [&] {
        EXPECT_EQ(RowOf(2), std::string(static_cast<std::size_t>(journal.table().cols() - 1), '\t'));
        EXPECT_EQ(journal.counter(), "2");
    };

    write(counterFile(), "9\r\n");
    try {
        StoreEntry(journal, data, Entry(111, 1), std::nullopt, "メニューから開き直してください");
        ADD_FAILURE() << "stored over a changed counter file";
    } catch (const RewriteRefused& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("メニューから開き直してください"), std::string::npos);
    }
    EXPECT_EQ(FromCp932(Bytes(journalFile())), journalBytes);
    expectNothingWritten();

    Load(journalBytes, "2");
    write(journalFile(), journalBytes + "\r\n");
    EXPECT_THROW(StoreEntry(journal, data, Entry(111, 1), std::nullopt, "again"), RewriteRefused);
    expectNothingWritten();

    Load(journalBytes, "2");
    EXPECT_THROW(StoreEntry(journal, data, Entry(111, 1, "🍣"), std::nullopt, "again"), Failure);
    expectNothingWritten();
    EXPECT_EQ(FromCp932(Bytes(journalFile())), journalBytes);

    // The journal file with an entry in its last line, that of voucher 5999.
    const std::string allButTheLastLine = journalBytes.substr(0, journalBytes.rfind("\r\n", journalBytes.size() - 3) + 2);
    Load(allButTheLastLine + "5999\r\n", "2");
    ASSERT_TRUE(RowHoldsEntry(journal.table(), kJournalEntryRows));
    try {
        StoreEntry(journal, data, Entry(111, 1), std::nullopt, "again");
        ADD_FAILURE() << "stored into a full journal";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "仕訳日記帳がいっぱいです（2 件）。これ以上登録できません");
    }

    fs::remove(journalFile());
    fs::create_directory(journalFile());
    EXPECT_THROW(LoadJournal(journal, data), Failure);
    EXPECT_EQ(journal.fileState(), JournalFile::Refused);
    EXPECT_THROW(StoreEntry(journal, data, Entry(111, 1), 1, "again"), Failure);
    EXPECT_EQ(RowOf(1), Line(110, 5000, 1));
}

// What a load makes of the journal, from each road before it, over each kind of file: a good file is
// taken up whatever came before; a file that exists and cannot be taken up (not code page 932, longer
// than the table) is refused, and so is the next store, and the table keeps the journal it held; a
// missing file keeps a journal that the books took up or wrote, a refused file in between (deleted
// behind the program, said so), and otherwise it is the first day's: an empty journal and the notice.
// Where the journal file is missing, the counter file is too, and the load takes it up as missing, so
// that the next store writes both.
TEST_P(JournalBook, ALoadTakesUpTheFileItFindsOverWhatTheBooksHold) {
    enum class Before { NothingLoaded, Loaded, RefusedOverLoaded, RefusedOverNothing };
    enum class OnDisk { Good, Utf8, TooLong, Missing };
    enum class Outcome { Loaded, SaysDeleted, FirstDayNotice, Refused };
    enum class Holds { TheFile, WhatWasHeld, Nothing };
    struct Case {
        Before before;
        OnDisk file;
        Outcome outcome;
        Holds holds;
    };
    using B = Before;
    const Case cases[] = {
        {B::NothingLoaded, OnDisk::Good, Outcome::Loaded, Holds::TheFile},
        {B::Loaded, OnDisk::Good, Outcome::Loaded, Holds::TheFile},
        {B::RefusedOverLoaded, OnDisk::Good, Outcome::Loaded, Holds::TheFile},
        {B::RefusedOverNothing, OnDisk::Good, Outcome::Loaded, Holds::TheFile},
        {B::NothingLoaded, OnDisk::Utf8, Outcome::Refused, Holds::Nothing},
        {B::Loaded, OnDisk::Utf8, Outcome::Refused, Holds::WhatWasHeld},
        {B::RefusedOverLoaded, OnDisk::Utf8, Outcome::Refused, Holds::WhatWasHeld},
        {B::RefusedOverNothing, OnDisk::Utf8, Outcome::Refused, Holds::Nothing},
        {B::NothingLoaded, OnDisk::TooLong, Outcome::Refused, Holds::Nothing},
        {B::Loaded, OnDisk::TooLong, Outcome::Refused, Holds::WhatWasHeld},
        {B::RefusedOverLoaded, OnDisk::TooLong, Outcome::Refused, Holds::WhatWasHeld},
        {B::RefusedOverNothing, OnDisk::TooLong, Outcome::Refused, Holds::Nothing},
        {B::NothingLoaded, OnDisk::Missing, Outcome::FirstDayNotice, Holds::Nothing},
        {B::Loaded, OnDisk::Missing, Outcome::SaysDeleted, Holds::WhatWasHeld},
        {B::RefusedOverLoaded, OnDisk::Missing, Outcome::SaysDeleted, Holds::WhatWasHeld},
        {B::RefusedOverNothing, OnDisk::Missing, Outcome::FirstDayNotice, Holds::Nothing},
    };
    const std::string held = Line(101, 100, 1) + "\r\n" + Line(102, 200, 2) + "\r\n";
    const std::string good = Line(110, 5000, 1) + "\r\n";
    // A first line, then 5998 empty lines and one line too many.
    std::string tooLong = Line(120, 7000, 1) + "\r\n";
    for (int line = 2; line <= kJournalEntryRows; ++line) tooLong += "\r\n";
    tooLong += Line(121, 8000, kJournalEntryRows + 1) + "\r\n";
    const std::string emptyRow(static_cast<std::size_t>(journal.table().cols() - 1), '\t');
    auto writeUtf8 = [this](const std::string& text) { std::ofstream(journalFile(), std::ios::binary) << text; };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "before " << static_cast<int>(c.before) << ", file "
                                          << static_cast<int>(c.file));
        fs::remove(journalFile());
        fs::remove(counterFile());
        journal = Journal(GetParam());
        data = DataFolder(dir_);
        if (c.before == B::Loaded || c.before == B::RefusedOverLoaded) Load(held, "3");
        if (c.before == B::RefusedOverLoaded || c.before == B::RefusedOverNothing) {
            writeUtf8(held);  // not code page 932
            EXPECT_THROW(LoadJournal(journal, data), Failure);
        }
        fs::remove(journalFile());
        if (c.file == OnDisk::Good) write(journalFile(), good);
        if (c.file == OnDisk::Utf8) writeUtf8(held);
        if (c.file == OnDisk::TooLong) write(journalFile(), tooLong);
        if (c.file == OnDisk::Missing) fs::remove(counterFile());

        Outcome outcome = Outcome::Loaded;
        try {
            if (const auto message = LoadJournal(journal, data)) {
                EXPECT_NE(message->find("削除されています"), std::string::npos) << *message;
                outcome = Outcome::SaysDeleted;
            }
        } catch (const Notice& notice) {
            EXPECT_NE(std::string(notice.what()).find(std::string(rules().missingJournalNotice)), std::string::npos);
            outcome = Outcome::FirstDayNotice;
        } catch (const Failure&) {
            outcome = Outcome::Refused;
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(journal.fileState(), c.outcome == Outcome::Refused ? JournalFile::Refused : JournalFile::Taken);
        EXPECT_EQ(RowOf(1), c.holds == Holds::TheFile       ? Line(110, 5000, 1)
                            : c.holds == Holds::WhatWasHeld ? Line(101, 100, 1)
                                                            : emptyRow);
        EXPECT_EQ(EntryCount(journal.table()), c.holds == Holds::WhatWasHeld ? 2 : c.holds == Holds::Nothing ? 0 : 1);
        EXPECT_EQ(data.deletedBehind(rules().journalFile), c.outcome == Outcome::SaysDeleted);

        if (c.outcome == Outcome::Refused) {
            EXPECT_THROW(StoreEntry(journal, data, Entry(130, 1), std::nullopt, "again"), Refusal);
            continue;
        }
        const int row = StoreEntry(journal, data, Entry(130, 1), std::nullopt, "again").row;
        EXPECT_EQ(journal.fileState(), JournalFile::Taken);
        EXPECT_TRUE(fs::exists(journalFile()));
        EXPECT_FALSE(data.deletedBehind(rules().journalFile));
        EXPECT_EQ(Bytes(counterFile()), std::to_string(row + 1) + "\r\n");
    }
}

// A counter file that cannot be rewritten after the entry is stored: the entry stays stored, the
// counter moves on, and the store says why the file kept its number.
TEST_P(JournalBook, ACounterFileThatCannotBeRewrittenIsTold) {
    Load("", "1");
    fs::permissions(counterFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto stored = StoreEntry(journal, data, Entry(110, 5000), std::nullopt, "again");
    EXPECT_EQ(stored.row, 1);
    ASSERT_TRUE(stored.counterFailure.has_value());
    EXPECT_NE(stored.counterFailure->find(counterFile().filename().string()), std::string::npos);
    EXPECT_EQ(RowOf(1), Line(110, 5000, 1));
    EXPECT_EQ(journal.counter(), "2");
    EXPECT_EQ(Bytes(counterFile()), "1\r\n");
}

// A load makes the table the file (rows past its last line empty) and moves the counter on past the
// last entry at once; a journal file deleted behind the books keeps the journal and says so; an
// ended correction takes the next new number as the edition keeps it.
// A load of the bytes that the table's last load brought, into a table that nothing wrote since,
// leaves the table as it is: no cell written, the version kept, the watch told all the same. Every
// other load pastes the file: after a write of the table (taken back or not), after a store (whose
// cells a load may give back as their look-alikes), and over other bytes.
TEST_P(JournalBook, ALoadOfTheBytesTheTableHoldsLeavesItAsItIs) {
    Load(Line(110, 5000, 1) + "\r\n", "2");
    const auto loaded = journal.table().revision();
    const auto version = journal.version().of(journal.table());
    StepLog log;
    journal.watch().watchWith(log);
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_EQ(journal.table().revision(), loaded) << "the same bytes";
    EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends"}));
    EXPECT_EQ(journal.version().of(journal.table()), version);

    // A write taken back: a store whose rewrite of the journal file fails puts the row back.
    detail::SetWriteFailureHook([](std::size_t) { return true; });
    EXPECT_THROW(StoreEntry(journal, data, Entry(111, 6000), 1, "again"), Failure);
    detail::SetWriteFailureHook({});
    EXPECT_EQ(RowOf(1), Line(110, 5000, 1));
    const auto written = journal.table().revision();
    EXPECT_NE(written, loaded);
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_NE(journal.table().revision(), written) << "pasted again";
    const auto reloaded = journal.table().revision();
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_EQ(journal.table().revision(), reloaded);

    StoreEntry(journal, data, Entry(111, 6000), std::nullopt, "again");
    const auto stored = journal.table().revision();
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_NE(journal.table().revision(), stored) << "a store's file is pasted";
    EXPECT_EQ(RowOf(2), Line(111, 6000, 2));

    write(journalFile(), Line(110, 7000, 1) + "\r\n");
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_EQ(RowOf(1), Line(110, 7000, 1));
    EXPECT_FALSE(RowHoldsEntry(journal.table(), 2));
}

TEST_P(JournalBook, LoadsTakeUpTheFilesAndTheCounterMovesOn) {
    Load("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nstale\r\n", "1");  // row 9
    ASSERT_TRUE(RowHoldsEntry(journal.table(), 9));
    StepLog log;
    journal.watch().watchWith(log);
    write(journalFile(), Line(110, 5000, 1) + "\r\n" + Line(111, 6000, 2) + "\r\n");
    write(counterFile(), "abc\r\n");
    EXPECT_EQ(LoadJournal(journal, data), std::nullopt);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends"}));
    EXPECT_EQ(RowOf(2), Line(111, 6000, 2));
    EXPECT_FALSE(RowHoldsEntry(journal.table(), 9));
    EXPECT_EQ(journal.counter(), "3");
    EXPECT_EQ(journal.fileState(), JournalFile::Taken);

    fs::remove(journalFile());
    log.steps.clear();
    const auto message = LoadJournal(journal, data);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("削除されています"), std::string::npos);
    EXPECT_NE(message->find("（2 件）"), std::string::npos);
    EXPECT_TRUE(log.steps.empty());  // the table is kept, not written
    EXPECT_EQ(RowOf(1), Line(110, 5000, 1));

    write(counterFile(), "7\r\n");
    CounterFileReplaced(journal, data);
    EXPECT_EQ(journal.counter(), "7");
}

}  // namespace
}  // namespace qurel::books
