#include "journal/journal_forms.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/form_names.h"
#include "screens/grid_files.h"
#include "books/journal_layout.h"
#include "screens/screen_parts.h"
#include "journal/journal_state.h"
#include "journal/posting.h"
#include "screens/system.h"
#include "ui/grid_columns.h"

namespace qurel {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

using ui::GridColumn;

constexpr ui::Align R = ui::Align::Right;
constexpr ui::Align L = ui::Align::Left;

// The no-tax journal screen's grid columns, over the journal's cells (books::kNoTaxJournalLayout).
constexpr std::array<GridColumn, 8> kJournalColumns = {{
    {"ＮＯ", 500, R},
    {"日付", 600, R},
    {"ｺｰﾄﾞ", 650, R},
    {"借方科目", 1800, L},
    {"ｺｰﾄﾞ", 650, R},
    {"貸方科目", 1850, L},
    {"金額", 1400, R, true},
    {.header = "摘要", .widthTwips = 4000, .align = L, .roomLeftChars = books::kNoTaxJournalLayout.descriptionChars},
}};

// The tax journal screen's grid columns, over the journal's cells (books::kTaxJournalLayout).
constexpr std::array<GridColumn, 10> kTaxJournalColumns = {{
    {"ＮＯ", 600, R},
    {"日付", 600, R},
    {"コード", 600, R},
    {"借方科目", 1500, L},
    {"消費税", 800, R},
    {"コード", 600, R},
    {"貸方科目", 1500, L},
    {"消費税", 800, R},
    {"金額", 1500, R, true},
    {.header = "摘要", .widthTwips = 3500, .align = L, .roomLeftChars = books::kTaxJournalLayout.descriptionChars},
}};

// The tax classes an entry's side can take, in list order ("軽課税" exists only here).
constexpr std::array<std::string_view, 5> kEntryTaxClasses = {"課税", "軽課税", "非課税", "免税", "不課税"};

// The width of an entry box (and of its column under the caption).
// The entry row of a journal screen: its boxes in order, each with its width in twips.
void EntryRow(ui::Form& form, std::initializer_list<std::pair<const char*, int>> boxes) {
    std::vector<std::string> names;
    for (const auto& [name, twips] : boxes) {
        form.control(name).minWidthTwips = twips;
        names.emplace_back(name);
    }
    form.row(names);
}

// ---- form2, the no-tax journal screen -------------------------------------------------------

void Buildform2(ui::Form& form) {
    form.title = kNoTaxJournal.title;

    form.addButton("Command3", "ヘルプ");
    form.addLabel("Label1", "入力画面（仕訳日記帳）").bold = true;
    form.addButton("Command7", "有料サポート窓口");
    form.row({"Command3", "Label1", "Command7"});

    form.addLabel("Label2", "日付");
    form.addLabel("Label3", "借方コード");
    form.addLabel("Label4", "貸方コード");
    form.addLabel("Label5", "金額");
    form.addLabel("Label6", "摘　　　　要");
    form.addLabel("Label7", "NO");
    form.addLabel("Label8", "登録");
    // The correction state, beside the posting button's caption as on the tax screen: empty until a
    // recall, then "修正仕訳" until the correction is stored or ended.
    RedLine(form, "Label16").captions = {std::string(), std::string(journal::kCorrectionPending)};
    form.captionRow({"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label16"});

    form.addTextBox("Text1");
    form.addTextBox("Text2");
    form.addTextBox("Text3");
    form.addTextBox("Text4");
    form.addTextBox("Text5");
    form.addLabel("Label12").backColor = ui::colors::paleYellow;
    form.addButton("Command1", "ＯＫ");
    EntryRow(form, {{"Text1", 700}, {"Text2", 1000}, {"Text3", 1000}, {"Text4", 1400}, {"Text5", 4000},
                    {"Label12", 700}, {"Command1", 800}});

    form.addButton("Command5", "画面元帳");
    form.addLabel("Label9", "修正ＮＯ入力");
    form.addTextBox("Text7");
    form.addButton("Command2", "修正仕訳呼出");
    auto& message = RedLine(form, "Label10");
    message.minWidthTwips = 3000;
    message.captions = journal::EntryCheckMessages();
    form.addButton("Command6", "メニュー");
    form.row({"Command5", "Label9", "Text7", "Command2", "Label10", "Command6"});

    // Its cells are the journal's, which the system holds (JournalBookOf): the grid shows that table
    // once it is built, so it makes no table of its own size.
    form.addGrid("MSFlexGrid1", 1, static_cast<int>(kJournalColumns.size()), 1, 0).heightRows = 15;
    form.row({"MSFlexGrid1"});

    form.addButton("Command8", "有料サポート窓口");
    form.row({"Command8"});
    MakerLines(form, {.rights = "Label15", .contact = "Label14"}, MakerLayout::ContactFirst);

    form.addLabel("Label13").setVisible(false);

    // Tab runs along the top row, the entry row to the posting button, the correction row, the grid.
    form.tabOrder = {"Command3", "Command7", "Text1", "Text2", "Text3",    "Text4",       "Text5",
                     "Command1", "Command5", "Text7", "Command2", "Command6", "MSFlexGrid1", "Command8"};
    form.firstFocus = "Text1";  // the date
}

// The headers stand in the journal's table from its birth (BornJournalTable).
void form2_Form_Load(ui::Form& form) {
    ui::WriteAlignments(form.grid(), kJournalColumns);
    ui::WriteWidths(form.grid(), kJournalColumns);
}

// "ＯＫ": posts the entry, or stores the recalled entry over its own row.
void form2_Command1_Click(System& system) {
    journal::StoreEntry(system, journal::NoTaxJournal(), journal::JournalStateOf(system, books::Edition::NoTax),
                        journal::StoreKind::Posting);
}

// "修正仕訳呼出": the entry numbered in Text7 comes back into the boxes.
void form2_Command2_Click(System& system) {
    journal::RecallEntry(system, journal::NoTaxJournal(), journal::JournalStateOf(system, books::Edition::NoTax));
}

// "ヘルプ": the help page opens on top; the journal screen stays visible.
void form2_Command3_Click(System& system) { OpenPageOnTop(system, kNoTaxJournalHelp.name, kNoTaxJournal.name); }

// "画面元帳": the ledger screen as it was last left, or afresh where the journal has changed since its
// ledger was built.
void form2_Command5_Click(System& system, const JournalScreenLinks& links) {
    links.openLedger(system, books::Edition::NoTax);
}

// "メニュー": leaving for the menu ends a pending correction (the menu loads the journal afresh when it
// opens this screen again).
void form2_Command6_Click(System& system) {
    journal::EndCorrection(system, journal::NoTaxJournal());
    ScreenSwitch(system, kNoTaxMenu.name, kNoTaxJournal.name);
}
void form2_Command7_Click(System& system) { ScreenSwitch(system, kSupportMenu.name, kNoTaxJournal.name); }
void form2_Command8_Click(System& system) { ScreenSwitch(system, kSupportMenu.name, kNoTaxJournal.name); }

void Attachform2(System& system, ui::Form& form, const JournalScreenLinks& links) {
    form.button("Command1").onClick = [&system] { form2_Command1_Click(system); };
    form.button("Command2").onClick = [&system] { form2_Command2_Click(system); };
    form.button("Command3").onClick = [&system] { form2_Command3_Click(system); };
    form.button("Command5").onClick = [&system, links] { form2_Command5_Click(system, links); };
    form.button("Command6").onClick = [&system] { form2_Command6_Click(system); };
    form.button("Command7").onClick = [&system] { form2_Command7_Click(system); };
    form.button("Command8").onClick = [&system] { form2_Command8_Click(system); };
}

// ---- Form25, the tax-edition journal screen -------------------------------------------------

void BuildForm25(ui::Form& form) {
    // The window is named after the screen's heading.
    form.title = kTaxJournal.title;

    form.addLabel("Label1", "入力画面（仕訳日記帳）").bold = true;
    form.addButton("Command6", "日付ヘルプ");
    form.row({"Label1", "Command6"});

    auto& message = RedLine(form, "Label12");
    message.backColor = kWhite;
    message.minWidthTwips = 4000;
    message.captions = journal::EntryCheckMessages();
    form.row({"Label12"});

    form.addLabel("Label2", "日付");
    form.addLabel("Label3", "コード");
    form.addLabel("Label4", "消費税");
    form.addLabel("Label5", "コード");
    form.addLabel("Label6", "消費税");
    form.addLabel("Label7", "金　額");
    form.addLabel("Label8", "摘　　要");
    form.addLabel("Label9", "ＮＯ");
    form.addLabel("Label10", "登録");
    RedLine(form, "Label16", std::string(journal::kNoCorrection)).captions = {std::string(journal::kNoCorrection),
                                                                       std::string(journal::kCorrectionPending)};
    form.captionRow({"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label16"});

    form.addTextBox("Text1");
    form.addTextBox("Text2");
    form.addList("List1");
    form.addTextBox("Text3");
    form.addList("List2");
    form.addTextBox("Text5");
    form.addTextBox("Text6");
    form.addLabel("Label14");
    form.addButton("Command2", "O K");
    EntryRow(form, {{"Text1", 700}, {"Text2", 800}, {"List1", 1000}, {"Text3", 800}, {"List2", 1000},
                    {"Text5", 1400}, {"Text6", 3500}, {"Label14", 700}, {"Command2", 800}});

    form.addButton("Command1", "画面元帳");
    form.addButton("Command3", "メニュー");
    form.addLabel("Label11", "修正ＮＯ");
    form.addTextBox("Text8");
    form.addButton("Command4", "修正仕訳呼出");
    form.addButton("Command5", "修正ＯＫ");
    auto& instruction = form.addTextBox("Text4", "修正の場合、「登録ＯＫ」を押さずに、必ず「修正ＯＫ」をクリック");
    instruction.multiLine = true;
    instruction.readOnly = true;
    form.row({"Command1", "Command3", "Label11", "Text8", "Command4", "Command5", "Text4"});

    // Its cells are the journal's, shown once it is built (JournalBookOf), as on the no-tax screen.
    form.addGrid("MSFlexGrid1", 1, static_cast<int>(kTaxJournalColumns.size()), 1, 0).heightRows = 15;
    form.row({"MSFlexGrid1"});

    // Tab runs along the entry row to the posting button, then through the correction row.
    form.tabOrder = {"Text1",    "Text2",    "List1",    "Text3",    "List2",       "Text5",    "Text6",   "Command2",
                     "Command3", "Text8",    "Command4", "Command5", "Command6", "MSFlexGrid1", "Command1", "Text4"};
    form.firstFocus = "Text1";  // the date
}

void Form25_Form_Load(ui::Form& form) {
    ui::WriteAlignments(form.grid(), kTaxJournalColumns);
    ui::WriteWidths(form.grid(), kTaxJournalColumns);
    for (const char* list : {"List1", "List2"})
        for (auto item : kEntryTaxClasses) form.list(list).addItem(std::string(item));
}

// "画面元帳" (LedgerReset): the ledger screen opens afresh.
void Form25_Command1_Click(System& system, const JournalScreenLinks& links) {
    links.openLedger(system, books::Edition::Tax);
}

// "O K": posts a new entry; while a recalled entry awaits its correction it refuses.
void Form25_Command2_Click(System& system) {
    journal::StoreEntry(system, journal::TaxJournal(), journal::JournalStateOf(system, books::Edition::Tax),
                        journal::StoreKind::Posting);
}

// "メニュー": as on the no-tax screen, a pending correction ends.
void Form25_Command3_Click(System& system) {
    journal::EndCorrection(system, journal::TaxJournal());
    ScreenSwitch(system, kTaxMenu.name, kTaxJournal.name);
}

// "修正仕訳呼出": the entry numbered in Text8 comes back into the boxes and lists.
void Form25_Command4_Click(System& system) {
    journal::RecallEntry(system, journal::TaxJournal(), journal::JournalStateOf(system, books::Edition::Tax));
}

// "修正ＯＫ": stores the recalled entry over its own row.
void Form25_Command5_Click(System& system) {
    journal::StoreEntry(system, journal::TaxJournal(), journal::JournalStateOf(system, books::Edition::Tax),
                        journal::StoreKind::Correction);
}

// "日付ヘルプ": the help page opens on top; the journal screen stays visible.
void Form25_Command6_Click(System& system) { OpenPageOnTop(system, kTaxJournalHelp.name, kTaxJournal.name); }

void AttachForm25(System& system, ui::Form& form, const JournalScreenLinks& links) {
    form.button("Command1").onClick = [&system, links] { Form25_Command1_Click(system, links); };
    form.button("Command2").onClick = [&system] { Form25_Command2_Click(system); };
    form.button("Command3").onClick = [&system] { Form25_Command3_Click(system); };
    form.button("Command4").onClick = [&system] { Form25_Command4_Click(system); };
    form.button("Command5").onClick = [&system] { Form25_Command5_Click(system); };
    form.button("Command6").onClick = [&system] { Form25_Command6_Click(system); };
}

}  // namespace

CellTable journal::BornJournalTable(books::Edition edition) {
    const std::span<const GridColumn> columns =
        edition == books::Edition::Tax ? std::span<const GridColumn>(kTaxJournalColumns) : kJournalColumns;
    CellTable table(books::kJournalEntryRows + 1, static_cast<int>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) table.setText(0, static_cast<int>(c), std::string(columns[c].header));
    return table;
}

void DefineJournalForms(System& system, JournalScreenLinks links) {
    auto& s = system;
    system.forms.define(kNoTaxJournal.name, {[&s, links](ui::Form& form) {
                                      Buildform2(form);
                                      auto& book = journal::JournalBookOf(s, books::Edition::NoTax);
                                      ShowBooksTable(s, form.grid(), book.table(), book.watch());
                                      journal::ShowJournalBook(s, journal::NoTaxJournal(), form);
                                      Attachform2(s, form, links);
                                  },
                                  form2_Form_Load});
    system.forms.define(kTaxJournal.name, {[&s, links](ui::Form& form) {
                                       BuildForm25(form);
                                       auto& book = journal::JournalBookOf(s, books::Edition::Tax);
                                       ShowBooksTable(s, form.grid(), book.table(), book.watch());
                                       journal::ShowJournalBook(s, journal::TaxJournal(), form);
                                       AttachForm25(s, form, links);
                                   },
                                   Form25_Form_Load});
}

}  // namespace qurel
