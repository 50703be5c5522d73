// The ledger builds on their screens: what a ledger button reads from the system (the typed code,
// the rates, the registry's opening balance, the account's name and the journal) and hands to the
// ledger engine (ledger.h), and the screen it writes.
#include <array>
#include <string_view>

#include "accounts/account_chart.h"
#include "accounts/registry_forms.h"
#include "base/failure.h"
#include "screens/program_texts.h"
#include "books/journal.h"
#include "ledger/ledger_forms.h"
#include "screens/system.h"
#include "screens/tax_rates.h"

namespace qurel::ledger {

namespace {

struct LedgerSpelling {
    int code;
    std::string_view name;
};
// Where the ledgers' name line spells an account otherwise than the journal entries do.
constexpr std::array<LedgerSpelling, 3> kLedgerSpellings = {{
    {700, "売上（雑収入含）"},
    {1030, "貸倒引当金（戻入）"},
    {1080, "貸倒引当金（繰入）"},
}};

}  // namespace

std::optional<std::string> LedgerAccountName(System& system, books::Edition edition, std::int32_t code) {
    if (edition == books::Edition::Tax && (code == books::tax::kInputTaxCode || code == books::tax::kOutputTaxCode))
        return std::nullopt;
    for (const auto& spelling : kLedgerSpellings)
        if (spelling.code == code) return std::string(spelling.name);
    return accounts::AccountName(system, edition, code);
}

// ---- one build -------------------------------------------------------------------------------

namespace {

// The opening line of an account ledger: the registry's opening-balance cell of the row that carries
// the code on either side, as registered; "0" for an empty cell, above 640 and for a code that no
// registry row carries. A registry no start has filled reads as the default chart
// (accounts::RegistryTableOf).
LedgerOpening RegistryOpening(System& system, books::Edition edition, std::int32_t code, const std::string& codeText) {
    if (code > books::chart::kLastRightCode) return {};
    for (int row = 1; row < accounts::kTotalsRow; ++row) {
        for (auto side : {accounts::Side::Asset, accounts::Side::Right}) {
            if (accounts::RegistryCodeCell(system, edition, row, side) != codeText) continue;
            const std::string& cell = accounts::RegistryOpeningCell(system, edition, row, side);
            LedgerOpening opening;
            opening.amount = accounts::RegistryOpeningBalance(system, edition, row, side);
            if (!cell.empty()) opening.text = cell;
            return opening;
        }
    }
    return {};
}

void Build(System& system, const LedgerKind& kind) {
    const auto& screen = LedgerScreenOf(kind.edition);
    auto& form = system.form(std::string(screen.form));

    std::optional<books::tax::TaxRates> rates;
    if (kind.edition == books::Edition::Tax)
        rates = ReadRegisteredTaxRates(system);

    std::int32_t code = kind.fixedCode;
    if (kind.account == LedgerKind::Account::Typed) {
        const auto typed = TypedLedgerCode(form.textBox("Text1").text);
        if (!typed) {
            EmptyLedgerBody(form.grid());
            form.label("Label4").caption = std::string(kCodeError);
            LedgerStateOf(system, kind.edition).builtOver.reset();
            return;
        }
        code = *typed;
    }

    LedgerQuery query;
    query.code = std::to_string(code);
    query.taxParts = kind.taxParts;
    query.rates = rates ? &*rates : nullptr;
    query.showsClass = kind.showsClass;

    const std::string title = kind.title == LedgerKind::Title::Fixed
                                  ? std::string(kind.fixedTitle)
                                  : LedgerAccountName(system, kind.edition, code).value_or(std::string());
    LedgerOpening opening = kind.opening == LedgerKind::Opening::Registry
                                ? RegistryOpening(system, kind.edition, code, query.code)
                                : LedgerOpening{};

    auto lines = SelectLedgerLines(books::JournalViewOf(system.books.journal(kind.edition), system.data), query);
    SortLedgerLines(lines);
    if (kind.opening == LedgerKind::Opening::ZeroWhenListed) opening.shown = !lines.empty();
    RunBalances(lines, opening.amount, NormalBalanceSide(code));

    WriteLedger(form.grid(), screen.ledger, opening, lines);
    form.label("Label4").caption = title;
    LedgerStateOf(system, kind.edition).builtOver =
        system.books.version(kind.edition, LedgerReads(rates));
}

}  // namespace

void BuildLedger(System& system, const LedgerKind& kind) {
    if (!kind.guarded) {
        Build(system, kind);
        return;
    }
    try {
        Build(system, kind);
    } catch (const Failure& failure) {
        // The guard's words ask the user to check the input; a step to take first (rates not set) and
        // a cause in the files or the books (a journal file that could not be read) show as they do
        // on every other screen.
        if (dynamic_cast<const Notice*>(&failure) || dynamic_cast<const Refusal*>(&failure))
            system.forms.showFailure(failure);
        else
            system.desktop.messageBox(std::string(kGuardMessage) + "\n" + failure.what(), kProgramTitle);
    }
}

}  // namespace qurel::ledger
