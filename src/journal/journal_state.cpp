#include "journal/journal_state.h"

#include <optional>

#include "accounts/registry_forms.h"
#include "base/failure.h"
#include "common/journal_layout.h"
#include "journal/posting.h"
#include "screens/system.h"

namespace qurel::journal {

namespace {

// Both editions' journal screens keep a state each.
struct JournalStates {
    JournalState noTax, tax;
};

// Both editions' journals, each made at its first use (a run starts one edition): the header row and
// the entry rows, a cell for each column of the edition's layout.
struct JournalTables {
    std::optional<CellTable> noTax, tax;
};

}  // namespace

JournalState& JournalStateOf(System& system, Edition edition) {
    auto& states = system.state<JournalStates>();
    return edition == Edition::Tax ? states.tax : states.noTax;
}

CellTable& JournalTableOf(System& system, Edition edition) {
    auto& tables = system.state<JournalTables>();
    auto& table = edition == Edition::Tax ? tables.tax : tables.noTax;
    if (!table) table.emplace(kJournalEntryRows + 1, JournalLayoutOf(edition).description + 1);
    return *table;
}

JournalView JournalViewOf(System& system, Edition edition) {
    // After a refused load the grid does not hold what the journal file holds: figures computed over
    // it would be wrong with no word, so every reader stops here, naming the file.
    if (JournalStateOf(system, edition).loadRefused)
        throw Failure("仕訳日記帳のファイルを読み込めなかったため、計算できません。ファイルを直してから、"
                      "メニューから開き直してください: " +
                      system.data.file(JournalOf(edition).journalFile).string());
    return JournalView(JournalTableOf(system, edition), edition);
}

BooksVersion BooksVersionOf(System& system, Edition edition, const BooksRead& read) {
    BooksVersion books{.journal = system.data.versionOf(JournalOf(edition).journalFile, JournalTableOf(system, edition)),
                       .registries = std::nullopt,
                       .rates = read.rates};
    if (read.registries) {
        auto registry = [&system, edition](accounts::Registry which) {
            return system.data.versionOf(accounts::RegistryFile(edition, which),
                                         accounts::RegistryTableOf(system, edition, which));
        };
        books.registries = RegistriesVersion{registry(accounts::Registry::BalanceSheet),
                                             registry(accounts::Registry::IncomeStatement)};
    }
    return books;
}

}  // namespace qurel::journal
