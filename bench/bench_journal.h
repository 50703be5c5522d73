#pragma once
// What the benchmarks share: a data folder of their own and the full journals they run on.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "accounts/edition.h"
#include "journal/journal_layout.h"
#include "ui/grid.h"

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

// Writes the entry into a journal grid of the edition, in row `row`, with the voucher number `row`.
inline void PutEntry(ui::Grid& grid, Edition edition, int row, const Entry& entry) {
    const auto& j = journal::JournalLayoutOf(edition);
    auto put = [&grid, row](int col, const std::string& text) {
        if (col != journal::kNoColumn && !text.empty()) grid.setText(row, col, text);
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

}  // namespace qurel::bench
