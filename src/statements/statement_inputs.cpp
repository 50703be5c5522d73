#include "statements/statement_inputs.h"

#include <utility>

#include "accounts/account_chart.h"
#include "screens/tax_rates.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

StatementInputs ReadStatementInputs(System& system, books::Edition edition) {
    std::optional<books::tax::TaxRates> rates;
    if (edition == books::Edition::Tax) rates = ReadRegisteredTaxRates(system);
    books::OpeningBalance opening = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryOpeningBalance(system, edition, row, side);
    };
    books::WideOpening wide = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryWideOpening(system, edition, row, side);
    };
    auto journal = system.books.journalIndex(edition, system.data);
    // The figures of a press go by the journal, the rates and the layout, not by any registry: a
    // layout is the registry file as the statements menu loaded it (report_layouts.h), and the
    // openings that the balance sheets read go into no figure that a later press takes up.
    books::BooksVersion books = system.books.version(edition, {.registries = false, .rates = rates});
    return {edition, std::move(journal), rates, std::move(opening), std::move(wide), std::move(books)};
}

Basis BasisOf(System& system, const StatementInputs& inputs, const std::string& screen) {
    return {inputs.books, LayoutGeneration(system, screen)};
}

std::string BasisChange(const Basis& figure, const Basis& now) {
    const books::BooksChange books = books::ChangeOfBooks(figure.books, now.books);
    std::string changed;
    auto add = [&changed](const char* what) {
        if (!changed.empty()) changed += "と";
        changed += what;
    };
    if (books.journal) add("仕訳日記帳");
    if (books.rates) add("消費税率");
    if (books.registries || figure.layout != now.layout) add("勘定科目の表");
    return changed;
}

std::string FigureRefusal(const Basis& figure, const Basis& now, const std::string& press) {
    if (figure.stoppedPartway) return press + "の計算が途中で止まりました";
    const std::string change = BasisChange(figure, now);
    return change.empty() ? change : press + "を計算した後で、" + change + "が変わりました";
}

}  // namespace qurel::statements
