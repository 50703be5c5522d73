/*
 * Moves a table's version on when a load or save brings other cells, and compares two recorded
 * versions of the books part by part.
 */
#include "books/books_version.h"

namespace qurel::books {

void TableVersion::loaded(const CellTable& table, std::uint64_t before, const std::optional<FileBytes>& bytes) {
    // Worked out before the assignments below, which overwrite the revision and bytes it compares.
    const bool again = stepped_ && before == revisionAfter_ && bytes == bytes_;
    if (!again) version_ = table.revision();
    stepped_ = true;
    loadedLast_ = true;
    revisionAfter_ = table.revision();
    bytes_ = bytes;
}

void TableVersion::saved(const CellTable& table, const FileBytes& bytes) {
    const bool again = stepped_ && bytes_ == bytes;
    // of() has to run before revisionAfter_ moves on, since it tells by the previous step's
    // revision whether anything wrote the table.
    if (!again) version_ = of(table);
    stepped_ = true;
    loadedLast_ = false;
    revisionAfter_ = table.revision();
    bytes_ = bytes;
}

BooksChange ChangeOfBooks(const BooksVersion& then, const BooksVersion& now) {
    return {.journal = then.journal != now.journal,
            .registries = then.registries != now.registries,
            .rates = then.rates != now.rates};
}

bool SameBooks(const BooksVersion& a, const BooksVersion& b) {
    const BooksChange change = ChangeOfBooks(a, b);
    return !change.journal && !change.registries && !change.rates;
}

}  // namespace qurel::books
