#include "statements/statement_inputs.h"

#include <utility>

#include "accounts/account_chart.h"
#include "common/data_files.h"

namespace qurel::statements {

tax::TaxRates ReadStatementRates(System& system) {
    return tax::ReadTaxRates(system.data.file(files::standardRate), system.data.file(files::reducedRate));
}

StatementInputs ReadStatementInputs(System& system, Edition edition) {
    std::optional<tax::TaxRates> rates;
    if (edition == Edition::Tax) rates = ReadStatementRates(system);
    OpeningBalance opening = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryOpeningBalance(system, edition, row, side);
    };
    OpeningNumber number = [&system, edition](int row, accounts::Side side) {
        return accounts::RegistryOpeningNumber(system, edition, row, side);
    };
    return {edition, journal::JournalViewOf(system, edition), rates, std::move(opening), std::move(number)};
}

}  // namespace qurel::statements
