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

}  // namespace
}  // namespace qurel::ui
