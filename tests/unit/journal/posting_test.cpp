// Posting, recall and correction on the running system, where a script cannot look: the focus and the
// caret, failing rewrites of the journal and counter files, texts that code page 932 cannot hold,
// and the reset of the tax-edition ledger screen.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "accounts/account_chart.h"
#include "books/journal_layout.h"
#include "books/table_file.h"
#include "journal/posting.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

class JournalTest : public SystemTest {
protected:
    ~JournalTest() override { books::detail::SetWriteFailureHook({}); }

    // Starts the edition and opens its journal screen from the menu, which loads the journal file.
    ui::Form& StartNoTax(const std::string& counter = "1") {
        WriteCp932(file(books::files::counter), counter + "\r\n");
        if (!Bytes(file(books::files::journal))) WriteCp932(file(books::files::journal), "");
        system.start();
        system.form("Form1").option("Option2").click();
        system.form("Form1").button("Command1").click();
        system.form("Form18").button("Command1").click();
        system.form("Form13").button("Command2").click();
        return system.form("form2");
    }
    ui::Form& StartTax(const std::string& counter = "1") {
        WriteCp932(file(books::files::taxCounter), counter + "\r\n");
        if (!Bytes(file(books::files::taxJournal))) WriteCp932(file(books::files::taxJournal), "");
        system.start();
        system.form("Form1").option("Option2").click();
        system.form("Form1").button("Command1").click();
        system.form("Form18").button("Command2").click();
        system.form("Form19").button("Command5").click();
        return system.form("Form25");
    }

    static void Type(ui::Form& form, const std::vector<std::pair<std::string, std::string>>& boxes) {
        for (const auto& [box, text] : boxes) form.textBox(box).type(text);
    }
    static std::vector<std::string> Row(ui::Form& form, int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < form.grid().cols(); ++c) cells.push_back(form.grid().text(row, c));
        return cells;
    }
    std::vector<std::string> messageTexts() {
        std::vector<std::string> out;
        for (const auto& m : desktop.messages) out.push_back(m.title + ": " + m.text);
        desktop.messages.clear();
        return out;
    }

    // The one message shown: the operation's own text, then under it the cause.
    std::string message() {
        auto texts = messageTexts();
        return texts.size() == 1 ? texts[0] : "(" + std::to_string(texts.size()) + " messages)";
    }
    std::string cause(const std::string& head, const std::string& rest) {
        return head + "\n" + rest;
    }
};

constexpr const char* kNoTaxFailure = "トモリカ: エラーが発生しました。入力を間違えている可能性があります";
constexpr const char* kTaxFailure = "トモリカ: エラーが発生しました。入力をやり直してください。";

// After a posting the date box holds the focus with the caret at its start; a failed check leaves
// the focus where it was.
TEST_F(JournalTest, FocusAndCaretAfterPosting) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& screen = journal::JournalOf(edition);
        SCOPED_TRACE(screen.form);
        auto& form = edition == books::Edition::Tax ? StartTax() : StartNoTax();
        auto& description = form.textBox(screen.descriptionBox);
        Type(form, {{screen.dateBox, "1399"}, {screen.debitBox, "100"}, {screen.creditBox, "700"},
                    {screen.amountBox, "5000"}});
        description.setFocus();
        form.button(screen.postingButton).click();
        EXPECT_TRUE(description.hasFocus());

        auto& date = form.textBox(screen.dateBox);
        date.type("110");
        date.caret = 2;
        form.button(screen.postingButton).click();
        EXPECT_EQ(form.grid().text(1, 1), "110");
        EXPECT_TRUE(date.hasFocus());
        EXPECT_EQ(date.caret, 0);
    }
}

// The counter text is what the edition start leaves for the next posting: that posting lands on the
// row it names and moves it one on, whatever the journal screen shows beside it.
TEST_F(JournalTest, TheNextPostingLandsWhereTheCounterTextPoints) {
    for (bool tax : {false, true}) {
        SCOPED_TRACE(tax ? "Form25" : "form2");
        const books::Edition edition = tax ? books::Edition::Tax : books::Edition::NoTax;
        auto& form = tax ? StartTax("4") : StartNoTax("4");
        EXPECT_EQ(journal::JournalBookOf(system, edition).counter(), "4");
        // A start that read 7.
        WriteBytes(file(tax ? books::files::taxCounter : books::files::counter), "7\r\n");
        auto& book = journal::JournalBookOf(system, edition);
        books::StartJournal(book, system.data, books::ReadCounterFile(book, system.data));
        Type(form, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {tax ? "Text5" : "Text4", "5000"}});
        form.button(tax ? "Command2" : "Command1").click();
        EXPECT_EQ(form.grid().text(7, 0), "7");
        EXPECT_EQ(form.grid().text(4, 0), "");
        EXPECT_EQ(journal::JournalBookOf(system, edition).counter(), "8");
    }
}

// A description typed with TAB, CR or LF stays in its cell, so that the journal file keeps one line
// per entry and every field in its place.
TEST_F(JournalTest, ADescriptionWithRowBreaksStaysInItsCell) {
    for (bool tax : {false, true}) {
        SCOPED_TRACE(tax ? "Form25" : "form2");
        auto& form = tax ? StartTax() : StartNoTax();
        Type(form, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {tax ? "Text5" : "Text4", "5000"},
                    {tax ? "Text6" : "Text5", "電話代\t２月\r\n分"}});
        form.button(tax ? "Command2" : "Command1").click();
        const auto row = Row(form, 1);
        EXPECT_NE(std::find(row.begin(), row.end(), "電話代 ２月  分"), row.end());
        const auto journal = Bytes(file(tax ? books::files::taxJournal : books::files::journal)).value();
        const std::string line = journal.substr(0, journal.find("\r\n"));
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), form.grid().cols() - 1);
    }
}

// A journal file that cannot be written: the message box of the posting, and the row, the boxes, the
// number and the counter file stay as they were (the date box has the focus, the caret at its start),
// so pressing again writes the entry once, in the same row.
TEST_F(JournalTest, FailedJournalRewriteLeavesEverythingAsItWas) {
    auto& form = StartNoTax("1");
    Type(form, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {"Text4", "5000"}, {"Text5", "売上"}});
    const auto journalBefore = Bytes(file(books::files::journal));
    form.textBox("Text5").setFocus();
    books::detail::SetWriteFailureHook([](std::size_t) { return true; });
    form.button("Command1").click();
    books::detail::SetWriteFailureHook({});

    EXPECT_EQ(message(), cause("トモリカ: この仕訳は登録されていません。", "ファイルに書き込めません: " +
                                                                    file(books::files::journal).string() +
                                                                    " (ディスクに空きがありません)"));
    EXPECT_TRUE(form.textBox("Text1").hasFocus());
    EXPECT_EQ(form.textBox("Text1").caret, 0);
    EXPECT_EQ(form.textBox("Text1").text, "110");
    EXPECT_EQ(Row(form, 1), std::vector<std::string>(8));
    EXPECT_EQ(form.textBox("Text5").text, "売上");
    EXPECT_EQ(form.label("Label12").caption, "1");
    EXPECT_EQ(form.label("Label13").caption, "1");
    EXPECT_EQ(Bytes(file(books::files::journal)), journalBefore);
    EXPECT_EQ(Bytes(file(books::files::counter)), "1\r\n");

    form.button("Command1").click();
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(form.grid().text(1, 7), "売上");
    EXPECT_EQ(form.grid().text(2, 0), "");
    EXPECT_EQ(form.label("Label12").caption, "2");
    EXPECT_EQ(Bytes(file(books::files::counter)), "2\r\n");
}

// The counter file cannot be written: the entry is posted (the message says so and names the
// counter file), the journal holds it and the labels have moved on; at the next start the stale
// counter file cannot lead a posting over that entry.
TEST_F(JournalTest, FailedCounterRewriteCannotLeadToAnOverwrite) {
    auto& form = StartTax("1");
    Type(form, {{"Text1", "110"}, {"Text2", "720"}, {"Text3", "100"}, {"Text5", "5400"}, {"Text6", "仕入"}});
    books::detail::SetWriteFailureHook([](std::size_t written) { return written < 100; });  // only the small file
    form.button("Command2").click();
    books::detail::SetWriteFailureHook({});
    EXPECT_EQ(message(), cause("トモリカ: 仕訳は登録されました（伝票ＮＯ 1）。次の伝票番号を保存できませんでした。",
                               "ファイルに書き込めません: " + file(books::files::taxCounter).string() + " (ディスクに空きがありません)"));
    EXPECT_EQ(form.grid().text(1, 9), "仕入");
    EXPECT_EQ(form.textBox("Text6").text, "");
    EXPECT_EQ(form.label("Label14").caption, "2");
    EXPECT_EQ(Bytes(file(books::files::taxCounter)), "1\r\n");

    // The next run starts from the old counter file.
    ui::HeadlessDesktop desktop2;
    Program again(desktop2, books::DataFolder{dir_});
    again.form("Form18").button("Command2").click();
    again.form("Form19").button("Command5").click();
    auto& journal = again.form("Form25");
    EXPECT_EQ(journal.label("Label14").caption, "2");  // the loaded journal moves the stale counter on
    Type(journal, {{"Text1", "111"}, {"Text2", "810"}, {"Text3", "100"}, {"Text5", "300"}, {"Text6", "電話"}});
    journal.button("Command2").click();
    EXPECT_TRUE(desktop2.messages.empty());
    EXPECT_EQ(journal.grid().text(1, 9), "仕入");
    EXPECT_EQ(journal.grid().text(2, 9), "電話");
    EXPECT_EQ(journal.label("Label14").caption, "3");
}

// A description that code page 932 cannot hold (pasted rather than typed) is refused before anything
// is written; in the tax edition the lists keep their selection too.
TEST_F(JournalTest, TextsTheFilesCannotHoldAreRefused) {
    {
        auto& form = StartNoTax();
        Type(form, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {"Text4", "5000"}});
        form.textBox("Text5").text = "売上\U0001F600";
        const auto journalBefore = Bytes(file(books::files::journal));
        form.button("Command1").click();
        EXPECT_EQ(message(), cause(kNoTaxFailure, "保存できない文字があります（1 行 8 列）: " + file(books::files::journal).string()));
        EXPECT_EQ(Row(form, 1), std::vector<std::string>(8));
        EXPECT_EQ(form.textBox("Text1").text, "110");
        EXPECT_EQ(form.label("Label12").caption, "1");
        EXPECT_EQ(Bytes(file(books::files::journal)), journalBefore);
        EXPECT_EQ(Bytes(file(books::files::counter)), "1\r\n");
    }
    auto& form = StartTax();
    form.list("List1").selectText("免税");
    form.list("List2").selectText("免税");
    Type(form, {{"Text1", "110"}, {"Text2", "720"}, {"Text3", "100"}, {"Text5", "5400"}});
    form.textBox("Text6").text = "仕入\u2460\U0001F600";
    form.button("Command2").click();
    EXPECT_EQ(message(), cause(kTaxFailure, "保存できない文字があります（1 行 10 列）: " + file(books::files::taxJournal).string()));
    EXPECT_EQ(Row(form, 1), std::vector<std::string>(10));
    EXPECT_EQ(form.list("List1").text(), "免税");
    EXPECT_EQ(form.list("List2").text(), "免税");
    EXPECT_EQ(form.label("Label14").caption, "1");
}

// A posting's message says that the input may be wrong only where the input is the cause (a text that
// the files cannot hold); where the cause lies in the files or the books (a journal file that the menu
// could not read, one made read-only, a full disk, a counter linked to another data file, a full
// journal, a folder made where the first day's journal file goes), it says that the entry is not
// stored, with the cause below. Both editions (the first day's road in the no-tax edition, whose
// journal screen opens without a journal file).
TEST_F(JournalTest, APostingBlamesTheInputOnlyWhereTheInputIsTheCause) {
    using Step = std::function<void(const std::filesystem::path& dir, bool tax, ui::Form& journal)>;
    struct Case {
        const char* what;
        Step beforeStart, afterOpen;
        const char* cause;  // the start of the cause below the head
        bool input;
        bool noTaxOnly = false;
    };
    auto journalOf = [](bool tax) { return tax ? books::files::taxJournal : books::files::journal; };
    const Case cases[] = {
        {"a journal file saved in UTF-8",
         [&](const auto& dir, bool tax, ui::Form&) { WriteBytes(dir / journalOf(tax), "\xEF\xBB\xBF" "1\t110\r\n"); },
         {}, "仕訳日記帳のファイルを読み込めなかったため、登録できません", false},
        {"a read-only journal file", {},
         [&](const auto& dir, bool tax, ui::Form&) {
             std::filesystem::permissions(dir / journalOf(tax),
                                          std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                              std::filesystem::perms::others_write,
                                          std::filesystem::perm_options::remove);
         },
         "読み取り専用のファイルなので保存できません", false},
        {"a full disk", {},
         [](const auto&, bool, ui::Form&) { books::detail::SetWriteFailureHook([](std::size_t) { return true; }); },
         "ファイルに書き込めません", false},
        {"a counter linked to another data file", {},
         [](const auto& dir, bool tax, ui::Form&) {
             const auto counter = dir / (tax ? books::files::taxCounter : books::files::counter);
             std::filesystem::remove(counter);
             std::filesystem::create_symlink(dir / (tax ? books::files::taxBalanceSheet : books::files::balanceSheet),
                                             counter);
         },
         "保存できません", false},
        {"a full journal",
         [&](const auto& dir, bool tax, ui::Form&) {
             const std::string row = tax ? "\t110\t100\t現金\t不課税\t700\t売上\t課税\t1,000\tx"
                                         : "\t110\t100\t現金\t700\t売上\t1,000\tx";
             std::string lines = "1" + row + "\r\n";  // rows 1 and 5999 hold an entry, the last row full
             for (int n = 2; n < 5999; ++n) lines += "\r\n";
             WriteCp932(dir / journalOf(tax), lines + "5999" + row + "\r\n");
         },
         {}, "仕訳日記帳がいっぱいです", false},
        {"a text the files cannot hold", {},
         [](const auto&, bool tax, ui::Form& journal) { journal.textBox(tax ? "Text6" : "Text5").text = "\U0001F600"; },
         "保存できない文字があります", true},
        {"a folder where the first day's journal file goes",
         [&](const auto& dir, bool tax, ui::Form&) { std::filesystem::remove(dir / journalOf(tax)); },
         [&](const auto& dir, bool tax, ui::Form&) { std::filesystem::create_directory(dir / journalOf(tax)); },
         "ファイルに書き込めません", false, true},
    };
    for (bool tax : {false, true})
        for (const Case& c : cases) {
            if (tax && c.noTaxOnly) continue;
            SCOPED_TRACE(std::string(tax ? "tax, " : "no-tax, ") + c.what);
            const auto dir = dir_ / (std::string(tax ? "tax-" : "no-tax-") + c.what);
            std::filesystem::create_directories(dir);
            WriteCp932(dir / (tax ? books::files::taxCounter : books::files::counter), "1\r\n");
            WriteCp932(dir / journalOf(tax), "");
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder(dir));
            auto& journal = run.form(tax ? "Form25" : "form2");
            if (c.beforeStart) c.beforeStart(dir, tax, journal);
            run.start();
            run.form("Form1").option("Option2").click();
            run.form("Form1").button("Command1").click();
            run.form("Form18").button(tax ? "Command2" : "Command1").click();
            run.form(tax ? "Form19" : "Form13").button(tax ? "Command5" : "Command2").click();
            screen.messages.clear();
            Type(journal, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {tax ? "Text5" : "Text4", "5000"}});
            if (c.afterOpen) c.afterOpen(dir, tax, journal);
            journal.button(tax ? "Command2" : "Command1").click();
            books::detail::SetWriteFailureHook({});
            const std::string head = c.input ? (tax ? kTaxFailure : kNoTaxFailure) : "トモリカ: この仕訳は登録されていません。";
            ASSERT_EQ(screen.messages.size(), 1u);
            const std::string said = screen.messages[0].title + ": " + screen.messages[0].text;
            EXPECT_EQ(said.rfind(head + "\n" + c.cause, 0), 0u) << said;
        }
}

// The correction takes the next number back from the counter file; a missing file counts as 1 and
// so gives one past the last entry.
TEST_F(JournalTest, CorrectionWithoutACounterFile) {
    WriteCp932(file(books::files::taxJournal),
               "1\t110\t720\t仕入金額\t課税\t100\t現金\t不課税\t5,400\t仕入\r\n"
               "2\t120\t860\t消耗品費\t課税\t100\t現金\t不課税\t1,080\t文具\r\n");
    auto& form = StartTax("3");
    std::filesystem::remove(dir_ / books::files::taxCounter);
    form.textBox("Text8").type("1");
    form.button("Command4").click();
    EXPECT_EQ(form.label("Label16").caption, "修正仕訳");
    form.button("Command5").click();
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(form.label("Label16").caption, "***");
    EXPECT_EQ(form.label("Label14").caption, "3");
    EXPECT_FALSE(Bytes(file(books::files::taxCounter)));  // the correction writes no counter file
    EXPECT_TRUE(form.textBox("Text1").hasFocus());
}

// The tax posting's class rule at the edges of the fixed assets 200 to 240: the debit side of those
// five keeps the class chosen in its list; their credit side, and either side of any other account,
// takes the class the registry gives, whatever the list shows. Afterwards the list shows no class.
TEST_F(JournalTest, TaxPostingKeepsTheChosenClassOnlyOnAFixedAssetsDebit) {
    auto& form = StartTax();
    const auto& screen = journal::TaxJournal();
    const auto& cells = books::JournalLayoutOf(books::Edition::Tax);
    // No default registry gives 免税, and 免税 is no reduced-rate choice on a 課税 account (which posting
    // keeps wherever it is chosen), so a kept choice shows as such.
    const std::string chosen = "免税";
    struct Case {
        int debit, credit;
        bool debitSide;  // the side looked at
        bool keepsChosen;
    };
    const Case cases[] = {
        {200, 100, true, true},    {240, 100, true, true},    // the first and the last fixed asset
        {190, 100, true, false},   {250, 100, true, false},   // the accounts on either side of them
        {100, 200, false, false},  {100, 240, false, false},  // a fixed asset on the credit side
    };
    int row = 0;
    for (const auto& c : cases) {
        const int code = c.debitSide ? c.debit : c.credit;
        SCOPED_TRACE(std::string(c.debitSide ? "debit " : "credit ") + std::to_string(code));
        const auto registered = accounts::RegisteredTaxClass(system, code);
        ASSERT_TRUE(registered && !registered->empty());
        ASSERT_NE(*registered, chosen);
        form.list(screen.debitClassList).selectText(chosen);
        form.list(screen.creditClassList).selectText(chosen);
        form.textBox(screen.dateBox).type("110");
        form.textBox(screen.debitBox).type(std::to_string(c.debit));
        form.textBox(screen.creditBox).type(std::to_string(c.credit));
        form.textBox(screen.amountBox).type("1100");
        form.button("Command2").click();
        ASSERT_TRUE(messageTexts().empty());
        ++row;
        const std::string expected = c.keepsChosen ? chosen : *registered;
        EXPECT_EQ(form.grid().text(row, c.debitSide ? cells.debitClass : cells.creditClass), expected);
        EXPECT_EQ(form.list(c.debitSide ? screen.debitClassList : screen.creditClassList).text(), "");
    }
}

// 軽課税 chosen on an account registered 課税 holds for that entry only: once a posting or a
// correction is stored, the lists show no class again, so that the next entry left as it is stores
// 課税. A posting whose journal rewrite fails keeps the lists as chosen, and
// pressing again stores the reduced rate.
TEST_F(JournalTest, AReducedRateChoiceHoldsForItsOwnEntryOnly) {
    auto& form = StartTax();
    const auto& cells = books::JournalLayoutOf(books::Edition::Tax);
    auto classes = [&](int row) {
        return std::vector<std::string>{form.grid().text(row, cells.debitClass), form.grid().text(row, cells.creditClass)};
    };
    auto lists = [&] { return std::vector<std::string>{form.list("List1").text(), form.list("List2").text()}; };
    auto sale = [&](const char* amount) {
        Type(form, {{"Text1", "110"}, {"Text2", "100"}, {"Text3", "700"}, {"Text5", amount}});
    };

    form.list("List2").selectText("軽課税");
    sale("2160");
    books::detail::SetWriteFailureHook([](std::size_t) { return true; });
    form.button("Command2").click();
    books::detail::SetWriteFailureHook({});
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(lists(), (std::vector<std::string>{"", "軽課税"}));
    form.button("Command2").click();
    ASSERT_TRUE(messageTexts().empty());
    EXPECT_EQ(classes(1), (std::vector<std::string>{"不課税", "軽課税"}));
    EXPECT_EQ(lists(), (std::vector<std::string>{"", ""}));

    sale("3300");
    form.button("Command2").click();
    EXPECT_EQ(classes(2), (std::vector<std::string>{"不課税", "課税"}));

    form.textBox("Text8").type("1");
    form.button("Command4").click();
    EXPECT_EQ(lists(), (std::vector<std::string>{"不課税", "軽課税"}));
    form.textBox("Text5").type("1080");
    form.button("Command5").click();
    ASSERT_TRUE(messageTexts().empty());
    EXPECT_EQ(classes(1), (std::vector<std::string>{"不課税", "軽課税"}));
    EXPECT_EQ(lists(), (std::vector<std::string>{"", ""}));

    sale("1100");
    form.button("Command2").click();
    EXPECT_EQ(classes(3), (std::vector<std::string>{"不課税", "課税"}));
}

// A class reaches an entry only when it was chosen for it. After each posting, stored correction and
// end of a correction both lists show no class, as when the screen first opens, and a recall shows the
// recalled entry's classes; so the next entry, typed with the lists left as they are, stores on each
// side its account's registered class, or, where the side takes none (the debit side of the fixed
// assets, an account registered without a class), the empty class of the screen's first entry. Over
// both sides, an account with a registered class and one without, chosen or not, and the next
// entry's account, on the roads of a posting, a stored correction and a recall left by メニュー.
TEST_F(JournalTest, AClassReachesOnlyTheEntryItWasChosenFor) {
    auto& form = StartTax();
    const auto& cells = books::JournalLayoutOf(books::Edition::Tax);
    // What each side of an account stores when nothing was chosen for it.
    struct Account {
        int code;
        const char* debitClass;
        const char* creditClass;
    };
    const Account accounts[] = {
        {720, "課税", "課税"},  // 仕入金額
        {700, "課税", "課税"},  // 売上
        {240, "", "課税"},      // 工具器具備品: its debit side takes no registered class
        {270, "", ""},          // an account registered without a class
    };
    const std::string chosen = "軽課税";  // stored wherever it is chosen on these accounts
    enum class Road { Posting, Correction, Recall };
    const char* const roadNames[] = {"posting", "correction", "recall"};

    auto lists = [&] { return std::vector<std::string>{form.list("List1").text(), form.list("List2").text()}; };
    const std::vector<std::string> noClass{"", ""};
    // Posts an entry whose side under test is the account, the other side cash (100), and returns its row.
    auto post = [&](bool debit, int code) {
        const int row = std::stoi(form.label("Label14").caption);
        Type(form, {{"Text1", "110"}, {"Text2", std::to_string(debit ? code : 100)},
                    {"Text3", std::to_string(debit ? 100 : code)}, {"Text5", "1100"}});
        form.button("Command2").click();
        EXPECT_TRUE(messageTexts().empty());
        return row;
    };
    auto recall = [&](int row) {
        form.textBox("Text8").type(std::to_string(row));
        form.button("Command4").click();
        EXPECT_EQ(form.label("Label16").caption, "修正仕訳");
    };

    for (Road road : {Road::Posting, Road::Correction, Road::Recall})
        for (bool debit : {true, false})
            for (const Account& first : accounts)
                for (bool choose : {false, true})
                    for (const Account& next : accounts) {
                        SCOPED_TRACE(std::string(roadNames[static_cast<int>(road)]) + (debit ? ", debit " : ", credit ") +
                                     std::to_string(first.code) + (choose ? " chosen" : "") + ", next " +
                                     std::to_string(next.code));
                        const char* list = debit ? "List1" : "List2";
                        const int column = debit ? cells.debitClass : cells.creditClass;
                        const std::string unchosen = debit ? first.debitClass : first.creditClass;
                        const std::string stored = choose ? chosen : unchosen;
                        if (road == Road::Posting) {
                            if (choose) form.list(list).selectText(chosen);
                            const int row = post(debit, first.code);
                            EXPECT_EQ(form.grid().text(row, column), stored);
                            EXPECT_EQ(lists(), noClass);
                        } else if (road == Road::Correction) {
                            const int row = post(debit, first.code);
                            recall(row);
                            EXPECT_EQ(form.list(list).text(), unchosen);
                            if (choose) form.list(list).selectText(chosen);
                            form.button("Command5").click();
                            EXPECT_TRUE(messageTexts().empty());
                            EXPECT_EQ(form.grid().text(row, column), stored);
                            EXPECT_EQ(lists(), noClass);
                        } else {
                            if (choose) form.list(list).selectText(chosen);
                            const int row = post(debit, first.code);
                            recall(row);
                            EXPECT_EQ(form.list(list).text(), stored);
                            form.button("Command3").click();
                            system.form("Form19").button("Command5").click();
                            EXPECT_TRUE(messageTexts().empty());
                            EXPECT_EQ(form.label("Label16").caption, "***");
                            EXPECT_EQ(lists(), noClass);
                        }
                        const int row = post(debit, next.code);
                        EXPECT_EQ(form.grid().text(row, column), debit ? next.debitClass : next.creditClass);
                    }
}

// A no-tax correction rewrites the counter file with the next new number that the screen holds,
// whatever the file says (here a counter that the journal's entries have passed): the file never
// sends the next posting elsewhere than the screen shows.
TEST_F(JournalTest, NoTaxCorrectionRewritesTheCounterFileWithTheNextNewNumber) {
    WriteCp932(file(books::files::journal),
               "1\t110\t100\t現金\t700\t売上（雑収入含む）\t5,000\t売上\r\n"
               "2\t120\t810\t通信費\t100\t現金\t300\t電話\r\n");
    auto& form = StartNoTax("1");
    EXPECT_EQ(form.label("Label13").caption, "3");
    form.textBox("Text7").type("1");
    form.button("Command2").click();
    EXPECT_EQ(form.label("Label12").caption, "1");
    form.textBox("Text4").type("6000");
    form.button("Command1").click();
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(form.grid().text(1, books::JournalLayoutOf(books::Edition::NoTax).amount), "6,000");
    EXPECT_EQ(form.grid().text(3, 0), "");
    EXPECT_EQ(form.label("Label12").caption, "3");
    EXPECT_EQ(form.label("Label13").caption, "3");
    EXPECT_EQ(Bytes(file(books::files::counter)), "3\r\n");
}

// A pending correction shows: from the recall until the ＯＫ that stores it or the menu that ends it,
// the screen's mode label reads 「修正仕訳」 in red, and otherwise shows that none is pending (the
// no-tax screen nothing, the tax screen "***"). The grid shows the row that a recall, a posting or a
// stored correction touched, here below the fold of a journal of 40 entries.
TEST_F(JournalTest, APendingCorrectionShowsAndTheGridShowsTheRowTouched) {
    enum class Act { Recall, Store, Menu, Post };
    struct Case {
        const char* what;
        std::vector<Act> acts;
        bool pending;
        int shownRow;  // 0: the last act touches no row
    };
    const Case cases[] = {
        {"the recall of entry 30", {Act::Recall}, true, 30},
        {"its correction stored", {Act::Recall, Act::Store}, false, 30},
        {"its correction ended by the menu", {Act::Recall, Act::Menu}, false, 0},
        {"posting #41 of 40", {Act::Post}, false, 41},
        {"posting #41 after an ended correction", {Act::Recall, Act::Menu, Act::Post}, false, 41},
    };
    struct Screen {
        books::Edition edition;
        const char* modeLabel;
        const char* none;  // what the mode label shows while no correction is pending
        const char* menuButton;
    };
    for (const Screen& s : {Screen{books::Edition::NoTax, "Label16", "", "Command6"},
                            Screen{books::Edition::Tax, "Label16", "***", "Command3"}}) {
        const auto& screen = journal::JournalOf(s.edition);
        const bool tax = s.edition == books::Edition::Tax;
        for (const auto& c : cases) {
            SCOPED_TRACE(screen.form + ": " + c.what);
            std::string journal;
            for (int n = 1; n <= 40; ++n)
                journal += std::to_string(n) +
                           (tax ? "\t110\t720\t仕入金額\t課税\t100\t現金\t不課税\t5,400\t仕入\r\n"
                                : "\t110\t810\t交通費\t100\t現金\t3,000\t電車\r\n");
            WriteCp932(file(books::JournalRulesOf(screen.edition).journalFile), journal);
            auto& form = tax ? StartTax("41") : StartNoTax("41");
            auto& mode = form.label(s.modeLabel);
            EXPECT_EQ(mode.caption, s.none) << "at the start";
            EXPECT_EQ(mode.foreColor, ui::colors::red);
            const auto shown = form.grid().showRevision();
            for (Act act : c.acts) {
                switch (act) {
                case Act::Recall:
                    form.textBox(screen.recallBox).type("30");
                    form.button(tax ? "Command4" : "Command2").click();
                    break;
                case Act::Store:
                    form.textBox(screen.amountBox).type("5000");
                    form.button(tax ? screen.correctionButton : screen.postingButton).click();
                    break;
                case Act::Menu:
                    form.button(s.menuButton).click();
                    system.form(tax ? "Form19" : "Form13").button(tax ? "Command5" : "Command2").click();
                    break;
                case Act::Post:
                    Type(form, {{screen.dateBox, "120"}, {screen.debitBox, "100"}, {screen.creditBox, "700"},
                                {screen.amountBox, "5000"}});
                    form.button(screen.postingButton).click();
                    break;
                }
            }
            EXPECT_TRUE(messageTexts().empty());
            EXPECT_EQ(mode.caption, c.pending ? "修正仕訳" : s.none);
            if (c.shownRow == 0) continue;
            EXPECT_EQ(form.grid().text(c.shownRow, 0), std::to_string(c.shownRow));
            EXPECT_GT(form.grid().showRevision(), shown) << "the grid was asked to show no row";
            EXPECT_EQ(form.grid().rowToShow(), c.shownRow);
        }
    }
}

// "画面元帳" of the tax edition resets the ledger screen whatever it held, the account-name line
// included; widths stay. The no-tax twin shows its ledger screen untouched.
TEST_F(JournalTest, LedgerButtons) {
    auto& journal = StartTax();
    auto& ledger = system.form("Form27");
    auto& grid = ledger.grid();
    grid.setRows(40);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 10; ++c) grid.setText(r, c, "x");
    ledger.textBox("Text1").text = "100";
    ledger.label("Label4").caption = "現金";
    const int width = grid.colWidth(4);

    journal.button("Command1").click();

    EXPECT_EQ(visibleNames(), std::vector<std::string>{"Form27"});
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.rowText(0), "日付\tＮＯ\t相手科目\t消費税\t摘要\t借方金額\t貸方金額\t残高\t\t");
    EXPECT_EQ(grid.rowText(1), std::string(9, '\t'));
    EXPECT_EQ(ledger.textBox("Text1").text, "");
    EXPECT_EQ(ledger.label("Label4").caption, "");
    EXPECT_EQ(grid.colWidth(4), width);

    auto& noTaxLedger = system.form("Form3");
    noTaxLedger.grid().setText(1, 3, "前回の元帳");
    noTaxLedger.textBox("Text1").text = "700";
    system.form("form2").show();
    system.form("form2").button("Command5").click();
    EXPECT_TRUE(noTaxLedger.visible());
    EXPECT_FALSE(system.form("form2").visible());
    EXPECT_EQ(noTaxLedger.grid().text(1, 3), "前回の元帳");
    EXPECT_EQ(noTaxLedger.textBox("Text1").text, "700");
}

}  // namespace
}  // namespace qurel::testing
