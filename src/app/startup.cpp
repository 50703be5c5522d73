// Start-up: the consent screen, the edition choice and the two edition starts, and the two
// information pages reached from them (about the program, filing support).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "accounts/registry_forms.h"
#include "app/system.h"
#include "books/data_files.h"
#include "books/edition.h"
#include "books/registry_book.h"
#include "base/failure.h"
#include "screens/form_names.h"
#include "screens/program_texts.h"
#include "screens/screen_parts.h"
#include "books/table_file.h"
#include "journal/posting.h"

namespace qurel {
namespace {

// The about page stands on the screen that opened it and returns there (LeavePage); leaving that
// screen hides it.
void OpenAboutPage(System& system, const std::string& opener) { OpenPageOnTop(system, kAboutAuthor.name, opener); }

// ---- Form1: consent ---------------------------------------------------------------------------

constexpr const char* kRefused = "残念ながら利用できません";

void Form1_Command1_Click(System& system) {
    auto& form1 = system.form(kConsent.name);
    if (form1.option("Option2").value()) {
        ScreenSwitch(system, kEditionChoice.name, kConsent.name);
    } else {
        form1.label("Label8").caption = kRefused;
    }
}

void BuildForm1(System& system, ui::Form& f) {
    f.title = kConsent.title;
    f.widthTwips = 9000;
    Heading(f, "Label1", "トモリカの利用に関する合意事項");
    f.row({"Label1"}, ui::Align::Center);
    const char* terms[] = {
        "１．このプログラムは、個人事業者が一暦年の帳簿を複式簿記で付けるためのものです。",
        "２．申告の前に、計算された数字を利用者ご自身で確かめてください。",
        "３．データは、この機械のデータフォルダに保存されます。控えは利用者ご自身でお取りください。",
        "４．このプログラムの利用によって生じた損害について、作者は責任を負いません。",
    };
    int n = 2;
    for (const char* term : terms) {
        std::string name = "Label" + std::to_string(n++);
        f.addLabel(name, term).wordWrap = true;
        f.row({name});
    }
    auto& frame = f.addFrame("Frame1", "合意確認欄");
    f.addOption("Option1", "Frame1");
    f.addLabel("Label6", "上記事項に合意しません");
    f.addOption("Option2", "Frame1");
    f.addLabel("Label7", "上記事項に合意します");
    frame.rows = {{{"Option1", "Label6"}}, {{"Option2", "Label7"}}};
    f.row({"Frame1"}, ui::Align::Center);
    auto& message = RedLine(f, "Label8");
    message.backColor = ui::colors::paleYellow;
    message.align = ui::Align::Center;
    message.minWidthTwips = 3600;
    message.captions = {kRefused};
    f.addButton("Command1", "Ｏ　Ｋ", [&system] { Form1_Command1_Click(system); });
    f.row({"Label8", "Command1"}, ui::Align::Center);
    f.addButton("Command2", "このプログラムについて", [&system] { OpenAboutPage(system, kConsent.name); });
    f.row({"Command2"}, ui::Align::Center);
    f.addLabel("Label9", "使い方は、各メニューの説明事項と、プログラムに添えた README にあります。").wordWrap = true;
    f.addLabel("Label10", "新しい版は、このプログラムの配布元で公開します。").wordWrap = true;
    f.row({"Label9"});
    f.row({"Label10"});
    // The agree option comes first, although it stands second in the frame.
    f.tabOrder = {"Option2", "Option1", "Command1", "Command2"};
}

// ---- Form18: edition choice -------------------------------------------------------------------

// An edition start reads every file of the edition before it shows or fills anything: a file that
// cannot be loaded (not code page 932, longer than its grid, a folder under a data file's name) stops
// the start with a message that names it, and the edition choice stays. Otherwise the edition's
// screens, still at their default chart, could later be saved over the user's real files. A missing
// file counts as empty.
struct EditionFiles {
    std::string standardRate, reducedRate;  // the tax edition only
    std::string name;
    std::optional<books::CounterRead> counter;
    books::TableText balanceSheet, incomeStatement;
};

std::optional<EditionFiles> ReadEditionFiles(System& system, books::Edition edition) {
    const bool tax = edition == books::Edition::Tax;
    EditionFiles read;
    try {
        if (tax) {
            read.standardRate = books::ReadFirstLineOrEmpty(system.data.file(books::files::standardRate));
            read.reducedRate = books::ReadFirstLineOrEmpty(system.data.file(books::files::reducedRate));
        }
        read.name = books::ReadFirstLineOrEmpty(system.data.file(books::files::userName));
        read.counter = books::ReadCounterFile(journal::JournalBookOf(system, edition), system.data);
        // Each registry file read for its registry in the books and checked against its table.
        read.balanceSheet = books::ReadRegistryFile(
            accounts::RegistryBookOf(system, edition, accounts::Registry::BalanceSheet), system.data, true);
        read.incomeStatement = books::ReadRegistryFile(
            accounts::RegistryBookOf(system, edition, accounts::Registry::IncomeStatement), system.data, true);
    } catch (const Failure& failure) {
        system.desktop.messageBox(std::string(tax ? "消費税対応版" : "消費税非対応版") + "を開始できません。\n" +
                                      failure.what(),
                                  kProgramTitle);
        return std::nullopt;
    }
    return read;
}

// Once the edition's menu shows, its files fill the books and the settings screen: the name into the
// settings screen's box, the counter into the journal, the two registry files into their registries.
// The journal and registry screens are not made for it: each shows its book when it is first opened.
void FillEditionBooks(System& system, books::Edition edition, const EditionFiles& read) {
    const auto& settings = edition == books::Edition::Tax ? kTaxSettings : kNoTaxSettings;
    system.form(settings.name).textBox("Text1").text = read.name;
    journal::StartJournal(system, journal::JournalOf(edition), *read.counter);
    accounts::StartRegistry(system, edition, accounts::Registry::BalanceSheet, read.balanceSheet);
    accounts::StartRegistry(system, edition, accounts::Registry::IncomeStatement, read.incomeStatement);
}

// The no-tax edition: the menu shows first, then the edition's files fill its books.
void Form18_Command1_Click(System& system) {
    auto read = ReadEditionFiles(system, books::Edition::NoTax);
    if (!read) return;
    ScreenSwitch(system, kNoTaxMenu.name, kEditionChoice.name);
    FillEditionBooks(system, books::Edition::NoTax, *read);
}

// The tax edition: the rate boxes are filled before the menu shows.
void Form18_Command2_Click(System& system) {
    auto read = ReadEditionFiles(system, books::Edition::Tax);
    if (!read) return;
    auto& menu = system.form(kTaxMenu.name);
    menu.textBox("Text1").text = read->standardRate;
    menu.textBox("Text2").text = read->reducedRate;
    ScreenSwitch(system, kTaxMenu.name, kEditionChoice.name);
    FillEditionBooks(system, books::Edition::Tax, *read);
}

void Form18_Command6_Click(System& system) {
    ScreenSwitch(system, kFilingSupport.name, kEditionChoice.name);
}

void BuildForm18(System& system, ui::Form& f) {
    f.title = kEditionChoice.title;
    f.widthTwips = 9000;
    Heading(f, "Label1", "トモリカ　個人一般用           Ｖｅｒ 10.04");
    f.row({"Label1"}, ui::Align::Center);
    f.addLabel("Label2", "消費税の対応版の選択").bold = true;
    f.row({"Label2"}, ui::Align::Center);
    f.addLabel("Label3", "消費税非対応版").minWidthTwips = 3000;
    f.addButton("Command1", "Ｏ　Ｋ", [&system] { Form18_Command1_Click(system); });
    f.row({"Label3", "Command1"});
    f.addLabel("Label4",
               "2事業年度前の売上総額が1000万円以下で、課税業者課税を選択されなかった方、\u3000また、"
               "2事業年度前の売上総額が5000万円以下で、簡易課税を選択された方は、上記消費税非対応版を、"
               "クリックして下さい。入力・設定等の手間が省けます。")
        .wordWrap = true;
    f.row({"Label4"});
    f.addLabel("Label5", "消費税対応版 ").minWidthTwips = 3000;
    f.addButton("Command2", "Ｏ　Ｋ", [&system] { Form18_Command2_Click(system); });
    f.row({"Label5", "Command2"});
    f.addLabel("Label6", "申告サポートコーナー").minWidthTwips = 3000;
    f.addButton("Command6", "Ｏ　Ｋ", [&system] { Form18_Command6_Click(system); });
    f.row({"Label6", "Command6"});
    f.addButton("Command4", "作者紹介コーナー", [&system] { OpenAboutPage(system, kEditionChoice.name); })
        .minWidthTwips = 3000;
    f.addButton("Command5", "O K", [&system] { OpenAboutPage(system, kEditionChoice.name); });
    f.row({"Command4", "Command5"});
    f.addLabel("Label7", "お問い合わせの前に、各メニューの説明事項と README をご覧ください。").wordWrap = true;
    f.row({"Label7"});
    f.tabOrder = {"Command1", "Command2", "Command6", "Command4", "Command5"};
}

// ---- Form36: about the program; Form37: filing support ---------------------------------------

void BuildForm36(System& system, ui::Form& f) {
    f.title = kAboutAuthor.title;
    f.onTop = true;
    f.widthTwips = 7000;
    Heading(f, "Label1", "作者紹介コーナー");
    f.row({"Label1"}, ui::Align::Center);
    f.addLabel("Label2", "このプログラムについて").bold = true;
    f.row({"Label2"});
    f.addLabel("Label3",
               "このプログラムは、個人事業者がご自身で一暦年の帳簿を付け、青色申告決算書の損益計算書と"
               "貸借対照表の数字を得るためのものです。使い方は、各メニューの説明事項と、プログラムに添えた "
               "README にあります。")
        .wordWrap = true;
    f.row({"Label3"});
    ExitButton(f, "Command1", "戻る", [&system] { LeavePage(system, kAboutAuthor.name); });
    f.row({"Command1"});
    f.tabOrder = {"Command1"};
}

void Form37_Command2_Click(System& system) {
    ScreenSwitch(system, kEditionChoice.name, kFilingSupport.name);
}

void BuildForm37(System& system, ui::Form& f) {
    f.title = kFilingSupport.title;
    f.widthTwips = 8000;
    auto& page = f.addRichText("RichTextBox1", "filing_support.html");
    page.content = system.resourceText(page.document);
    f.row({"RichTextBox1"});
    ExitButton(f, "Command2", "もどる", [&system] { Form37_Command2_Click(system); });
    f.row({"Command2"});
    f.tabOrder = {"RichTextBox1", "Command2"};
}

}  // namespace

void DefineStartupForms(System& system) {
    auto& s = system;
    system.forms.define(kConsent.name, {[&s](ui::Form& f) { BuildForm1(s, f); }, {}});
    system.forms.define(kEditionChoice.name, {[&s](ui::Form& f) { BuildForm18(s, f); }, {}});
    system.forms.define(kAboutAuthor.name, {[&s](ui::Form& f) { BuildForm36(s, f); }, {}});
    system.forms.define(kFilingSupport.name, {[&s](ui::Form& f) { BuildForm37(s, f); }, {}});
}

}  // namespace qurel
