#include "journal/journal_state.h"

#include "screens/system.h"

namespace qurel::journal {

namespace {

// Both editions' journal screens keep a state each.
struct JournalStates {
    JournalState noTax, tax;
};

}  // namespace

JournalState& JournalStateOf(System& system, books::Edition edition) {
    auto& states = system.state<JournalStates>();
    return edition == books::Edition::Tax ? states.tax : states.noTax;
}

books::Journal& JournalBookOf(System& system, books::Edition edition) { return system.books.journal(edition); }


}  // namespace qurel::journal
