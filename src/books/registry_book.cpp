#include "books/registry_book.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace qurel::books {

RegistryBook::RegistryBook(Edition edition, Registry registry, CellTable born)
    : edition_(edition), registry_(registry), born_(std::move(born)), table_(born_) {}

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

RewriteCheck CheckRegistrySave(const RegistryBook& book, const DataFolder& data, const RoadBack& road) {
    return data.checkRewrite(book.file(), road, DataFolder::OverDeleted::WriteBack);
}

// What a save changes of a registry once its file has been checked, under the watch's step.
struct RegistrySteps {
    static bool save(RegistryBook& book, DataFolder& data, const RewriteCheck& checked,
                     const std::vector<CellWrite>& cells) {
        const bool deleted = data.deletedBehind(book.file());
        // A rewrite that fails leaves the file as it was, and so the table again.
        WriteCellsThen(book.table_, cells,
                       [&] { book.version_.saved(book.table_, data.rewriteTable(checked, book.table_)); });
        book.unsaved_ = false;
        book.registered_.clear();
        return deleted;
    }
};

bool SaveRegistry(RegistryBook& book, DataFolder& data, const RoadBack& road, const std::vector<CellWrite>& cells) {
    WatchedStep step(book.watch());
    return RegistrySteps::save(book, data, CheckRegistrySave(book, data, road), cells);
}

bool SaveRegistry(RegistryBook& book, DataFolder& data, const RewriteCheck& checked,
                  const std::vector<CellWrite>& cells) {
    WatchedStep step(book.watch());
    return RegistrySteps::save(book, data, checked, cells);
}

std::optional<std::string> WriteBackHeldRegistry(const RegistryBook& book, DataFolder& data, DataFolder::OverDeleted over) {
    const bool held = over == DataFolder::OverDeleted::WriteBackOverReplaced ? data.heldByNoFile(book.file())
                                                                              : data.deletedBehind(book.file());
    if (!held) return std::nullopt;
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
