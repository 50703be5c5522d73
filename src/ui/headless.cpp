/*
 * Replaces the user and the printer with queues and records. Each dialog takes the front answer of
 * its queue, so answers must be queued in the order the dialogs will appear. Printed output
 * collects in `items` in call order.
 */
#include "ui/headless.h"

#include <cmath>

#include "ui/error.h"
#include "base/utf8.h"

namespace qurel::ui {

void CapturePrinter::abortDocument() {
    // The text tells an aborted document from a finished one, whose End item has none.
    items.push_back({Item::End, 0, 0, "(aborted)"});
}

void CapturePrinter::drawText(int x, int y, const std::string& text) {
    if (failNext) {
        // Cleared before the throw, so one setting fails one call; the failed text is not
        // recorded.
        failNext = false;
        throw Failure("プリンターに出力できません");
    }
    items.push_back({Item::Text, x, y, text});
}

int CapturePrinter::lineHeightTwips() const { return static_cast<int>(std::lround(24 * typeSize)); }

int CapturePrinter::textWidthTwips(const std::string& text) const {
    int halves = 0;
    for (char32_t c : DecodeUtf8(text)) halves += IsWide(c) ? 2 : 1;
    // Rounds once for the whole text: one half-width and one full-width character make 3 halves,
    // 300 twips at 10 points.
    return static_cast<int>(std::lround(10 * typeSize * halves));
}

void HeadlessDesktop::messageBox(const std::string& text, const std::string& title) {
    messages.push_back({title, text});
}

bool HeadlessDesktop::printerDialog() {
    if (printerAnswers.empty()) return false;
    bool ok = printerAnswers.front();
    printerAnswers.pop_front();
    return ok;
}

std::optional<std::string> HeadlessDesktop::saveDialog(const std::string& filter, const std::filesystem::path& folder) {
    saveFilters.push_back(filter);
    saveFolders.push_back(folder);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    // A queued empty answer also cancels, and is used up.
    if (!answer || answer->empty()) return std::nullopt;
    return SaveDialogPath(*answer, filter);
}

bool HeadlessDesktop::confirm(const std::string& text, const std::string& title) {
    messages.push_back({title, text});
    if (confirmAnswers.empty()) return false;
    bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
}

void HeadlessDesktop::endProgram() {
    // Set first, because the throw leaves the function.
    ended = true;
    throw ProgramEnd{};
}

}  // namespace qurel::ui
