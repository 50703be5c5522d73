#pragma once
// A running program on the headless desktop with a data folder of its own, and what the tests that
// drive one share: the data files written and read as the program keeps them, cells put into a
// journal by way of its file and into a registry by a registration, a screen's grid, the screens in
// front.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/system.h"
#include "base/cell_table.h"
#include "books/cp932.h"
#include "books/journal.h"
#include "books/registry_book.h"
#include "books/table_file.h"
#include "ui/headless.h"

namespace qurel::testing {

// The text in code page 932, the code page of the data files.
inline std::string Cp932(const std::string& utf8) { return books::ToCp932(utf8).value(); }

// Writes a data file as the program keeps it: the text in code page 932.
inline void WriteCp932(const std::filesystem::path& path, const std::string& utf8) {
    auto bytes = books::ToCp932(utf8);
    ASSERT_TRUE(bytes) << path;
    std::ofstream(path, std::ios::binary) << *bytes;
}

// Writes the bytes as they are.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file's bytes, or nothing when it does not exist.
inline std::optional<std::string> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program on an empty data folder of the test's own (named by the process and the test, so that
// builds and tests running at once keep apart), removed when the test ends.
class SystemTest : public ::testing::Test {
protected:
    SystemTest() : dir_(MakeDir()), system(desktop, books::DataFolder{dir_}) {}
    ~SystemTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::filesystem::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';  // the instances of a parameterised test
        auto dir = std::filesystem::temp_directory_path() / ("qurel-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    // A file of the data folder.
    std::filesystem::path file(std::string_view name) const { return dir_ / name; }

    ui::Grid& grid(const std::string& form) { return system.form(form).grid(); }

    // Cells into the edition's journal by the road by which the books take a journal up: the journal
    // as it stands with the cells written over it, saved as the edition's journal file and loaded
    // (books::LoadJournal, as the menus' journal button loads it). The screens' grids show the
    // journal; they do not write it.
    void WriteJournal(books::Edition edition, const std::vector<CellWrite>& cells) {
        auto& journal = system.books.journal(edition);
        CellTable written = journal.table();
        for (const auto& cell : cells) written.setText(cell.row, cell.col, cell.text);
        books::SaveTableToFile(file(books::JournalRulesOf(edition).journalFile), written);
        EXPECT_EQ(books::LoadJournal(journal, system.data), std::nullopt);
    }

    // A registration in the registry that the registry screen shows (Form6, Form7, Form23, Form24),
    // by the books' road to a registry's cells (books::Register, as the screen's registration buttons
    // write them): the registry holds the cells, unsaved, until its next load or save.
    void RegisterCells(const std::string& registryScreen, const std::vector<CellWrite>& cells) {
        struct Shown {
            const char* screen;
            books::Edition edition;
            books::Registry registry;
        };
        const Shown shown[] = {{"Form6", books::Edition::NoTax, books::Registry::BalanceSheet},
                               {"Form7", books::Edition::NoTax, books::Registry::IncomeStatement},
                               {"Form23", books::Edition::Tax, books::Registry::BalanceSheet},
                               {"Form24", books::Edition::Tax, books::Registry::IncomeStatement}};
        for (const auto& s : shown)
            if (registryScreen == s.screen) return books::Register(system.books.registry(s.edition, s.registry), cells);
        ADD_FAILURE() << registryScreen << " shows no registry";
    }

    // The names of the screens shown, bottom to top.
    std::vector<std::string> visibleNames() const {
        std::vector<std::string> names;
        for (const auto* form : system.forms.visibleForms()) names.push_back(form->name());
        return names;
    }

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

    std::filesystem::path dir_;
    ui::HeadlessDesktop desktop;
    Program system;
};

}  // namespace qurel::testing
