// A registry on the books alone: its file, the load of that file (at the edition's start, by the
// file-open button, over a file replaced), the registrations and the save. No screen is made: the
// registry is born as a small chart of its own, as the accounts would give it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "books/cp932.h"
#include "books/data_files.h"
#include "books/journal.h"
#include "books/registry_book.h"
#include "books/table_file.h"

namespace qurel::books {
namespace {

namespace fs = std::filesystem;

// Each registry is the file of its edition and kind.
TEST(RegistryBook, EachRegistryHasItsFile) {
    struct Case {
        Edition edition;
        Registry registry;
        std::string_view file;
    };
    const Case cases[] = {{Edition::NoTax, Registry::BalanceSheet, "data03ba.txt"},
                          {Edition::NoTax, Registry::IncomeStatement, "data03sa.txt"},
                          {Edition::Tax, Registry::BalanceSheet, "data03ba2.txt"},
                          {Edition::Tax, Registry::IncomeStatement, "data03sa2.txt"}};
    for (const auto& c : cases) {
        const RegistryBook book(c.edition, c.registry, CellTable(2, 2));
        EXPECT_EQ(book.file(), c.file);
        EXPECT_EQ(book.edition(), c.edition);
        EXPECT_EQ(book.registry(), c.registry);
    }
}

// A watch that records the bulk steps it is told of.
struct StepLog final : TableWatch {
    std::vector<std::string> steps;
    void stepBegins() override { steps.emplace_back("begins"); }
    void stepEnds() override { steps.emplace_back("ends"); }
};

// A header row and three rows of three cells: a code, a name and an amount.
CellTable Born() {
    CellTable born(4, 3);
    born.pasteRow(0, "コード\t科目\t残高");
    born.pasteRow(1, "100\t現　金\t5");
    born.pasteRow(2, "110\t当座預金\t0");
    born.pasteRow(3, "120\t\t");
    return born;
}

class RegistryOnFile : public ::testing::Test {
protected:
    RegistryOnFile() : dir_(MakeDir()), data(dir_), book(Edition::NoTax, Registry::BalanceSheet, Born()) {}
    ~RegistryOnFile() override {
        detail::SetWriteFailureHook({});
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static fs::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = fs::temp_directory_path() /
                   ("qurel-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    fs::path file() const { return dir_ / std::string(book.file()); }
    void write(const std::string& bytes) { std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes; }
    // The file's bytes; empty when it is missing.
    std::string Bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The text in code page 932, as the program's files hold it.
    static std::string Cp932(const std::string& text) { return ToCp932(text).value(); }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int row = 0; row < book.table().rows(); ++row) out.push_back(book.table().rowText(row));
        return out;
    }
    // Whether a rewrite of the registry's file would find it as the books last took it up.
    bool rewriteAllowed() const {
        try {
            data.checkRewrite(book.file(), RoadBack{"again"});
            return true;
        } catch (const RewriteRefused&) {
            return false;
        }
    }

    fs::path dir_;
    DataFolder data;
    RegistryBook book;
};

// The load of a registry's file: every row back to the born chart and the file over it, so what was
// registered and not saved is gone, in the rows beyond the file's last line too, and the registry
// holds what its file gives. A file that does not fit the table, or that the program cannot read, is
// refused whole: the registry keeps what it holds and nothing of the read is recorded, so a save
// would not write over it. A missing file is the born chart where the load allows it, refused
// elsewhere.
TEST_F(RegistryOnFile, ALoadIsTheBornChartWithTheFileOverIt) {
    const std::vector<std::string> born = {"コード\t科目\t残高", "100\t現　金\t5", "110\t当座預金\t0", "120\t\t"};
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
        bool missingAllowed;
        std::optional<std::vector<std::string>> loaded;  // none: refused
        const char* refusal = "";
    };
    const Case cases[] = {
        {"no file, allowed", std::nullopt, true, born},
        {"no file, refused", std::nullopt, false, std::nullopt, "ファイルが見つかりません"},
        {"an empty file", "", false, born},
        {"a short line over the first row", Cp932("200\t手元現金\r\n"), false,
         std::vector<std::string>{born[0], "200\t手元現金\t5", born[2], born[3]}},
        {"every row, lines ended by LF", Cp932("1\t一\t10\n2\t二\t20\n3\t三\t30\n"), false,
         std::vector<std::string>{born[0], "1\t一\t10", "2\t二\t20", "3\t三\t30"}},
        {"an empty field beyond the last column", Cp932("1\t一\t10\t\r\n"), false,
         std::vector<std::string>{born[0], "1\t一\t10", born[2], born[3]}},
        {"empty lines beyond the last row", Cp932("1\t一\t10\r\n2\r\n3\r\n\r\n\r\n"), false,
         std::vector<std::string>{born[0], "1\t一\t10", "2\t当座預金\t0", "3\t\t"}},
        {"a line beyond the last row", Cp932("1\r\n2\r\n3\r\n4\r\n"), false, std::nullopt, "行数が表の行数を超えています"},
        {"text beyond the last column", Cp932("1\t一\t10\tメモ\r\n"), false, std::nullopt, "3 列より多くあります"},
        {"saved in UTF-8", "1\t一\t10\r\n", true, std::nullopt, "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file());
        // What was registered and not saved, in a row that no file line reaches but the full one.
        Register(book, {{3, 1, "登録"}});
        const auto registered = rows();
        if (c.bytes) write(*c.bytes);
        StepLog log;
        book.watch().watchWith(log);
        if (c.loaded) {
            EXPECT_NO_THROW(LoadRegistry(book, data, c.missingAllowed));
            EXPECT_EQ(rows(), *c.loaded);
            EXPECT_FALSE(book.unsaved());
            EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends"}));
            EXPECT_TRUE(rewriteAllowed());
        } else {
            try {
                LoadRegistry(book, data, c.missingAllowed);
                ADD_FAILURE() << "loaded";
            } catch (const Failure& failure) {
                EXPECT_NE(std::string(failure.what()).find(c.refusal), std::string::npos) << failure.what();
                EXPECT_NE(std::string(failure.what()).find(file().string()), std::string::npos) << failure.what();
            }
            EXPECT_EQ(rows(), registered);
            EXPECT_TRUE(book.unsaved());
            EXPECT_TRUE(log.steps.empty());
            // A file refused is not what the books took up (a missing one is read as missing).
            EXPECT_EQ(rewriteAllowed(), !c.bytes);
        }
        EXPECT_FALSE(book.started()) << "only the edition start starts a registry";
    }
}

// The edition start reads and checks first, then takes up what it read, and the registry counts as
// started. A load is recorded for the books' version: the same bytes taken up again into a table
// that nothing wrote since keep the version, another file or a write in between gives a new one.
TEST_F(RegistryOnFile, TheStartTakesUpWhatItReadAndEveryLoadIsRecordedForTheVersion) {
    write(Cp932("1\t一\t10\r\n"));
    const TableText read = ReadRegistryFile(book, data, true);
    EXPECT_EQ(book.table().rowText(1), "100\t現　金\t5") << "the read fills nothing";
    StartRegistry(book, data, read);
    EXPECT_TRUE(book.started());
    EXPECT_EQ(book.table().rowText(1), "1\t一\t10");
    const auto started = book.version().of(book.table());

    LoadRegistry(book, data, false);
    EXPECT_EQ(book.version().of(book.table()), started) << "the same file again";
    Register(book, {{2, 1, "登録"}});
    const auto registered = book.version().of(book.table());
    EXPECT_NE(registered, started);
    LoadRegistry(book, data, false);
    EXPECT_EQ(book.table().rowText(2), "110\t当座預金\t0");
    EXPECT_NE(book.version().of(book.table()), registered);
    const auto reloaded = book.version().of(book.table());
    write(Cp932("1\t一\t11\r\n"));
    LoadRegistry(book, data, false);
    EXPECT_NE(book.version().of(book.table()), reloaded) << "another file";
    EXPECT_TRUE(book.started());
}


// A registration writes its cells, each text as the file stores it (a TAB or a line end typed becomes
// a blank), and the registry holds what its file does not; a cell outside the table writes nothing.
TEST_F(RegistryOnFile, ARegistrationWritesItsCellsOrNone) {
    struct Case {
        const char* what;
        std::vector<CellWrite> cells;
        std::optional<std::vector<std::string>> rows;  // none: refused
    };
    const Case cases[] = {
        {"a name", {{1, 1, "手元現金"}}, std::vector<std::string>{"100\t手元現金\t5", "110\t当座預金\t0", "120\t\t"}},
        {"a name and a class", {{3, 1, "研修費"}, {3, 2, "課税"}},
         std::vector<std::string>{"100\t現　金\t5", "110\t当座預金\t0", "120\t研修費\t課税"}},
        {"a TAB and a line end typed", {{3, 1, "研\t修\r\n費"}},
         std::vector<std::string>{"100\t現　金\t5", "110\t当座預金\t0", "120\t研 修  費\t"}},
        {"a row outside the table", {{1, 1, "手元現金"}, {4, 1, "x"}}, std::nullopt},
        {"a column outside the table", {{1, 1, "手元現金"}, {1, 3, "x"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegistryBook fresh(Edition::NoTax, Registry::BalanceSheet, Born());
        const auto revision = fresh.table().revision();
        if (!c.rows) {
            EXPECT_THROW(Register(fresh, c.cells), RangeFailure);
            EXPECT_EQ(fresh.table().revision(), revision) << "nothing written";
            EXPECT_FALSE(fresh.unsaved());
            EXPECT_FALSE(HoldsWhatItsFileDoesNot(fresh, data));
            continue;
        }
        Register(fresh, c.cells);
        std::vector<std::string> rows;
        for (int row = 1; row < fresh.table().rows(); ++row) rows.push_back(fresh.table().rowText(row));
        EXPECT_EQ(rows, *c.rows);
        EXPECT_EQ(fresh.table().rowText(0), "コード\t科目\t残高");
        EXPECT_TRUE(fresh.unsaved());
        EXPECT_TRUE(HoldsWhatItsFileDoesNot(fresh, data));
    }
}

// A save rewrites the file whole from the table, its cells written first (the balance sheet's
// totals), and the registry holds what its file holds: the same file loaded again keeps the books'
// version. A file deleted behind the books is written back, and the save says so. A file replaced
// since it was taken up, or one never taken up, refuses the save before anything is written. A
// rewrite that fails once the cells are written (a file made read-only, a full disk, a registered
// text that the file cannot hold) takes the cells back, so that the table keeps holding what the file
// holds but for the registration not saved, which stays unsaved; the same save succeeds once the file
// lets it. Either way the file stays as it was.
// A registry's save takes the write of a registry's file, which carries the registry that it checked:
// a check or the write of another book's file is refused by its type.
template <class Write>
concept SavedAsARegistry = requires(Write&& write, DataFolder& data) {
    SaveRegistry(std::move(write), data, std::vector<CellWrite>{});
};
static_assert(SavedAsARegistry<BookWrite<RegistryBook>>);
static_assert(!SavedAsARegistry<BookWrite<Journal>>);
static_assert(!SavedAsARegistry<RewriteCheck>);

TEST_F(RegistryOnFile, ASaveRewritesTheFileFromTheTable) {
    enum class File { AsTakenUp, Deleted, Replaced, NeverTakenUp, ReadOnly, DiskFull };
    enum class Ends { Saved, Refused, TakenBack };
    struct Case {
        const char* what;
        File file;
        const char* registered;
        std::vector<CellWrite> cells;
        Ends ends;
        const char* says = "";
    };
    const std::vector<CellWrite> totals = {{3, 2, "15"}, {3, 0, "合計"}};
    const Case cases[] = {
        {"as it stands", File::AsTakenUp, "普通預金", {}, Ends::Saved},
        {"with a totals row", File::AsTakenUp, "普通預金", totals, Ends::Saved},
        {"over a file deleted behind the books", File::Deleted, "普通預金", totals, Ends::Saved},
        {"over a file replaced", File::Replaced, "普通預金", totals, Ends::Refused, "ほかで書き換えられています。again"},
        {"over a file never taken up", File::NeverTakenUp, "普通預金", totals, Ends::Refused,
         "読み込めていないファイルです。again"},
        {"over a file made read-only", File::ReadOnly, "普通預金", totals, Ends::TakenBack, "読み取り専用"},
        {"on a full disk", File::DiskFull, "普通預金", totals, Ends::TakenBack, "書き込めません"},
        {"with a registered text that the file cannot hold", File::AsTakenUp, "🍣", totals, Ends::TakenBack,
         "保存できない文字があります"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder(dir_);
        RegistryBook saved(Edition::NoTax, Registry::BalanceSheet, Born());
        write(Cp932("1\t一\t10\r\n"));
        if (c.file != File::NeverTakenUp) LoadRegistry(saved, folder, false);
        Register(saved, {{2, 1, c.registered}});
        if (c.file == File::Deleted) fs::remove(file());
        if (c.file == File::Replaced) write(Cp932("1\t一\t11\r\n"));
        if (c.file == File::ReadOnly) fs::permissions(file(), fs::perms::owner_read);
        if (c.file == File::DiskFull) detail::SetWriteFailureHook([](std::size_t) { return true; });
        EXPECT_TRUE(HoldsWhatItsFileDoesNot(saved, folder));
        const std::string fileBefore = Bytes();
        std::vector<std::string> rowsBefore;
        for (int row = 0; row < saved.table().rows(); ++row) rowsBefore.push_back(saved.table().rowText(row));
        const auto revisionBefore = saved.table().revision();
        StepLog log;
        saved.watch().watchWith(log);
        auto expectSaved = [&] {
            for (const auto& cell : c.cells) EXPECT_EQ(saved.table().text(cell.row, cell.col), cell.text);
            std::string lines;
            for (int row = 1; row < saved.table().rows(); ++row) lines += saved.table().rowText(row) + "\r\n";
            EXPECT_EQ(Bytes(), Cp932(lines));
            EXPECT_FALSE(saved.unsaved());
            EXPECT_FALSE(HoldsWhatItsFileDoesNot(saved, folder));
            const auto version = saved.version().of(saved.table());
            LoadRegistry(saved, folder, false);
            EXPECT_EQ(saved.version().of(saved.table()), version) << "the file holds what the table holds";
        };

        if (c.ends == Ends::Saved) {
            EXPECT_EQ(SaveRegistry(saved, folder, RoadBack{"again"}, c.cells), c.file == File::Deleted);
            EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends"}));
            expectSaved();
            continue;
        }
        try {
            (void)SaveRegistry(saved, folder, RoadBack{"again"}, c.cells);
            ADD_FAILURE() << "saved";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.says), std::string::npos) << failure.what();
            EXPECT_EQ(dynamic_cast<const RewriteRefused*>(&failure) != nullptr, c.ends == Ends::Refused);
        }
        detail::SetWriteFailureHook({});
        EXPECT_EQ(log.steps, (std::vector<std::string>{"begins", "ends"}));
        if (c.ends == Ends::Refused) {
            EXPECT_EQ(saved.table().revision(), revisionBefore) << "no cell written";
        }
        for (int row = 0; row < saved.table().rows(); ++row)
            EXPECT_EQ(saved.table().rowText(row), rowsBefore[static_cast<std::size_t>(row)]) << row;
        EXPECT_EQ(Bytes(), fileBefore);
        EXPECT_TRUE(saved.unsaved());
        EXPECT_TRUE(HoldsWhatItsFileDoesNot(saved, folder));

        if (c.file != File::ReadOnly && c.file != File::DiskFull) continue;
        fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_FALSE(SaveRegistry(saved, folder, RoadBack{"again"}, c.cells));
        expectSaved();
    }
}

// A file created in the place of the registry's file is taken up keeping the registrations not saved,
// and only those: a registration that a load took away since, or that a save wrote, is none any more,
// and the registry then holds the created file's chart with nothing unsaved.
TEST_F(RegistryOnFile, AFileCreatedOverItsFileKeepsOnlyTheRegistrationsNotSaved) {
    enum class Then { Nothing, Loaded, Saved, SavedThenRegistered };
    struct Case {
        const char* what;
        Then then;
        std::vector<std::string> rows;  // rows 1 to 3 over the created file
        bool unsaved;
    };
    const Case cases[] = {
        {"a registration", Then::Nothing, {"100\t現　金\t5", "110\t普通預金\t0", "120\t\t"}, true},
        {"a registration, then the file loaded", Then::Loaded, {"100\t現　金\t5", "110\t当座預金\t0", "120\t\t"}, false},
        {"a registration, then saved", Then::Saved, {"100\t現　金\t5", "110\t当座預金\t0", "120\t\t"}, false},
        {"a registration saved, then another", Then::SavedThenRegistered,
         {"100\t現　金\t5", "110\t当座預金\t0", "120\t研修費\t"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder(dir_);
        RegistryBook kept(Edition::NoTax, Registry::BalanceSheet, Born());
        write(Cp932("1\t一\t10\r\n"));
        LoadRegistry(kept, folder, false);
        Register(kept, {{2, 1, "普通預金"}});
        if (c.then == Then::Loaded) LoadRegistry(kept, folder, false);
        if (c.then == Then::Saved || c.then == Then::SavedThenRegistered) {
            EXPECT_FALSE(SaveRegistry(kept, folder, RoadBack{"again"}));
        }
        if (c.then == Then::SavedThenRegistered) Register(kept, {{3, 1, "研修費"}});
        write("");  // the file created, empty
        TakeUpRegistryFile(kept, folder, ReadRegistryFile(kept, folder, false), true);
        std::vector<std::string> rows;
        for (int row = 1; row < kept.table().rows(); ++row) rows.push_back(kept.table().rowText(row));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(kept.unsaved(), c.unsaved);
    }
}

}  // namespace
}  // namespace qurel::books
