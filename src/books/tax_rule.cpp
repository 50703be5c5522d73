#include "books/tax_rule.h"

#include "books/chart_geometry.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/failure.h"
#include "books/numbers.h"
#include "books/table_file.h"

namespace qurel::books::tax {

double RateFromLine(std::string_view line, const std::filesystem::path& file) {
    const std::string where = file.string();
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        throw Notice("消費税率が登録されていません: " + where);
    const auto percent = ReadDouble(line);
    // A rate file that holds no usable rate is a cause in the files, not in what was typed for the
    // computation that reads it.
    if (!percent) throw Refusal("消費税率が数字ではありません: " + where + " \"" + std::string(line) + "\"");
    if (*percent < 0) throw Refusal("消費税率が負の数です: " + where + " \"" + std::string(line) + "\"");
    return *percent / 100;
}

double ReadRate(const std::filesystem::path& file) { return RateFromLine(ReadFirstLineOrEmpty(file), file); }

// ---- accounts ----------------------------------------------------------------------------------

namespace {

constexpr int kLines = chart::kIncomeStatementLines;
constexpr int kAssetRows = chart::kBalanceSheetRows;

// Whether income-statement line n (1 to 45) nets tax: the sales and purchase lines 1 and 3 and the
// expense and income lines 9 to 14, 16, 17, 19, 21, 23 to 31, 35, 36, 40 and 41. The other summed
// lines (2, 5, 8, 15, 18, 20, 22, 34, 38, 39) count gross, and the derived lines carry no account.
// Index n - 1 holds line n.
constexpr std::array<bool, kLines> kSplitLines = [] {
    std::array<bool, kLines> split{};
    for (int line : {1, 3, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 35, 36, 40, 41})
        split[line - 1] = true;
    return split;
}();

using chart::kFirstAssetCode;
using chart::kFirstRightCode;
using chart::kFirstStatementCode;

constexpr bool SplitLine(int line) { return line >= 1 && line <= kLines && kSplitLines[line - 1]; }
constexpr bool TaxExclusiveRow(int row) { return (row >= 11 && row <= 15) || (row >= 18 && row <= 23); }

constexpr AccountClass ClassByRule(int code) {
    if (code % 10 != 0) return AccountClass::Other;
    if (code >= kFirstStatementCode)
        return SplitLine(chart::LineOfStatementCode(code)) ? AccountClass::SplitIncomeLine : AccountClass::Other;
    if (code >= kFirstAssetCode && code < kFirstRightCode) {
        const int row = chart::RowOfAssetCode(code);
        return row <= kAssetRows && TaxExclusiveRow(row) ? AccountClass::TaxExclusiveAsset : AccountClass::Other;
    }
    return AccountClass::Other;
}

// The class of every code below the first one beyond the last split line (the journal index asks it
// of every side); every code from there on is Other.
constexpr int kClassifiedCodes = chart::StatementCodeOfLine(kLines) + 10;
constexpr std::array<AccountClass, kClassifiedCodes> kClassByCode = [] {
    std::array<AccountClass, kClassifiedCodes> classes{};
    for (int code = 0; code < kClassifiedCodes; ++code) classes[static_cast<std::size_t>(code)] = ClassByRule(code);
    return classes;
}();
static_assert(ClassByRule(kClassifiedCodes) == AccountClass::Other);
static_assert(ClassByRule(kLastSplitCode) != AccountClass::Other);
static_assert(
    [] {
        for (int code = 0; code < kClassifiedCodes; ++code)
            if (ClassByRule(code) != AccountClass::Other && (code % 10 != 0 || code > kLastSplitCode)) return false;
        return true;
    }(),
    "every split code is a multiple of 10 up to kLastSplitCode");

}  // namespace


bool IsTaxExclusiveAssetRow(int row) { return TaxExclusiveRow(row); }

AccountClass ClassifyAccount(int code) {
    return code >= 0 && code < kClassifiedCodes ? kClassByCode[static_cast<std::size_t>(code)] : AccountClass::Other;
}

AccountClass ClassifyAccountText(std::string_view code) {
    const auto plain = PlainCode(code);
    return plain ? ClassifyAccount(*plain) : AccountClass::Other;
}

// ---- sides -------------------------------------------------------------------------------------

std::optional<Rate> RateOfClass(std::string_view taxClass) {
    if (taxClass == kStandardClass) return Rate::Standard;
    if (taxClass == kReducedClass) return Rate::Reduced;
    return std::nullopt;
}

std::optional<Rate> NettingRate(AccountClass account, std::string_view taxClass) {
    if (account == AccountClass::Other) return std::nullopt;
    return RateOfClass(taxClass);
}

Suspense SuspenseOf(int code) {
    return std::find(kOutputTaxCodes.begin(), kOutputTaxCodes.end(), code) != kOutputTaxCodes.end()
               ? Suspense::OutputTax
               : Suspense::InputTax;
}

std::int32_t RoundedSum(std::int32_t sum, double amount) {
    const double total = RoundHalfEven(static_cast<double>(sum) + amount);
    // Clamped far outside the 32-bit range first, so that the conversion itself is always defined.
    return CheckedInt32(static_cast<std::int64_t>(std::clamp(total, -1e18, 1e18)));
}

double NetOfTax(double amount, double rate) {
    const double divisor = 1 + rate;
    return amount / divisor;
}

void SideSum::addGross(double amount) { gross_ = RoundedSum(gross_, amount); }

void SideSum::add(double amount, std::optional<Rate> rate, const TaxRates& rates) {
    if (!rate) {
        addGross(amount);
        return;
    }
    const int i = RateIndex(*rate);
    net_[i] = RoundedSum(net_[i], NetOfTax(amount, rates.of(*rate)));
    taxedGross_[i] = RoundedInt64(static_cast<double>(taxedGross_[i]) + amount);
}

std::int32_t SideSum::total() const {
    return CheckedAdd(CheckedAdd(gross_, net_[0]), net_[1]);
}

std::int64_t SideSum::exactTotal() const {
    return static_cast<std::int64_t>(gross_) + net_[0] + net_[1];
}

std::int64_t SideSum::taxPart(Rate rate) const {
    const int i = RateIndex(rate);
    return taxedGross_[i] - net_[i];
}

}  // namespace qurel::books::tax
