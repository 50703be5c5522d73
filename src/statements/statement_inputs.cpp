#include "statements/statement_inputs.h"

#include <utility>

#include "accounts/account_chart.h"
#include "journal/journal_state.h"
#include "screens/tax_rates.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

tax::TaxRates ReadStatementRates(System& system) { return ReadRegisteredTaxRates(system); }

StatementInputs ReadStatementInputs(System& system, Edition edition) {
    std::optional<tax::TaxRates> rates;
    if (edition == Edition::Tax) rates = ReadStatementRates(system);
    OpeningBalance opening = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryOpeningBalance(system, edition, row, side);
    };
    WideOpening wide = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryWideOpening(system, edition, row, side);
    };
    return {edition, journal::JournalViewOf(system, edition), rates, std::move(opening), std::move(wide)};
}

Basis BasisOf(System& system, const StatementInputs& inputs, const std::string& screen) {
    return {inputs.journal.grid.revision(), inputs.rates, LayoutGeneration(system, screen)};
}

std::string BasisChange(const Basis& figure, const Basis& now) {
    auto sameRates = [](const std::optional<tax::TaxRates>& a, const std::optional<tax::TaxRates>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->standard == b->standard && a->reduced == b->reduced);
    };
    std::string changed;
    auto add = [&changed](const char* what) {
        if (!changed.empty()) changed += "と";
        changed += what;
    };
    if (figure.journal != now.journal) add("仕訳日記帳");
    if (!sameRates(figure.rates, now.rates)) add("消費税率");
    if (figure.layout != now.layout) add("勘定科目の表");
    return changed;
}

std::string FigureRefusal(const Basis& figure, const Basis& now, const std::string& press) {
    if (figure.stoppedPartway) return press + "の計算が途中で止まりました";
    const std::string change = BasisChange(figure, now);
    return change.empty() ? change : press + "を計算した後で、" + change + "が変わりました";
}

}  // namespace qurel::statements
