/*
 * Builds the controls that many screens share and adds them to the caller's form under names the
 * caller chooses. Heading, RedLine and ExitButton hand back the new control by reference, so a
 * screen can go on adjusting it. ExitButton alone also changes the form itself, tying its close
 * box to the new button.
 */
#include "screens/screen_parts.h"

#include <utility>

#include "screens/program_texts.h"

namespace qurel {

ui::Label& Heading(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = form.addLabel(name, std::move(caption));
    label.bold = true;
    label.fontPoints = 14;
    return label;
}

ui::Label& RedLine(ui::Form& form, const std::string& name, std::string caption) {
    auto& line = form.addLabel(name, std::move(caption));
    line.foreColor = ui::colors::red;
    return line;
}

ui::Button& ExitButton(ui::Form& form, const std::string& name, std::string caption, std::function<void()> leave) {
    // Tested before the button is added, so a refused second call leaves the form as it was. A
    // non-empty closeButton is the mark that an exit exists, so the name must not be empty.
    if (!form.closeButton.empty()) throw ui::ProgramError(form.name() + " has its way out already: " + form.closeButton);
    auto& button = form.addButton(name, std::move(caption), std::move(leave));
    form.closeAction = ui::CloseAction::ClickButton;
    form.closeButton = name;
    return button;
}

void MakerLines(ui::Form& form, const MakerLabels& labels, MakerLayout layout, ui::Align align) {
    const std::string& rights = labels.rights;
    const std::string& contact = labels.contact;
    switch (layout) {
    case MakerLayout::OneRow:
        form.addLabel(rights, kRightsNotice);
        form.addLabel(contact, kContactLine);
        // The row refers to its labels by name, so both are added first.
        form.row({rights, contact}, align);
        return;
    case MakerLayout::ContactFirst:
        form.addLabel(contact, kContactLine);
        form.addLabel(rights, kRightsNotice);
        form.row({contact, rights}, align);
        return;
    case MakerLayout::RowEach:
        form.addLabel(rights, kRightsNotice);
        form.row({rights}, align);
        form.addLabel(contact, kContactLine);
        form.row({contact}, align);
        return;
    }
}

}  // namespace qurel
