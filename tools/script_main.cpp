// qurel-script [--data DIR] [SCRIPT]: drives the system headlessly from a script of user actions.
#include <fstream>
#include <iostream>
#include <string>

#include "app/system.h"
#include "script.h"

int main(int argc, char** argv) {
    qurel::script::Options options{qurel::books::DataFolder::Default().dir, {}};
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else if (arg == "--resources" && i + 1 < argc) {
            options.resources = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "usage: qurel-script [--data DIR] [SCRIPT]\n"
                         "Runs the program without windows, reading user actions from SCRIPT or standard input.\n";
            return 0;
        } else if (scriptPath.empty() && !arg.empty() && arg[0] != '-') {
            scriptPath = arg;
        } else {
            std::cerr << "qurel-script: unknown argument " << arg << '\n';
            return 2;
        }
    }
    if (scriptPath.empty()) return qurel::script::Run(std::cin, std::cout, std::cerr, options);
    std::ifstream in(scriptPath);
    if (!in) {
        std::cerr << "qurel-script: cannot open " << scriptPath << '\n';
        return 2;
    }
    return qurel::script::Run(in, std::cout, std::cerr, options);
}
