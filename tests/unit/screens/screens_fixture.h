/*
 * Gives each test a program on a headless desktop over an empty temporary folder, with helpers
 * that write data files and read back a grid's headers and column settings. The folder is made
 * before the program is built on it and removed when the test ends.
 */
#pragma once
// A running system on the headless desktop with a data folder of its own.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/system.h"
#include "common/cp932.h"
#include "ui/headless.h"

namespace qurel::testing {

// Writes a data file as the program keeps it: the text in code page 932.
inline void WriteCp932(const std::filesystem::path& path, const std::string& utf8) {
    auto bytes = ToCp932(utf8);
    // A failed conversion returns from this helper alone, before the file is opened; the calling
    // test carries on.
    ASSERT_TRUE(bytes) << path;
    std::ofstream(path, std::ios::binary) << *bytes;
}

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest()
        : dir_(MakeDir()), system(desktop, DataFolder{dir_}) {}
    ~ScreensTest() override {
        // With an error code a failed removal cannot throw out of the destructor, which would
        // terminate the run.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::filesystem::path MakeDir() {
        // The process id keeps test processes running side by side apart. A parameterized test's
        // name contains a slash, so the path may be nested.
        auto base = std::filesystem::temp_directory_path() /
                    ("qurel-screens-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        return base;
    }

    ui::Grid& grid(const std::string& form) { return system.form(form).grid(); }

    static std::vector<std::string> Headers(const ui::Grid& g) {
        std::vector<std::string> out;
        for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(0, c));
        return out;
    }
    static std::vector<int> Widths(const ui::Grid& g) {
        std::vector<int> out;
        for (int c = 0; c < g.cols(); ++c) out.push_back(g.colWidth(c));
        return out;
    }
    static std::vector<ui::Align> Alignments(const ui::Grid& g) {
        std::vector<ui::Align> out;
        for (int c = 0; c < g.cols(); ++c) out.push_back(g.colAlignment(c));
        return out;
    }

    // Declaration order matters: system is built from dir_ and desktop, and is destroyed before
    // them.
    std::filesystem::path dir_;
    ui::HeadlessDesktop desktop;
    Program system;
};

}  // namespace qurel::testing
