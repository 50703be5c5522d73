// The account ledger screens: Form3 (no-tax edition), Form27 (tax edition, with the input-tax and
// output-tax ledgers) and Form27's help page Form28. The builds are ledger_build.cpp's over the ledger
// engine (ledger.h);
// this file holds the screens, their set-ups, the clear, print and navigation buttons, what a screen
// keeps of the books its ledger was built over, and the opening of a ledger screen from its journal.
#include "ledger/ledger_forms.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "books/journal_layout.h"
#include "screens/form_names.h"
#include "screens/screen_parts.h"
#include "books/journal.h"
#include "ledger/ledger.h"
#include "screens/system.h"
#include "ui/grid_columns.h"

namespace qurel {

namespace ledger {

namespace {

using ui::GridColumn;

constexpr ui::Align R = ui::Align::Right;
constexpr ui::Align L = ui::Align::Left;

constexpr std::array<GridColumn, 8> kLedgerColumns = {{
    {"日付", 650, R},
    {"ＮＯ", 650, R},
    {"相手科目", 2000, L},
    {.header = "摘要", .widthTwips = 3300, .align = L, .roomLeftChars = books::kNoTaxJournalLayout.descriptionChars},
    {"借方金額", 1450, R, true},
    {"貸方金額", 1450, R, true},
    {"残高", 1450, R, true},
    {"", 0, R},
}};

// The two hidden columns keep the grid's default alignment.
constexpr std::array<GridColumn, 10> kTaxLedgerColumns = {{
    {"日付", 700, R},
    {"ＮＯ", 700, R},
    {"相手科目", 1800, L},
    {"消費税", 1000, L},
    {.header = "摘要", .widthTwips = 3000, .align = L, .roomLeftChars = books::kTaxJournalLayout.descriptionChars},
    {"借方金額", 1500, R, true},
    {"貸方金額", 1500, R, true},
    {"残高", 1500, R, true},
    {"", 0, std::nullopt},
    {"", 0, std::nullopt},
}};

constexpr int kTaxLedgerRows = 3600;  // as created; every opening resets it to two rows

// After "クリアー" the NO column is headed with half-width letters.
constexpr std::string_view kClearedNoHeader = "伝票NO";

std::span<const GridColumn> ColumnsOf(books::Edition edition) {
    if (edition == books::Edition::Tax) return kTaxLedgerColumns;
    return kLedgerColumns;
}

struct LedgerStates {
    LedgerState noTax, tax;
};

// Starts a ledger screen afresh: the whole grid emptied, header included, then the header row and one
// empty row with the headers written again (column 1's as given; widths and alignments stay), then the
// code box and the name line emptied. The screen then shows no ledger.
void ResetScreen(System& system, books::Edition edition, std::string_view noHeader) {
    auto& form = system.form(std::string(LedgerScreenOf(edition).form));
    const auto columns = ColumnsOf(edition);
    auto& grid = form.grid();
    grid.clear();
    grid.setRows(2);
    for (std::size_t c = 0; c < columns.size(); ++c)
        grid.setText(0, static_cast<int>(c), std::string(c == 1 ? noHeader : columns[c].header));
    auto& box = form.textBox("Text1");
    box.text.clear();
    box.moveCaret(0);
    form.label("Label4").caption.clear();
    LedgerStateOf(system, edition).builtOver.reset();
}

void PrintLedger(System& system, books::Edition edition) {
    auto& form = system.form(std::string(LedgerScreenOf(edition).form));
    PrintoutDescription description = LedgerPrintout(edition);
    description.title = form.label("Label4").caption + "勘定";
    PrintGrid(system.desktop, form.grid(), description);
}

// The head of a ledger screen: the title, then the code row with the code box Text1, the box the screen
// opens in, and the red name line Label4; the other controls' names differ between the screens.
struct LedgerHead {
    std::string titleLabel, title;
    std::string captionLabel;  // "勘定科目"
    std::string hintLabel, hint;
    std::string okButton, okCaption;
};

void BuildHead(ui::Form& form, const LedgerHead& head) {
    form.addLabel(head.titleLabel, head.title).bold = true;
    form.row({head.titleLabel}, ui::Align::Center);

    form.addLabel(head.captionLabel, "勘定科目");
    form.addTextBox("Text1");
    form.addLabel(head.hintLabel, head.hint);
    form.addButton(head.okButton, head.okCaption);
    RedLine(form, "Label4").minWidthTwips = 3000;
    form.row({head.captionLabel, "Text1", head.hintLabel, head.okButton, "Label4"});
    form.firstFocus = "Text1";  // the code
}

// Buttons in one row, left to right; their handlers are attached afterwards.
struct NamedButton {
    std::string name, caption;
};
void ButtonRow(ui::Form& form, const std::vector<NamedButton>& buttons) {
    std::vector<std::string> names;
    for (const auto& button : buttons) {
        form.addButton(button.name, button.caption);
        names.push_back(button.name);
    }
    form.row(std::move(names));
}

// ---- Form3, the no-tax ledger screen -------------------------------------------------------

void BuildForm3(ui::Form& form) {
    form.title = kNoTaxLedger.title;
    BuildHead(form, {.titleLabel = "Label6",
                     .title = "画 面 元 帳",
                     .captionLabel = "Label1",
                     .hintLabel = "Label5",
                     .hint = "半角 数字",
                     .okButton = "Command1",
                     .okCaption = "ＯＫ"});
    ButtonRow(form, {{"Command3", "クリアー"},
                     {"Command4", "印　刷"},
                     {"Command2", "メニュー"},
                     {"Command6", "申告・相談有料サポート窓口"}});

    form.addGrid("MSFlexGrid1", 2, static_cast<int>(kLedgerColumns.size()), 1, 0);
    form.row({"MSFlexGrid1"});
    form.addDialog("CommonDialog1");
    form.tabOrder = {"Text1", "Command1", "Command3", "Command4", "Command2", "Command6", "MSFlexGrid1"};
}

void Form3_Form_Load(ui::Form& form) { ui::SetUpColumns(form.grid(), kLedgerColumns); }

// "ＯＫ": the ledger of the typed code.
void Form3_Command1_Click(System& system) { BuildLedger(system, kNoTaxAccountLedger); }

// "メニュー" and "申告・相談有料サポート窓口": the screen keeps its ledger.
void Form3_Command2_Click(System& system) {
    ScreenSwitch(system, std::string(LedgerScreenOf(books::Edition::NoTax).menuForm), kNoTaxLedger.name);
}
void Form3_Command6_Click(System& system) { ScreenSwitch(system, kSupportMenu.name, kNoTaxLedger.name); }

// "クリアー": an empty ledger, code box and name line.
void Form3_Command3_Click(System& system) { ResetScreen(system, books::Edition::NoTax, kClearedNoHeader); }

// "印　刷".
void Form3_Command4_Click(System& system) { PrintLedger(system, books::Edition::NoTax); }

void AttachForm3(System& system, ui::Form& form) {
    form.button("Command1").onClick = [&system] { Form3_Command1_Click(system); };
    form.button("Command2").onClick = [&system] { Form3_Command2_Click(system); };
    form.button("Command3").onClick = [&system] { Form3_Command3_Click(system); };
    form.button("Command4").onClick = [&system] { Form3_Command4_Click(system); };
    form.button("Command6").onClick = [&system] { Form3_Command6_Click(system); };
}

// ---- Form27, the tax-edition ledger screen -------------------------------------------------

void BuildForm27(ui::Form& form) {
    form.title = kTaxLedger.title;
    BuildHead(form, {.titleLabel = "Label1",
                     .title = "画面元帳",
                     .captionLabel = "Label2",
                     .hintLabel = "Label3",
                     .hint = "半角小文字",
                     .okButton = "Command3",
                     .okCaption = "Ｏ　Ｋ"});
    ButtonRow(form, {{"Command5", "仮払消費税"},
                     {"Command6", "仮受消費税"},
                     {"Command4", "クリアー"},
                     {"Command1", "印　刷"},
                     {"Command2", "メニュー"},
                     {"Command7", "ヘルプ"}});

    form.addGrid("MSFlexGrid1", kTaxLedgerRows, static_cast<int>(kTaxLedgerColumns.size()), 1, 0);
    form.row({"MSFlexGrid1"});
    form.addDialog("CommonDialog1");
    form.tabOrder = {"Text1",    "Command3", "Command5", "Command6",   "Command4",
                     "Command1", "Command2", "Command7", "MSFlexGrid1"};
}

void Form27_Form_Load(ui::Form& form) { ui::SetUpColumns(form.grid(), kTaxLedgerColumns); }

// "Ｏ　Ｋ", "仮払消費税", "仮受消費税".
void Form27_Command3_Click(System& system) { BuildLedger(system, kTaxAccountLedger); }
void Form27_Command5_Click(System& system) { BuildLedger(system, kInputTaxLedger); }
void Form27_Command6_Click(System& system) { BuildLedger(system, kOutputTaxLedger); }

// "クリアー".
void Form27_Command4_Click(System& system) { ResetScreen(system, books::Edition::Tax, kClearedNoHeader); }

// "印　刷".
void Form27_Command1_Click(System& system) { PrintLedger(system, books::Edition::Tax); }

// "メニュー".
void Form27_Command2_Click(System& system) {
    ScreenSwitch(system, std::string(LedgerScreenOf(books::Edition::Tax).menuForm), kTaxLedger.name);
}

// "ヘルプ": the help page opens on top; the ledger screen stays visible.
void Form27_Command7_Click(System& system) { OpenPageOnTop(system, kTaxLedgerHelp.name, kTaxLedger.name); }

void AttachForm27(System& system, ui::Form& form) {
    form.button("Command1").onClick = [&system] { Form27_Command1_Click(system); };
    form.button("Command2").onClick = [&system] { Form27_Command2_Click(system); };
    form.button("Command3").onClick = [&system] { Form27_Command3_Click(system); };
    form.button("Command4").onClick = [&system] { Form27_Command4_Click(system); };
    form.button("Command5").onClick = [&system] { Form27_Command5_Click(system); };
    form.button("Command6").onClick = [&system] { Form27_Command6_Click(system); };
    form.button("Command7").onClick = [&system] { Form27_Command7_Click(system); };
}

// ---- Form28, the ledger help page ------------------------------------------------------------

// The page shows texts only. Closing its window hides it and brings the ledger screen it stands on to
// the front; the button behind that stays out of sight.
void BuildForm28(System& system, ui::Form& form) {
    // The page has no heading; its window is named after the ledger screen's button that opens it.
    form.title = kTaxLedgerHelp.title;
    form.widthTwips = 8000;
    form.onTop = true;
    constexpr std::array<std::string_view, 3> kTexts = {
        "見たい元帳のコード番号を「勘定科目」のところに、半角小文字で入力すること。"
        "別の元帳を見たい場合は、「クリアー」ボタンをクリックすること。",
        "仮払消費税・仮受消費税については、特別にクリックボタンを設定しているのでそれをクリック。"
        "但し、必ず「クリアー」ボタンをクリックして、画面元帳を初期化しておくこと。",
        "印刷したい場合は、「印刷」をクリックすること。",
    };
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        const std::string name = "Label" + std::to_string(i + 1);
        form.addLabel(name, std::string(kTexts[i])).wordWrap = true;
        form.row({name});
    }
    ExitButton(form, "Command1", "戻る", [&system] { LeavePage(system, kTaxLedgerHelp.name); }).setVisible(false);
}

}  // namespace

const PrintoutDescription& LedgerPrintout(books::Edition edition) {
    static const PrintoutDescription noTax{{},
                                           3900,
                                           {{0, 900, RightRule(4)},
                                            {1, 1600, RightRule(4)},
                                            {2, 2300, FirstRule(9)},
                                            {3, 4000, DescriptionRule(20)},
                                            {4, 7000, RightRule(11)},
                                            {5, 8500, RightRule(11)},
                                            {6, 10000, RightRule(11)}}};
    static const PrintoutDescription tax{{},
                                         2200,
                                         {{0, 900, RightRule(4)},
                                          {1, 1500, RightRule(4)},
                                          {2, 2100, FirstRule(8)},
                                          {3, 3600, FirstRule(4)},
                                          {4, 4500, DescriptionRule(22)},
                                          {5, 7200, RightRule(11)},
                                          {6, 8600, RightRule(11)},
                                          {7, 10000, RightRule(11)}}};
    return edition == books::Edition::NoTax ? noTax : tax;
}

LedgerState& LedgerStateOf(System& system, books::Edition edition) {
    auto& states = system.state<LedgerStates>();
    return edition == books::Edition::Tax ? states.tax : states.noTax;
}

void OpenLedgerScreen(System& system, books::Edition edition) {
    const auto& screen = LedgerScreenOf(edition);
    ScreenSwitch(system, std::string(screen.form), std::string(screen.journalForm));
    const auto& built = LedgerStateOf(system, edition).builtOver;
    if (screen.alwaysAfresh) {
        ResetScreen(system, edition, ColumnsOf(edition)[1].header);
        return;
    }
    // The books now, as the build read them (LedgerReads): the journal and the registries. Only the
    // no-tax edition's screen comes here (the tax edition's, whose builds read the rates, starts afresh
    // at every opening), and its books hold no rates.
    if (built && !books::SameBooks(*built, system.books.version(edition, LedgerReads(std::nullopt))))
        ResetScreen(system, edition, ColumnsOf(edition)[1].header);
}

}  // namespace ledger

void DefineLedgerForms(System& system) {
    auto& s = system;
    system.forms.define(kNoTaxLedger.name, {[&s](ui::Form& form) {
                                      ledger::BuildForm3(form);
                                      ledger::AttachForm3(s, form);
                                  },
                                  ledger::Form3_Form_Load});
    system.forms.define(kTaxLedger.name, {[&s](ui::Form& form) {
                                       ledger::BuildForm27(form);
                                       ledger::AttachForm27(s, form);
                                   },
                                   ledger::Form27_Form_Load});
    system.forms.define(kTaxLedgerHelp.name, {[&s](ui::Form& form) { ledger::BuildForm28(s, form); }, {}});
}

}  // namespace qurel
