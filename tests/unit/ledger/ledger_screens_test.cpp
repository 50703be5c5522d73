// The ledger screens on a running system: the names the ledgers show, the rates read before
// anything is written, how the journals' ledger buttons open them (afresh, or as left over the same
// journal), the help page, and the printout of a ledger longer than a page.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_state.h"
#include "ledger/ledger_forms.h"
#include "system_fixture.h"

namespace qurel::ledger {
namespace {

class LedgerScreens : public testing::SystemTest {
protected:
    // A rate file with the given bytes (ASCII here); nothing: no file.
    void Rate(std::string_view file, std::optional<std::string> bytes) {
        const auto path = system.data.file(file);
        if (!bytes) {
            std::filesystem::remove(path);
            return;
        }
        testing::WriteBytes(path, *bytes);
    }

    // The cells of journal row r of the tax edition: its voucher number, then the cells given.
    static std::vector<CellWrite> TaxRow(int row, const std::vector<std::string>& cells) {
        std::vector<CellWrite> out{{row, 0, std::to_string(row)}};
        for (std::size_t c = 0; c < cells.size(); ++c) out.push_back({row, static_cast<int>(c) + 1, cells[c]});
        return out;
    }
    // Journal row r of the tax edition, taken up from the journal file.
    void TaxEntry(int row, const std::vector<std::string>& cells) { WriteJournal(books::Edition::Tax, TaxRow(row, cells)); }

    std::vector<std::string> Rows(const ui::Grid& grid) {
        std::vector<std::string> out;
        for (int r = 0; r < grid.rows(); ++r) out.push_back(grid.rowText(r));
        return out;
    }
};

TEST_F(LedgerScreens, NamesAsTheLedgersSpellThem) {
    const std::map<int, std::string> fixed = {
        {100, "現金"},           {110, "当座預金"},       {120, "定期預金"},       {130, "その他の預金"},
        {140, "受取手形"},       {150, "売掛金"},         {160, "有価証券"},       {170, "棚卸資産"},
        {180, "前払金"},         {190, "貸付金"},         {200, "建物"},           {210, "建物附属設備"},
        {220, "機械装置"},       {230, "車両運搬具"},     {240, "工具器具備品"},   {250, "土地"},
        {330, "事業主貸"},       {400, "支払手形"},       {410, "買掛金"},         {420, "借入金"},
        {430, "未払金"},         {440, "前受金"},         {450, "預り金"},         {530, "貸倒引当金"},
        {610, "事業主借"},       {620, "元入金"},         {700, "売上（雑収入含）"}, {710, "期首商品棚卸"},
        {720, "仕入金額"},       {740, "期末商品棚卸"},   {770, "租税公課"},       {780, "荷造運賃"},
        {790, "水道光熱費"},     {800, "旅費交通費"},     {810, "通信費"},         {820, "広告宣伝費"},
        {830, "接待交際費"},     {840, "損害保険料"},     {850, "修繕費"},         {860, "消耗品費"},
        {870, "減価償却費"},     {880, "福利厚生費"},     {890, "給料賃金"},       {900, "外注工賃"},
        {910, "利子割引料"},     {920, "地代家賃"},       {930, "貸倒金"},         {1000, "雑費"},
        {1030, "貸倒引当金（戻入）"}, {1070, "専従者給与"}, {1080, "貸倒引当金（繰入）"},
    };
    // User-named accounts: the registry screen, row and column of the name cell, per edition.
    struct Named {
        int code;
        const char* form;
        int row, col;
    };
    std::vector<std::pair<books::Edition, Named>> named;
    for (int code = 260; code <= 320; code += 10)
        named.push_back({books::Edition::NoTax, {code, "Form6", (code - 90) / 10, 1}});
    for (int code = 460; code <= 600; code += 10)
        if (code != 530) named.push_back({books::Edition::NoTax, {code, "Form6", (code - 390) / 10, 4}});
    for (int code = 270; code <= 320; code += 10)
        named.push_back({books::Edition::Tax, {code, "Form23", (code - 90) / 10, 1}});
    for (int code = 470; code <= 600; code += 10)
        if (code != 530) named.push_back({books::Edition::Tax, {code, "Form23", (code - 390) / 10, 5}});
    for (auto edition : {books::Edition::NoTax, books::Edition::Tax})
        for (int code : {940, 950, 960, 970, 980, 990, 1040, 1050, 1090, 1100})
            named.push_back(
                {edition, {code, edition == books::Edition::NoTax ? "Form7" : "Form24", (code - 690) / 10, 1}});

    int count[2] = {0, 0};
    for (auto edition : {books::Edition::NoTax, books::Edition::Tax}) {
        SCOPED_TRACE(edition == books::Edition::Tax ? "tax" : "no-tax");
        for (const auto& [code, name] : fixed) {
            EXPECT_EQ(LedgerAccountName(system, edition, code), name) << code;
            ++count[edition == books::Edition::Tax];
        }
        for (int code : {0, 90, 105, 340, 345, 630, 640, 730, 750, 760, 1010, 1020, 1060, 1110, 1140, -100})
            EXPECT_EQ(LedgerAccountName(system, edition, code), std::nullopt) << code;
    }
    for (const auto& [edition, n] : named) {
        SCOPED_TRACE(n.code);
        EXPECT_EQ(LedgerAccountName(system, edition, n.code), system.form(n.form).grid().text(n.row, n.col));
        RegisterCells(n.form, {{n.row, n.col, "名前" + std::to_string(n.code)}});
        EXPECT_EQ(LedgerAccountName(system, edition, n.code), "名前" + std::to_string(n.code));
        ++count[edition == books::Edition::Tax];
    }
    // The tax edition's suspense accounts have their own buttons and no name here.
    EXPECT_EQ(LedgerAccountName(system, books::Edition::Tax, 260), std::nullopt);
    EXPECT_EQ(LedgerAccountName(system, books::Edition::Tax, 460), std::nullopt);
    EXPECT_EQ(count[0], 82);
    EXPECT_EQ(count[1], 80);
}

// A rate file without a usable rate stops every build of the tax edition before it writes anything:
// the ledger shown and its name line stay. Neither a rate never registered (which says so alone) nor
// one that is no usable rate is headed by the guard's words that send the user to the code box.
TEST_F(LedgerScreens, RatesAreCheckedBeforeAnythingIsWritten) {
    TaxEntry(1, {"110", "720", "仕入金額", "課税", "100", "現金", "不課税", "1,100", "仕入"});
    TaxEntry(2, {"120", "100", "現金", "不課税", "700", "売上（雑収入含）", "課税", "2,200", "売上"});
    struct Case {
        const char* what;
        std::optional<std::string> standard, reduced;
        const char* message;
    };
    const Case cases[] = {
        {"missing standard", std::nullopt, "8\r\n", "消費税率が登録されていません"},
        {"missing reduced", "10\r\n", std::nullopt, "消費税率が登録されていません"},
        {"zero bytes", "", "8\r\n", "data03zei.txt"},
        {"empty line", "\r\n", "8\r\n", "消費税率が登録されていません"},
        {"blank line", "  \r\n", "8\r\n", "消費税率が登録されていません"},
        {"no number", "\x82\x50\x82\x4F\r\n", "8\r\n", "消費税率が数字ではありません"},
        {"negative", "10\r\n", "-8\r\n", "消費税率が負の数です"},
        {"minus 100", "-100\r\n", "8\r\n", "消費税率が負の数です"},
    };
    const LedgerKind* kinds[] = {&kTaxAccountLedger, &kInputTaxLedger, &kOutputTaxLedger};
    auto& form = system.form("Form27");
    for (const auto& c : cases) {
        for (const auto* kind : kinds) {
            SCOPED_TRACE(std::string(c.what) + " / " + std::string(kind->fixedTitle));
            Rate(books::files::standardRate, "10\r\n");
            Rate(books::files::reducedRate, "8\r\n");
            form.textBox("Text1").text = "720";
            BuildLedger(system, kTaxAccountLedger);
            ASSERT_EQ(form.label("Label4").caption, "仕入金額");
            const auto before = Rows(form.grid());
            ASSERT_EQ(before.size(), 3u);
            form.textBox("Text1").text = "700";
            desktop.messages.clear();

            Rate(books::files::standardRate, c.standard);
            Rate(books::files::reducedRate, c.reduced);
            system.forms.runEvent([&] { BuildLedger(system, *kind); });
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_NE(desktop.messages[0].text.find(c.message), std::string::npos) << desktop.messages[0].text;
            // A rate never registered is a step to take first, which shows alone; a rate that is no
            // usable number is a cause in the files, under the words of an operation abandoned on
            // every ledger, the guarded one too: never the guard's words.
            const bool notice = std::string_view(c.message) != "消費税率が数字ではありません" &&
                                std::string_view(c.message) != "消費税率が負の数です";
            if (!notice) {
                EXPECT_EQ(desktop.messages[0].text.rfind("処理を中断しました。", 0), 0u) << desktop.messages[0].text;
            }
            EXPECT_EQ(desktop.messages[0].text.find(std::string(kGuardMessage)), std::string::npos);
            if (notice) {
                EXPECT_EQ(desktop.messages[0].text.rfind("消費税率が登録されていません", 0), 0u);
            }
            EXPECT_EQ(Rows(form.grid()), before);
            EXPECT_EQ(form.label("Label4").caption, "仕入金額");
            EXPECT_EQ(form.textBox("Text1").text, "700");
        }
    }
}

// The no-tax edition reads no rate file at all.
TEST_F(LedgerScreens, NoTaxLedgerNeedsNoRates) {
    WriteJournal(books::Edition::NoTax,
                 {{1, 0, "1"}, {1, 1, "110"}, {1, 2, "100"}, {1, 3, "現金"}, {1, 4, "700"}, {1, 5, "売上（雑収入含む）"},
                  {1, 6, "5,000"}});
    auto& form = system.form("Form3");
    form.textBox("Text1").text = "700";
    BuildLedger(system, kNoTaxAccountLedger);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(form.grid().rowText(2), "110\t1\t現金\t\t0\t5,000\t5,000\t");
}

TEST_F(LedgerScreens, TheJournalsLedgerButtonStartsTheScreenAfresh) {
    Rate(books::files::standardRate, "10\r\n");
    Rate(books::files::reducedRate, "8\r\n");
    TaxEntry(1, {"110", "720", "仕入金額", "課税", "100", "現金", "不課税", "1,100", "仕入"});
    auto& form = system.form("Form27");
    form.button("Command4").click();  // "クリアー" heads column 1 with 伝票NO
    form.button("Command5").click();
    ASSERT_EQ(form.label("Label4").caption, "仮払消費税");
    ASSERT_EQ(form.grid().rows(), 3);
    form.textBox("Text1").text = "720";
    const int width = form.grid().colWidth(2);

    system.form("Form25").show();
    system.form("Form25").button("Command1").click();
    EXPECT_EQ(visibleNames(), std::vector<std::string>{"Form27"});
    EXPECT_EQ(Rows(form.grid()), (std::vector<std::string>{"日付\tＮＯ\t相手科目\t消費税\t摘要\t借方金額\t貸方金額\t残高\t\t",
                                                           std::string(9, '\t')}));
    EXPECT_EQ(form.textBox("Text1").text, "");
    EXPECT_EQ(form.label("Label4").caption, "");
    EXPECT_EQ(form.grid().colWidth(2), width);
}

// The no-tax journal's "画面元帳" shows the ledger screen as it was left while the journal is the one
// its ledger was built over (the menu loading the same file again changes nothing); after a posting
// it opens the screen afresh, as the tax edition's always does, so neither the screen nor its printout
// shows a figure of the journal as it was.
TEST_F(LedgerScreens, TheNoTaxLedgerShowsALedgerOnlyOverTheJournalItWasBuiltFrom) {
    std::ofstream(system.data.file(books::files::counter), std::ios::binary) << "1\r\n";
    std::ofstream(system.data.file(books::files::journal), std::ios::binary).flush();
    system.start();
    system.form("Form1").option("Option2").click();
    system.form("Form1").button("Command1").click();
    system.form("Form18").button("Command1").click();
    system.form("Form13").button("Command2").click();
    RegisterCells("Form6", {{1, 2, "1,000"}});  // 現金
    desktop.messages.clear();
    auto& journal = system.form("form2");
    auto& ledger = system.form("Form3");
    auto backToJournal = [&] {
        ledger.button("Command2").click();
        system.form("Form13").button("Command2").click();  // loads the journal file again
    };
    auto printed = [&] {
        desktop.device.items.clear();
        desktop.printerAnswers.push_back(true);
        ledger.button("Command4").click();
        std::vector<std::string> texts;
        for (const auto& item : desktop.device.items)
            if (item.kind == ui::CapturePrinter::Item::Text) texts.push_back(item.text);
        return texts;
    };
    auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };

    journal.button("Command5").click();
    ledger.textBox("Text1").text = "100";
    ledger.button("Command1").click();
    const auto built = Rows(ledger.grid());
    ASSERT_EQ(ledger.grid().text(1, 6), "1,000");

    backToJournal();
    journal.button("Command5").click();
    EXPECT_EQ(Rows(ledger.grid()), built);
    EXPECT_EQ(ledger.textBox("Text1").text, "100");
    EXPECT_EQ(ledger.label("Label4").caption, "現金");
    auto texts = printed();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "現金勘定");
    EXPECT_TRUE(has(texts, "1,000"));

    backToJournal();
    for (auto [box, text] : {std::pair{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {"Text4", "5000"}})
        journal.textBox(box).type(text);
    journal.button("Command1").click();
    ASSERT_EQ(journal.grid().text(1, 6), "5,000");
    journal.button("Command5").click();
    EXPECT_EQ(visibleNames(), std::vector<std::string>{"Form3"});
    EXPECT_EQ(Rows(ledger.grid()),
              (std::vector<std::string>{"日付\tＮＯ\t相手科目\t摘要\t借方金額\t貸方金額\t残高\t", std::string(7, '\t')}));
    EXPECT_EQ(ledger.textBox("Text1").text, "");
    EXPECT_EQ(ledger.label("Label4").caption, "");
    texts = printed();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "勘定");
    EXPECT_FALSE(has(texts, "1,000"));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LedgerScreens, HelpPageStandsOnTopAndClosingItHidesIt) {
    auto& ledger = system.form("Form27");
    ledger.show();
    ledger.button("Command7").click();
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"Form27", "Form28"}));
    auto& help = system.form("Form28");
    EXPECT_TRUE(help.onTop);
    ASSERT_EQ(help.closeAction, ui::CloseAction::ClickButton);
    EXPECT_FALSE(help.button(help.closeButton).visible());
    help.button(help.closeButton).click();
    EXPECT_FALSE(help.visible());
    EXPECT_TRUE(ledger.visible());
}

// A ledger of 3600 rows prints on several pages, each further page starting with the header row;
// every row is printed once, in order.
TEST_F(LedgerScreens, ALongLedgerPrintsOnPagesWithTheHeaderRepeated) {
    Rate(books::files::standardRate, "10\r\n");
    Rate(books::files::reducedRate, "8\r\n");
    std::vector<CellWrite> rows;
    for (int row = 1; row <= 3598; ++row)
        for (auto& cell : TaxRow(row, {std::to_string(101 + row % 28), "100", "現金", "不課税", "700",
                                       "売上（雑収入含）", "課税", "1,000", "売上"}))
            rows.push_back(std::move(cell));
    WriteJournal(books::Edition::Tax, rows);
    auto& form = system.form("Form27");
    form.textBox("Text1").text = "100";
    BuildLedger(system, kTaxAccountLedger);
    ASSERT_EQ(form.grid().rows(), 3600);
    ASSERT_EQ(form.grid().text(3599, 7), "3,598,000");

    desktop.printerAnswers.push_back(true);
    form.button("Command1").click();
    ASSERT_TRUE(desktop.messages.empty());
    const auto& items = desktop.device.items;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().text, "現金勘定");
    EXPECT_EQ(items.back().kind, ui::CapturePrinter::Item::End);

    // The balances end where the balance field's eleven figures, set from 10000, end, in the type
    // the printout took.
    const int balanceEdge = 10000 + desktop.device.textWidthTwips("00000000000");
    int pages = 1, headers = 0, balances = 0;
    std::string lastBalance;
    bool atPageTop = false;
    for (const auto& item : items) {
        if (item.kind == ui::CapturePrinter::Item::Page) {
            ++pages;
            atPageTop = true;
            continue;
        }
        if (item.kind != ui::CapturePrinter::Item::Text) continue;
        if (atPageTop) {
            EXPECT_EQ(item.text, "日付") << "page " << pages;
            EXPECT_EQ(item.y, 1000);
            atPageTop = false;
        }
        if (item.x == 900 && item.text == "日付") ++headers;
        if (item.x + desktop.device.textWidthTwips(item.text) == balanceEdge && item.text != "残高") {
            ++balances;
            lastBalance = item.text;
        }
        EXPECT_LE(item.y, desktop.device.pageHeight);
    }
    EXPECT_GT(pages, 50);
    EXPECT_EQ(headers, pages);
    EXPECT_EQ(balances, 3599);  // the opening line and 3598 lines
    EXPECT_EQ(lastBalance, "3,598,000");
}

}  // namespace
}  // namespace qurel::ledger
