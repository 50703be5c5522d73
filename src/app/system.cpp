#include "app/system.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/cp932.h"
#include "common/form_names.h"
#include "common/program_texts.h"
#include "common/table_file.h"
#include "ui/error.h"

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
            throw ui::Failure("保存できません: " + fs::absolute(saved, ec).lexically_normal().string() +
                              " はシンボリックリンクで、リンク先が別のデータファイル " +
                              fs::absolute(other, ec).lexically_normal().string() +
                              " です。書き込むとそのファイルの内容が失われます");
    }
}

std::filesystem::path System::DefaultResources() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir : {exe.parent_path() / "resources", exe.parent_path() / ".." / "share" / "qurel"})
            if (std::filesystem::is_directory(dir, ec)) return dir;
    }
#ifdef QUREL_SOURCE_RESOURCES
    return QUREL_SOURCE_RESOURCES;
#else
    return "resources";
#endif
}

System::System(ui::Desktop& desktop_, DataFolder data_, std::filesystem::path resources_)
    : desktop(desktop_), forms(desktop_), data(std::move(data_)), resources(std::move(resources_)) {
    forms.failureTitle = kProgramTitle;
    forms.failurePrefix = "処理を中断しました。データは最後に保存した状態のままです。";
    forms.acceptsChar = [](char32_t c) { return Cp932CanHold(c); };
    DefineStartupForms(*this);
    DefineMenuForms(*this);
    DefineAccountForms(*this);
    DefineJournalForms(*this);
    DefineLedgerForms(*this);
    DefinePageForms(*this);
    DefineStatementForms(*this);
}

void System::start() {
    forms.runEvent([this] { form(kConsent.name).show(); });
}

void ScreenSwitch(System& system, const std::string& target, const std::string& self) {
    system.form(target).show();
    system.form(self).hide();
}

void OpenPageOnTop(System& system, const std::string& page, const std::string& opener) {
    system.form(page).showOnTop(system.form(opener));
}

void LeavePage(System& system, const std::string& page) {
    auto& form = system.form(page);
    if (ui::Form* opener = form.opener(); opener && opener->visible()) opener->show();
    form.hide();
}

std::string System::resourceText(const std::string& name) const {
    std::ifstream in(resources / name, std::ios::binary);
    if (!in)
        return "文書 " + name + " が見つかりません（" + (resources / name).string() +
               "）。プログラムを入れ直すか、ソースの resources フォルダーをプログラムと同じフォルダーに置いてください。";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qurel
