#pragma once
// The data folder and the data files it holds, by their fixed names.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace qurel {

// The folder that holds every data file (~/qurel/ by default).
struct DataFolder {
    std::filesystem::path dir;
    std::filesystem::path file(std::string_view name) const { return dir / std::string(name); }
    // A data file by its fixed name, about to be rewritten (checkSave).
    std::filesystem::path fileToSave(std::string_view name) const;
    // A file that is a symbolic link is saved through the link, but never over another of the
    // folder's data files: a link that leads to one (a counter linked to a registry, say) refuses the
    // save with a Failure naming both, before anything is written.
    void checkSave(const std::filesystem::path& file) const;
    static DataFolder Default();
};

// The data files, by their fixed names.
namespace files {
inline constexpr std::string_view userName = "data03aa.txt";
inline constexpr std::string_view balanceSheet = "data03ba.txt";
inline constexpr std::string_view taxBalanceSheet = "data03ba2.txt";
inline constexpr std::string_view incomeStatement = "data03sa.txt";
inline constexpr std::string_view taxIncomeStatement = "data03sa2.txt";
inline constexpr std::string_view standardRate = "data03zei.txt";
inline constexpr std::string_view reducedRate = "data03zei2.txt";
inline constexpr std::string_view journal = "data03ca.txt";
inline constexpr std::string_view taxJournal = "data03ca2.txt";
inline constexpr std::string_view counter = "data03no.txt";
inline constexpr std::string_view taxCounter = "data03no2.txt";
inline constexpr std::array<std::string_view, 11> all = {userName,   balanceSheet, taxBalanceSheet, incomeStatement,
                                                         taxIncomeStatement, standardRate, reducedRate, journal,
                                                         taxJournal, counter,      taxCounter};
}  // namespace files

}  // namespace qurel
