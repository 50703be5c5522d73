#pragma once
// What the benchmarks share: a data folder of their own, the full journals they run on and the road by
// which such a journal reaches the books (its file, loaded).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account_chart.h"
#include "base/cell_table.h"
#include "books/edition.h"
#include "books/journal.h"
#include "books/journal_layout.h"
#include "books/numbers.h"
#include "books/table_file.h"
#include "screens/system.h"

namespace qurel::bench {

// A folder below the temp folder, named for the benchmark and the process; it goes with everything in
// it when the benchmark ends.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(std::string_view name) const { return dir_ / name; }
    // Writes the bytes as the whole file.
    void write(std::string_view name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path dir_;
};

// The pseudo-random numbers a bench journal is drawn from: the same seed, the same journal.
class Random {
public:
    explicit Random(unsigned seed) : seed_(seed) {}
    unsigned next() {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) & 0xFFFFFFu;
    }

private:
    unsigned seed_;
};

// One entry of a bench journal; what stays empty is not written. The classes count only in the tax
// edition.
struct Entry {
    std::string date, debitCode, debitName, creditCode, creditName, amount, description;
    std::string debitClass, creditClass;
};

// Writes the entry into a journal table of the edition, in row `row`, with the voucher number `row`.
inline void PutEntry(CellTable& grid, books::Edition edition, int row, const Entry& entry) {
    const auto& j = books::JournalLayoutOf(edition);
    auto put = [&grid, row](int col, const std::string& text) {
        if (col != kNoColumn && !text.empty()) grid.setText(row, col, text);
    };
    put(j.voucher, std::to_string(row));
    put(j.date, entry.date);
    put(j.debitCode, entry.debitCode);
    put(j.debitName, entry.debitName);
    put(j.creditCode, entry.creditCode);
    put(j.creditName, entry.creditName);
    put(j.amount, entry.amount);
    put(j.description, entry.description);
    put(j.debitClass, entry.debitClass);
    put(j.creditClass, entry.creditClass);
}

inline constexpr int kJournalRows = 6000;  // the header row and 5999 entries

// A busy year in a journal table of the edition: every entry between two chart accounts, sales and
// purchases most often, dates over the whole year, every class.
inline void FillBusyYear(CellTable& grid, books::Edition edition) {
    std::vector<std::string> codes;
    for (const auto& account : accounts::kAccountChart) codes.push_back(std::to_string(account.code));
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税", "課税"};
    Random random(12345);
    for (int row = 1; row < kJournalRows; ++row) {
        Entry entry;
        switch (row % 4) {
            case 0: entry.debitCode = "100", entry.creditCode = "700"; break;  // cash sales
            case 1: entry.debitCode = "720", entry.creditCode = "410"; break;  // purchases on account
            default:
                entry.debitCode = codes[random.next() % codes.size()];
                entry.creditCode = codes[random.next() % codes.size()];
        }
        entry.date = std::to_string(101 + (row % 12) * 100 + row % 28);
        entry.amount = books::AmountText(100 + static_cast<int>(random.next() % 300000));
        if (edition == books::Edition::Tax) {
            entry.debitClass = classes[random.next() % 6];
            entry.creditClass = classes[random.next() % 6];
        }
        PutEntry(grid, edition, row, entry);
    }
}

// The journal table as the edition's journal file in the system's data folder, taken up by the books
// (books::LoadJournal) as the menus' journal button takes it up.
inline void LoadJournalFile(System& system, books::Edition edition, const CellTable& journal) {
    books::SaveTableToFile(system.data.file(books::JournalRulesOf(edition).journalFile), journal);
    books::LoadJournal(system.books.journal(edition), system.data);
}

}  // namespace qurel::bench
