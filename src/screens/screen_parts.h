#pragma once
// Parts that many screens build alike: a heading, a red message line, the maker's lines and the way
// out of a page.
#include <functional>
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

// The way out of a page that only informs (an explanation, help, about or support page): its 戻る, or
// the one button of a page that has no other. The page's close box presses it, so that closing the
// window leaves the page as the button does; a screen without one ends the program through its close
// box.
ui::Button& ExitButton(ui::Form& form, const std::string& name, std::string caption, std::function<void()> leave);

}  // namespace qurel
