#pragma once
// The printer as the screens use it: positions in twips from the top left of the printable area,
// the type size, print a text and stay on the line or end the line, end of document. Underneath is a PrinterDevice
// (a real printer, or the headless capture). Long printouts are not lost: a line that would pass
// the printable height starts a new page, and the printing screen may repeat its header there.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qurel::ui {

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual void beginDocument() = 0;
    // The size of the type the texts are printed and measured in, in points (10 until set).
    virtual void setTypeSize(double points) = 0;
    virtual void drawText(int xTwips, int yTwips, const std::string& text) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Drops a document that failed midway.
    virtual void abortDocument() = 0;
    virtual int pageHeightTwips() const = 0;
    virtual int lineHeightTwips() const = 0;
    virtual int textWidthTwips(const std::string& text) const = 0;
};

class Printer {
public:
    explicit Printer(PrinterDevice& device) : device_(&device) {}

    void setCurrentX(int twips) { x_ = twips; }
    void setCurrentY(int twips) { y_ = twips; }
    // The type of the texts printed and measured from now on; the line height follows it.
    void setTypeSize(double points) { device_->setTypeSize(points); }

    // Prints at the current position; endLine moves one line of the font down, back to the left edge,
    // otherwise the position moves to the end of the text.
    void print(const std::string& text, bool endLine);
    void endDoc();
    void abortDoc();
    void newPage();

    int lineHeight() const { return device_->lineHeightTwips(); }
    int textWidth(const std::string& text) const { return device_->textWidthTwips(text); }
    bool inDocument() const { return open_; }

    // Called after a page break, with the position at the top of the new page; a printing screen
    // uses it to repeat its header row.
    std::function<void()> onNewPage;

private:
    void ensureOpen();
    PrinterDevice* device_;
    int x_ = 0, y_ = 0;
    bool open_ = false;
    bool inPageHook_ = false;
};

// One field of a printed line: a text at a position (twips). A field that may be cut (a name) loses
// characters from its end; one that may not (an amount, a code) keeps every character and pushes the
// fields after it to the right instead.
struct PrintField {
    int x = 0;
    std::string text;
    bool mayCut = true;
};

// Makes the fields of one line stand apart at the printer's font (`width` measures a text): each
// field's last visible character ends at least one blank's width before the next field's first
// visible character. Blanks before and after a text are room, not ink: they may run under a
// neighbour. The fields may come in any order; their order is kept.
void FitFields(std::vector<PrintField>& fields, const std::function<int(std::string_view)>& width);

}  // namespace qurel::ui
