/*
 * Printing opens the device's document on first use, and a text that would pass the page's bottom
 * first breaks the page. The break runs the onNewPage hook, which may itself print, so the text
 * lands below whatever the hook printed. FitFields works apart from the printer, spacing one
 * line's fields from left to right before they are printed.
 */
#include "ui/printer.h"

#include <algorithm>
#include <numeric>

#include "base/utf8.h"

namespace qurel::ui {

void Printer::ensureOpen() {
    if (!open_) {
        // If this throws, open_ stays false and inDocument() reports no document.
        device_->beginDocument();
        open_ = true;
    }
}

void Printer::newPage() {
    ensureOpen();
    device_->newPage();
    x_ = 0;
    y_ = 0;
    if (onNewPage && !inPageHook_) {
        inPageHook_ = true;
        try {
            onNewPage();
        } catch (...) {
            inPageHook_ = false;
            throw;
        }
        inPageHook_ = false;
    }
}

void Printer::print(const std::string& text, bool endLine) {
    ensureOpen();
    if (y_ + device_->lineHeightTwips() > device_->pageHeightTwips() && !inPageHook_) {
        // newPage() and its hook move x_; restoring it keeps a field in its column across the
        // break.
        int x = x_;
        newPage();
        x_ = x;
    }
    device_->drawText(x_, y_, text);
    if (endLine) {
        x_ = 0;
        y_ += device_->lineHeightTwips();
    } else {
        x_ += device_->textWidthTwips(text);
    }
}

void Printer::endDoc() {
    if (open_) device_->endDocument();
    open_ = false;
    x_ = y_ = 0;
}

void Printer::abortDoc() {
    if (open_) device_->abortDocument();
    open_ = false;
    x_ = y_ = 0;
}

namespace {

struct Ink {
    std::size_t lead = 0;  // blanks before the text
    std::size_t end = 0;   // bytes up to the last visible character
};

Ink InkOf(std::string_view text) {
    Ink ink;
    ink.lead = text.find_first_not_of(' ');
    // A text of blanks alone, or an empty one, gets end 0, which FitFields takes as invisible and
    // skips.
    if (ink.lead == std::string_view::npos) return {text.size(), 0};
    ink.end = text.find_last_not_of(' ') + 1;
    return ink;
}

}  // namespace

void FitFields(std::vector<PrintField>& fields, const std::function<int(std::string_view)>& width) {
    const int gap = width(" ");
    auto inkStart = [&](const PrintField& f) {
        return f.x + width(std::string_view(f.text).substr(0, InkOf(f.text).lead));
    };
    auto inkEnd = [&](const PrintField& f) { return f.x + width(std::string_view(f.text).substr(0, InkOf(f.text).end)); };
    auto visible = [](const PrintField& f) { return InkOf(f.text).end > 0; };

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (visible(fields[i])) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return inkStart(fields[a]) < inkStart(fields[b]); });

    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        PrintField& field = fields[order[k]];
        PrintField& next = fields[order[k + 1]];
        const int limit = inkStart(next) - gap;
        if (inkEnd(field) <= limit) continue;
        if (!field.mayCut) {
            // With gap 100, a field ending at 1000 and the next starting at 1050, limit is 950 and
            // the next moves 50, to 1100. The following round measures it from there, so pushes
            // carry on.
            next.x += inkEnd(field) - limit;
            continue;
        }
        // Drop characters from the end until the rest ends in time (perhaps nothing is left).
        std::u32string chars = DecodeUtf8(field.text);
        // Whole code points go, never single bytes, so the text stays valid UTF-8.
        while (!chars.empty() && inkEnd(field) > limit) {
            chars.pop_back();
            field.text = EncodeUtf8(chars);
        }
    }
}

}  // namespace qurel::ui
