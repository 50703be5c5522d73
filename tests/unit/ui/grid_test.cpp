#include "ui/grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
        EXPECT_EQ(&std::as_const(g).table(), &books);
        g.setColWidth(0, 100);
        g.setRedraw(false);
        EXPECT_EQ(books.revision(), static_cast<std::uint64_t>(writes)) << "the looks are no change of the books";
        const auto looked = g.revision();
        books.setText(1, 0, "x");
        EXPECT_EQ(g.text(1, 0), "x");
        EXPECT_NE(g.revision(), looked);
    }
}

}  // namespace
}  // namespace qurel::ui

// ---- the grid over a table held elsewhere -----------------------------------------------------

namespace qurel::ui {
namespace {

CellTable FilledTable(int rows, int cols) {
    CellTable t(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t.setText(r, c, "t" + std::to_string(r) + ":" + std::to_string(c));
    return t;
}

// A grid shows the table from then on: its own cells are gone, what the table's holder writes the
// grid reads, and its columns' looks follow the table's columns.
TEST(GridOverATable, ShowsWhatTheTablesHolderWrites) {
    Grid g(3, 2);
    Fill(g);
    g.setColWidth(1, 0);
    g.setRow(2);
    g.setCol(1);
    CellTable table = FilledTable(2, 4);
    g.showTable(table);
    EXPECT_EQ(&std::as_const(g).table(), &table);
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.rowText(1), "t1:0\tt1:1\tt1:2\tt1:3");
    EXPECT_EQ(g.row(), 1) << "the current cell stays inside the table";
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.colWidth(1), 0) << "the looks of the columns the grid had stay";
    EXPECT_EQ(g.colWidth(3), 960);
    EXPECT_EQ(g.colAlignment(3), Align::General);

    table.setText(0, 2, "by the table");
    table.pasteRow(1, "h0\th1");
    EXPECT_EQ(g.text(0, 2), "by the table");
    EXPECT_EQ(g.rowText(1), "h0\th1\tt1:2\tt1:3");
    table.clear();
    EXPECT_EQ(g.rowText(1), "\t\t\t");
}

// A table shown is read-only through the grid: every write of its cells or of its size through the
// grid, the grid's own table asked for to write included, is a mistake of the program, and leaves
// the table, its revision and what the window repaints on as they were; the looks stay the grid's to
// set. The grid's own table, before another is shown, takes every write.
TEST(GridOverATable, EveryWriteThroughTheGridIsAProgramError) {
    const std::pair<const char*, std::function<void(Grid&)>> writes[] = {
        {"a cell", [](Grid& g) { g.setText(1, 1, "x"); }},
        {"a cell's same text", [](Grid& g) { g.setText(1, 1, g.text(1, 1)); }},
        {"a pasted row", [](Grid& g) { g.pasteRow(1, "a\tb"); }},
        {"cleared", [](Grid& g) { g.clear(); }},
        {"rows", [](Grid& g) { g.setRows(6); }},
        {"columns", [](Grid& g) { g.setCols(2); }},
        {"the table to write", [](Grid& g) { g.table().setText(1, 1, "x"); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        Grid own(4, 3);
        Fill(own);
        EXPECT_NO_THROW(write(own));

        CellTable table = FilledTable(4, 3);
        const auto tableRevision = table.revision();
        Grid g(1, 1);
        g.showTable(table);
        const auto revision = g.revision();
        EXPECT_THROW(write(g), ProgramError);
        EXPECT_EQ(table.revision(), tableRevision);
        EXPECT_EQ(g.revision(), revision);
        EXPECT_EQ(g.rows(), 4);
        EXPECT_EQ(g.cols(), 3);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(g.rowText(r), FilledTable(4, 3).rowText(r));

        g.setRow(3);
        g.setCol(2);
        g.showCell(2, 1);
        g.setColWidth(1, 0);
        g.setColAlignment(1, Align::Right);
        g.setRedraw(false);
        EXPECT_EQ(table.revision(), tableRevision) << "the looks are no write of the table";
    }
}

// What moves which revision: a write of a cell by the table's holder moves the table's and the grid's; the
// looks (widths, alignments, redraw) move the grid's alone, so that a carried figure over a table is
// not spoilt by a screen that shows it; showing another table moves the grid's, even onto a table of
// a smaller revision.
TEST(GridOverATable, CellsMoveTheTablesRevisionAndLooksOnlyTheGrids) {
    struct Change {
        const char* what;
        std::function<void(Grid&, CellTable&)> change;
        bool table;  // moves the table's revision
        bool shape;  // moves the grid's shape revision
    };
    const Change changes[] = {
        {"a cell of the table", [](Grid&, CellTable& t) { t.setText(1, 1, "x"); }, true, false},
        {"a cell's same text", [](Grid&, CellTable& t) { t.setText(1, 1, t.text(1, 1)); }, true, false},
        {"a pasted row", [](Grid&, CellTable& t) { t.pasteRow(2, "a\tb"); }, true, false},
        {"cleared", [](Grid&, CellTable& t) { t.clear(); }, true, false},
        {"a width", [](Grid& g, CellTable&) { g.setColWidth(1, 0); }, false, true},
        {"an alignment", [](Grid& g, CellTable&) { g.setColAlignment(1, Align::Right); }, false, true},
        {"a column of amounts", [](Grid& g, CellTable&) { g.setColHoldsAmounts(1, true); }, false, true},
        {"a column of running text", [](Grid& g, CellTable&) { g.setColRoomLeft(1, 20); }, false, true},
        {"redraw", [](Grid& g, CellTable&) { g.setRedraw(false); }, false, false},
        {"another table shown", [](Grid& g, CellTable&) {
             static CellTable fresh(2, 2);  // revision 0: below the one shown
             g.showTable(fresh);
         }, false, true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        CellTable table = FilledTable(4, 3);
        Grid g(1, 1);
        g.showTable(table);
        const std::uint64_t tableBefore = table.revision(), shapeBefore = g.shapeRevision();
        const auto gridBefore = g.revision();
        c.change(g, table);
        EXPECT_NE(g.revision(), gridBefore) << "the window repaints";
        EXPECT_EQ(table.revision() > tableBefore, c.table);
        EXPECT_EQ(table.revision() == tableBefore, !c.table);
        EXPECT_EQ(g.shapeRevision() > shapeBefore, c.shape);
        // The current cell and the cell to show are not the table's.
        const std::uint64_t tableNow = table.revision();
        g.setRow(g.rows() - 1);
        g.showCell(0, 0);
        EXPECT_EQ(table.revision(), tableNow);
    }
}

// Showing a table moves the grid's revision onward from where it stood, whatever revision the
// table has, so the window never mistakes the new cells for the ones it painted.
TEST(GridOverATable, ShowingATableMovesTheGridsRevisionOnward) {
    Grid g(3, 3);
    Fill(g);
    for (int i = 0; i < 50; ++i) g.setText(1, 1, "x");
    CellTable low(3, 3), high = FilledTable(3, 3);
    for (int i = 0; i < 100; ++i) high.setText(0, 0, "y");
    auto last = g.revision();
    for (CellTable* t : {&low, &high, &low}) {
        g.showTable(*t);
        EXPECT_NE(g.revision(), last);
        last = g.revision();
        t->setText(1, 1, "z");
        EXPECT_NE(g.revision(), last) << "a write of the table shown moves the grid's";
        last = g.revision();
    }
}

}  // namespace
}  // namespace qurel::ui
