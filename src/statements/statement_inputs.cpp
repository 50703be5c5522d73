#include "statements/statement_inputs.h"

namespace qurel::statements {

JournalView StatementJournal(System& system, Edition edition) {
    return JournalView(system.form(edition == Edition::NoTax ? "form2" : "Form25").grid(), edition);
}

tax::TaxRates ReadStatementRates(System& system) {
    return tax::ReadTaxRates(system.data.file(files::standardRate), system.data.file(files::reducedRate));
}

}  // namespace qurel::statements
