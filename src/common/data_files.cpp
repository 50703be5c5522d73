#include "common/data_files.h"

#include <cstdlib>

namespace qurel {

DataFolder DataFolder::Default() {
    const char* home = std::getenv("HOME");
    return DataFolder{std::filesystem::path(home && *home ? home : ".") / "qurel"};
}

}  // namespace qurel
