#pragma once
// The running system as every screen sees it: the forms of both editions, the desktop they reach, the
// data folder, the books, the folder of documents shipped with the program, and what each group of
// screens keeps besides its controls. Forms meet only through each other's controls.
//
// The program is one (app/system.h: Program, whose constructor registers every form of both
// editions); start() shows the first screen. The screens take it as they find it and register
// nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "books/books.h"
#include "books/data_files.h"
#include "ui/desktop.h"
#include "ui/form.h"

namespace qurel {

class System {
public:
    // A system with no form registered yet, on the desktop, the data folder and the documents; its
    // registries are born as `registryBirth` gives them (the accounts' default chart), its journals as
    // `journalBirth` gives them (under the journal screens' headers).
    System(ui::Desktop& desktop, books::DataFolder data, std::filesystem::path resources,
           books::Books::RegistryBirth registryBirth, books::Books::JournalBirth journalBirth);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    // Program start: the consent screen.
    void start();

    ui::Form& form(const std::string& name) { return forms.get(name); }

    // What a group of screens keeps besides its controls for the whole run (the journal screens'
    // correction, the report screens' layouts, ...): one object of each type, which the group declares
    // and reaches through an accessor of its own (journal::JournalStateOf, ...). The system only holds
    // it: made at its first use, kept to the end of the run. The books are not kept here: they are
    // `books`, which the screens show.
    template <class State>
    State& state() {
        auto& held = states_[std::type_index(typeid(State))];
        if (!held) held = std::make_shared<State>();
        return *static_cast<State*>(held.get());
    }

    ui::Desktop& desktop;
    ui::FormRegistry forms;
    books::DataFolder data;
    // Both editions' journals and the four registries, for the whole run (books/books.h).
    books::Books books;
    std::filesystem::path resources;

    // The documents shipped with the program: beside the executable, else in the source tree.
    static std::filesystem::path DefaultResources();
    // The text of a shipped document; when it is missing, a notice that names the file and where it
    // was looked for, so that a page never stands empty without a word.
    std::string resourceText(const std::string& name) const;

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

// The navigation rule of every screen: show the target (modeless, to the front), then hide the
// screen the button stands on.
void ScreenSwitch(System& system, const std::string& target, const std::string& self);

// A page that opens on top of the screen that calls it (the journal and ledger help pages, the about
// page): the screen stays visible behind it, and leaving the screen hides the page with it.
void OpenPageOnTop(System& system, const std::string& page, const std::string& opener);
// The back button (and close box) of such a page: the page hides and the screen it stands on comes
// to the front. It never brings back a screen that the user has left: a page whose screen has been
// left is hidden already, and one that stands on no screen only hides.
void LeavePage(System& system, const std::string& page);

}  // namespace qurel
