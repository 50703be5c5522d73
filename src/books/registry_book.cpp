#include "books/registry_book.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace qurel::books {

RegistryBook::RegistryBook(Edition edition, Registry registry, CellTable born)
    : TableBook(files::RegistryFile(edition, registry), born), edition_(edition), registry_(registry),
      born_(std::move(born)) {}

// ---- the registry's file ---------------------------------------------------------------------

namespace {

// The check of RegistryFileChart: the file fits the registry's table.
void CheckRegistryFileFits(const RegistryBook& book, const DataFolder& data, const TableText& read) {
    CheckTableFits(read, data.file(book.file()), book.table().rows() - 1, book.table().cols());
}

}  // namespace

CellTable RegistryFileChart(const RegistryBook& book, const DataFolder& data, const TableText& read) {
    if (read.known()) throw ProgramError("a registry file's known bytes hold no lines to chart");
    CheckRegistryFileFits(book, data, read);
    CellTable chart = book.born_;
    PasteIntoTable(read, data.file(book.file()), chart);
    return chart;
}

TableText ReadRegistryFile(const RegistryBook& book, DataFolder& data, bool missingAllowed) {
    TableText read = data.readTable(book.file(), missingAllowed, book.version().loadedBytesHeld(book.table()));
    try {
        CheckRegistryFileFits(book, data, read);
    } catch (const Failure&) {
        data.forget(book.file());
        throw;
    }
    return read;
}

void TakeUpRegistryFile(RegistryBook& book, DataFolder& data, const TableText& read, bool keepRegistrations) {
    CellTable& table = book.table_;
    std::vector<CellWrite> registered;
    if (keepRegistrations)
        for (const auto& [row, col] : book.registered_) registered.push_back({row, col, table.text(row, col)});
    const std::uint64_t before = table.revision();
    WatchedStep step(book.watch_);
    // Bytes that the table holds already (its last load brought them, and nothing wrote it since)
    // leave it as it is: a load of them gives the very cells it holds.
    if (!read.known()) {
        const CellTable chart = RegistryFileChart(book, data, read);
        for (int row = 1; row < table.rows() && row < chart.rows(); ++row)
            for (int col = 0; col < table.cols() && col < chart.cols(); ++col)
                table.setText(row, col, chart.text(row, col));
    }
    book.version_.loaded(table, before, read.bytes());
    data.tookUp(book.file());
    book.unsaved_ = false;
    book.registered_.clear();
    // What was registered and not saved, over the file taken up: a registration since.
    if (!registered.empty()) Register(book, registered);
}

void LoadRegistry(RegistryBook& book, DataFolder& data, bool missingAllowed) {
    TakeUpRegistryFile(book, data, ReadRegistryFile(book, data, missingAllowed));
}

void StartRegistry(RegistryBook& book, DataFolder& data, const TableText& read) {
    TakeUpRegistryFile(book, data, read);
    book.started_ = true;
}

// ---- registrations and the save -------------------------------------------------------------

void Register(RegistryBook& book, const std::vector<CellWrite>& cells) {
    for (const auto& cell : cells) {
        book.table_.checkRow(cell.row);
        book.table_.checkCol(cell.col);
    }
    for (const auto& cell : cells) {
        book.table_.setText(cell.row, cell.col, FileCellText(cell.text));
        book.registered_.emplace(cell.row, cell.col);
    }
    book.unsaved_ = true;
}

BookWrite<RegistryBook> CheckRegistrySave(RegistryBook& book, const DataFolder& data, const RoadBack& road) {
    return CheckBookWrite(book, data, road, DataFolder::OverDeleted::WriteBack);
}

bool SaveRegistry(BookWrite<RegistryBook>&& write, DataFolder& data, const std::vector<CellWrite>& cells) {
    RegistryBook& book = write.book();
    const bool writtenBack = write.writesBack();
    std::move(write).commit(data, cells);
    book.unsaved_ = false;
    book.registered_.clear();
    return writtenBack;
}

bool SaveRegistry(RegistryBook& book, DataFolder& data, const RoadBack& road, const std::vector<CellWrite>& cells) {
    // The watch sees the save from its check on, a refused one too.
    WatchedStep step(book.watch());
    return SaveRegistry(CheckRegistrySave(book, data, road), data, cells);
}

std::optional<std::string> WriteBackHeldRegistry(const RegistryBook& book, DataFolder& data, DataFolder::OverDeleted over) {
    if (!data.writesBack(book.file(), over)) return std::nullopt;
    std::string said = WriteBackAsLastHeld(data, book.file(), std::string(RegistryTitle(book.registry())) + "の");
    // What was registered since the file was last taken up or saved is in no file: its save writes it.
    if (book.unsaved()) said += "\nその後の登録は、まだ保存されていません";
    return said;
}

CellTable RegistryChartOf(const RegistryBook& book, const DataFolder& data) {
    const auto path = data.file(book.file());
    if (data.deletedBehind(book.file())) return RegistryFileChart(book, data, TableTextOf(*data.held(book.file()), path));
    return RegistryFileChart(book, data, ReadTableFile(path, true));
}

bool HoldsWhatItsFileDoesNot(const RegistryBook& book, const DataFolder& data) {
    return book.unsaved() || data.deletedBehind(book.file());
}

}  // namespace qurel::books
