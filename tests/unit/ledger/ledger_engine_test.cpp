// The ledger engine on journal tables built cell by cell: the balance side, the typed code, the
// selection of lines and their amounts, the order, the running balance, and the agreement of every
// ledger with the statements' sums of the same journal.
#include "ledger/ledger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/account_chart.h"
#include "base/failure.h"
#include "books/numbers.h"
#include "books/engine/journal_index.h"
#include "books/engine/journal_sums.h"

namespace qurel::ledger {
namespace {

// Runs the ledger functions on small hand-made journals and compares the results with literal
// values, then with sums reached by another route. Journal turns a list of entries into a cell
// table, Lines selects and sorts the ledger lines of one code from it, and Show flattens them to
// strings that a failed comparison can print. RunBalances and WriteLedger are tested on lines
// filled in by hand, so they do not depend on the selection. The agreement tests at the end build
// one large repeatable journal per edition and hold the ledger totals against IndexedAccountSums
// over the same cells.
TEST(LedgerBalanceSide, FollowsTheCodeRanges) {
    struct Case {
        std::int64_t code;
        BalanceSide side;
    };
    constexpr auto D = BalanceSide::Debit;
    constexpr auto C = BalanceSide::Credit;
    // The neighbouring pairs 340/341, 640/641, 700/701, 740/741, 1000/1001 and 1050/1051 pin the
    // points where the side changes. 700 and 740 are credit codes with debit codes on both sides
    // of them, so a plain split into ranges would get them wrong. Negative codes and codes far
    // above the chart still get a side, the debit one.
    const Case cases[] = {
        {-5, D},  {100, D},  {260, D},  {330, D},  {340, D},  {341, C},  {400, C},  {460, C},
        {630, C}, {640, C},  {641, D},  {690, D},  {700, C},  {701, D},  {710, D},  {720, D},
        {730, D}, {740, C},  {741, D},  {770, D},  {1000, D}, {1001, C}, {1030, C}, {1040, C},
        {1050, C}, {1051, D}, {1070, D}, {1080, D}, {1100, D}, {99999, D},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalBalanceSide(c.code), c.side) << c.code;
}

TEST(LedgerTypedCode, PlainDigitFormOfAWholeNumber) {
    struct Case {
        const char* typed;
        std::optional<std::int32_t> code;
    };
    // A typed code is read as a number and not compared as text, so leading zeros, outer blanks, a
    // plus sign, a zero fraction and a thousands separator all lead to the same code. A real
    // fraction, an exponent, an inner blank and full-width digits give no code. 2147483647 is the
    // largest value that fits the 32-bit result; one more gives nullopt instead of wrapping round.
    const Case cases[] = {
        {"100", 100},    {"0100", 100},   {"00100", 100}, {" 100 ", 100},      {"+100", 100},
        {"100.0", 100},  {"1,030", 1030}, {"-100", -100}, {"2147483647", 2147483647},
        {"", std::nullopt},          {" ", std::nullopt},   {"abc", std::nullopt},  {"100.5", std::nullopt},
        {"１００", std::nullopt},     {"1e2", std::nullopt}, {"10 0", std::nullopt}, {"2147483648", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedLedgerCode(c.typed), c.code) << '"' << c.typed << '"';
}

// ---- journals ------------------------------------------------------------------------------

struct Entry {
    // All fields are cell text, so a test can put in a code such as "0100" or an amount that is no
    // number. The class defaults matter only in the tax edition, since Journal writes no class
    // cells for the other.
    std::string date, debit, credit, amount;
    std::string debitClass = "不課税", creditClass = "不課税";
};

// The rows after the last entry stay blank. They stand for the unposted part of a journal, and
// their empty code cells are what a search for an empty code must not match.
CellTable Journal(books::Edition edition, const std::vector<Entry>& entries, int emptyRows = 2) {
    const auto& j = books::JournalLayoutOf(edition);
    CellTable grid(static_cast<int>(entries.size()) + 1 + emptyRows, edition == books::Edition::NoTax ? 8 : 10);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // Row 0 is left for the header, so entry i lands in row i + 1. The voucher number is that
        // same row, which means the NO in an expected line is the entry's position in the list
        // counted from 1.
        const int row = static_cast<int>(i) + 1;
        grid.setText(row, j.voucher, std::to_string(row));
        grid.setText(row, j.date, e.date);
        grid.setText(row, j.debitCode, e.debit);
        grid.setText(row, j.debitName, "D" + e.debit);
        grid.setText(row, j.creditCode, e.credit);
        grid.setText(row, j.creditName, "C" + e.credit);
        grid.setText(row, j.amount, e.amount);
        grid.setText(row, j.description, "entry " + std::to_string(row));
        if (edition == books::Edition::Tax) {
            grid.setText(row, j.debitClass, e.debitClass);
            grid.setText(row, j.creditClass, e.creditClass);
        }
    }
    return grid;
}

// A ledger line as "date NO counter class debit credit".
std::string Show(const LedgerLine& l) {
    // An empty class leaves two blanks in a row, as in "110 2 C700  5000 0". Description and
    // balance are left out, so comparisons made through Show say nothing about them.
    return l.date + " " + l.no + " " + l.counter + " " + l.taxClass + " " + std::to_string(l.debit) + " " +
           std::to_string(l.credit);
}
std::vector<std::string> Show(const std::vector<LedgerLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(Show(l));
    return out;
}

const books::tax::TaxRates kRates{0.10, 0.08};

// Goes the way of a ledger build up to the sorted lines, without balances. With taxParts set, the
// query asks for a suspense ledger, which also takes in the tax split off other accounts.
std::vector<LedgerLine> Lines(const CellTable& journal, books::Edition edition, const std::string& code,
                              std::optional<books::tax::Suspense> taxParts = std::nullopt,
                              const books::tax::TaxRates* rates = nullptr) {
    LedgerQuery query;
    query.code = code;
    query.taxParts = taxParts;
    // The no-tax edition gets a null pointer even when the caller passes rates. The query only
    // points at the rates, so they must outlive the selection; kRates and the callers' locals do.
    query.rates = edition == books::Edition::Tax ? (rates ? rates : &kRates) : nullptr;
    // The class column is filled for ordinary account ledgers of the tax edition only; suspense
    // lines show an empty class.
    query.showsClass = edition == books::Edition::Tax && !taxParts;
    auto lines = SelectLedgerLines(books::JournalView(journal, edition), query);
    SortLedgerLines(lines);
    return lines;
}

TEST(LedgerLines, OneLinePerSideInDateThenNoOrder) {
    const auto journal = Journal(books::Edition::NoTax, {
                                                         {"1001", "720", "100", "3,000"},
                                                         {"110", "100", "700", "5,000"},
                                                         {"110", "100", "100", "7,000"},  // both sides
                                                         {"", "100", "700", "1"},          // no date
                                                         {"110", "800", "100", "1,200"},
                                                         {"20", "0100", "700", "9"},  // not the stored form
                                                     });
    // The line without a date sorts first. Entry 3 has the code on both sides and gives two lines
    // with the same date and NO, the debit one ahead of the credit one. Entry 6 is missing because
    // selection compares the stored code as text, and "0100" is not "100"; only a code typed by
    // the user is normalised, by TypedLedgerCode.
    EXPECT_EQ(Show(Lines(journal, books::Edition::NoTax, "100")), (std::vector<std::string>{
                                                               " 4 C700  1 0",
                                                               "110 2 C700  5000 0",
                                                               "110 3 C100  7000 0",
                                                               "110 3 D100  0 7000",
                                                               "110 5 D800  0 1200",
                                                               "1001 1 D720  0 3000",
                                                           }));
    // Rows never posted give nothing, whatever the code looked for.
    EXPECT_TRUE(Lines(journal, books::Edition::NoTax, "").empty());
    EXPECT_TRUE(Lines(journal, books::Edition::NoTax, "345").empty());
}

TEST(LedgerLines, DatesAndNumbersCompareByTheirValueAsTheProgramReadsNumbers) {
    // Every cell here is a number: blanks around, a sign, thousands separators and a fraction count.
    std::vector<LedgerLine> lines;
    const auto add = [&lines](const char* date, const char* no) {
        LedgerLine line;
        line.date = date;
        line.no = no;
        lines.push_back(line);
    };
    // The NOs are added out of order and are all different in value, so the expected order does
    // not hang on how ties are settled. Compared as text, "1,000" would come before "2".
    for (const char* no : {"10", "2", "1,000", " 3", "+4", "1.5", "0010.5"}) add("110", no);
    add("1,001", "1");
    add(" 20 ", "1");
    SortLedgerLines(lines);
    std::vector<std::string> order;
    for (const auto& line : lines) order.push_back(line.date + "/" + line.no);
    // Dates decide first: 20, then 110, then 1001. Within 110 the NOs run 1.5, 2, 3, 4, 10, 10.5,
    // 1000. The strings come out exactly as they went in, because sorting reads the values but
    // leaves the cells' spelling alone.
    EXPECT_EQ(order, (std::vector<std::string>{" 20 /1", "110/1.5", "110/2", "110/ 3", "110/+4", "110/10",
                                               "110/0010.5", "110/1,000", "1,001/1"}));
}

TEST(LedgerLines, AnAmountThatIsNoNumberFailsOnlyWhereItGivesALine) {
    const auto journal =
        Journal(books::Edition::NoTax, {{"110", "100", "700", "5,000"}, {"120", "150", "700", "1,2x"}});
    // Only entry 1 carries code 100, so the bad amount in entry 2 is never needed and the ledger
    // is built.
    EXPECT_EQ(Lines(journal, books::Edition::NoTax, "100").size(), 1u);
    try {
        // Code 700 is on the credit side of both entries, so entry 2 must now give a line. The
        // failure names its voucher number and quotes the cell as typed, so that the user can find
        // it.
        Lines(journal, books::Edition::NoTax, "700");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "仕訳NO 2 の金額が数字ではありません: \"1,2x\"");
    }
}

// A side counts net exactly where the tax rule splits it; the class column shows the side's class.
TEST(LedgerLines, TaxEditionAmountsFollowTheTaxRule) {
    const auto journal = Journal(books::Edition::Tax, {
                                                       {"110", "800", "100", "1,000", "課税", "課税"},
                                                       {"111", "800", "100", "1,000", "課税", "不課税"},
                                                       {"112", "800", "100", "1,000", "課税", "不課税"},
                                                       {"113", "800", "100", "1,100", "軽課税", ""},
                                                       {"114", "800", "100", "1,100", "免税", ""},
                                                       {"115", "230", "770", "1,080,000", "軽課税", "課税"},
                                                   });
    // At 10 percent 1,000 is 909.09 net, shown as 909, and the three lines in a row add no extra
    // unit: the sums 1818 and 2727 still step by 909. At 8 percent 1,100 is 1018.52, shown as
    // 1019. The class 免税 is not split and stays at 1100.
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "800")), (std::vector<std::string>{
                                                             "110 1 C100 課税 909 0",
                                                             "111 2 C100 課税 909 0",
                                                             "112 3 C100 課税 909 0",
                                                             "113 4 C100 軽課税 1019 0",
                                                             "114 5 C100 免税 1100 0",
                                                         }));
    // Cash is no split account: its 課税 counts gross.
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "100"))[0], "110 1 D800 課税 0 1000");
    // An asset shown net of tax, and a gross income-statement line (租税公課, line 8).
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "230")), (std::vector<std::string>{"115 6 C770 軽課税 1000000 0"}));
    // The class still reads 課税 although the amount is gross: the column shows what the journal
    // says, not whether the amount was split.
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "770")), (std::vector<std::string>{"115 6 D230 課税 0 1080000"}));
}

TEST(LedgerLines, SuspenseLedgersListDirectSidesAndTaxParts) {
    const auto journal = Journal(books::Edition::Tax, {
                                                       {"110", "100", "700", "11,000", "不課税", "課税"},
                                                       {"115", "720", "100", "10,800", "軽課税", "不課税"},
                                                       {"120", "260", "100", "300", "課税", "不課税"},  // direct only
                                                       {"125", "460", "260", "100"},
                                                       {"130", "1040", "1050", "2,200", "軽課税", "課税"},
                                                       {"135", "100", "1030", "2,200", "不課税", "課税"},  // gross line
                                                       {"140", "780", "700", "1,100", "課税", "軽課税"},
                                                   });
    // A tax part names the account it was split from, as D720 with 800 out of 10,800 at 8 percent.
    // A direct side names the opposite account, as C100. Entry 3 posts to 260 itself, so its 300
    // counts whole in spite of its class 課税.
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "260", books::tax::Suspense::InputTax)),
              (std::vector<std::string>{
                  "115 2 D720  800 0",
                  "120 3 C100  300 0",
                  "125 4 D460  0 100",
                  "140 7 D780  100 0",
              }));
    // Entry 5 gives two lines because both of its accounts send their tax here: 2,200 at 8 percent
    // is 2037 net and 163 tax, at 10 percent 2000 and 200. Entry 6 gives none, as 1030 is not
    // split. In entry 7 the net is rounded to 1019, and the tax is the remainder, 81.
    EXPECT_EQ(Show(Lines(journal, books::Edition::Tax, "460", books::tax::Suspense::OutputTax)),
              (std::vector<std::string>{
                  "110 1 C700  0 1000",
                  "125 4 C260  100 0",
                  "130 5 D1040  163 0",
                  "130 5 C1050  0 200",
                  "140 7 C700  0 81",
              }));
}

// The net line and the tax line of a side add up to its amount, and a run of sides adds up as the
// statements' running sums do, halves to even: 39 at 4 percent is 37.5 net, so a line takes 37 or
// 38 by the sum before it.
TEST(LedgerLines, NetAndTaxAddUpToTheSideAndFollowTheRunningSums) {
    const books::tax::TaxRates rates{0.04, 0.08};
    // The leading 1 sets the rounded sum to 1, so the next 39 lands on a half, 38.5. The closing
    // -39 checks that a reversed entry follows the same rule downwards.
    const std::vector<int> amounts = {1, 39, 39, 39, -39};
    std::vector<Entry> entries;
    for (int amount : amounts) entries.push_back({"110", "720", "100", books::AmountText(amount), "課税", "不課税"});
    const auto journal = Journal(books::Edition::Tax, entries);
    const auto net = Lines(journal, books::Edition::Tax, "720", std::nullopt, &rates);
    const auto taxes = Lines(journal, books::Edition::Tax, "260", books::tax::Suspense::InputTax, &rates);
    ASSERT_EQ(net.size(), amounts.size());
    ASSERT_EQ(taxes.size(), amounts.size());
    std::vector<std::int32_t> netSteps;
    std::int64_t netSum = 0, taxSum = 0;
    for (std::size_t i = 0; i < net.size(); ++i) {
        // Index i means the same entry in both ledgers only because all entries share one date and
        // sort by NO. Tax is what the rounded net leaves over: 0, 2, 1, 1 and -1 here.
        EXPECT_EQ(net[i].debit + taxes[i].debit, amounts[i]) << i;
        netSteps.push_back(net[i].debit);
        netSum += net[i].debit;
        taxSum += taxes[i].debit;
    }
    // Running net sums 1, 38 (38.5), 76 (75.5), 114 (113.5), 76 (76.5).
    EXPECT_EQ(netSteps, (std::vector<std::int32_t>{1, 37, 38, 38, -38}));
    const books::JournalIndex index((books::JournalView(journal, books::Edition::Tax)));
    const auto sums = books::IndexedAccountSums(index, "720", std::nullopt, &rates);
    // The steps add up to 76 net and 3 tax, together the 79 of the amounts.
    EXPECT_EQ(netSum, sums.debitTotal());
    EXPECT_EQ(taxSum, sums.debit.taxPart(books::tax::Rate::Standard));
}

TEST(LedgerBalances, ByTheSideAndCheckedAgainstTheRange) {
    std::vector<LedgerLine> lines(3);
    lines[0].debit = 5000;
    lines[1].credit = 1200;
    lines[2].debit = -300;
    // On the debit side a debit raises the balance and a credit lowers it: 100000 + 5000 - 1200 -
    // 300. A negative debit therefore works like a credit.
    RunBalances(lines, 100000, BalanceSide::Debit);
    EXPECT_EQ(lines[0].balance, 105000);
    EXPECT_EQ(lines[1].balance, 103800);
    EXPECT_EQ(lines[2].balance, 103500);
    // The second run on the same lines starts from its own opening and overwrites the balances of
    // the first. The signs turn round, so the debit of -300 raises -3800 to -3500.
    RunBalances(lines, 0, BalanceSide::Credit);
    EXPECT_EQ(lines[0].balance, -5000);
    EXPECT_EQ(lines[1].balance, -3800);
    EXPECT_EQ(lines[2].balance, -3500);

    std::vector<LedgerLine> big(1);
    big[0].debit = 1000;
    // 2147483000 + 1000 is 353 above the largest 32-bit value, so the run must throw rather than
    // store a wrapped balance. The credit case below goes over by exactly one.
    EXPECT_THROW(RunBalances(big, 2147483000, BalanceSide::Debit), Failure);
    big[0].debit = 0;
    big[0].credit = 2147483647;
    EXPECT_THROW(RunBalances(big, 1, BalanceSide::Credit), Failure);
}

TEST(LedgerGrid, WriteReplacesTheBodyAndKeepsTheHeader) {
    ui::Grid grid(40, 8);
    // Filling all 40 rows with old text makes leftovers visible: rows past the new end must go,
    // and unused cells in the rows that stay must be emptied.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 8; ++c) grid.setText(r, c, "old");
    const auto& layout = LedgerScreenOf(books::Edition::NoTax).ledger;
    std::vector<LedgerLine> lines(1);
    // The balance does not follow from the opening of 100000. WriteLedger copies the one in the
    // line, so RunBalances has to run before it in a real build.
    lines[0] = {"110", "1", "現金", "", "売上", 0, 1234567, 1234567};
    WriteLedger(grid, layout, LedgerOpening{true, "100000", 100000}, lines);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.rowText(0), "old\told\told\told\told\told\told\told");
    // The opening amount appears as the text it was given, without separators, while the amounts
    // of a line are formatted with them.
    EXPECT_EQ(grid.rowText(1), "\t\t\t開始残高\t\t\t100000\t");
    EXPECT_EQ(grid.rowText(2), "110\t1\t現金\t売上\t0\t1,234,567\t1,234,567\t");

    // Without an opening to show, row 1 remains but is blank, so ledger lines start at row 2
    // either way.
    WriteLedger(grid, layout, LedgerOpening{false, "0", 0}, {});
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.rowText(1), std::string(7, '\t'));
}

// ---- agreement with the statements ---------------------------------------------------------

// A busy journal over every chart code and class, with amounts that give halves at 4 percent.
CellTable BusyJournal(books::Edition edition) {
    std::vector<std::string> codes;
    for (const auto& account : accounts::kAccountChart) codes.push_back(std::to_string(account.code));
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税", "課税", ""};
    // The fixed seed yields the same journal on each run, so a failure can be repeated. Adding,
    // dropping or reordering calls of next changes everything drawn after that point.
    unsigned seed = 4711;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before callers take a remainder.
        return (seed >> 8) & 0xFFFFFFu;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 3000; ++i) {
        Entry e;
        // Gives month and day as one number: i = 1 falls between 201 and 228, i = 11 between 1201
        // and 1228.
        e.date = std::to_string(101 + (i % 12) * 100 + static_cast<int>(next() % 28));
        e.debit = codes[next() % codes.size()];
        // Every fifth entry has one account on both sides, which must count once as debit and once
        // as credit.
        e.credit = i % 5 == 0 ? e.debit : codes[next() % codes.size()];
        // Odd multiples of 39 end in a half at 4 percent, the case where rounding order shows. The
        // other amounts run from -1000 to 498999, so negative sides occur too.
        const int amount = i % 3 == 0 ? 39 * static_cast<int>(1 + next() % 50) : static_cast<int>(next() % 500000) - 1000;
        e.amount = books::AmountText(amount);
        e.debitClass = classes[next() % 7];
        e.creditClass = classes[next() % 7];
        entries.push_back(e);
    }
    return Journal(edition, entries);
}

struct Totals {
    std::int64_t debit = 0, credit = 0;
};
Totals Add(const std::vector<LedgerLine>& lines) {
    Totals t;
    for (const auto& l : lines) {
        t.debit += l.debit;
        t.credit += l.credit;
    }
    return t;
}

TEST(LedgerAgreement, EveryAccountLedgerAddsUpToTheStatementsSums) {
    const books::tax::TaxRates rates{0.04, 0.08};
    for (auto edition : {books::Edition::NoTax, books::Edition::Tax}) {
        SCOPED_TRACE(edition == books::Edition::Tax ? "tax" : "no-tax");
        const auto journal = BusyJournal(edition);
        const books::JournalIndex index((books::JournalView(journal, edition)));
        const books::tax::TaxRates* r = edition == books::Edition::Tax ? &rates : nullptr;
        for (const auto& account : accounts::kAccountChart) {
            const std::string code = std::to_string(account.code);
            // The ledger sorts and rounds line by line, while the statements' sums come from the
            // index. Equal totals for each side show that both apply the same split and rounding.
            const auto totals = Add(Lines(journal, edition, code, std::nullopt, r));
            const auto sums = books::IndexedAccountSums(index, code, std::nullopt, r);
            EXPECT_EQ(totals.debit, sums.debitTotal()) << code;
            EXPECT_EQ(totals.credit, sums.creditTotal()) << code;
        }
    }
}

// 仮払消費税 and 仮受消費税: the direct sides plus the tax parts of every account whose tax goes there.
TEST(LedgerAgreement, SuspenseLedgersAddUpToTheStatementsTaxParts) {
    const books::tax::TaxRates rates{0.04, 0.08};
    const auto journal = BusyJournal(books::Edition::Tax);
    const books::JournalIndex index((books::JournalView(journal, books::Edition::Tax)));
    for (auto suspense : {books::tax::Suspense::InputTax, books::tax::Suspense::OutputTax}) {
        const int own =
            suspense == books::tax::Suspense::InputTax ? books::tax::kInputTaxCode : books::tax::kOutputTaxCode;
        const auto direct = books::IndexedAccountSums(index, std::to_string(own), std::nullopt, &rates);
        std::int64_t debit = direct.debitTotal(), credit = direct.creditTotal();
        for (const auto& account : accounts::kAccountChart) {
            // The suspense account itself is left out because its direct sides are already in the
            // starting totals.
            if (account.code == own || books::tax::SuspenseOf(account.code) != suspense) continue;
            const auto sums = books::IndexedAccountSums(index, std::to_string(account.code), std::nullopt, &rates);
            // Both rates are added because the ledger mixes their tax parts in one list.
            for (auto rate : {books::tax::Rate::Standard, books::tax::Rate::Reduced}) {
                debit += sums.debit.taxPart(rate);
                credit += sums.credit.taxPart(rate);
            }
        }
        const auto totals = Add(Lines(journal, books::Edition::Tax, std::to_string(own), suspense, &rates));
        EXPECT_EQ(totals.debit, debit) << own;
        EXPECT_EQ(totals.credit, credit) << own;
    }
}

}  // namespace
}  // namespace qurel::ledger
