/*
 * Gives each test a scratch folder under the system's temporary directory, a program built over
 * it, and helpers that compare files byte for byte. The folder is made before the program is
 * constructed and deleted when the fixture is destroyed.
 */
#pragma once
// A running system on the headless desktop with an empty data folder of its own.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/system.h"
#include "common/cp932.h"
#include "ui/headless.h"

namespace qurel::testing {

class AppTest : public ::testing::Test {
protected:
    AppTest() : dir_(MakeDir()), system(desktop, DataFolder{dir_}) {}
    // Runs while the program still exists, since members are destroyed after this body. The error
    // code keeps a failed removal from throwing out of a destructor.
    ~AppTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::filesystem::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests have slashes in their names, which would nest folders: "All/Saves"
        // and "Post/0" become "All-Saves-Post-0".
        for (char& c : name)
            if (c == '/') c = '-';
        auto base = std::filesystem::temp_directory_path() / ("qurel-app-" + std::to_string(::getpid()) + "-" + name);
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        return base;
    }

    // The file's bytes, or nothing when it does not exist.
    static std::optional<std::string> Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // An existing empty file gives an empty string, not nullopt.
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Cp932(const std::string& utf8) { return ToCp932(utf8).value(); }

    std::vector<std::string> visibleNames() const {
        std::vector<std::string> names;
        for (const auto* form : system.forms.visibleForms()) names.push_back(form->name());
        return names;
    }

    // Declaration order matters: the program is built last, from the folder and desktop, and
    // destroyed first.
    std::filesystem::path dir_;
    ui::HeadlessDesktop desktop;
    Program system;
};

}  // namespace qurel::testing
