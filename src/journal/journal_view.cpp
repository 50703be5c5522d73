#include "journal/journal_view.h"

#include "app/system.h"
#include "common/numbers.h"
#include "journal/posting.h"
#include "ui/error.h"

namespace qurel::journal {

const ui::Grid& JournalGridOf(System& system, Edition edition) { return system.form(JournalOf(edition).form).grid(); }

JournalView JournalViewOf(System& system, Edition edition) {
    // After a refused load the grid does not hold what the journal file holds: figures computed over
    // it would be wrong with no word, so every reader stops here, naming the file.
    if (system.journalState(edition).loadRefused)
        throw ui::Failure("仕訳日記帳のファイルを読み込めなかったため、計算できません。ファイルを直してから、"
                          "メニューから開き直してください: " +
                          system.data.file(JournalOf(edition).journalFile).string());
    return JournalView(JournalGridOf(system, edition), edition);
}

double JournalAmount(const std::string& text, int voucher) {
    if (const auto amount = ReadDouble(text)) return *amount;
    throw ui::Failure("仕訳NO " + std::to_string(voucher) + " の金額が数字ではありません: \"" + text + "\"");
}

}  // namespace qurel::journal
