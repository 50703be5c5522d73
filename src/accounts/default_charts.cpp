/*
 * Holds the default balance-sheet and income-statement rows as constant tables, with a few small
 * builders that turn each kind of row into the right mix of name, tax class and flags. Neither
 * table stores a row number or code: an entry's position gives its row or line, and the code
 * follows from that. Moving or inserting an entry therefore shifts the code of everything after
 * it, whatever the numbers in the leading comments say. Names that differ in the tax edition sit
 * beside the common ones, in a caption field or in the short suspense table.
 */
#include "accounts/default_charts.h"

namespace qurel::accounts {

namespace {
// These spell three of the four entries of kRegistryTaxClasses and must stay the same text; the
// fourth, "免税", is no row's default.
constexpr std::string_view kTaxable = "課税";
constexpr std::string_view kExempt = "非課税";
constexpr std::string_view kOutOfScope = "不課税";

constexpr BalanceSheetSide Fixed(std::string_view name, std::string_view taxClass) { return {name, taxClass, false}; }
// Differs from Fixed only in the flag that starts the opening cell as "0"; it serves 330, 610 and
// 630.
constexpr BalanceSheetSide Zero(std::string_view name, std::string_view taxClass) { return {name, taxClass, true}; }
// No name and no class, so both are left for the user to fill.
constexpr BalanceSheetSide Free() { return {{}, {}, false}; }
// A user-named account in the no-tax edition that is a fixed suspense tax account in the tax edition.
constexpr BalanceSheetSide Suspense() { return {{}, kOutOfScope, false}; }

// The tax caption comes last so that it can be omitted when both editions agree, yet the struct
// holds it before the class. All are string views, so a swapped pair would still compile.
constexpr IncomeStatementChartLine Account(std::string_view caption, std::string_view taxClass,
                                           std::string_view taxCaption = {}) {
    return {LineKind::Account, caption, taxCaption, taxClass};
}
// The empty caption and the kind both say the line is free; keep them in step.
constexpr IncomeStatementChartLine FreeLine() { return {LineKind::Free, {}, {}, {}}; }
// A computed line is a result, not an account, so it carries no tax class.
constexpr IncomeStatementChartLine Computed(std::string_view caption) { return {LineKind::Computed, caption, {}, {}}; }
}  // namespace

// Row r stands for asset code 90 + 10r and right code 390 + 10r: row 7 is 160 and 460. A missing
// entry would still compile and leave a blank row at the end, with every later code shifted.
const std::array<BalanceSheetChartRow, kBalanceSheetRows> kBalanceSheetChart = {{
    /*  1: 100 / 400 */ {Fixed("現　金", kOutOfScope), Fixed("支払手形", kOutOfScope)},
    /*  2: 110 / 410 */ {Fixed("当座預金", kOutOfScope), Fixed("買掛金", kOutOfScope)},
    /*  3: 120 / 420 */ {Fixed("定期預金", kOutOfScope), Fixed("借入金", kOutOfScope)},
    /*  4: 130 / 430 */ {Fixed("その他の預金", kOutOfScope), Fixed("未払金", kOutOfScope)},
    /*  5: 140 / 440 */ {Fixed("受取手形", kOutOfScope), Fixed("前受金", kOutOfScope)},
    /*  6: 150 / 450 */ {Fixed("売掛金", kOutOfScope), Fixed("預り金", kOutOfScope)},
    /*  7: 160 / 460 */ {Fixed("有価証券", kExempt), Suspense()},
    /*  8: 170 / 470 */ {Fixed("棚卸資産", kOutOfScope), Free()},
    /*  9: 180 / 480 */ {Fixed("前払金", kOutOfScope), Free()},
    /* 10: 190 / 490 */ {Fixed("貸付金", kOutOfScope), Free()},
    /* 11: 200 / 500 */ {Fixed("建　物", kTaxable), Free()},
    /* 12: 210 / 510 */ {Fixed("建物付属設備", kTaxable), Free()},
    /* 13: 220 / 520 */ {Fixed("機械装置", kTaxable), Free()},
    /* 14: 230 / 530 */ {Fixed("車両運搬具", kTaxable), Fixed("貸倒引当金", kOutOfScope)},
    /* 15: 240 / 540 */ {Fixed("工具器具備品", kTaxable), Free()},
    /* 16: 250 / 550 */ {Fixed("土　地", kExempt), Free()},
    /* 17: 260 / 560 */ {Suspense(), Free()},
    /* 18: 270 / 570 */ {Free(), Free()},
    /* 19: 280 / 580 */ {Free(), Free()},
    /* 20: 290 / 590 */ {Free(), Free()},
    /* 21: 300 / 600 */ {Free(), Free()},
    /* 22: 310 / 610 */ {Free(), Zero("事業主借", kOutOfScope)},
    /* 23: 320 / 620 */ {Free(), Fixed("元入金", kOutOfScope)},
    /* 24: 330 / 630 */ {Zero("事業主貸", kOutOfScope), Zero("青色申告特別控除前の所得金額", kOutOfScope)},
    /* 25: 340 / 640 */ {Fixed("合　　計", {}), Fixed("合　計", {})},
}};

// Each entry must point at a side built with Suspense above: row 17 on the asset side and row 7 on
// the right. That side supplies the class, and this table only the name.
const std::array<SuspenseTaxAccount, 2> kSuspenseTaxAccounts = {{
    {books::chart::kInputTaxRow, true, "仮払消費税"},    // 260, input tax
    {books::chart::kOutputTaxRow, false, "仮受消費税"},  // 460, output tax
}};

const std::array<IncomeStatementChartLine, kIncomeStatementLines> kIncomeStatementChart = {{
    /*  1:  700 */ Account("売上（雑収入含む）", kTaxable, "売上（雑収入含）"),
    /*  2:  710 */ Account("期首商品棚卸", kOutOfScope),
    /*  3:  720 */ Account("仕入金額", kTaxable),
    /*  4:  730 */ Computed("小計"),
    /*  5:  740 */ Account("期末商品棚卸", kOutOfScope),
    /*  6:  750 */ Computed("差引原価"),
    /*  7:  760 */ Computed("差引金額"),
    /*  8:  770 */ Account("租税公課", kExempt),
    /*  9:  780 */ Account("荷造運賃", kTaxable),
    /* 10:  790 */ Account("水道光熱費", kTaxable),
    /* 11:  800 */ Account("旅費交通費", kTaxable),
    /* 12:  810 */ Account("通信費", kTaxable),
    /* 13:  820 */ Account("広告宣伝費", kTaxable),
    /* 14:  830 */ Account("接待交際費", kTaxable),
    /* 15:  840 */ Account("損害保険料", kExempt),
    /* 16:  850 */ Account("修繕費", kTaxable),
    /* 17:  860 */ Account("消耗品費", kTaxable),
    /* 18:  870 */ Account("減価償却費", kExempt),
    /* 19:  880 */ Account("福利厚生費", kTaxable),
    /* 20:  890 */ Account("給料賃金", kExempt),
    /* 21:  900 */ Account("外注工賃", kTaxable),
    /* 22:  910 */ Account("利子割引料", kExempt),
    /* 23:  920 */ Account("地代家賃", kTaxable),
    /* 24:  930 */ Account("貸倒金", kTaxable),
    /* 25:  940 */ FreeLine(),
    /* 26:  950 */ FreeLine(),
    /* 27:  960 */ FreeLine(),
    /* 28:  970 */ FreeLine(),
    /* 29:  980 */ FreeLine(),
    /* 30:  990 */ FreeLine(),
    /* 31: 1000 */ Account("雑費", kTaxable),
    /* 32: 1010 */ Computed("計"),
    /* 33: 1020 */ Computed("差引金額"),
    /* 34: 1030 */ Account("貸倒引当金戻入", kOutOfScope, "貸倒引当金(戻入)"),
    /* 35: 1040 */ FreeLine(),
    /* 36: 1050 */ FreeLine(),
    /* 37: 1060 */ Computed("計"),
    /* 38: 1070 */ Account("専従者給与", kExempt),
    /* 39: 1080 */ Account("貸倒引当金繰入", kOutOfScope, "貸倒引当金(繰入)"),
    /* 40: 1090 */ FreeLine(),
    /* 41: 1100 */ FreeLine(),
    /* 42: 1110 */ Computed("計"),
    /* 43: 1120 */ Computed("青色申告特別控除前所得金額"),
    /* 44: 1130 */ Computed("青色申告特別控除額"),
    /* 45: 1140 */ Computed("所得金額"),
}};

}  // namespace qurel::accounts
