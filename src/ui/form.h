#pragma once
// Forms and the registry that creates them.
//
// A form is created the first time it is opened (`FormRegistry::get`, which every read or write of its
// controls and every show goes through); creating it builds its controls and runs its set-up step
// before the opening code goes on. Finding a form (`FormRegistry::find`) never creates it: it gives
// the form only when it has been opened before. Forms are never closed: hiding keeps all state. The
// registry keeps the visible forms in z-order.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/error.h"

namespace qurel::ui {

class Desktop;
class FormRegistry;

// What closing a form's window means.
enum class CloseAction { EndProgram, ClickButton };

class Form {
public:
    Form(FormRegistry& registry, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    std::string title;
    // Shown on top of the form that opened it (a help page); its opener stays visible.
    bool onTop = false;
    CloseAction closeAction = CloseAction::EndProgram;
    std::string closeButton;  // for CloseAction::ClickButton: the form's way out, which its close box presses
    int widthTwips = 0;       // a hint for the window; 0: natural size
    // Looks; nothing in the system reads them back. The ground is drawn behind the controls; the type
    // size is that of every control that gives none of its own (0: the window's default).
    std::optional<std::uint32_t> backColor;
    double fontPoints = 0;
    std::vector<LayoutRow> layout;  // rows of controls, top to bottom
    // The controls that take the focus, in the order the Tab key moves through them; the controls it
    // does not name follow in the layout's order. Empty: the layout's order throughout.
    std::vector<std::string> tabOrder;
    // The control that takes the focus each time the form opens (a screen for typing opens in its first
    // entry box, the text it holds selected). Empty: the focus starts where the window puts it, at the
    // first stop of the tab order.
    std::string firstFocus;

    // Adding controls (done by the form's definition).
    Label& addLabel(const std::string& name, std::string caption = {});
    Button& addButton(const std::string& name, std::string caption, std::function<void()> onClick = {});
    TextBox& addTextBox(const std::string& name, std::string text = {});
    ListBox& addList(const std::string& name);
    OptionButton& addOption(const std::string& name, const std::string& frame);
    Frame& addFrame(const std::string& name, std::string caption);
    Image& addImage(const std::string& name, std::string resource);
    RichTextBox& addRichText(const std::string& name, std::string document);
    GridControl& addGrid(const std::string& name, int rows, int cols, int fixedRows = 1, int fixedCols = 0);
    CommonDialog& addDialog(const std::string& name);
    // Lays out the controls added since the last row as one row.
    void row(std::vector<std::string> names, Align align = Align::Left);
    // Lays out the captions that stand over the controls of the next row, one over each.
    void captionRow(std::vector<std::string> names);
    // Lays out one row of a table: its controls share columns with the table rows next to it.
    void tableRow(std::vector<std::string> names);

    // Lookup by name; an unknown name is a ProgramError.
    Control& control(const std::string& name);
    Control* find(const std::string& name);
    Label& label(const std::string& name);
    Button& button(const std::string& name);
    TextBox& textBox(const std::string& name);
    ListBox& list(const std::string& name);
    OptionButton& option(const std::string& name);
    Frame& frame(const std::string& name);
    RichTextBox& richText(const std::string& name);
    GridControl& gridControl(const std::string& name);
    Grid& grid(const std::string& name = "MSFlexGrid1") { return gridControl(name).grid; }
    CommonDialog& dialog(const std::string& name = "CommonDialog1");
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    std::vector<OptionButton*> optionsOfFrame(const std::string& frame);
    // Gives each named control its looks; an unknown name is a ProgramError.
    void apply(const std::vector<ControlLooks>& looks);

    // Modeless show (brings a visible form to the front) and hide.
    void show();
    void hide();
    bool visible() const;
    // Shows the form on top of the form that opens it (a help page): the opener stays visible, and
    // the form stands only as long as its opener does: hiding the opener (the user leaves it) hides
    // the form too.
    void showOnTop(Form& opener);
    // The form that this one stands on, while it is shown on top of one; nullptr otherwise.
    Form* opener() const { return opener_; }
    // What the window's close box does: clicks the close button, else ends the program through the
    // registry (FormRegistry::endProgram).
    void close();

    Control* focus() const { return focus_; }
    // The focus moves to the control (a click, the program); the text box it leaves loses its selection.
    void setFocus(Control* control);
    // The focus comes into the control as the Tab key brings it: a text box has its text selected.
    void tabInto(Control* control);

    FormRegistry& registry() const { return *registry_; }

private:
    template <class T, class... Args>
    T& add(const std::string& name, Args&&... args);

    FormRegistry* registry_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    Control* focus_ = nullptr;
    Form* opener_ = nullptr;
    friend class FormRegistry;
};

class FormRegistry {
public:
    // A form's definition: builds its controls (their design-time state); `load` is its set-up step.
    struct Definition {
        std::function<void(Form&)> build;
        std::function<void(Form&)> load;  // may be empty
    };

    explicit FormRegistry(Desktop& desktop);
    ~FormRegistry();

    void define(const std::string& name, Definition definition);
    bool defined(const std::string& name) const { return definitions_.count(name) != 0; }
    std::vector<std::string> definedNames() const;

    // Opens the form: created (and set up) the first time.
    Form& get(const std::string& name);
    Form& operator[](const std::string& name) { return get(name); }
    // Finds the form without opening it: null when it has not been opened yet.
    Form* find(const std::string& name) const;
    bool created(const std::string& name) const { return find(name) != nullptr; }

    // The visible forms, bottom to top.
    const std::vector<Form*>& visibleForms() const { return visible_; }
    // Brings the form to the top; a form that opens (was hidden) takes its first focus, as the Tab key
    // brings it (Form::tabInto: the text of a box selected).
    void show(Form& form);
    // Hides the form and every form shown on top of it (and on top of those).
    void hide(Form& form);

    // Runs one user event to completion. A failure that escapes is shown as the generic message (a
    // Notice with its own text alone) and the program keeps running; ProgramEnd passes through to the
    // caller.
    void runEvent(const std::function<void()>& event);
    // Shows the failure as runEvent shows one that escapes an event, for an operation that catches it
    // and goes on.
    void showFailure(const std::exception& failure);

    Desktop& desktop() { return *desktop_; }

    // Every road that ends the program comes here: a window's close box (Form::close) and an end
    // button. `mayEndProgram` is asked first; false keeps the program running where it was, and this
    // returns. Otherwise the program ends (Desktop::endProgram).
    void endProgram();
    // Empty: every road ends the program at once.
    std::function<bool()> mayEndProgram;

    // Decides which typed characters a text box accepts (the system refuses what its files cannot hold).
    std::function<bool(char32_t)> acceptsChar;

    // The generic message box of an unguarded failure.
    std::string failureTitle = "エラー";
    std::string failurePrefix = "処理を中断しました。";

private:
    Desktop* desktop_;
    std::map<std::string, Definition> definitions_;
    std::map<std::string, std::unique_ptr<Form>> forms_;
    std::vector<Form*> visible_;
    int eventDepth_ = 0;
};

}  // namespace qurel::ui
