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
    int run = 5;  // Right: the run of blanks put before the text
};

inline CellRule RightRule(int n, int run = 5) { return {CellRule::Right, n, run}; }
inline CellRule FirstRule(int n) { return {CellRule::First, n, 0}; }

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

// A cell under its rule: Right n gives the last n characters of the run of blanks and the text, but
// never loses a character of the text itself (an over-long amount prints whole); First n gives the
// first n characters.
std::string ApplyCellRule(const CellRule& rule, const std::string& cell);

// How far left of the column's position an over-long Right text starts, so that it ends where the
// field's last character would: the width of the characters the rule alone would have cut.
int OverflowShift(const CellRule& rule, const std::string& cell, const ui::Printer& printer);

// The whole print button: dialog, then title and rows 0 to last. A cancelled dialog prints nothing and
// says nothing; a printer failure drops the document and is reported as the operation's failure.
void PrintGrid(ui::Desktop& desktop, const ui::Grid& grid, const PrintoutDescription& description);

}  // namespace qurel
