#include "common/data_files.h"

#include <cstdlib>
#include <system_error>

#include "base/failure.h"
#include "common/table_file.h"

namespace qurel {

DataFolder DataFolder::Default() {
    const char* home = std::getenv("HOME");
    return DataFolder{std::filesystem::path(home && *home ? home : ".") / "qurel"};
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

// Whether a rewrite's target is the data file (or, where that is a link, the file it leads to).
bool SameFile(const fs::path& target, const fs::path& dataFile) {
    std::error_code ec;
    if (fs::exists(target, ec) && fs::exists(dataFile, ec)) return fs::equivalent(target, dataFile, ec);
    return Place(target) == Place(dataFile);
}

}  // namespace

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
            throw Failure("保存できません: " + fs::absolute(saved, ec).lexically_normal().string() +
                          " はシンボリックリンクで、リンク先が別のデータファイル " +
                          fs::absolute(other, ec).lexically_normal().string() +
                          " です。書き込むとそのファイルの内容が失われます");
    }
}

}  // namespace qurel
