/*
 * Resolves account codes to names and registry cells, and turns opening-balance text into whole
 * yen. A code is first looked up in one constant table; an empty name there sends the lookup on to
 * the edition's registry, which is read from the system at each call and not cached. Ranges of
 * codes decide which registry and which column hold the cell. Opening balances are addressed by
 * row and side instead, and they share one conversion that differs only in its bounds and in how
 * the account is named on failure.
 */
#include "accounts/account_chart.h"

#include <limits>

#include "accounts/registry_forms.h"
#include "base/failure.h"
#include "books/numbers.h"
#include "screens/system.h"

namespace qurel::accounts {

namespace {
// Emptiness is the whole marker: a fixed name must never be left empty in the table, or the
// account would be treated as user-named.
constexpr std::string_view kUserNamed{};
}  // namespace

// Both editions over the same codes. The tax edition fixes 260 and 460 as its suspense tax accounts
// and has its own wording for 700, 1030 and 1080.
const std::array<ChartAccount, kChartSize> kAccountChart = {{
    {100, "現金", "現金"},
    {110, "当座預金", "当座預金"},
    {120, "定期預金", "定期預金"},
    {130, "その他の預金", "その他の預金"},
    {140, "受取手形", "受取手形"},
    {150, "売掛金", "売掛金"},
    {160, "有価証券", "有価証券"},
    {170, "棚卸資産", "棚卸資産"},
    {180, "前払金", "前払金"},
    {190, "貸付金", "貸付金"},
    {200, "建物", "建物"},
    {210, "建物附属設備", "建物附属設備"},
    {220, "機械装置", "機械装置"},
    {230, "車両運搬具", "車両運搬具"},
    {240, "工具器具備品", "工具器具備品"},
    {250, "土地", "土地"},
    {260, kUserNamed, "仮払消費税"},
    {270, kUserNamed, kUserNamed},
    {280, kUserNamed, kUserNamed},
    {290, kUserNamed, kUserNamed},
    {300, kUserNamed, kUserNamed},
    {310, kUserNamed, kUserNamed},
    {320, kUserNamed, kUserNamed},
    {330, "事業主貸", "事業主貸"},
    {400, "支払手形", "支払手形"},
    {410, "買掛金", "買掛金"},
    {420, "借入金", "借入金"},
    {430, "未払金", "未払金"},
    {440, "前受金", "前受金"},
    {450, "預り金", "預り金"},
    {460, kUserNamed, "仮受消費税"},
    {470, kUserNamed, kUserNamed},
    {480, kUserNamed, kUserNamed},
    {490, kUserNamed, kUserNamed},
    {500, kUserNamed, kUserNamed},
    {510, kUserNamed, kUserNamed},
    {520, kUserNamed, kUserNamed},
    {530, "貸倒引当金", "貸倒引当金"},
    {540, kUserNamed, kUserNamed},
    {550, kUserNamed, kUserNamed},
    {560, kUserNamed, kUserNamed},
    {570, kUserNamed, kUserNamed},
    {580, kUserNamed, kUserNamed},
    {590, kUserNamed, kUserNamed},
    {600, kUserNamed, kUserNamed},
    {610, "事業主借", "事業主借"},
    {620, "元入金", "元入金"},
    {700, "売上（雑収入含む）", "売上（雑収入含）"},
    {710, "期首商品棚卸", "期首商品棚卸"},
    {720, "仕入金額", "仕入金額"},
    {740, "期末商品棚卸", "期末商品棚卸"},
    {770, "租税公課", "租税公課"},
    {780, "荷造運賃", "荷造運賃"},
    {790, "水道光熱費", "水道光熱費"},
    {800, "旅費交通費", "旅費交通費"},
    {810, "通信費", "通信費"},
    {820, "広告宣伝費", "広告宣伝費"},
    {830, "接待交際費", "接待交際費"},
    {840, "損害保険料", "損害保険料"},
    {850, "修繕費", "修繕費"},
    {860, "消耗品費", "消耗品費"},
    {870, "減価償却費", "減価償却費"},
    {880, "福利厚生費", "福利厚生費"},
    {890, "給料賃金", "給料賃金"},
    {900, "外注工賃", "外注工賃"},
    {910, "利子割引料", "利子割引料"},
    {920, "地代家賃", "地代家賃"},
    {930, "貸倒金", "貸倒金"},
    {940, kUserNamed, kUserNamed},
    {950, kUserNamed, kUserNamed},
    {960, kUserNamed, kUserNamed},
    {970, kUserNamed, kUserNamed},
    {980, kUserNamed, kUserNamed},
    {990, kUserNamed, kUserNamed},
    {1000, "雑費", "雑費"},
    {1030, "貸倒引当金戻入", "貸倒引当金（繰戻）"},
    {1040, kUserNamed, kUserNamed},
    {1050, kUserNamed, kUserNamed},
    {1070, "専従者給与", "専従者給与"},
    {1080, "貸倒引当金繰入", "貸倒引当金（繰入）"},
    {1090, kUserNamed, kUserNamed},
    {1100, kUserNamed, kUserNamed},
}};

namespace {

// An empty result means user-named in this edition only: 260 is empty for the no-tax edition and
// "仮払消費税" for the tax edition.
std::string_view FixedName(const ChartAccount& account, books::Edition edition) {
    return edition == books::Edition::Tax ? account.taxName : account.noTaxName;
}

// The registry cell of a chart code in the given columns of the balance-sheet sides or of the
// income-statement grid.
RegistryCellRef CellOf(int code, books::Edition edition, int BalanceSheetRegistryEdition::*assetCol,
                       int BalanceSheetRegistryEdition::*rightCol, int IncomeStatementRegistryEdition::*lineCol) {
    if (code >= kFirstStatementCode) {
        const auto& e = IncomeStatementRegistry(edition);
        return {edition, false, LineOfStatementCode(code), e.*lineCol};
    }
    const auto& e = BalanceSheetRegistry(edition);
    if (code >= kFirstRightCode) return {edition, true, RowOfRightCode(code), e.*rightCol};
    return {edition, true, RowOfAssetCode(code), e.*assetCol};
}

// Hands back a reference, not a copy, so take a copy if the value must outlive a change to the
// registry.
const std::string& CellText(System& system, const RegistryCellRef& cell) {
    return RegistryTableOf(system, cell.edition, cell.balanceSheet ? Registry::BalanceSheet : Registry::IncomeStatement)
        .text(cell.row, cell.col);
}

// NameCell is dereferenced without a test because the account comes from the chart and its fixed
// name was just found empty for the same edition, which is exactly when NameCell returns a cell.
std::string Name(System& system, books::Edition edition, const ChartAccount& account) {
    const auto fixed = FixedName(account, edition);
    if (!fixed.empty()) return std::string(fixed);
    return CellText(system, *NameCell(edition, account.code));
}

}  // namespace

// A linear search over the 82 entries. The pointer leads into the constant table, so it stays
// valid and must not be deleted.
const ChartAccount* FindChartAccount(int code) {
    for (const auto& account : kAccountChart)
        if (account.code == code) return &account;
    return nullptr;
}

// False has two meanings: the name is fixed, or the code is not in the chart. Callers that must
// tell them apart need FindChartAccount.
bool IsUserNamed(books::Edition edition, int code) {
    const auto* account = FindChartAccount(code);
    return account && FixedName(*account, edition).empty();
}

// Codes are small integers that a double holds exactly, so equality needs no tolerance. The
// chart's own int is returned, which avoids casting a typed number that might not fit an int.
std::optional<int> ChartCodeOfTyped(std::string_view typed) {
    const auto value = books::ReadDouble(typed);
    if (!value) return std::nullopt;
    for (const auto& account : kAccountChart)
        if (*value == static_cast<double>(account.code)) return account.code;
    return std::nullopt;
}

// An empty string and no value differ: the first is a user-named account whose cell is still
// empty, the second a code outside the chart, such as 105.
std::optional<std::string> AccountName(System& system, books::Edition edition, int code) {
    const auto* account = FindChartAccount(code);
    if (!account) return std::nullopt;
    return Name(system, edition, *account);
}

// Only user-named accounts pass, so in the tax edition 260 gives no cell while in the no-tax
// edition it gives row 17.
std::optional<RegistryCellRef> NameCell(books::Edition edition, int code) {
    if (!IsUserNamed(edition, code)) return std::nullopt;
    return CellOf(code, edition, &BalanceSheetRegistryEdition::assetName, &BalanceSheetRegistryEdition::rightName,
                  &IncomeStatementRegistryEdition::captionColumn);
}

// Fixed and user-named accounts alike have a class cell, so membership in the chart is the only
// test. The edition is always Tax, whichever edition the caller is working in.
std::optional<RegistryCellRef> TaxClassCell(int code) {
    if (!FindChartAccount(code)) return std::nullopt;
    return CellOf(code, books::Edition::Tax, &BalanceSheetRegistryEdition::assetClass,
                  &BalanceSheetRegistryEdition::rightClass, &IncomeStatementRegistryEdition::classColumn);
}

// A class cell left blank comes back as an empty string, not as no value.
std::optional<std::string> RegisteredTaxClass(System& system, int code) {
    const auto cell = TaxClassCell(code);
    if (!cell) return std::nullopt;
    return CellText(system, *cell);
}

// ---- opening balances ------------------------------------------------------------------------

int BalanceSheetCode(int row, Side side) { return side == Side::Asset ? AssetCodeOfRow(row) : RightCodeOfRow(row); }

// Some rows have codes the chart lacks: row 24 on the right is 630 and row 25 is 340 and 640. For
// these the registry's name cell supplies the text, so the label never lacks a name part for want
// of a chart entry.
std::string AccountLabel(System& system, books::Edition edition, int row, Side side) {
    const int code = BalanceSheetCode(row, side);
    auto name = AccountName(system, edition, code);
    if (!name) {
        const auto& e = BalanceSheetRegistry(edition);
        name = RegistryTableOf(system, edition, Registry::BalanceSheet).text(row, side == Side::Asset ? e.assetName : e.rightName);
    }
    return *name + "（" + std::to_string(code) + "）";
}

namespace {

// The account is named only when the cell fails to convert. A number too long for a double counts as
// none.
template <class AccountText>
std::int64_t OpeningYen(std::string_view cell, std::int64_t min, std::int64_t max, AccountText account) {
    // Tested before any conversion, since an empty cell means zero here and not a text that fails
    // to convert.
    if (cell.empty()) return 0;
    // The double only decides whether the text is a number; its value is dropped, because the yen
    // are taken from the text itself below.
    if (!books::ReadDouble(cell)) throw Failure("開始残高が数字ではありません: " + std::string(account()));
    const auto yen = books::ReadWholeNumber(cell);
    // A number that gives no whole value is reported like one outside the bounds.
    if (!yen || *yen < min || *yen > max) throw Failure("開始残高が範囲を超えています: " + std::string(account()));
    return *yen;
}

// The bounds are checked in 64 bits before the cast, so narrowing cannot change the value:
// 2147483648 is refused instead of wrapping to a negative balance.
template <class AccountText>
std::int32_t ConvertOpeningBalance(std::string_view cell, AccountText account) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min(), kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(OpeningYen(cell, kMin, kMax, account));
}

}  // namespace

std::int32_t OpeningBalanceAmount(std::string_view cell, std::string_view account) {
    // The account is already known as text here, so the callable just returns the view; OpeningYen
    // accepts either a view or a string.
    return ConvertOpeningBalance(cell, [account] { return account; });
}

const std::string& RegistryCodeCell(System& system, books::Edition edition, int row, Side side) {
    const auto& e = BalanceSheetRegistry(edition);
    return RegistryTableOf(system, edition, Registry::BalanceSheet).text(row, side == Side::Asset ? e.assetCode : e.rightCode);
}

const std::string& RegistryOpeningCell(System& system, books::Edition edition, int row, Side side) {
    const auto& e = BalanceSheetRegistry(edition);
    return RegistryTableOf(system, edition, Registry::BalanceSheet)
        .text(row, side == Side::Asset ? e.assetOpening : e.rightOpening);
}

// The label is built inside the lambda, so the name lookups it needs run only when the cell is
// refused.
std::int32_t RegistryOpeningBalance(System& system, books::Edition edition, int row, Side side) {
    return ConvertOpeningBalance(RegistryOpeningCell(system, edition, row, side),
                                 [&] { return AccountLabel(system, edition, row, side); });
}

// The bounds span the whole 64-bit type, so the comparisons never refuse a value; the range
// failure arises only when ReadWholeNumber gives none.
std::int64_t RegistryWideOpening(System& system, books::Edition edition, int row, Side side) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min(), kMax = std::numeric_limits<std::int64_t>::max();
    return OpeningYen(RegistryOpeningCell(system, edition, row, side), kMin, kMax,
                      [&] { return AccountLabel(system, edition, row, side); });
}

}  // namespace qurel::accounts
