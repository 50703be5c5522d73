#include "books/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "base/failure.h"
#include "books/table_file.h"

namespace qurel::books {

DataFolder DataFolder::Default() {
    const char* home = std::getenv("HOME");
    return DataFolder(std::filesystem::path(home && *home ? home : ".") / "qurel");
}

namespace {

namespace fs = std::filesystem;

// Where a path stands: its folder with every link resolved, and its own name as it is.
fs::path Place(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), ec);
    return (ec ? absolute.parent_path() : folder) / absolute.filename();
}

}  // namespace

bool NothingAt(const fs::path& path) {
    std::error_code ec;
    return fs::status(path, ec).type() == fs::file_type::not_found;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return Place(a) == Place(b);
}

fs::path DataFolder::fileToSave(std::string_view name) const {
    fs::path path = file(name);
    checkSave(path);
    return path;
}

void DataFolder::checkSave(const fs::path& saved) const {
    std::error_code ec;
    if (fs::symlink_status(saved, ec).type() != fs::file_type::symlink) return;
    const fs::path target = SaveTarget(saved);
    for (std::string_view name : files::all) {
        const fs::path other = file(name);
        if (Place(other) == Place(saved)) continue;  // the file being saved
        if (SameFile(target, other))
            throw Refusal("保存できません: " + fs::absolute(saved, ec).lexically_normal().string() +
                          " はシンボリックリンクで、リンク先が別のデータファイル " +
                          fs::absolute(other, ec).lexically_normal().string() +
                          " です。書き込むとそのファイルの内容が失われます");
    }
}

std::optional<std::string_view> DataFolder::dataFileAt(const fs::path& path) const {
    for (std::string_view name : files::all)
        if (SameFile(path, file(name))) return name;
    return std::nullopt;
}

TableText DataFolder::readTable(std::string_view name, bool missingAllowed, const FileBytes* known) {
    forget(name);
    const fs::path path = file(name);
    try {
        TableText table = ReadTableFile(path, missingAllowed, known);
        taken_.insert_or_assign(std::string(name), table.bytes());
        return table;
    } catch (const Failure&) {
        // A read refused for want of a file read it as missing.
        if (NothingAt(path))
            taken_.insert_or_assign(std::string(name), std::nullopt);
        throw;
    }
}

std::string DataFolder::readFirstLineOrEmpty(std::string_view name) {
    forget(name);
    std::optional<FileBytes> bytes;
    std::string line = ReadFirstLineOrEmpty(file(name), &bytes);
    taken_.insert_or_assign(std::string(name), std::move(bytes));
    return line;
}

void DataFolder::forget(std::string_view name) {
    if (auto it = taken_.find(name); it != taken_.end()) taken_.erase(it);
}

void DataFolder::tookUp(std::string_view name) {
    const auto taken = taken_.find(name);
    if (taken != taken_.end() && taken->second) held_.insert_or_assign(std::string(name), *taken->second);
    else if (auto held = held_.find(name); held != held_.end()) held_.erase(held);
}

bool DataFolder::deletedBehind(std::string_view name) const {
    return held_.find(name) != held_.end() && NothingAt(file(name));
}

RewriteCheck DataFolder::checkRewrite(std::string_view name, std::string_view readAgain, OverDeleted overDeleted) const {
    const fs::path path = file(name);
    checkSave(path);
    const auto fixed = std::find(files::all.begin(), files::all.end(), name);
    if (fixed == files::all.end()) throw ProgramError("no data file of that name: " + std::string(name));
    const RewriteCheck fit(*fixed);
    if (overDeleted == OverDeleted::WriteBack && deletedBehind(name)) return fit;
    const std::optional<FileBytes> now = BytesOfFile(path);
    const auto taken = taken_.find(name);
    if (taken == taken_.end() ? !now : taken->second == now) return fit;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    const std::string head = "保存できません: " + (ec ? path : absolute).string() + " は、";
    if (taken == taken_.end())
        throw RewriteRefused(head + "このプログラムが読み込めていないファイルです。" + std::string(readAgain));
    const std::string since = head + "このプログラムが最後に読み込むか保存した後に、ほかで";
    // A folder (or another entry that is no file) in the file's place is no file deleted: it names
    // what stands there, and the road goes by moving it away.
    if (taken->second && !now && !NothingAt(path)) {
        const std::string standing = fs::is_directory(path, ec) ? "フォルダー" : "通常のファイルではないもの";
        throw RewriteRefused(since + standing + "に置き換えられています。" + standing + "を別の場所に移してから、" +
                             std::string(readAgain));
    }
    const char* change = !taken->second ? "作られています" : now ? "書き換えられています" : "削除されています";
    throw RewriteRefused(since + change + "。" + std::string(readAgain));
}

FileBytes DataFolder::rewriteTable(const RewriteCheck& checked, const CellTable& table) {
    const std::string name(checked.name());
    FileBytes written = SaveTableToFile(file(name), table);
    taken_.insert_or_assign(name, written);
    held_.insert_or_assign(name, written);
    return written;
}

void DataFolder::rewriteOneLine(const RewriteCheck& checked, std::string_view text) {
    const std::string name(checked.name());
    FileBytes written = WriteOneLineFile(file(name), text);
    taken_.insert_or_assign(name, written);
    held_.insert_or_assign(name, std::move(written));
}

void DataFolder::writeBack(std::string_view name) {
    if (!deletedBehind(name)) throw ProgramError("no file deleted behind the program to write back: " + std::string(name));
    const fs::path path = file(name);
    checkSave(path);
    const FileBytes held = held_.find(name)->second;
    taken_.insert_or_assign(std::string(name), WriteFileBytes(path, held));
}

std::string WriteBackAsLastHeld(DataFolder& data, std::string_view name, std::string_view whose) {
    const std::string head = std::string(whose) + std::string(kDeletedBehindStem);
    const std::string path = data.file(name).string();
    try {
        data.writeBack(name);
    } catch (const Failure& failure) {
        throw Failure(head + "います。そのときの内容で書き戻せませんでした: " + path + "\n" + failure.what());
    }
    return head + "いたため、そのときの内容で書き戻しました: " + path;
}

}  // namespace qurel::books
