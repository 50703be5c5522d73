#include "ui/grid.h"

#include <gtest/gtest.h>

#include "ui/error.h"

namespace qurel::ui {
namespace {

Grid Filled(int rows, int cols) {
    Grid g(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.setText(r, c, std::to_string(r) + ":" + std::to_string(c));
    return g;
}

TEST(Grid, CellsOutsideTheGridAreErrors) {
    Grid g(3, 2);
    EXPECT_THROW(g.text(3, 0), RangeFailure);
    EXPECT_THROW(g.text(0, 2), RangeFailure);
    EXPECT_THROW(g.setText(-1, 0, "x"), RangeFailure);
    EXPECT_THROW(g.setRow(3), RangeFailure);
    EXPECT_NO_THROW(g.setRow(2));
}

TEST(Grid, ClipReadsTheSelectionToTheRight) {
    Grid g = Filled(3, 4);
    g.setRow(1);
    g.setCol(0);
    g.setColSel(3);
    EXPECT_EQ(g.clip(), "1:0\t1:1\t1:2\t1:3");
    g.setCol(1);
    g.setColSel(2);
    EXPECT_EQ(g.clip(), "1:1\t1:2");
}

TEST(Grid, PastingFillsFromTheSelectionStartAndKeepsTheRest) {
    struct Case {
        const char* text;
        std::vector<std::string> row;
    } cases[] = {
        {"a\tb", {"a", "b", "1:2", "1:3"}},          // fewer fields: the rest keeps its text
        {"a\tb\tc\td\te\tf", {"a", "b", "c", "d"}},  // surplus fields dropped
        {"", {"", "1:1", "1:2", "1:3"}},             // an empty text empties column 0 only
        {"\t\t\t", {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        Grid g = Filled(3, 4);
        g.setRow(1);
        g.setCol(0);
        g.setColSel(3);
        g.setClip(c.text);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(g.text(1, col), c.row[col]) << c.text << " col " << col;
        EXPECT_EQ(g.text(2, 0), "2:0");
    }
}

TEST(Grid, PasteRowMatchesClip) {
    Grid a = Filled(2, 5), b = Filled(2, 5);
    a.setRow(1);
    a.setCol(0);
    a.setColSel(4);
    a.setClip("x\t\ty");
    b.pasteRow(1, "x\t\ty");
    EXPECT_EQ(a.rowText(1), b.rowText(1));
    EXPECT_EQ(b.rowText(1), "x\t\ty\t1:3\t1:4");
}

TEST(Grid, SortComparesNumbersAsNumbersAndPutsEmptyFirst) {
    Grid g(6, 2);
    const char* dates[] = {"1001", "", "110", "abc", "110"};
    const char* nos[] = {"1", "", "7", "2", "3"};
    for (int r = 1; r <= 5; ++r) {
        g.setText(r, 0, dates[r - 1]);
        g.setText(r, 1, nos[r - 1]);
    }
    g.sortAscending(1, 5, 0, 1);
    std::vector<std::string> order;
    for (int r = 1; r <= 5; ++r) order.push_back(g.text(r, 0) + "/" + g.text(r, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"/", "110/3", "110/7", "1001/1", "abc/2"}));
    EXPECT_EQ(g.text(0, 0), "");  // the header row is not sorted
}

TEST(Grid, ClearEmptiesEveryCellAndKeepsTheSize) {
    Grid g = Filled(4, 3);
    g.setColWidth(1, 0);
    g.clear();
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text(0, 0), "");
    EXPECT_EQ(g.text(3, 2), "");
    EXPECT_EQ(g.colWidth(1), 0);
}

TEST(Grid, ResizingKeepsCells) {
    Grid g = Filled(3, 3);
    g.setRows(5);
    EXPECT_EQ(g.text(2, 2), "2:2");
    EXPECT_EQ(g.text(4, 0), "");
    g.setRows(2);
    EXPECT_THROW(g.text(2, 0), RangeFailure);
    g.setCols(4);
    EXPECT_EQ(g.text(1, 2), "1:2");
    EXPECT_EQ(g.text(1, 3), "");
}

}  // namespace
}  // namespace qurel::ui
