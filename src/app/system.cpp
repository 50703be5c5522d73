#include "app/system.h"

#include "accounts/registry_forms.h"
#include "books/books.h"
#include "books/cp932.h"
#include "screens/form_names.h"
#include "screens/program_texts.h"
#include "journal/journal_forms.h"
#include "ledger/ledger_forms.h"

namespace qurel {

Program::Program(ui::Desktop& desktop_, books::DataFolder data_, std::filesystem::path resources_)
    : System(desktop_, std::move(data_), std::move(resources_), accounts::BornRegistryTable,
             journal::BornJournalTable) {
    forms.failureTitle = kProgramTitle;
    forms.failurePrefix = "処理を中断しました。データは最後に保存した状態のままです。";
    forms.acceptsChar = [](char32_t c) { return books::Cp932CanHold(c); };
    // Every road that ends the program (any window's close box, a menu's end button) first writes back
    // each book whose file was deleted behind the program (books::WriteBackAtTheEnd: a journal whole,
    // a registry as its file last held it), saying so. Then it asks while a registry holds input that
    // its file does not (a registration not saved, a text typed: the question names the registry and
    // its save button), and where a book could not be written back: no keeps the program where it
    // was, yes ends it without writing.
    forms.mayEndProgram = [this] {
        bool written = true;
        for (const auto& back : books::WriteBackAtTheEnd(books, data)) {
            desktop.messageBox(back.message, kProgramTitle);
            written = written && !back.failed;
        }
        const bool unsaved = accounts::RegistriesHoldUnsavedInput(*this);
        if (written && !unsaved) return true;
        return desktop.confirm(unsaved ? accounts::EndQuestionOverUnsavedInput(*this) : kNotWrittenBackQuestion,
                               kUnsavedInputTitle);
    };
    DefineStartupForms(*this);
    DefineMenuForms(*this);
    DefineAccountForms(*this);
    // The journals' ledger buttons reach the ledger screens through the program: the journal screens
    // know no ledger.
    DefineJournalForms(*this, {.openLedger = ledger::OpenLedgerScreen});
    DefineLedgerForms(*this);
    DefinePageForms(*this);
    DefineStatementForms(*this);
}

void System::start() {
    forms.runEvent([this] { form(kConsent.name).show(); });
}

}  // namespace qurel
