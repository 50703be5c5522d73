#pragma once
// Small journals and report tables for the statement engine, built cell by cell, and the index that the
// engine's computations read.
#include <functional>
#include <string>
#include <vector>

#include "base/cell_table.h"
#include "base/failure.h"
#include "books/edition.h"
#include "books/engine/income_statement.h"
#include "books/engine/journal_index.h"

namespace qurel::testing {

// One journal entry; the classes are ignored in the no-tax edition.
struct Entry {
    std::string debit, credit, amount;
    std::string debitClass = "不課税", creditClass = "不課税";
    std::string date = "110";
};

// A journal table of the edition: the header row, the entries in rows 1 to n, then `emptyRows` rows
// never posted (every cell empty).
inline CellTable Journal(books::Edition edition, const std::vector<Entry>& entries, int emptyRows = 3) {
    const auto& c = books::JournalLayoutOf(edition);
    CellTable grid(static_cast<int>(entries.size()) + 1 + emptyRows, edition == books::Edition::NoTax ? 8 : 10);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const auto& e = entries[static_cast<std::size_t>(i)];
        const int row = i + 1;
        grid.setText(row, 0, std::to_string(row));
        grid.setText(row, c.date, e.date);
        grid.setText(row, c.debitCode, e.debit);
        grid.setText(row, c.creditCode, e.credit);
        grid.setText(row, c.amount, e.amount);
        if (edition == books::Edition::Tax) {
            grid.setText(row, c.debitClass, e.debitClass);
            grid.setText(row, c.creditClass, e.creditClass);
        }
    }
    return grid;
}

// The index of a journal table, over the whole journal as the books build it for a version of the journal
// (books::Books::journalIndex). It reads the table as it stands now: a table written since needs an index
// of its own.
inline books::JournalIndex IndexOf(const CellTable& journal, books::Edition edition) {
    return books::JournalIndex(books::JournalView(journal, edition));
}

// The table of an income-statement report with the standard codes 700 to 1140 in column 0.
inline CellTable StatementGrid(books::Edition edition) {
    CellTable grid(books::kStatementLineCount + 1, edition == books::Edition::NoTax ? 3 : 4);
    for (int line = 1; line <= books::kStatementLineCount; ++line)
        grid.setText(line, 0, std::to_string(books::chart::StatementCodeOfLine(line)));
    return grid;
}

// The table of a balance-sheet report with the standard codes (90 + 10 r and 390 + 10 r) in both code columns.
inline CellTable BalanceSheetGrid(books::Edition edition) {
    const int rightCode = edition == books::Edition::NoTax ? 3 : 4;
    CellTable grid(26, edition == books::Edition::NoTax ? 6 : 8);
    for (int row = 1; row <= 25; ++row) {
        grid.setText(row, 0, std::to_string(books::chart::AssetCodeOfRow(row)));
        grid.setText(row, rightCode, std::to_string(books::chart::RightCodeOfRow(row)));
    }
    return grid;
}

// The message of the failure that f throws, or "(no failure)".
inline std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Failure& e) {
        return e.what();
    }
    return "(no failure)";
}

inline std::vector<std::string> Column(const CellTable& grid, int col, int first, int last) {
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) out.push_back(grid.text(row, col));
    return out;
}

}  // namespace qurel::testing
