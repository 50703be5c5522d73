#include "books/books.h"

#include "base/failure.h"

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

std::shared_ptr<const JournalIndex> Books::journalIndex(Edition edition, const DataFolder& data) {
    const Journal& held = journal(edition);
    const JournalView view = JournalViewOf(held, data);
    auto& index = edition == Edition::Tax ? taxIndex_ : noTaxIndex_;
    const std::uint64_t version = held.version().of(held.table());
    if (!index.index || index.version != version) index = {version, std::make_shared<const JournalIndex>(view)};
    return index.index;
}

BooksVersion Books::version(Edition edition, const BooksRead& read) {
    const Journal& held = journal(edition);
    BooksVersion version{.journal = held.version().of(held.table()), .registries = std::nullopt, .rates = read.rates};
    if (read.registries) {
        auto of = [this, edition](Registry which) {
            const RegistryBook& book = registry(edition, which);
            return book.version().of(book.table());
        };
        version.registries = RegistriesVersion{of(Registry::BalanceSheet), of(Registry::IncomeStatement)};
    }
    return version;
}

std::optional<std::string> WriteBackDeletedFile(Books& books, DataFolder& data, std::string_view name) {
    // Only a file whose book the books hold can have been deleted behind them: no book is made here.
    if (!data.deletedBehind(name)) return std::nullopt;
    for (Edition edition : {Edition::NoTax, Edition::Tax}) {
        const auto& rules = JournalRulesOf(edition);
        if (name == rules.journalFile) return WriteBackDeletedJournal(books.journal(edition), data);
        for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement})
            if (name == files::RegistryFile(edition, registry))
                return WriteBackDeletedRegistry(books.registry(edition, registry), data);
        if (name == rules.counterFile) return WriteBackAsLastHeld(data, name, "次の伝票番号の");
    }
    return std::nullopt;
}

std::vector<WrittenBack> WriteBackAtTheEnd(Books& books, DataFolder& data) {
    std::vector<WrittenBack> written;
    for (Edition edition : {Edition::NoTax, Edition::Tax})
        for (std::string_view name : {JournalRulesOf(edition).journalFile, files::RegistryFile(edition, Registry::BalanceSheet),
                                      files::RegistryFile(edition, Registry::IncomeStatement)}) {
            try {
                if (auto said = WriteBackDeletedFile(books, data, name)) written.push_back({std::move(*said), false});
            } catch (const Failure& failure) {
                written.push_back({failure.what(), true});
            }
        }
    return written;
}

}  // namespace qurel::books
