/*
 * Supplies the default cells, lists and controls of the four registry screens and registers those
 * screens with the system. One constant table per screen, built at first use, names its controls,
 * columns and codes; the chart writers, the list filling and the screen builders all read it, so a
 * control name or column number has to agree between a table and its builder. The cells themselves
 * belong to the books and not to a screen: the default chart is laid out here in a plain table,
 * and a screen's grid is handed the books' table. Building a screen adds its controls first, then
 * connects the grid, then attaches the button operations and printing, while lists and column
 * widths are filled by a separate load step.
 */
#include "accounts/registry_forms.h"

#include <span>
#include <utility>

#include "accounts/registry_printouts.h"
#include "screens/form_names.h"
#include "screens/grid_files.h"
#include "screens/screen_parts.h"
#include "screens/system.h"

namespace qurel::accounts {

namespace {

// "from", "from + 10", ..., "to".
std::vector<std::string> Codes(int from, int to) {
    std::vector<std::string> out;
    // The end is inclusive when it lies on the step of ten: 260 to 320 gives seven codes. A start
    // above the end gives an empty list.
    for (int code = from; code <= to; code += 10) out.push_back(std::to_string(code));
    return out;
}

// Keeps the order of the parts and neither sorts nor drops duplicates, so the order of the
// arguments is the order in which a list shows its codes.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<std::string> RegistryClasses() { return {kRegistryTaxClasses.begin(), kRegistryTaxClasses.end()}; }

// The codes of the free income-statement lines, optionally right-aligned in four characters.
std::vector<std::string> FreeLineCodes(bool padToFour) {
    std::vector<std::string> out;
    for (int line = 1; line <= kIncomeStatementLines; ++line) {
        // The line number counts from 1 and the chart array from 0, hence the shift by one.
        if (kIncomeStatementChart[line - 1].kind != LineKind::Free) continue;
        std::string code = std::to_string(StatementCodeOfLine(line));
        // A three-digit code gets one leading blank, a two-digit code two. The blanks become part
        // of the item's text, and registrations compare that text exactly, so list and targets
        // have to be made with the same flag.
        if (padToFour && code.size() < 4) code.insert(0, 4 - code.size(), ' ');
        out.push_back(std::move(code));
    }
    return out;
}

// The codes that take an opening balance: every asset and liability code up to the free ones, and 元入金.
std::vector<std::string> OpeningBalanceCodes() { return Join({Codes(100, 320), Codes(400, 600), {"620"}}); }

// A column that the edition lacks is skipped silently. This lets one chart writer serve both
// editions without asking which one it has.
void Set(CellTable& grid, int row, int col, std::string_view text) {
    if (col != kNoColumn) grid.setText(row, col, std::string(text));
}

// A column of buttons, top to bottom, kept in a frame that stands to the left of the grid.
void ButtonColumnBesideGrid(ui::Form& form, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    std::vector<ui::LayoutRow> rows;
    for (const auto& [name, caption] : buttons) {
        form.addButton(name, caption);
        rows.push_back({{name}, ui::Align::Left});
    }
    form.addFrame("Frame1", "").rows = std::move(rows);
    form.row({"Frame1", "MSFlexGrid1"});
}

// Returns the box by reference so that a caller can go on adjusting it; read-only keeps the user
// from typing over the instruction.
ui::TextBox& InstructionBox(ui::Form& form, const std::string& name, std::string text) {
    auto& box = form.addTextBox(name, std::move(text));
    box.multiLine = true;
    box.readOnly = true;
    return box;
}

}  // namespace

// ---- what differs between the editions -----------------------------------------------------

namespace {

std::vector<int> Rows(int from, int to) {
    std::vector<int> out;
    for (int row = from; row <= to; ++row) out.push_back(row);
    return out;
}

// Each balance-sheet code on its row, in the column of its side.
std::vector<RegistrationTarget> BalanceSheetTargets(const std::vector<std::string>& codes, int assetCol,
                                                    int rightCol) {
    // The code alone decides the side: values below kFirstRightCode go to the asset column, the
    // rest to the other one. With columns 1 and 4, code 260 names an account in column 1 and code
    // 460 one in column 4. The code's text is kept unchanged as the key that the list choice is
    // compared with.
    std::vector<RegistrationTarget> out;
    for (const auto& text : codes) {
        const int code = std::stoi(text);
        if (code < kFirstRightCode) out.push_back({text, RowOfAssetCode(code), {assetCol}});
        else out.push_back({text, RowOfRightCode(code), {rightCol}});
    }
    return out;
}

// Each free income-statement line under the code its list shows.
std::vector<RegistrationTarget> FreeLineTargets(bool padToFour, std::vector<int> cols) {
    std::vector<RegistrationTarget> out;
    // std::stoi skips leading blanks, so a padded code still gives its number while the target
    // keeps the padded text. Every target receives the same columns.
    for (const auto& text : FreeLineCodes(padToFour))
        out.push_back({text, LineOfStatementCode(std::stoi(text)), cols});
    return out;
}

// Text1 is the name box on all four screens.
RegistrationValue NameBox() { return {RegistrationValue::Box, "Text1"}; }
// Only the balance-sheet screens can use this one: on the income-statement screens Text2 is the
// read-only instruction box.
RegistrationValue AmountBox() { return {RegistrationValue::Box, "Text2"}; }

}  // namespace

const BalanceSheetRegistryEdition& NoTaxBalanceSheetRegistry() {
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference and pointers into its strings.
    static const BalanceSheetRegistryEdition edition = [] {
        // Users name 260 to 320, 460 to 520 and 540 to 600, seven codes in each range. An account
        // outside them, such as 530, takes an opening balance but cannot be renamed by this
        // registration.
        const auto named = Join({Codes(260, 320), Codes(460, 520), Codes(540, 600)});
        const auto opening = OpeningBalanceCodes();
        // The lists and the registrations' targets are made from the same code vectors, so each
        // code offered has a target. Designated initializers have to follow the order in which the
        // struct declares its members.
        return BalanceSheetRegistryEdition{
            .form = kNoTaxBalanceSheetRegistry.name,
            // The opening balances show amounts: their room is there before the first is typed, so
            // the grid does not outgrow its window then.
            .columns = {{"コードNO", 700}, {"勘定科目", 2200}, {"開始残高", 1400, {}, true},
                        {"コードNO", 700}, {"勘定科目", 3000}, {"開始残高", 1400, {}, true}},
            .assetCode = 0, .assetName = 1, .assetClass = kNoColumn, .assetOpening = 2,
            .rightCode = 3, .rightName = 4, .rightClass = kNoColumn, .rightOpening = 5,
            .suspenseTaxAccounts = false,
            .warningLine = "Label2",
            .lists = {{"List1", named}, {"List2", opening}},
            .edition = books::Edition::NoTax,
            .naming = {.codeList = "List1", .section = "Label3", .values = {NameBox()},
                       .targets = BalanceSheetTargets(named, 1, 4), .clearBoxes = {"Text1"}},
            .opening = {.codeList = "List2", .section = "Label5", .values = {AmountBox()},
                        .targets = BalanceSheetTargets(opening, 2, 5), .clearBoxes = {"Text2"}, .clearLabels = {"Label2"}},
            .taxClass = {},
            // Every account row, the preset "0" rows included.
            .assetTotalRows = Rows(1, 24),
            .rightTotalRows = Rows(1, 24),
            .nextForm = kNoTaxIncomeStatementRegistry.name,
            .menuForm = kNoTaxMenu.name,
            .reloadButton = "Command4",
            .saveButton = "Command5",
            .saveCaption = "保　存",
        };
    }();
    return edition;
}

const BalanceSheetRegistryEdition& TaxBalanceSheetRegistry() {
    static const BalanceSheetRegistryEdition edition = [] {
        // Both name ranges start one code later than in the no-tax edition, at 270 and 470,
        // because 260 and 460 are the fixed suspense tax accounts here. They still appear in the
        // opening-balance list.
        const auto named = Join({Codes(270, 320), Codes(470, 520), Codes(540, 600)});
        const auto opening = OpeningBalanceCodes();
        // 260 and 460 are left out here too, so their tax class cannot be chosen. Together with
        // 620 the list holds 43 codes.
        const auto classed = Join({Codes(100, 250), Codes(270, 320), Codes(400, 450), Codes(470, 600), {"620"}});
        // Unlike the no-tax edition, which adds rows 1 to 24 on both sides, this one has a gap on
        // the right side, so the rows are put together in two steps.
        auto rightRows = Rows(1, 21);
        rightRows.push_back(23);  // 元入金; 事業主借 (22) and row 24 are left out
        // The column numbers are indexes into the columns list, and the targets repeat them: names
        // go to 1 and 5, classes to 2 and 6, opening balances to 3 and 7. Moving a column means
        // changing all of these together.
        return BalanceSheetRegistryEdition{
            .form = kTaxBalanceSheetRegistry.name,
            .columns = {{"コードNO", 600}, {"勘定科目", 1800}, {"消費税", 800}, {"開始残高", 1500, {}, true},
                        {"コードNO", 600}, {"勘定科目", 2800}, {"消費税", 800}, {"開始残高", 1500, {}, true}},
            .assetCode = 0, .assetName = 1, .assetClass = 2, .assetOpening = 3,
            .rightCode = 4, .rightName = 5, .rightClass = 6, .rightOpening = 7,
            .suspenseTaxAccounts = true,
            .warningLine = "Label6",
            .lists = {{"List1", named}, {"List2", opening}, {"List4", classed}, {"List3", RegistryClasses()}},
            .edition = books::Edition::Tax,
            .naming = {.codeList = "List1", .section = "Label3(0)", .values = {NameBox()},
                       .targets = BalanceSheetTargets(named, 1, 5), .clearBoxes = {"Text1"}},
            .opening = {.codeList = "List2", .section = "Label3(1)", .values = {AmountBox()},
                        .targets = BalanceSheetTargets(opening, 3, 7), .clearBoxes = {"Text2"}, .clearLabels = {"Label6"}},
            .taxClass = {.codeList = "List4", .section = "Label3(2)", .values = {{RegistrationValue::List, "List3"}},
                         .targets = BalanceSheetTargets(classed, 2, 6), .failureTitle = "確認"},
            .assetTotalRows = Rows(1, 23),  // 事業主貸 (24) is left out
            .rightTotalRows = rightRows,
            .nextForm = kTaxIncomeStatementRegistry.name,
            .menuForm = kTaxMenu.name,
            .reloadButton = "Command7",
            .saveButton = "Command8",
            .saveCaption = "保存",
        };
    }();
    return edition;
}

const IncomeStatementRegistryEdition& NoTaxIncomeStatementRegistry() {
    // The list and the targets both pad their codes; if only one did, a chosen three-digit code
    // would equal no target. The last column has no header and no width, but it counts in the size
    // of the table and of the grid.
    static const IncomeStatementRegistryEdition edition{
        .form = kNoTaxIncomeStatementRegistry.name,
        .columns = {{"コードNO", 1200}, {"勘定科目", 3500}, {"", 0}},
        .codeColumn = 0, .captionColumn = 1, .classColumn = kNoColumn,
        .taxCaptions = false,
        .lists = {{"List1", FreeLineCodes(true)}},
        .edition = books::Edition::NoTax,
        // No label stands beside the code list: the instruction box names the code.
        .naming = {.codeList = "List1", .section = "Label3", .codeName = "コード番号", .values = {NameBox()},
                   .targets = FreeLineTargets(true, {1}), .clearBoxes = {"Text1"}},
        .menuForm = kNoTaxMenu.name,
        .reloadButton = "Command5",
        .saveButton = "Command4",
        .saveCaption = "保存",
    };
    return edition;
}

const IncomeStatementRegistryEdition& TaxIncomeStatementRegistry() {
    // Values and target columns pair up by position: the name from Text1 goes into column 1 and
    // the class from List1 into column 2. The code list is List2 here, while on the no-tax screen
    // it is List1.
    static const IncomeStatementRegistryEdition edition{
        .form = kTaxIncomeStatementRegistry.name,
        .columns = {{"ｺｰﾄﾞ", 700}, {"勘定科目", 4000}, {"消費税", 1900}, {"", 0}},
        .codeColumn = 0, .captionColumn = 1, .classColumn = 2,
        .taxCaptions = true,
        .lists = {{"List2", FreeLineCodes(false)}, {"List1", RegistryClasses()}},
        .edition = books::Edition::Tax,
        // The name and then the class, always together.
        .naming = {.codeList = "List2", .section = "Label4", .values = {NameBox(), {RegistrationValue::List, "List1"}},
                   .targets = FreeLineTargets(false, {1, 2}), .clearBoxes = {"Text1"}},
        .menuForm = kTaxMenu.name,
        .reloadButton = "Command4",
        .saveButton = "Command5",
        .saveCaption = "保　存",
    };
    return edition;
}

const BalanceSheetRegistryEdition& BalanceSheetRegistry(books::Edition edition) {
    // Any edition other than Tax gets the no-tax table.
    return edition == books::Edition::Tax ? TaxBalanceSheetRegistry() : NoTaxBalanceSheetRegistry();
}

const IncomeStatementRegistryEdition& IncomeStatementRegistry(books::Edition edition) {
    return edition == books::Edition::Tax ? TaxIncomeStatementRegistry() : NoTaxIncomeStatementRegistry();
}

// ---- set-up steps ---------------------------------------------------------------------------

namespace {
// Writes the cells in passes over rows 1 to kBalanceSheetRows and leaves row 0 alone. Empty chart
// entries write nothing, so the table passed in should be new; otherwise old text would remain in
// those cells.
void WriteDefaultChart(CellTable& grid, const BalanceSheetRegistryEdition& e) {
    for (int row = 1; row <= kBalanceSheetRows; ++row) {
        const auto& chart = kBalanceSheetChart[row - 1];
        Set(grid, row, e.assetCode, std::to_string(AssetCodeOfRow(row)));
        if (!chart.asset.name.empty()) Set(grid, row, e.assetName, chart.asset.name);
        Set(grid, row, e.rightCode, std::to_string(RightCodeOfRow(row)));
        if (!chart.right.name.empty()) Set(grid, row, e.rightName, chart.right.name);
    }
    // Has to follow the pass above, since these names replace whatever the chart put in the same
    // cells.
    if (e.suspenseTaxAccounts)
        for (const auto& account : kSuspenseTaxAccounts)
            Set(grid, account.row, account.assetSide ? e.assetName : e.rightName, account.name);

    // In the no-tax edition both class columns are kNoColumn, so this pass changes nothing there.
    for (int row = 1; row <= kBalanceSheetRows; ++row) {
        const auto& chart = kBalanceSheetChart[row - 1];
        if (!chart.asset.taxClass.empty()) Set(grid, row, e.assetClass, chart.asset.taxClass);
        if (!chart.right.taxClass.empty()) Set(grid, row, e.rightClass, chart.right.taxClass);
    }

    // A preset zero is written as the text "0"; the other opening balances stay empty, which keeps
    // the two cases distinguishable in the cells.
    for (int row = 1; row <= kBalanceSheetRows; ++row) {
        const auto& chart = kBalanceSheetChart[row - 1];
        if (chart.asset.presetZero) Set(grid, row, e.assetOpening, "0");
        if (chart.right.presetZero) Set(grid, row, e.rightOpening, "0");
    }
}
}  // namespace

// Adds to the lists without emptying them first, so it has to run once per screen; a second run
// would offer each code twice. Lists are looked up by name, so the builder must have added them
// already.
void LoadBalanceSheetRegistry(ui::Form& form, const BalanceSheetRegistryEdition& e) {
    auto& grid = form.grid();
    for (const auto& list : e.lists)
        for (const auto& item : list.items) form.list(list.name).addItem(item);
    ui::WriteWidths(grid, e.columns);
}

namespace {
// Free lines get their code but no caption, because the user registers their names.
void WriteDefaultChart(CellTable& grid, const IncomeStatementRegistryEdition& e) {
    for (int line = 1; line <= kIncomeStatementLines; ++line)
        Set(grid, line, e.codeColumn, std::to_string(StatementCodeOfLine(line)));

    for (int line = 1; line <= kIncomeStatementLines; ++line) {
        const auto& chart = kIncomeStatementChart[line - 1];
        if (chart.kind == LineKind::Free) continue;
        // The tax wording is used only where the chart has one; other lines fall back to the
        // common caption even in the tax edition.
        const bool taxWording = e.taxCaptions && !chart.taxCaption.empty();
        Set(grid, line, e.captionColumn, taxWording ? chart.taxCaption : chart.caption);
    }

    // This pass does not skip free lines: a free line with a default class in the chart gets it
    // before it has a name.
    for (int line = 1; line <= kIncomeStatementLines; ++line) {
        const auto& chart = kIncomeStatementChart[line - 1];
        if (!chart.taxClass.empty()) Set(grid, line, e.classColumn, chart.taxClass);
    }
}
}  // namespace

void LoadIncomeStatementRegistry(ui::Form& form, const IncomeStatementRegistryEdition& e) {
    auto& grid = form.grid();
    for (const auto& list : e.lists)
        for (const auto& item : list.items) form.list(list.name).addItem(item);
    ui::WriteWidths(grid, e.columns);
}

// Each call returns a new table. Its size is one row more than the chart, for the headers, and one
// column for each entry of the edition's columns, the same size as the builders give the grids.
// The type of the edition table selects the matching WriteDefaultChart.
CellTable DefaultRegistryTable(books::Edition edition, Registry registry) {
    if (registry == Registry::BalanceSheet) {
        const auto& e = BalanceSheetRegistry(edition);
        CellTable table(kBalanceSheetRows + 1, static_cast<int>(e.columns.size()));
        WriteDefaultChart(table, e);
        return table;
    }
    const auto& e = IncomeStatementRegistry(edition);
    CellTable table(kIncomeStatementLines + 1, static_cast<int>(e.columns.size()));
    WriteDefaultChart(table, e);
    return table;
}

namespace {

// The headers of the registry screen's columns in row 0.
void WriteHeaderRow(CellTable& table, std::span<const ui::GridColumn> columns) {
    // Header c goes to column c, so the table passed in needs at least as many columns as the list
    // has entries.
    for (std::size_t c = 0; c < columns.size(); ++c) table.setText(0, static_cast<int>(c), std::string(columns[c].header));
}

}  // namespace

CellTable BornRegistryTable(books::Edition edition, Registry registry) {
    // The chart writers start at row 1, so the headers added next overwrite none of its cells.
    CellTable table = DefaultRegistryTable(edition, registry);
    if (registry == Registry::BalanceSheet)
        WriteHeaderRow(table, BalanceSheetRegistry(edition).columns);
    else
        WriteHeaderRow(table, IncomeStatementRegistry(edition).columns);
    return table;
}

books::RegistryBook& RegistryBookOf(System& system, books::Edition edition, Registry registry) {
    return system.books.registry(edition, registry);
}

// Gives a read-only view of the books' own table, not a copy, so a reader sees later registrations
// and loads through the same reference.
const CellTable& RegistryTableOf(System& system, books::Edition edition, Registry registry) {
    return RegistryBookOf(system, edition, registry).table();
}

// These four wrappers bind a screen to its edition table, because the form definitions take a
// plain function whose one parameter is the form.
void Form6_Form_Load(ui::Form& form) { LoadBalanceSheetRegistry(form, NoTaxBalanceSheetRegistry()); }
void Form23_Form_Load(ui::Form& form) { LoadBalanceSheetRegistry(form, TaxBalanceSheetRegistry()); }
void Form7_Form_Load(ui::Form& form) { LoadIncomeStatementRegistry(form, NoTaxIncomeStatementRegistry()); }
void Form24_Form_Load(ui::Form& form) { LoadIncomeStatementRegistry(form, TaxIncomeStatementRegistry()); }

// ---- the screens' controls ------------------------------------------------------------------

void BuildForm6(ui::Form& form) {
    form.title = kNoTaxBalanceSheetRegistry.title;
    const auto& e = NoTaxBalanceSheetRegistry();

    form.addLabel("Label1", std::string(books::RegistryTitle(Registry::BalanceSheet))).bold = true;
    InstructionBox(form, "Text3", "コードＮＯは選択した番号をクリックして\n反転させてください");
    form.row({"Label1", "Text3"});

    form.addLabel("Label4", "コードＮＯ");
    form.addList("List1");
    form.addLabel("Label3", "勘定科目の登録");
    form.addTextBox("Text1");
    form.addButton("Command2", "Ｏ　Ｋ");
    form.addLabel("Label7", "全角入力");
    form.row({"Label4", "List1", "Label3", "Text1", "Command2", "Label7"});

    form.addLabel("Label6", "コードＮＯ");
    form.addList("List2");
    form.addLabel("Label5", "開始残高の登録");
    form.addTextBox("Text2");
    form.addButton("Command3", "Ｏ　Ｋ");
    form.addLabel("Label8", "半角入力");
    form.row({"Label6", "List2", "Label5", "Text2", "Command3", "Label8"});

    // The height covers the header and all account rows, the totals row included.
    form.addGrid("MSFlexGrid1", kBalanceSheetRows + 1, static_cast<int>(e.columns.size()), 1, 0).heightRows =
        kBalanceSheetRows + 1;
    // Command4 opens the file and Command5 saves, as the edition's reloadButton and saveButton
    // say. The caption pointer stays valid because the edition table is never destroyed while the
    // program runs.
    ButtonColumnBesideGrid(form, {{"Command1", "次頁"},
                                  {"Command6", "メニュー"},
                                  {"Command4", "ファイルを開く"},
                                  {"Command5", NoTaxBalanceSheetRegistry().saveCaption.c_str()},
                                  {"Command7", "印　刷"}});

    // The name comes from the edition table, whose opening-balance registration also lists this
    // label among those it empties after an amount is registered.
    RedLine(form, e.warningLine).captions = {kUnbalanced};
    form.addButton("Command9", "有料サポート窓口");
    form.row({e.warningLine, "Command9"});

    // Tab goes top to bottom, along each row, then the grid and its buttons.
    form.tabOrder = {"Text3", "List1", "Text1", "Command2", "List2", "Text2", "Command3", "MSFlexGrid1",
                     "Command1", "Command6", "Command4", "Command5", "Command7", "Command9"};
    form.firstFocus = "List1";  // the code list of the first registration
    form.addDialog("CommonDialog1");
}

void BuildForm23(ui::Form& form) {
    form.title = kTaxBalanceSheetRegistry.title;
    const auto& e = TaxBalanceSheetRegistry();

    form.addLabel("Label1", std::string(books::RegistryTitle(Registry::BalanceSheet))).bold = true;
    InstructionBox(form, "Text3", "コード番号等は選択した番号等をクリックして反転させてください");
    form.row({"Label1", "Text3"});

    // The three section labels form one label array.
    form.addLabel("Label2", "コードＮＯ");
    form.addList("List1");
    form.addLabel("Label3(0)", "勘定科目登録");
    form.addTextBox("Text1");
    form.addButton("Command1", "Ｏ　Ｋ");
    form.addLabel("Label8", "全角入力");
    form.row({"Label2", "List1", "Label3(0)", "Text1", "Command1", "Label8"});

    form.addLabel("Label4", "コードＮＯ");
    form.addList("List2");
    form.addLabel("Label3(1)", "開始残高登録");
    form.addTextBox("Text2");
    form.addButton("Command2", "Ｏ　Ｋ");
    form.addLabel("Label9", "半角入力");
    RedLine(form, e.warningLine).captions = {kUnbalanced};
    form.row({"Label4", "List2", "Label3(1)", "Text2", "Command2", "Label9", e.warningLine});

    form.addLabel("Label5", "コードＮＯ");
    // List4 holds the account codes and List3 the tax classes; both choices are needed for one tax
    // class registration.
    form.addList("List4");
    form.addLabel("Label3(2)", "消費税の登録");
    form.addList("List3");
    form.addButton("Command3", "Ｏ　Ｋ");
    form.row({"Label5", "List4", "Label3(2)", "List3", "Command3"});

    form.addGrid("MSFlexGrid1", kBalanceSheetRows + 1, static_cast<int>(e.columns.size()), 1, 0).heightRows =
        kBalanceSheetRows + 1;
    // The numbering differs from the no-tax screen: here Command7 opens the file and Command8
    // saves, while Command4 and Command5 leave the screen.
    ButtonColumnBesideGrid(form, {{"Command4", "次頁"},
                                  {"Command5", "メニュー"},
                                  {"Command6", "印刷"},
                                  {"Command7", "ファイル開"},
                                  {"Command8", TaxBalanceSheetRegistry().saveCaption.c_str()}});

    // Tab goes top to bottom, along each row, then the grid and its buttons.
    form.tabOrder = {"Text3", "List1", "Text1", "Command1", "List2", "Text2", "Command2", "List4", "List3",
                     "Command3", "MSFlexGrid1", "Command4", "Command5", "Command6", "Command7", "Command8"};
    form.firstFocus = "List1";  // the code list of the first registration
    form.addDialog("CommonDialog1");
}

void BuildForm7(ui::Form& form) {
    form.title = kNoTaxIncomeStatementRegistry.title;
    const auto& e = NoTaxIncomeStatementRegistry();

    InstructionBox(form, "Text2", "コード番号は、選択した番号をクリックして、反転させてください");
    form.addLabel("Label1", std::string(books::RegistryTitle(Registry::IncomeStatement))).bold = true;
    form.row({"Text2", "Label1"});
    form.addLabel("Label2", "一般所得用（税務申告と同じ名称を使用）");
    form.row({"Label2"}, ui::Align::Center);

    form.addList("List1");
    form.addLabel("Label3", "勘定科目入力");
    form.addTextBox("Text1");
    form.addButton("Command1", "O  K");
    form.row({"List1", "Label3", "Text1", "Command1"});

    // The grid is 24 rows high although the table has more lines, unlike the balance-sheet grids,
    // which are as high as their tables.
    form.addGrid("MSFlexGrid1", kIncomeStatementLines + 1, static_cast<int>(e.columns.size()), 1, 0).heightRows = 24;
    // Here Command4 saves and Command5 opens the file, the reverse of the tax edition's
    // income-statement screen. A handler copied between the two screens by button name would do
    // the opposite action.
    ButtonColumnBesideGrid(form, {{"Command6", "メニュー"},
                                  {"Command5", "ファイル開く"},
                                  {"Command4", NoTaxIncomeStatementRegistry().saveCaption.c_str()},
                                  {"Command2", "印　刷"},
                                  {"Command3", "申告・相談有料サポート窓口"}});

    // Tab goes top to bottom, along each row, then the grid and its buttons.
    form.tabOrder = {"Text2", "List1", "Text1", "Command1", "MSFlexGrid1", "Command6", "Command5",
                     "Command4", "Command2", "Command3"};
    form.firstFocus = "List1";  // the code list of the first registration
    form.addDialog("CommonDialog1");
}

void BuildForm24(ui::Form& form) {
    form.title = kTaxIncomeStatementRegistry.title;
    const auto& e = TaxIncomeStatementRegistry();

    InstructionBox(form, "Text2", "コード番号等は、選択\nした番号等をクリックし\nて、反転させてください");
    form.addLabel("Label1", std::string(books::RegistryTitle(Registry::IncomeStatement))).bold = true;
    form.row({"Text2", "Label1"});
    form.addLabel("Label2", "一般用（税務申告と同様の勘定科目を使用）");
    form.row({"Label2"}, ui::Align::Center);

    form.addLabel("Label3", "コードＮＯ");
    form.addList("List2");
    form.addLabel("Label4", "勘定科目入力");
    form.addTextBox("Text1");
    form.addLabel("Label5", "消費税");
    // This list offers tax classes, although List1 is the code list on the other three registry
    // screens. The one OK button registers the name and the class together.
    form.addList("List1");
    form.addButton("Command1", "Ｏ　Ｋ");
    form.row({"Label3", "List2", "Label4", "Text1", "Label5", "List1", "Command1"});

    form.addGrid("MSFlexGrid1", kIncomeStatementLines + 1, static_cast<int>(e.columns.size()), 1, 0).heightRows = 24;
    ButtonColumnBesideGrid(form, {{"Command2", "メニュー"},
                                  {"Command3", "印　刷"},
                                  {"Command4", "ファイル開"},
                                  {"Command5", TaxIncomeStatementRegistry().saveCaption.c_str()}});

    // Tab goes top to bottom, along each row, then the grid and its buttons.
    form.tabOrder = {"Text2", "List2", "Text1", "List1", "Command1", "MSFlexGrid1", "Command2", "Command3",
                     "Command4", "Command5"};
    form.firstFocus = "List2";  // the code list of the registration
    form.addDialog("CommonDialog1");
}

}  // namespace qurel::accounts

namespace qurel {

void DefineAccountForms(System& system) {
    using accounts::Registry;
    // Pairs a screen's build and load functions with the registry they belong to. The stored
    // function holds a reference to the system, which therefore has to outlive the forms, and
    // copies of the other arguments, which are gone once this call returns.
    auto define = [&system](const char* name, books::Edition edition, Registry registry, void (*build)(ui::Form&),
                            void (*load)(ui::Form&)) {
        system.forms.define(name, {[&system, build, edition, registry](ui::Form& f) {
                                       // The controls come first because the following steps need
                                       // them: the grid must exist before the books' table is
                                       // shown in it, and the buttons before operations and
                                       // printing are attached.
                                       build(f);
                                       auto& book = accounts::RegistryBookOf(system, edition, registry);
                                       // The grid is given the books' table together with its
                                       // watch, so the screen works on the registry that the rest
                                       // of the program reads and not on cells of its own.
                                       ShowBooksTable(system, f.grid(), book.table(), book.watch());
                                       accounts::AttachRegistryOperations(system, f);
                                       AttachRegistryPrinting(system, f);
                                   },
                                   load});
    };
    // Edition, registry, builder and load function have to describe the same screen in each of
    // these calls. The compiler cannot detect a mix-up, since all builders and load functions
    // share one type.
    define(kNoTaxBalanceSheetRegistry.name, books::Edition::NoTax, Registry::BalanceSheet, accounts::BuildForm6,
           accounts::Form6_Form_Load);
    define(kTaxBalanceSheetRegistry.name, books::Edition::Tax, Registry::BalanceSheet, accounts::BuildForm23,
           accounts::Form23_Form_Load);
    define(kNoTaxIncomeStatementRegistry.name, books::Edition::NoTax, Registry::IncomeStatement, accounts::BuildForm7,
           accounts::Form7_Form_Load);
    define(kTaxIncomeStatementRegistry.name, books::Edition::Tax, Registry::IncomeStatement, accounts::BuildForm24,
           accounts::Form24_Form_Load);
}

}  // namespace qurel
