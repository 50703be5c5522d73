#pragma once
// The columns of a grid as a screen's set-up leaves them: the header text, the width and, where the
// set-up sets one, the alignment. The set-up steps write them in separate passes over the columns, so
// that each screen keeps the order in which it writes headers, alignments and widths.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/grid.h"

namespace qurel::ui {

using qurel::kNoColumn;

struct GridColumn {
    std::string_view header;
    int widthTwips;
    std::optional<Align> align{};  // nothing: the grid's default
    bool amounts = false;          // the column shows amounts
    // A description: the width the other columns leave, opening with room for this many full-width
    // characters, longer texts cut; 0: a column of its own width.
    int roomLeftChars = 0;
};

// Row 0 of column i receives columns[i].header.
inline void WriteHeaders(Grid& grid, std::span<const GridColumn> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        grid.setText(0, static_cast<int>(c), std::string(columns[c].header));
}

// Column i takes columns[i].align; a column without one keeps the grid's default.
inline void WriteAlignments(Grid& grid, std::span<const GridColumn> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].align) grid.setColAlignment(static_cast<int>(c), *columns[c].align);
}

// Each column's width, whether it shows amounts and whether it takes the room the others leave.
inline void WriteWidths(Grid& grid, std::span<const GridColumn> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        grid.setColWidth(static_cast<int>(c), columns[c].widthTwips);
        grid.setColHoldsAmounts(static_cast<int>(c), columns[c].amounts);
        grid.setColRoomLeft(static_cast<int>(c), columns[c].roomLeftChars);
    }
}

// The whole set-up of a grid's columns: headers, then alignments, then widths.
inline void SetUpColumns(Grid& grid, std::span<const GridColumn> columns) {
    WriteHeaders(grid, columns);
    WriteAlignments(grid, columns);
    WriteWidths(grid, columns);
}

}  // namespace qurel::ui
