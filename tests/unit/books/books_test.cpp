// The books of a run as one object: each edition's journal and each of the four registries is its
// own book, made at its first use (a registry as its birth gives it) and the same book from then on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cell_table.h"
#include "books/books.h"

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
    DataFolder data;
    auto& noTax = books.journal(Edition::NoTax);
    EXPECT_EQ(noTax.edition(), Edition::NoTax);
    noTax.tableToShow().setText(kFirstEntryRow, 0, "1");
    StartJournal(noTax, data, "2");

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

}  // namespace
}  // namespace qurel::books
