/*
 * Completes the name chosen in a Save dialog: the first pattern in the filter is cut down to its
 * extension, which is appended to a name that has none.
 */
#include "ui/desktop.h"

#include <string_view>

namespace qurel::ui {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The extension of the filter's first pattern, dot included ("*.txt" gives ".txt"); empty when that
// pattern names none.
std::string FirstPatternExtension(std::string_view filter) {
    const auto patternStart = filter.find('|');
    if (patternStart == std::string_view::npos) return {};
    std::string_view pattern = filter.substr(patternStart + 1);
    // The pattern ends at either separator, so "*.txt;*.csv" gives "*.txt".
    pattern = Trimmed(pattern.substr(0, pattern.find_first_of("|;")));
    if (pattern.size() < 3 || pattern.substr(0, 2) != "*.") return {};
    const std::string_view extension = pattern.substr(1);
    if (extension.find_first_of("*?") != std::string_view::npos) return {};
    return std::string(extension);
}

}  // namespace

std::string SaveDialogPath(const std::string& chosen, const std::string& filter) {
    const std::filesystem::path path(chosen);
    // A path ending in a separator names no file and stays unchanged; "data.01" already counts as
    // having an extension.
    if (!path.has_filename() || path.has_extension()) return chosen;
    return chosen + FirstPatternExtension(filter);
}

}  // namespace qurel::ui
