#pragma once
// The two editions of the program: chosen on the start screen and kept for the rest of the run.
// Each has its own screens, registries and data files; only the user's name is shared.
#include <string_view>

namespace qurel::books {

enum class Edition {
    NoTax,  // 消費税非対応版
    Tax,    // 消費税対応版
};

// The two registries of each edition: its balance-sheet and its income-statement registry.
enum class Registry { BalanceSheet, IncomeStatement };

// A registry as the program names it, in both editions: its screen's heading, and what the messages
// that speak of the registry and its file call it.
constexpr std::string_view RegistryTitle(Registry registry) {
    return registry == Registry::BalanceSheet ? "貸借対照表（資産負債調）" : "損益計算書";
}

}  // namespace qurel::books
