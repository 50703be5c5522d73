#include "books/registry_book.h"

#include <cstdint>
#include <utility>

#include "base/failure.h"

namespace qurel::books {

RegistryBook::RegistryBook(Edition edition, Registry registry, CellTable born)
    : table(born), edition_(edition), registry_(registry), born_(std::move(born)) {}

// ---- the registry's file ---------------------------------------------------------------------

TableText ReadRegistryFile(const RegistryBook& book, DataFolder& data, bool missingAllowed) {
    TableText read = data.readTable(book.file(), missingAllowed);
    try {
        CheckTableFits(read, data.file(book.file()), book.table.rows() - 1, book.table.cols());
    } catch (const Failure&) {
        data.forget(book.file());
        throw;
    }
    return read;
}

void TakeUpRegistryFile(RegistryBook& book, DataFolder& data, const TableText& read, TableWatch* watch) {
    CellTable& table = book.table;
    const std::uint64_t before = table.revision();
    {
        WatchedStep step(watch);
        for (int row = 1; row < table.rows() && row < book.born_.rows(); ++row)
            for (int col = 0; col < table.cols() && col < book.born_.cols(); ++col)
                table.setText(row, col, book.born_.text(row, col));
        PasteIntoTable(read, data.file(book.file()), table);
    }
    data.tookUp(book.file(), table, before, read);
    book.unsaved = false;
}

void LoadRegistry(RegistryBook& book, DataFolder& data, bool missingAllowed, TableWatch* watch) {
    TakeUpRegistryFile(book, data, ReadRegistryFile(book, data, missingAllowed), watch);
}

void StartRegistry(RegistryBook& book, DataFolder& data, const TableText& read, TableWatch* watch) {
    TakeUpRegistryFile(book, data, read, watch);
    book.started = true;
}

}  // namespace qurel::books
