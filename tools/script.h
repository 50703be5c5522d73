#pragma once
// qurel-script: runs the real system on the headless desktop from a script of user actions.
#include <filesystem>
#include <iosfwd>

namespace qurel::script {

struct Options {
    std::filesystem::path data;       // the data folder
    std::filesystem::path resources;  // empty: the program's own
};

// Exit status: 0 when the script ran, 1 on a failed expect, 2 on a script error.
int Run(std::istream& script, std::ostream& out, std::ostream& err, const Options& options);

}  // namespace qurel::script
