/*
 * Exercises the reading and writing of the books' table files: bytes written raw are loaded into a
 * CellTable, or a table is saved and the file's bytes compared. Table row 0 is the header and
 * stays out of the file, so line n of a file belongs to row n. Most loads go into a table filled
 * with the names of its places, which shows what a load left alone. Saves are also checked for
 * what they leave behind when they fail: the old bytes and no other entry in the folder. The tests
 * share one process-wide write-failure hook, which has to be cleared after use.
 */
#include "books/table_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/cell_table.h"

namespace qurel {
namespace {

namespace fs = std::filesystem;

// The text prefix followed by the number ("line7"). Built by appending: g++ 12 warns falsely about
// a literal added to a temporary string.
std::string Numbered(std::string_view prefix, int n, std::string_view suffix = "") {
    std::string s(prefix);
    s += std::to_string(n);
    s += suffix;
    return s;
}

// What Fill puts into a cell.
std::string Cell(int r, int c) { return Numbered(Numbered("r", r, "c"), c); }

// Gives each test an empty folder of its own and helpers that go round the code under test:
// WriteBytes and ReadBytes use plain streams, so an error in the books' reader cannot hide the
// same error in their writer.
class TableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder's name keeps parallel test processes apart, and this
        // counter keeps the tests of one process apart. With process 4711 the first test gets
        // "qurel-common-4711-0-" followed by its own name.
        static std::atomic<int> serial{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (Numbered(Numbered("qurel-common-", ::getpid(), "-"), serial++, "-") + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The hook outlives a test, and the hooks set here capture locals of the test body by
        // reference. Left in place it would make the next test's saves call into variables that
        // are gone.
        books::detail::SetWriteFailureHook({});
        std::error_code ec;
        // The error code overload does not throw, so a folder that cannot be removed does not turn
        // a passed test into a failed one.
        fs::remove_all(dir_, ec);
    }

    fs::path path(const std::string& name) const { return dir_ / name; }

    // Binary mode keeps CR and LF as given. The stream closes when the function returns, so the
    // bytes are in the file before the next step reads it.
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names whatever stands in the test's folder, subfolders and links included. A directory
    // iterator promises no order, so a comparison with a fixed list holds only for a folder of one
    // entry.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    // The file read and pasted into the table, as a registry's load does.
    static void Load(const fs::path& file, CellTable& cells) { books::PasteIntoTable(books::ReadTableFile(file), file, cells); }

    // Writes into every cell of the grid the name of its place ("r2c3"), header included.
    static void Fill(CellTable& grid) {
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) grid.setText(r, c, Cell(r, c));
    }

    // Runs f, which must fail with exactly this text.
    template <class F>
    static void ExpectFailure(F f, const std::string& text) {
        // ADD_FAILURE records and goes on without throwing, so the catch below does not swallow
        // it. An exception of another type leaves the function and fails the test by itself.
        try {
            f();
            ADD_FAILURE() << "no failure, expected: " << text;
        } catch (const Failure& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    }

    // Made by SetUp and removed with its contents by TearDown; path() builds the names of a test's
    // files under it.
    fs::path dir_;
};

TEST_F(TableFileTest, TableRowLineJoinsCellsByTab) {
    CellTable grid(3, 4);
    // Four cells give three TABs: they stand between cells and none follows the last one. An empty
    // row is therefore still a line of its own, which keeps the rows after it in place.
    EXPECT_EQ(books::TableRowLine(grid, 1), "\t\t\t\r\n");
    grid.setText(1, 0, "100");
    grid.setText(1, 2, "現金");
    EXPECT_EQ(books::TableRowLine(grid, 1), "100\t\t現金\t\r\n");
}

// A typed text stays in one cell of one row: the characters that split rows and cells are blanks.
TEST(FileCellText, KeepsOneCellOfOneRow) {
    // Each splitting character becomes one blank, so CR LF gives two.
    EXPECT_EQ(books::FileCellText("電話代\t２月\r\n分"), "電話代 ２月  分");
    // Blanks that were typed stay as they are, the full-width one and the one at the end included.
    EXPECT_EQ(books::FileCellText("摘　要 "), "摘　要 ");
    EXPECT_EQ(books::FileCellText(""), "");
}

TEST_F(TableFileTest, SaveWritesEveryRowButTheHeader) {
    // 26 rows are the header and 25 lines of the file. The header's text must not show up in the
    // bytes compared below.
    CellTable grid(26, 6);
    grid.setText(0, 0, "header");
    grid.setText(1, 0, "100");
    grid.setText(1, 1, "現　金");
    grid.setText(1, 5, "1,000");
    grid.setText(25, 3, "x");
    books::SaveTableToFile(path("data03ba.txt"), grid);

    std::string expected = "100\t\x8C\xBB\x81\x40\x8B\xE0\t\t\t\t1,000\r\n";
    // Rows 2 to 24 are empty but written, 23 lines of five TABs each. If they were skipped, the
    // "x" of row 25 would come back in row 2.
    for (int r = 2; r <= 24; ++r) expected += "\t\t\t\t\t\r\n";
    expected += "\t\t\tx\t\t\r\n";
    EXPECT_EQ(ReadBytes(path("data03ba.txt")), expected);
}

// With no row under the header the table has room for no line at all: the save gives zero bytes,
// and a first line with content is already one too many.
TEST_F(TableFileTest, SaveOfAHeaderOnlyTableWritesAnEmptyFile) {
    CellTable grid(1, 3);
    books::SaveTableToFile(path("t.txt"), grid);
    EXPECT_EQ(ReadBytes(path("t.txt")), "");
    WriteBytes(path("t.txt"), "x\r\n");
    ExpectFailure([&] { Load(path("t.txt"), grid); },
                  "ファイルの行数が表の行数を超えています（1 行目）: " + path("t.txt").string());
    EXPECT_EQ(grid.text(0, 0), "");
}

TEST_F(TableFileTest, LoadOfShortFileKeepsTheRowsBeyond) {
    std::string file;
    for (int i = 1; i <= 10; ++i) file += Numbered("a", i, "\tb\tc\td\te\tf\r\n");
    WriteBytes(path("t.txt"), file);
    CellTable grid(26, 6);
    Fill(grid);
    Load(path("t.txt"), grid);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.text(0, c), Cell(0, c));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(grid.text(r, 0), Numbered("a", r));
        EXPECT_EQ(grid.text(r, 5), "f");
    }
    // Ten lines reach rows 1 to 10. The load does not clear the rest, so a caller that wants those
    // rows empty or as born has to see to it before.
    for (int r = 11; r <= 25; ++r) EXPECT_EQ(grid.text(r, 3), Cell(r, 3));
    EXPECT_EQ(grid.rows(), 26);
    EXPECT_EQ(grid.cols(), 6);
}

TEST_F(TableFileTest, LoadOfTooLongFileFailsAfterFillingEveryRow) {
    std::string file;
    for (int i = 1; i <= 26; ++i) file += Numbered("line", i, "\r\n");
    WriteBytes(path("t.txt"), file);
    CellTable grid(26, 6);
    Fill(grid);
    ExpectFailure([&] { Load(path("t.txt"), grid); },
                  "ファイルの行数が表の行数を超えています（26 行目）: " + path("t.txt").string());
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(grid.text(r, 0), Numbered("line", r));
    EXPECT_EQ(grid.text(0, 0), "r0c0");
}

TEST_F(TableFileTest, EmptyLinesPastTheLastRowAreIgnored) {
    struct Case {
        const char* name;
        std::string tail;       // after two lines that fill both rows
        std::size_t failsAt;  // 0: loads
    };
    const Case cases[] = {
        {"CR LF CR LF", "\r\n\r\n", 0},
        {"LF LF LF", "\n\n\n", 0},
        {"content past the last row", "\r\nx\r\n", 4},
        {"content after empty lines", "\r\n\r\nx", 5},
        {"a TAB is content", "\t\r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path("t.txt"), "a\r\nb\r\n" + c.tail);
        CellTable grid(3, 2);
        Fill(grid);
        if (c.failsAt == 0) {
            Load(path("t.txt"), grid);
        } else {
            ExpectFailure([&] { Load(path("t.txt"), grid); },
                          "ファイルの行数が表の行数を超えています（" + std::to_string(c.failsAt) +
                              " 行目）: " + path("t.txt").string());
        }
        // Holds for the refused files too, as both rows were filled before the surplus line was
        // met.
        EXPECT_EQ(grid.text(1, 0), "a");
        EXPECT_EQ(grid.text(2, 0), "b");
    }
}

TEST_F(TableFileTest, AFileThatIsNotCodePage932IsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t line;
        const char* why;
    };
    // Only the start of each reason is given, because the comparison below asks whether the
    // message begins with the wanted text.
    const char* utf8 = "UTF-8 で保存されています";
    const char* undecodable = "コードページ932 の文字として読めないバイトがあります";
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" "100\t\r\n", 1, utf8},
        {"UTF-8 text", "100\tcash\r\n110\t\xE7\x8F\xBE\xE9\x87\x91\r\n", 2, utf8},
        {"UTF-8 text with LF", "a\nb\n\xE7\x8F\xBE\n", 3, utf8},
        {"undecodable byte", "a\r\nb\r\n\x80x\r\n", 3, undecodable},
        {"lead byte at the end", "a\r\n\x8C", 2, undecodable},
        {"lead byte before CR LF", "a\x8C\r\nb\r\n", 1, undecodable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path("t.txt"), c.bytes);
        const std::string wanted = "ファイルを読み込めません: " + path("t.txt").string() + " (" +
                                   std::to_string(c.line) + " 行目: " + c.why;
        CellTable grid(6, 2);
        Fill(grid);
        try {
            Load(path("t.txt"), grid);
            ADD_FAILURE() << "loaded";
        } catch (const Failure& e) {
            // rfind from position 0 finds the text only at the very start, so this is a test for
            // "begins with".
            EXPECT_EQ(std::string(e.what()).rfind(wanted, 0), 0u) << e.what();
        }
        for (int r = 1; r < 6; ++r) EXPECT_EQ(grid.text(r, 0), Cell(r, 0));  // nothing pasted
        EXPECT_THROW(books::ReadFirstLineOrEmpty(path("t.txt")), Failure);
    }
    // Code page 932 text that only looks like UTF-8 of two-byte characters (half-width katakana
    // pairs) and text of the extensions load as they are.
    WriteBytes(path("t.txt"), "\xC3\xA9\t\x87\x40\r\n");
    // As UTF-8 the bytes C3 A9 would be one accented letter, but in code page 932 each is a
    // katakana of its own. A two-byte sequence is therefore no proof of UTF-8, and refusing it
    // would turn away good files.
    CellTable grid(2, 2);
    Load(path("t.txt"), grid);
    EXPECT_EQ(grid.rowText(1), "ﾃｩ\t①");
}

// The check looks at every byte, wherever it falls after a run of plain (ASCII) bytes: a lone high
// byte that does not decode, or a three-byte UTF-8 character, right after k plain bytes, for every k
// up to past two eight-byte words, with plain bytes after it. The lone byte is refused at its own
// line, before the UTF-8 text on the line after it; the UTF-8 character as UTF-8.
TEST_F(TableFileTest, AByteThatIsNotCodePage932IsFoundAfterAnyRunOfPlainBytes) {
    const std::string utf8 = "UTF-8 で保存されています。コードページ932（シフトJIS）で保存してください";
    const std::string undecodable = "コードページ932 の文字として読めないバイトがあります";
    const std::string plain = "100\tcash 1,000\tabcdefghij";  // 25 plain bytes
    // The plain bytes after the bad one matter as well: a check that takes eight bytes at a time
    // must not let a plain word that follows hide what came before it.
    const std::string after = "\tsale 2,000 xy\r\n";  // more plain bytes than a word holds, then the line end
    struct Case {
        const char* what;
        std::string bytes;  // what comes right after the plain run
        std::size_t line;
        // A reference, so the two texts above must be declared before the cases and outlive them.
        const std::string& why;
    };
    // The bytes E7 8F BE also read as code page 932, a two-byte character and a half-width
    // katakana, so decoding alone would accept them; the check for UTF-8 has to find them. In the
    // first case both faults are present, and the one on the earlier line is reported.
    const Case cases[] = {
        {"a lone high byte", "\x80" + after + "\xE7\x8F\xBE\xE9\x87\x91\r\n", 1, undecodable},
        {"a three-byte UTF-8 character", "\xE7\x8F\xBE" + after, 1, utf8},
    };
    for (const auto& c : cases)
        for (std::size_t k = 0; k <= 17; ++k) {
            SCOPED_TRACE(std::string(c.what) + " after " + std::to_string(k) + " plain bytes");
            WriteBytes(path("t.txt"), plain.substr(0, k) + c.bytes);
            ExpectFailure([&] { books::ReadTableFile(path("t.txt")); },
                          "ファイルを読み込めません: " + path("t.txt").string() + " (" + std::to_string(c.line) +
                              " 行目: " + c.why + ")");
        }
}

TEST_F(TableFileTest, FieldsReplaceCellsFromColumnZero) {
    struct Case {
        std::string line;
        std::vector<std::string> row;
    };
    // A line overwrites as many cells as it has fields, and an empty field empties its cell. An
    // empty line counts as one empty field, so it clears column 0 and leaves the others.
    // "a\tb\tc\t\t" has five fields: the fourth clears column 3, the fifth lies beyond the table
    // and is dropped.
    const Case cases[] = {
        {"a\tb", {"a", "b", "r1c2", "r1c3"}},
        {"a", {"a", "r1c1", "r1c2", "r1c3"}},
        {"", {"", "r1c1", "r1c2", "r1c3"}},
        {"\t\t", {"", "", "", "r1c3"}},
        {"a\tb\tc\td", {"a", "b", "c", "d"}},
        {"a\tb\tc\t\t", {"a", "b", "c", ""}},
        {"a\tb\tc\td\t", {"a", "b", "c", "d"}},      // empty fields beyond the last column are dropped
        {"a\tb\tc\td\t\t\t", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteBytes(path("t.txt"), c.line + "\r\n");
        CellTable grid(3, 4);
        Fill(grid);
        Load(path("t.txt"), grid);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(grid.text(1, col), c.row[static_cast<std::size_t>(col)]);
        EXPECT_EQ(grid.text(2, 0), "r2c0");
    }
}

TEST_F(TableFileTest, LineEndsWhenReading) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;  // column 0 of rows 1, 2, ...
    };
    // CR, LF and CR LF each end one line. In "a\r\r\n" the first CR ends "a", and the CR LF after
    // it ends an empty second line. A line end at the end of the file opens no further line: "a\n"
    // is one line, "a\n\n" two, and zero bytes are none.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"trailing empty line", "a\r\n\r\n", {"a", ""}},
        {"lone LF ends a line", "a\nb\r\nc", {"a", "b", "c"}},
        {"LF only, as edited on Linux", "a\nb\n", {"a", "b"}},
        {"lone CR ends a line", "a\rb\r\n", {"a", "b"}},
        {"CR at the end", "a\r", {"a"}},
        {"CR then CR LF", "a\r\r\n", {"a", ""}},
        {"only CR LF", "\r\n", {""}},
        {"zero bytes", "", {}},
        {"LF at the end", "a\n", {"a"}},
        {"LF LF", "a\n\n", {"a", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path("t.txt"), c.bytes);
        CellTable grid(5, 2);
        Fill(grid);
        Load(path("t.txt"), grid);
        for (int r = 1; r < 5; ++r) {
            std::size_t i = static_cast<std::size_t>(r - 1);
            // Rows past the last line must still hold their place names. Column 1 keeps its own in
            // every row, as none of these lines has a second field.
            EXPECT_EQ(grid.text(r, 0), i < c.lines.size() ? c.lines[i] : Cell(r, 0)) << r;
            EXPECT_EQ(grid.text(r, 1), Cell(r, 1));
        }
    }
}

TEST_F(TableFileTest, LoadDecodesCodePage932) {
    // The second byte of the full-width blank, 40, is "@" when read alone, so the bytes have to be
    // taken in pairs from the lead byte on. B1 is a character by itself.
    WriteBytes(path("t.txt"), "100\t\x8C\xBB\x81\x40\x8B\xE0\t\xB1\r\n");
    CellTable grid(4, 3);
    Load(path("t.txt"), grid);
    EXPECT_EQ(grid.text(1, 0), "100");
    EXPECT_EQ(grid.text(1, 1), "現　金");
    EXPECT_EQ(grid.text(1, 2), "ｱ");
}

// A line with text beyond the grid's last column has a TAB too many (an editor's slip, a TAB typed
// into a cell): pasted, its cells would stand one column off. Each road that pastes a table refuses
// it at that line before it empties or pastes anything; empty fields beyond the last column (a
// line ending in a TAB) are dropped. Tables of the journals' and the registries' widths.
TEST_F(TableFileTest, TextBeyondTheLastColumnIsRefusedBeforeAnythingIsPasted) {
    // The rows are those under the header; the table made below gets one more. The smallest shape
    // has 12, so the eleven lines of the file fit everywhere and only the width can be refused.
    struct Shape {
        const char* file;
        int rows, cols;
    };
    const Shape shapes[] = {{"journal", 12, 8}, {"tax journal", 12, 10}, {"balance sheet", 25, 6},
                            {"tax balance sheet", 25, 8}, {"income statement", 45, 3}, {"tax income statement", 45, 4}};
    struct Place {
        const char* name;
        int line;  // the line that has the surplus
        bool lineEnd;
    };
    const Place places[] = {{"first line", 1, true}, {"a middle line", 5, true}, {"last line, no line end", 11, false}};
    struct Surplus {
        const char* name;
        std::string text;  // after the line's last cell
        bool refused;
    };
    // A single blank beyond the last column counts as text and is refused, while any number of
    // empty fields there is let through. Empty fields before the text do not excuse it.
    const Surplus surpluses[] = {{"a TAB and text", "\tx", true},      {"a TAB and a blank", "\t ", true},
                                 {"empty fields, then text", "\t\t\tx", true}, {"one TAB", "\t", false},
                                 {"three TABs", "\t\t\t", false}};
    // The line's fields named by line and column, such as "f5c0", TAB, "f5c1". The names differ
    // from those Fill puts in, so pasted and untouched cells can be told apart.
    auto cells = [](int line, int cols) {
        std::string text;
        for (int c = 0; c < cols; ++c) text += (c > 0 ? "\t" : "") + Numbered(Numbered("f", line, "c"), c);
        return text;
    };
    using Paste = std::function<void(const fs::path&, CellTable&)>;
    const std::pair<const char*, Paste> roads[] = {
        {"PasteIntoTable", [](const fs::path& f, CellTable& g) { books::PasteIntoTable(books::ReadTableFile(f), f, g); }},
        {"ReplaceTableCells", [](const fs::path& f, CellTable& g) { books::ReplaceTableCells(books::ReadTableFile(f), f, g); }},
        {"CheckTableFits",
         [](const fs::path& f, CellTable& g) {
             // The check takes bare counts instead of a table, so the header row has to be taken
             // off here.
             books::CheckTableFits(books::ReadTableFile(f), f, g.rows() - 1, g.cols());
         }},
    };
    for (const auto& shape : shapes)
        for (const auto& place : places)
            for (const auto& surplus : surpluses)
                for (const auto& road : roads) {
                    const Paste& paste = road.second;
                    SCOPED_TRACE(std::string(shape.file) + ", " + place.name + ", " + surplus.name + ", " + road.first);
                    std::string file;
                    for (int line = 1; line <= 11; ++line) {
                        file += cells(line, shape.cols);
                        if (line == place.line) file += surplus.text;
                        // Only the last line can go without its line end, and only in the place
                        // that asks for it; the surplus is then the very end of the file.
                        if (line < 11 || place.lineEnd) file += "\r\n";
                    }
                    WriteBytes(path("t.txt"), file);
                    CellTable grid(shape.rows + 1, shape.cols);
                    Fill(grid);
                    if (!surplus.refused) {
                        paste(path("t.txt"), grid);
                        // The check alone writes no cell, so there is no pasted row to compare.
                        // The name is made a string because comparing the bare pointers would not
                        // compare the texts.
                        if (std::string(road.first) != "CheckTableFits") {
                            EXPECT_EQ(grid.rowText(place.line), cells(place.line, shape.cols));
                        }
                        continue;
                    }
                    ExpectFailure([&] { paste(path("t.txt"), grid); },
                                  "ファイルを読み込めません: " + path("t.txt").string() + " (" + std::to_string(place.line) +
                                      " 行目: 項目が表の " + std::to_string(shape.cols) +
                                      " 列より多くあります。TAB の数を確かめてください)");
                    for (int r = 1; r <= shape.rows; ++r) EXPECT_EQ(grid.text(r, 0), Cell(r, 0)) << r;  // none pasted
                }
}

// A cell that holds a TAB (the program stores none) is saved as it is and comes back a field too
// many: the load refuses it.
TEST_F(TableFileTest, TabInACellIsRefusedWhenItComesBack) {
    CellTable grid(2, 4);
    grid.setText(1, 0, "a\tb");
    grid.setText(1, 1, "c");
    grid.setText(1, 2, "d");
    grid.setText(1, 3, "e");
    books::SaveTableToFile(path("t.txt"), grid);
    // The saved line has five fields for a table of four columns: the TAB inside the first cell
    // looks just like one between cells.
    EXPECT_EQ(ReadBytes(path("t.txt")), "a\tb\tc\td\te\r\n");
    CellTable loaded(2, 4);
    EXPECT_THROW(Load(path("t.txt"), loaded), Failure);
    EXPECT_EQ(loaded.rowText(1), "\t\t\t");
}

TEST_F(TableFileTest, SaveThenLoadGivesEveryCellBack) {
    const std::string texts[] = {"",           "123",      "1,234,567", "現　金",         "文房具代 ＡＢＣ商店",
                                 "ｶﾞｲﾄﾞ",      "①②Ⅲ㈱",   "髙橋",      "-1,200",         "a b  c ",
                                 "\"quoted\"", "back\\sl", "～",        "\xEE\x80\x80"};  // a user-defined character
    CellTable grid(8, 10);
    std::size_t k = 0;
    // 70 cells take the 14 texts five times over. As a row holds 10 cells, each round starts at
    // another column, so a text is tried in different places of a line.
    for (int r = 1; r < 8; ++r)
        for (int c = 0; c < 10; ++c) grid.setText(r, c, texts[k++ % std::size(texts)]);
    books::SaveTableToFile(path("t.txt"), grid);
    CellTable loaded(8, 10);
    Load(path("t.txt"), loaded);
    for (int r = 1; r < 8; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(loaded.text(r, c), grid.text(r, c)) << r << "," << c;
}

// A look-alike may come back as another character after the first save, so the texts are not
// compared with what was typed. What must hold is that the second save gives the same bytes as the
// first; otherwise a file would change each time it is loaded and saved.
TEST_F(TableFileTest, LookAlikeCharactersSettleAfterOneSave) {
    CellTable grid(2, 2);
    grid.setText(1, 0, "〜");  // wave dash: stored as the code that reads back as full-width tilde
    grid.setText(1, 1, "¥");
    books::SaveTableToFile(path("t.txt"), grid);
    const std::string first = ReadBytes(path("t.txt"));
    CellTable loaded(2, 2);
    Load(path("t.txt"), loaded);
    books::SaveTableToFile(path("t.txt"), loaded);
    EXPECT_EQ(ReadBytes(path("t.txt")), first);
    Load(path("t.txt"), grid);
    EXPECT_EQ(grid.rowText(1), loaded.rowText(1));
}

TEST_F(TableFileTest, MissingFileOrFolder) {
    CellTable grid(3, 2);
    Fill(grid);
    const fs::path inMissingFolder = path("nowhere") / "t.txt";
    // The two readers differ here: a table that is missing is a failure, a one-line file that is
    // missing is an empty text. A caller of the second cannot tell a missing file from an empty
    // one.
    for (const fs::path& file : {path("missing.txt"), inMissingFolder}) {
        ExpectFailure([&] { Load(file, grid); }, "ファイルが見つかりません: " + file.string());
        EXPECT_EQ(books::ReadFirstLineOrEmpty(file), "");
    }
    EXPECT_EQ(grid.rowText(1), "r1c0\tr1c1");
    // Reading must not create the folder it looks in; that is left to the first write.
    EXPECT_FALSE(fs::exists(path("nowhere")));
}

// What stands under a name, through any links: nothing (a missing folder on the way, a link whose
// target is gone), a file, a folder, or another kind of entry (a pipe), each told apart.
TEST_F(TableFileTest, WhatStandsAtTellsNothingAFileAFolderAndAnotherEntryApart) {
    WriteBytes(path("file.txt"), "x");
    fs::create_directory(path("folder"));
    // Opening a pipe for reading waits until somebody writes to it, so the kind of entry has to be
    // found without opening it. The test stops here if the pipe cannot be made, since the cases
    // below depend on it.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // A relative target is resolved from the folder of the link, not from the working directory,
    // so the bare name is enough.
    fs::create_symlink("file.txt", path("to-file"));
    fs::create_symlink("folder", path("to-folder"));
    fs::create_symlink("pipe", path("to-pipe"));
    fs::create_symlink("gone.txt", path("dangling"));
    const std::pair<fs::path, books::Standing> cases[] = {
        {path("missing.txt"), books::Standing::Nothing}, {path("nowhere") / "t.txt", books::Standing::Nothing},
        {path("dangling"), books::Standing::Nothing},    {path("file.txt"), books::Standing::File},
        {path("to-file"), books::Standing::File},        {path("folder"), books::Standing::Folder},
        {path("to-folder"), books::Standing::Folder},    {path("pipe"), books::Standing::Other},
        {path("to-pipe"), books::Standing::Other},
    };
    for (const auto& [at, standing] : cases) {
        SCOPED_TRACE(at.string());
        EXPECT_EQ(books::WhatStandsAt(at), standing);
    }
}

TEST_F(TableFileTest, ReadingADirectoryFails) {
    fs::create_directory(path("d"));
    CellTable grid(2, 2);
    EXPECT_THROW(Load(path("d"), grid), Failure);
    // A folder under the name is not the same as nothing there: the reader that forgives a missing
    // file still fails on this.
    EXPECT_THROW(books::ReadFirstLineOrEmpty(path("d")), Failure);
}

TEST_F(TableFileTest, ReadFirstLine) {
    struct Case {
        std::string bytes;
        std::string line;
    };
    // The first line is returned even when it is empty, without looking on for one with text, and
    // the blanks at its end are kept. Each of the three line ends closes it, and so does the end
    // of the file.
    const Case cases[] = {
        {"name\r\nsecond line\r\n", "name"},
        {"\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59\r\n", "山田　太郎"},
        {"\r\n", ""},
        {"\r\nsecond\r\n", ""},
        {"8", "8"},
        {"8  ", "8  "},
        {"a\rb", "a"},
        {"a\nb\r\n", "a"},
        {"\n", ""},
    };
    for (const auto& c : cases) {
        WriteBytes(path("one.txt"), c.bytes);
        EXPECT_EQ(books::ReadFirstLineOrEmpty(path("one.txt")), c.line);
    }
}

TEST_F(TableFileTest, ReadFirstLineOfZeroBytes) {
    WriteBytes(path("one.txt"), "");
    EXPECT_EQ(books::ReadFirstLineOrEmpty(path("one.txt")), "");
    CellTable grid(3, 2);
    Fill(grid);
    Load(path("one.txt"), grid);
    // Zero bytes are no line at all, so row 1 keeps even its column 0; a file of one CR LF would
    // have emptied it.
    EXPECT_EQ(grid.rowText(1), "r1c0\tr1c1");
}

TEST_F(TableFileTest, OneLineAndTextFiles) {
    books::WriteOneLineFile(path("data03aa.txt"), "山田　太郎");
    EXPECT_EQ(ReadBytes(path("data03aa.txt")), "\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59\r\n");
    EXPECT_EQ(books::ReadFirstLineOrEmpty(path("data03aa.txt")), "山田　太郎");
    books::WriteOneLineFile(path("data03no.txt"), "");
    // An empty text is still written as a line, two bytes long. WriteTextFile below adds no line
    // end, so there an empty text is an empty file.
    EXPECT_EQ(ReadBytes(path("data03no.txt")), "\r\n");
    EXPECT_EQ(books::ReadFirstLineOrEmpty(path("data03no.txt")), "");

    books::WriteTextFile(path("made.txt"), "現金");
    EXPECT_EQ(ReadBytes(path("made.txt")), "\x8C\xBB\x8B\xE0");
    EXPECT_EQ(books::ReadFirstLineOrEmpty(path("made.txt")), "現金");
    CellTable grid(3, 2);
    Fill(grid);
    Load(path("made.txt"), grid);
    EXPECT_EQ(grid.rowText(1), "現金\tr1c1");
    EXPECT_EQ(grid.rowText(2), "r2c0\tr2c1");

    books::WriteTextFile(path("empty.txt"), "");
    EXPECT_EQ(ReadBytes(path("empty.txt")), "");
    EXPECT_TRUE(fs::exists(path("empty.txt")));
}

TEST_F(TableFileTest, RewriteReplacesALongerFile) {
    // The old file is far longer than the new text: if its bytes were overwritten from the start
    // without being cut, thousands of them would remain after "5".
    WriteBytes(path("t.txt"), std::string(10000, 'x'));
    books::WriteOneLineFile(path("t.txt"), "5");
    EXPECT_EQ(ReadBytes(path("t.txt")), "5\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.txt"});
}

// The message names the first such cell in row order, with its line in the file and its column
// counted from 1: row 3, index 1 is "3 行 2 列". Once that cell is emptied, row 4, index 3 is next
// and reads "4 行 4 列".
TEST_F(TableFileTest, UnholdableCharacterRefusesTheSave) {
    WriteBytes(path("t.txt"), "old\r\n");
    CellTable grid(5, 4);
    grid.setText(1, 0, "ok");
    grid.setText(3, 0, "a\tb");  // a TAB inside a cell does not shift the column named
    grid.setText(3, 1, "x€");
    grid.setText(4, 3, "😀");
    ExpectFailure([&] { books::SaveTableToFile(path("t.txt"), grid); },
                  "保存できない文字があります（3 行 2 列）: " + path("t.txt").string());
    EXPECT_EQ(ReadBytes(path("t.txt")), "old\r\n");

    grid.setText(3, 1, "");
    ExpectFailure([&] { books::SaveTableToFile(path("new.txt"), grid); },
                  "保存できない文字があります（4 行 4 列）: " + path("new.txt").string());
    // The text is converted before the file is made, so a refused save leaves no empty file under
    // a new name.
    EXPECT_FALSE(fs::exists(path("new.txt")));

    // A file of one text has no cells, so its message gives no place.
    ExpectFailure([&] { books::WriteOneLineFile(path("t.txt"), "caf\u00E9"); },
                  "保存できない文字があります: " + path("t.txt").string());
    ExpectFailure([&] { books::WriteTextFile(path("t.txt"), "caf\u00E9"); },
                  "保存できない文字があります: " + path("t.txt").string());
    EXPECT_EQ(ReadBytes(path("t.txt")), "old\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.txt"});
}

// A save that breaks off leaves the old file whole and no temporary file behind.
TEST_F(TableFileTest, FailedSaveKeepsTheOldFile) {
    const std::string old = "old\tjournal\r\n";
    CellTable journal(6000, 8);
    for (int r = 1; r < 6000; ++r)
        for (int c = 0; c < 8; ++c) journal.setText(r, c, "文房具代 ＡＢＣ商店");

    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"table", [&] { books::SaveTableToFile(path("t.txt"), journal); }},
        {"one-line", [&] { books::WriteOneLineFile(path("t.txt"), "123"); }},
        {"text", [&] { books::WriteTextFile(path("t.txt"), "123"); }},
        {"empty text", [&] { books::WriteTextFile(path("t.txt"), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path("t.txt"), old);
        std::size_t failedAt = 0;
        // The hook is asked with the count of bytes written so far, and true makes the write fail.
        // It is asked for an empty text too, since that save must fail as well.
        books::detail::SetWriteFailureHook([&](std::size_t written) {
            failedAt = written;
            return true;
        });
        try {
            c.write();
            ADD_FAILURE() << "the save went through";
        } catch (const Failure& e) {
            // The text ends before the cause in brackets, which is left uncompared.
            EXPECT_EQ(std::string(e.what()).rfind("ファイルに書き込めません: " + path("t.txt").string() + " (", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(ReadBytes(path("t.txt")), old);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.txt"});
        // Cleared within the loop, because the hook refers to failedAt, which ends with this
        // round.
        books::detail::SetWriteFailureHook({});
        if (std::string(c.name) == "table") {
            EXPECT_GT(failedAt, 0u) << "broke off after part of the file";
        }
    }
    // Without the hook the same save goes through.
    books::SaveTableToFile(path("t.txt"), journal);
    // Each cell is 19 bytes in code page 932: 8 for four wide characters, 1 for the blank, 10 for
    // five more. With 7 TABs and 2 bytes of line end a row is 161 bytes, and 5999 rows make
    // 965,839.
    EXPECT_EQ(ReadBytes(path("t.txt")).size(), 5999u * (8 * 19 + 7 + 2));
}

TEST_F(TableFileTest, BreaksOffPartWayThroughALargeFile) {
    CellTable journal(6000, 8);
    for (int r = 1; r < 6000; ++r) journal.setText(r, 7, std::string(100, 'x'));
    std::vector<std::size_t> chunks;
    books::detail::SetWriteFailureHook([&](std::size_t written) {
        chunks.push_back(written);
        // The first piece goes through and the second fails, so part of the new text has been
        // written when the save breaks off. The hook stays set until TearDown; no later step here
        // saves through the books.
        return chunks.size() == 2;
    });
    WriteBytes(path("t.txt"), "old\r\n");
    EXPECT_THROW(books::SaveTableToFile(path("t.txt"), journal), Failure);
    ASSERT_EQ(chunks.size(), 2u);
    // A row is 100 letters, 7 TABs and 2 bytes of line end, 109 in all, and 653,891 for the file.
    EXPECT_LT(chunks[1], 5999u * 109) << "the file was cut off before its end";
    EXPECT_EQ(ReadBytes(path("t.txt")), "old\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.txt"});
}

TEST_F(TableFileTest, FirstWriteCreatesTheFolder) {
    CellTable grid(2, 2);
    grid.setText(1, 0, "a");
    // Two levels are missing, and both are made. The other two writers are tried below with
    // folders of their own.
    books::SaveTableToFile(path("a") / "b" / "t.txt", grid);
    EXPECT_EQ(ReadBytes(path("a") / "b" / "t.txt"), "a\t\r\n");
    books::WriteOneLineFile(path("c") / "one.txt", "1");
    EXPECT_EQ(ReadBytes(path("c") / "one.txt"), "1\r\n");
    books::WriteTextFile(path("d") / "made.txt", "x");
    EXPECT_EQ(ReadBytes(path("d") / "made.txt"), "x");
}

TEST_F(TableFileTest, WritingOverADirectoryFails) {
    // The folder has something in it, so a save that cleared it out of the way would lose data;
    // the check below looks for what was inside.
    fs::create_directories(path("t.txt") / "inside");
    CellTable grid(2, 2);
    EXPECT_THROW(books::SaveTableToFile(path("t.txt"), grid), Failure);
    EXPECT_TRUE(fs::is_directory(path("t.txt") / "inside"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.txt"});
    // A file standing where the folder should be.
    WriteBytes(path("f"), "");
    // The missing-folder step cannot help here, because a file already has the folder's name, and
    // the write must report it.
    EXPECT_THROW(books::WriteOneLineFile(path("f") / "one.txt", "1"), Failure);
}

TEST_F(TableFileTest, RewriteKeepsThePermissions) {
    WriteBytes(path("t.txt"), "old\r\n");
    fs::permissions(path("t.txt"), fs::perms::owner_read | fs::perms::owner_write);
    books::WriteOneLineFile(path("t.txt"), "new");
    // Owner read and write alone is narrower than what a new file commonly gets, so the check
    // shows that the old file's permissions were carried over and not left to the default. The
    // mask drops bits outside the permission set.
    EXPECT_EQ(fs::status(path("t.txt")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A file without any write permission bit is not replaced, also for a user (root) who could write
// it; a file that only its group or others may write counts as writable.
TEST_F(TableFileTest, ReadOnlyFileIsNotReplaced) {
    CellTable grid(2, 2);
    grid.setText(1, 0, "new");
    struct Case {
        fs::perms perms;
        bool refused;
    };
    // The rule asks for any write bit at all. The last case has none for its owner but one for the
    // group, and is saved.
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        {fs::perms::none, true},
        {fs::perms::owner_read | fs::perms::group_write, false},
    };
    for (const auto& c : cases) {
        WriteBytes(path("t.txt"), "old\r\n");
        fs::permissions(path("t.txt"), c.perms);
        if (c.refused) {
            ExpectFailure([&] { books::SaveTableToFile(path("t.txt"), grid); },
                          "読み取り専用のファイルなので保存できません: " + path("t.txt").string());
            EXPECT_THROW(books::WriteOneLineFile(path("t.txt"), "new"), Failure);
            EXPECT_THROW(books::WriteTextFile(path("t.txt"), ""), Failure);
            EXPECT_EQ(fs::status(path("t.txt")).permissions() & fs::perms::all, c.perms);
            // A file without any permission could not be read by an ordinary user, so it is opened
            // up before its bytes are compared, and after its permissions were checked.
            fs::permissions(path("t.txt"), fs::perms::owner_all);
            EXPECT_EQ(ReadBytes(path("t.txt")), "old\r\n");
        } else {
            books::SaveTableToFile(path("t.txt"), grid);
            fs::permissions(path("t.txt"), fs::perms::owner_all);
            EXPECT_EQ(ReadBytes(path("t.txt")), "new\t\r\n");
        }
        // The next round writes "old" afresh with a plain stream, and a file left over with
        // narrowed permissions could refuse that.
        fs::remove(path("t.txt"));
    }
    std::size_t leftovers = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) leftovers += entry.path().filename() != "t.txt";
    EXPECT_EQ(leftovers, 0u);  // no temporary file stays behind
}

// A data file that is a symbolic link (relative or absolute, through a second link) stays a link; its
// target is rewritten in the target's own folder. A link to a read-only file is refused.
TEST_F(TableFileTest, SymbolicLinkIsWrittenThrough) {
    fs::create_directories(path("books/2026"));
    WriteBytes(path("books/2026/journal.txt"), "old\r\n");
    fs::create_symlink("books/2026/journal.txt", path("relative.txt"));
    // The second link leads to the first, so a write through it has to follow two steps before it
    // reaches the journal.
    fs::create_symlink(path("relative.txt"), path("absolute.txt"));
    for (const char* link : {"relative.txt", "absolute.txt"}) {
        SCOPED_TRACE(link);
        // The link's own name is the text written, so the second round cannot pass on what the
        // first one left in the target.
        books::WriteOneLineFile(path(link), link);
        EXPECT_TRUE(fs::is_symlink(path(link)));
        EXPECT_EQ(ReadBytes(path("books/2026/journal.txt")), std::string(link) + "\r\n");
        EXPECT_EQ(books::ReadFirstLineOrEmpty(path(link)), link);
    }
    // One entry means that nothing temporary is left in the target's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("books/2026")), fs::directory_iterator()), 1);

    fs::permissions(path("books/2026/journal.txt"), fs::perms::owner_read);
    // The permissions that count are the target's, but the message names the path the caller gave,
    // the link.
    ExpectFailure([&] { books::WriteOneLineFile(path("relative.txt"), "x"); },
                  "読み取り専用のファイルなので保存できません: " + path("relative.txt").string());
    fs::permissions(path("books/2026/journal.txt"), fs::perms::owner_all);

    // A link to a missing file creates it; a link that loops is refused.
    fs::create_symlink("books/2026/new.txt", path("dangling.txt"));
    books::WriteOneLineFile(path("dangling.txt"), "1");
    EXPECT_EQ(ReadBytes(path("books/2026/new.txt")), "1\r\n");
    // A link to itself leads to no target, so there is no folder in which a file could be made;
    // this is unlike the dangling link above, whose target is merely absent.
    fs::create_symlink("loop.txt", path("loop.txt"));
    EXPECT_THROW(books::WriteOneLineFile(path("loop.txt"), "1"), Failure);
}

}  // namespace
}  // namespace qurel
