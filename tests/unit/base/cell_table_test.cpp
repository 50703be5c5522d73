// The table of cells: what its writes and reads do to the cells, and the revision that every reader
// of the books takes as "still the same books" (a carried figure records it as its basis): every
// write moves it, a write of the same text included, and nothing else does.
#include "base/cell_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace qurel {
namespace {

CellTable Filled(int rows, int cols) {
    CellTable t(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t.setText(r, c, std::to_string(r) + ":" + std::to_string(c));
    return t;
}

std::vector<std::string> Rows(const CellTable& t) {
    std::vector<std::string> rows;
    for (int r = 0; r < t.rows(); ++r) rows.push_back(t.rowText(r));
    return rows;
}

// Every kind of write, on a filled 3 x 4 table.
struct Write {
    const char* what;
    std::function<void(CellTable&)> write;
};
const Write kWrites[] = {
    {"a cell's text", [](CellTable& t) { t.setText(1, 2, "new"); }},
    {"the header row's cell", [](CellTable& t) { t.setText(0, 0, "header"); }},
    {"a pasted row", [](CellTable& t) { t.pasteRow(1, "a\tb"); }},
    {"an empty pasted line", [](CellTable& t) { t.pasteRow(2, ""); }},
    {"cleared", [](CellTable& t) { t.clear(); }},
    {"more rows", [](CellTable& t) { t.setRows(5); }},
    {"fewer rows", [](CellTable& t) { t.setRows(2); }},
    {"more columns", [](CellTable& t) { t.setCols(6); }},
    {"fewer columns", [](CellTable& t) { t.setCols(1); }},
};

TEST(CellTable, EveryWriteMovesTheRevision) {
    for (const auto& w : kWrites) {
        SCOPED_TRACE(w.what);
        CellTable t = Filled(3, 4);
        const std::uint64_t before = t.revision();
        w.write(t);
        EXPECT_GT(t.revision(), before);
        // The same write again leaves the cells and the size as they are, and is a change all the
        // same: the table cannot tell a load of the same file from a change.
        const std::uint64_t once = t.revision();
        w.write(t);
        EXPECT_GT(t.revision(), once);
    }
}

// The loads of a journal or a registry paste row after row into a table that may be empty: each
// pasted row moves the revision, whatever the cells held before.
TEST(CellTable, PastingIntoAnEmptyTableMovesTheRevisionRowByRow) {
    CellTable t(4, 3);
    std::uint64_t last = t.revision();
    for (int row = 1; row < 4; ++row) {
        t.pasteRow(row, "1\t2\t3");
        EXPECT_GT(t.revision(), last) << "row " << row;
        last = t.revision();
    }
}

TEST(CellTable, ReadsAndRefusedWritesLeaveTheRevision) {
    CellTable t = Filled(3, 4);
    const std::uint64_t before = t.revision();
    const std::vector<std::string> cells = Rows(t);
    (void)t.text(2, 3);
    (void)t.rowText(1);
    t.checkRow(2);
    t.checkCol(3);
    EXPECT_THROW(t.setText(3, 0, "x"), RangeFailure);
    EXPECT_THROW(t.setText(0, 4, "x"), RangeFailure);
    EXPECT_THROW(t.setText(-1, 0, "x"), RangeFailure);
    EXPECT_THROW(t.pasteRow(3, "x"), RangeFailure);
    EXPECT_THROW(t.setRows(0), RangeFailure);
    EXPECT_THROW(t.setCols(0), RangeFailure);
    EXPECT_EQ(t.revision(), before);
    EXPECT_EQ(Rows(t), cells);
    EXPECT_EQ(t.rows(), 3);
    EXPECT_EQ(t.cols(), 4);
}

TEST(CellTable, CellsOutsideTheTableAreRangeFailures) {
    const CellTable t(3, 2);
    for (auto [row, col] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}, {kNoColumn, 0}})
        EXPECT_THROW((void)t.text(row, col), RangeFailure) << row << ", " << col;
    EXPECT_THROW(t.rowText(3), RangeFailure);
    EXPECT_THROW(t.checkRow(-1), RangeFailure);
    EXPECT_THROW(t.checkCol(2), RangeFailure);
    EXPECT_NO_THROW((void)t.text(2, 1));
    EXPECT_THROW(CellTable(0, 1), ProgramError);
    EXPECT_THROW(CellTable(1, 0), ProgramError);
}

TEST(CellTable, PastingARowFillsFromColumnZeroAndKeepsTheRest) {
    struct Case {
        const char* line;
        const char* row;  // row 1 after the paste
    } cases[] = {
        {"a\tb", "a\tb\t1:2\t1:3"},            // fewer fields: the rest keeps its text
        {"a\tb\tc\td\te\tf", "a\tb\tc\td"},    // surplus fields dropped
        {"", "\t1:1\t1:2\t1:3"},               // an empty line empties column 0 only
        {"\t\t\t", "\t\t\t"},
        {"x\t\ty", "x\t\ty\t1:3"},
    };
    for (const auto& c : cases) {
        CellTable t = Filled(3, 4);
        t.pasteRow(1, c.line);
        EXPECT_EQ(t.rowText(1), c.row) << c.line;
        EXPECT_EQ(t.rowText(0), "0:0\t0:1\t0:2\t0:3");
        EXPECT_EQ(t.rowText(2), "2:0\t2:1\t2:2\t2:3");
    }
}

// Replacing a row pastes the line and empties every cell beyond its last field: the row holds the
// line alone.
TEST(CellTable, ReplacingARowLeavesTheLineAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb", "a\tb\t\t"}, {"a\tb\tc\td\te", "a\tb\tc\td"}, {"", "\t\t\t"}, {"x\t\ty", "x\t\ty\t"}};
    for (const auto& [line, row] : cases) {
        CellTable t = Filled(3, 4);
        const auto before = t.revision();
        t.replaceRow(1, line);
        EXPECT_EQ(t.rowText(1), row) << line;
        EXPECT_EQ(t.rowText(2), "2:0\t2:1\t2:2\t2:3");
        EXPECT_GT(t.revision(), before);
    }
}

TEST(CellTable, ClearEmptiesEveryCellAndKeepsTheSize) {
    CellTable t = Filled(4, 3);
    t.clear();
    EXPECT_EQ(t.rows(), 4);
    EXPECT_EQ(t.cols(), 3);
    EXPECT_EQ(Rows(t), (std::vector<std::string>(4, "\t\t")));
}

TEST(CellTable, ResizingKeepsTheCellsThatRemainAndAddsEmptyOnes) {
    CellTable t = Filled(3, 3);
    t.setRows(4);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"0:0\t0:1\t0:2", "1:0\t1:1\t1:2", "2:0\t2:1\t2:2", "\t\t"}));
    t.setCols(4);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"0:0\t0:1\t0:2\t", "1:0\t1:1\t1:2\t", "2:0\t2:1\t2:2\t", "\t\t\t"}));
    t.setCols(2);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"0:0\t0:1", "1:0\t1:1", "2:0\t2:1", "\t"}));
    t.setRows(2);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"0:0\t0:1", "1:0\t1:1"}));
    EXPECT_THROW((void)t.text(2, 0), RangeFailure);
    // Rows given back come back empty, not with what they held.
    t.setRows(3);
    t.setCols(3);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"0:0\t0:1\t", "1:0\t1:1\t", "\t\t"}));
}

}  // namespace
}  // namespace qurel
