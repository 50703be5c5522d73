// The books of a run as one object: each edition's journal and each of the four registries is its
// own book, made at its first use (a registry as its birth gives it) and the same book from then on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cell_table.h"
#include "books/books.h"
#include "books/engine/journal_sums.h"
#include "books/journal.h"

namespace qurel::books {
namespace {

// The births asked for so far, in order; each born table names its registry in cell (1, 1).
std::vector<std::string> births;

std::string NameOf(Edition edition, Registry registry) {
    return std::string(edition == Edition::Tax ? "tax " : "no-tax ") +
           (registry == Registry::BalanceSheet ? "balance sheet" : "income statement");
}

CellTable Birth(Edition edition, Registry registry) {
    births.push_back(NameOf(edition, registry));
    CellTable table(3, 2);
    table.setText(1, 1, NameOf(edition, registry));
    return table;
}

// A data folder of the test's own (named by the process and the test), removed when the test ends:
// the journals' entries reach the books by their stores, which write the journal files.
class TestFolder {
public:
    TestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("qurel-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// A sale of `yen` in cash (debit 100, credit 700), as a journal screen posts it.
JournalEntry Sale(std::int32_t yen) {
    return {.date = 110,
            .debit = {.code = 100, .name = "現金", .taxClass = {}},
            .credit = {.code = 700, .name = "売上", .taxClass = {}},
            .yen = yen,
            .description = "売上"};
}

TEST(Books, EachRegistryIsBornOnceAtItsFirstUseAndKeepsItsWrites) {
    births.clear();
    Books books(Birth);
    EXPECT_TRUE(births.empty()) << "no registry is born before it is used";

    const Edition editions[] = {Edition::NoTax, Edition::Tax};
    const Registry registries[] = {Registry::BalanceSheet, Registry::IncomeStatement};
    for (auto edition : editions)
        for (auto registry : registries) {
            auto& book = books.registry(edition, registry);
            EXPECT_EQ(book.table().text(1, 1), NameOf(edition, registry));
            EXPECT_EQ(book.edition(), edition);
            EXPECT_EQ(book.registry(), registry);
            EXPECT_FALSE(book.started());
            EXPECT_FALSE(book.unsaved());
            Register(book, {{2, 0, "written"}});
        }
    // Asked again, each is the book it was, with what was written into it, and none is born again.
    for (auto edition : editions)
        for (auto registry : registries) {
            const auto& book = books.registry(edition, registry);
            EXPECT_EQ(book.table().text(1, 1), NameOf(edition, registry));
            EXPECT_EQ(book.table().text(2, 0), "written");
            EXPECT_TRUE(book.unsaved());
        }
    EXPECT_EQ(births, (std::vector<std::string>{"no-tax balance sheet", "no-tax income statement",
                                                "tax balance sheet", "tax income statement"}));
}

TEST(Books, EachEditionHasAJournalOfItsOwn) {
    births.clear();
    Books books(Birth);
    const TestFolder folder;
    DataFolder data(folder.dir());
    auto& noTax = books.journal(Edition::NoTax);
    EXPECT_EQ(noTax.edition(), Edition::NoTax);
    // The store writes the journal file and the counter file, which then holds 2.
    EXPECT_EQ(StoreEntry(noTax, data, Sale(5000), std::nullopt, "again").row, kFirstEntryRow);
    StartJournal(noTax, data, ReadCounterFile(noTax, data));

    auto& tax = books.journal(Edition::Tax);
    EXPECT_EQ(tax.edition(), Edition::Tax);
    EXPECT_EQ(tax.table().text(kFirstEntryRow, 0), "") << "the tax journal is not the no-tax one";
    EXPECT_EQ(tax.counter(), "");
    EXPECT_FALSE(tax.started());

    EXPECT_EQ(&books.journal(Edition::NoTax), &noTax);
    EXPECT_EQ(books.journal(Edition::NoTax).table().text(kFirstEntryRow, 0), "1");
    EXPECT_EQ(books.journal(Edition::NoTax).counter(), "2");
    EXPECT_TRUE(books.journal(Edition::NoTax).started());
    EXPECT_TRUE(births.empty()) << "a journal takes no registry with it";
}

// Each journal's index is built once for a version of the journal and handed to every reader of that
// version; a write of the journal gives it another version and its next reader another index, which
// holds what the journal holds then. The two editions' journals have an index each.
TEST(Books, TheJournalIndexIsOnePerVersionOfTheJournal) {
    Books books(Birth);
    const TestFolder folder;
    DataFolder data(folder.dir());
    auto& journal = books.journal(Edition::NoTax);
    auto post = [&journal, &data](int row, std::int32_t yen) {
        EXPECT_EQ(StoreEntry(journal, data, Sale(yen), std::nullopt, "again").row, row);
    };
    auto sales = [](const JournalIndex& index) {
        return IndexedSideSum(index, "700", EntrySide::Credit, std::nullopt, nullptr).total();
    };
    post(1, 5000);
    const auto first = books.journalIndex(Edition::NoTax, data);
    EXPECT_EQ(sales(*first), 5000);
    EXPECT_EQ(books.journalIndex(Edition::NoTax, data).get(), first.get()) << "the same version";

    post(2, 300);
    const auto second = books.journalIndex(Edition::NoTax, data);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(sales(*second), 5300);
    EXPECT_EQ(books.journalIndex(Edition::NoTax, data).get(), second.get());

    const auto tax = books.journalIndex(Edition::Tax, data);
    EXPECT_EQ(&tax->journal().table, &books.journal(Edition::Tax).table());
    EXPECT_TRUE(tax->rows("700", EntrySide::Credit).empty());
}

}  // namespace
}  // namespace qurel::books
