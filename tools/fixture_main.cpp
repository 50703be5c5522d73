// qurel-fixture: expands the readable fixtures of the end-to-end tests to real data files and
// compares data files with them (see fixture.h and tests/e2e/README.md).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fixture.h"

namespace fs = std::filesystem;
using namespace qurel::fixture;

namespace {

// Turns the command line into one call of the fixture functions and their outcome into the exit
// status. Run gathers the options from any position first, then picks the command by the first
// operand and the operand count. Differences and fixture text go to standard output, faults to
// standard error. An exception thrown below Run ends in main as status 2, which keeps a fault
// apart from a mere difference, status 1.
constexpr const char* kUsage =
    "usage: qurel-fixture seed FIXTURES DATA          expand every fixture of a folder into DATA\n"
    "       qurel-fixture check [--seeded DIR] EXPECTED DATA\n"
    "                                                  compare DATA with every expected fixture\n"
    "       qurel-fixture expand FIXTURE OUT           write the data file a fixture stands for\n"
    "       qurel-fixture compare FIXTURE FILE         compare a data file with a fixture\n"
    "       qurel-fixture text [--lines] FILE          print a data file as a .rows (journal) or .lines fixture\n"
    "Options: --books DIR names the folder of shared books (default: books beside the fixture folder).\n"
    "Exit status: 0 when done or equal, 1 when files differ, 2 on a fault.\n";

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps CR LF as it stands; a text-mode read on Windows would drop the CR and
    // upset a byte comparison.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The books folder beside the folder that holds the fixture folder (tests/e2e/NAME.data -> tests/e2e/books).
fs::path DefaultBooks(const fs::path& fixtureFolder) {
    // Made absolute first because a bare relative name such as "a.data" has an empty parent path.
    return fs::absolute(fixtureFolder).lexically_normal().parent_path() / "books";
}

int Run(std::vector<std::string> args) {
    fs::path books, seeded;
    bool lines = false;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given last, without its value, fails this test and ends as an unknown option
        // below.
        if (args[i] == "--books" && i + 1 < args.size()) {
            books = args[++i];
        } else if (args[i] == "--seeded" && i + 1 < args.size()) {
            seeded = args[++i];
        } else if (args[i] == "--lines") {
            lines = true;
        } else if (args[i] == "-h" || args[i] == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!args[i].empty() && args[i][0] == '-') {
            std::cerr << "qurel-fixture: unknown option " << args[i] << '\n' << kUsage;
            return 2;
        } else {
            operands.push_back(args[i]);
        }
    }
    const std::string command = operands.empty() ? "" : operands[0];
    // The counts include the command itself: "seed A B" gives three operands, "text F" gives two.
    const bool two = operands.size() == 3, one = operands.size() == 2;
    if (command == "seed" && two) {
        Seed(operands[1], operands[2], books.empty() ? DefaultBooks(operands[1]) : books);
        return 0;
    }
    if (command == "check" && two) {
        std::vector<std::string> messages =
            Check(operands[1], operands[2], seeded, books.empty() ? DefaultBooks(operands[1]) : books);
        for (const std::string& m : messages) std::cout << m << '\n';
        return messages.empty() ? 0 : 1;
    }
    if (command == "expand" && two) {
        const fs::path fixture = operands[1], out = operands[2];
        // The name of OUT, not that of the fixture, decides which data file's form is written.
        // Expanding before OUT is opened leaves an existing file untouched when the fixture is
        // refused.
        std::string bytes = ExpandFile(fixture, out.filename().string(),
                                       books.empty() ? DefaultBooks(fixture.parent_path()) : books);
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test so that a failed final flush shows in the stream state; the
        // destructor would lose it.
        file.close();
        if (!file) throw Error("cannot write " + out.string());
        return 0;
    }
    if (command == "compare" && two) {
        const fs::path fixture = operands[1], actual = operands[2];
        const std::string name = actual.filename().string();
        std::string diff = Difference(
            ExpandFile(fixture, name, books.empty() ? DefaultBooks(fixture.parent_path()) : books), ReadFile(actual), name);
        if (diff.empty()) return 0;
        std::cout << diff << '\n';
        return 1;
    }
    if (command == "text" && one) {
        const fs::path file = operands[1];
        const std::string name = file.filename().string();
        // --lines overrides the kind the file name would give, so a journal can be printed as
        // plain lines too.
        std::cout << FixtureText(ReadFile(file), name, lines ? "lines" : FixtureKindOf(name));
        return 0;
    }
    // Reached without a command, with an unknown one, or with the wrong number of operands.
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "qurel-fixture: " << e.what() << '\n';
        return 2;
    }
}
