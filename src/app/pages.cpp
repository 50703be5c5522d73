// The pages that only inform: the explanation pages of both editions (Form14 and Form15, Form20 and
// Form21), the journal help pages opened on top of the journal screens (Form16, Form26), and the
// support menu of the no-tax edition (Form39) with its four pages (Form40 to Form43). Each page is
// left by its way out (ExitButton), which its close box presses too; the support menu, which leads on
// to the journal screen or to the menu, is a menu: its close box ends the program.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/system.h"
#include "screens/form_names.h"
#include "screens/screen_parts.h"
#include "journal/posting.h"
#include "books/table_file.h"

namespace qurel {

namespace {

constexpr int kPageTwips = 10000;
constexpr int kSupportButtonTwips = 5200;


// A label's text, one entry per line.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (auto line : lines) {
        if (!first) text.push_back('\n');
        first = false;
        text += line;
    }
    return text;
}

// ---- the texts of the explanation pages -------------------------------------------------------

std::string WelcomeText() {
    return Lines({
        "この会計ソフトをご利用いただきまして、誠にありがとうございます。",
        "　この会計ソフトは、一般用の税務申告を青色で行いたい個人の方を対象",
        "に作成しています。消費税には、対応していません。",
        "　",
    });
}

std::string TaxWelcomeText() {
    return Lines({
        "この会計ソフトをご利用いただきまして、誠にありがとうございます。",
        "　この会計ソフトは、一般用の税務申告を青色で行いたい個人の方を対象に作成しています。消費税にも、対応しています。",
        "　",
    });
}

std::string MakeupText() {
    return Lines({
        "このソフトの構成は、開始残高の登録、入力画面、元帳、年次試算表、月次",
        "試算表、月次推移損益計算書で出来ています。",
    });
}

// The registry screens; the two editions' texts differ only in the blanks before 「ＯＫ」.
std::string RegistriesText(std::string_view blanksBeforeOk) {
    std::string third = "そのコード番号を▲▼キーで探し、数字を1度クリックして、青色に変えてから";
    third += blanksBeforeOk;
    third += "「ＯＫ」ボタンを押してしてください。";
    return Lines({
        "貸借対照表（資産負債調）",
        "　勘定科目の登録欄で、中央に表示されています科目以外のものを入力してください。（既に記入されていますのは、税務申告用紙と同じものです。）そして、",
        third,
        "　開始残高も同様に数字を入力して、コード番号を選択し数字を1度クリックし",
        "て青色に変えてから、「ＯＫ」ボタンを押してしてください。",
        "　損益計算書",
        "　勘定科目の登録は、貸借対照表と同じです。",
        "　開始残高欄は、ございません。",
    });
}

std::string JournalText() {
    return Lines({
        "入力画面",
        "　日付、借方科目、貸方科目、金額は、全て半角数字です。摘要欄は、全角可。",
        "ＮＯは、半角数字です。カーソルは、「Tab」キーで移動します。マウスも可。",
        "登録「ＯＫ」ボタンを押しますと、自動的に保存されると同時に、中央の仕訳日",
        "記帳に転記されます。",
        "　修正は、伝票ＮＯを「修正ＮＯ入力欄」に入力し、修正ボタンを押しますと、",
        "入力欄に1行表示されます。修正箇所を修正の上、「ＯＫ」ボタンを押してくだ",
        "さい。",
    });
}

// Ends with a line end.
std::string LedgerText() {
    return Lines({
        "画面元帳",
        "　「画面元帳」ボタンを押しますと、画面元帳に移動します。",
        "　勘定科目をコード番号で入力し、「ＯＫ」ボタンを押すと中央に表示されます。",
        "　別の勘定科目を表示する場合には、「クリアー」ボタンを押してください。",
        "",
    });
}

std::string AnnualIncomeText() {
    return Lines({
        "年次試算表",
        "　年次損益計算書",
        "　まず、「金額」ボタンを押して金額を表示させてください。それから、青色申告控除（65万円、10万円）を状況に応じて選択して、数字をクリック",
        "して青色に変えてください。自動的に控除額が入力されます。",
        "「土地を取得するために要した金利」は、このソフトでは計算できません。",
    });
}

std::string AnnualBalanceText() {
    return Lines({
        "　年次貸借対照表",
        "　必ず、年次損益計算書から始めてください。貸借対照表から始めますと、誤作動いたします。",
    });
}

std::string MonthlyText() {
    return Lines({
        "月次試算表",
        "　月次損益計算書（累計表示）",
        "　表示したい月のボタンを押してください。",
        "　月次貸借対照表",
        "　上記の月次損益計算書で選択した「月」と同じ「月」を押してください。他の",
        "月を押しますと誤作動します。",
    });
}

// The last line ends with an ideographic space.
std::string ByMonthText() {
    return Lines({
        "月次推移損益計算書",
        "　1年を4半期に分けていますが、1月より順番に押してください。ＤＡＴＡ量が",
        "多いいと少し時間がかかります。そして、順番に4半期毎に押してください。",
        "12月から押しますと、誤作動します。　",
    });
}

constexpr const char* kLayoutNote =
    "表示は、税務署が配布する青色決算書の表示にあわせてあります。それゆえ、年次試算表がそのまま決算書になります。"
    "すべて、青色申告が簡単にできることを目的としていますので、不必要な機能はできるだけ省いてあります。";

constexpr const char* kDataStayNote =
    "操作の途中でエラーのメッセージが出て処理が中断しても、データは最後に保存した状態のまま残っています。"
    "メッセージを閉じて、そのまま操作を続けてください。";

// ---- building blocks -------------------------------------------------------------------------

void Text(ui::Form& form, const std::string& name, std::string text) {
    form.addLabel(name, std::move(text)).wordWrap = true;
    form.row({name});
}

// A button that leads from the page to another screen.
void PageButton(System& system, ui::Form& form, const std::string& name, std::string caption,
                const std::string& target) {
    const std::string page = form.name();
    form.addButton(name, std::move(caption), [&system, target, page] { ScreenSwitch(system, target, page); });
}

// The page's way out (ExitButton), to another screen.
void PageExit(System& system, ui::Form& form, const std::string& name, std::string caption,
              const std::string& target) {
    const std::string page = form.name();
    ExitButton(form, name, std::move(caption), [&system, target, page] { ScreenSwitch(system, target, page); });
}

void Page(ui::Form& form) {
    form.title = FormTitle(form.name());
    form.widthTwips = kPageTwips;
}

// A help page stands on top of the journal screen that opened it; its back button, its way out,
// returns to that screen while the user is still on it (LeavePage).
void HelpPage(System& system, ui::Form& form) {
    Page(form);
    form.onTop = true;
    const std::string page = form.name();
    ExitButton(form, "Command1", "戻る", [&system, page] { LeavePage(system, page); });
}

// ---- Form14 and Form15: the no-tax explanation pages -------------------------------------------

void BuildForm14(System& system, ui::Form& form) {
    Page(form);
    PageExit(system, form, "Command1", "次頁", kNoTaxExplanation2.name);
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
    Text(form, "Label3", WelcomeText());
    Text(form, "Label4", MakeupText());
    Text(form, "Label1", RegistriesText("　　"));
    Text(form, "Label2", JournalText());
    Text(form, "Label5", LedgerText());
    MakerLines(form, {"Label6", "Label7"});
}

void BuildForm15(System& system, ui::Form& form) {
    Page(form);
    PageExit(system, form, "Command1", "メニュー", kNoTaxMenu.name);
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
    Text(form, "Label6", AnnualIncomeText());
    Text(form, "Label7", AnnualBalanceText());
    Text(form, "Label1", MonthlyText());
    Text(form, "Label2", ByMonthText());
    Text(form, "Label4", kLayoutNote);
    MakerLines(form, {"Label3", "Label5"});
}

// ---- Form20 and Form21: the tax-edition explanation pages --------------------------------------

void BuildForm20(System& system, ui::Form& form) {
    Page(form);
    PageExit(system, form, "Command1", "次頁", kTaxExplanation2.name);
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
    Text(form, "Label3", TaxWelcomeText());
    Text(form, "Label4", MakeupText());
    Text(form, "Label1", RegistriesText("　　　"));
    Text(form, "Label2", JournalText());
    Text(form, "Label5", LedgerText());
    MakerLines(form, {"Label6", "Label7"});
}

// No text on the annual balance sheet here; a note on failed operations instead.
void BuildForm21(System& system, ui::Form& form) {
    Page(form);
    PageExit(system, form, "Command1", "メニュー", kTaxMenu.name);
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
    Text(form, "Label6", AnnualIncomeText());
    Text(form, "Label1", MonthlyText());
    Text(form, "Label2", ByMonthText());
    Text(form, "Label4", kLayoutNote);
    Text(form, "Label5", kDataStayNote);
    MakerLines(form, {"Label3", "Label7"});
}

// ---- Form16 and Form26: the journal help pages -------------------------------------------------

void BuildForm16(System& system, ui::Form& form) {
    HelpPage(system, form);
    Text(form, "Label1",
         "日付は、1月10日の場合、「110」と入力してください。年度は暦年基準ですので、入力不要です。"
         "摘要欄以外、すべて半角数字です。勘定科目の番号は、貸借対照表・損益計算書の登録欄のところで、"
         "使用すると思われるものを、予めメモしてディスプレーの横に貼り付けてください。入力が楽になります。"
         "複合仕訳はできません。1行づつに分けて入力してください。");
    Text(form, "Label4", "摘要欄の文字数は、全角で20文字までです。");
    MakerLines(form, {"Label2", "Label3"});
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
}

void BuildForm26(System& system, ui::Form& form) {
    HelpPage(system, form);
    form.row({"Command1"});
    form.tabOrder = {"Command1"};
    Text(form, "Label5", "日付は、１月１０日の場合、「110」と入力してください。年度は、暦年基準ですので不要です。");
    Text(form, "Label1",
         "日付・コード番号・金額・伝票ＮＯは、半角小文字で入力、摘要欄は全角入力し「ＯＫ」ボタンをクリックすると、"
         "仕訳日記帳に転記されます。");
    Text(form, "Label2",
         "消費税は、開始登録のとおり表示されるので、リストボタンをクリックしても変更できません。"
         "ただし、開始登録で課税の勘定科目は、リストボタンで軽課税を選ぶと、その仕訳1件だけ軽課税で登録されます。");
    Text(form, "Label3",
         "修正する場合は、仕訳日記帳に表示されている伝票ＮＯを入力し「修正」をクリックすると、"
         "入力欄に仕訳日記帳の仕訳が表示される。消費税は訂正がなくても、リストボタンで指示しておかないと、"
         "誤入力されるので注意すること。全て訂正が終わると、「修正ＯＫ」ボタンをクリックすること。");
    Text(form, "Label4", "元帳を見たい場合は、「画面元帳」をクリックすること。");
    Text(form, "Label7", "摘要欄の文字数は、全角で22文字までです。");
    MakerLines(form, {"Label6", "Label8"});
}

// ---- Form39 to Form43: the support menu and its pages ---------------------------------------

struct SupportPage {
    const char* button;
    const char* caption;
    const char* page;
    const char* document;
};

constexpr std::array<SupportPage, 4> kSupportPages = {{
    {"Command1", "記帳の電話サポート", kSupportBookkeeping.name, "support_bookkeeping.html"},
    {"Command2", "確定申告のサポート", kSupportTaxReturn.name, "support_tax_return.html"},
    {"Command3", "税務相談", kSupportConsultation.name, "support_consultation.html"},
    {"Command4", "ご自身で記帳ができない方へ", kSupportNoBookkeeper.name, "support_no_bookkeeper.html"},
}};

// "入力画面" opens the journal screen the way the menu's journal button does: the screen shows, the
// support menu hides, then the journal file is loaded into the journal, which the screen's grid shows.
void Form39_Command5_Click(System& system) {
    ScreenSwitch(system, kNoTaxJournal.name, kSupportMenu.name);
    journal::LoadJournal(system, journal::NoTaxJournal());
}

void BuildForm39(System& system, ui::Form& form) {
    Page(form);
    Heading(form, "Label1", "個人の方の　相談・申告サポートコーナー");
    form.row({"Label1"}, ui::Align::Center);
    for (const auto& offer : kSupportPages) {
        PageButton(system, form, offer.button, offer.caption, offer.page);
        form.control(offer.button).minWidthTwips = kSupportButtonTwips;
        form.row({offer.button}, ui::Align::Center);
    }
    auto& contact = form.addTextBox("Text1", "お問い合わせの前に、各メニューの説明事項と README をご覧ください。");
    contact.readOnly = true;
    contact.minWidthTwips = kSupportButtonTwips;
    form.row({"Text1"}, ui::Align::Center);
    form.addButton("Command5", "入力画面", [&system] { Form39_Command5_Click(system); });
    PageButton(system, form, "Command6", "メニュー", kNoTaxMenu.name);
    form.row({"Command5", "Command6"}, ui::Align::Center);
    form.tabOrder = {"Command1", "Command2", "Command3", "Command4", "Text1", "Command5", "Command6"};
}

void BuildSupportPage(System& system, const SupportPage& offer, ui::Form& form) {
    Page(form);
    auto& document = form.addRichText("RichTextBox1", offer.document);
    document.content = system.resourceText(document.document);
    form.row({"RichTextBox1"});
    PageExit(system, form, "Command1", "戻る", kSupportMenu.name);
    form.row({"Command1"});
    form.tabOrder = {"RichTextBox1", "Command1"};
}

}  // namespace

void DefinePageForms(System& system) {
    auto& s = system;
    auto define = [&s](const std::string& name, void (*build)(System&, ui::Form&)) {
        s.forms.define(name, {[&s, build](ui::Form& form) { build(s, form); }, {}});
    };
    define(kNoTaxExplanation1.name, BuildForm14);
    define(kNoTaxExplanation2.name, BuildForm15);
    define(kNoTaxJournalHelp.name, BuildForm16);
    define(kTaxExplanation1.name, BuildForm20);
    define(kTaxExplanation2.name, BuildForm21);
    define(kTaxJournalHelp.name, BuildForm26);
    define(kSupportMenu.name, BuildForm39);
    for (const auto& offer : kSupportPages)
        s.forms.define(offer.page, {[&s, &offer](ui::Form& form) { BuildSupportPage(s, offer, form); }, {}});
}

}  // namespace qurel
