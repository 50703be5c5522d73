/*
 * Makes each journal and registry when it is first asked for, keeps it as long as the Books object
 * lives, and caches one index per journal under the version it was built from. The functions below
 * the class go from a data file's name to the book behind it, so that a file lost or replaced on
 * disk can be written again from memory. They do this when the program ends and when the user
 * creates a file in such a place. Creation tries that write-back first, and only when there is
 * nothing to write back does it write a new file and let a started book take it up.
 */
#include "books/books.h"

#include "base/failure.h"
#include "books/table_file.h"

namespace qurel::books {

// The optional is filled once and not reset afterwards, so the returned reference stays good as
// long as the Books object does.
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
    // Looking first means that registryBirth_ builds its table only for a registry not yet made.
    // Map entries do not move, so references given out earlier survive the making of another
    // registry.
    if (it == registries_.end())
        it = registries_.emplace(key, RegistryBook(edition, registry, registryBirth_(edition, registry))).first;
    return it->second;
}

Journal* Books::findJournal(Edition edition) {
    auto& journal = edition == Edition::Tax ? taxJournal_ : noTaxJournal_;
    return journal ? &*journal : nullptr;
}

RegistryBook* Books::findRegistry(Edition edition, Registry registry) {
    const auto it = registries_.find(std::pair{edition, registry});
    return it == registries_.end() ? nullptr : &it->second;
}

std::shared_ptr<const JournalIndex> Books::journalIndex(Edition edition, const DataFolder& data) {
    const Journal& held = journal(edition);
    // The view is taken on each call, ahead of the cache test, so what JournalViewOf refuses is
    // refused even where a cached index exists.
    const JournalView view = JournalViewOf(held, data);
    auto& index = edition == Edition::Tax ? taxIndex_ : noTaxIndex_;
    const std::uint64_t version = held.version().of(held.table());
    // The null test covers the first call, when the held version is still its initial 0. The new
    // index is complete before it replaces the old one, so a build that throws leaves the cache as
    // it was. A reader that still holds the old pointer keeps that index alive.
    if (!index.index || index.version != version) index = {version, std::make_shared<const JournalIndex>(view)};
    return index.index;
}

BooksVersion Books::version(Edition edition, const BooksRead& read) {
    const Journal& held = journal(edition);
    BooksVersion version{.journal = held.version().of(held.table()), .registries = std::nullopt, .rates = read.rates};
    // registry() makes a registry that does not exist yet, so the two are touched only for a
    // reader that asked for them; otherwise the field stays nullopt, which differs from any pair
    // of versions.
    if (read.registries) {
        auto of = [this, edition](Registry which) {
            const RegistryBook& book = registry(edition, which);
            return book.version().of(book.table());
        };
        version.registries = RegistriesVersion{of(Registry::BalanceSheet), of(Registry::IncomeStatement)};
    }
    return version;
}

namespace {

// The journal of the edition whose journal or counter file the name is, and which of the two.
struct JournalFileOf {
    Edition edition;
    bool counter;
};
std::optional<JournalFileOf> JournalFileNamed(std::string_view name) {
    for (Edition edition : {Edition::NoTax, Edition::Tax}) {
        const auto& rules = JournalRulesOf(edition);
        if (name == rules.journalFile) return JournalFileOf{edition, false};
        if (name == rules.counterFile) return JournalFileOf{edition, true};
    }
    return std::nullopt;
}

std::optional<std::pair<Edition, Registry>> RegistryFileNamed(std::string_view name) {
    for (Edition edition : {Edition::NoTax, Edition::Tax})
        for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement})
            if (name == files::RegistryFile(edition, registry)) return std::pair{edition, registry};
    return std::nullopt;
}

}  // namespace

std::string BookOfFile(std::string_view name) {
    if (const auto journal = JournalFileNamed(name)) return journal->counter ? "次の伝票番号の" : "仕訳日記帳の";
    if (const auto registry = RegistryFileNamed(name)) return std::string(RegistryTitle(registry->second)) + "の";
    // A name that belongs to no book gives an empty string, which a message can put before the
    // file without further tests.
    return "";
}

std::optional<std::string> WriteBackHeldFile(Books& books, DataFolder& data, std::string_view name,
                                             DataFolder::OverDeleted over) {
    // Only a file whose book the books hold can be held by no file: no book is made here.
    if (!data.writesBack(name, over)) return std::nullopt;
    if (const auto journal = JournalFileNamed(name)) {
        if (!journal->counter) return WriteBackHeldJournal(books.journal(journal->edition), data, over);
        return WriteBackAsLastHeld(data, name, BookOfFile(name));
    }
    if (const auto registry = RegistryFileNamed(name))
        return WriteBackHeldRegistry(books.registry(registry->first, registry->second), data, over);
    // Reached by a name that is neither a journal, a counter nor a registry file: even where
    // writesBack agreed, there is no book to write it from.
    return std::nullopt;
}

std::vector<WrittenBack> WriteBackAtTheEnd(Books& books, DataFolder& data) {
    std::vector<WrittenBack> written;
    // Two editions with three names each make six files, each tried on its own. A Failure becomes
    // a failed line and the loop goes on, so one file that cannot be written does not keep the
    // rest from being written back. A ProgramError is not a Failure and still leaves the function.
    for (Edition edition : {Edition::NoTax, Edition::Tax})
        for (std::string_view name : {JournalRulesOf(edition).journalFile, files::RegistryFile(edition, Registry::BalanceSheet),
                                      files::RegistryFile(edition, Registry::IncomeStatement)}) {
            try {
                if (auto said = WriteBackHeldFile(books, data, name)) {
                    written.push_back({std::move(*said), false});
                    continue;
                }
                // Something that is no file in the place of a file that the books hold: nothing writes over
                // it. A journal that holds no entry holds nothing that no file does.
                const Standing standing = WhatStandsAt(data.file(name));
                // Nothing was written back for this name, so only an obstacle is left to look for:
                // a file that the books do not hold, or a place with nothing in the way, needs no
                // line.
                if (!data.held(name) || !InTheWay(standing)) continue;
                const auto journal = JournalFileNamed(name);
                if (journal && EntryCount(books.journal(edition).table()) == 0) continue;
                // Marked as failed although no write was tried, because the held data is still in
                // no file; Program's mayEndProgram then asks before it ends.
                written.push_back(
                    {BookOfFile(name) + "ファイルが、このプログラムが最後に読み込むか保存した後に、ほかで" +
                         StandingInPlace(standing) + "に置き換えられています: " + data.file(name).string() + "\n" +
                         (journal ? HeldEntries(books.journal(edition)) : std::string("このプログラムが持っている登録")) +
                         "をファイルに書き戻せません。" + MoveItAway(standing) + "もう一度終了してください",
                     true});
            } catch (const Failure& failure) {
                written.push_back({failure.what(), true});
            }
        }
    return written;
}

// ---- a file created from the settings screen -------------------------------------------------

CreationAsk AskBeforeCreating(const std::filesystem::path& chosen) {
    const Standing standing = WhatStandsAt(chosen);
    if (standing == Standing::Nothing) return {CreationAsk::Create, {}};
    if (standing == Standing::File)
        return {CreationAsk::Replace, "「" + chosen.string() +
                                          "」は既にあります。置き換えると、このファイルの今の内容は消えます。置き換えますか？"};
    return {CreationAsk::Refuse, "ファイルを作成できません: " + StandsInTheWay(chosen, standing) + "もう一度作成してください"};
}

Created CreateDataFile(Books& books, DataFolder& data, const std::filesystem::path& chosen, std::string_view userName) {
    // Comes before both the write-back and the new file, so a refused path leaves the disk and the
    // books untouched.
    data.checkSave(chosen);
    const auto name = data.dataFileAt(chosen);
    // A path outside the data files has no book behind it, so the bare file is all there is to do
    // and the empty result reports nothing.
    if (!name) {
        RewriteFile(chosen, "");
        return {};
    }
    // Must precede the write below, which would put an empty file where the held data belongs. The
    // early return leaves journalTakenUp and keptRegistrations unset, since the book's contents
    // did not change.
    if (auto said = WriteBackHeldFile(books, data, *name, DataFolder::OverDeleted::WriteBackOverReplaced))
        return {*said + "\n（空のファイルは作成していません）", std::nullopt, std::nullopt};

    // The file is written before any book is touched: if this throws, the book still holds what it
    // held.
    data.writeFile(*name, *name == files::userName ? OneLineFileBytes(userName, data.file(*name)) : std::string(),
                   "もう一度作成してください");

    Created created;
    if (const auto journal = JournalFileNamed(*name)) {
        // findJournal, not journal(), so that creating a file does not make a book. A journal not
        // made or not started is left alone, and the result then names no edition.
        Journal* book = books.findJournal(journal->edition);
        if (!book || !book->started()) return created;
        // Set ahead of the branch because both the counter and the journal route change what the
        // journal screen has to show.
        created.journalTakenUp = journal->edition;
        if (journal->counter) CounterFileReplaced(*book, data);
        else if (auto said = LoadJournal(*book, data)) created.message = std::move(*said);
        return created;
    }
    if (const auto registry = RegistryFileNamed(*name)) {
        RegistryBook* book = books.findRegistry(registry->first, registry->second);
        if (!book || !book->started()) return created;
        // Read before the take-up, which works on the same book and could change the answer. With
        // nothing unsaved, the message stays empty and the creation reports nothing.
        const bool unsaved = book->unsaved();
        TakeUpRegistryFile(*book, data, ReadRegistryFile(*book, data, false), true);
        if (unsaved) {
            created.keptRegistrations = registry;
            created.message = "ファイルを作成しました: " + data.file(*name).string() + "\n" +
                              std::string(RegistryTitle(registry->second)) +
                              "の、まだ保存していない登録はそのまま残しています";
        }
    }
    return created;
}

}  // namespace qurel::books
