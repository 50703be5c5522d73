/*
 * Reads an amount cell through ReadDouble; an empty or otherwise unreadable one fails, quoting its
 * text.
 */
#include "books/journal_view.h"

#include "base/failure.h"
#include "books/numbers.h"

namespace qurel::books {

double JournalAmount(const std::string& text, int voucher) {
    if (const auto amount = ReadDouble(text)) return *amount;
    throw Failure("仕訳NO " + std::to_string(voucher) + " の金額が数字ではありません: \"" + text + "\"");
}

}  // namespace qurel::books
