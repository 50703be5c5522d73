// The end of the program (a close box, a menu's end button) over books that their files do not hold:
// a journal whose file was deleted behind the program is written back before the program ends, so
// that the next start finds it; what cannot be written back is not left without a question.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "books/table_file.h"
#include "editions.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

class EndOfProgram : public SystemTest {
protected:
    ~EndOfProgram() override { books::detail::SetWriteFailureHook({}); }

    // Entries in the edition's journal file (three unless told), the counter after them, and the rates.
    void Seed(const EditionCase& e, int entries = 3) {
        std::string rows;
        for (int n = 1; n <= entries; ++n) {
            const std::string no = std::to_string(n);
            rows += e.tax ? no + "\t11" + no + "\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t1,000\tsale\r\n"
                          : no + "\t11" + no + "\t100\t現金\t700\t売上（雑収入含む）\t1,000\tsale\r\n";
        }
        WriteCp932(file(e.journalFile), rows);
        WriteCp932(file(e.tax ? "data03no2.txt" : "data03no.txt"), std::to_string(entries + 1) + "\r\n");
        WriteCp932(file("data03zei.txt"), "10\r\n");
        WriteCp932(file("data03zei2.txt"), "8\r\n");
    }
    // The edition started and its journal screen opened from the menu, as a user does.
    static void OpenJournal(System& s, ui::HeadlessDesktop& d, const EditionCase& e) {
        s.start();
        s.form("Form1").option("Option2").click();
        s.form("Form1").button("Command1").click();
        s.form("Form18").button(e.editionButton).click();
        s.form(e.mainMenu).button(e.journalButton).click();
        ASSERT_TRUE(d.messages.empty()) << d.messages[0].text;
        ASSERT_TRUE(s.form(e.journal).visible());
    }
    static std::vector<std::string> Entries(System& s, const EditionCase& e) {
        std::vector<std::string> rows;
        for (int r = 1; r <= 4; ++r) rows.push_back(s.form(e.journal).grid().rowText(r));
        return rows;
    }
};

// The roads that end the program from the journal screen: its close box; its menu button, then the
// menu's end button; the menu's journal button again first (which keeps the held journal and says
// that the file was deleted), then the end button.
struct EndRoad {
    const char* what;
    std::function<void(System&, const EditionCase&)> end;
};
const EndRoad kEndRoads[] = {
    {"the journal screen's close box", [](System& s, const EditionCase& e) { s.form(e.journal).close(); }},
    {"the menu's end button",
     [](System& s, const EditionCase& e) {
         s.form(e.journal).button(e.journalMenuButton).click();
         s.form(e.mainMenu).button(e.endButton).click();
     }},
    {"the journal opened again, then the end button",
     [](System& s, const EditionCase& e) {
         s.form(e.journal).button(e.journalMenuButton).click();
         s.form(e.mainMenu).button(e.journalButton).click();
         s.form(e.journal).button(e.journalMenuButton).click();
         s.form(e.mainMenu).button(e.endButton).click();
     }},
};

// A journal file deleted behind the program costs no entry at the end: the program writes the journal
// it holds back before it ends, says so, and the next start shows every entry with the next number
// after them, one entry as well as three. Both editions, every road to the end.
TEST_F(EndOfProgram, AJournalHeldOverADeletedFileIsWrittenBackBeforeTheEnd) {
    for (const EditionCase* e : kEditions)
        for (const EndRoad& road : kEndRoads)
            for (int entries : {1, 3}) {
                SCOPED_TRACE(std::string(e->name) + ", " + road.what + ", " + std::to_string(entries) + " entries");
                std::filesystem::remove_all(dir_);
                std::filesystem::create_directories(dir_);
                Seed(*e, entries);
                std::vector<std::string> held;
                {
                    ui::HeadlessDesktop screen;
                    Program s(screen, books::DataFolder(dir_));
                    OpenJournal(s, screen, *e);
                    held = Entries(s, *e);
                    std::filesystem::remove(file(e->journalFile));

                    EXPECT_THROW(road.end(s, *e), ui::ProgramEnd);
                    ASSERT_FALSE(screen.messages.empty());
                    const std::string said = screen.messages.back().text;
                    EXPECT_NE(said.find(file(e->journalFile).string()), std::string::npos) << said;
                    EXPECT_NE(said.find("仕訳（" + std::to_string(entries) + " 件）をファイルに書き戻しました"), std::string::npos)
                        << said;
                    std::string rows;
                    for (int r = 1; r < s.form(e->journal).grid().rows(); ++r)
                        rows += s.form(e->journal).grid().rowText(r) + "\r\n";
                    EXPECT_TRUE(Bytes(file(e->journalFile)) == Cp932(rows));
                }
                ui::HeadlessDesktop next;
                Program s(next, books::DataFolder(dir_));
                OpenJournal(s, next, *e);
                EXPECT_EQ(Entries(s, *e), held);
                EXPECT_EQ(s.form(e->journal).label(e->tax ? "Label14" : "Label12").caption, std::to_string(entries + 1));
            }
}

// A journal that cannot be written back (a full disk) is not left behind without a word: the end
// says why and asks whether to end without writing. No keeps the program where it was, with the
// journal it holds; yes ends it, and the file stays missing.
TEST_F(EndOfProgram, AJournalThatCannotBeWrittenBackAsksBeforeTheEnd) {
    for (const EditionCase* e : kEditions) {
        SCOPED_TRACE(e->name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Seed(*e);
        ui::HeadlessDesktop screen;
        Program s(screen, books::DataFolder(dir_));
        OpenJournal(s, screen, *e);
        const auto held = Entries(s, *e);
        std::filesystem::remove(file(e->journalFile));
        books::detail::SetWriteFailureHook([](std::size_t) { return true; });

        screen.confirmAnswers = {false};
        EXPECT_NO_THROW(s.form(e->journal).close());
        ASSERT_EQ(screen.messages.size(), 2u);
        EXPECT_NE(screen.messages[0].text.find("仕訳（3 件）をファイルに書き戻せませんでした"), std::string::npos)
            << screen.messages[0].text;
        EXPECT_EQ(screen.messages[1].text, "このプログラムが持っているデータを、ファイルに書き戻せませんでした。書き戻さずに終了しますか？");
        EXPECT_TRUE(s.form(e->journal).visible());
        EXPECT_EQ(Entries(s, *e), held);

        screen.messages.clear();
        screen.confirmAnswers = {true};
        EXPECT_THROW(s.form(e->journal).close(), ui::ProgramEnd);
        EXPECT_FALSE(Bytes(file(e->journalFile)));
        books::detail::SetWriteFailureHook({});
    }
}

// Nothing to write back, nothing said: a journal whose file is there, an empty journal taken up from
// an empty file that was deleted since (no entry that no file holds: the file stays missing), and an
// empty journal whose file was never made, end at once.
TEST_F(EndOfProgram, AJournalItsFileHoldsEndsWithoutAWord) {
    struct Case {
        const char* what;
        bool emptyFileDeleted;
    };
    const Case cases[] = {{"a journal whose file is there", false},
                          {"an empty journal file taken up, deleted since", true}};
    for (const EditionCase* e : kEditions)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e->name) + ", " + c.what);
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            Seed(*e);
            if (c.emptyFileDeleted) WriteCp932(file(e->journalFile), "");
            const auto before = Bytes(file(e->journalFile));
            ui::HeadlessDesktop screen;
            Program s(screen, books::DataFolder(dir_));
            OpenJournal(s, screen, *e);
            if (c.emptyFileDeleted) std::filesystem::remove(file(e->journalFile));
            EXPECT_THROW(s.form(e->journal).close(), ui::ProgramEnd);
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            if (c.emptyFileDeleted)
                EXPECT_FALSE(Bytes(file(e->journalFile)).has_value()) << "written back";
            else
                EXPECT_EQ(Bytes(file(e->journalFile)), before);
        }
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    system.start();
    system.form("Form1").option("Option2").click();
    system.form("Form1").button("Command1").click();
    system.form("Form18").button("Command1").click();
    system.form("Form13").button("Command2").click();  // the first day: no journal file yet
    desktop.messages.clear();
    EXPECT_THROW(system.form("form2").close(), ui::ProgramEnd);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
    EXPECT_FALSE(Bytes(file("data03ca.txt")));
}

// A folder in the place of a data file is the end's concern only where the books hold what the file
// held: not over an empty journal taken up from an empty file, a registry whose file was missing at
// the start, or a registry of the other edition, which nothing read. The end says nothing and ends;
// the folder stays.
TEST_F(EndOfProgram, AFolderInThePlaceOfAFileTheBooksHoldNothingOfEndsWithoutAWord) {
    for (const EditionCase* e : kEditions) {
        const EditionCase& other = e->tax ? kNoTaxEdition : kTaxEdition;
        for (std::string name : {e->journalFile, e->balanceSheetFile, other.incomeStatementFile}) {
            SCOPED_TRACE(std::string(e->name) + ", " + name);
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            Seed(*e);
            if (name == e->journalFile) WriteCp932(file(name), "");
            ui::HeadlessDesktop screen;
            Program s(screen, books::DataFolder(dir_));
            OpenJournal(s, screen, *e);
            std::filesystem::remove(file(name));
            std::filesystem::create_directory(file(name));
            EXPECT_THROW(s.form(e->journal).close(), ui::ProgramEnd);
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            EXPECT_TRUE(std::filesystem::is_directory(file(name)));
        }
    }
}

// One book that cannot be written back is enough for the question, also where the end writes back
// another one after it: a folder in the place of the journal file, the balance-sheet registry's file
// deleted. Each is said, then the question; no keeps the program where it was.
TEST_F(EndOfProgram, AnEndThatCannotWriteBackOneBookAsksThoughItWroteBackAnother) {
    for (const EditionCase* e : kEditions) {
        SCOPED_TRACE(e->name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Seed(*e);
        const auto registry = file(e->balanceSheetFile);
        const std::string line = e->tax ? "100\t現金\t不課税\t500,000\t400\t支払手形\t不課税\t\r\n"
                                        : "100\t現　金\t500,000\t400\t支払手形\t\r\n";
        WriteCp932(registry, line);
        ui::HeadlessDesktop screen;
        Program s(screen, books::DataFolder(dir_));
        OpenJournal(s, screen, *e);
        std::filesystem::remove(file(e->journalFile));
        std::filesystem::create_directory(file(e->journalFile));
        std::filesystem::remove(registry);

        screen.confirmAnswers = {false};
        EXPECT_NO_THROW(s.form(e->journal).close());
        ASSERT_EQ(screen.messages.size(), 3u);
        EXPECT_NE(screen.messages[0].text.find("フォルダーに置き換えられています"), std::string::npos)
            << screen.messages[0].text;
        EXPECT_NE(screen.messages[1].text.find("書き戻しました: " + registry.string()), std::string::npos)
            << screen.messages[1].text;
        EXPECT_EQ(screen.messages[2].text, "このプログラムが持っているデータを、ファイルに書き戻せませんでした。書き戻さずに終了しますか？");
        EXPECT_TRUE(s.form(e->journal).visible());
        EXPECT_EQ(Bytes(registry), Cp932(line));
    }
}

}  // namespace
}  // namespace qurel::testing
