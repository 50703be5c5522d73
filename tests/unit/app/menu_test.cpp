// The menus' journal buttons when the journal file is missing, the rate registration's refusals, and
// the settings screens' file creation: what the Save dialog is asked for, the question before a file
// is replaced, the reported failure and the title bar, which no script can see.
#include <algorithm>
#include <string>
#include <vector>

#include "books/table_file.h"
#include "journal/posting.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using Menus = SystemTest;

// A missing journal file fails the load. The no-tax button has shown the journal screen already; the
// tax button loads before its show, so its menu stays in front. The message is no failure's: it says
// where the file comes from, the first posting or, in the tax edition, the settings screen.
TEST_F(Menus, JournalButtonsWithoutAJournalFile) {
    struct Case {
        const char* menu;
        const char* button;
        std::string_view file;
        std::vector<std::string> visibleAfter;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"Form13", "Command2", books::files::journal, {"form2"}, {"まだありません", "最初の仕訳を登録すると作られます"}},
        {"Form19", "Command5", books::files::taxJournal, {"Form19"}, {"基本事項入力", "「ファイルの作成」の「実　行」"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        for (auto* form : std::vector(system.forms.visibleForms())) form->hide();
        desktop.messages.clear();
        system.form(c.menu).show();

        system.form(c.menu).button(c.button).click();

        EXPECT_EQ(visibleNames(), c.visibleAfter);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].title, "トモリカ");
        EXPECT_NE(desktop.messages[0].text.find(std::string(c.file)), std::string::npos) << desktop.messages[0].text;
        for (const auto& words : c.says)
            EXPECT_NE(desktop.messages[0].text.find(words), std::string::npos) << desktop.messages[0].text;
        EXPECT_EQ(desktop.messages[0].text.find("処理を中断しました"), std::string::npos) << desktop.messages[0].text;
    }
}

// A second press pastes the same lines again: the rows stay as the first load left them, the rows
// below the file's last line stay empty.
TEST_F(Menus, JournalButtonPressedTwiceChangesNothing) {
    WriteBytes(dir_ / books::files::journal, Cp932("1\t110\t100\t現金\t700\t売上（雑収入含む）\t5,000\t売上代金\r\n"));
    auto& grid = system.form("form2").grid();
    system.form("Form13").show();
    system.form("Form13").button("Command2").click();
    std::vector<std::string> first;
    for (int r = 0; r < grid.rows(); ++r) first.push_back(grid.rowText(r));
    system.form("Form13").show();
    system.form("Form13").button("Command2").click();
    for (int r = 0; r < grid.rows(); ++r) ASSERT_EQ(grid.rowText(r), first[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(grid.text(1, 7), "売上代金");
    EXPECT_EQ(grid.text(2, 0), "");
    EXPECT_TRUE(grid.redraw());
    EXPECT_TRUE(desktop.messages.empty());
}

// The statements buttons load the journal file into the edition's journal while the journal screen
// stays hidden: the statements read the journal. The statements menu shows first, so it is in front
// also when the load fails.
TEST_F(Menus, StatementsButtonsLoadTheJournalBehindTheStatementsMenu) {
    for (const char* statements : {"Form9", "Form29"})
        if (!system.forms.defined(statements)) system.forms.define(statements, {[](ui::Form&) {}, {}});
    WriteBytes(dir_ / books::files::journal, Cp932("1\t110\t100\t現金\t700\t売上（雑収入含む）\t5,000\t売上代金\r\n"));

    system.form("Form13").show();
    system.form("Form13").button("Command3").click();
    EXPECT_EQ(visibleNames(), std::vector<std::string>{"Form9"});
    EXPECT_EQ(system.form("form2").grid().text(1, 6), "5,000");
    EXPECT_TRUE(desktop.messages.empty());

    system.form("Form9").hide();
    system.form("Form19").show();
    system.form("Form19").button("Command6").click();  // no tax journal file
    EXPECT_EQ(visibleNames(), std::vector<std::string>{"Form29"});
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find(std::string(books::files::taxJournal)), std::string::npos);
}

// Every load of the journal leaves the grid equal to the file as it is now: a file put back shorter
// empties the rows past its last line, a file with LF line ends is read line for line, a short or
// empty line leaves the rest of its row empty. The next posting then writes the file and the new
// entry only: the entries that were taken away stay away. (A file deleted is no file put back:
// Menus.ADeletedJournalFileLeavesTheHeldJournal.)
TEST_F(Menus, EveryReloadLeavesTheJournalGridEqualToTheFile) {
    struct Button {
        const char* screen;
        const char* button;
        bool tax;
    };
    const Button buttons[] = {{"Form13", "Command2", false}, {"Form13", "Command3", false},
                              {"Form39", "Command5", false}, {"Form19", "Command5", true},
                              {"Form19", "Command6", true}};
    enum class Change { Shortened, LfLineEnds, ShortLines };
    for (const auto& b : buttons)
        for (Change change : {Change::Shortened, Change::LfLineEnds, Change::ShortLines}) {
            SCOPED_TRACE(std::string(b.screen) + "." + b.button + " " + std::to_string(static_cast<int>(change)));
            const auto file = dir_ / (b.tax ? books::files::taxJournal : books::files::journal);
            auto row = [&b](int n, const std::string& amount) {
                const std::string code = std::to_string(n);
                return b.tax ? code + "\t11" + code + "\t100\t現金\t不課税\t700\t売上\t不課税\t" + amount + "\tsale"
                             : code + "\t11" + code + "\t100\t現金\t700\t売上（雑収入含む）\t" + amount + "\tsale";
            };
            // Five entries, loaded once.
            std::string five;
            for (int n = 1; n <= 5; ++n) five += row(n, "1,000") + "\r\n";
            WriteBytes(file, Cp932(five));
            WriteBytes(dir_ / (b.tax ? books::files::taxCounter : books::files::counter), "6\r\n");
            auto& journal = system.form(b.tax ? "Form25" : "form2");
            const auto& edition = journal::JournalOf(b.tax ? books::Edition::Tax : books::Edition::NoTax);
            journal::StartJournal(system, edition, books::ReadCounterFile(journal::JournalBookOf(system, edition.edition), system.data));
            journal::LoadJournal(system, edition);
            ASSERT_EQ(journal.grid().rowText(5), row(5, "1,000"));

            std::vector<std::string> lines;  // what the file holds now, line for line
            if (change == Change::Shortened) lines = {row(1, "1,000"), row(2, "2,000")};
            if (change == Change::LfLineEnds) lines = {row(1, "3,000"), row(2, "1,000"), row(3, "1,000")};
            if (change == Change::ShortLines) lines = {row(1, "1,000"), "", "3\t113"};
            std::string text;
            for (const auto& line : lines) text += line + (change == Change::LfLineEnds ? "\n" : "\r\n");
            WriteBytes(file, Cp932(text));

            for (auto* form : std::vector(system.forms.visibleForms())) form->hide();
            desktop.messages.clear();
            system.form(b.screen).show();
            system.form(b.screen).button(b.button).click();

            auto& grid = journal.grid();
            for (int r = 1; r < grid.rows(); ++r) {
                std::string wanted = r <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(r - 1)] : "";
                const auto fields = static_cast<int>(std::count(wanted.begin(), wanted.end(), '\t'));
                wanted += std::string(static_cast<std::size_t>(grid.cols() - 1 - fields), '\t');
                ASSERT_EQ(grid.rowText(r), wanted) << "row " << r;
            }
            ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;

            // A posting: voucher 6, the counter's, beside what the file held.
            auto& j = journal;
            j.textBox("Text1").text = "120";
            j.textBox("Text2").text = "100";
            j.textBox("Text3").text = "700";
            j.textBox(b.tax ? "Text5" : "Text4").text = "500";
            j.textBox(b.tax ? "Text6" : "Text5").text = "new";
            j.button(b.tax ? "Command2" : "Command1").click();
            const std::string saved = Bytes(file).value_or("");
            EXPECT_EQ(j.grid().text(6, 0), "6");
            std::string expected;
            for (int r = 1; r < grid.rows(); ++r) expected += Cp932(grid.rowText(r)) + "\r\n";
            EXPECT_EQ(saved, expected);
            for (int r = static_cast<int>(lines.size()) + 1; r <= 5; ++r) EXPECT_EQ(grid.text(r, 0), "") << r;
        }
}

// A journal file that the program took up (loaded, or written by the first posting) and that is
// deleted behind it does not cost the journal the program holds: every reload keeps the held journal
// and says that the file was deleted, from each button that loads the journal, twice over; the
// journal screen opens (the tax edition's too, which opens only over a journal); and the next posting
// writes the whole held journal back with its new entry, as a registry's save writes a deleted
// registry back. (On the first day, with no file taken up, the load still gives an empty journal and
// says where the file comes from: Menus.JournalButtonsWithoutAJournalFile.)
TEST_F(Menus, ADeletedJournalFileLeavesTheHeldJournal) {
    struct Button {
        const char* screen;
        const char* button;
        bool tax;
        const char* journalScreen;  // shown after the press, where the button opens it
    };
    const Button buttons[] = {{"Form13", "Command2", false, "form2"}, {"Form13", "Command3", false, nullptr},
                              {"Form39", "Command5", false, "form2"}, {"Form19", "Command5", true, "Form25"},
                              {"Form19", "Command6", true, nullptr}};
    for (const auto& b : buttons)
        for (bool posted : {false, true}) {
            SCOPED_TRACE(std::string(b.screen) + "." + b.button + (posted ? ", a journal made by posting" : ""));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            ui::HeadlessDesktop screen;
            Program s(screen, books::DataFolder(dir_));
            const auto file = dir_ / (b.tax ? books::files::taxJournal : books::files::journal);
            const auto& edition = journal::JournalOf(b.tax ? books::Edition::Tax : books::Edition::NoTax);
            auto& journal = s.form(edition.form);
            auto post = [&](const std::string& date) {
                journal.textBox(edition.dateBox).text = date;
                journal.textBox(edition.debitBox).text = "100";
                journal.textBox(edition.creditBox).text = "700";
                journal.textBox(edition.amountBox).text = "500";
                journal.button(edition.postingButton).click();
            };
            int entries = 0;
            if (posted) {
                // The first day: the load finds no file; the first posting makes it.
                journal::StartJournal(s, edition, books::ReadCounterFile(journal::JournalBookOf(s, edition.edition), s.data));
                EXPECT_THROW(journal::LoadJournal(s, edition), Notice);
                post("101");
                entries = 1;
            } else {
                std::string five;
                for (int n = 1; n <= 5; ++n)
                    five += b.tax ? std::to_string(n) + "\t11" + std::to_string(n) + "\t100\t現金\t不課税\t700\t売上\t不課税\t1,000\tsale\r\n"
                                  : std::to_string(n) + "\t11" + std::to_string(n) + "\t100\t現金\t700\t売上（雑収入含む）\t1,000\tsale\r\n";
                WriteBytes(file, Cp932(five));
                journal::StartJournal(s, edition, books::ReadCounterFile(journal::JournalBookOf(s, edition.edition), s.data));
                journal::LoadJournal(s, edition);
                entries = 5;
            }
            ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            std::vector<std::string> held;
            for (int r = 1; r <= entries; ++r) held.push_back(journal.grid().rowText(r));
            ASSERT_EQ(journal.grid().text(entries, 0), std::to_string(entries));
            std::filesystem::remove(file);

            for (int press = 1; press <= 2; ++press) {
                SCOPED_TRACE("press " + std::to_string(press));
                for (auto* form : std::vector(s.forms.visibleForms())) form->hide();
                s.form(b.screen).show();
                s.form(b.screen).button(b.button).click();
                for (int r = 1; r <= entries; ++r)
                    EXPECT_EQ(journal.grid().rowText(r), held[static_cast<std::size_t>(r - 1)]) << r;
                ASSERT_EQ(screen.messages.size(), 1u);
                const std::string said = screen.messages[0].text;
                screen.messages.clear();
                EXPECT_NE(said.find(file.string()), std::string::npos) << said;
                EXPECT_NE(said.find("削除されています"), std::string::npos) << said;
                EXPECT_EQ(said.find("処理を中断しました"), std::string::npos) << said;
                if (b.journalScreen) {
                    EXPECT_TRUE(s.form(b.journalScreen).visible());
                }
                EXPECT_EQ(journal.label(edition.voucherLabel).caption, std::to_string(entries + 1));
                EXPECT_FALSE(Bytes(file));
            }

            post("120");
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            EXPECT_EQ(journal.grid().text(entries + 1, 0), std::to_string(entries + 1));
            std::string expected;
            for (int r = 1; r < journal.grid().rows(); ++r) expected += Cp932(journal.grid().rowText(r)) + "\r\n";
            EXPECT_TRUE(Bytes(file) == expected);
            for (int r = 1; r <= entries; ++r) EXPECT_EQ(journal.grid().rowText(r), held[static_cast<std::size_t>(r - 1)]) << r;
        }
}

// A rate that converts to a number of 0 or more is stored exactly as typed; anything else is refused
// with a message and the rate file keeps what it held.
TEST_F(Menus, RateRegistrationStoresUsableRatesAsTyped) {
    struct Case {
        std::string typed;
        bool stored;
    };
    const Case cases[] = {
        {"10", true},  {"6.3", true},   {"0", true},     {" 8 ", true},   {"-0", true},
        {"", false},   {"-1", false},   {"-0.5", false}, {"１０", false}, {"8%", false},
        {"1e2", false}, {"八", false},
    };
    auto& menu = system.form("Form19");
    for (auto [box, button, file] : {std::tuple{"Text1", "Command2", books::files::standardRate},
                                     std::tuple{"Text2", "Command7", books::files::reducedRate}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(box) + " '" + c.typed + "'");
            const std::string before = "5\r\n";
            WriteBytes(dir_ / file, before);
            desktop.messages.clear();
            menu.textBox(box).text = c.typed;

            menu.button(button).click();

            EXPECT_EQ(Bytes(dir_ / file), c.stored ? Cp932(c.typed) + "\r\n" : before);
            EXPECT_EQ(menu.textBox(box).text, c.typed);
            if (c.stored) {
                EXPECT_TRUE(desktop.messages.empty());
            } else {
                ASSERT_EQ(desktop.messages.size(), 1u);
                EXPECT_EQ(desktop.messages[0].text, "税率は 0 以上の数字で入力してください");
                EXPECT_EQ(desktop.messages[0].title, "トモリカ");
            }
        }
    }
}

TEST_F(Menus, EmptyNameIsRegisteredAsALineEndOnly) {
    for (const char* screen : {"Form4", "Form22"}) {
        SCOPED_TRACE(screen);
        WriteBytes(dir_ / books::files::userName, "old\r\n");
        system.form(screen).textBox("Text1").text = "";
        system.form(screen).button("Command4").click();
        EXPECT_EQ(Bytes(dir_ / books::files::userName), "\r\n");
    }
}

// A folder under the name of the name file or a rate file is not written over: the registration
// names the folder and the road back, and the folder stays as it was.
TEST_F(Menus, ANameOrRateRegisteredOverAFolderNamesItAndTheRoadBack) {
    struct Case {
        const char* form;
        const char* box;
        const char* button;
        std::string_view file;
    };
    const Case cases[] = {
        {"Form4", "Text1", "Command4", books::files::userName},
        {"Form22", "Text1", "Command4", books::files::userName},
        {"Form19", "Text1", "Command2", books::files::standardRate},
        {"Form19", "Text2", "Command7", books::files::reducedRate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.button);
        const auto path = dir_ / c.file;
        std::filesystem::create_directories(path / "inside");
        desktop.messages.clear();
        system.form(c.form).textBox(c.box).text = "10";
        system.form(c.form).button(c.button).click();
        ASSERT_EQ(desktop.messages.size(), 1u);
        const std::string& said = desktop.messages[0].text;
        EXPECT_NE(said.find("ファイルに書き込めません: " + path.string() +
                            " にはフォルダーがあります。フォルダーを別の場所に移してから、もう一度登録してください"),
                  std::string::npos)
            << said;
        EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
        std::filesystem::remove_all(path);
    }
}

// File creation on both settings screens, case by case: the chosen file is created empty (the name
// file with the name), after a question when it exists.
TEST_F(Menus, FileCreation) {
    const std::string name = "山田　太郎";
    const auto blocker = dir_ / "blocker.txt";  // a file where a folder would have to be
    WriteBytes(blocker, "x");
    const auto unwritable = (blocker / "data03no.txt").string();
    const auto loop = dir_ / "loop.txt";  // a link to itself: what stands there cannot be looked at
    std::filesystem::create_symlink("loop.txt", loop);

    struct Case {
        const char* what;
        std::optional<std::string> chosen;  // the dialog's answer; nothing: cancelled
        std::optional<std::string> before;  // what the chosen file holds beforehand
        std::optional<bool> answer;         // the answer to the replacement question, when it is asked
        bool titleChanges;
        std::optional<std::string> after;  // what the chosen file holds afterwards
        const char* messageTitle;          // the one message box, "" for none
    };
    const std::string path = (dir_ / "data03sa.txt").string();
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, ""},
        {"empty answer", "", std::nullopt, std::nullopt, false, std::nullopt, ""},
        {"new file", path, std::nullopt, std::nullopt, true, "", ""},
        {"replacement declined", path, "old\r\n", false, false, "old\r\n", ""},
        {"replacement agreed", path, "old\r\n", true, true, "", ""},
        {"unwritable path", unwritable, std::nullopt, std::nullopt, true, std::nullopt, "トモリカ"},
        {"a link that loops", loop.string(), std::nullopt, std::nullopt, true, std::nullopt, "トモリカ"},
    };
    for (auto [screen, prefix] : {std::pair{"Form4", "form4"}, std::pair{"Form22", "form22"}}) {
        auto& form = system.form(screen);
        form.textBox("Text1").text = name;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(screen) + ": " + c.what);
            form.title = "unchanged";
            std::filesystem::remove(path);
            if (c.before) WriteBytes(path, *c.before);
            desktop.messages.clear();
            desktop.saveFilters.clear();
            desktop.saveAnswers = {c.chosen};
            if (c.answer) desktop.confirmAnswers = {*c.answer};

            form.button("Command1").click();

            EXPECT_EQ(desktop.saveFilters, std::vector<std::string>{"テキスト(*.txt)|*.txt|すべて(*.*)|*.*"});
            EXPECT_EQ(form.dialog().filter, "テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
            EXPECT_TRUE(desktop.confirmAnswers.empty()) << "the question was not asked";
            EXPECT_EQ(form.title, c.titleChanges ? prefix + *c.chosen : "unchanged");
            if (c.chosen && !c.chosen->empty()) {
                EXPECT_EQ(Bytes(*c.chosen), c.after);
            }
            std::vector<std::string> titles;
            for (const auto& m : desktop.messages) titles.push_back(m.title);
            std::vector<std::string> wanted;
            if (c.answer) wanted.push_back("確認");
            if (*c.messageTitle) wanted.push_back(c.messageTitle);
            EXPECT_EQ(titles, wanted);
        }
        // The name file is created as the name registration writes it.
        const auto nameFile = dir_ / "data03aa.txt";
        std::filesystem::remove(nameFile);
        desktop.saveAnswers = {nameFile.string()};
        form.button("Command1").click();
        EXPECT_EQ(Bytes(nameFile), Cp932(name) + "\r\n");
    }
}

// On the first day the data folder is not there yet: the file creation makes it and opens its Save
// dialog there, so that a file saved where the dialog opens is one the program reads. A file standing
// where the folder should be leaves the dialog to open where the desktop puts it.
TEST_F(Menus, FileCreationOpensItsDialogInTheDataFolderMadeFirst) {
    for (const char* screen : {"Form4", "Form22"}) {
        SCOPED_TRACE(screen);
        const auto folder = dir_ / (std::string("home-") + screen) / "qurel";
        ui::HeadlessDesktop firstDay;
        Program fresh(firstDay, books::DataFolder{folder});
        fresh.form(screen).button("Command1").click();  // the dialog is cancelled
        EXPECT_EQ(firstDay.saveFolders, std::vector<std::filesystem::path>{folder});
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(firstDay.messages.empty());

        std::filesystem::remove(folder);
        WriteBytes(folder, "x");
        fresh.form(screen).button("Command1").click();
        EXPECT_EQ(firstDay.saveFolders.size(), 2u) << "the dialog opens all the same";
        EXPECT_TRUE(std::filesystem::is_regular_file(folder));
        EXPECT_TRUE(firstDay.messages.empty());
    }
}

// A failed creation shows the failure's own description, the one the write reports.
TEST_F(Menus, FileCreationFailureShowsTheWritesDescription) {
    const auto blocker = dir_ / "blocker.txt";
    WriteBytes(blocker, "x");
    const auto path = blocker / "data03no.txt";
    std::string description;
    try {
        books::WriteTextFile(path, "1");
    } catch (const Failure& failure) {
        description = failure.what();
    }
    ASSERT_FALSE(description.empty());

    desktop.saveAnswers = {path.string()};
    system.form("Form4").button("Command1").click();

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, description);
}

}  // namespace
}  // namespace qurel::testing
