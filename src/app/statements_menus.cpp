// The statements menus Form9 (no-tax) and Form29 (tax): the doors to the three groups of reports. Each
// group's button loads the statement layouts from the registry files into the group's report screens
// and shows the first of them; nothing is computed until the user asks the report for it.
#include <string>
#include <vector>
#include <utility>

#include "app/system.h"
#include "screens/form_names.h"
#include "screens/screen_parts.h"
#include "statements/annual/forms.h"
#include "statements/by_month/forms.h"
#include "statements/monthly/forms.h"
#include "statements/report_layouts.h"

namespace qurel {

namespace {

constexpr int kStatementCaptionTwips = 3000;

// What differs between the two menus.
struct StatementsMenu {
    books::Edition edition;
    std::string form;
    std::string monthByMonthCaption;
    bool supportButton;  // the paid-support menu, no-tax edition only
    std::vector<std::string> tabOrder;
};

const StatementsMenu& StatementsMenuOf(books::Edition edition) {
    static const StatementsMenu noTax{books::Edition::NoTax, kNoTaxStatementsMenu.name, "月次推移損益計算書***********", true,
                                      {"Command1", "Command2", "Command3", "Command4"}};
    static const StatementsMenu tax{books::Edition::Tax, kTaxStatementsMenu.name, "月次推移損益計算書************", false,
                                    {"Command1", "Command2", "Command3"}};
    return edition == books::Edition::NoTax ? noTax : tax;
}

ui::Label& Caption(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = form.addLabel(name, std::move(caption));
    label.minWidthTwips = kStatementCaptionTwips;
    return label;
}

void BuildStatementsMenu(System& system, const StatementsMenu& m, ui::Form& form) {
    form.title = FormTitle(form.name());

    Caption(form, "Label1", "損益計算書").bold = true;
    Caption(form, "Label2", "貸借対照表").bold = true;
    form.row({"Label1", "Label2"});

    Caption(form, "Label3", "年次損益計算書");
    Caption(form, "Label4", "年次貸借対照表");
    form.addButton("Command1", "ＯＫ",
                   [&system, &m] { statements::OpenAnnualStatements(system, m.edition, m.form); });
    form.tableRow({"Label3", "Label4", "Command1"});

    Caption(form, "Label5", "月次損益計算書");
    Caption(form, "Label6", "月次貸借対照表");
    form.addButton("Command2", "ＯＫ", [&system, &m] {
        statements::LoadMonthlyLayouts(system, m.edition, m.form, statements::CarrierReset::NotComputed);
    });
    form.tableRow({"Label5", "Label6", "Command2"});

    Caption(form, "Label7", m.monthByMonthCaption).minWidthTwips = 2 * kStatementCaptionTwips;
    form.addButton("Command3", "ＯＫ", [&system, &m] {
        statements::OpenMonthByMonthScreen(system, m.edition, statements::Half::First, m.form);
    });
    // The long caption spans both columns; its button stands under the others.
    form.tableRow({"Label7", "Command3"});

    if (m.supportButton) {
        form.addButton("Command4", "申告・相談有料サポート窓口", [&system, &m] {
            ScreenSwitch(system, kSupportMenu.name, m.form);
        }).minWidthTwips = 2 * kStatementCaptionTwips;
        form.row({"Command4"}, ui::Align::Center);
    }

    MakerLines(form, {.rights = "Label8", .contact = "Label9"}, MakerLayout::RowEach, ui::Align::Center);
    form.tabOrder = m.tabOrder;
}

}  // namespace

void DefineStatementForms(System& system) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& menu = StatementsMenuOf(edition);
        system.forms.define(menu.form, {[&system, &menu](ui::Form& f) { BuildStatementsMenu(system, menu, f); }, {}});
    }
    statements::DefineAnnualStatementForms(system);
    statements::DefineMonthlyStatementForms(system);
    statements::DefineMonthByMonthForms(system);
}

}  // namespace qurel
