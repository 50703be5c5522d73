#pragma once
// Parts that many screens build alike: a heading, a red message line and the maker's lines.
#include <string>

#include "ui/form.h"

namespace qurel {

// A screen's heading: bold, 14 points.
ui::Label& Heading(ui::Form& form, const std::string& name, std::string caption);

// A message line in red (empty until the screen has something to say, unless a caption is given).
ui::Label& RedLine(ui::Form& form, const std::string& name, std::string caption = {});

// The labels of a screen's maker's lines: the rights notice and the contact line.
struct MakerLabels {
    std::string rights, contact;
};

// How a screen sets its maker's lines.
enum class MakerLayout {
    OneRow,        // the rights notice, then the contact line, in one row
    ContactFirst,  // the contact line, then the rights notice, in one row
    RowEach,       // the rights notice in a row, the contact line in the row below
};

// The maker's lines at the foot of a screen, in their labels, laid out as `layout` says with the rows
// aligned by `align`.
void MakerLines(ui::Form& form, const MakerLabels& labels, MakerLayout layout = MakerLayout::OneRow,
                ui::Align align = ui::Align::Left);

}  // namespace qurel
