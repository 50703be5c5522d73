#pragma once
// The headless desktop: dialog answers are queued in advance, message boxes are recorded, printing
// is captured as positioned texts and page ends. Tests and qurel-script run the system on it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop.h"

namespace qurel::ui {

// A page of the headless printer: A4 less margins; at a type of p points, lines of 24p twips,
// half-width characters 10p twips wide and full-width ones 20p (at 10 points, the size it starts
// with: 240, 100 and 200).
class CapturePrinter : public PrinterDevice {
public:
    struct Item {
        enum Kind { Text, Page, End } kind;
        int x = 0, y = 0;
        std::string text;
    };
    void beginDocument() override {}
    void setTypeSize(double points) override { typeSize = points; }
    void drawText(int x, int y, const std::string& text) override;
    void newPage() override { items.push_back({Item::Page, 0, 0, {}}); }
    void endDocument() override { items.push_back({Item::End, 0, 0, {}}); }
    void abortDocument() override;
    int pageHeightTwips() const override { return pageHeight; }
    int lineHeightTwips() const override;
    int textWidthTwips(const std::string& text) const override;

    int pageHeight = 16000;
    double typeSize = 10;
    // When set, the next drawText fails (to test a printer failure).
    bool failNext = false;
    std::vector<Item> items;
    std::size_t documentStart = 0;
};

class HeadlessDesktop : public Desktop {
public:
    HeadlessDesktop() : printer_(device) {}

    struct Message {
        std::string title, text;
    };

    void messageBox(const std::string& text, const std::string& title) override;
    bool printerDialog() override;
    std::optional<std::string> saveDialog(const std::string& filter, const std::filesystem::path& folder) override;
    bool confirm(const std::string& text, const std::string& title) override;
    Printer& printer() override { return printer_; }
    [[noreturn]] void endProgram() override;
    void refresh(FormRegistry&) override {}

    // Answers for the next dialogs; an unanswered dialog counts as cancelled.
    std::deque<bool> printerAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<bool> confirmAnswers;  // an unanswered question counts as no
    std::vector<Message> messages;
    std::vector<std::string> saveFilters;  // the filter each Save dialog was shown with
    std::vector<std::filesystem::path> saveFolders;  // the folder each Save dialog opened in
    CapturePrinter device;
    bool ended = false;

private:
    Printer printer_;
};

}  // namespace qurel::ui
