#pragma once
// Everything that reaches the desktop: message boxes, the printer and Save dialogs, the printer,
// ending the program, and the repaint after each event. Two implementations: the headless one
// (tests and the script driver) and the Qt one.
#include <filesystem>
#include <optional>
#include <string>

#include "ui/printer.h"

namespace qurel::ui {

class FormRegistry;

// The path that a Save dialog gives for the name the user chose: a file name without an extension
// takes the extension of the filter's first pattern (with "テキスト(*.txt)|*.txt|すべて(*.*)|*.*",
// "data03ca2" gives "data03ca2.txt"), so that a name typed as the program writes it names the file
// the program reads. A name with an extension stays as chosen, and so does every name when the first
// pattern names no extension ("*.*", "*").
std::string SaveDialogPath(const std::string& chosen, const std::string& filter);

class Desktop {
public:
    virtual ~Desktop() = default;
    // A message box with an OK button only, no icon.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    // The printer dialog: true when the user confirmed, false when cancelled or the dialog failed.
    virtual bool printerDialog() = 0;
    // The Save dialog with a filter in the form "テキスト(*.txt)|*.txt|すべて(*.*)|*.*", opened in
    // `folder` (the user's home when that is no folder); the chosen path as SaveDialogPath gives it, or
    // nothing when cancelled or left empty.
    virtual std::optional<std::string> saveDialog(const std::string& filter, const std::filesystem::path& folder) = 0;
    // A yes/no question: true when the user answered yes.
    virtual bool confirm(const std::string& text, const std::string& title) = 0;
    virtual Printer& printer() = 0;
    // Ends the program at once; throws ProgramEnd to unwind the running event.
    [[noreturn]] virtual void endProgram() = 0;
    // After each event: the windows show what the forms hold.
    virtual void refresh(FormRegistry& forms) = 0;
};

}  // namespace qurel::ui
