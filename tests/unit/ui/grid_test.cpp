#include "ui/grid.h"

#include <gtest/gtest.h>

#include "ui/error.h"

namespace qurel::ui {
namespace {

// Writes into every cell its place ("2:1").
void Fill(Grid& g) {
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) g.setText(r, c, std::to_string(r) + ":" + std::to_string(c));
}

TEST(Grid, CellsOutsideTheGridAreErrors) {
    Grid g(3, 2);
    EXPECT_THROW(g.text(3, 0), RangeFailure);
    EXPECT_THROW(g.text(0, 2), RangeFailure);
    EXPECT_THROW(g.setText(-1, 0, "x"), RangeFailure);
    EXPECT_THROW(g.setRow(3), RangeFailure);
    EXPECT_NO_THROW(g.setRow(2));
}

TEST(Grid, PastingARowFillsFromColumnZeroAndKeepsTheRest) {
    struct Case {
        const char* text;
        std::vector<std::string> row;
    } cases[] = {
        {"a\tb", {"a", "b", "1:2", "1:3"}},          // fewer fields: the rest keeps its text
        {"a\tb\tc\td\te\tf", {"a", "b", "c", "d"}},  // surplus fields dropped
        {"", {"", "1:1", "1:2", "1:3"}},             // an empty text empties column 0 only
        {"\t\t\t", {"", "", "", ""}},
        {"x\t\ty", {"x", "", "y", "1:3"}},
    };
    for (const auto& c : cases) {
        Grid g(3, 4);
        Fill(g);
        g.pasteRow(1, c.text);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(g.text(1, col), c.row[col]) << c.text << " col " << col;
        EXPECT_EQ(g.rowText(1), c.row[0] + "\t" + c.row[1] + "\t" + c.row[2] + "\t" + c.row[3]);
        EXPECT_EQ(g.rowText(2), "2:0\t2:1\t2:2\t2:3");
    }
}

TEST(Grid, ClearEmptiesEveryCellAndKeepsTheSize) {
    Grid g(4, 3);
    Fill(g);
    g.setColWidth(1, 0);
    g.clear();
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text(0, 0), "");
    EXPECT_EQ(g.text(3, 2), "");
    EXPECT_EQ(g.colWidth(1), 0);
}

TEST(Grid, ResizingKeepsCells) {
    Grid g(3, 3);
    Fill(g);
    g.setRows(5);
    EXPECT_EQ(g.text(2, 2), "2:2");
    EXPECT_EQ(g.text(4, 0), "");
    g.setRows(2);
    EXPECT_THROW(g.text(2, 0), RangeFailure);
    g.setCols(4);
    EXPECT_EQ(g.text(1, 2), "1:2");
    EXPECT_EQ(g.text(1, 3), "");
}

// The looks are the grid's, the cells the table's: a change of the looks moves what the window
// repaints on and leaves the table's revision, which the books take as "the cells changed", where it
// was; a change of the cells moves both.
TEST(Grid, TheLooksMoveTheWindowsRevisionAndNotTheTables) {
    struct Case {
        const char* change;
        void (*apply)(Grid&);
        bool cells;  // a change of the table
    } cases[] = {
        {"a cell", [](Grid& g) { g.setText(1, 1, "x"); }, true},
        {"a pasted row", [](Grid& g) { g.pasteRow(1, "a\tb"); }, true},
        {"clear", [](Grid& g) { g.clear(); }, true},
        {"rows", [](Grid& g) { g.setRows(5); }, true},
        {"columns", [](Grid& g) { g.setCols(4); }, true},
        {"a width", [](Grid& g) { g.setColWidth(1, 0); }, false},
        {"an alignment", [](Grid& g) { g.setColAlignment(1, Align::Right); }, false},
        {"an amounts column", [](Grid& g) { g.setColHoldsAmounts(1, true); }, false},
        {"a room-left column", [](Grid& g) { g.setColRoomLeft(2, 20); }, false},
        {"the redraw", [](Grid& g) { g.setRedraw(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Grid g(3, 3);
        Fill(g);
        const auto cells = g.table().revision();
        const auto shown = g.revision();
        c.apply(g);
        EXPECT_NE(g.revision(), shown);
        EXPECT_EQ(g.table().revision() != cells, c.cells);
    }
    Grid g(3, 3);
    Fill(g);
    const auto cells = g.table().revision();
    g.setRow(2);
    g.setCol(2);
    g.showCell(2, 1);
    EXPECT_EQ(g.table().revision(), cells) << "the current cell and a cell to show are the grid's";
}

// Another table shown, whatever number of changes it has seen (fewer, as many or more than the
// table shown before), moves what the window repaints on, and leaves the table's revision as it was.
TEST(Grid, ShowingAnotherTableMovesTheWindowsRevision) {
    for (int writes : {0, 3, 9}) {
        SCOPED_TRACE(writes);
        Grid g(3, 3);
        for (int i = 0; i < 3; ++i) g.setText(1, i, "own");
        CellTable books(3, 3);
        for (int i = 0; i < writes; ++i) books.setText(2, i % 3, "books");
        const auto shown = g.revision();
        const auto shape = g.shapeRevision();
        g.showTable(books);
        EXPECT_NE(g.revision(), shown);
        EXPECT_NE(g.shapeRevision(), shape);
        EXPECT_EQ(books.revision(), static_cast<std::uint64_t>(writes));
        EXPECT_EQ(&g.table(), &books);
        g.setColWidth(0, 100);
        g.setRedraw(false);
        EXPECT_EQ(books.revision(), static_cast<std::uint64_t>(writes)) << "the looks are no change of the books";
        g.setText(1, 0, "x");
        EXPECT_EQ(books.text(1, 0), "x");
        EXPECT_EQ(books.revision(), static_cast<std::uint64_t>(writes) + 1);
    }
}

}  // namespace
}  // namespace qurel::ui
