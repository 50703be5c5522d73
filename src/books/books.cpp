#include "books/books.h"

namespace qurel::books {

Journal& Books::journal(Edition edition) {
    auto& journal = edition == Edition::Tax ? taxJournal_ : noTaxJournal_;
    if (!journal) journal.emplace(edition);
    return *journal;
}

RegistryBook& Books::registry(Edition edition, Registry registry) {
    const auto key = std::pair{edition, registry};
    auto it = registries_.find(key);
    if (it == registries_.end())
        it = registries_.emplace(key, RegistryBook(edition, registry, birth_(edition, registry))).first;
    return it->second;
}

}  // namespace qurel::books
