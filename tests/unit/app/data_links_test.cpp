// A data file that is a symbolic link is saved through the link, except where the link leads to
// another of the program's data files: every save refuses that with a message naming both files,
// and writes nothing, neither the linked file nor any other that the same press would write.
#include <functional>
#include <string>
#include <vector>

#include "journal/posting.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using DataLinks = SystemTest;

void Post(System& system, bool tax) {
    auto& j = system.form(tax ? "Form25" : "form2");
    j.textBox("Text1").text = "120";
    j.textBox("Text2").text = "100";
    j.textBox("Text3").text = "700";
    j.textBox(tax ? "Text5" : "Text4").text = "500";
    j.textBox(tax ? "Text6" : "Text5").text = "new";
    j.button(tax ? "Command2" : "Command1").click();
}

// The edition starts, and the menu opens the journal screen: the screens hold their files.
void StartEdition(System& system, bool tax) {
    system.form("Form18").button(tax ? "Command2" : "Command1").click();
    system.form(tax ? "Form19" : "Form13").button(tax ? "Command5" : "Command2").click();
}

TEST_F(DataLinks, ASaveThroughALinkToAnotherDataFileIsRefusedAndWritesNothing) {
    struct Save {
        const char* what;
        bool tax;  // the edition started before the press
        std::function<void(System&)> press;
        std::vector<std::string_view> writes;  // the files the press rewrites
    };
    const Save saves[] = {
        {"no-tax posting", false, [](System& s) { Post(s, false); }, {books::files::journal, books::files::counter}},
        {"tax posting", true, [](System& s) { Post(s, true); }, {books::files::taxJournal, books::files::taxCounter}},
        {"name", false, [](System& s) { s.form("Form4").button("Command4").click(); }, {books::files::userName}},
        {"standard rate",
         true,
         [](System& s) { s.form("Form19").button("Command2").click(); },
         {books::files::standardRate}},
        {"balance-sheet registry",
         false,
         [](System& s) { s.form("Form6").button("Command5").click(); },
         {books::files::balanceSheet}},
        {"income-statement registry",
         true,
         [](System& s) { s.form("Form24").button("Command5").click(); },
         {books::files::taxIncomeStatement}},
    };
    const std::string_view targets[] = {
        books::files::userName,     books::files::balanceSheet, books::files::taxIncomeStatement,
        books::files::standardRate, books::files::journal,      books::files::counter};
    for (const auto& save : saves)
        for (std::string_view linked : save.writes)
            for (std::string_view target : targets) {
                if (target == linked) continue;
                SCOPED_TRACE(std::string(save.what) + ": " + std::string(linked) + " -> " + std::string(target));
                std::filesystem::remove_all(dir_);
                std::filesystem::create_directories(dir_);
                for (std::string_view name : books::files::all)
                    WriteBytes(dir_ / name, Cp932(std::string(name) + "\r\n"));
                WriteBytes(dir_ / books::files::counter, "1\r\n");
                WriteBytes(dir_ / books::files::taxCounter, "1\r\n");
                std::filesystem::remove(dir_ / linked);
                std::filesystem::create_symlink(target, dir_ / linked);  // relative, as ln -s makes it
                std::vector<std::optional<std::string>> before;
                for (std::string_view name : books::files::all) before.push_back(Bytes(dir_ / name));
                ui::HeadlessDesktop fresh;
                Program started(fresh, books::DataFolder{dir_});
                StartEdition(started, save.tax);
                ASSERT_TRUE(fresh.messages.empty()) << fresh.messages[0].text;
                started.form("Form19").textBox("Text1").text = "10";
                const std::string journalRow = started.form(save.tax ? "Form25" : "form2").grid().rowText(1);

                save.press(started);

                ASSERT_EQ(fresh.messages.size(), 1u);
                const std::string& message = fresh.messages[0].text;
                EXPECT_NE(message.find((dir_ / linked).string()), std::string::npos) << message;
                EXPECT_NE(message.find((dir_ / target).string() + " です"), std::string::npos) << message;
                std::size_t i = 0;
                for (std::string_view name : books::files::all) EXPECT_EQ(Bytes(dir_ / name), before[i++]) << name;
                EXPECT_TRUE(std::filesystem::is_symlink(dir_ / linked));
                EXPECT_EQ(started.form(save.tax ? "Form25" : "form2").grid().rowText(1), journalRow);
            }
}

// A link is refused by the file it leads to, however its path spells it: through the folder's own
// "." or its name from above, or through another link to the folder.
TEST_F(DataLinks, ALinkThatSpellsTheWayToAnotherDataFileOtherwiseIsRefusedAsWell) {
    std::filesystem::create_directory_symlink(dir_, dir_ / "alias");
    const std::filesystem::path spellings[] = {
        std::filesystem::path(".") / books::files::balanceSheet,
        std::filesystem::path("..") / dir_.filename() / books::files::balanceSheet,
        std::filesystem::path("alias") / books::files::balanceSheet,
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.string());
        for (std::string_view name : {books::files::journal, books::files::balanceSheet})
            WriteBytes(dir_ / name, Cp932(std::string(name) + "\r\n"));
        std::filesystem::remove(dir_ / books::files::counter);
        std::filesystem::create_symlink(spelling, dir_ / books::files::counter);
        const auto registry = Bytes(dir_ / books::files::balanceSheet);
        const auto journal = Bytes(dir_ / books::files::journal);
        ui::HeadlessDesktop fresh;
        Program started(fresh, books::DataFolder{dir_});
        StartEdition(started, false);
        fresh.messages.clear();
        Post(started, false);
        ASSERT_EQ(fresh.messages.size(), 1u);
        EXPECT_NE(fresh.messages[0].text.find((dir_ / books::files::balanceSheet).string() + " です"),
                  std::string::npos)
            << fresh.messages[0].text;
        EXPECT_EQ(Bytes(dir_ / books::files::balanceSheet), registry);
        EXPECT_EQ(Bytes(dir_ / books::files::journal), journal);
    }
}

// A registry's file that is a link to another data file, whose target was deleted behind the program:
// the end does not write the registry back through the link over that other file. It says so, naming
// both, and asks; no keeps the program where it was, and the other file stays missing.
TEST_F(DataLinks, TheEndWritesNothingBackThroughALinkToAnotherDataFile) {
    const auto target = dir_ / books::files::taxIncomeStatement;
    WriteBytes(target, Cp932("100\t現　金\t500,000\t400\t支払手形\t\r\n"));
    std::filesystem::create_symlink(books::files::taxIncomeStatement, dir_ / books::files::balanceSheet);
    StartEdition(system, false);
    std::filesystem::remove(target);
    desktop.messages.clear();
    desktop.confirmAnswers = {false};
    EXPECT_NO_THROW(system.form("form2").close());
    ASSERT_EQ(desktop.messages.size(), 2u);
    const std::string& said = desktop.messages[0].text;
    EXPECT_NE(said.find("書き戻せませんでした: " + (dir_ / books::files::balanceSheet).string()), std::string::npos) << said;
    EXPECT_NE(said.find(target.string() + " です"), std::string::npos) << said;
    EXPECT_EQ(desktop.messages[1].title, "確認");
    EXPECT_TRUE(system.form("form2").visible());
    EXPECT_FALSE(Bytes(target).has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / books::files::balanceSheet));
}

// A link to a file that is not a data file, in the folder or elsewhere, or to a data file of another
// folder, is saved through; so is the file creation's chosen name, unless it leads to a data file.
TEST_F(DataLinks, OtherLinksAreSavedThrough) {
    const auto elsewhere = dir_ / "2025";
    std::filesystem::create_directories(elsewhere);
    for (const auto& target : {std::filesystem::path("counter2026.txt"), elsewhere / "data03ba.txt"}) {
        SCOPED_TRACE(target.string());
        std::filesystem::remove(dir_ / books::files::counter);
        std::filesystem::remove(dir_ / books::files::journal);
        WriteBytes(dir_ / target, "1\r\n");
        std::filesystem::create_symlink(target, dir_ / books::files::counter);
        ui::HeadlessDesktop fresh;
        Program started(fresh, books::DataFolder{dir_});
        StartEdition(started, false);
        fresh.messages.clear();  // the journal file is not there yet
        Post(started, false);
        EXPECT_TRUE(fresh.messages.empty()) << fresh.messages[0].text;
        EXPECT_EQ(Bytes(dir_ / target), "2\r\n");
    }

    WriteBytes(dir_ / books::files::balanceSheet, "kept\r\n");
    std::filesystem::create_symlink(books::files::balanceSheet, dir_ / "chosen.txt");
    desktop.messages.clear();
    desktop.saveAnswers = {(dir_ / "chosen.txt").string()};
    desktop.confirmAnswers = {true};
    system.form("Form4").button("Command1").click();
    ASSERT_EQ(desktop.messages.size(), 2u);  // the question, then the refusal
    EXPECT_NE(desktop.messages[1].text.find("data03ba.txt"), std::string::npos) << desktop.messages[1].text;
    EXPECT_EQ(Bytes(dir_ / books::files::balanceSheet), "kept\r\n");
}

}  // namespace
}  // namespace qurel::testing
