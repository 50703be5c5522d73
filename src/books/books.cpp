#include "books/books.h"

namespace qurel::books {

Journal& Books::journal(Edition edition) {
    auto& journal = edition == Edition::Tax ? taxJournal_ : noTaxJournal_;
    if (!journal) {
        if (journalBirth_) journal.emplace(edition, journalBirth_(edition));
        else journal.emplace(edition);
    }
    return *journal;
}

RegistryBook& Books::registry(Edition edition, Registry registry) {
    const auto key = std::pair{edition, registry};
    auto it = registries_.find(key);
    if (it == registries_.end())
        it = registries_.emplace(key, RegistryBook(edition, registry, registryBirth_(edition, registry))).first;
    return it->second;
}

BooksVersion Books::version(Edition edition, const BooksRead& read) {
    const Journal& held = journal(edition);
    BooksVersion version{.journal = held.version.of(held.table), .registries = std::nullopt, .rates = read.rates};
    if (read.registries) {
        auto of = [this, edition](Registry which) {
            const RegistryBook& book = registry(edition, which);
            return book.version().of(book.table());
        };
        version.registries = RegistriesVersion{of(Registry::BalanceSheet), of(Registry::IncomeStatement)};
    }
    return version;
}

}  // namespace qurel::books
