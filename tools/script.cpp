#include "script.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/system.h"
#include "ui/headless.h"

namespace qurel::script {
namespace {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            if (c == 't') out.push_back('\t');
            else if (c == 'n') out.push_back('\n');
            else if (c == 'r') out.push_back('\r');
            else if (c == '\\') out.push_back('\\');
            else throw ScriptError(std::string("unknown escape \\") + c);
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Newlines inside one shown value would break the one-value-per-line output.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out.push_back(c);
    }
    return out;
}

// The data folder as an absolute path without a trailing separator.
std::filesystem::path AbsoluteFolder(const std::filesystem::path& folder) {
    auto path = std::filesystem::absolute(folder).lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return path;
}

class Runner {
public:
    Runner(const Options& options, std::ostream& out)
        : resources_(options.resources.empty() ? System::DefaultResources() : options.resources),
          out_(out), dataDir_(AbsoluteFolder(options.data).string()) {}

    // The program starts on the data folder; a restart is the user ending it and starting it again.
    void start() {
        system_.reset();
        system_ = std::make_unique<Program>(desktop_, books::DataFolder{dataDir_}, resources_);
        system_->start();
    }

    // Returns false when an expect failed (with `failure` set).
    bool execute(const std::string& line);
    std::string failure;

private:
    // The verbs of a script line, each given the rest of the line; false when an expect failed.
    using Verb = bool (Runner::*)(const std::string& rest);
    bool echo(const std::string& rest);
    bool restart(const std::string& rest);
    bool closeForm(const std::string& form);
    bool click(const std::string& ref);
    bool type(const std::string& rest);
    bool select(const std::string& rest);
    bool answer(const std::string& rest);
    bool file(const std::string& rest);
    bool showVerb(const std::string& rest);
    bool expect(const std::string& rest);
    void showMessages();
    void showPrintout();

    struct Target {
        ui::Form* form;
        ui::Control* control;
        int row = -1, col = -1;  // a grid cell MSFlexGrid1(r,c), or a whole row MSFlexGrid1(r) with col -1
    };

    // What a script reads or looks at (show, expect).
    Target target(const std::string& ref) { return resolve(ref, false); }
    // What a user acts on (click, type, select): only a visible control of a form on the desktop.
    Target actionTarget(const std::string& ref) { return resolve(ref, true); }
    // The control acted on takes the focus first, as a click or typing in a window gives it.
    static void takeFocus(const Target& t) { t.form->setFocus(t.control); }
    Target resolve(const std::string& ref, bool acting);
    // On the desktop as a user sees it; a form never opened is not created by asking.
    bool shown(const std::string& form) {
        const ui::Form* found = system_->forms.find(form);
        return found && found->visible();
    }
    // The bare text of a control, a cell or a row (a whole grid: its rows, one a line), as expect compares it.
    std::string show(const Target& t);
    void showNamed(const Target& t);
    std::string showForms();
    std::string showFocus();
    // What the user does to the data folder in a shell, between two actions of the program.
    void fileAction(const std::string& rest);
    std::string showFile(const std::string& name);
    std::filesystem::path dataPath(const std::string& name) const;

    ui::HeadlessDesktop desktop_;
    std::filesystem::path resources_;
    std::unique_ptr<System> system_;
    std::ostream& out_;
    std::string dataDir_;

    // Messages name files by their full path; the data folder shows as <data> so that scripts and
    // their expected output do not depend on where they run.
    std::string WithoutDataDir(std::string text) const {
        const std::string folder = dataDir_ + "/";
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 7))
            text.replace(at, folder.size(), "<data>/");
        return text;
    }
};

Runner::Target Runner::resolve(const std::string& ref, bool acting) {
    auto dot = ref.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == ref.size())
        throw ScriptError("expected FORM.CONTROL, got '" + ref + "'");
    std::string formName = ref.substr(0, dot);
    std::string controlName = ref.substr(dot + 1);
    if (!system_->forms.defined(formName)) throw ScriptError("unknown form " + formName);
    // Checked before the lookup: touching a form that was never opened would create and set it up,
    // which no user action can do.
    if (acting && !shown(formName))
        throw ScriptError(formName + " is not shown: a user cannot act on " + ref);
    Target t{&system_->form(formName), nullptr};
    // A grid cell NAME(row,col) or a grid row NAME(row); a control array element such as Label6(0)
    // is a control name of its own.
    auto open = controlName.find('(');
    if (!t.form->find(controlName) && open != std::string::npos && controlName.back() == ')') {
        auto comma = controlName.find(',', open);
        try {
            if (comma != std::string::npos) {
                t.row = std::stoi(controlName.substr(open + 1, comma - open - 1));
                t.col = std::stoi(controlName.substr(comma + 1, controlName.size() - comma - 2));
            } else {
                t.row = std::stoi(controlName.substr(open + 1, controlName.size() - open - 2));
            }
        } catch (const std::exception&) {
            throw ScriptError("bad grid cell " + controlName);
        }
        if (t.row < 0 || (comma != std::string::npos && t.col < 0)) throw ScriptError("bad grid cell " + controlName);
        controlName = controlName.substr(0, open);
    }
    t.control = t.form->find(controlName);
    if (!t.control) throw ScriptError("unknown control " + formName + "." + controlName);
    if (t.row >= 0 && t.control->kind() != ui::ControlKind::Grid)
        throw ScriptError(formName + "." + controlName + " is not a grid");
    if (acting && !t.control->visible())
        throw ScriptError(formName + "." + controlName + " is hidden: a user cannot act on it");
    return t;
}

std::string Runner::show(const Target& t) {
    auto& c = *t.control;
    switch (c.kind()) {
        case ui::ControlKind::Label: return static_cast<ui::Label&>(c).caption;
        case ui::ControlKind::Button: return static_cast<ui::Button&>(c).caption;
        case ui::ControlKind::TextBox: return static_cast<ui::TextBox&>(c).text;
        case ui::ControlKind::ListBox: return static_cast<ui::ListBox&>(c).text();
        case ui::ControlKind::Option: return static_cast<ui::OptionButton&>(c).value() ? "1" : "0";
        case ui::ControlKind::Frame: return static_cast<ui::Frame&>(c).caption;
        case ui::ControlKind::RichText: return static_cast<ui::RichTextBox&>(c).content;
        case ui::ControlKind::Image: return static_cast<ui::Image&>(c).resource;
        case ui::ControlKind::Dialog: return {};
        case ui::ControlKind::Grid: {
            auto& grid = static_cast<ui::GridControl&>(c).grid;
            if (t.row >= 0) {
                if (t.row >= grid.rows() || t.col >= grid.cols()) throw ScriptError("cell outside the grid");
                return t.col < 0 ? grid.rowText(t.row) : grid.text(t.row, t.col);
            }
            std::string all;
            for (int r = 0; r < grid.rows(); ++r) {
                if (r > 0) all.push_back('\n');
                all += grid.rowText(r);
            }
            return all;
        }
    }
    return {};
}

std::string Runner::showForms() {
    std::string out;
    for (auto* f : system_->forms.visibleForms()) {
        if (!out.empty()) out.push_back(' ');
        out += f->name();
    }
    return out;
}

// The form in front, whose window is the active one, and the control that holds its focus:
// FORM.CONTROL; the form alone while it holds none (a screen that names no box to open in, before the
// user acted in it), nothing while no form is shown.
std::string Runner::showFocus() {
    const auto& visible = system_->forms.visibleForms();
    if (visible.empty()) return {};
    const ui::Form& front = *visible.back();
    return front.focus() ? front.name() + "." + front.focus()->name() : front.name();
}

std::filesystem::path Runner::dataPath(const std::string& name) const {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) throw ScriptError("expected a path inside the data folder, got '" + name + "'");
    for (const auto& part : relative)
        if (part == "..") throw ScriptError("expected a path inside the data folder, got '" + name + "'");
    return std::filesystem::path(dataDir_) / relative;
}

// file folder NAME: makes a folder; file readonly NAME: takes every write permission away (as
// chmod a-w); file link NAME TARGET: makes NAME a symbolic link to TARGET (as ln -s, TARGET as
// written, relative to NAME's folder); file remove NAME: deletes the file (as rm; a name with nothing
// under it fails); file rmdir NAME: deletes the empty folder (as rmdir). Missing parent folders are made.
void Runner::fileAction(const std::string& rest) {
    std::istringstream words(rest);
    std::string what, name, target;
    words >> what >> name >> target;
    namespace fs = std::filesystem;
    const fs::path path = dataPath(name);
    fs::create_directories(path.parent_path());
    if (what == "folder" && target.empty()) {
        fs::create_directories(path);
    } else if (what == "readonly" && target.empty()) {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    } else if (what == "link" && !target.empty()) {
        fs::create_symlink(target, path);
    } else if (what == "remove" && target.empty()) {
        if (fs::is_directory(fs::symlink_status(path)) || !fs::remove(path))
            throw ScriptError("expected a file to remove, got '" + name + "'");
    } else if (what == "rmdir" && target.empty()) {
        std::error_code ec;
        if (fs::symlink_status(path).type() != fs::file_type::directory || !fs::remove(path, ec))
            throw ScriptError("expected an empty folder to remove, got '" + name + "'");
    } else {
        throw ScriptError(
            "expected 'file folder NAME', 'file readonly NAME', 'file link NAME TARGET', 'file remove NAME' or "
            "'file rmdir NAME'");
    }
}

// What stands under the name: "missing", "folder", "link -> TARGET", or "file" with "read-only"
// when no write permission bit is set.
std::string Runner::showFile(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path path = dataPath(name);
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return "missing";
    if (status.type() == fs::file_type::symlink) return "link -> " + fs::read_symlink(path).string();
    if (status.type() == fs::file_type::directory) return "folder";
    const bool writable = (status.permissions() & (fs::perms::owner_write | fs::perms::group_write |
                                                   fs::perms::others_write)) != fs::perms::none;
    return writable ? "file" : "file, read-only";
}

// The first word of a text and the rest after the blank that ends it.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
    const auto p = s.find(' ');
    return {s.substr(0, p), p == std::string::npos ? "" : s.substr(p + 1)};
}

bool Runner::execute(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') return true;
    const auto [verb, rest] = SplitWord(line.substr(b));
    static const std::map<std::string, Verb, std::less<>> verbs = {
        {"echo", &Runner::echo},     {"restart", &Runner::restart}, {"close", &Runner::closeForm},
        {"click", &Runner::click},   {"type", &Runner::type},       {"select", &Runner::select},
        {"answer", &Runner::answer}, {"file", &Runner::file},       {"show", &Runner::showVerb},
        {"expect", &Runner::expect},
    };
    const auto it = verbs.find(verb);
    if (it == verbs.end()) throw ScriptError("unknown action '" + verb + "'");
    return (this->*it->second)(rest);
}

bool Runner::echo(const std::string& rest) {
    out_ << rest << '\n';
    return true;
}

bool Runner::restart(const std::string& rest) {
    if (!rest.empty()) throw ScriptError("unknown action 'restart'");
    start();
    return true;
}

// The window's close box: only a shown form has one.
bool Runner::closeForm(const std::string& form) {
    if (!system_->forms.defined(form)) throw ScriptError("unknown form " + form);
    if (!shown(form)) throw ScriptError(form + " is not shown: a user cannot close it");
    system_->form(form).close();
    return true;
}

bool Runner::click(const std::string& ref) {
    auto t = actionTarget(ref);
    switch (t.control->kind()) {
        case ui::ControlKind::Button:
            takeFocus(t);
            static_cast<ui::Button*>(t.control)->click();
            break;
        case ui::ControlKind::Option:
            takeFocus(t);
            static_cast<ui::OptionButton*>(t.control)->click();
            break;
        case ui::ControlKind::ListBox: {
            auto* list = static_cast<ui::ListBox*>(t.control);
            if (list->selected < 0) throw ScriptError(ref + ": no item is selected");
            takeFocus(t);
            list->clickItem(list->selected);
            break;
        }
        default: throw ScriptError(ref + " cannot be clicked");
    }
    return true;
}

bool Runner::type(const std::string& rest) {
    auto [ref, text] = SplitWord(rest);
    auto t = actionTarget(ref);
    if (t.control->kind() != ui::ControlKind::TextBox) throw ScriptError(ref + " is not a text box");
    // The keys go in as a user's do: into the box that holds the focus at its caret, over its
    // selection; into another as the Tab key enters it, over the whole text it holds.
    auto* box = static_cast<ui::TextBox*>(t.control);
    if (t.form->focus() != box) t.form->tabInto(box);
    box->typeKeys(Unescape(text));
    return true;
}

bool Runner::select(const std::string& rest) {
    auto [ref, item] = SplitWord(rest);
    auto t = actionTarget(ref);
    if (t.control->kind() != ui::ControlKind::ListBox) throw ScriptError(ref + " is not a list");
    auto* list = static_cast<ui::ListBox*>(t.control);
    int index = -1;
    for (std::size_t i = 0; i < list->items.size(); ++i)
        if (list->items[i] == item) index = static_cast<int>(i);
    if (index < 0) throw ScriptError(ref + " has no item '" + item + "'");
    takeFocus(t);
    list->clickItem(index);
    return true;
}

// The answer the next dialog of its kind gets.
bool Runner::answer(const std::string& rest) {
    auto [dialog, answer] = SplitWord(rest);
    if (dialog == "printer" && (answer == "ok" || answer == "cancel")) {
        desktop_.printerAnswers.push_back(answer == "ok");
    } else if (dialog == "confirm" && (answer == "yes" || answer == "no")) {
        desktop_.confirmAnswers.push_back(answer == "yes");
    } else if (dialog == "save" && !answer.empty()) {
        if (answer == "cancel") desktop_.saveAnswers.push_back(std::nullopt);
        else desktop_.saveAnswers.push_back(Unescape(answer));
    } else {
        throw ScriptError("expected 'answer printer ok|cancel', 'answer save PATH|cancel' or 'answer confirm yes|no'");
    }
    return true;
}

bool Runner::file(const std::string& rest) {
    try {
        fileAction(rest);
    } catch (const std::filesystem::filesystem_error& e) {
        throw ScriptError(e.what());
    }
    return true;
}

bool Runner::showVerb(const std::string& rest) {
    if (rest.rfind("file ", 0) == 0) {
        out_ << showFile(rest.substr(5)) << '\n';
    } else if (rest == "forms") {
        out_ << showForms() << '\n';
    } else if (rest == "focus") {
        out_ << "focus = " << showFocus() << '\n';
    } else if (rest == "messages") {
        showMessages();
    } else if (rest == "printout") {
        showPrintout();
    } else {
        showNamed(target(rest));
    }
    return true;
}

// Each line names what it shows, so that a line of the output reads on its own: FORM.CONTROL = TEXT
// (escaped), a grid cell FORM(ROW,COL) = TEXT, a grid row FORM(ROW) = its cells joined by TAB, and a
// whole grid as one such row line per row. A form holds one grid at most, so the form and the row
// (and column) name a cell.
void Runner::showNamed(const Target& t) {
    const std::string& form = t.form->name();
    if (t.control->kind() != ui::ControlKind::Grid) {
        out_ << form << '.' << t.control->name() << " = " << Escape(show(t)) << '\n';
    } else if (t.row >= 0) {
        out_ << form << '(' << t.row << (t.col >= 0 ? "," + std::to_string(t.col) : "") << ") = " << show(t) << '\n';
    } else {
        const auto& grid = static_cast<ui::GridControl&>(*t.control).grid;
        for (int r = 0; r < grid.rows(); ++r) out_ << form << '(' << r << ") = " << grid.rowText(r) << '\n';
    }
}

// The messages shown since the last look, each as TITLE: TEXT.
void Runner::showMessages() {
    for (auto& m : desktop_.messages) out_ << m.title << ": " << Escape(WithoutDataDir(m.text)) << '\n';
    desktop_.messages.clear();
}

// What was printed since the last look: each text with its place, page breaks and document ends.
void Runner::showPrintout() {
    for (auto& item : desktop_.device.items) {
        if (item.kind == ui::CapturePrinter::Item::Text)
            out_ << item.x << ' ' << item.y << ' ' << item.text << '\n';
        else if (item.kind == ui::CapturePrinter::Item::Page)
            out_ << "page\n";
        else
            out_ << (item.text.empty() ? "end" : "end " + item.text) << '\n';
    }
    desktop_.device.items.clear();
}

bool Runner::expect(const std::string& rest) {
    auto [ref, expected] = SplitWord(rest);
    std::string actual = ref == "forms" ? showForms() : show(target(ref));
    if (actual != Unescape(expected)) {
        failure = "expect " + ref + ": wanted '" + expected + "', got '" + Escape(actual) + "'";
        return false;
    }
    return true;
}

}  // namespace

int Run(std::istream& script, std::ostream& out, std::ostream& err, const Options& options) {
    Runner runner(options, out);
    int number = 0;
    std::string line;
    // Once the program has ended (a close box, a menu's end button), the script has nothing to act on
    // until a restart starts it again, as the user would: the lines before it are skipped.
    bool ended = false;
    runner.start();
    while (std::getline(script, line)) {
        ++number;
        if (ended && line != "restart") continue;
        ended = false;
        try {
            if (!runner.execute(line)) {
                err << "line " << number << ": " << runner.failure << '\n';
                return 1;
            }
        } catch (const ScriptError& e) {
            err << "line " << number << ": " << e.what() << '\n';
            return 2;
        } catch (const ProgramError& e) {
            err << "line " << number << ": " << e.what() << '\n';
            return 2;
        } catch (const ui::ProgramEnd&) {
            ended = true;
        }
    }
    out.flush();
    return 0;
}

}  // namespace qurel::script
