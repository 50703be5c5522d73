// The information pages: their layout and texts, the help pages on top of the journal screens, the
// documents of the support pages, and the support menu's entry-screen button without a journal file.
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "system_fixture.h"

namespace qurel::testing {
namespace {

using Pages = SystemTest;

const char* const kPages[] = {"Form14", "Form15", "Form16", "Form20", "Form21", "Form26",
                              "Form39", "Form40", "Form41", "Form42", "Form43"};

// Every control that shows stands in exactly one row of its window, every row names controls of its
// form, and every text can be held by the files' code page.
TEST_F(Pages, EveryControlHasItsPlaceAndItsTextFitsTheCodePage) {
    for (const char* name : kPages) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        std::multiset<std::string> placed;
        for (const auto& row : form.layout)
            for (const auto& control : row.controls) {
                EXPECT_NE(form.find(control), nullptr) << control;
                placed.insert(control);
            }
        for (const auto& control : form.controls()) {
            const bool shows = control->visible() && control->kind() != ui::ControlKind::Dialog;
            EXPECT_EQ(placed.count(control->name()), shows ? 1u : 0u) << control->name();
            std::string text;
            switch (control->kind()) {
                case ui::ControlKind::Label: text = static_cast<ui::Label&>(*control).caption; break;
                case ui::ControlKind::Button: text = static_cast<ui::Button&>(*control).caption; break;
                case ui::ControlKind::TextBox: text = static_cast<ui::TextBox&>(*control).text; break;
                default: break;
            }
            EXPECT_TRUE(books::Cp932CanHold(text)) << control->name();
        }
        EXPECT_TRUE(books::Cp932CanHold(form.title));
    }
}

// No button of the pages, the menus or the settings screens is left without its operation.
TEST_F(Pages, EveryButtonHasItsOperation) {
    std::vector<const char*> screens(std::begin(kPages), std::end(kPages));
    screens.insert(screens.end(), {"Form13", "Form19", "Form4", "Form22"});
    for (const char* name : screens) {
        SCOPED_TRACE(name);
        for (const auto& control : system.form(name).controls())
            if (control->kind() == ui::ControlKind::Button) {
                EXPECT_TRUE(static_cast<bool>(static_cast<ui::Button&>(*control).onClick)) << control->name();
            }
    }
}

// Each support page shows its shipped document.
TEST_F(Pages, SupportPagesShowTheirDocuments) {
    for (const char* name : {"Form40", "Form41", "Form42", "Form43"}) {
        SCOPED_TRACE(name);
        auto& document = system.form(name).richText("RichTextBox1");
        EXPECT_FALSE(document.document.empty());
        EXPECT_EQ(document.content, system.resourceText(document.document));
        EXPECT_NE(document.content.find("<h2>"), std::string::npos);
    }
}

// A program moved away from its documents: each document page names the file it misses and where
// it looked, instead of standing empty.
TEST_F(Pages, AMissingDocumentIsNamedOnItsPage) {
    const auto elsewhere = dir_ / "no-documents";
    std::filesystem::create_directories(elsewhere);
    ui::HeadlessDesktop movedDesktop;
    Program moved(movedDesktop, books::DataFolder{dir_}, elsewhere);
    for (const char* name : {"Form37", "Form40", "Form41", "Form42", "Form43"}) {
        SCOPED_TRACE(name);
        auto& document = moved.form(name).richText("RichTextBox1");
        EXPECT_NE(document.content.find("文書 " + document.document + " が見つかりません"), std::string::npos)
            << document.content;
        EXPECT_NE(document.content.find((elsewhere / document.document).string()), std::string::npos);
    }
}

// A help page stands on top of its journal screen, which stays visible; its back button (also
// reached by closing its window) brings the journal screen to the front and hides the page, and the
// journal screen's boxes keep what was typed.
TEST_F(Pages, HelpPagesReturnToTheirJournalScreen) {
    for (auto [help, journal, box] : {std::tuple{"Form16", "form2", "Text1"}, std::tuple{"Form26", "Form25", "Text1"}}) {
        SCOPED_TRACE(help);
        auto& page = system.form(help);
        EXPECT_TRUE(page.onTop);
        EXPECT_EQ(page.closeAction, ui::CloseAction::ClickButton);
        EXPECT_EQ(page.closeButton, "Command1");
        EXPECT_EQ(page.button("Command1").caption, "戻る");

        system.form(journal).show();
        system.form(journal).textBox(box).text = "110";
        page.show();
        EXPECT_EQ(visibleNames(), (std::vector<std::string>{journal, help}));
        page.button("Command1").click();
        EXPECT_EQ(visibleNames(), std::vector<std::string>{journal});
        EXPECT_EQ(system.form(journal).textBox(box).text, "110");
        system.form(journal).hide();
    }
}

// A page opened on top stands only as long as the screen under it: the screen's buttons that lead
// elsewhere hide the page with it, and neither the page's back button nor its close box, should
// either still reach it, brings back the screen that the user has left.
TEST_F(Pages, LeavingAScreenHidesThePageOnItAndThePageNeverBringsItBack) {
    struct Case {
        const char* page;
        const char* opener;
        const char* openButton;  // on the opener
        const char* leaveButton;  // on the opener, to another screen
        const char* movedTo;
    };
    const Case cases[] = {
        {"Form16", "form2", "Command3", "Command6", "Form13"},   // the journal's menu button
        {"Form16", "form2", "Command3", "Command5", "Form3"},    // its ledger button
        {"Form16", "form2", "Command3", "Command7", "Form39"},   // its support button
        {"Form26", "Form25", "Command6", "Command3", "Form19"},  // the tax journal's menu button
        {"Form26", "Form25", "Command6", "Command1", "Form27"},  // its ledger button
        {"Form28", "Form27", "Command7", "Command2", "Form19"},  // the tax ledger's menu button
        {"Form36", "Form1", "Command2", "Command1", "Form18"},   // consent given
        {"Form36", "Form18", "Command4", "Command1", "Form13"},  // the no-tax edition started
        {"Form36", "Form18", "Command5", "Command2", "Form19"},  // the tax edition started
        {"Form36", "Form18", "Command4", "Command6", "Form37"},  // the filing-support page
    };
    system.form("Form1").option("Option2").setValue(true);
    for (const auto& c : cases)
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + " on " + c.opener + " left by " + c.leaveButton +
                         (closeBox ? ", close box" : ", back button"));
            for (auto* form : std::vector(system.forms.visibleForms())) form->hide();
            auto& page = system.form(c.page);
            system.form(c.opener).show();
            system.form(c.opener).button(c.openButton).click();
            EXPECT_EQ(visibleNames(), (std::vector<std::string>{c.opener, c.page}));

            system.form(c.opener).button(c.leaveButton).click();
            EXPECT_EQ(visibleNames(), std::vector<std::string>{c.movedTo});

            if (closeBox)
                page.close();
            else
                page.button("Command1").click();
            EXPECT_EQ(visibleNames(), std::vector<std::string>{c.movedTo});
        }
}

// Without a journal file the entry-screen button fails after its switch: the journal screen is in
// front and the failure names the file.
TEST_F(Pages, SupportEntryButtonWithoutAJournalFile) {
    system.form("Form39").show();
    system.form("Form39").button("Command5").click();
    EXPECT_EQ(visibleNames(), std::vector<std::string>{"form2"});
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find(std::string(books::files::journal)), std::string::npos);
    EXPECT_EQ(system.form("form2").grid().text(1, 0), "");
}

}  // namespace
}  // namespace qurel::testing
