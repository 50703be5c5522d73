#pragma once
// The one printout of every printing screen: a title at 1000 twips, then one text line per grid row
// from 1500 twips, each printed column at a fixed position with its cell rule, in the type its
// columns leave room for. A screen's printout is a description (a table), not code.
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/grid.h"

namespace qurel {

// Right n: an amount or a code, whose n figures end at the field's right edge. First n: a name (an
// account, a caption, a tax class), its first n characters, which the printout's type makes room
// for. Description n: a description's first n characters, as many of them as fit before the next
// field.
struct CellRule {
    enum Kind { Right, First, Description } kind = First;
    int n = 0;
};

inline CellRule RightRule(int n) { return {CellRule::Right, n}; }
inline CellRule FirstRule(int n) { return {CellRule::First, n}; }
inline CellRule DescriptionRule(int n) { return {CellRule::Description, n}; }

struct PrintColumn {
    int gridCol;
    int x;  // twips
    CellRule rule;
};

struct PrintoutDescription {
    std::string title;
    int titleX = 0;
    std::vector<PrintColumn> columns;  // in printing order; the last one ends the line
    // Long printouts break pages; the header row 0 starts every further page.
    bool repeatHeader = true;
    int titleY = 1000;
    int bodyY = 1500;
};

// A cell under its rule: First and Description n give the first n characters; Right n gives the text
// whole (an amount or code never loses a character).
std::string ApplyCellRule(const CellRule& rule, const std::string& cell);

// Where a Right field ends: where n figures set from the column's position end. Every text of the
// column ends there, so the amounts of one column share one right edge however short they are; a
// text wider than the field reaches further left.
int RightEdge(const PrintColumn& column, const ui::Printer& printer);

// The type sizes of the printouts in points, largest first: the printer's usual 10 points, then half
// points down to 8.5, the largest at which the names of the balance sheets and ledgers hold their
// counts.
inline constexpr double kPrintoutTypeSizes[] = {10, 9.5, 9, 8.5};

// The type a printout prints in: the largest of kPrintoutTypeSizes at which every name field (a First
// rule) has room for its count of full-width characters and a blank before the position of the field
// that follows it on the line (the room FitFields keeps between fields); where none has, the
// smallest, at which the names keep the most. Descriptions print as many characters as fit in any
// type. `printer` measures at each size and is left at the one chosen.
double PrintoutTypeSize(const PrintoutDescription& description, ui::Printer& printer);

// The whole print button: dialog, then the type, title and rows 0 to last. A cancelled dialog prints nothing and
// says nothing; a printer failure drops the document and is reported as the operation's failure.
void PrintGrid(ui::Desktop& desktop, const ui::Grid& grid, const PrintoutDescription& description);

}  // namespace qurel
