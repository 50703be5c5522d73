// The month-by-month income statements of both editions: the half-year screens Form8, Form17, Form34
// and Form35, the layout load that opens each of them, the first half's next-page button and the second
// half's menu button and the print buttons; the quarter buttons are those of operations.h.
#include "statements/by_month/forms.h"

#include "screens/form_names.h"
#include "statements/by_month/operations.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qurel::statements {

namespace {

struct Button {
    std::string name, caption;
};

// ---- what differs between the four half-year screens ------------------------------------------

struct MonthByMonthScreen {
    books::Edition edition;
    Half half;
    std::string form;
    int fixedCols;
    std::string codeHeader;
    std::string orderNotice;  // Label3: press the buttons in order
    std::string notice;       // Text1
    std::vector<Button> quarterButtons;  // top to bottom
    Button navigation;        // next page on the first half, menu on the second
    std::string printButton;
    int printTitleX;          // where the printout's title starts
    std::optional<MakerLabels> makerLines;  // the maker's lines below the grid
    std::vector<std::string> tabOrder;
};

const MonthByMonthScreen& MonthByMonth(books::Edition edition, Half half) {
    static const MonthByMonthScreen noTaxFirst{
        .edition = books::Edition::NoTax,
        .half = Half::First,
        .form = ReportEditionOf(books::Edition::NoTax).firstHalf,
        .fixedCols = 0,
        .codeHeader = "コード",
        .orderNotice = "１月から順番にクリックしてください",
        .notice = "指示どうりゆっくりクリックしてください。急ぎますと誤作動の原因になります。\r\n",
        .quarterButtons = {{"Command1", "1月～3月の売上-経費"},
                           {"Command6", "1月～3月の各種引当金"},
                           {"Command4", "4月～6月の売上-経費"},
                           {"Command7", "4月～6月の各種引当金"}},
        .navigation = {"Command2", "次頁へ"},
        .printButton = "Command3",
        .printTitleX = 3900,
        .makerLines = std::nullopt,
        .tabOrder = {"Text1", "Command1", "Command6", "Command4", "Command7", "Command2", "Command3", "MSFlexGrid1"},
    };
    static const MonthByMonthScreen noTaxSecond{
        .edition = books::Edition::NoTax,
        .half = Half::Second,
        .form = ReportEditionOf(books::Edition::NoTax).secondHalf,
        .fixedCols = 1,
        .codeHeader = "コード番号",
        .orderNotice = " 7月から順番にクリックしてください",
        .notice = "データ量が多いと、表示に時間がかかります。ゆっくり操作してください。",
        .quarterButtons = {{"Command1", "7月～9月の売上-経費"},
                           {"Command3", "7月～9月の各種引当金"},
                           {"Command5", "10月～12月売上-経費"},
                           {"Command9", "10月～12月各種引当金"}},
        .navigation = {"Command2", "メニュー"},
        .printButton = "Command4",
        .printTitleX = 3600,
        .makerLines = MakerLabels{.rights = "Label5", .contact = "Label4"},
        // Here the grid comes before the buttons beside it.
        .tabOrder = {"Text1", "MSFlexGrid1", "Command1", "Command3", "Command5", "Command9", "Command2", "Command4"},
    };
    static const MonthByMonthScreen taxFirst{
        .edition = books::Edition::Tax,
        .half = Half::First,
        .form = ReportEditionOf(books::Edition::Tax).firstHalf,
        .fixedCols = 0,
        .codeHeader = "コード",
        .orderNotice = "１月から順番にクリックしてください",
        .notice = "データ量が多いと、時間がかかります。ゆっくり操\r\n作してください。誤作動の原因になります。\r\n",
        .quarterButtons = {{"Command1", "１月～３月の売上ー経費"},
                           {"Command2", "１月～３月の各種引当金"},
                           {"Command3", "４月～６月の売上ー経費"},
                           {"Command4", "４月～６月の各種引当金"}},
        .navigation = {"Command5", "次　頁"},
        .printButton = "Command6",
        .printTitleX = 3900,
        .makerLines = std::nullopt,
        .tabOrder = {"Text1", "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "MSFlexGrid1"},
    };
    static const MonthByMonthScreen taxSecond{
        .edition = books::Edition::Tax,
        .half = Half::Second,
        .form = ReportEditionOf(books::Edition::Tax).secondHalf,
        .fixedCols = 0,
        .codeHeader = "コード",
        .orderNotice = "７月から順番にクリックしてください",
        .notice = "データ量が多いと表示に時間がかかります。ゆっくり操作してください。誤作動の原因になります。",
        .quarterButtons = {{"Command1", "７月～９月の売上-経費"},
                           {"Command2", "７月～９月の各種引当金"},
                           {"Command3", "１０月～１２月の売上-経費"},
                           {"Command4", "１０月～１２月の経費一部"},
                           {"Command7", "１０月～１２月の引当金等"}},
        .navigation = {"Command5", "メニュー"},
        .printButton = "Command6",
        .printTitleX = 3900,
        .makerLines = std::nullopt,
        .tabOrder = {"Text1",    "Command1", "Command2", "Command3", "Command4",
                     "Command7", "Command5", "Command6", "MSFlexGrid1"},
    };
    if (edition == books::Edition::NoTax) return half == Half::First ? noTaxFirst : noTaxSecond;
    return half == Half::First ? taxFirst : taxSecond;
}

// The header row and widths that the opening step writes: code, caption, in the tax edition the
// hidden tax class, then the six months in full-width digits.
std::vector<ui::GridColumn> Columns(const MonthByMonthScreen& s) {
    std::vector<ui::GridColumn> columns = {{s.codeHeader, 500}, {"勘定科目", 1600}};
    if (s.edition == books::Edition::Tax) columns.push_back({"", 0});
    const int firstMonth = s.half == Half::First ? 1 : 7;
    for (int m = 0; m < kMonthsPerHalf; ++m) columns.push_back({MonthByMonthHeader(firstMonth + m), 1100, {}, true});
    return columns;
}

int ColumnCount(books::Edition edition) { return ReportEditionOf(edition).firstMonthColumn + kMonthsPerHalf; }

// The printout of every half-year screen: the title naming its half at the screen's position, then
// each grid row (the header row first) as code, caption (its first 15 characters) and the six month
// cells; the hidden class column of the tax edition is not printed. The caption is cut further only
// where it would run into the first month's amount.
PrintoutDescription PrintoutOf(const MonthByMonthScreen& s) {
    PrintoutDescription d{MonthByMonthTitle(s.half), s.printTitleX, {{0, 900, RightRule(4)}, {1, 1500, FirstRule(15)}}};
    const int january = ReportEditionOf(s.edition).firstMonthColumn;
    for (int m = 0; m < kMonthsPerHalf; ++m) d.columns.push_back({january + m, 3700 + 1200 * m, RightRule(11)});
    return d;
}

// The second half's menu button: both half-year grids emptied, headers included (the next opening
// writes them again), then the main menu.
void LeaveMonthByMonth(System& system, books::Edition edition) {
    const auto& e = ReportEditionOf(edition);
    for (const auto& half : {e.firstHalf, e.secondHalf}) {
        system.form(half).grid().clear();
        ForgetLayout(system, half);
    }
    ScreenSwitch(system, e.mainMenu, e.secondHalf);
}

void BuildMonthByMonth(System& system, const MonthByMonthScreen& s, ui::Form& form) {
    form.title = FormTitle(form.name());

    auto& notice = form.addTextBox("Text1", s.notice);
    notice.multiLine = true;
    notice.readOnly = true;
    notice.backColor = ui::colors::paleYellow;
    notice.minWidthTwips = 3000;
    auto& title = ReportTitle(form, "Label1", "月次推移損益計算書");
    if (s.edition == books::Edition::Tax && s.half == Half::Second) title.fontPoints = 18;
    title.minWidthTwips = 5600;
    form.row({"Text1", "Label1"});
    form.addLabel("Label2", "単月毎の損益を示します").align = ui::Align::Center;
    form.row({"Label2"}, ui::Align::Center);

    form.addGrid("MSFlexGrid1", kIncomeStatementLines + 1, ColumnCount(s.edition), 1, s.fixedCols).heightRows = 24;
    auto& order = form.addLabel("Label3", s.orderNotice);
    order.wordWrap = true;
    order.minWidthTwips = 1400;
    std::vector<ui::LayoutRow> steps = {{{"Label3"}, ui::Align::Left}};
    for (const auto& button : s.quarterButtons) {
        form.addButton(button.name, button.caption).minWidthTwips = 1400;
        steps.push_back({{button.name}, ui::Align::Left});
    }
    // Form8_Command2_Click and Form34_Command5_Click (next page), Form17_Command2_Click and
    // Form35_Command5_Click (menu).
    auto& navigation = form.addButton(s.navigation.name, s.navigation.caption);
    if (s.half == Half::First)
        navigation.onClick = [&system, &s] { OpenMonthByMonthScreen(system, s.edition, Half::Second, s.form); };
    else
        navigation.onClick = [&system, &s] { LeaveMonthByMonth(system, s.edition); };
    // Form8_Command3_Click, Form17_Command4_Click, Form34_Command6_Click and Form35_Command6_Click.
    form.addButton(s.printButton, "印　刷", [&system, &form, &s] {
        PrintGrid(system.desktop, form.grid(), MonthByMonthPrintout(s.edition, s.half));
    });
    steps.push_back({{s.navigation.name}, ui::Align::Left});
    steps.push_back({{s.printButton}, ui::Align::Left});
    form.addFrame("Frame1", "").rows = std::move(steps);
    form.row({"Frame1", "MSFlexGrid1"});

    ReportMakerLines(form, s.makerLines);

    form.addDialog("CommonDialog1");
    form.tabOrder = s.tabOrder;
    AttachQuarterButtons(system, s.edition, s.half, form);
}

}  // namespace

const std::string& MonthByMonthHeader(int month) {
    // The texts outlive every grid's header row: the month headers are kept in a table of their own.
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> out;
        for (int m = 1; m <= 12; ++m) out.push_back(FullWidthNumber(m) + "月");
        return out;
    }();
    return headers.at(static_cast<std::size_t>(month - 1));
}

void OpenMonthByMonthScreen(System& system, books::Edition edition, Half half, const std::string& leaving) {
    const auto& s = MonthByMonth(edition, half);
    const LayoutFile income = ReadLayout(system, edition, Layout::MonthByMonth);
    PutLayout(system, income, s.form);
    ScreenSwitch(system, s.form, leaving);
    ui::SetUpColumns(system.form(s.form).grid(), Columns(s));
}

const PrintoutDescription& MonthByMonthPrintout(books::Edition edition, Half half) {
    using books::Edition;
    static const PrintoutDescription printouts[] = {
        PrintoutOf(MonthByMonth(Edition::NoTax, Half::First)), PrintoutOf(MonthByMonth(Edition::NoTax, Half::Second)),
        PrintoutOf(MonthByMonth(Edition::Tax, Half::First)), PrintoutOf(MonthByMonth(Edition::Tax, Half::Second))};
    return printouts[(edition == books::Edition::Tax ? 2 : 0) + (half == Half::Second ? 1 : 0)];
}

void DefineMonthByMonthForms(System& system) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax})
        for (Half half : {Half::First, Half::Second}) {
            const auto& s = MonthByMonth(edition, half);
            system.forms.define(s.form, {[&system, &s](ui::Form& f) { BuildMonthByMonth(system, s, f); }, {}});
        }
}

}  // namespace qurel::statements
