#pragma once
// The one printout of every printing screen: a title at 1000 twips, then one text line per grid row
// from 1500 twips, each printed column at a fixed position with its cell rule. A screen's printout
// is a description (a table), not code.
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/grid.h"

namespace qurel {

struct CellRule {
    enum Kind { Right, First } kind = First;
    int n = 0;
};

inline CellRule RightRule(int n) { return {CellRule::Right, n}; }
inline CellRule FirstRule(int n) { return {CellRule::First, n}; }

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

// A cell under its rule: First n gives the first n characters; Right n gives the text whole (an
// amount or code never loses a character).
std::string ApplyCellRule(const CellRule& rule, const std::string& cell);

// Where a Right field ends: where n figures set from the column's position end. Every text of the
// column ends there, so the amounts of one column share one right edge however short they are; a
// text wider than the field reaches further left.
int RightEdge(const PrintColumn& column, const ui::Printer& printer);

// The whole print button: dialog, then title and rows 0 to last. A cancelled dialog prints nothing and
// says nothing; a printer failure drops the document and is reported as the operation's failure.
void PrintGrid(ui::Desktop& desktop, const ui::Grid& grid, const PrintoutDescription& description);

}  // namespace qurel
