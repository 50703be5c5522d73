// Loading and saving a full journal: 5999 rows of 8 cells.
// Target: under 10 ms each (the journal is loaded whenever a menu opens it and saved at every posting).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/cell_table.h"
#include "bench_journal.h"
#include "books/table_file.h"

namespace {

namespace fs = std::filesystem;

// Row and column counts of the table; the header takes row 0, so the last entry is row 5999.
constexpr int kJournalRows = 6000;  // header row and 5999 entries
constexpr int kJournalCols = 8;

// Row 0 stays as the constructor left it. Rows 1 to 5999 get the same eight cells, with a grouped
// amount and full-width text among them.
void FillJournal(qurel::CellTable& journal) {
    static const char* const cells[kJournalCols] = {"123", "1231", "100", "現金", "700", "売上", "1,234,567",
                                                    "文房具代 ＡＢＣ商店"};
    for (int r = 1; r < journal.rows(); ++r)
        for (int c = 0; c < kJournalCols; ++c) journal.setText(r, c, cells[c]);
}

void BM_LoadJournal(benchmark::State& state) {
    qurel::bench::TempFolder folder("qurel-bench");
    const fs::path file = folder.file("data03ca.txt");
    {
        // The file is written once, outside the timed loop, and this table is gone before the one
        // that receives the loads is built.
        qurel::CellTable journal(kJournalRows, kJournalCols);
        FillJournal(journal);
        qurel::books::SaveTableToFile(file, journal);
    }
    qurel::CellTable journal(kJournalRows, kJournalCols);
    for (auto _ : state) {
        // The same table is refilled on each pass, so its construction is not timed, only the
        // reading and the replacing of its cells.
        qurel::books::ReplaceTableCells(qurel::books::ReadTableFile(file), file, journal);  // as the journal loads
        benchmark::DoNotOptimize(journal.text(kJournalRows - 1, kJournalCols - 1).data());
    }
    // Total bytes are passes times file size, which the benchmark turns into a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_LoadJournal)->Unit(benchmark::kMillisecond);

void BM_SaveJournal(benchmark::State& state) {
    qurel::bench::TempFolder folder("qurel-bench");
    const fs::path file = folder.file("data03ca.txt");
    qurel::CellTable journal(kJournalRows, kJournalCols);
    FillJournal(journal);
    for (auto _ : state) qurel::books::SaveTableToFile(file, journal);
    // The size is read after the loop because the file does not exist until the first save.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_SaveJournal)->Unit(benchmark::kMillisecond);

}  // namespace
