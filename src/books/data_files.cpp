/*
 * Reads and rewrites the data files of one folder, and keeps for each name a record of what was
 * last found on disk and what the books hold of it. A read records what it found, and tookUp()
 * then makes that the held content. A book is rewritten in two steps: checkRewrite() compares the
 * disk with the record and gives a RewriteCheck, which rewriteTable() or rewriteOneLine() needs to
 * write. writeFile() makes no such comparison, and writeBack() puts the held bytes back where the
 * file no longer has them.
 */
#include "books/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "base/failure.h"
#include "books/table_file.h"

namespace qurel::books {

DataFolder DataFolder::Default() {
    // An unset and an empty HOME are treated alike: the folder is then "qurel" under the current
    // directory.
    const char* home = std::getenv("HOME");
    return DataFolder(std::filesystem::path(home && *home ? home : ".") / "qurel");
}

namespace {

namespace fs = std::filesystem;

// Where a path stands: its folder with every link resolved, and its own name as it is.
fs::path Place(const fs::path& path) {
    // The last name stays unresolved, so a link and its target in one folder have different
    // places, while two routes to the same folder give one place. If the folder cannot be
    // resolved, the absolute path serves as it is.
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), ec);
    return (ec ? absolute.parent_path() : folder) / absolute.filename();
}

}  // namespace

bool NothingAt(const fs::path& path) { return WhatStandsAt(path) == Standing::Nothing; }

// When something stands at both paths the file system decides, following links, and an error
// counts as not the same. Otherwise the places are compared, so a file that does not exist yet can
// still be matched.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (!NothingAt(a) && !NothingAt(b)) return fs::equivalent(a, b, ec);
    return Place(a) == Place(b);
}

std::string StandingInPlace(Standing standing) {
    return standing == Standing::Folder ? "フォルダー" : "通常のファイルではないもの";
}

// The text breaks off in mid-sentence; whatever a caller appends has to finish it with what to do
// next.
std::string MoveItAway(Standing standing) { return StandingInPlace(standing) + "を別の場所に移してから、"; }

std::string StandsInTheWay(const fs::path& path, Standing standing) {
    return path.string() + " には" + StandingInPlace(standing) + "があります。" + MoveItAway(standing);
}

// ---- the records ---------------------------------------------------------------------------

void FileRecord::tookUp() {
    // found_ has two levels: empty outside means no read to take up, empty inside means the read
    // found no file, which clears held_.
    if (!found_) throw ProgramError("a take-up of a data file with no read of it");
    if (*found_) held_ = **found_;
    else held_.reset();
}

FileRecord& DataFolder::record(std::string_view name) {
    auto it = records_.find(name);
    if (it == records_.end()) it = records_.emplace(std::string(name), FileRecord()).first;
    return it->second;
}

// Unlike record(), this adds no entry, so the const questions can ask about a name that was never
// read.
const FileRecord* DataFolder::find(std::string_view name) const {
    const auto it = records_.find(name);
    return it == records_.end() ? nullptr : &it->second;
}

void DataFolder::checkSave(const fs::path& saved) const {
    std::error_code ec;
    // Only a link as the last part of the path matters here; an ordinary file, or nothing at all,
    // passes at once.
    if (fs::symlink_status(saved, ec).type() != fs::file_type::symlink) return;
    const fs::path target = SaveTarget(saved);
    for (std::string_view name : files::all) {
        const fs::path other = file(name);
        // Compared by place, not by SameFile, which follows links: this skips the saved name
        // itself but not the data file its link leads to.
        if (Place(other) == Place(saved)) continue;  // the file being saved
        if (SameFile(target, other))
            throw Refusal("保存できません: " + fs::absolute(saved, ec).lexically_normal().string() +
                          " はシンボリックリンクで、リンク先が別のデータファイル " +
                          fs::absolute(other, ec).lexically_normal().string() +
                          " です。書き込むとそのファイルの内容が失われます");
    }
}

// If links make several names lead to one file, the first in the order of files::all is given.
std::optional<std::string_view> DataFolder::dataFileAt(const fs::path& path) const {
    for (std::string_view name : files::all)
        if (SameFile(path, file(name))) return name;
    return std::nullopt;
}

// ---- reads ---------------------------------------------------------------------------------

TableText DataFolder::readTable(std::string_view name, bool missingAllowed, const FileBytes* known) {
    FileRecord& known_ = record(name);
    // Marked before the read starts, so a read that throws leaves the record this way unless the
    // handler below finds nothing at the path.
    known_.refused();
    const fs::path path = file(name);
    try {
        TableText table = ReadTableFile(path, missingAllowed, known);
        known_.found(table.bytes());
        return table;
    } catch (const Failure&) {
        // A read refused for want of a file read it as missing.
        if (NothingAt(path)) known_.found(std::nullopt);
        throw;
    }
}

std::string DataFolder::readFirstLineOrEmpty(std::string_view name) {
    FileRecord& known = record(name);
    known.refused();
    std::optional<FileBytes> bytes;
    std::string line = ReadFirstLineOrEmpty(file(name), &bytes);
    known.found(std::move(bytes));
    return line;
}

void DataFolder::forget(std::string_view name) { record(name).refused(); }

void DataFolder::tookUp(std::string_view name) { record(name).tookUp(); }

// ---- the questions -------------------------------------------------------------------------

const FileBytes* DataFolder::held(std::string_view name) const {
    const FileRecord* known = find(name);
    return known ? known->held() : nullptr;
}

bool DataFolder::deletedBehind(std::string_view name) const { return held(name) && NothingAt(file(name)); }

// Wider than deletedBehind(): it is also true when a file is there with other bytes. Both are
// false while the books hold nothing of that name.
bool DataFolder::heldByNoFile(std::string_view name) const {
    const FileBytes* books = held(name);
    return books && BytesOfFile(file(name)) != std::optional<FileBytes>(*books);
}

bool DataFolder::writesBack(std::string_view name, OverDeleted over) const {
    switch (over) {
        case OverDeleted::Refuse: return false;
        case OverDeleted::WriteBack: return deletedBehind(name);
        case OverDeleted::WriteBackOverReplaced: return heldByNoFile(name);
    }
    return false;
}

// ---- writes --------------------------------------------------------------------------------

namespace {

// Gives the entry in files::all, not the caller's view, so a RewriteCheck made from it does not
// depend on the caller's text. An unknown name is a program error.
const std::string_view& FixedName(std::string_view name) {
    const auto fixed = std::find(files::all.begin(), files::all.end(), name);
    if (fixed == files::all.end()) throw ProgramError("no data file of that name: " + std::string(name));
    return *fixed;
}

std::string AbsoluteText(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).string();
}

}  // namespace

RewriteCheck DataFolder::checkRewrite(std::string_view name, const RoadBack& road, OverDeleted overDeleted) const {
    const fs::path path = file(name);
    checkSave(path);
    const RewriteCheck fit(FixedName(name), true);
    // This has to come before the comparison below, which would refuse the very deletion or
    // replacement that overDeleted lets the caller write over.
    if (writesBack(name, overDeleted)) return fit;
    const Standing standing = WhatStandsAt(path);
    const FileRecord* known = find(name);
    const FileRecord::Found* found = known ? known->lastFound() : nullptr;
    const std::string head = "保存できません: " + AbsoluteText(path) + " は、";
    const std::string since = head + "このプログラムが最後に読み込むか保存した後に、ほかで";
    // A folder (or another entry that is no file) in the place of a file found there is no file
    // deleted: it names what stands there, and the road goes by moving it away. Where no file was
    // found, nothing the books took up is in the way: the write itself fails on it (a counter's write
    // fails so, and its entry is stored all the same).
    if (InTheWay(standing) && found && *found) {
        const std::string_view after = road.overFolder.empty() ? road.readAgain : road.overFolder;
        throw RewriteRefused(since + StandingInPlace(standing) + "に置き換えられています。" + MoveItAway(standing) +
                             std::string(after));
    }
    const std::optional<FileBytes> now = BytesOfFile(path);
    // With no read on record, only an empty place may be written. After a read, the disk must be
    // as it was found: the same bytes, or still no file.
    if (!found ? !now : *found == now) return fit;
    if (!found) throw RewriteRefused(head + "このプログラムが読み込めていないファイルです。" + std::string(road.readAgain));
    // Found missing and now there: created. Found with bytes and now other bytes: rewritten. Found
    // with bytes and now none: deleted. Missing both times has already returned as a fit.
    const char* change = !*found ? "作られています" : now ? "書き換えられています" : "削除されています";
    throw RewriteRefused(since + change + "。" + std::string(road.readAgain));
}

FileBytes DataFolder::writeFile(std::string_view name, std::string bytes, std::string_view road) {
    const fs::path path = file(name);
    checkSave(path);
    // What stands there is looked at before writing, so that the refusal can name it and end with
    // the caller's road.
    const Standing standing = WhatStandsAt(path);
    if (InTheWay(standing))
        throw Refusal("ファイルに書き込めません: " + StandsInTheWay(AbsoluteText(path), standing) + std::string(road));
    // The false marks the write as not of a book, so write() records it through written() instead
    // of wrote().
    return write(RewriteCheck(FixedName(name), false), std::move(bytes));
}

FileBytes DataFolder::write(const RewriteCheck& checked, std::string bytes) {
    // The record changes only after RewriteFile returns; if it throws, the record still tells what
    // was known before.
    FileBytes written = RewriteFile(file(checked.name()), std::move(bytes));
    FileRecord& known = record(checked.name());
    if (checked.ofABook_) known.wrote(written);
    else known.written(written);
    return written;
}

FileBytes DataFolder::rewriteTable(const RewriteCheck& checked, const CellTable& table) {
    return write(checked, TableFileBytes(table, file(checked.name())));
}

FileBytes DataFolder::rewriteOneLine(const RewriteCheck& checked, std::string_view text) {
    // Only counter files may be rewritten as a single line; for a table file that would replace
    // all its rows.
    if (!files::Counter(checked.name())) throw ProgramError("a table file's one-line rewrite: " + std::string(checked.name()));
    return write(checked, OneLineFileBytes(text, file(checked.name())));
}

void DataFolder::makeFolder() const {
    std::error_code ec;
    fs::create_directories(dir, ec);
}

FileBytes DataFolder::writeOneLine(std::string_view name, std::string_view text, std::string_view road) {
    return writeFile(name, OneLineFileBytes(text, file(name)), road);
}

void DataFolder::writeBack(std::string_view name) {
    const FileBytes* books = held(name);
    // The caller must have established that the books hold bytes which the file lacks; anything
    // else is a program error, not a refusal.
    if (!books || !heldByNoFile(name))
        throw ProgramError("no file that the books hold and no file holds to write back: " + std::string(name));
    // Taken as an object of its own because write() updates the record that books points into.
    const FileBytes bytes = *books;
    checkSave(file(name));
    write(RewriteCheck(FixedName(name), true), std::string(bytes.view()));
}

std::string WriteBackAsLastHeld(DataFolder& data, std::string_view name, std::string_view whose) {
    // Asked before the write-back: afterwards the file exists again, and a deletion would be
    // reported as a replacement.
    const bool deleted = data.deletedBehind(name);
    const std::string head = std::string(whose) + std::string(deleted ? kDeletedBehindStem : kReplacedBehindStem);
    const std::string path = data.file(name).string();
    try {
        data.writeBack(name);
    } catch (const Failure& failure) {
        throw Failure(head + "います。そのときの内容で書き戻せませんでした: " + path + "\n" + failure.what());
    }
    return head + "いたため、そのときの内容で書き戻しました: " + path;
}

}  // namespace qurel::books
