#pragma once
// The account chart: the 82 codes that the journal recognises, each with the name that journal
// entries carry for it in each edition, and the registry cells that the rest of the system reads
// (user-named accounts' names, the tax edition's registered classes, opening balances).
//
// A fixed name belongs to the program. A user-named account's name is whatever its registry name cell
// holds at the moment of the lookup, saved or not, blanks kept; an empty cell is the empty name.
// The chart's names are the journal's own and differ from the registries' captions in a few places
// ("現金" where the registry shows "現　金", "建物附属設備" where it shows "建物付属設備", ...).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "books/chart_geometry.h"
#include "books/edition.h"

namespace qurel {
class System;
}

namespace qurel::accounts {

inline constexpr int kChartSize = 82;

// One code of the chart with its name in each edition; an empty name marks a user-named account,
// whose name is read from its registry name cell.
struct ChartAccount {
    int code;
    std::string_view noTaxName;
    std::string_view taxName;
};

// In ascending code order, the order in which every lookup searches.
extern const std::array<ChartAccount, kChartSize> kAccountChart;

// The chart's entry for a code; nullptr when the code is not in the chart.
const ChartAccount* FindChartAccount(int code);
bool IsUserNamed(books::Edition edition, int code);

// The chart code that a typed code denotes: the text converted to a number with its fraction and
// compared exactly with the codes ("100", "100.0" and "0100" give 100; "99.5", "105", "340" give
// none). A text that is no number gives none.
std::optional<int> ChartCodeOfTyped(std::string_view typed);

// The name that an entry carries for a chart code in the edition; none for a code outside the chart.
std::optional<std::string> AccountName(System& system, books::Edition edition, int code);

// A registry cell: the edition's registry (registry_forms.h: RegistryTableOf), the row and the column.
struct RegistryCellRef {
    books::Edition edition;
    bool balanceSheet;  // else the income-statement registry
    int row;
    int col;
};

// The registry cell that names a user-named account; none for a fixed name or a code outside the chart.
std::optional<RegistryCellRef> NameCell(books::Edition edition, int code);

// The tax edition's registered class of a chart code (the registry's class cell, as it stands);
// none for a code outside the chart.
std::optional<RegistryCellRef> TaxClassCell(int code);
std::optional<std::string> RegisteredTaxClass(System& system, int code);

// ---- opening balances ------------------------------------------------------------------------

using books::chart::Side;  // Asset, Right

// The code of a balance-sheet row's side and the account as messages name it: "現金（100）" (the
// chart's name, else the registry's name cell for a code outside the chart).
int BalanceSheetCode(int row, Side side);
std::string AccountLabel(System& system, books::Edition edition, int row, Side side);

// An opening-balance cell as a number of yen, the one reading of an opening that the registry's
// totals, every balance sheet and the ledgers share: an empty cell counts as 0; a text that is no
// number throws Failure "開始残高が数字ではありません: <account>"; a fraction is rounded to the nearest
// whole yen on the text as typed, halves to even, whatever its number of digits ("1.4999999999999999"
// is 1 and "0.5000000000000000001" is 1, where a double would hold 1.5 and 0.5). Thousands separators
// are accepted. Beyond the signed 32-bit range it throws "開始残高が範囲を超えています: <account>".
std::int32_t OpeningBalanceAmount(std::string_view cell, std::string_view account);
// The balance-sheet registry's code cell and opening-balance cell of a row's side, as they stand
// (saved or not).
const std::string& RegistryCodeCell(System& system, books::Edition edition, int row, Side side);
const std::string& RegistryOpeningCell(System& system, books::Edition edition, int row, Side side);
// The opening balance held in the edition's balance-sheet registry at the row's side.
std::int32_t RegistryOpeningBalance(System& system, books::Edition edition, int row, Side side);
// The same whole yen without the 32-bit bound (up to 10^15 in size, beyond it the range failure), for
// a balance that bounds only its result.
std::int64_t RegistryWideOpening(System& system, books::Edition edition, int row, Side side);

}  // namespace qurel::accounts
