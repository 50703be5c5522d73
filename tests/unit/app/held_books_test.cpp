// Books that the program holds over a data file that vanished behind it: deleted, replaced by a file
// that a load refused and then removed, or a symbolic link whose target was deleted. None of them is
// a new, empty book: the load that finds the file gone keeps what the program holds and says so, and
// every road that writes over the file afterwards (the book's own store or save, a file created there
// from the settings screen, the end of the program) writes it back and says so, so that the next start
// shows it. Both editions; the journal and both registries.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "books/table_file.h"
#include "edition_driver.h"
#include "editions.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

namespace fs = std::filesystem;

// A book as the user reaches it: the screen that shows it and the road there from the main menu, the
// button that takes its file up again and the one that writes the file from it.
struct HeldBook {
    const char* what;
    const EditionCase* e;
    const char* file;
    std::string seeded;  // the file's lines (UTF-8)
    const char* screen;
    std::vector<std::pair<const char*, const char*>> road;  // (form, button) from the main menu
    const char* reload;  // on the screen: the file taken up again (none: the menu's journal button)
    const char* store;   // on the screen: what writes the file (none: a posting)
    int shownRows;       // the rows of the screen's grid that show what the file held
};

std::string JournalLines(bool tax) {
    std::string rows;
    for (int n = 1; n <= 3; ++n) {
        const std::string no = std::to_string(n);
        rows += tax ? no + "\t11" + no + "\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t1,000\tsale\r\n"
                    : no + "\t11" + no + "\t100\t現金\t700\t売上（雑収入含む）\t1,000\tsale\r\n";
    }
    return rows;
}

const HeldBook kBooks[] = {
    {"the no-tax journal", &kNoTaxEdition, "data03ca.txt", JournalLines(false), "form2",
     {{"Form13", "Command2"}}, nullptr, nullptr, 3},
    {"the tax journal", &kTaxEdition, "data03ca2.txt", JournalLines(true), "Form25",
     {{"Form19", "Command5"}}, nullptr, nullptr, 3},
    {"the no-tax balance-sheet registry", &kNoTaxEdition, "data03ba.txt", "100\t現　金\t500,000\t400\t支払手形\t\r\n",
     "Form6", {{"Form13", "Command1"}, {"Form4", "Command2"}}, "Command4", "Command5", 1},
    {"the tax balance-sheet registry", &kTaxEdition, "data03ba2.txt",
     "100\t現金\t不課税\t500,000\t400\t支払手形\t不課税\t\r\n", "Form23", {{"Form19", "Command4"}, {"Form22", "Command2"}},
     "Command7", "Command8", 1},
    {"the no-tax income-statement registry", &kNoTaxEdition, "data03sa.txt", "700\t売上（雑収入含む）\t\r\n", "Form7",
     {{"Form13", "Command1"}, {"Form4", "Command2"}, {"Form6", "Command1"}}, "Command5", "Command4", 1},
    {"the tax income-statement registry", &kTaxEdition, "data03sa2.txt", "700\t売上（雑収入含）\t課税\t\r\n", "Form24",
     {{"Form19", "Command4"}, {"Form22", "Command2"}, {"Form23", "Command4"}}, "Command4", "Command5", 1},
};

// How the file vanished behind the program.
enum class Vanish { Deleted, RefusedThenRemoved, LinkTargetDeleted };
const std::pair<Vanish, const char*> kVanishings[] = {
    {Vanish::Deleted, "deleted"},
    {Vanish::RefusedThenRemoved, "replaced by a file the program refuses, then removed"},
    {Vanish::LinkTargetDeleted, "a link whose target was deleted"},
};

// What the user does once the program has said that the file is gone.
enum class Then { Store, CreateTheFile, End };
const std::pair<Then, const char*> kRoads[] = {
    {Then::Store, "its store or save"},
    {Then::CreateTheFile, "the file created from the settings screen"},
    {Then::End, "the end of the program"},
};

// A registration on each registry screen: (control, text; none: a click), and the cell it writes.
struct Registration {
    const char* screen;
    std::vector<std::pair<const char*, const char*>> steps;
    int row, col;
    const char* registered;
};
const Registration kRegistrations[] = {
    {"Form6", {{"List2", "620"}, {"Text2", "5,000"}, {"Command3", nullptr}}, 23, 5, "5,000"},
    {"Form23", {{"List4", "200"}, {"List3", "非課税"}, {"Command3", nullptr}}, 11, 2, "非課税"},
    {"Form7", {{"List1", " 940"}, {"Text1", "研修費"}, {"Command1", nullptr}}, 25, 1, "研修費"},
    {"Form24", {{"List2", "940"}, {"Text1", "研修費"}, {"List1", "課税"}, {"Command1", nullptr}}, 25, 1, "研修費"},
};
const Registration* RegistrationOn(const HeldBook& book) {
    for (const auto& r : kRegistrations)
        if (std::string(r.screen) == book.screen) return &r;
    return nullptr;
}

class HeldBooks : public SystemTest {
protected:
    // The data folder of one case: the book's file seeded (through a link into real/ where the case
    // says so), with the rates and the counter beside it.
    fs::path Seed(const HeldBook& book, Vanish vanish, const std::string& name) {
        const fs::path folder = dir_ / name;
        fs::create_directories(folder);
        WriteCp932(folder / "data03zei.txt", "10\r\n");
        WriteCp932(folder / "data03zei2.txt", "8\r\n");
        WriteCp932(folder / (book.e->tax ? "data03no2.txt" : "data03no.txt"), "4\r\n");
        if (vanish == Vanish::LinkTargetDeleted) {
            fs::create_directories(folder / "real");
            WriteCp932(folder / "real" / book.file, book.seeded);
            fs::create_symlink(fs::path("real") / book.file, folder / book.file);
        } else {
            WriteCp932(folder / book.file, book.seeded);
        }
        return folder;
    }

    static void Open(EditionDriver& d, const HeldBook& book) {
        d.start();
        for (const auto& [form, button] : book.road) d.press(form, button);
        ASSERT_TRUE(d.form(book.screen).visible()) << d.messages();
    }
    // The book's file taken up again: its screen's button, or the journal opened again from the menu.
    static void Reload(EditionDriver& d, const HeldBook& book) {
        if (book.reload) {
            d.press(book.screen, book.reload);
            return;
        }
        if (d.form(book.screen).visible()) d.press(book.screen, d.e.journalMenuButton);
        d.press(d.e.mainMenu, d.e.journalButton);
    }
    static void Store(EditionDriver& d, const HeldBook& book) {
        if (book.store) {
            d.press(book.screen, book.store);
            return;
        }
        d.type(book.screen, "Text1", "201");
        d.type(book.screen, "Text2", "100");
        d.type(book.screen, "Text3", "700");
        d.type(book.screen, d.e.amountBox, "500");
        d.press(book.screen, d.e.postButton);
    }
    // The settings screen's file creation, the file chosen in its Save dialog.
    static std::string CreateTheFile(EditionDriver& d, const fs::path& path) {
        d.mainMenu();
        d.press(d.e.mainMenu, d.e.settingsButton);
        d.desktop.saveAnswers = {path.string()};
        d.press(d.e.settings, "Command1");
        return d.messages();
    }
    static void Register(EditionDriver& d, const HeldBook& book, const Registration& registration) {
        auto& form = d.form(book.screen);
        for (const auto& [control, text] : registration.steps) {
            if (!text) d.press(book.screen, control);
            else if (form.control(control).kind() == ui::ControlKind::ListBox) d.choose(book.screen, control, text);
            else d.system.forms.runEvent([&, control = control, text = text] { form.textBox(control).type(text); });
        }
    }
    static std::vector<std::string> Shown(EditionDriver& d, const HeldBook& book) {
        std::vector<std::string> rows;
        for (int r = 1; r <= book.shownRows; ++r) rows.push_back(d.grid(book.screen).rowText(r));
        return rows;
    }
    static void Vanishes(EditionDriver& d, const HeldBook& book, Vanish vanish, const fs::path& folder) {
        const fs::path path = folder / book.file;
        switch (vanish) {
            case Vanish::Deleted:
                fs::remove(path);
                break;
            case Vanish::RefusedThenRemoved:
                WriteBytes(path, book.seeded);  // UTF-8: refused
                Reload(d, book);
                EXPECT_NE(d.messages().find("ファイルを読み込めません"), std::string::npos);
                fs::remove(path);
                break;
            case Vanish::LinkTargetDeleted:
                fs::remove(folder / "real" / book.file);
                break;
        }
    }
};

// The load that finds the file gone keeps the book and says so; then each road that writes over the
// file writes the book back and says so (the journal's posting writes it back with its new entry, as
// the load said), and the next start shows it; a link stays a link.
TEST_F(HeldBooks, ABookHeldOverAFileThatVanishedIsWrittenBackByEveryRoadThatWritesThere) {
    for (const HeldBook& book : kBooks)
        for (const auto& [vanish, how] : kVanishings)
            for (const auto& [then, road] : kRoads) {
                SCOPED_TRACE(std::string(book.what) + ", " + how + ", then " + road);
                const std::string name = std::string(book.screen) + "-" + std::to_string(static_cast<int>(vanish)) +
                                         "-" + std::to_string(static_cast<int>(then));
                const fs::path folder = Seed(book, vanish, name);
                const fs::path path = folder / book.file;
                std::vector<std::string> held;
                {
                    ui::HeadlessDesktop screen;
                    Program run(screen, books::DataFolder{folder});
                    EditionDriver d{run, screen, *book.e};
                    Open(d, book);
                    held = Shown(d, book);
                    d.messages();
                    Vanishes(d, book, vanish, folder);

                    Reload(d, book);
                    const std::string kept = d.messages();
                    EXPECT_NE(kept.find("ほかで削除されています"), std::string::npos) << kept;
                    ASSERT_TRUE(d.form(book.screen).visible());
                    EXPECT_EQ(Shown(d, book), held);

                    switch (then) {
                        case Then::Store: {
                            Store(d, book);
                            const std::string said = d.messages();
                            if (book.store) {
                                EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
                            } else {
                                EXPECT_EQ(said, "");
                            }
                            break;
                        }
                        case Then::CreateTheFile: {
                            const std::string said = CreateTheFile(d, path);
                            EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
                            if (book.store) {
                                EXPECT_EQ(Bytes(path), Cp932(book.seeded)) << "as its file last held it";
                            }
                            break;
                        }
                        case Then::End: {
                            EXPECT_THROW(d.form(book.screen).close(), ui::ProgramEnd);
                            const std::string said = d.messages();
                            EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
                            EXPECT_EQ(said.find("保存せずに終了しますか"), std::string::npos) << said;
                            if (book.store) {
                                EXPECT_EQ(Bytes(path), Cp932(book.seeded)) << "as its file last held it";
                            }
                            break;
                        }
                    }
                    EXPECT_TRUE(Bytes(path).has_value());
                    if (vanish == Vanish::LinkTargetDeleted) {
                        EXPECT_TRUE(fs::is_symlink(path)) << "the link stays";
                    }
                }
                ui::HeadlessDesktop screen;
                Program next(screen, books::DataFolder{folder});
                EditionDriver d{next, screen, *book.e};
                Open(d, book);
                EXPECT_EQ(d.messages(), "");
                EXPECT_EQ(Shown(d, book), held);
                if (!book.store) {
                    EXPECT_EQ(d.form(book.screen).label(d.e.tax ? "Label14" : "Label12").caption,
                              then == Then::Store ? "5" : "4");
                }
            }
}

// A registration on the registry since its file was last saved is in no file: the end, and a file
// created there, write the registry back as its file last held it and say so, and the registration
// stays in the registry, unsaved, for the end question; yes ends without it, and the next start shows
// the file as it last held it. A write-back that fails at the end says why and asks all the same: no
// keeps the program where it was.
TEST_F(HeldBooks, WhatWasRegisteredSinceTheLastSaveStaysForTheEndQuestion) {
    enum class Road { End, CreateThenEnd, EndFails };
    for (const HeldBook& book : kBooks) {
        if (!book.store) continue;
        const Registration* registration = RegistrationOn(book);
        ASSERT_NE(registration, nullptr);
        for (Road road : {Road::End, Road::CreateThenEnd, Road::EndFails}) {
            SCOPED_TRACE(std::string(book.what) + ", road " + std::to_string(static_cast<int>(road)));
            const fs::path folder = Seed(book, Vanish::Deleted, std::string(book.screen) + "-" +
                                                                    std::to_string(static_cast<int>(road)));
            const fs::path path = folder / book.file;
            std::vector<std::string> held;
            {
                ui::HeadlessDesktop screen;
                Program run(screen, books::DataFolder{folder});
                EditionDriver d{run, screen, *book.e};
                Open(d, book);
                held = Shown(d, book);
                Register(d, book, *registration);
                ASSERT_EQ(d.grid(book.screen).text(registration->row, registration->col), registration->registered);
                d.messages();
                fs::remove(path);

                if (road == Road::CreateThenEnd) {
                    const std::string said = CreateTheFile(d, path);
                    EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
                    EXPECT_EQ(Bytes(path), Cp932(book.seeded));
                    EXPECT_EQ(run.form(book.screen).grid().text(registration->row, registration->col),
                              registration->registered)
                        << "the registration stays";
                }
                if (road == Road::EndFails) {
                    books::detail::SetWriteFailureHook([](std::size_t) { return true; });
                    screen.confirmAnswers = {false};
                    EXPECT_NO_THROW(d.form(d.system.forms.visibleForms().back()->name()).close());
                    books::detail::SetWriteFailureHook({});
                    const std::string said = d.messages();
                    EXPECT_NE(said.find("書き戻せませんでした"), std::string::npos) << said;
                    EXPECT_NE(said.find("保存せずに終了しますか？"), std::string::npos) << said;
                    EXPECT_FALSE(Bytes(path).has_value());
                }
                screen.confirmAnswers = {true};
                EXPECT_THROW(d.form(d.system.forms.visibleForms().back()->name()).close(), ui::ProgramEnd);
                const std::string said = d.messages();
                if (road != Road::CreateThenEnd) {
                    EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
                }
                EXPECT_NE(said.find("保存せずに終了しますか？"), std::string::npos) << said;
                EXPECT_EQ(Bytes(path), Cp932(book.seeded)) << "as its file last held it";
            }
            ui::HeadlessDesktop screen;
            Program next(screen, books::DataFolder{folder});
            EditionDriver d{next, screen, *book.e};
            Open(d, book);
            EXPECT_EQ(Shown(d, book), held);
            EXPECT_NE(d.form(book.screen).grid().text(registration->row, registration->col), registration->registered);
        }
    }
}

// The counter file too: deleted after the edition start took it up, and created from the settings
// screen before anything loaded the journal, it receives what the start took up, and says so.
TEST_F(HeldBooks, ACounterFileCreatedOverItsDeletedSelfReceivesWhatTheStartTookUp) {
    for (const EditionCase* e : kEditions) {
        SCOPED_TRACE(e->name);
        const HeldBook& journal = kBooks[e->tax ? 1 : 0];
        const fs::path folder = Seed(journal, Vanish::Deleted, std::string("counter-") + e->name);
        const fs::path counter = folder / (e->tax ? "data03no2.txt" : "data03no.txt");
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        EditionDriver d{run, screen, *e};
        d.start();
        fs::remove(counter);
        const std::string said = CreateTheFile(d, counter);
        EXPECT_NE(said.find("次の伝票番号のファイルが"), std::string::npos) << said;
        EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
        EXPECT_EQ(Bytes(counter), "4\r\n");
    }
}

// A counter file deleted behind the program, created again from the settings screen, receives what
// the books last held of it: the number after a posting that rewrote it, and the text of a counter
// file that the journal's opening from the menu read (a file replaced behind the program), each
// written back and said so. A counter that that opening found missing holds nothing: the file is
// created empty, and no write-back is said.
TEST_F(HeldBooks, ACounterFileCreatedOverItsDeletedSelfReceivesWhatTheBooksLastHeldOfIt) {
    enum class Before { Posting, OpenedOverAReplacedCounter, OpenedOverAMissingCounter };
    struct Case {
        Before before;
        const char* what;
        std::string created;  // the created file's bytes
        bool writtenBack;
    };
    const Case cases[] = {
        {Before::Posting, "a posting", "5\r\n", true},
        {Before::OpenedOverAReplacedCounter, "the journal opened over a counter replaced", "9\r\n", true},
        {Before::OpenedOverAMissingCounter, "the journal opened over a missing counter", "", false},
    };
    for (const EditionCase* e : kEditions)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e->name) + ", after " + c.what);
            const HeldBook& journal = kBooks[e->tax ? 1 : 0];
            const fs::path folder = Seed(journal, Vanish::Deleted, std::string("counter-after-") + e->name + "-" +
                                                                       std::to_string(static_cast<int>(c.before)));
            const fs::path counter = folder / (e->tax ? "data03no2.txt" : "data03no.txt");
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            EditionDriver d{run, screen, *e};
            Open(d, journal);
            switch (c.before) {
                case Before::Posting:
                    Store(d, journal);
                    ASSERT_EQ(Bytes(counter), "5\r\n");
                    break;
                case Before::OpenedOverAReplacedCounter:
                    WriteCp932(counter, "9\r\n");
                    Reload(d, journal);
                    break;
                case Before::OpenedOverAMissingCounter:
                    fs::remove(counter);
                    Reload(d, journal);
                    break;
            }
            d.messages();
            fs::remove(counter);
            const std::string said = CreateTheFile(d, counter);
            EXPECT_EQ(Bytes(counter), c.created);
            EXPECT_EQ(said.find("書き戻しました") != std::string::npos, c.writtenBack) << said;
            if (c.writtenBack) {
                EXPECT_NE(said.find("次の伝票番号のファイルが"), std::string::npos) << said;
            }
        }
}

// A book held over a file that its load refused (replaced behind the program by one saved as UTF-8):
// the file created in its place from the settings screen asks before it replaces what stands there,
// and yes writes the book back, as over a file deleted behind the program, and says so (a journal
// whole, a registry as its file last held it); the next start shows the book.
TEST_F(HeldBooks, AFileCreatedOverAFileTheBooksRefusedReceivesWhatTheyHold) {
    for (const HeldBook& book : kBooks) {
        SCOPED_TRACE(book.what);
        const fs::path folder = Seed(book, Vanish::Deleted, std::string("refused-") + book.screen);
        const fs::path path = folder / book.file;
        std::vector<std::string> held;
        {
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            EditionDriver d{run, screen, *book.e};
            Open(d, book);
            held = Shown(d, book);
            WriteBytes(path, book.seeded);  // UTF-8: refused
            Reload(d, book);
            EXPECT_NE(d.messages().find("ファイルを読み込めません"), std::string::npos);
            screen.confirmAnswers = {true};
            const std::string said = CreateTheFile(d, path);
            EXPECT_NE(said.find("置き換えると、このファイルの今の内容は消えます"), std::string::npos) << said;
            EXPECT_NE(said.find("ほかで書き換えられていたため"), std::string::npos) << said;
            EXPECT_NE(said.find("書き戻しました"), std::string::npos) << said;
            EXPECT_NE(said.find("（空のファイルは作成していません）"), std::string::npos) << said;
            if (book.store) {
                EXPECT_EQ(Bytes(path), Cp932(book.seeded)) << "as its file last held it";
            }
            EXPECT_EQ(Shown(d, book), held);
            // The file holds what the books hold again: the book's own store writes there at once.
            for (const auto& [form, button] : book.road)
                if (std::string(form) != d.e.mainMenu) d.press(form, button);
            if (!book.store) d.press(d.e.mainMenu, d.e.journalButton);
            d.messages();
            Store(d, book);
            EXPECT_EQ(d.messages(), "");
            if (!book.store) {
                held.push_back(d.grid(book.screen).rowText(4));
                EXPECT_NE(held.back(), "") << "the posting landed";
            }
        }
        ui::HeadlessDesktop screen;
        Program next(screen, books::DataFolder{folder});
        EditionDriver d{next, screen, *book.e};
        Open(d, book);
        EXPECT_EQ(d.messages(), "");
        auto shown = Shown(d, book);
        if (!book.store) shown.push_back(d.grid(book.screen).rowText(4));
        EXPECT_EQ(shown, held);
    }
}

// A registration not saved stays in its registry over a file created for it, unsaved: on the first
// day, with no file yet, and over a file that the creation replaces (the registry then shows the
// created file with the registration over it). The message says so; the end asks for it, and the
// registry's save writes it, to the next start.
TEST_F(HeldBooks, ARegistrationNotSavedStaysOverAFileCreatedForIt) {
    for (const HeldBook& book : kBooks) {
        if (!book.store) continue;
        const Registration& registration = *RegistrationOn(book);
        for (bool firstDay : {true, false}) {
            SCOPED_TRACE(std::string(book.what) + (firstDay ? ", no file yet" : ", over its file"));
            const fs::path folder = Seed(book, Vanish::Deleted, std::string("unsaved-") + book.screen +
                                                                    (firstDay ? "-first" : "-over"));
            const fs::path path = folder / book.file;
            if (firstDay) fs::remove(path);
            {
                ui::HeadlessDesktop screen;
                Program run(screen, books::DataFolder{folder});
                EditionDriver d{run, screen, *book.e};
                Open(d, book);
                Register(d, book, registration);
                d.messages();
                screen.confirmAnswers = {true};
                const std::string said = CreateTheFile(d, path);
                EXPECT_EQ(said.find("置き換えますか") != std::string::npos, !firstDay) << said;
                EXPECT_NE(said.find("ファイルを作成しました: " + path.string() + "\n"), std::string::npos) << said;
                EXPECT_NE(said.find("まだ保存していない登録はそのまま残しています"), std::string::npos) << said;
                EXPECT_EQ(Bytes(path), "") << "created empty";
                EXPECT_EQ(d.grid(book.screen).text(registration.row, registration.col), registration.registered);
                EXPECT_EQ(d.grid(book.screen).text(1, 2).find("500,000"), std::string::npos)
                    << "the created file's chart under the registration";

                screen.confirmAnswers = {false};
                EXPECT_NO_THROW(d.form(d.system.forms.visibleForms().back()->name()).close());
                EXPECT_NE(d.messages().find("保存せずに終了しますか"), std::string::npos);
                ASSERT_TRUE(d.form(d.e.settings).visible());
                for (const auto& [form, button] : book.road)
                    if (std::string(form) != d.e.mainMenu) d.press(form, button);
                d.press(book.screen, book.store);
                EXPECT_NE(d.grid(book.screen).text(registration.row, registration.col), "");
                EXPECT_THROW(d.form(book.screen).close(), ui::ProgramEnd);
                EXPECT_EQ(d.messages(), "");
            }
            ui::HeadlessDesktop screen;
            Program next(screen, books::DataFolder{folder});
            EditionDriver d{next, screen, *book.e};
            Open(d, book);
            EXPECT_EQ(d.grid(book.screen).text(registration.row, registration.col), registration.registered);
        }
    }
}

// A folder under the name chosen for a file created is not replaced: nothing is asked, and the
// message names the folder and the road back; the book and the folder stay as they were.
TEST_F(HeldBooks, AFolderUnderTheNameChosenIsNamedNotReplaced) {
    for (const HeldBook& book : kBooks) {
        SCOPED_TRACE(book.what);
        const fs::path folder = Seed(book, Vanish::Deleted, std::string("folder-") + book.screen);
        const fs::path path = folder / book.file;
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        EditionDriver d{run, screen, *book.e};
        Open(d, book);
        const auto held = Shown(d, book);
        fs::remove(path);
        fs::create_directory(path);
        d.messages();
        screen.confirmAnswers = {true};
        const std::string said = CreateTheFile(d, path);
        EXPECT_EQ(said.find("置き換えますか"), std::string::npos) << said;
        EXPECT_NE(said.find("フォルダーがあります"), std::string::npos) << said;
        EXPECT_NE(said.find("フォルダーを別の場所に移してから"), std::string::npos) << said;
        EXPECT_EQ(said.find("処理を中断しました"), std::string::npos) << said;
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_EQ(Shown(d, book), held);
    }
}

// A folder that stands in the file's place at the end, where the books hold what they took up from
// the file: the end cannot write the book back, says so naming the folder, and asks; no keeps the
// program where it was. Once the folder is moved away, the end writes the book back and says so, and
// the next start shows it.
TEST_F(HeldBooks, TheEndOverAFolderInTheFilesPlaceSaysSoAndAsks) {
    for (const HeldBook& book : kBooks) {
        SCOPED_TRACE(book.what);
        const fs::path folder = Seed(book, Vanish::Deleted, std::string("end-folder-") + book.screen);
        const fs::path path = folder / book.file;
        std::vector<std::string> held;
        {
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            EditionDriver d{run, screen, *book.e};
            Open(d, book);
            held = Shown(d, book);
            fs::remove(path);
            fs::create_directory(path);
            d.messages();
            screen.confirmAnswers = {false};
            EXPECT_NO_THROW(d.form(book.screen).close());
            const std::string said = d.messages();
            EXPECT_NE(said.find("フォルダーに置き換えられています"), std::string::npos) << said;
            EXPECT_NE(said.find("フォルダーを別の場所に移してから"), std::string::npos) << said;
            EXPECT_NE(said.find("終了しますか"), std::string::npos) << said;
            ASSERT_TRUE(d.form(book.screen).visible());
            fs::remove(path);
            EXPECT_THROW(d.form(book.screen).close(), ui::ProgramEnd);
            const std::string back = d.messages();
            EXPECT_NE(back.find("書き戻しました"), std::string::npos) << back;
            EXPECT_EQ(back.find("終了しますか"), std::string::npos) << back;
        }
        ui::HeadlessDesktop screen;
        Program next(screen, books::DataFolder{folder});
        EditionDriver d{next, screen, *book.e};
        Open(d, book);
        EXPECT_EQ(d.messages(), "");
        EXPECT_EQ(Shown(d, book), held);
    }
}

}  // namespace
}  // namespace qurel::testing
