// The annual statements of both editions: the income statements Form10 and Form30, the balance sheets
// Form11 and Form31, their set-up steps and the buttons that lead from one screen to the next. The
// compute, deduction and print operations are those of operations.h.
#include "statements/annual/forms.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screens/form_names.h"
#include "statements/annual/operations.h"

namespace qurel::statements {

namespace {

// ---- what differs between the two income statements ------------------------------------------

struct AnnualIncomeStatementScreen {
    books::Edition edition;
    std::string form;
    std::vector<ui::GridColumn> columns;
    // Each step beside the grid stands under its own label; the label names differ between editions.
    std::string amountLabel;  // over the compute button Command1
    std::string deductionLabel, deductionPrompt;  // over the deduction list List1
    std::string nextPageLabel, nextPageNote;      // over the next-page button Command2
    bool supportButton;                           // Command5, the paid-support menu
    std::optional<MakerLabels> makerLines;        // the maker's lines below the grid
    std::vector<std::string> tabOrder;
};

const AnnualIncomeStatementScreen& AnnualIncomeStatement(books::Edition edition) {
    static const AnnualIncomeStatementScreen noTax{
        .edition = books::Edition::NoTax,
        .form = ReportEditionOf(books::Edition::NoTax).annualIncomeStatement,
        .columns = {{"コード", 600}, {"勘定科目", 2700}, {"金額", 1600, {}, true}},
        .amountLabel = "Label4",
        .deductionLabel = "Label3",
        .deductionPrompt = "青色申告特別控除額を選択してください。 　６５万円 ・１０万円  どちらか１つ。",
        .nextPageLabel = "Label5",
        .nextPageNote = "貸借対照表は次葉へ",
        .supportButton = true,
        .makerLines = std::nullopt,
        .tabOrder = {"MSFlexGrid1", "Command1", "List1", "Command2", "Command3", "Command5"},
    };
    static const AnnualIncomeStatementScreen tax{
        .edition = books::Edition::Tax,
        .form = ReportEditionOf(books::Edition::Tax).annualIncomeStatement,
        .columns = {{"コード", 600}, {"勘定科目", 3000}, {"", 0}, {"金額", 2200, {}, true}},
        .amountLabel = "Label3",
        .deductionLabel = "Label4",
        .deductionPrompt = "青色申告特別控除額を選択してください。　６５万円・１０万円 どちらか1つ。",
        .nextPageLabel = "Label5",
        .nextPageNote = "貸借対照表　　は次ページ",
        .supportButton = false,
        .makerLines = MakerLabels{.rights = "Label6", .contact = "Label7"},
        // The grid, which the screen's list of controls leaves out, comes last.
        .tabOrder = {"Command1", "List1", "Command2", "Command3", "MSFlexGrid1"},
    };
    return edition == books::Edition::NoTax ? noTax : tax;
}

// The deduction amounts offered, in list order.
constexpr const char* kDeductionItems[] = {"650,000", "100,000"};

// ---- what differs between the two balance sheets ----------------------------------------------

struct AnnualBalanceSheetScreen {
    books::Edition edition;
    std::string form;
    bool supportButton;  // Command5 below the grid
    // The grid, which the screen's list of controls leaves out, comes last.
    std::vector<std::string> tabOrder;
};

const AnnualBalanceSheetScreen& AnnualBalanceSheet(books::Edition edition) {
    using books::Edition;
    static const AnnualBalanceSheetScreen noTax{Edition::NoTax, ReportEditionOf(Edition::NoTax).annualBalanceSheet, true,
                                                {"Command1", "Command2", "Command3", "Command5", "MSFlexGrid1"}};
    static const AnnualBalanceSheetScreen tax{Edition::Tax, ReportEditionOf(Edition::Tax).annualBalanceSheet, false,
                                              {"Command1", "Command2", "Command3", "MSFlexGrid1"}};
    return edition == books::Edition::NoTax ? noTax : tax;
}

constexpr const char* kSupportCaption = "申告・相談有料サポート窓口";

// The column of steps to the left of the grid.
void StepsBesideGrid(ui::Form& form, std::vector<std::string> steps) {
    std::vector<ui::LayoutRow> rows;
    for (auto& step : steps) rows.push_back({{std::move(step)}, ui::Align::Left});
    form.addFrame("Frame1", "").rows = std::move(rows);
    form.row({"Frame1", "MSFlexGrid1"});
}


// ---- the income statements --------------------------------------------------------------------

void BuildAnnualIncomeStatement(System& system, const AnnualIncomeStatementScreen& s, ui::Form& form) {
    const auto& e = ReportEditionOf(s.edition);
    form.title = FormTitle(form.name());

    ReportTitle(form, "Label1", "年次損益計算書");
    form.row({"Label1"}, ui::Align::Center);
    form.addLabel("Label2", "一般用（税務申告と同じ名称を使用）");
    form.row({"Label2"}, ui::Align::Center);

    form.addGrid("MSFlexGrid1", kIncomeStatementLines + 1, static_cast<int>(s.columns.size())).heightRows = 24;
    form.addLabel(s.amountLabel, "金額表示");
    form.addButton("Command1", "Ｏ　Ｋ");
    form.addLabel(s.deductionLabel, s.deductionPrompt).wordWrap = true;
    form.control(s.deductionLabel).minWidthTwips = 2400;
    form.addList("List1");
    form.addLabel(s.nextPageLabel, s.nextPageNote);
    form.addButton("Command2", "Ｏ　Ｋ", [&system, &s, &e] { ScreenSwitch(system, e.annualBalanceSheet, s.form); });
    form.addButton("Command3", "印　刷");
    std::vector<std::string> steps = {s.amountLabel, "Command1", s.deductionLabel, "List1",
                                      s.nextPageLabel, "Command2", "Command3"};
    if (s.supportButton) {
        form.addButton("Command5", kSupportCaption, [&system, &s] { ScreenSwitch(system, kSupportMenu.name, s.form); });
        steps.push_back("Command5");
    }
    StepsBesideGrid(form, std::move(steps));
    ReportMakerLines(form, s.makerLines);
    form.addDialog("CommonDialog1");
    form.tabOrder = s.tabOrder;
    AttachAnnualIncomeStatementOperations(system, s.edition, form);
}

// Set-up: the header row, the two deduction amounts, the column widths. The rows come with the layout.
void LoadAnnualIncomeStatement(const AnnualIncomeStatementScreen& s, ui::Form& form) {
    auto& grid = form.grid();
    ui::WriteHeaders(grid, s.columns);
    for (const char* item : kDeductionItems) form.list("List1").addItem(item);
    ui::WriteWidths(grid, s.columns);
}

// ---- the balance sheets -----------------------------------------------------------------------

void BuildAnnualBalanceSheet(System& system, const AnnualBalanceSheetScreen& s, ui::Form& form) {
    const auto& e = ReportEditionOf(s.edition);
    form.title = FormTitle(form.name());

    ReportTitle(form, "Label1", "年次貸借対照表");
    form.row({"Label1"}, ui::Align::Center);

    form.addGrid("MSFlexGrid1", kBalanceSheetRows + 1, static_cast<int>(e.balanceSheetColumns.size())).heightRows = 26;
    form.addLabel("Label2", "金額表示");
    form.addButton("Command1", "Ｏ　Ｋ");
    form.addButton("Command2", "メニュー", [&system, &s, &e] { ScreenSwitch(system, e.mainMenu, s.form); });
    form.addButton("Command3", "印　刷");
    StepsBesideGrid(form, {"Label2", "Command1", "Command2", "Command3"});
    if (s.supportButton) {
        form.addButton("Command5", kSupportCaption, [&system, &s] { ScreenSwitch(system, kSupportMenu.name, s.form); });
        form.row({"Command5"}, ui::Align::Center);
    }
    MakerLines(form, {.rights = "Label3", .contact = "Label4"}, MakerLayout::RowEach);
    form.addDialog("CommonDialog1");
    form.tabOrder = s.tabOrder;
    AttachAnnualBalanceSheetOperations(system, s.edition, form);
}

void LoadAnnualBalanceSheet(const AnnualBalanceSheetScreen& s, ui::Form& form) {
    SetUpBalanceSheetGrid(form.grid(), ReportEditionOf(s.edition).balanceSheetColumns);
}

}  // namespace

void OpenAnnualStatements(System& system, books::Edition edition, const std::string& leaving) {
    const auto& e = ReportEditionOf(edition);
    const LayoutFile income = ReadLayout(system, edition, Layout::IncomeStatement);
    const LayoutFile balance = ReadLayout(system, edition, Layout::BalanceSheet);
    PutLayout(system, income, e.annualIncomeStatement);
    ScreenSwitch(system, e.annualIncomeStatement, leaving);
    PutLayout(system, balance, e.annualBalanceSheet);
}

void DefineAnnualStatementForms(System& system) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& is = AnnualIncomeStatement(edition);
        system.forms.define(is.form, {[&system, &is](ui::Form& f) { BuildAnnualIncomeStatement(system, is, f); },
                                      [&is](ui::Form& f) { LoadAnnualIncomeStatement(is, f); }});
        const auto& bs = AnnualBalanceSheet(edition);
        system.forms.define(bs.form, {[&system, &bs](ui::Form& f) { BuildAnnualBalanceSheet(system, bs, f); },
                                      [&bs](ui::Form& f) { LoadAnnualBalanceSheet(bs, f); }});
    }
}

}  // namespace qurel::statements
