#pragma once
// The one consumption-tax rule of the tax edition. Every tax computation of the system (the ledgers,
// the input-tax and output-tax ledgers, and every income statement and balance sheet of the tax
// edition) decides through these functions how a journal side counts, so that they all agree and the
// tax-edition balance sheet balances on any journal whose entries balance.
//
// The rule:
// - A journal side is split into a net part and a tax part exactly when its account is one that the
//   statements split: an income-statement account whose line nets tax (ClassifyAccount gives
//   SplitIncomeLine) or an asset shown net of tax (codes 200 to 240 and 270 to 320, TaxExclusiveAsset).
//   There a side classed "課税" nets at the standard rate and a side classed "軽課税" at the reduced
//   rate; any other class text (an empty cell, a trailing blank) counts gross.
// - On every other account the class is not looked at: the side counts gross and has no tax part.
//   The suspense accounts 仮払消費税 (260) and 仮受消費税 (460) are among them: a side posted to either
//   counts there directly, at its gross amount, and nowhere else.
// - A tax part goes to 仮受消費税 for the income codes 700, 1030, 1040 and 1050, and to 仮払消費税 for
//   every other account.
// - Sums are running sums of whole yen: after every entry the sum is rounded to the nearest yen,
//   halves to even, and must stay within the signed 32-bit range. The net sum of a group of sides (one
//   account, one side, one rate) is the running sum of A / (1 + rate); its tax part is the group's
//   gross amount less that net sum, so that net and tax always add up to what was posted. That gross
//   amount is only a step towards the tax part, no figure of its own: it is kept exactly, beyond 32
//   bits, so two taxed sides of 1,100,000,000 (net 2,000,000,000, tax 200,000,000) do not overflow.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "books/journal_view.h"

namespace qurel::books::tax {

// The class texts that carry tax, as the journal stores them.
inline constexpr std::string_view kStandardClass = "課税";
inline constexpr std::string_view kReducedClass = "軽課税";

enum class Rate { Standard, Reduced };
inline constexpr int kRateCount = 2;
constexpr int RateIndex(Rate rate) { return rate == Rate::Standard ? 0 : 1; }

// The two rates as fractions (a rate file holding 10 gives 0.1), in double precision.
struct TaxRates {
    double standard = 0;
    double reduced = 0;
    double of(Rate rate) const { return rate == Rate::Standard ? standard : reduced; }
    bool operator==(const TaxRates&) const = default;
};

// One rate file's first line as a fraction: the percentage as typed divided by 100. A line that is
// no number and a negative rate fail with a Failure that names the file; an empty or blank line holds
// no rate: a Notice that no rate is registered, naming the file (a step the user has still to take).
double RateFromLine(std::string_view line, const std::filesystem::path& file);
// One rate file's rate (RateFromLine of its first line). A missing file and an empty one hold no rate,
// as a blank line.
double ReadRate(const std::filesystem::path& file);

// ---- accounts ----------------------------------------------------------------------------------

enum class AccountClass {
    SplitIncomeLine,    // an income-statement account whose line nets tax
    TaxExclusiveAsset,  // an asset shown net of tax: codes 200 to 240 and 270 to 320
    Other,              // every other account: gross, no tax part
};

// Whether balance-sheet asset row r (1 to 25) is shown net of tax: rows 11 to 15 and 18 to 23.
bool IsTaxExclusiveAssetRow(int row);

AccountClass ClassifyAccount(int code);

// Whether a side of a posted entry takes the class its account is registered with: every side but
// the debit side of the fixed assets 200 to 240 (the purchase of an asset, whose class depends on the
// purchase, not on the account), which stores the class chosen for the entry.
constexpr bool TakesRegisteredClass(EntrySide side, int code) {
    return !(side == EntrySide::Debit && code >= 200 && code <= 240);
}
// Every code that ClassifyAccount splits (any class but Other) is a multiple of 10 up to this one, the
// code of income-statement line 41.
inline constexpr int kLastSplitCode = 1100;
// A code as a journal or layout cell holds it. Only the plain decimal form that posting writes
// ("700": ASCII digits, no sign, blank or leading zero) names an account here; "0700", " 700" and
// "700.0" are Other, as they match no statement line either.
AccountClass ClassifyAccountText(std::string_view code);
// The plain decimal form of a code, if the text is one (inline: the journal index asks it of every
// code cell).
inline std::optional<int> PlainCode(std::string_view text) {
    if (text.empty() || text.size() > 5 || text[0] == '0') return std::nullopt;
    int value = 0;
    for (char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// ---- sides -------------------------------------------------------------------------------------

// The rate that a class text names: "課税" the standard rate, "軽課税" the reduced rate, compared
// exactly; none for any other text.
std::optional<Rate> RateOfClass(std::string_view taxClass);
// How a side of an account with this class text counts: the rate it nets at, or none for gross.
std::optional<Rate> NettingRate(AccountClass account, std::string_view taxClass);

enum class Suspense { InputTax, OutputTax };  // 仮払消費税, 仮受消費税
inline constexpr int kInputTaxCode = 260;
inline constexpr int kOutputTaxCode = 460;
inline constexpr std::array<int, 4> kOutputTaxCodes = {700, 1030, 1040, 1050};

// The suspense account that takes the tax part of a side on this account.
Suspense SuspenseOf(int code);

// The running sums of a group of journal sides (one account and one side in a computation): the
// sides counted gross, and per rate the net sum and the gross amount of the sides netted at it.
// Each step adds one side and rounds, halves to even; the gross sum and the net sums leaving the
// signed 32-bit range is the overflow failure of numbers.h. The gross amount of the netted sides is
// rounded alike but held exactly: it enters only their tax part.
class SideSum {
public:
    // Adds one side's amount: gross when `rate` is none, otherwise netted at rates.of(*rate).
    void add(double amount, std::optional<Rate> rate, const TaxRates& rates);
    void addGross(double amount);

    std::int32_t gross() const { return gross_; }
    std::int32_t net(Rate rate) const { return net_[RateIndex(rate)]; }
    std::int64_t taxedGross(Rate rate) const { return taxedGross_[RateIndex(rate)]; }
    // What the side counts on its own account: gross + standard net + reduced net, in that order,
    // each step checked.
    std::int32_t total() const;
    // The same sum exactly, without a limit, for a figure that only its final value bounds.
    std::int64_t exactTotal() const;
    // The tax part of the sides netted at the rate: their gross amount less their net sum, exactly.
    std::int64_t taxPart(Rate rate) const;

private:
    std::int32_t gross_ = 0;
    std::array<std::int32_t, kRateCount> net_{};
    std::array<std::int64_t, kRateCount> taxedGross_{};
};

// One step of a running sum: s + a rounded to the nearest whole number, halves to even, in double
// precision; a result outside the signed 32-bit range fails with the overflow failure.
std::int32_t RoundedSum(std::int32_t sum, double amount);
// The net part of a tax-inclusive amount: A / (1 + rate), in double precision.
double NetOfTax(double amount, double rate);

}  // namespace qurel::books::tax
