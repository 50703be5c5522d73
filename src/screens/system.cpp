/*
 * Holds what the screens share for the run, finds and reads the shipped documents, and moves
 * between forms by name. ScreenSwitch replaces one screen with another, while OpenPageOnTop and
 * LeavePage work as a pair: the first gives the page its opener, the second looks that opener up
 * again.
 */
#include "screens/system.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace qurel {

System::System(ui::Desktop& desktop_, books::DataFolder data_, std::filesystem::path resources_,
               books::Books::RegistryBirth registryBirth, books::Books::JournalBirth journalBirth)
    : desktop(desktop_), forms(desktop_), data(std::move(data_)), books(registryBirth, journalBirth),
      resources(std::move(resources_)) {}

std::filesystem::path System::DefaultResources() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // First match wins: for /opt/q/bin/app, /opt/q/bin/resources is tried before
        // /opt/q/bin/../share/qurel. The error-code overload makes a failed lookup count as no
        // match instead of throwing.
        for (auto dir : {exe.parent_path() / "resources", exe.parent_path() / ".." / "share" / "qurel"})
            if (std::filesystem::is_directory(dir, ec)) return dir;
    }
#ifdef QUREL_SOURCE_RESOURCES
    return QUREL_SOURCE_RESOURCES;
#else
    return "resources";
#endif
}

std::string System::resourceText(const std::string& name) const {
    std::ifstream in(resources / name, std::ios::binary);
    // The notice is returned as if it were the document's text, so a caller cannot tell failure by
    // the result's type or by an exception.
    if (!in)
        return "文書 " + name + " が見つかりません（" + (resources / name).string() +
               "）。プログラムを入れ直すか、ソースの resources フォルダーをプログラムと同じフォルダーに置いてください。";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ScreenSwitch(System& system, const std::string& target, const std::string& self) {
    // The two names must differ: hiding comes last, so a screen switched to itself would end up
    // hidden.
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

}  // namespace qurel
