// A save that rewrites a data file whole from its screen (a posting or correction: the journal and
// the counter; a registry save) writes nothing over a file that changed on disk since the books took
// it up, and says which file and how to take it up again. Both editions, every such save, and a
// second copy of the program on the same folder.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "books/journal_layout.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using ChangedFiles = SystemTest;

const std::string kNoTaxJournal =
    "1\t110\t100\t現金\t700\t売上（雑収入含む）\t1,000\t売上\r\n"
    "2\t120\t810\t通信費\t100\t現金\t300\t電話\r\n";
const std::string kTaxJournal =
    "1\t110\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t1,000\t売上\r\n"
    "2\t120\t810\t通信費\t課税\t100\t現金\t不課税\t300\t電話\r\n";

// One save of a screen, and the road by which the user takes its files up again.
struct Save {
    const char* what;
    bool tax;
    const char* screen;                         // where the save is pressed
    std::function<void(System&)> prepare;       // the input before the press (on the screen shown)
    const char* button;
    std::vector<std::string_view> files;        // what the save rewrites
    const char* readAgain;                      // the end of the refusal
    std::function<void(System&)> takeUpAgain;   // the road the refusal names, back to the screen
    const char* leaving = nullptr;              // a button that saves and then leaves: its question
};

void TypeEntry(System& s, bool tax) {
    auto& j = s.form(tax ? "Form25" : "form2");
    j.textBox("Text1").text = "130";
    j.textBox("Text2").text = "100";
    j.textBox("Text3").text = "700";
    j.textBox(tax ? "Text5" : "Text4").text = "500";
    j.textBox(tax ? "Text6" : "Text5").text = "new";
}
void Recall(System& s, bool tax) {
    auto& j = s.form(tax ? "Form25" : "form2");
    j.textBox(tax ? "Text8" : "Text7").text = "1";
    j.button(tax ? "Command4" : "Command2").click();
    j.textBox(tax ? "Text5" : "Text4").text = "2000";
}
void Click(System& s, const char* form, const char* button) { s.form(form).button(button).click(); }

// A registration on a registry screen: a code chosen, a text typed, the registration's button.
std::function<void(System&)> Register(const char* form, const char* list, const char* code, const char* box,
                                      const char* text, const char* button) {
    return [=](System& s) {
        auto& f = s.form(form);
        ASSERT_TRUE(f.list(list).selectText(code));
        f.textBox(box).text = text;
        f.button(button).click();
    };
}

// The grid's rows as a save writes them, in UTF-8.
std::string Rows(const ui::Grid& grid) {
    std::string rows;
    for (int r = 1; r < grid.rows(); ++r) rows += grid.rowText(r) + "\r\n";
    return rows;
}

// The journal screen, opened from the menu again.
void ReopenJournal(System& s, bool tax) {
    Click(s, tax ? "Form25" : "form2", tax ? "Command3" : "Command6");
    Click(s, tax ? "Form19" : "Form13", tax ? "Command5" : "Command2");
}

const char* const kOpenAgain = "メニューから開き直してください";
const char* const kToNextPage = "保存していない入力があります。保存せずに次頁に進みますか？";
const char* const kToMenu = "保存していない入力があります。保存せずにメニューに戻りますか？";
// A correction's road goes on to the voucher, recalled again and corrected again.
const char* const kCorrectVoucher1AgainNoTax =
    "メニューから開き直し、伝票ＮＯ 1 を「修正仕訳呼出」で呼び出し直して、「ＯＫ」で修正し直してください";
const char* const kCorrectVoucher1AgainTax =
    "メニューから開き直し、伝票ＮＯ 1 を「修正仕訳呼出」で呼び出し直して、「修正ＯＫ」で修正し直してください";
// The journal's posting and correction failure texts, which send the user back to the boxes.
const char* const kInputMayBeWrong[] = {"入力を間違えている可能性があります", "入力をやり直してください"};

// The road that a refusal over a folder in the file's place names: the journal's road back, or, for a
// registry, its save pressed again once the folder is moved away (the registry holds what it took
// up, and writes it back).
std::string OverFolder(const Save& save) {
    const std::string screen = save.screen;
    if (screen == "Form6" || screen == "Form24") return "もう一度「保　存」を押してください";
    if (screen == "Form23" || screen == "Form7") return "もう一度「保存」を押してください";
    return save.readAgain;
}

const Save kSaves[] = {
    {"no-tax posting",
     false,
     "form2",
     [](System& s) { TypeEntry(s, false); },
     "Command1",
     {books::files::journal, books::files::counter},
     kOpenAgain,
     [](System& s) { ReopenJournal(s, false); }},
    {"no-tax correction",
     false,
     "form2",
     [](System& s) { Recall(s, false); },
     "Command1",
     {books::files::journal, books::files::counter},
     kCorrectVoucher1AgainNoTax,
     [](System& s) { ReopenJournal(s, false); }},
    {"tax posting",
     true,
     "Form25",
     [](System& s) { TypeEntry(s, true); },
     "Command2",
     {books::files::taxJournal, books::files::taxCounter},
     kOpenAgain,
     [](System& s) { ReopenJournal(s, true); }},
    {"tax correction",
     true,
     "Form25",
     [](System& s) { Recall(s, true); },
     "Command5",
     {books::files::taxJournal},
     kCorrectVoucher1AgainTax,
     [](System& s) { ReopenJournal(s, true); }},
    {"no-tax balance sheet, save",
     false,
     "Form6",
     {},
     "Command5",
     {books::files::balanceSheet},
     "「ファイルを開く」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form6", "Command4"); }},
    {"no-tax balance sheet, next page",
     false,
     "Form6",
     Register("Form6", "List2", "620", "Text2", "5,000", "Command3"),
     "Command1",
     {books::files::balanceSheet},
     "「ファイルを開く」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form6", "Command4"); },
     kToNextPage},
    {"no-tax income statement, save",
     false,
     "Form7",
     {},
     "Command4",
     {books::files::incomeStatement},
     "「ファイル開く」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form7", "Command5"); }},
    {"no-tax income statement, menu",
     false,
     "Form7",
     Register("Form7", "List1", " 940", "Text1", "研修費", "Command1"),
     "Command6",
     {books::files::incomeStatement},
     "「ファイル開く」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form7", "Command5"); },
     kToMenu},
    {"tax balance sheet, save",
     true,
     "Form23",
     {},
     "Command8",
     {books::files::taxBalanceSheet},
     "「ファイル開」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form23", "Command7"); }},
    {"tax balance sheet, next page",
     true,
     "Form23",
     Register("Form23", "List2", "620", "Text2", "5,000", "Command2"),
     "Command4",
     {books::files::taxBalanceSheet},
     "「ファイル開」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form23", "Command7"); },
     kToNextPage},
    {"tax income statement, save",
     true,
     "Form24",
     {},
     "Command5",
     {books::files::taxIncomeStatement},
     "「ファイル開」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form24", "Command4"); }},
    {"tax income statement, menu",
     true,
     "Form24",
     Register("Form24", "List2", "940", "Text1", "研修費", "Command1"),
     "Command2",
     {books::files::taxIncomeStatement},
     "「ファイル開」で読み込み直してから、登録し直してください",
     [](System& s) { Click(s, "Form24", "Command4"); },
     kToMenu},
};

// Starts the edition and goes to the screen as a user does: the journal screen from the menu, a
// registry screen from the settings screen (the income-statement registry by the next page, which
// saves the balance sheet).
void GoTo(System& s, const Save& save) {
    s.start();
    s.form("Form1").option("Option2").click();
    Click(s, "Form1", "Command1");
    Click(s, "Form18", save.tax ? "Command2" : "Command1");
    const std::string screen = save.screen;
    const char* menu = save.tax ? "Form19" : "Form13";
    if (screen == "form2" || screen == "Form25") return Click(s, menu, save.tax ? "Command5" : "Command2");
    Click(s, menu, save.tax ? "Command4" : "Command1");
    Click(s, save.tax ? "Form22" : "Form4", "Command2");
    if (screen == "Form7" || screen == "Form24")
        Click(s, save.tax ? "Form23" : "Form6", save.tax ? "Command4" : "Command1");
}

// The same bytes but the first digit (the first voucher's number, the counter, a registry code), with
// the file's time put back, so that only the content tells.
void ReplaceOneDigit(const std::filesystem::path& file, std::string bytes) {
    const auto time = std::filesystem::last_write_time(file);
    char& digit = bytes[bytes.find_first_of("0123456789")];
    digit = digit == '9' ? '8' : '9';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::filesystem::last_write_time(file, time);
}

// Bytes of the same length that differ in their first two 8-byte words, yet leave a 64-bit step hash
// of the words (xor, rotate by 29, multiply by an odd constant) where the original bytes leave it: a
// file that a digest of that kind takes for the one it was made from.
std::string SameStepHash(std::string bytes) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    auto step = [](std::uint64_t hash, std::uint64_t word) { return std::rotl(hash ^ word, 29) * kOdd; };
    const std::uint64_t start = 0xCBF29CE484222325ull;
    std::uint64_t first = 0, second = 0;
    std::memcpy(&first, bytes.data(), 8);
    std::memcpy(&second, bytes.data() + 8, 8);
    const std::uint64_t other = first ^ 0x0101010101010101ull;
    // The second word that takes the other first word's state to the state the original words reach.
    const std::uint64_t matching = step(start, first) ^ second ^ step(start, other);
    std::memcpy(bytes.data(), &other, 8);
    std::memcpy(bytes.data() + 8, &matching, 8);
    return bytes;
}

enum class Change { Untouched, Replaced, Deleted, Folder };

// Each save, with each file it rewrites replaced (same size and time), deleted or replaced by a folder
// behind its screen, or left alone. A changed file refuses the save (but for a registry's deleted
// file, which its save writes back): one message names it, what stands there now, and the road back
// (a journal's without saying that the input may be wrong; a folder moved away first), no file is
// written (the journal's neither, where the counter changed), the journal's row and the registry's
// totals are as they were and the screen stays (a button that saves and then leaves asks, over a
// registration, whether to leave without saving: no). Taken up again by that road, the file is saved
// (a registry's file that the folder stood in for is written back, said so).
TEST_F(ChangedFiles, EverySaveOfAScreenRefusesAFileChangedSinceTheScreenTookItUp) {
    for (const Save& save : kSaves)
        for (std::string_view changed : save.files)
            for (Change change : {Change::Untouched, Change::Replaced, Change::Deleted, Change::Folder}) {
                if (change == Change::Untouched && changed != save.files[0]) continue;
                SCOPED_TRACE(std::string(save.what) + ", " + std::string(changed) + " " +
                             std::to_string(static_cast<int>(change)));
                std::filesystem::remove_all(dir_);
                std::filesystem::create_directories(dir_);
                WriteBytes(dir_ / books::files::journal, Cp932(kNoTaxJournal));
                WriteBytes(dir_ / books::files::taxJournal, Cp932(kTaxJournal));
                for (auto counter : {books::files::counter, books::files::taxCounter})
                    WriteBytes(dir_ / counter, "3\r\n");
                WriteBytes(dir_ / books::files::balanceSheet, Cp932("100\t現　金\t1,000\t400\t支払手形\t\r\n"));
                WriteBytes(dir_ / books::files::taxBalanceSheet, Cp932("100\t現金\t不課税\t1,000\t400\t支払手形\t不課税\t\r\n"));
                WriteBytes(dir_ / books::files::incomeStatement, Cp932("700\t売上（雑収入含む）\t\r\n"));
                WriteBytes(dir_ / books::files::taxIncomeStatement, Cp932("700\t売上（雑収入含）\t課税\t\r\n"));
                ui::HeadlessDesktop screen;
                Program s(screen, books::DataFolder(dir_));
                GoTo(s, save);
                ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                ASSERT_TRUE(s.form(save.screen).visible());
                if (save.prepare) save.prepare(s);

                const auto path = dir_ / changed;
                if (change == Change::Replaced) ReplaceOneDigit(path, Bytes(path).value());
                if (change == Change::Deleted || change == Change::Folder) std::filesystem::remove(path);
                if (change == Change::Folder) std::filesystem::create_directory(path);
                std::vector<std::optional<std::string>> before;
                // A data file's bytes, or that a folder stands under its name.
                auto standing = [this](std::string_view name) {
                    const auto at = dir_ / name;
                    return std::filesystem::is_directory(at) ? std::optional<std::string>("(a folder)") : Bytes(at);
                };
                for (std::string_view name : books::files::all) before.push_back(standing(name));
                auto& grid = s.form(save.screen).grid();
                std::vector<std::string> rows;
                for (int r = 1; r < grid.rows(); ++r) rows.push_back(grid.rowText(r));

                Click(s, save.screen, save.button);

                if (change == Change::Untouched) {
                    EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                    EXPECT_TRUE(Bytes(dir_ / save.files[0]) == Cp932(Rows(grid)));
                    continue;
                }
                const bool journal = save.screen == std::string("form2") || save.screen == std::string("Form25");
                if (change == Change::Deleted && !journal) {
                    // A registry deleted behind its screen is no empty registry: its save writes the
                    // registry back and says so, and a button that saves and then leaves goes on.
                    ASSERT_EQ(screen.messages.size(), 1u);
                    EXPECT_NE(screen.messages[0].text.find("ほかで削除されていました: " + path.string()),
                              std::string::npos)
                        << screen.messages[0].text;
                    EXPECT_TRUE(Bytes(path) == Cp932(Rows(grid)));
                    EXPECT_EQ(s.form(save.screen).visible(), save.leaving == nullptr);
                    continue;
                }
                ASSERT_EQ(screen.messages.size(), save.leaving ? 2u : 1u);
                if (save.leaving) {
                    EXPECT_EQ(screen.messages[1].text, save.leaving);
                }
                EXPECT_NE(screen.messages[0].text.find(
                              "\n保存できません: " + path.string() + " は、このプログラムが最後に読み込むか保存した後に、ほかで" +
                              (change == Change::Deleted  ? "削除されています。"
                               : change == Change::Folder ? "フォルダーに置き換えられています。フォルダーを別の場所に移してから、"
                                                          : "書き換えられています。") +
                              (change == Change::Folder ? OverFolder(save) : std::string(save.readAgain))),
                          std::string::npos)
                    << screen.messages[0].text;
                if (journal) {
                    for (const char* words : kInputMayBeWrong)
                        EXPECT_EQ(screen.messages[0].text.find(words), std::string::npos) << screen.messages[0].text;
                }
                std::size_t i = 0;
                for (std::string_view name : books::files::all) EXPECT_EQ(standing(name), before[i++]) << name;
                for (int r = 1; r < grid.rows(); ++r)
                    EXPECT_EQ(grid.rowText(r), rows[static_cast<std::size_t>(r - 1)]) << r;
                EXPECT_TRUE(s.form(save.screen).visible());

                if (change == Change::Folder) std::filesystem::remove(path);
                save.takeUpAgain(s);  // a deleted file's road says that it is missing
                screen.messages.clear();
                if (save.prepare) save.prepare(s);
                Click(s, save.screen, save.button);
                if (change == Change::Folder && !journal) {
                    ASSERT_EQ(screen.messages.size(), 1u);
                    EXPECT_NE(screen.messages[0].text.find("書き戻しました"), std::string::npos) << screen.messages[0].text;
                } else {
                    EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                }
                EXPECT_TRUE(Bytes(dir_ / save.files[0]) == Cp932(Rows(grid)));
            }
}

// What the books took up is compared byte for byte: a file replaced by other bytes of the same size,
// time and 64-bit step hash is a change like any other, and every save refuses to write over it.
TEST_F(ChangedFiles, OtherBytesOfTheSameSizeTimeAndStepHashAreAChange) {
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        WriteBytes(dir_ / books::files::journal, Cp932(kNoTaxJournal));
        WriteBytes(dir_ / books::files::taxJournal, Cp932(kTaxJournal));
        WriteBytes(dir_ / books::files::balanceSheet, Cp932("100\t現　金\t1,000\t400\t支払手形\t\r\n"));
        WriteBytes(dir_ / books::files::taxBalanceSheet, Cp932("100\t現金\t不課税\t1,000\t400\t支払手形\t不課税\t\r\n"));
        WriteBytes(dir_ / books::files::incomeStatement, Cp932("700\t売上（雑収入含む）\t\r\n"));
        WriteBytes(dir_ / books::files::taxIncomeStatement, Cp932("700\t売上（雑収入含）\t課税\t\r\n"));
        ui::HeadlessDesktop screen;
        Program s(screen, books::DataFolder(dir_));
        GoTo(s, save);
        ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
        if (save.prepare) save.prepare(s);
        const auto path = dir_ / save.files[0];
        const auto time = std::filesystem::last_write_time(path);
        const std::string crafted = SameStepHash(Bytes(path).value());
        ASSERT_NE(crafted, Bytes(path).value());
        WriteBytes(path, crafted);
        std::filesystem::last_write_time(path, time);

        Click(s, save.screen, save.button);
        ASSERT_FALSE(screen.messages.empty());
        EXPECT_NE(screen.messages[0].text.find("書き換えられています"), std::string::npos) << screen.messages[0].text;
        EXPECT_EQ(Bytes(path), crafted);
    }
}

// A correction refused because the journal changed on disk (here a posting of a second copy) names
// the whole road back: the journal opened again from the menu, the voucher recalled again and
// corrected again; and it does not say that the input may be wrong. Nothing typed for the correction
// is stored as a new entry on that road: the reload that ends the pending correction empties the
// boxes it corrected, so the posting button has nothing to post, and the recalled voucher corrected
// again is stored over its own row.
TEST_F(ChangedFiles, ARefusedCorrectionIsNeverStoredAsANewEntry) {
    for (bool tax : {false, true}) {
        SCOPED_TRACE(tax ? "tax" : "no-tax");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const auto journal = dir_ / (tax ? books::files::taxJournal : books::files::journal);
        WriteBytes(journal, Cp932(tax ? kTaxJournal : kNoTaxJournal));
        WriteBytes(dir_ / (tax ? books::files::taxCounter : books::files::counter), "3\r\n");
        const Save& correction = kSaves[tax ? 3 : 1];
        ui::HeadlessDesktop screen;
        Program s(screen, books::DataFolder(dir_));
        GoTo(s, correction);
        auto& form = s.form(correction.screen);
        const char* recallBox = tax ? "Text8" : "Text7";
        const char* recallButton = tax ? "Command4" : "Command2";
        const char* amountBox = tax ? "Text5" : "Text4";
        const std::vector<std::string> entryBoxes = {"Text1", "Text2", "Text3", amountBox, tax ? "Text6" : "Text5"};
        auto correctVoucher2 = [&] {
            form.textBox(recallBox).type("2");
            form.button(recallButton).click();
            form.textBox(amountBox).type("2000");
            form.button(correction.button).click();
        };
        const std::string third = tax ? "3\t130\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t700\t他の売上\r\n"
                                      : "3\t130\t100\t現金\t700\t売上（雑収入含む）\t700\t他の売上\r\n";
        WriteBytes(journal, Cp932((tax ? kTaxJournal : kNoTaxJournal) + third));

        correctVoucher2();
        ASSERT_EQ(screen.messages.size(), 1u);
        const std::string refusal = screen.messages[0].text;
        screen.messages.clear();
        for (const char* words : kInputMayBeWrong) EXPECT_EQ(refusal.find(words), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("ほかで書き換えられています。メニューから開き直し、伝票ＮＯ 2 を「" +
                               form.button(recallButton).caption + "」で呼び出し直して、「" +
                               form.button(correction.button).caption + "」で修正し直してください"),
                  std::string::npos)
            << refusal;

        // The road: the menu, the journal button.
        ReopenJournal(s, tax);
        EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
        for (const auto& box : entryBoxes) EXPECT_EQ(form.textBox(box).text, "") << box;
        if (tax) {
            EXPECT_EQ(form.label("Label16").caption, "***");
        }
        EXPECT_EQ(form.label(tax ? "Label14" : "Label12").caption, "4");
        form.button(tax ? "Command2" : "Command1").click();  // the posting button
        EXPECT_EQ(form.label(tax ? "Label12" : "Label10").caption, "日付エラーです");
        EXPECT_EQ(form.grid().text(4, 0), "");

        correctVoucher2();
        EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
        EXPECT_EQ(form.grid().text(2, books::JournalLayoutOf(tax ? books::Edition::Tax : books::Edition::NoTax).amount),
                  "2,000");
        EXPECT_EQ(form.grid().text(3, 0), "3");
        EXPECT_EQ(form.grid().text(4, 0), "");
        EXPECT_TRUE(Bytes(journal) == Cp932(Rows(form.grid())));
    }
}

// A counter file that the journal cannot take up while the program runs: the reload says so, naming
// the file and the cause (as the edition start does, without the words of an operation abandoned),
// and what the next posting then does: over a file that the program could not read (saved in UTF-8),
// which it never overwrites, the posting is refused as a file it could not read; over a folder put in
// the file's place, which nothing can overwrite, the entry is stored and the counter is not, and the
// posting says so. The journal screen opens all the same. Mended and taken up again by the road the
// reload names, the counter file is rewritten by the next posting. Both editions.
TEST_F(ChangedFiles, TheReloadSaysWhatThePostingDoesOverACounterItCannotRead) {
    struct Case {
        const char* what;
        bool folder;
        const char* reloadSays;
        bool stored;
    };
    const Case cases[] = {
        {"saved in UTF-8", false, "（それまで、伝票番号を保存する登録はできません）", false},
        {"a folder", true, "（それまで、仕訳は登録できますが、次の伝票番号は保存されません）", true},
    };
    for (bool tax : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tax ? "tax, " : "no-tax, ") + c.what);
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            const auto counter = dir_ / (tax ? books::files::taxCounter : books::files::counter);
            WriteBytes(dir_ / (tax ? books::files::taxJournal : books::files::journal),
                       Cp932(tax ? kTaxJournal : kNoTaxJournal));
            WriteBytes(counter, "3\r\n");
            const Save& posting = kSaves[tax ? 2 : 0];
            ui::HeadlessDesktop screen;
            Program s(screen, books::DataFolder(dir_));
            GoTo(s, posting);
            auto& form = s.form(posting.screen);
            std::filesystem::remove(counter);
            const std::string bom = "\xEF\xBB\xBF" "3\r\n";
            if (c.folder) std::filesystem::create_directory(counter);
            else WriteBytes(counter, bom);

            ReopenJournal(s, tax);
            ASSERT_EQ(screen.messages.size(), 1u);
            const std::string reloaded = screen.messages[0].text;
            screen.messages.clear();
            EXPECT_NE(reloaded.find(c.reloadSays), std::string::npos) << reloaded;
            EXPECT_NE(reloaded.find("ファイルを読み込めません: " + counter.string() +
                                    (c.folder ? " (フォルダーです)" : " (1 行目: UTF-8 で保存されています")),
                      std::string::npos)
                << reloaded;
            EXPECT_EQ(reloaded.find("処理を中断しました"), std::string::npos) << reloaded;
            EXPECT_TRUE(form.visible());
            EXPECT_EQ(form.label(tax ? "Label14" : "Label12").caption, "3");

            posting.prepare(s);
            Click(s, posting.screen, posting.button);
            ASSERT_EQ(screen.messages.size(), 1u);
            const std::string said = screen.messages[0].text;
            screen.messages.clear();
            EXPECT_EQ(form.grid().text(3, 0), c.stored ? "3" : "");
            if (c.stored) {
                EXPECT_EQ(said.rfind("仕訳は登録されました（伝票ＮＯ 3）。次の伝票番号を保存できませんでした。", 0), 0u)
                    << said;
            } else {
                EXPECT_EQ(said.rfind("この仕訳は登録されていません。", 0), 0u) << said;
                EXPECT_NE(said.find(counter.string() + " は、このプログラムが読み込めていないファイルです。"),
                          std::string::npos)
                    << said;
                EXPECT_EQ(Bytes(counter), bom);
            }

            std::filesystem::remove(counter);
            WriteBytes(counter, "3\r\n");
            ReopenJournal(s, tax);
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            posting.prepare(s);
            Click(s, posting.screen, posting.button);
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            const int row = c.stored ? 4 : 3;
            EXPECT_EQ(form.grid().text(row, 0), std::to_string(row));
            EXPECT_EQ(Bytes(counter), std::to_string(row + 1) + "\r\n");
        }
}

// Two copies of the program post to one folder: each takes the other's posting for a change of the
// journal and writes nothing over it until its journal screen is opened again from the menu, which
// shows the other's entry and moves the next number past it. Also over a journal that neither found
// at its load: the first posting creates it, and the other's posting is refused.
TEST_F(ChangedFiles, TwoCopiesOnOneFolderNeverPostOverEachOther) {
    for (bool tax : {false, true})
        for (bool firstDay : {false, true}) {
            SCOPED_TRACE(std::string(tax ? "tax" : "no-tax") + (firstDay ? ", first day" : ""));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            const auto journal = dir_ / (tax ? books::files::taxJournal : books::files::journal);
            if (!firstDay) {
                WriteBytes(journal, Cp932(tax ? kTaxJournal : kNoTaxJournal));
                WriteBytes(dir_ / (tax ? books::files::taxCounter : books::files::counter), "3\r\n");
            }
            const Save& posting = kSaves[tax ? 2 : 0];
            ui::HeadlessDesktop screenA, screenB;
            Program a(screenA, books::DataFolder(dir_)), b(screenB, books::DataFolder(dir_));
            GoTo(a, posting);
            GoTo(b, posting);
            screenA.messages.clear();  // on the first day: the journal file is not there yet
            screenB.messages.clear();
            const char* form = posting.screen;
            const int first = firstDay ? 1 : 3;

            posting.prepare(b);
            Click(b, form, posting.button);
            ASSERT_TRUE(screenB.messages.empty()) << screenB.messages[0].text;
            const auto afterB = Bytes(journal);
            posting.prepare(a);
            Click(a, form, posting.button);
            ASSERT_EQ(screenA.messages.size(), 1u);
            EXPECT_NE(screenA.messages[0].text.find("保存できません: " + journal.string() +
                                                    " は、このプログラムが最後に読み込むか保存した後に、ほかで" +
                                                    (firstDay ? "作られています。" : "書き換えられています。") + kOpenAgain),
                      std::string::npos)
                << screenA.messages[0].text;
            EXPECT_TRUE(Bytes(journal) == afterB);
            EXPECT_EQ(a.form(form).grid().text(first, 0), "");

            screenA.messages.clear();
            ReopenJournal(a, tax);
            EXPECT_EQ(a.form(form).grid().text(first, 0), std::to_string(first));
            EXPECT_EQ(a.form(form).label(tax ? "Label14" : "Label12").caption, std::to_string(first + 1));
            posting.prepare(a);
            Click(a, form, posting.button);
            EXPECT_TRUE(screenA.messages.empty()) << screenA.messages[0].text;
            EXPECT_EQ(a.form(form).grid().text(first + 1, 0), std::to_string(first + 1));
            posting.prepare(b);
            Click(b, form, posting.button);
            EXPECT_EQ(screenB.messages.size(), 1u);
            EXPECT_TRUE(Bytes(journal) == Cp932(Rows(a.form(form).grid())));
        }
}

// A file that its screen could not take up (a registry line with text beyond its last cell, a counter
// file that does not decode) counts as not read: while it is there, the save that would rewrite it
// writes nothing, and says so; mended and taken up again, it is saved.
TEST_F(ChangedFiles, AFileThatCouldNotBeTakenUpIsNotRewritten) {
    struct Case {
        const char* what;
        const Save& save;
        std::string bytes;  // what the file holds when the screen reads it
        std::function<void(System&)> read;
    };
    const Case cases[] = {
        {"registry reload", kSaves[4], Cp932("100\t現　金\t1,000\t400\t支払手形\t\tx\r\n"),
         [](System& s) { Click(s, "Form6", "Command4"); }},
        {"counter at the journal's opening", kSaves[0], "\x80\r\n", [](System& s) { ReopenJournal(s, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        WriteBytes(dir_ / books::files::journal, Cp932(kNoTaxJournal));
        WriteBytes(dir_ / books::files::counter, "3\r\n");
        ui::HeadlessDesktop screen;
        Program s(screen, books::DataFolder(dir_));
        GoTo(s, c.save);
        const auto file = dir_ / c.save.files.back();
        WriteBytes(file, c.bytes);
        c.read(s);
        screen.messages.clear();
        const auto journalBefore = Bytes(dir_ / books::files::journal);
        if (c.save.prepare) c.save.prepare(s);
        Click(s, c.save.screen, c.save.button);
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_NE(screen.messages[0].text.find("保存できません: " + file.string() +
                                               " は、このプログラムが読み込めていないファイルです。" + c.save.readAgain),
                  std::string::npos)
            << screen.messages[0].text;
        EXPECT_EQ(Bytes(file), c.bytes);
        EXPECT_TRUE(Bytes(dir_ / books::files::journal) == journalBefore);

        WriteBytes(file, "3\r\n");
        c.save.takeUpAgain(s);
        screen.messages.clear();
        if (c.save.prepare) c.save.prepare(s);
        Click(s, c.save.screen, c.save.button);
        EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
        EXPECT_NE(Bytes(file), "3\r\n");
    }
}

}  // namespace
}  // namespace qurel::testing
