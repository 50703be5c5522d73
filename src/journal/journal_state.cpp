#include "journal/journal_state.h"

#include "accounts/registry_forms.h"
#include "base/failure.h"
#include "screens/system.h"

namespace qurel::journal {

namespace {

// Both editions' journal screens keep a state each.
struct JournalStates {
    JournalState noTax, tax;
};

}  // namespace

JournalState& JournalStateOf(System& system, books::Edition edition) {
    auto& states = system.state<JournalStates>();
    return edition == books::Edition::Tax ? states.tax : states.noTax;
}

books::Journal& JournalBookOf(System& system, books::Edition edition) { return system.books.journal(edition); }

CellTable& JournalTableOf(System& system, books::Edition edition) { return JournalBookOf(system, edition).table; }

books::JournalView JournalViewOf(System& system, books::Edition edition) {
    // After a refused load the table does not hold what the journal file holds: figures computed over
    // it would be wrong with no word, so every reader stops here, naming the file.
    const auto& book = JournalBookOf(system, edition);
    if (book.file == books::JournalFile::Refused)
        throw Refusal("仕訳日記帳のファイルを読み込めなかったため、計算できません。ファイルを直してから、"
                      "メニューから開き直してください: " +
                      system.data.file(books::JournalRulesOf(edition).journalFile).string());
    return books::JournalView(book.table, edition);
}

books::BooksVersion BooksVersionOf(System& system, books::Edition edition, const BooksRead& read) {
    books::BooksVersion version{.journal = system.data.versionOf(books::JournalRulesOf(edition).journalFile,
                                                                 JournalTableOf(system, edition)),
                       .registries = std::nullopt,
                       .rates = read.rates};
    if (read.registries) {
        auto registry = [&system, edition](accounts::Registry which) {
            return system.data.versionOf(books::files::RegistryFile(edition, which),
                                         accounts::RegistryTableOf(system, edition, which));
        };
        version.registries = books::RegistriesVersion{registry(accounts::Registry::BalanceSheet),
                                                      registry(accounts::Registry::IncomeStatement)};
    }
    return version;
}

}  // namespace qurel::journal
