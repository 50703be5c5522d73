#pragma once
// What the report screens keep besides their controls, for the whole run: the layout that each report
// grid holds, and what the figures that one press leaves for a later press were computed from.
//
// A figure carried from one press to another (a month's carrier to its month-end balance sheet, the
// annual income before the deduction to the annual balance sheet, the cells that a later quarter
// button reads) is only right over the books and the layout it was computed from. A press records
// that basis; the press that takes the figure up compares it with its own and refuses a figure of
// other books (SameBooks, the rule every reader of the books follows) or of another layout.
#include <cstdint>
#include <map>
#include <string>

#include "books/books_version.h"
#include "screens/system.h"

namespace qurel::statements {

// What a press computed its figures over: the edition's books as it read them (their version: the
// journal, the registries, the tax edition's rates; books::Books::version), and the layout of the
// screen it wrote into (its generation).
//
// A press that stopped partway has no basis: some of its figures are new, the others those of an
// earlier press or none, so no later press takes them up, whatever the books and the layouts are then.
struct Basis {
    books::BooksVersion books;
    std::uint64_t layout = 0;
    bool stoppedPartway = false;
};

// The record of a press that stopped partway.
inline Basis StoppedPartway() {
    Basis basis;
    basis.stoppedPartway = true;
    return basis;
}

// The layout that a report grid holds: the rows as the load left them, and the generation that names
// those rows. Grids that hold the same rows hold the same generation, whichever screen they are on
// (the two half-year screens loaded from the same file), and a load that brings other rows gives
// another; an emptied grid takes a generation of its own. A reload of the same files keeps it, so a
// figure computed before the reload still belongs to the layout on screen.
struct GridLayout {
    std::string rows;  // empty: no layout (never loaded, or emptied)
    std::uint64_t generation = 0;
};

// A monthly carrier: the figure that the income statement's month press left for its balance sheet,
// with what it was computed over. Absent: not computed, whatever the hidden label's caption says.
struct CarriedFigure {
    std::string text;
    Basis basis;
};

struct ReportState {
    std::map<std::string, GridLayout> layouts;  // by report screen
    std::map<std::string, std::uint64_t> generations;  // by the rows a load left
    std::uint64_t lastGeneration = 0;
    // The presses whose cells a later press reads, by screen and button; a load of the screen's grid
    // forgets them with the cells they wrote. Absent: not pressed since the load, its cells empty.
    std::map<std::string, std::map<std::string, Basis>> presses;
    // The monthly carriers by "form.label" (`Form12.Label2`).
    std::map<std::string, CarriedFigure> carriers;
};

// The report screens' state; the system holds it for the whole run.
inline ReportState& ReportStateOf(System& system) { return system.state<ReportState>(); }

}  // namespace qurel::statements
