#include "journal/journal_state.h"

#include "base/failure.h"
#include "journal/posting.h"
#include "screens/system.h"

namespace qurel::journal {

namespace {

// Both editions' journal screens keep a state each.
struct JournalStates {
    JournalState noTax, tax;
};

}  // namespace

JournalState& JournalStateOf(System& system, Edition edition) {
    auto& states = system.state<JournalStates>();
    return edition == Edition::Tax ? states.tax : states.noTax;
}

const ui::Grid& JournalGridOf(System& system, Edition edition) { return system.form(JournalOf(edition).form).grid(); }

JournalView JournalViewOf(System& system, Edition edition) {
    // After a refused load the grid does not hold what the journal file holds: figures computed over
    // it would be wrong with no word, so every reader stops here, naming the file.
    if (JournalStateOf(system, edition).loadRefused)
        throw Failure("仕訳日記帳のファイルを読み込めなかったため、計算できません。ファイルを直してから、"
                      "メニューから開き直してください: " +
                      system.data.file(JournalOf(edition).journalFile).string());
    return JournalView(JournalGridOf(system, edition), edition);
}

}  // namespace qurel::journal
