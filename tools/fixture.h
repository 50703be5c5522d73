#pragma once
// Fixtures of the end-to-end tests: data files written so that a person can read them, expanded to
// the real files before a run and compared with the real files after it. tests/e2e/README.md
// describes the forms; in short, a fixture F.KIND stands for the data file F.txt:
//
//   F.txt        the file's bytes as they are (kept where the bytes are the point)
//   F.lines      UTF-8, one line per file line; written in code page 932 with CR LF, nothing added
//   F.rows       a journal (data03ca, data03ca2): UTF-8, line k is table row k, cells joined by TAB;
//                an empty line is an empty row, "@N" alone on a line makes the next line row N, and
//                every row after the last line is empty. Written as the program writes the journal:
//                5999 rows, code page 932, CR LF.
//   F.book       one line naming a shared fixture in the books folder (e.g. "ledger_notax.rows"),
//                which then stands for F.txt
//   F.unchanged  (expected files only) F.txt is after the run what it was before it; a file that was
//                not seeded must still be missing
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qurel::fixture {

// A fixture that cannot be read or expanded, or a folder that cannot be used.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The journal shape of a data file: its cell count per row and its fixed row count; cells == 0 for
// a file that is not a journal.
struct JournalShape {
    int cells = 0;
    int rows = 0;
};
JournalShape JournalShapeOf(std::string_view dataFileName);

// The bytes of the data file `dataFileName` (e.g. "data03ca2.txt") from the fixture text of the kind
// "rows", "lines" or "txt". Refuses a row or line that code page 932 cannot hold, a CR in a UTF-8
// fixture, a journal row with the wrong number of cells and a journal beyond its last row.
std::string ExpandText(std::string_view text, std::string_view kind, std::string_view dataFileName);

// The bytes of the data file that the fixture file stands for (a .book is looked up in `books`).
std::string ExpandFile(const std::filesystem::path& fixture, std::string_view dataFileName,
                       const std::filesystem::path& books);

// "" when the actual bytes equal the expected ones; otherwise a message naming the first row (line)
// that differs, with both texts and the first column that differs.
std::string Difference(std::string_view expected, std::string_view actual, std::string_view dataFileName);

// The fixture text of the kind "rows" or "lines" that stands for the bytes. Throws when the bytes
// are not in that form (a .txt must keep them).
std::string FixtureText(std::string_view bytes, std::string_view dataFileName, std::string_view kind);
// "rows" for a journal file, else "lines".
std::string_view FixtureKindOf(std::string_view dataFileName);

// Writes the data file of every fixture in the folder into `data` (created when missing).
void Seed(const std::filesystem::path& fixtures, const std::filesystem::path& data,
          const std::filesystem::path& books);

// Compares the data folder with every expected fixture in the folder; `seeded` holds the files as
// they were before the run (for .unchanged). One message per file that differs; empty when all agree.
std::vector<std::string> Check(const std::filesystem::path& expected, const std::filesystem::path& data,
                               const std::filesystem::path& seeded, const std::filesystem::path& books);

}  // namespace qurel::fixture
