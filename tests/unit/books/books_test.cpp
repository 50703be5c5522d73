// The books of a run as one object: each edition's journal and each of the four registries is its
// own book, made at its first use (a registry as its birth gives it) and the same book from then on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cell_table.h"
#include "books/books.h"
#include "books/engine/journal_sums.h"
#include "books/journal_layout.h"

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
    // A data folder whose no-tax counter file holds 2.
    const auto folder = std::filesystem::temp_directory_path() / ("qurel-books-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / files::counter, std::ios::binary) << "2\r\n";
    DataFolder data{folder};
    auto& noTax = books.journal(Edition::NoTax);
    EXPECT_EQ(noTax.edition(), Edition::NoTax);
    noTax.tableToShow().setText(kFirstEntryRow, 0, "1");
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
    std::filesystem::remove_all(folder);
}

// Each journal's index is built once for a version of the journal and handed to every reader of that
// version; a write of the journal gives it another version and its next reader another index, which
// holds what the journal holds then. The two editions' journals have an index each.
TEST(Books, TheJournalIndexIsOnePerVersionOfTheJournal) {
    Books books(Birth);
    const DataFolder data;
    auto& journal = books.journal(Edition::NoTax);
    const auto& c = JournalLayoutOf(Edition::NoTax);
    auto post = [&journal, &c](int row, const std::string& amount) {
        journal.tableToShow().setText(row, c.debitCode, "100");
        journal.tableToShow().setText(row, c.creditCode, "700");
        journal.tableToShow().setText(row, c.amount, amount);
    };
    auto sales = [](const JournalIndex& index) {
        return IndexedSideSum(index, "700", EntrySide::Credit, std::nullopt, nullptr).total();
    };
    post(1, "5,000");
    const auto first = books.journalIndex(Edition::NoTax, data);
    EXPECT_EQ(sales(*first), 5000);
    EXPECT_EQ(books.journalIndex(Edition::NoTax, data).get(), first.get()) << "the same version";

    post(2, "300");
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
