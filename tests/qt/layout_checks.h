#pragma once
// What a user must be able to see in a window, checked on its real widgets: the window lies inside its
// screen's available area; no control lies outside the window, is squeezed below its smallest size or
// overlaps another; a caption over a box stands within the box's horizontal span; no label, button,
// option, frame title, line box, list item or grid header or cell shows less than its whole text (a
// grid's column that takes the room left may cut a text at its edge, once it has all that room, and
// show it whole under the pointer); no label, notice or page breaks a line inside a phrase; a box of lines is
// neither stretched past its longest line nor taller than its lines; a grid of no more rows than it is
// meant to show (a statement) shows its last row unscrolled where the screen leaves room; the buttons
// that end rows of captions line up; buttons of one width hint in one frame show one width.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/form.h"

namespace qurel::qt {

class QtDesktop;

// The faults of the window of `form`, each as one line naming the control.
std::vector<std::string> LayoutFaults(const QtDesktop& desktop, const ui::Form& form);

// The faults of a window whose grids must show all their columns (a registry's, whose texts are
// short): a grid that scrolls sideways although the screen leaves its window room for every column.
std::vector<std::string> ColumnFaults(const QtDesktop& desktop, const ui::Form& form);

// The faults of a window whose grids must never scroll sideways (a journal's or a ledger's, whose
// descriptions take the room left): a grid whose columns are wider than it shows.
std::vector<std::string> SidewaysFaults(const QtDesktop& desktop, const ui::Form& form);

// The lines a wrapping label or notice (a box of lines no one types in) shows, each as wrapped at its
// width, less the marks that steer the wrap.
std::vector<QString> ShownLines(QWidget* widget);

// The faults of the window's place alone: inside the available area of its screen, frame included.
std::vector<std::string> PlacementFaults(const QWidget& window);

}  // namespace qurel::qt
