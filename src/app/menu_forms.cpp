// The two main menus, Form13 (no-tax) and Form19 (tax, with the consumption-tax rate boxes), and the
// two settings screens, Form4 (no-tax) and Form22 (tax), with the name box that the edition start fills.
// The menus switch to the edition's screens and load the journal file into the edition's journal
// whenever they open the journal or the statements; the settings screens register the user's name and
// create data files through the Save dialog.
#include <array>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accounts/registry_forms.h"
#include "app/system.h"
#include "books/books.h"
#include "books/journal.h"
#include "books/data_files.h"
#include "screens/file_creation.h"
#include "screens/form_names.h"
#include "books/numbers.h"
#include "screens/program_texts.h"
#include "screens/screen_parts.h"
#include "screens/tax_rates.h"
#include "journal/posting.h"

namespace qurel {

namespace {

constexpr int kMenuButtonTwips = 5200;  // the no-tax menu's column of equal buttons
constexpr int kMenuCaptionTwips = 2600;  // the tax menu's captions beside their buttons


ui::Label& Notice(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = form.addLabel(name, std::move(caption));
    label.wordWrap = true;
    return label;
}

// ---- Form13, the no-tax main menu -----------------------------------------------------------

// Journal button: the journal screen shows first, then the journal loads.
void Form13_Command2_Click(System& system) {
    ScreenSwitch(system, kNoTaxJournal.name, kNoTaxMenu.name);
    journal::LoadJournal(system, journal::NoTaxJournal());
}

// Statements button: the statements read the journal, so it loads although the journal screen stays
// hidden.
void Form13_Command3_Click(System& system) {
    ScreenSwitch(system, kNoTaxStatementsMenu.name, kNoTaxMenu.name);
    journal::LoadJournal(system, journal::NoTaxJournal());
}

void BuildForm13(System& system, ui::Form& form) {
    form.title = kNoTaxMenu.title;

    Heading(form, "menue", "トモリカ　個人一般用");
    form.row({"menue"}, ui::Align::Center);
    form.addLabel("Label2", "消費税非対応版");
    form.row({"Label2"}, ui::Align::Center);

    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"Command4", "説   明   事   項"},
        {"Command1", "基本事項入力"},
        {"Command2", "仕訳入力・元帳　"},
        {"Command3", "試　  　算　  　表"},
        {"Command5", "　　　　　　　相談・申告サポートコーナー             "},
        {"Command7", "終　　　　　　　了"},
    };
    for (const auto& [name, caption] : buttons) {
        form.addButton(name, caption).minWidthTwips = kMenuButtonTwips;
        form.row({name}, ui::Align::Center);
    }
    form.button("Command4").onClick = [&system] { ScreenSwitch(system, kNoTaxExplanation1.name, kNoTaxMenu.name); };
    form.button("Command1").onClick = [&system] { ScreenSwitch(system, kNoTaxSettings.name, kNoTaxMenu.name); };
    form.button("Command2").onClick = [&system] { Form13_Command2_Click(system); };
    form.button("Command3").onClick = [&system] { Form13_Command3_Click(system); };
    form.button("Command5").onClick = [&system] { ScreenSwitch(system, kSupportMenu.name, kNoTaxMenu.name); };
    // The end button ends the program as a close box does: what was deleted behind the program is
    // written back first, and registrations not saved are asked for.
    form.button("Command7").onClick = [&system] { system.forms.endProgram(); };

    MakerLines(form, {.rights = "Label1", .contact = "Label3"}, MakerLayout::RowEach, ui::Align::Center);
    form.tabOrder = {"Command4", "Command1", "Command2", "Command3", "Command5", "Command7"};
}

// ---- Form19, the tax-edition main menu ------------------------------------------------------

// Journal button: here the journal loads before the journal screen shows, so a failed load leaves the
// menu in front.
void Form19_Command5_Click(System& system) {
    journal::LoadJournal(system, journal::TaxJournal());
    ScreenSwitch(system, kTaxJournal.name, kTaxMenu.name);
}

void Form19_Command6_Click(System& system) {
    ScreenSwitch(system, kTaxStatementsMenu.name, kTaxMenu.name);
    journal::LoadJournal(system, journal::TaxJournal());
}

// A rate box's registration. Every tax computation reads the rate file and converts its first line,
// so a rate that is no number would abandon each of them, and a negative rate would turn the tax
// around: such a rate is refused here and nothing is written. A rate that converts is stored exactly
// as typed. The box keeps its text either way.
void RegisterRate(System& system, const char* box, std::string_view file) {
    const std::string& rate = system.form(kTaxMenu.name).textBox(box).text;
    const auto value = books::ReadDouble(rate);
    if (!value || *value < 0) {
        system.desktop.messageBox("税率は 0 以上の数字で入力してください", kProgramTitle);
        return;
    }
    system.data.writeOneLine(file, rate, "もう一度登録してください");
}

void BuildForm19(System& system, ui::Form& form) {
    form.title = kTaxMenu.title;

    Heading(form, "Label1", "トモリカ　個人一般用");
    form.row({"Label1"}, ui::Align::Center);
    form.addLabel("Label2", "消費税対応版");
    form.row({"Label2"}, ui::Align::Center);

    // The two rate boxes, standard rate on the left half and reduced rate on the right half.
    struct RateRow {
        const RateBox* rate;
        const char* percentLabel;
    };
    for (const RateRow row : {RateRow{&kStandardRateBox, "Label9"}, RateRow{&kReducedRateBox, "Label13"}}) {
        const RateBox* rate = row.rate;
        form.addLabel(rate->label, rate->labelCaption);
        form.addTextBox(rate->box).minWidthTwips = 600;
        form.addLabel(row.percentLabel, "％");
        form.addButton(rate->button, rate->buttonCaption, [&system, rate] { RegisterRate(system, rate->box, rate->file); });
    }
    form.row({"Label8", "Text1", "Label9", "Command2", "Label12", "Text2", "Label13", "Command7"});

    Notice(form, "Label10",
           "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷して、データをバックアップし、"
           "更に削除してから、新税率を入れてください。")
        .minWidthTwips = 6000;
    form.row({"Label10"});

    const std::vector<std::array<std::string, 3>> entries = {
        {"Label3", "説　明　事　項", "Command3"},
        {"Label4", kTaxFileCreation.menuCaption, "Command4"},
        {"Label5", "仕訳入力・元帳", "Command5"},
        {"Label6", "試　　算　　表", "Command6"},
    };
    for (const auto& [label, caption, button] : entries) {
        form.addLabel(label, caption).minWidthTwips = kMenuCaptionTwips;
        form.addButton(button, "Ｏ　Ｋ");
        form.row({label, button}, ui::Align::Center);
    }
    form.button("Command3").onClick = [&system] { ScreenSwitch(system, kTaxExplanation1.name, kTaxMenu.name); };
    form.button("Command4").onClick = [&system] { ScreenSwitch(system, kTaxSettings.name, kTaxMenu.name); };
    form.button("Command5").onClick = [&system] { Form19_Command5_Click(system); };
    form.button("Command6").onClick = [&system] { Form19_Command6_Click(system); };

    form.addButton("Command1", "終　　　　　了", [&system] { system.forms.endProgram(); }).minWidthTwips =
        kMenuButtonTwips;
    form.row({"Command1"}, ui::Align::Center);

    form.addLabel("Label7", kRightsNotice);
    form.row({"Label7"}, ui::Align::Center);
    // Tab goes along the rate row, then down the column of buttons.
    form.tabOrder = {"Text1", "Command2", "Text2", "Command7", "Command3", "Command4", "Command5", "Command6", "Command1"};
    form.firstFocus = "Text1";  // the standard rate
}

// ---- Form4 and Form22, the settings screens -------------------------------------------------

// What a settings screen keeps besides its controls: the path last chosen in its Save dialog.
struct SettingsScreen {
    const FormName& screen;  // kNoTaxSettings or kTaxSettings
    const char* name;        // the screen's form name
    std::string chosenPath;
};

// After a file is created the title bar shows the screen's form name in lower case ("form4",
// "form22"), followed by the chosen path.
std::string CreatedFileTitle(const SettingsScreen& screen) {
    std::string title = screen.screen.name;
    for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return title + screen.chosenPath;
}

// Name registration: the name box, as typed, is the one line of the name file both editions read.
void RegisterName(System& system, const SettingsScreen& screen) {
    system.data.writeOneLine(books::files::userName, system.form(screen.name).textBox("Text1").text,
                             "もう一度登録してください");
}

// File creation. The Save dialog opens in the data folder, made first on the first day, so that the
// files chosen there are the ones the program reads. What the creation does over the chosen path is
// the books' rule (books::AskBeforeCreating, books::CreateDataFile): the screen asks the question the
// books give before a file is replaced, and shows what they say. A cancelled dialog, and a replacement
// the user declined, change nothing; otherwise the title bar names the chosen path, also when the
// creation failed. The screens that show a book that took the created file up show it again.
void CreateFile_Click(System& system, SettingsScreen& screen) {
    auto& form = system.form(screen.name);
    auto& dialog = form.dialog();
    dialog.filter = "テキスト(*.txt)|*.txt|すべて(*.*)|*.*";
    // A folder that cannot be made (a file in its place) leaves the dialog to open elsewhere.
    system.data.makeFolder();
    auto chosen = system.desktop.saveDialog(dialog.filter, system.data.dir);
    if (!chosen || chosen->empty()) return;
    screen.chosenPath = *chosen;
    const std::filesystem::path path(screen.chosenPath);
    books::Created created;
    try {
        const books::CreationAsk ask = books::AskBeforeCreating(path);
        if (ask.kind == books::CreationAsk::Replace && !system.desktop.confirm(ask.text, "確認")) return;
        form.title = CreatedFileTitle(screen);
        if (ask.kind == books::CreationAsk::Refuse) {
            system.desktop.messageBox(ask.text, kProgramTitle);
            return;
        }
        created = books::CreateDataFile(system.books, system.data, path, system.form(screen.name).textBox("Text1").text);
    } catch (const Failure& failure) {
        form.title = CreatedFileTitle(screen);
        system.desktop.messageBox(failure.what(), kProgramTitle);
        return;
    }
    if (created.journalTakenUp) journal::JournalTakenUp(system, journal::JournalOf(*created.journalTakenUp));
    std::string said = created.message;
    if (created.keptRegistrations)
        said += "（「" + accounts::SaveCaption(created.keptRegistrations->first, created.keptRegistrations->second) +
                "」で保存します）";
    if (!said.empty()) system.desktop.messageBox(said, kProgramTitle);
}

void SettingsButtons(System& system, SettingsScreen& screen, ui::Form& form, const char* menu,
                     const char* registry) {
    const char* self = screen.name;
    form.button("Command3").onClick = [&system, menu, self] { ScreenSwitch(system, menu, self); };
    form.button("Command4").onClick = [&system, &screen] { RegisterName(system, screen); };
    form.button("Command1").onClick = [&system, &screen] { CreateFile_Click(system, screen); };
    form.button("Command2").onClick = [&system, registry, self] { ScreenSwitch(system, registry, self); };
    // Both screens: the menu button, the name row, then the two buttons under it.
    form.tabOrder = {"Command3", "Text1", "Command4", "Command1", "Command2"};
    form.firstFocus = "Text1";  // the name
}

void BuildForm4(System& system, SettingsScreen& screen, ui::Form& form) {
    form.title = kNoTaxSettings.title;

    form.addButton("Command3", "メニュー");
    Heading(form, "Label1", "基　本　事　項");
    form.row({"Command3", "Label1"});

    form.addLabel("Label2", "氏　　　名");
    form.addTextBox("Text1").minWidthTwips = 3000;
    form.addButton("Command4", "登　録");
    form.row({"Label2", "Text1", "Command4"});

    form.addLabel("Label33", "ファイルの作成");
    form.row({"Label33"});
    Notice(form, "Label3",
           "　Cドライブ　「qurel」　というフォルダーの中に　　　　　「data03sa」　と　「data03ba」　と　"
           "「data03ca」　         「data03aa」と「data03no」というファイルがあるかを確認し、無ければ作成 "
           "してください。")
        .minWidthTwips = 5000;
    form.addButton("Command1", "実　行");
    form.row({"Label3", "Command1"});

    form.addLabel("Label11", "利用する会計の内容");
    form.row({"Label11"});
    form.addLabel("Label12", "1.個人一般");
    form.addLabel("Label15", "勘定科目登録");
    form.addButton("Command2", "実　行");
    form.row({"Label12", "Label15", "Command2"});
    form.addLabel("Label16", "消費税なし");
    form.addLabel("Label17", "開始残高入力");
    form.row({"Label16", "Label17"});
    form.control("Label12").minWidthTwips = form.control("Label16").minWidthTwips = 1600;

    MakerLines(form, {.rights = "Label6", .contact = "Label4"});

    form.addDialog("CommonDialog1");
    SettingsButtons(system, screen, form, kNoTaxMenu.name, kNoTaxBalanceSheetRegistry.name);
}

void BuildForm22(System& system, SettingsScreen& screen, ui::Form& form) {
    form.title = kTaxSettings.title;

    form.addButton("Command3", "メニュー");
    Heading(form, "Label1", "基　本　事　項");
    form.row({"Command3", "Label1"});

    form.addLabel("Label2", "氏　名");
    form.addTextBox("Text1").minWidthTwips = 3000;
    form.addButton("Command4", "登　録");
    form.row({"Label2", "Text1", "Command4"});

    form.addLabel("Label3", kTaxFileCreation.creationCaption);
    form.row({"Label3"});
    Notice(form, "Label4",
           "Ｃドライブの　「qurel」というフォルダーの中に「data03sa2」と「data03ba2」と「data03ca2」と"
           "「data03aa」と「data03no2」というファイルがあるか確認してください。無ければ作成してください。")
        .minWidthTwips = 5000;
    form.addButton("Command1", kTaxFileCreation.creationButton);
    form.row({"Label4", "Command1"});

    form.addLabel("Label5", "利用する会計の内容");
    form.row({"Label5"});
    form.addLabel("Label6", "1.　一般　　消費税対応");
    form.addButton("Command2", "実　行");
    form.row({"Label6", "Command2"});
    form.addLabel("Label7", "勘定科目登録・開始残高入力を行います");
    form.row({"Label7"});

    MakerLines(form, {.rights = "Label8", .contact = "Label9"}, MakerLayout::ContactFirst);

    form.addDialog("CommonDialog1");
    SettingsButtons(system, screen, form, kTaxMenu.name, kTaxBalanceSheetRegistry.name);
}

}  // namespace

void DefineMenuForms(System& system) {
    system.forms.define(kNoTaxMenu.name, {[&system](ui::Form& form) { BuildForm13(system, form); }, {}});
    system.forms.define(kTaxMenu.name, {[&system](ui::Form& form) { BuildForm19(system, form); }, {}});
    auto form4 = std::make_shared<SettingsScreen>(SettingsScreen{kNoTaxSettings, kNoTaxSettings.name, {}});
    auto form22 = std::make_shared<SettingsScreen>(SettingsScreen{kTaxSettings, kTaxSettings.name, {}});
    system.forms.define(kNoTaxSettings.name, {[&system, form4](ui::Form& form) { BuildForm4(system, *form4, form); }, {}});
    system.forms.define(kTaxSettings.name, {[&system, form22](ui::Form& form) { BuildForm22(system, *form22, form); }, {}});
}

}  // namespace qurel
