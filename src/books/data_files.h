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
// (changed, made or deleted since, or never read, or something other than a file in its place):
// nothing the user typed is wrong, and nothing was written.
class RewriteRefused : public Refusal {
public:
    using Refusal::Refusal;
};

template <class Book>
class BookWrite;

// A write of one data file that the data folder found fit (DataFolder::checkRewrite): the
// one thing its write takes, so that a step checks each file once (a check reads the whole file),
// before it writes any, and a write goes to the file that was checked and to no other.
class RewriteCheck {
public:
    std::string_view name() const { return name_; }

private:
    friend struct DataFolder;
    RewriteCheck(std::string_view name, bool ofABook) : name_(name), ofABook_(ofABook) {}
    std::string_view name_;  // one of the fixed names (files::all)
    bool ofABook_;           // a book's rewrite of its file: the write is what the books hold of it
};

// How the user takes a file up again that a rewrite refuses, ending the refusal's text: `readAgain`
// where the file changed, `overFolder` (where given) once a folder in its place has been moved away.
struct RoadBack {
    RoadBack(std::string_view again = {}, std::string_view folderMoved = {})  // NOLINT: a road is its text
        : readAgain(again), overFolder(folderMoved) {}
    std::string_view readAgain;
    std::string_view overFolder;
};

// What the data folder knows of one data file that the books rewrite whole from what they hold,
// and the only ways it changes. Two records:
// - what was last found there, for the rewrite checks: the bytes that the last read found or that
//   the last write left, or that no file was there; nothing known where the file was never read or
//   its last read was refused (or what it found could not be taken up);
// - what the books hold of it: the bytes that they last took up from it or wrote there; nothing
//   where they took up a missing file, or none yet.
// A take-up takes what the last read found, so the books never hold bytes that no read or write
// of theirs met; a refused read forgets what was found and leaves what the books hold.
class FileRecord {
public:
    using Found = std::optional<FileBytes>;  // nullopt: no file was there
    void found(Found bytes) { found_ = std::move(bytes); }
    void refused() { found_.reset(); }
    // The books took up what the last read found (ProgramError where no read is known).
    void tookUp();
    // The books wrote the bytes there (a save of theirs, a write-back): they hold them.
    void wrote(const FileBytes& bytes) { found_ = Found(bytes); held_ = bytes; }
    // Bytes written there for no book (a file created, a name or a rate registered).
    void written(const FileBytes& bytes) { found_ = Found(bytes); }

    // What the last read found or the last write left; null where nothing is known.
    const Found* lastFound() const { return found_ ? &*found_ : nullptr; }
    // What the books hold of the file; null where they hold nothing of it.
    const FileBytes* held() const { return held_ ? &*held_ : nullptr; }

private:
    std::optional<Found> found_;
    std::optional<FileBytes> held_;
};

// The folder that holds every data file (~/qurel/ by default), and what the running program knows
// of each of the files that the books rewrite whole from what they hold (the journals and counters of
// both editions, the registries): a FileRecord each.
//
// The books read and rewrite those files through the folder. Before such a rewrite the file must
// still hold what was last found there: a file replaced since (by a copy put back, by a second copy
// of the program posting to the same folder) or deleted refuses the rewrite, which writes nothing;
// the file has to be taken up again first. A file that was missing and still is has not changed. A
// file whose last read was refused, or never read, refuses the rewrite while it exists. Each folder
// keeps its own records, so two running systems on one folder see each other's saves as changes.
// Reads for any other purpose (the statements' charts of the registries) are no reads of a file the
// books rewrite and record nothing.
//
// What the books hold of a file answers the questions of every road that loads, writes, creates or
// ends over a data file: was the file deleted behind the program (deletedBehind), does any file hold
// what the books hold (heldByNoFile)? The versions of what the books hold are the books' own
// (books/books_version.h), recorded where their loads and saves meet the folder.
//
// Every write of a data file goes through write(): the check made first, the bytes written (a
// temporary file beside the old one, then renamed over it), and the write recorded.
struct DataFolder {
    DataFolder() = default;
    explicit DataFolder(std::filesystem::path folder) : dir(std::move(folder)) {}

    std::filesystem::path dir;
    std::filesystem::path file(std::string_view name) const { return dir / std::string(name); }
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
    // decoded again) and ReadFirstLineOrEmpty. A read that is refused forgets what was found.
    TableText readTable(std::string_view name, bool missingAllowed = false, const FileBytes* known = nullptr);
    std::string readFirstLineOrEmpty(std::string_view name);
    // What was read could not be taken up (a table longer than the one it goes to): nothing found is
    // known.
    void forget(std::string_view name);
    // The books took up what the last read of the file found: they hold its bytes, or, where it was
    // missing, nothing of the file.
    void tookUp(std::string_view name);

    // What the books hold of the file, as they last took it up or wrote it; null where they hold
    // nothing of it.
    const FileBytes* held(std::string_view name) const;
    // Whether the books hold what they took up from the file or wrote there, and nothing stands under
    // its name now (WhatStandsAt: a link whose target is gone included): it was deleted behind the
    // program.
    bool deletedBehind(std::string_view name) const;
    // Whether the books hold what they took up from the file or wrote there, and the file under its
    // name does not hold it: deleted, replaced (by a file that its load refused, say), or something
    // other than a file in its place.
    bool heldByNoFile(std::string_view name) const;

    // What a rewrite does where the file was deleted since it was last read or written: refuse it, as
    // any other change, or write back the table that the books hold (a book that keeps what it took
    // up: a registry's save, the journal at the end of the program).
    // A file created in its place (the user said yes to replacing what stands there) is written back
    // over a replacement too (WriteBackOverReplaced: wherever the books hold what no file holds).
    enum class OverDeleted { Refuse, WriteBack, WriteBackOverReplaced };
    // Whether a rewrite of the file over `over` writes back what the books hold of it: never for
    // Refuse; where it was deleted behind the program (deletedBehind) for WriteBack; wherever no file
    // holds it (heldByNoFile) for WriteBackOverReplaced.
    bool writesBack(std::string_view name, OverDeleted over) const;
    // Refuses a rewrite of the file from what the books hold, naming the file: checkSave, and the file
    // still what was last found (RewriteRefused otherwise, but for a deleted file that the rewrite
    // writes back), the road back ending the refusal's text; something other than a file in the
    // place of a file found there names what stands there. Gives the check that the rewrite takes.
    RewriteCheck checkRewrite(std::string_view name, const RoadBack& road,
                              OverDeleted overDeleted = OverDeleted::Refuse) const;
    // A counter file rewritten with its one line from the check that the store took (a table file
    // is rewritten from its book alone, BookWrite: a one-line write to it is a ProgramError); write().
    FileBytes rewriteOneLine(const RewriteCheck& checked, std::string_view text);
    // A data file that no book rewrites from what it holds (the name file, a rate file, a file
    // created from the settings screen before a book takes it up) written with the bytes: checkSave,
    // and something other than a file under the name refuses it (a Refusal naming it, `road` ending
    // its text); then write(). writeOneLine writes the text and CR LF.
    FileBytes writeFile(std::string_view name, std::string bytes, std::string_view road);
    FileBytes writeOneLine(std::string_view name, std::string_view text, std::string_view road);
    // The folder made, with its parents, where it is not there yet (the file creation's dialog opens
    // in it); one that cannot be made (a file in its place) is left as it is.
    void makeFolder() const;
    // A file that the books hold over a deletion or a replacement behind the program
    // (heldByNoFile) written back as they hold it, through a link where one stands; write().
    void writeBack(std::string_view name);

private:
    template <class Book>
    friend class BookWrite;
    // The one write of a data file: the bytes written where the check allows, and recorded (for a
    // book's rewrite, as what the books hold of it). Gives the bytes written.
    FileBytes write(const RewriteCheck& checked, std::string bytes);
    // A book's file rewritten whole from its table (TableFileBytes): only the book's write does it.
    FileBytes rewriteTable(const RewriteCheck& checked, const CellTable& table);

    FileRecord& record(std::string_view name);
    const FileRecord* find(std::string_view name) const;
    // By file name.
    std::map<std::string, FileRecord, std::less<>> records_;
};

// Whether no file stands under the path: WhatStandsAt finds nothing there.
bool NothingAt(const std::filesystem::path& path);

// What the messages say of a data file deleted behind the program, its name before it: the file "has
// been deleted" with います after it, "had been" with いました or いたため once the books wrote it back.
inline constexpr std::string_view kDeletedBehindStem =
    "ファイルが、このプログラムが最後に読み込むか保存した後に、ほかで削除されて";
// The same of a file replaced behind the program by one that the books did not take up (refused, or
// not read since).
inline constexpr std::string_view kReplacedBehindStem =
    "ファイルが、このプログラムが最後に読み込むか保存した後に、ほかで書き換えられて";
// The same of a file in whose place something other than a file stands now.
std::string StandingInPlace(Standing standing);  // "フォルダー", "通常のファイルではないもの"
// Whether what stands there is in a file's way: something that is no file (a folder, a pipe).
constexpr bool InTheWay(Standing standing) { return standing == Standing::Folder || standing == Standing::Other; }
// What the messages say of such a thing under the name: the path, what stands there and the road
// that begins by moving it away ("… にはフォルダーがあります。フォルダーを別の場所に移してから、"), and
// the road alone.
std::string StandsInTheWay(const std::filesystem::path& path, Standing standing);
std::string MoveItAway(Standing standing);

// A file that the books hold and no file holds (DataFolder::heldByNoFile) written back as they hold
// it (DataFolder::writeBack), with the message that says so, the book it belongs to named first by
// `whose` ("仕訳日記帳の"). A write that fails fails with the message that says so, the cause below it.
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
// The files that the books rewrite whole from what they hold (the rest, the name and the rate
// files, are read where they are used and held by no book).
constexpr bool HeldByTheBooks(std::string_view name) {
    return name != userName && name != standardRate && name != reducedRate;
}
// The counter files: the one-line files that the books rewrite.
constexpr bool Counter(std::string_view name) { return name == counter || name == taxCounter; }
// A registry's file, by its edition and registry.
constexpr std::string_view RegistryFile(Edition edition, Registry registry) {
    if (registry == Registry::BalanceSheet) return edition == Edition::Tax ? taxBalanceSheet : balanceSheet;
    return edition == Edition::Tax ? taxIncomeStatement : incomeStatement;
}
}  // namespace files

}  // namespace qurel::books
