#pragma once
// The controls a form holds. They are plain state; the window layer shows them and feeds user input
// back through the same members that the headless driver uses (type, select, click).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/grid.h"

namespace qurel::ui {

class Form;

enum class ControlKind { Label, Button, TextBox, ListBox, Option, Frame, Image, RichText, Grid, Dialog };

// Colours as 0xRRGGBB.
namespace colors {
inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t paleYellow = 0xFFFFC0;
inline constexpr std::uint32_t salmon = 0xFF8080;
inline constexpr std::uint32_t blue = 0x0000FF;
}  // namespace colors

// A control's colours and type size as a screen gives them; what is unset leaves the control's own.
struct Looks {
    std::optional<std::uint32_t> foreColor;
    std::optional<std::uint32_t> backColor;
    double fontPoints = 0;
};

// A ground colour, with a type size where one is given.
inline Looks Ground(std::uint32_t rgb, double points = 0) { return {std::nullopt, rgb, points}; }
// A type size alone.
inline Looks TypeSize(double points) { return {std::nullopt, std::nullopt, points}; }

// The looks of one control of a screen, by the control's name.
struct ControlLooks {
    std::string control;
    Looks looks;
};

class Control {
public:
    Control(Form& form, std::string name, ControlKind kind) : form_(&form), name_(std::move(name)), kind_(kind) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }

    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    // Looks; nothing in the system reads them back.
    std::optional<std::uint32_t> foreColor;
    std::optional<std::uint32_t> backColor;
    bool bold = false;
    double fontPoints = 0;  // 0: the form's type size
    Align align = Align::Left;
    int minWidthTwips = 0;  // a hint for the window layout; 0: natural size
    // Takes what `looks` sets.
    void apply(const Looks& looks);

private:
    Form* form_;
    std::string name_;
    ControlKind kind_;
    bool visible_ = true;
};

class Label : public Control {
public:
    Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label) {}
    std::string caption;
    // A label that wraps breaks its text between phrases, where the window is narrower than it; one
    // that does not keeps each of its lines whole.
    bool wordWrap = false;
    // The texts the label takes over the run, where they change: the window keeps room for the widest
    // and the tallest of them, so that nothing around the label moves when its text changes.
    std::vector<std::string> captions;
};

class Button : public Control {
public:
    Button(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Button) {}
    std::string caption;
    std::function<void()> onClick;
    // A user's click: runs onClick as one event (see FormRegistry::runEvent).
    void click();
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TextBox) {}
    std::string text;
    bool multiLine = false;
    bool readOnly = false;
    int caret = 0;  // the caret position in characters
    // The whole text is selected, the caret after it, as in a box that the Tab key entered (or that
    // its form opened in): the keys typed next replace it. Typing and the focus leaving the box end it.
    bool textSelected = false;
    // What the user typed becomes the whole text, less the characters the system refuses (the window
    // hands the box its text so). Returns false when some character was refused.
    bool type(const std::string& typed);
    // Keys typed into the box as it stands: in place of its text where that is selected, else at the
    // caret, less the characters the system refuses. Returns false when some character was refused.
    bool typeKeys(const std::string& keys);
    // The text selected whole, as the Tab key enters a box; an empty box has nothing to select.
    void selectAll();
    // The program puts the caret at a place of the text, nothing selected.
    void moveCaret(int at);
    void setFocus();
    bool hasFocus() const;
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::ListBox) {}
    std::vector<std::string> items;
    int selected = -1;  // -1: no item selected
    std::function<void()> onClick;
    // The selected item's text, "" when none.
    std::string text() const;
    void addItem(std::string item) { items.push_back(std::move(item)); }
    // Selects the item with this text; false (and no change) when there is none.
    bool selectText(const std::string& item);
    // The keyboard search of a list: the first item, from item `from` on and round to the first again,
    // that begins with what the user typed, the blanks before each set aside (a list may hold its codes
    // right-aligned: " 940" is found by 9, 94 and 940); letters match in either case. -1: none.
    int findTyped(std::string_view typed, int from = 0) const;
    // A user's click on an item: selects it, then runs onClick as one event.
    void clickItem(int index);
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, std::string frame)
        : Control(form, std::move(name), ControlKind::Option), frame_(std::move(frame)) {}
    std::string caption;
    const std::string& frame() const { return frame_; }
    bool value() const { return value_; }
    // Setting one option clears the others of the same frame.
    void setValue(bool on);
    std::function<void()> onClick;
    void click();

private:
    std::string frame_;
    bool value_ = false;
};

struct LayoutRow {
    std::vector<std::string> controls;  // left to right
    Align align = Align::Left;
    // The controls of this row are the captions of the next row's controls, one over each in the same
    // order: each caption and its control share one column, whatever the window's width. A caption
    // beyond the next row's last control takes a column of its own.
    bool captionsOver = false;
    // The row is one of a run of rows that share columns, as the rows of a table: the n-th control of
    // each in the n-th column, so that controls one over another line up whatever their widths. A row
    // shorter than the run's longest puts its last control in the last column (the action that ends
    // each row of the table), the control before it spanning the columns between.
    bool sharesColumns = false;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {}
    std::string caption;
    std::vector<LayoutRow> rows;  // the frame's own rows of controls
};

class Image : public Control {
public:
    Image(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Image) {}
    std::string resource;  // a file shipped with the program, relative to its resource folder
};

// Shows a stored document: the text of a file shipped with the program.
class RichTextBox : public Control {
public:
    RichTextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::RichText) {}
    std::string document;  // resource file name
    std::string content;   // the document's text as loaded (HTML or plain text)
};

class GridControl : public Control {
public:
    GridControl(Form& form, std::string name, int rows, int cols, int fixedRows = 1, int fixedCols = 0)
        : Control(form, std::move(name), ControlKind::Grid), grid(rows, cols, fixedRows, fixedCols) {}
    Grid grid;
    int heightRows = 20;  // visible rows, a hint for the window layout
};

// The common-dialog control of a screen; the dialogs themselves go through the Desktop.
class CommonDialog : public Control {
public:
    CommonDialog(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Dialog) {
        setVisible(false);
    }
    std::string filter;
};

}  // namespace qurel::ui
