// The monthly statements of both editions: the year-to-date income statements Form5 and Form32, the
// month-end balance sheets Form12 and Form33 with their twelve hidden hand-over carriers, their set-up
// steps, the layout load of the monthly group and the buttons that lead between the screens. The month
// and print buttons are attached by the monthly computations.
#include "statements/monthly/forms.h"

#include "screens/form_names.h"
#include "screens/screen_parts.h"
#include "statements/monthly/monthly_state.h"
#include "statements/monthly/operations.h"
#include "statements/report_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qurel::statements {

namespace {

constexpr int kMonths = 12;

// ---- what differs between the two income statements ------------------------------------------

struct MonthlyIncomeStatementScreen {
    books::Edition edition;
    std::string form;
    std::vector<ui::GridColumn> columns;
    std::string (*monthCaption)(int month);  // the caption of month m's button Command<m>
    ui::Looks (*monthLooks)(int month);
    std::string nextPageButton;
    std::string printButton, printCaption;
    std::string noteLabel;  // `NextPageNoteLabel`
    std::vector<std::string> tabOrder;
    // The window's ground and type size, and the screen's own looks of its controls.
    std::optional<std::uint32_t> ground;
    double fontPoints;
    std::vector<ui::ControlLooks> looks;
};

std::string HalfWidthMonth(int month) { return std::to_string(month) + "月"; }
// "１　月" to "９　月" (with U+3000), then "１０月" to "１２月".
std::string SpacedFullWidthMonth(int month) { return FullWidthNumber(month) + (month < 10 ? "　月" : "月"); }
std::string FullWidthMonth(int month) { return FullWidthNumber(month) + "月"; }
// "1月", then "２月" to "１２月".
std::string FirstHalfWidthMonth(int month) { return month == 1 ? HalfWidthMonth(month) : FullWidthMonth(month); }

ui::Looks PlainLooks(int) { return {}; }

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kOrange = 0xFF8000;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kLightBlue = 0xC0C0FF;
constexpr std::uint32_t kLightCyan = 0xC0FFFF;
constexpr std::uint32_t kLightGreen = 0xC0FFC0;
constexpr std::uint32_t kLightOrange = 0xFFE0C0;
constexpr std::uint32_t kPaleOrange = 0xFFC080;
constexpr std::uint32_t kPink = 0xFFC0C0;

const MonthlyIncomeStatementScreen& MonthlyIncomeStatement(books::Edition edition) {
    static const MonthlyIncomeStatementScreen noTax{
        .edition = books::Edition::NoTax,
        .form = ReportEditionOf(books::Edition::NoTax).monthlyIncomeStatement,
        .columns = {{"コード", 600}, {"勘定科目", 3100}, {"金額", 1500, {}, true}},
        .monthCaption = HalfWidthMonth,
        .monthLooks = [](int month) { return ui::Ground(month <= 6 ? kYellow : kOrange); },
        .nextPageButton = "Command14",
        .printButton = "Command15",
        .printCaption = "印刷",
        .noteLabel = "Label4",
        // January to December, the grid, printing, the notice, the next page.
        .tabOrder = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                     "Command9", "Command10", "Command11", "Command12", "MSFlexGrid1", "Command15", "Text1",
                     "Command14"},
        .ground = kLightBlue,
        .fontPoints = 11.25,
        .looks = {{"Label1", ui::Ground(kPink, 14.25)},
                  {"Label2", ui::Ground(kPink, 12)},
                  {"Command15", ui::TypeSize(12)},
                  {"Label4", ui::Ground(kLightCyan, 14.25)},
                  {"Command14", ui::TypeSize(12)}},
    };
    static const MonthlyIncomeStatementScreen tax{
        .edition = books::Edition::Tax,
        .form = ReportEditionOf(books::Edition::Tax).monthlyIncomeStatement,
        .columns = {{"コード", 700}, {"勘定科目", 3000}, {"消費税", 0}, {"金額", 1800, {}, true}},
        .monthCaption = SpacedFullWidthMonth,
        .monthLooks = PlainLooks,
        .nextPageButton = "Command13",  // Form32_Command13_Click
        .printButton = "Command14",
        .printCaption = "印　刷",
        .noteLabel = "Label3",
        // The notice, January to December, the next page, printing, the grid.
        .tabOrder = {"Text1", "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                     "Command8", "Command9", "Command10", "Command11", "Command12", "Command13", "Command14",
                     "MSFlexGrid1"},
        .ground = std::nullopt,
        .fontPoints = 0,
        .looks = {{"Label3", ui::Ground(ui::colors::paleYellow, 14)}},
    };
    return edition == books::Edition::NoTax ? noTax : tax;
}

// ---- what differs between the two balance sheets ----------------------------------------------

struct MonthlyBalanceSheetScreen {
    books::Edition edition;
    std::string form;
    std::string (*monthCaption)(int month);  // the caption of month m's button Command<m + 1>
    ui::Looks (*monthLooks)(int month);
    std::string notice;
    int arrayCarrierMonth;  // the month whose carrier is element 0 of a label array; 0: none
    std::vector<std::string> tabOrder;
    // The window's ground, and the screen's own looks of its controls.
    std::optional<std::uint32_t> ground;
    std::vector<ui::ControlLooks> looks;
};

const MonthlyBalanceSheetScreen& MonthlyBalanceSheet(books::Edition edition) {
    static const MonthlyBalanceSheetScreen noTax{
        .edition = books::Edition::NoTax,
        .form = ReportEditionOf(books::Edition::NoTax).monthlyBalanceSheet,
        .monthCaption = FirstHalfWidthMonth,
        .monthLooks = [](int month) {
            const bool firstOfHalf = month <= 3 || (month >= 7 && month <= 9);
            return ui::Ground(firstOfHalf ? kCyan : month <= 6 ? kOrange : ui::colors::salmon, 11.25);
        },
        .notice = "指定された月以外は\r\n表示できません。誤作\r\n動の原因になります。\r\n",
        .arrayCarrierMonth = 0,
        // The notice; down the first column, then the second, a quarter at a time (January to March, July
        // to September, April to June, October to December); back, menu, printing; the grid.
        .tabOrder = {"Text1", "Command2", "Command3", "Command4", "Command8", "Command9", "Command10", "Command5",
                     "Command6", "Command7", "Command11", "Command12", "Command13", "Command15", "Command1",
                     "Command14", "MSFlexGrid1"},
        .ground = ui::colors::paleYellow,
        .looks = {{"Label1", ui::Ground(kLightGreen, 15.75)},
                  {"Text1", ui::Ground(ui::colors::salmon, 11.25)},
                  {"Label14", ui::Ground(kLightOrange, 12)},
                  {"Command15", ui::Ground(kPaleOrange, 12)},
                  {"Command1", ui::Ground(kLightBlue, 12)},
                  {"Command14", ui::Ground(kGreen, 12)}},
    };
    static const MonthlyBalanceSheetScreen tax{
        .edition = books::Edition::Tax,
        .form = ReportEditionOf(books::Edition::Tax).monthlyBalanceSheet,
        .monthCaption = FullWidthMonth,
        .monthLooks = PlainLooks,
        .notice = "指定された月以外をクリックしますと、誤作動します。強制終了する場合があります。",
        .arrayCarrierMonth = 5,
        // The notice, January to December, menu, printing, back, the grid.
        .tabOrder = {"Text1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                     "Command9", "Command10", "Command11", "Command12", "Command13", "Command1", "Command14",
                     "Command15", "MSFlexGrid1"},
        .ground = std::nullopt,
        .looks = {{"Text1", ui::Ground(ui::colors::paleYellow)}, {"Label14", ui::Ground(ui::colors::paleYellow)}},
    };
    return edition == books::Edition::NoTax ? noTax : tax;
}

// Month m's carrier as a control: its name and its caption when the screen is created, which is the
// label's own name (the array element's caption is the array's name).
struct CarrierLabel {
    std::string name, caption;
};
CarrierLabel CarrierOf(const MonthlyBalanceSheetScreen& s, int month) {
    std::string base = "Label" + std::to_string(month + 1);
    if (month == s.arrayCarrierMonth) return {base + "(0)", base};
    return {base, base};
}

std::string MonthButton(int number) { return "Command" + std::to_string(number); }

// The texts the months write into a label of the screen: the window keeps room for the widest.
std::vector<std::string> MonthTexts(books::Edition edition, const std::string& form, const std::string& label,
                                    ScreenLabel MonthlyMonth::*where, std::string MonthlyMonth::*text) {
    std::vector<std::string> texts;
    for (const auto& month : MonthlyMonths(edition))
        if (month.*where == ScreenLabel{form, label}) texts.push_back(month.*text);
    return texts;
}

ui::TextBox& Notice(ui::Form& form, std::string text) {
    auto& box = form.addTextBox("Text1", std::move(text));
    box.multiLine = true;
    box.readOnly = true;
    box.minWidthTwips = 2400;
    return box;
}

// ---- the income statements --------------------------------------------------------------------

void BuildMonthlyIncomeStatement(System& system, const MonthlyIncomeStatementScreen& s, ui::Form& form) {
    const auto& e = ReportEditionOf(s.edition);
    form.title = FormTitle(form.name());
    form.backColor = s.ground;
    form.fontPoints = s.fontPoints;

    ReportTitle(form, "Label1", "月次損益計算書");
    form.row({"Label1"}, ui::Align::Center);

    form.addGrid("MSFlexGrid1", kIncomeStatementLines + 1, static_cast<int>(s.columns.size())).heightRows = 24;
    form.addLabel("Label2", "表示したい月を選んでください。").wordWrap = true;
    std::vector<ui::LayoutRow> steps = {{{"Label2"}, ui::Align::Left}};
    // January to June in the first column, July to December in the second.
    for (int month = 1; month <= kMonths; ++month) {
        form.addButton(MonthlyIncomeStatementButton(month), s.monthCaption(month)).apply(s.monthLooks(month));
    }
    for (int month = 1; month <= kMonths / 2; ++month)
        steps.push_back({{MonthlyIncomeStatementButton(month), MonthlyIncomeStatementButton(month + kMonths / 2)},
                         ui::Align::Left});
    form.addButton(s.printButton, s.printCaption).backColor = kGreen;
    steps.push_back({{s.printButton}, ui::Align::Left});
    Notice(form, "連続して異なる月を表示することはできません。誤作動の原因になります。").backColor =
        ui::colors::paleYellow;
    steps.push_back({{"Text1"}, ui::Align::Left});
    form.addFrame("Frame1", "").rows = std::move(steps);
    form.row({"Frame1", "MSFlexGrid1"});

    auto& note = RedLine(form, s.noteLabel);
    note.minWidthTwips = 4000;
    note.captions = MonthTexts(s.edition, s.form, s.noteLabel, &MonthlyMonth::noteLabel, &MonthlyMonth::note);
    form.addButton(s.nextPageButton, "次　頁",
                   [&system, &s, &e] { ScreenSwitch(system, e.monthlyBalanceSheet, s.form); })
        .backColor = kYellow;
    form.row({s.noteLabel, s.nextPageButton}, ui::Align::Right);

    form.addDialog("CommonDialog1");
    form.apply(s.looks);
    form.tabOrder = s.tabOrder;
    AttachMonthlyIncomeStatementOperations(system, s.edition, form, s.printButton);
}

// Set-up: the column widths, then the header row. The rows come with the layout.
void LoadMonthlyIncomeStatement(const MonthlyIncomeStatementScreen& s, ui::Form& form) {
    auto& grid = form.grid();
    ui::WriteWidths(grid, s.columns);
    ui::WriteHeaders(grid, s.columns);
}

// ---- the balance sheets -----------------------------------------------------------------------

void BuildMonthlyBalanceSheet(System& system, const MonthlyBalanceSheetScreen& s, ui::Form& form) {
    const auto& e = ReportEditionOf(s.edition);
    form.title = FormTitle(form.name());
    form.backColor = s.ground;

    Notice(form, s.notice);
    ReportTitle(form, "Label1", "月次貸借対照表");
    form.row({"Text1", "Label1"});

    form.addGrid("MSFlexGrid1", kBalanceSheetRows + 1, static_cast<int>(e.balanceSheetColumns.size())).heightRows = 26;
    for (int month = 1; month <= kMonths; ++month) {
        form.addButton(MonthEndBalanceSheetButton(month), s.monthCaption(month)).apply(s.monthLooks(month));
    }
    auto& prompt = RedLine(form, kMonthPromptLabel);
    prompt.bold = true;
    prompt.align = ui::Align::Center;
    prompt.minWidthTwips = 1600;
    // As wide as the longest month's prompt: the buttons under it stay where they are from month to month.
    prompt.captions = MonthTexts(s.edition, s.form, kMonthPromptLabel, &MonthlyMonth::promptLabel, &MonthlyMonth::prompt);
    // Form33_Command15_Click and Form33_Command1_Click in the tax edition.
    form.addButton("Command15", "前頁に戻る",
                   [&system, &s] { LoadMonthlyLayouts(system, s.edition, s.form, CarrierReset::Keep); });
    form.addButton("Command1", "メニュー", [&system, &s, &e] { ScreenSwitch(system, e.mainMenu, s.form); });
    form.addButton("Command14", "印　刷");

    // January to June in the first column, July to December in the second, the prompt between the
    // quarters.
    std::vector<ui::LayoutRow> steps;
    for (int month = 1; month <= kMonths / 2; ++month) {
        if (month == 4) steps.push_back({{kMonthPromptLabel}, ui::Align::Left});
        steps.push_back({{MonthEndBalanceSheetButton(month), MonthEndBalanceSheetButton(month + kMonths / 2)},
                         ui::Align::Left});
    }
    for (const char* button : {"Command15", "Command1", "Command14"}) steps.push_back({{button}, ui::Align::Left});
    form.addFrame("Frame1", "").rows = std::move(steps);
    form.row({"Frame1", "MSFlexGrid1"});

    // The carriers are never shown.
    for (int month = 1; month <= kMonths; ++month) {
        auto carrier = CarrierOf(s, month);
        form.addLabel(carrier.name, carrier.caption).setVisible(false);
    }

    form.addDialog("CommonDialog1");
    form.apply(s.looks);
    form.tabOrder = s.tabOrder;
    AttachMonthEndBalanceSheetOperations(system, s.edition, form, "Command14");
}

void LoadMonthlyBalanceSheet(const MonthlyBalanceSheetScreen& s, ui::Form& form) {
    SetUpBalanceSheetGrid(form.grid(), ReportEditionOf(s.edition).balanceSheetColumns);
}

}  // namespace

std::string MonthProfitCarrier(books::Edition edition, int month) {
    return CarrierOf(MonthlyBalanceSheet(edition), month).name;
}

std::string NextPageNoteLabel(books::Edition edition) { return MonthlyIncomeStatement(edition).noteLabel; }

std::string MonthlyIncomeStatementButton(int month) { return MonthButton(month); }
std::string MonthEndBalanceSheetButton(int month) { return MonthButton(month + 1); }

void LoadMonthlyLayouts(System& system, books::Edition edition, const std::string& leaving, CarrierReset carriers) {
    const auto& e = ReportEditionOf(edition);
    auto& shown = MonthlyFiguresOf(system, edition);
    if (carriers == CarrierReset::NotComputed) ResetMonthlyCarriers(system, edition);
    const LayoutFile income = ReadLayout(system, edition, Layout::IncomeStatement);
    const LayoutFile balance = ReadLayout(system, edition, Layout::BalanceSheet);
    PutLayout(system, income, e.monthlyIncomeStatement);
    shown.incomeStatement.reset();
    ScreenSwitch(system, e.monthlyIncomeStatement, leaving);
    PutLayout(system, balance, e.monthlyBalanceSheet);
    shown.balanceSheet.reset();
    system.form(e.monthlyIncomeStatement).label(NextPageNoteLabel(edition)).caption.clear();
}

void ResetMonthlyCarriers(System& system, books::Edition edition) {
    auto& carriers = ReportStateOf(system).carriers;
    for (const auto& month : MonthlyMonths(edition)) {
        system.form(month.carrier.form).label(month.carrier.label).caption = std::string(kCarrierNotComputed);
        system.form(month.promptLabel.form).label(month.promptLabel.label).caption.clear();
        carriers.erase(CarrierKey(month));
    }
}

std::string CarrierKey(const MonthlyMonth& month) { return month.carrier.form + "." + month.carrier.label; }

void DefineMonthlyStatementForms(System& system) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& is = MonthlyIncomeStatement(edition);
        system.forms.define(is.form, {[&system, &is](ui::Form& f) { BuildMonthlyIncomeStatement(system, is, f); },
                                      [&is](ui::Form& f) { LoadMonthlyIncomeStatement(is, f); }});
        const auto& bs = MonthlyBalanceSheet(edition);
        system.forms.define(bs.form, {[&system, &bs](ui::Form& f) { BuildMonthlyBalanceSheet(system, bs, f); },
                                      [&bs](ui::Form& f) { LoadMonthlyBalanceSheet(bs, f); }});
    }
}

}  // namespace qurel::statements
