/*
 * Carries out what user input does to controls, builds forms and their controls by name, and runs
 * the handlers. A click on a list or an option changes its state first; then, as for a button,
 * onClick goes through FormRegistry::runEvent, which turns failures into message boxes and
 * refreshes the windows once the outermost event is over. A form comes into being on the first
 * FormRegistry::get for its name, which runs its build and load steps. Showing and hiding then
 * work on one list of visible forms, which Form::visible also reads.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/desktop.h"
#include "base/utf8.h"

namespace qurel::ui {

// ---- controls -------------------------------------------------------------------------------

void Control::apply(const Looks& looks) {
    // An unset colour or a size of 0 changes nothing, so looks can add to one another but cannot
    // take a control back to its unset state.
    if (looks.foreColor) foreColor = looks.foreColor;
    if (looks.backColor) backColor = looks.backColor;
    if (looks.fontPoints > 0) fontPoints = looks.fontPoints;
}

void Button::click() {
    form().registry().runEvent([this] {
        if (onClick) onClick();
    });
}

namespace {

// The characters of the text that the registry accepts; `all` tells whether it accepted every one.
std::string Accepted(const FormRegistry& registry, const std::string& typed, bool& all) {
    // An unset acceptsChar accepts everything. The test goes by decoded characters, not bytes, so
    // a refused multibyte character drops out whole.
    const auto& accepts = registry.acceptsChar;
    all = true;
    std::string kept;
    for (char32_t c : DecodeUtf8(typed)) {
        if (accepts && !accepts(c)) {
            all = false;
            continue;
        }
        AppendUtf8(kept, c);
    }
    return kept;
}

}  // namespace

bool TextBox::type(const std::string& typed) {
    bool all = true;
    text = Accepted(form().registry(), typed, all);
    caret = static_cast<int>(Utf8Length(text));
    textSelected = false;
    return all;
}

bool TextBox::typeKeys(const std::string& keys) {
    bool all = true;
    const std::string kept = Accepted(form().registry(), keys, all);
    const int length = static_cast<int>(Utf8Length(text));
    // The caret is clamped because text and caret are public and can be set apart from each other.
    // With "abcd", the caret at 2 and "xy" typed, the text becomes "abxycd" and the caret 4. With
    // the text selected, the start is 0 and nothing is kept after it, so the text becomes "xy".
    const int at = textSelected ? 0 : std::clamp(caret, 0, length);
    const std::string after = textSelected ? std::string() : Utf8Substr(text, static_cast<std::size_t>(at));
    text = Utf8Substr(text, 0, static_cast<std::size_t>(at)) + kept + after;
    caret = at + static_cast<int>(Utf8Length(kept));
    textSelected = false;
    return all;
}

void TextBox::selectAll() {
    caret = static_cast<int>(Utf8Length(text));
    textSelected = !text.empty();
}

void TextBox::moveCaret(int at) {
    caret = at;
    textSelected = false;
}

void TextBox::setFocus() { form().setFocus(this); }

bool TextBox::hasFocus() const { return form().focus() == this; }

std::string ListBox::text() const {
    if (selected < 0 || selected >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(selected)];
}

bool ListBox::selectText(const std::string& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    selected = static_cast<int>(it - items.begin());
    return true;
}

namespace {

// The text less the blanks (spaces, TABs, ideographic spaces) that stand before it.
std::u32string WithoutLeadingBlanks(std::string_view text) {
    std::u32string chars = DecodeUtf8(text);
    std::size_t first = 0;
    while (first < chars.size() && (chars[first] == U' ' || chars[first] == U'\t' || chars[first] == U'\u3000'))
        ++first;
    return chars.substr(first);
}

char32_t FoldCase(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool BeginsWith(const std::u32string& text, const std::u32string& start) {
    if (start.size() > text.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (FoldCase(text[i]) != FoldCase(start[i])) return false;
    return true;
}

}  // namespace

int ListBox::findTyped(std::string_view typed, int from) const {
    const std::u32string wanted = WithoutLeadingBlanks(typed);
    const int count = static_cast<int>(items.size());
    // Blank input is turned away here, since an empty start would match the first item tried.
    if (wanted.empty() || count == 0) return -1;
    from = from >= 0 && from < count ? from : 0;
    for (int n = 0; n < count; ++n) {
        // The search wraps: with 5 items and from at 3 it tries 3, 4, 0, 1, 2. A from outside the
        // list has become 0 by now.
        const int index = (from + n) % count;
        if (BeginsWith(WithoutLeadingBlanks(items[static_cast<std::size_t>(index)]), wanted)) return index;
    }
    return -1;
}

void ListBox::clickItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw ProgramError("list " + name() + " has no item " + std::to_string(index));
    selected = index;
    form().registry().runEvent([this] {
        if (onClick) onClick();
    });
}

// The others are cleared through value_ directly, so their handlers do not run. Switching an
// option off leaves the rest alone, so a frame can have no option set.
void OptionButton::setValue(bool on) {
    if (on)
        for (auto* other : form().optionsOfFrame(frame_))
            if (other != this) other->value_ = false;
    value_ = on;
}

void OptionButton::click() {
    setValue(true);
    form().registry().runEvent([this] {
        if (onClick) onClick();
    });
}

// ---- form -----------------------------------------------------------------------------------

Form::Form(FormRegistry& registry, std::string name) : title(name), registry_(&registry), name_(std::move(name)) {}

template <class T, class... Args>
T& Form::add(const std::string& name, Args&&... args) {
    if (byName_.count(name)) throw ProgramError(name_ + " already has a control " + name);
    auto control = std::make_unique<T>(*this, name, std::forward<Args>(args)...);
    T& ref = *control;
    // controls_ owns the control; byName_ holds a plain pointer, which stays valid when controls_
    // grows because the control itself does not move.
    byName_[name] = control.get();
    controls_.push_back(std::move(control));
    return ref;
}

Label& Form::addLabel(const std::string& name, std::string caption) {
    auto& c = add<Label>(name);
    c.caption = std::move(caption);
    return c;
}

Button& Form::addButton(const std::string& name, std::string caption, std::function<void()> onClick) {
    auto& c = add<Button>(name);
    c.caption = std::move(caption);
    c.onClick = std::move(onClick);
    return c;
}

TextBox& Form::addTextBox(const std::string& name, std::string text) {
    auto& c = add<TextBox>(name);
    c.text = std::move(text);
    return c;
}

ListBox& Form::addList(const std::string& name) { return add<ListBox>(name); }

OptionButton& Form::addOption(const std::string& name, const std::string& frame) {
    return add<OptionButton>(name, frame);
}

Frame& Form::addFrame(const std::string& name, std::string caption) {
    auto& c = add<Frame>(name);
    c.caption = std::move(caption);
    return c;
}

Image& Form::addImage(const std::string& name, std::string resource) {
    auto& c = add<Image>(name);
    c.resource = std::move(resource);
    return c;
}

RichTextBox& Form::addRichText(const std::string& name, std::string document) {
    auto& c = add<RichTextBox>(name);
    c.document = std::move(document);
    return c;
}

GridControl& Form::addGrid(const std::string& name, int rows, int cols, int fixedRows, int fixedCols) {
    return add<GridControl>(name, rows, cols, fixedRows, fixedCols);
}

CommonDialog& Form::addDialog(const std::string& name) { return add<CommonDialog>(name); }

void Form::row(std::vector<std::string> names, Align align) { layout.push_back({std::move(names), align}); }

void Form::captionRow(std::vector<std::string> names) {
    // The third value sets captionsOver, which ties this row to the one added next, so the row of
    // captioned controls has to follow directly.
    layout.push_back({std::move(names), Align::Left, true});
}

void Form::tableRow(std::vector<std::string> names) {
    LayoutRow row{std::move(names), Align::Left};
    row.sharesColumns = true;
    layout.push_back(std::move(row));
}

Control* Form::find(const std::string& name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(const std::string& name) {
    if (auto* c = find(name)) return *c;
    throw ProgramError(name_ + " has no control " + name);
}

namespace {
template <class T>
T& As(Control& c, ControlKind kind, const char* what) {
    // The cast below is unchecked and rests on this test: each control class passes its own fixed
    // kind to Control.
    if (c.kind() != kind) throw ProgramError(c.form().name() + "." + c.name() + " is not a " + what);
    return static_cast<T&>(c);
}
}  // namespace

Label& Form::label(const std::string& n) { return As<Label>(control(n), ControlKind::Label, "label"); }
Button& Form::button(const std::string& n) { return As<Button>(control(n), ControlKind::Button, "button"); }
TextBox& Form::textBox(const std::string& n) { return As<TextBox>(control(n), ControlKind::TextBox, "text box"); }
ListBox& Form::list(const std::string& n) { return As<ListBox>(control(n), ControlKind::ListBox, "list"); }
OptionButton& Form::option(const std::string& n) { return As<OptionButton>(control(n), ControlKind::Option, "option"); }
Frame& Form::frame(const std::string& n) { return As<Frame>(control(n), ControlKind::Frame, "frame"); }
RichTextBox& Form::richText(const std::string& n) {
    return As<RichTextBox>(control(n), ControlKind::RichText, "rich-text box");
}
GridControl& Form::gridControl(const std::string& n) { return As<GridControl>(control(n), ControlKind::Grid, "grid"); }
CommonDialog& Form::dialog(const std::string& n) { return As<CommonDialog>(control(n), ControlKind::Dialog, "dialog"); }

std::vector<OptionButton*> Form::optionsOfFrame(const std::string& frame) {
    std::vector<OptionButton*> out;
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Option) {
            auto* o = static_cast<OptionButton*>(c.get());
            if (o->frame() == frame) out.push_back(o);
        }
    return out;
}

void Form::apply(const std::vector<ControlLooks>& looks) {
    for (const auto& [name, of] : looks) control(name).apply(of);
}

void Form::show() { registry_->show(*this); }
void Form::hide() { registry_->hide(*this); }

void Form::showOnTop(Form& opener) {
    // hide follows this link: when the opener is hidden, this form goes too. It is cleared when
    // this form is hidden.
    opener_ = &opener;
    registry_->show(*this);
}
bool Form::visible() const {
    const auto& v = registry_->visibleForms();
    return std::find(v.begin(), v.end(), this) != v.end();
}

void Form::setFocus(Control* control) {
    if (focus_ && focus_ != control && focus_->kind() == ControlKind::TextBox)
        static_cast<TextBox*>(focus_)->textSelected = false;
    focus_ = control;
}

void Form::tabInto(Control* control) {
    setFocus(control);
    if (control && control->kind() == ControlKind::TextBox) static_cast<TextBox*>(control)->selectAll();
}

void Form::close() {
    // The click runs the button's handler as an event. The other way goes straight to the registry
    // and returns normally if mayEndProgram refuses.
    if (closeAction == CloseAction::ClickButton && !closeButton.empty()) button(closeButton).click();
    else registry_->endProgram();
}

// ---- registry -------------------------------------------------------------------------------

FormRegistry::FormRegistry(Desktop& desktop) : desktop_(&desktop) {}
FormRegistry::~FormRegistry() = default;

void FormRegistry::define(const std::string& name, Definition definition) {
    if (definitions_.count(name)) throw ProgramError("form " + name + " defined twice");
    definitions_[name] = std::move(definition);
}

std::vector<std::string> FormRegistry::definedNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : definitions_) out.push_back(name);
    return out;
}

Form* FormRegistry::find(const std::string& name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : it->second.get();
}

Form& FormRegistry::get(const std::string& name) {
    if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
    auto def = definitions_.find(name);
    if (def == definitions_.end()) throw ProgramError("no form " + name);
    auto form = std::make_unique<Form>(*this, name);
    Form& ref = *form;
    // The form is registered before build and load run, so a get for the same name from inside
    // them finds this form instead of building a second one. Build goes first, so load can look up
    // the controls it added.
    forms_[name] = std::move(form);
    if (def->second.build) def->second.build(ref);
    if (def->second.load) def->second.load(ref);
    return ref;
}

// visible_ keeps the forms in the order they were last shown: with A, B, C visible, showing A
// gives B, C, A. A form that was already visible keeps its focus and selection. A firstFocus that
// names no control throws before the form is listed.
void FormRegistry::show(Form& form) {
    auto it = std::find(visible_.begin(), visible_.end(), &form);
    // A form that opens enters its first box as the Tab key enters one: the text it holds is selected,
    // so that what the user types at once takes its place.
    if (it != visible_.end()) visible_.erase(it);
    else if (!form.firstFocus.empty()) form.tabInto(&form.control(form.firstFocus));
    visible_.push_back(&form);
}

void FormRegistry::hide(Form& form) {
    auto it = std::find(visible_.begin(), visible_.end(), &form);
    if (it != visible_.end()) visible_.erase(it);
    form.opener_ = nullptr;
    // What stood on the form goes with it.
    std::vector<Form*> onTop;
    // The pages are gathered first because hide erases from visible_, which would upset a loop
    // over it. The recursion takes pages on pages along, and ends even if two forms name each
    // other as opener, since a form leaves the list before its pages are looked for.
    for (Form* other : visible_)
        if (other->opener_ == &form) onTop.push_back(other);
    for (Form* page : onTop) hide(*page);
}

void FormRegistry::endProgram() {
    // An unset mayEndProgram permits the end. When it refuses, the call returns normally, so the
    // code after it goes on running.
    if (!mayEndProgram || mayEndProgram()) desktop_->endProgram();
}

void FormRegistry::showFailure(const std::exception& failure) {
    if (dynamic_cast<const Notice*>(&failure)) desktop_->messageBox(failure.what(), failureTitle);
    else desktop_->messageBox(failurePrefix + "\n" + failure.what(), failureTitle);
}

// The depth goes no higher than 1, since nested events return early. A failure in one passes out
// through the code that raised it to the outermost event, unless caught on the way, which gives
// one message box and one refresh.
void FormRegistry::runEvent(const std::function<void()>& event) {
    if (eventDepth_ > 0) {  // an event raised by another event's code runs inside it
        event();
        return;
    }
    ++eventDepth_;
    try {
        event();
    } catch (const ProgramEnd&) {
        // ProgramEnd needs its own clause, or the last one would turn the end of the program into
        // a message box. The depth is lowered before rethrowing, since a depth left at 1 would
        // make later events run as nested ones, their failures uncaught here.
        --eventDepth_;
        throw;
    } catch (const ProgramError&) {
        --eventDepth_;
        throw;
    } catch (const std::exception& e) {
        showFailure(e);
    } catch (...) {
        desktop_->messageBox(failurePrefix, failureTitle);
    }
    --eventDepth_;
    // Reached after a handled failure too, so the windows show what the event wrote before it
    // stopped.
    desktop_->refresh(*this);
}

}  // namespace qurel::ui
