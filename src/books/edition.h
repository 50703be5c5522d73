#pragma once
// The two editions of the program: chosen on the start screen and kept for the rest of the run.
// Each has its own screens, registries and data files; only the user's name is shared.

namespace qurel::books {

enum class Edition {
    NoTax,  // 消費税非対応版
    Tax,    // 消費税対応版
};

// The two registries of each edition: its balance-sheet and its income-statement registry.
enum class Registry { BalanceSheet, IncomeStatement };

}  // namespace qurel::books
