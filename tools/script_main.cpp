// qurel-script [--data DIR] [SCRIPT]: drives the system headlessly from a script of user actions.
#include <fstream>
#include <iostream>
#include <string>

#include "app/system.h"
#include "script.h"

// Parses the arguments in one left-to-right pass, then hands a single input stream to Run and
// returns its status unchanged. Bad arguments and an unopenable script return 2, the status Run
// uses for a script error, so 1 still means a failed expect.
int main(int argc, char** argv) {
    // The default data folder stands unless --data replaces it; a repeated option keeps its last
    // value.
    qurel::script::Options options{qurel::books::DataFolder::Default().dir, {}};
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The bound check keeps argv[++i] on a real argument. A trailing --data with no value
        // fails it, matches no later branch and is reported as unknown.
        if (arg == "--data" && i + 1 < argc) {
            // The increment consumes the value, so the loop never tests it as an option, even if
            // it starts with a dash.
            options.data = argv[++i];
        } else if (arg == "--resources" && i + 1 < argc) {
            options.resources = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "usage: qurel-script [--data DIR] [SCRIPT]\n"
                         "Runs the program without windows, reading user actions from SCRIPT or standard input,\n"
                         "one a line:\n"
                         "  click FORM.CONTROL          type FORM.CONTROL TEXT       select FORM.CONTROL ITEM\n"
                         "  close FORM                  restart\n"
                         "  answer printer ok|cancel    answer save PATH|cancel      answer confirm yes|no\n"
                         "  file folder|readonly|remove NAME                         file link NAME TARGET\n"
                         "  show FORM.CONTROL           show forms                   show focus\n"
                         "  show messages               show printout                show file NAME\n"
                         "  expect FORM.CONTROL TEXT    echo TEXT\n"
                         "show focus prints focus = FORM.CONTROL: the form in front and the control that holds its\n"
                         "focus (the form alone while it holds none). click, type and select put the focus on\n"
                         "their control first, as the mouse and the keyboard do in the windows.\n";
            // Returns at once, so arguments after --help go unchecked.
            return 0;
        } else if (scriptPath.empty() && !arg.empty() && arg[0] != '-') {
            // Only the first bare argument lands here: with "a.txt b.txt", b.txt is rejected
            // because scriptPath is already set. A lone "-" is rejected too; standard input is
            // chosen by giving no script.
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
