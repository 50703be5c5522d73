#include "ui/printer.h"

namespace qurel::ui {

void Printer::ensureOpen() {
    if (!open_) {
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

}  // namespace qurel::ui
