#pragma once
// The data folder and the data files it holds, by their fixed names.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/failure.h"
#include "books/edition.h"
#include "books/table_file.h"

namespace qurel::books {

// A rewrite that DataFolder::checkRewrite refuses because the file is not what the books took up
// (changed, made or deleted since, or never read): nothing the user typed is wrong, and nothing was
// written.
class RewriteRefused : public Refusal {
public:
    using Refusal::Refusal;
};

// A rewrite of one data file that DataFolder::checkRewrite found fit: what the folder's rewrites take,
// so that a step checks each file once (a check reads the whole file), before it writes any.
class RewriteCheck {
public:
    std::string_view name() const { return name_; }

private:
    friend struct DataFolder;
    explicit RewriteCheck(std::string_view name) : name_(name) {}
    std::string_view name_;  // one of the fixed names (files::all)
};

// The folder that holds every data file (~/qurel/ by default), and what the running program knows
// of each of the files that the books rewrite whole from what they hold (the journals and counters of
// both editions, the registries): what each was last found to be, and what the books hold of it.
//
// The books read and rewrite those files through the folder, which keeps for each file the bytes last
// read there or written, or that the file was missing. Before such a rewrite the file must still hold
// those very bytes: a file replaced since (by a copy put back, by a second copy of the program posting
// to the same folder) or deleted refuses the rewrite, which writes nothing; the file has to be taken
// up again first. A file that was missing and still is has not changed. A read that failed, or a read
// that the books could not take up (forget), leaves nothing recorded, as does a file never read: such
// a file refuses the rewrite while it exists. Each folder keeps its own record, so two running systems
// on one folder see each other's saves as changes. Reads for any other purpose (the statements read
// the registry files for their layouts) are no reads of a file the books rewrite and record nothing.
//
// Apart from that, the folder keeps the bytes that the books hold of each file: what they last took
// up from it (tookUp) or wrote there. A read that finds the file missing or that is refused leaves
// them: the books still hold what they took up. So the folder answers the one question of every road
// that loads, writes, creates or ends over a data file: was the file deleted behind the program
// (deletedBehind)? The versions of what the books hold are the books' own (books/books_version.h),
// recorded where their loads and saves meet the folder.
struct DataFolder {
    DataFolder() = default;
    explicit DataFolder(std::filesystem::path folder) : dir(std::move(folder)) {}

    std::filesystem::path dir;
    std::filesystem::path file(std::string_view name) const { return dir / std::string(name); }
    // A data file by its fixed name, about to be rewritten (checkSave).
    std::filesystem::path fileToSave(std::string_view name) const;
    // A file that is a symbolic link is saved through the link, but never over another of the
    // folder's data files: a link that leads to one (a counter linked to a registry, say) refuses the
    // save with a Failure naming both, before anything is written.
    void checkSave(const std::filesystem::path& file) const;
    static DataFolder Default();
    // The data file that the path names (through any links, by any spelling of the folder); none
    // where it names none.
    std::optional<std::string_view> dataFileAt(const std::filesystem::path& path) const;

    // Reads of a file that the books rewrite, recorded: ReadTableFile (a missing file fails unless
    // allowed, and is recorded as missing all the same; bytes `known` to the table they go to are not
    // decoded again) and ReadFirstLineOrEmpty.
    TableText readTable(std::string_view name, bool missingAllowed = false, const FileBytes* known = nullptr);
    std::string readFirstLineOrEmpty(std::string_view name);
    // What was read could not be taken up (a table longer than the one it goes to): nothing is recorded.
    void forget(std::string_view name);
    // The books took up what the last read of the file found: they hold its bytes, or, where it was
    // missing (or nothing was read), nothing of the file.
    void tookUp(std::string_view name);
    // What a rewrite does where the file was deleted since it was last read or written: refuse it, as
    // any other change, or write back the table that the books hold (a book that keeps what it took
    // up: a registry's save, the journal at the end of the program).
    enum class OverDeleted { Refuse, WriteBack };
    // Whether the books hold what they took up from the file or wrote there, and nothing stands under
    // its name now (NothingAt: a link whose target is gone included): it was deleted behind the
    // program.
    bool deletedBehind(std::string_view name) const;
    // Refuses a rewrite of the file from what the books hold, naming the file: checkSave, and the file still
    // what was last read or written (RewriteRefused otherwise, but for a deleted file that the rewrite
    // writes back); `readAgain` ends the refusal's text with how the user takes the file up again.
    // Gives the check that the rewrite takes.
    RewriteCheck checkRewrite(std::string_view name, std::string_view readAgain,
                              OverDeleted overDeleted = OverDeleted::Refuse) const;
    // The rewrite that the check found fit: SaveTableToFile or WriteOneLineFile, recorded; gives the
    // bytes written, for the version of the table saved (TableVersion::saved).
    FileBytes rewriteTable(const RewriteCheck& checked, const CellTable& table);
    void rewriteOneLine(const RewriteCheck& checked, std::string_view text);
    // A file deleted behind the program written back as it was when the books last took it up or
    // wrote it, through a link where one stands (checkSave first), recorded as written.
    void writeBack(std::string_view name);

private:
    // By file name: the bytes last read or written, nullopt for a file read as missing.
    std::map<std::string, std::optional<FileBytes>, std::less<>> taken_;
    // By file name: the bytes that the books hold of the file, as they last took them up or wrote them.
    std::map<std::string, FileBytes, std::less<>> held_;
};

// Whether no file stands under the path: nothing at all, or a symbolic link whose target is gone (a
// file deleted through the link's target). A folder or another entry there is something.
bool NothingAt(const std::filesystem::path& path);

// What the messages say of a data file deleted behind the program, its name before it: the file "has
// been deleted" with います after it, "had been" with いました or いたため once the books wrote it back.
inline constexpr std::string_view kDeletedBehindStem =
    "ファイルが、このプログラムが最後に読み込むか保存した後に、ほかで削除されて";

// A file deleted behind the program written back as it last held it (DataFolder::writeBack), with the
// message that says so, the book it belongs to named first by `whose` (empty: the file alone names
// it). A write that fails fails with the message that says so, the cause below it.
std::string WriteBackAsLastHeld(DataFolder& data, std::string_view name, std::string_view whose);

// Whether two paths name one file: the same file on disk (through any links) where both are there,
// else the same place (the folders with their links resolved, and the same name), which a file
// created there would take.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The data files, by their fixed names.
namespace files {
inline constexpr std::string_view userName = "data03aa.txt";
inline constexpr std::string_view balanceSheet = "data03ba.txt";
inline constexpr std::string_view taxBalanceSheet = "data03ba2.txt";
inline constexpr std::string_view incomeStatement = "data03sa.txt";
inline constexpr std::string_view taxIncomeStatement = "data03sa2.txt";
inline constexpr std::string_view standardRate = "data03zei.txt";
inline constexpr std::string_view reducedRate = "data03zei2.txt";
inline constexpr std::string_view journal = "data03ca.txt";
inline constexpr std::string_view taxJournal = "data03ca2.txt";
inline constexpr std::string_view counter = "data03no.txt";
inline constexpr std::string_view taxCounter = "data03no2.txt";
inline constexpr std::array<std::string_view, 11> all = {userName,   balanceSheet, taxBalanceSheet, incomeStatement,
                                                         taxIncomeStatement, standardRate, reducedRate, journal,
                                                         taxJournal, counter,      taxCounter};
// A registry's file, by its edition and registry.
constexpr std::string_view RegistryFile(Edition edition, Registry registry) {
    if (registry == Registry::BalanceSheet) return edition == Edition::Tax ? taxBalanceSheet : balanceSheet;
    return edition == Edition::Tax ? taxIncomeStatement : incomeStatement;
}
}  // namespace files

}  // namespace qurel::books
