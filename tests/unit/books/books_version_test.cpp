// The version of a held table as its writes, loads and saves leave it, and the rule that compares two
// versions of the books.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cell_table.h"
#include "books/books_version.h"
#include "books/table_file.h"

namespace qurel::books {
namespace {

// A step of a table's life. A load or a save names its file's bytes: "A" and "B" are two files (a load
// pastes their text into the table), nullptr a missing file.
struct Step {
    enum Kind { Write, WriteSameText, Load, Save } kind;
    const char* bytes = nullptr;
    // The earlier state whose version the step leaves (0: the table as born, i: after step i), or -1
    // for a version of its own, unlike every earlier one.
    int sameAs = -1;
};

std::optional<FileBytes> BytesOf(const char* bytes) {
    if (!bytes) return std::nullopt;
    return FileBytes(bytes);
}

TEST(TableVersion, WhatEachStepLeaves) {
    using S = Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a first load", {{S::Load, "A", -1}}},
        {"the same bytes loaded again", {{S::Load, "A", -1}, {S::Load, "A", 1}, {S::Load, "A", 1}}},
        {"other bytes loaded", {{S::Load, "A", -1}, {S::Load, "B", -1}}},
        {"a write", {{S::Load, "A", -1}, {S::Write, nullptr, -1}}},
        {"a write of the same text", {{S::Load, "A", -1}, {S::WriteSameText, nullptr, -1}}},
        // The table no longer holds what its file gave: the load is a change, though it brings the
        // same bytes.
        {"the same bytes loaded over a write",
         {{S::Load, "A", -1}, {S::WriteSameText, nullptr, -1}, {S::Load, "A", -1}}},
        // Only the last load or save counts: bytes loaded two loads ago are other bytes.
        {"the first bytes loaded again after others", {{S::Load, "A", -1}, {S::Load, "B", -1}, {S::Load, "A", -1}}},
        {"a save, then its bytes loaded",
         {{S::Load, "A", -1}, {S::Write, nullptr, -1}, {S::Save, "B", 2}, {S::Load, "B", 2}}},
        {"a save with nothing written", {{S::Load, "A", -1}, {S::Save, "B", 1}, {S::Load, "B", 1}}},
        {"a first save, then its bytes loaded", {{S::Write, nullptr, -1}, {S::Save, "A", 1}, {S::Load, "A", 1}}},
        // The save writes the bytes the file held: the cells are those the file gave.
        {"the bytes of the last load saved over writes of the same text",
         {{S::Load, "A", -1}, {S::WriteSameText, nullptr, -1}, {S::Save, "A", 1}, {S::Load, "A", 1}}},
        {"other bytes saved over a write", {{S::Load, "A", -1}, {S::Write, nullptr, -1}, {S::Save, "B", 2}}},
        {"a missing file loaded again", {{S::Load, nullptr, -1}, {S::Load, nullptr, 1}}},
        {"a missing file, then a file", {{S::Load, nullptr, -1}, {S::Load, "A", -1}}},
        {"a file, then a missing file", {{S::Load, "A", -1}, {S::Load, nullptr, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CellTable table(3, 2);
        TableVersion version;
        std::vector<std::uint64_t> versions = {version.of(table)};
        int writes = 0;
        for (const auto& step : c.steps) {
            switch (step.kind) {
                case Step::Write: table.setText(2, 0, "write " + std::to_string(++writes)); break;
                case Step::WriteSameText: table.setText(1, 0, table.text(1, 0)); break;
                case Step::Load: {
                    const std::uint64_t before = table.revision();
                    table.pasteRow(1, step.bytes ? step.bytes : "");
                    version.loaded(table, before, BytesOf(step.bytes));
                    break;
                }
                case Step::Save: version.saved(table, *BytesOf(step.bytes)); break;
            }
            versions.push_back(version.of(table));
            const std::size_t at = versions.size() - 1;
            if (step.sameAs >= 0) {
                EXPECT_EQ(versions[at], versions[static_cast<std::size_t>(step.sameAs)]) << "step " << at;
                continue;
            }
            for (std::size_t earlier = 0; earlier < at; ++earlier)
                EXPECT_NE(versions[at], versions[earlier]) << "step " << at << " against " << earlier;
        }
    }
}

TEST(BooksVersion, EveryPartCountsAndOnlyItsOwnWord) {
    const BooksVersion books{.journal = 7, .registries = RegistriesVersion{3, 4}, .rates = tax::TaxRates{0.1, 0.08}};
    struct Case {
        const char* name;
        BooksVersion now;
        BooksChange change;
    };
    auto with = [&books](auto change) {
        BooksVersion now = books;
        change(now);
        return now;
    };
    const Case cases[] = {
        {"the same", books, {}},
        {"the journal", with([](BooksVersion& b) { b.journal = 8; }), {.journal = true}},
        {"the balance-sheet registry", with([](BooksVersion& b) { b.registries->balanceSheet = 5; }), {.registries = true}},
        {"the income-statement registry", with([](BooksVersion& b) { b.registries->incomeStatement = 5; }),
         {.registries = true}},
        {"the standard rate", with([](BooksVersion& b) { b.rates->standard = 0.08; }), {.rates = true}},
        {"the reduced rate", with([](BooksVersion& b) { b.rates->reduced = 0.1; }), {.rates = true}},
        {"the rates not read", with([](BooksVersion& b) { b.rates.reset(); }), {.rates = true}},
        {"the journal and a rate", with([](BooksVersion& b) {
             b.journal = 9;
             b.rates->standard = 0.05;
         }),
         {.journal = true, .rates = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BooksChange change = ChangeOfBooks(books, c.now);
        EXPECT_EQ(change.journal, c.change.journal);
        EXPECT_EQ(change.registries, c.change.registries);
        EXPECT_EQ(change.rates, c.change.rates);
        EXPECT_EQ(SameBooks(books, c.now), !c.change.journal && !c.change.registries && !c.change.rates);
        EXPECT_EQ(SameBooks(c.now, books), SameBooks(books, c.now));
    }
}

}  // namespace
}  // namespace qurel::books
