/*
 * Turns hand-written fixtures into the byte-exact data files a program reads, and tells where a
 * data file departs from the one expected. A fixture's extension picks its form and its stem the
 * data file; .rows and .lines are UTF-8 text encoded to code page 932, while .txt passes through
 * as raw bytes. Seed fills a data folder from fixtures, and Check expands the expected ones the
 * same way and compares them with what the folder holds afterwards. FixtureText goes the other
 * way, from data file to fixture text, and proves its result by expanding it again. Bad fixtures
 * end in an Error, whereas Check returns mismatches in data files as messages.
 */
#include "fixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "app/system.h"
#include "base/cell_table.h"
#include "books/cp932.h"
#include "books/journal_layout.h"
#include "books/table_file.h"

namespace qurel::fixture {

namespace fs = std::filesystem;

namespace {

// An empty-row gap longer than this is written as "@N" by FixtureText.
constexpr int kLongestWrittenGap = 4;

std::string Numbered(std::string_view text, long long n) {
    std::string out(text);
    out += std::to_string(n);
    return out;
}

// Binary mode hands over CR LF as it stands on every platform, which the comparison of line ends
// in Difference depends on.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close(), so that bytes still buffered and failing only at the final flush count
    // as a failure too.
    if (!out) throw Error("cannot write " + file.string());
}

// The lines of a UTF-8 fixture: split at LF; a last line without LF counts; no text, no lines.
std::vector<std::string_view> FixtureLines(std::string_view text) {
    // The expansion adds CR LF itself; a CR let through here would end up inside the line's last
    // cell or text.
    if (text.find('\r') != std::string_view::npos)
        throw Error("a CR in a UTF-8 fixture: write plain LF line ends (keep a .txt where line ends matter)");
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        // Without a last LF the line runs to the end of the text, and pos then passes text.size()
        // and ends the loop. "a\nb" gives two lines, "a\n" gives one and "a\n\n" gives two, the
        // second empty.
        if (lf == std::string_view::npos) lf = text.size();
        lines.push_back(text.substr(pos, lf - pos));
        pos = lf + 1;
    }
    return lines;
}

// The lines of a data file's bytes, each with its line end ("\r\n", "\n", a lone "\r" or none).
struct RawLine {
    // Both are views into the bytes given to RawLines, which must outlive them. Joined in order,
    // the texts and ends give back those bytes exactly.
    std::string_view text, end;
};
std::vector<RawLine> RawLines(std::string_view bytes) {
    std::vector<RawLine> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            lines.push_back({bytes.substr(pos), {}});
            break;
        }
        std::size_t next = stop + 1;
        // Only a CR directly before an LF takes it along as one line end: "a\r\r\nb" is "a" with a
        // lone CR, an empty line with CR LF, and "b" with no end.
        if (bytes[stop] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        lines.push_back({bytes.substr(pos, stop - pos), bytes.substr(stop, next - stop)});
        pos = next;
    }
    return lines;
}

// Reads "@" and one to seven digits as a row number, so "@12" gives 12. Anything else, a lone "@"
// included, is no directive and is treated as a row's content. The length limit keeps n at
// 9,999,999 or less, so the sum cannot overflow an int.
std::optional<int> RowDirective(std::string_view line) {
    if (line.size() < 2 || line[0] != '@' || line.size() > 8) return std::nullopt;
    int n = 0;
    for (char c : line.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// lineStart holds the byte offset in utf8 at which each line begins, in rising order, so that an
// offset can be turned back into the line number an author knows.
std::string Encoded(const std::string& utf8, std::string_view unit, const std::vector<std::size_t>& lineStart) {
    std::size_t bad = 0;
    std::optional<std::string> bytes = books::ToCp932(utf8, &bad);
    if (!bytes) {
        // The first start beyond the bad offset has, as its index, the bad line's number counted
        // from 1. With starts 0, 10 and 25 and a bad offset of 12, that is index 2, hence "row 2".
        auto it = std::upper_bound(lineStart.begin(), lineStart.end(), bad);
        throw Error(Numbered(std::string(unit) + " ", it - lineStart.begin()) +
                    ": a character that code page 932 cannot hold");
    }
    return *bytes;
}

std::string ExpandRows(std::string_view text, JournalShape shape) {
    // The rows go through a table and out as the journal save writes them.
    CellTable table(shape.rows + 1, shape.cells);
    // The number of the last row used, 0 before the first. Table row 0 stays unused, which is why
    // the table has one row more than the shape.
    int row = 0;
    bool directed = false;
    for (std::string_view line : FixtureLines(text)) {
        if (std::optional<int> target = RowDirective(line)) {
            // A target must lie beyond the last row used, so no row can be written twice or out of
            // order.
            if (*target <= row || *target > shape.rows)
                throw Error(Numbered("@", *target) + " after row " + std::to_string(row) + ": the rows go up, from 1 to " +
                            std::to_string(shape.rows));
            // One short of the target, because the next line counts row up before it is stored:
            // "@5" sets 4 and the line after it becomes row 5.
            row = *target - 1;
            directed = true;
            continue;
        }
        directed = false;
        if (++row > shape.rows)
            throw Error(Numbered("row ", row) + ": the journal holds " + std::to_string(shape.rows) + " rows");
        // An empty line still uses up its row number; the row just stays empty in the table. This
        // is how short gaps are written.
        if (line.empty()) continue;
        const auto cells = std::count(line.begin(), line.end(), '\t') + 1;
        if (cells != shape.cells)
            throw Error(Numbered("row ", row) + " has " + std::to_string(cells) + " cells; the journal has " +
                        std::to_string(shape.cells) + " (cells are separated by TAB)");
        table.pasteRow(row, line);
    }
    if (directed) throw Error("the last line is an @ line without its row");

    std::string utf8;
    std::vector<std::size_t> lineStart;
    lineStart.reserve(static_cast<std::size_t>(shape.rows));
    // Goes through the whole shape, not just the rows the text names, so the result has the
    // journal's full count of rows however short the fixture is.
    for (int r = 1; r <= shape.rows; ++r) {
        lineStart.push_back(utf8.size());
        utf8 += books::TableRowLine(table, r);
    }
    return Encoded(utf8, "row", lineStart);
}

std::string ExpandLines(std::string_view text) {
    std::string utf8;
    std::vector<std::size_t> lineStart;
    for (std::string_view line : FixtureLines(text)) {
        lineStart.push_back(utf8.size());
        utf8 += line;
        // Each line gets CR LF, the last one too. A data file with other line ends or an
        // unfinished last line therefore has no .lines form.
        utf8 += "\r\n";
    }
    return Encoded(utf8, "line", lineStart);
}

// What a fixture file stands for: its kind and the data file it stands for.
struct FixtureName {
    std::string kind;      // "txt", "lines", "rows", "book", "unchanged"
    std::string dataFile;  // e.g. "data03ca.txt"
};
FixtureName NameOf(const fs::path& fixture) {
    std::string ext = fixture.extension().string();
    if (ext.empty()) throw Error("a fixture without a kind: " + fixture.string());
    // "data03ca.rows" gives kind "rows" and data file "data03ca.txt"; substr(1) drops the
    // extension's dot.
    return {ext.substr(1), fixture.stem().string() + ".txt"};
}

// The shared fixture a .book names.
fs::path BookOf(const fs::path& bookFile, const fs::path& books) {
    std::string text = ReadAll(bookFile);
    // Only the first line counts; whatever follows it in the .book file is ignored.
    std::string name = text.substr(0, text.find('\n'));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
    // The name must be a plain file name: a "/" or a leading "." is refused, which rules out paths
    // such as "../x".
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with("."))
        throw Error(bookFile.string() + ": name a file of the books folder, such as notax_ledger.rows");
    fs::path book = books / name;
    if (!fs::is_regular_file(book)) throw Error(bookFile.string() + ": no book " + book.string());
    const std::string kind = NameOf(book).kind;
    // A book cannot be another .book, so one lookup is enough and no chain or loop of references
    // can arise.
    if (kind != "txt" && kind != "lines" && kind != "rows") throw Error(book.string() + ": a book is .rows, .lines or .txt");
    return book;
}

std::string Quoted(std::string_view text) {
    std::string out = "«";
    for (char c : text) {
        if (c == '\t') {
            out += "⇥";
        } else {
            out.push_back(c);
        }
    }
    return out + "»";
}

std::string EndName(std::string_view end) {
    if (end == "\r\n") return "CR LF";
    if (end == "\n") return "LF alone";
    if (end == "\r") return "CR alone";
    return "no line end";
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[4];
    // The unsigned type matters: as a negative char, a byte from 80 up would be widened with its
    // sign and print as FFFFFF.., which does not fit buf.
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty()) out.push_back(' ');
        out += buf;
    }
    return out;
}

// The first column where the two rows differ (cells split at TAB).
int FirstDifferingColumn(std::string_view a, std::string_view b) {
    // Counted from 0, as the number of TABs in the common beginning: "a\tb\tc" against "a\tb\tx"
    // gives 2. When one row is the beginning of the other, the result is the shorter row's last
    // column.
    int col = 0;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        if (a[i] == '\t') ++col;
        ++i;
    }
    return col;
}

std::vector<fs::path> FolderFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) throw Error("not a fixture file: " + entry.path().string());
        out.push_back(entry.path());
    }
    // A folder that cannot be opened yields an empty loop and sets ec, so without this test it
    // would pass for a folder with no fixtures.
    if (ec) throw Error("cannot read the folder " + folder.string() + " (" + ec.message() + ")");
    // The order of a directory listing is unspecified; sorting keeps the order of writing and of
    // messages the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// A name that is neither journal gets an empty shape, and callers take 0 cells to mean "no
// journal". The cell count is the last cell's index plus one, since cells count from 0.
JournalShape JournalShapeOf(std::string_view dataFileName) {
    // The description is a journal row's last cell.
    if (dataFileName == books::files::journal)
        return {books::kNoTaxJournalLayout.description + 1, books::kJournalEntryRows};
    if (dataFileName == books::files::taxJournal)
        return {books::kTaxJournalLayout.description + 1, books::kJournalEntryRows};
    return {};
}

std::string_view FixtureKindOf(std::string_view dataFileName) {
    return JournalShapeOf(dataFileName).cells > 0 ? "rows" : "lines";
}

std::string ExpandText(std::string_view text, std::string_view kind, std::string_view dataFileName) {
    if (kind == "txt") return std::string(text);
    if (kind == "lines") return ExpandLines(text);
    if (kind == "rows") {
        JournalShape shape = JournalShapeOf(dataFileName);
        if (shape.cells == 0) throw Error(std::string(dataFileName) + " is no journal: write its fixture as .lines");
        return ExpandRows(text, shape);
    }
    // The kinds "book" and "unchanged" end here as well: they point to other files, so ExpandFile
    // and Check must resolve them first.
    throw Error("unknown fixture kind ." + std::string(kind));
}

std::string ExpandFile(const fs::path& fixture, std::string_view dataFileName, const fs::path& books) {
    fs::path file = fixture;
    // From here on file is the book, so the kind and the error text come from it. dataFileName
    // stays the caller's, so the journal's shape follows the file being stood for, not the book's
    // name.
    if (NameOf(file).kind == "book") file = BookOf(file, books);
    try {
        return ExpandText(ReadAll(file), NameOf(file).kind, dataFileName);
    } catch (const Error& e) {
        throw Error(file.string() + ": " + e.what());
    }
}

std::string Difference(std::string_view expected, std::string_view actual, std::string_view dataFileName) {
    if (expected == actual) return {};
    const std::string unit = JournalShapeOf(dataFileName).cells > 0 ? "row" : "line";
    // The bytes differ and RawLines loses none, so the two lists differ as well. The search below
    // thus stops before the end of at least one list, and the entry each branch quotes exists.
    const std::vector<RawLine> want = RawLines(expected), got = RawLines(actual);
    std::size_t k = 0;
    while (k < want.size() && k < got.size() && want[k].text == got[k].text && want[k].end == got[k].end) ++k;
    std::string head = std::string(dataFileName) + " " + Numbered(unit + " ", static_cast<long long>(k + 1));
    // With 3 rows present and 5 expected, k is 3 and the message names row 4, the first one
    // missing.
    if (k == got.size())
        return head + ": the file ends after " + std::to_string(got.size()) + " " + unit + "s; " +
               std::to_string(want.size()) + " expected\n  expected: " + Quoted(books::FromCp932(want[k].text));
    if (k == want.size())
        return head + ": " + std::to_string(want.size()) + " " + unit + "s expected, the file goes on\n  actual:   " +
               Quoted(books::FromCp932(got[k].text));
    const RawLine &w = want[k], &g = got[k];
    if (w.text == g.text)
        return head + " ends with " + EndName(g.end) + "; " + EndName(w.end) + " expected\n  text:     " +
               Quoted(books::FromCp932(w.text));
    std::string wText = books::FromCp932(w.text), gText = books::FromCp932(g.text);
    std::string out = head + Numbered(", column ", FirstDifferingColumn(wText, gText)) + " differs\n  expected: " +
                      Quoted(wText) + "\n  actual:   " + Quoted(gText);
    // Code page 932 has more than one code for some characters, so different bytes can decode to
    // the same text; only the hex then shows the difference.
    if (wText == gText) out += "\n  (the bytes differ: expected " + Hex(w.text) + ", actual " + Hex(g.text) + ")";
    if (w.end != g.end) out += "\n  and it ends with " + EndName(g.end) + "; " + EndName(w.end) + " expected";
    return out;
}

std::string FixtureText(std::string_view bytes, std::string_view dataFileName, std::string_view kind) {
    if (kind != "lines" && kind != "rows") throw Error("a fixture text is .rows or .lines");
    std::string text;
    if (kind == "lines") {
        for (const RawLine& line : RawLines(bytes)) {
            text += books::FromCp932(line.text);
            text += '\n';
        }
    } else {
        const std::string_view emptyRowEnd = "\r\n";
        std::string emptyRow(static_cast<std::size_t>(JournalShapeOf(dataFileName).cells - 1), '\t');
        int written = 0, row = 0;
        for (const RawLine& line : RawLines(bytes)) {
            ++row;
            // Only an empty row ending in CR LF may be left out, because that is what expansion
            // puts back. Empty rows at the end need no mark at all, since ExpandRows fills up the
            // journal.
            if (line.text == emptyRow && line.end == emptyRowEnd) continue;
            // row - written - 1 is the number of empty rows skipped. After row 3, row 10 leaves 6
            // and is written as "@10"; row 6 leaves 2, written as two empty lines.
            if (row - written - 1 > kLongestWrittenGap) {
                text += Numbered("@", row) + "\n";
            } else {
                text.append(static_cast<std::size_t>(row - written - 1), '\n');
            }
            text += books::FromCp932(line.text);
            text += '\n';
            written = row;
        }
    }
    std::string again;
    try {
        again = ExpandText(text, kind, dataFileName);
    } catch (const Error&) {
        again.clear();
    }
    // Whatever the text form cannot carry, such as odd line ends, a wrong row count or characters
    // that do not convert back, shows up here as a difference, so a returned text always expands
    // to the same bytes.
    if (again != bytes)
        throw Error(std::string(dataFileName) + " is not in the ." + std::string(kind) + " form (" +
                    (again.empty() ? std::string("it cannot be written so") : Difference(again, bytes, dataFileName)) +
                    "); keep it as a .txt");
    return text;
}

void Seed(const fs::path& fixtures, const fs::path& data, const fs::path& books) {
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec) throw Error("cannot create " + data.string() + " (" + ec.message() + ")");
    for (const fs::path& fixture : FolderFiles(fixtures)) {
        FixtureName name = NameOf(fixture);
        // Seeding has no earlier state that "unchanged" could refer to.
        if (name.kind == "unchanged") throw Error(fixture.string() + ": .unchanged is for the expected files");
        WriteAll(data / name.dataFile, ExpandFile(fixture, name.dataFile, books));
    }
}

// An empty result means that all expected files match. Mismatches are collected so that one run
// reports them all, but a faulty fixture still throws. Only files named in expected are looked at;
// others in the data folder go unmentioned.
std::vector<std::string> Check(const fs::path& expected, const fs::path& data, const fs::path& seeded,
                               const fs::path& books) {
    std::vector<std::string> messages;
    for (const fs::path& fixture : FolderFiles(expected)) {
        FixtureName name = NameOf(fixture);
        const fs::path actual = data / name.dataFile;
        std::string want;
        if (name.kind == "unchanged") {
            // The seeded folder must still hold the files as they were before the run, as it is
            // the only record of what "unchanged" means.
            const fs::path before = seeded / name.dataFile;
            // A file that was not there before must still be absent: for it, "unchanged" means
            // that nothing was created.
            if (!fs::exists(before)) {
                if (fs::exists(actual)) messages.push_back(name.dataFile + " was written; it was to stay missing");
                continue;
            }
            want = ReadAll(before);
        } else {
            want = ExpandFile(fixture, name.dataFile, books);
        }
        if (!fs::is_regular_file(actual)) {
            messages.push_back(name.dataFile + " is missing");
            continue;
        }
        std::string diff = Difference(want, ReadAll(actual), name.dataFile);
        if (!diff.empty()) messages.push_back(diff + "\n  (expected: " + fixture.filename().string() + ")");
    }
    return messages;
}

}  // namespace qurel::fixture
