#pragma once
// The Qt desktop: message boxes, the printer and Save dialogs, the printer, and the windows that show
// the forms. Every form gets one window the first time it is visible; the window is kept (hidden) for
// the rest of the run, like the form itself. After each event `refresh` makes the windows show what
// the forms hold.
#include <QFont>
#include <QPainter>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/form.h"

class QCoreApplication;
class QPrinter;
class QWidget;

namespace qurel::qt {

class FormWindow;

// The font of printouts: the printouts' face (printout_font.h) at 10 points.
QFont PrinterFont();
// The font of the windows, set on the application.
QFont WindowFont();

// Our dialog filter "テキスト(*.txt)|*.txt|すべて(*.*)|*.*" (description|pattern pairs) in Qt's form
// "テキスト(*.txt);;すべて(*.*)". A description that names no pattern gets its pattern appended.
QString QtFileFilter(const std::string& filter);

// Makes Japanese the program's locale whatever the machine's: the standard dialogs show sizes
// ("6 バイト"), dates ("2025/04/01 9:30") and file types in Japanese, which Qt takes from the locale of
// the environment when the application is made. Called before the QApplication is made.
void UseJapaneseLocale();

// Installs Qt's own Japanese translation, so that the standard dialogs (message boxes, Save, printer)
// speak Japanese whatever the system's language, and makes Japanese the default locale. False when
// the translation is not installed.
bool LoadQtJapanese(QCoreApplication& app);

// Runs a user's action from a widget's signal: ending the program quits the event loop, and a
// mistake of the program is shown in a message box instead of escaping into Qt.
void RunUserAction(const std::function<void()>& action);

// Paints printouts on a QPrinter: twips map to device units (twips * resolution / 1440) from the
// printable area's top left, and a text is drawn with its top left at the position, in the printout
// face at the type size set (PrinterFont's until then).
class QtPrinterDevice : public ui::PrinterDevice {
public:
    explicit QtPrinterDevice(QPrinter& printer);

    void beginDocument() override;
    void setTypeSize(double points) override;
    void drawText(int xTwips, int yTwips, const std::string& text) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;
    int pageHeightTwips() const override;
    int lineHeightTwips() const override;
    int textWidthTwips(const std::string& text) const override;

    const QFont& font() const { return font_; }

private:
    double toDevice(int twips) const;
    int toTwips(double device) const;

    QPrinter* printer_;
    QFont font_;
    QPainter painter_;
};

// The frame a window manager puts around `window` (a guess before it is framed).
QMargins FrameMargins(const QWidget& window);
// Where a window of inside `size` with `frame` goes in `room` (a screen's available area): at `wanted`
// (the inside's top left) when it fits there whole, else centred. The inside's rectangle.
QRect PlaceWindow(const QRect& room, const QMargins& frame, QSize size, std::optional<QPoint> wanted);
// Sizes a window shown for the first time to fit the screen of `previous` (the window that was on top,
// or nullptr) and places it where `previous` stood (a page on top a little lower right), or centred.
void PlaceNewWindow(FormWindow& window, QWidget* previous);
// Lets a window grow with its content, within its screen's available area.
void GrowWithContent(FormWindow& window);

class QtDesktop : public ui::Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    void messageBox(const std::string& text, const std::string& title) override;
    bool printerDialog() override;
    std::optional<std::string> saveDialog(const std::string& filter, const std::filesystem::path& folder) override;
    bool confirm(const std::string& text, const std::string& title) override;
    ui::Printer& printer() override { return printer_; }
    [[noreturn]] void endProgram() override;
    void refresh(ui::FormRegistry& forms) override;

    // The folder a Save dialog asked to open in `folder` opens in: that folder, the user's home while
    // it is no folder.
    static QString SaveDialogFolder(const std::filesystem::path& folder);

    // The folder the pictures of image controls are loaded from.
    void setResources(std::filesystem::path dir) { resources_ = std::move(dir); }
    const std::filesystem::path& resources() const { return resources_; }

    // When set, a refresh that leaves no form visible quits the event loop: nothing keeps running
    // without a window. The program sets it; tests that drive the desktop without a loop leave it off.
    bool quitWhenNoWindow = false;

    // The window of a form (nullptr until the form has been visible once) and the widget of one of its
    // controls (nullptr when the control has no widget: not laid out, or a common dialog).
    QWidget* window(const std::string& formName) const;
    QWidget* widget(const std::string& formName, const std::string& controlName) const;
    // The windows created so far, by form name.
    std::vector<std::string> windowNames() const;

    QPrinter& qprinter() { return *qprinter_; }

    // Destroys every window; called before the forms they show go away.
    void dropWindows();

    // Called by a window that the user brought to the front: the form moves to the top of the z-order.
    void userActivated(ui::Form& form);

private:
    // Brings the windows in line with the forms; `endOfEvent` is false for the catch-up before a
    // dialog inside a running event.
    void apply(ui::FormRegistry& forms, bool endOfEvent);
    QWidget* dialogParent() const;

    std::filesystem::path resources_;
    std::unique_ptr<QPrinter> qprinter_;
    std::unique_ptr<QtPrinterDevice> device_;
    ui::Printer printer_;
    std::map<std::string, std::unique_ptr<FormWindow>> windows_;
    ui::FormRegistry* registry_ = nullptr;
    std::vector<const ui::Form*> stacked_;  // the z-order last applied to the windows
    bool refreshing_ = false;
};

}  // namespace qurel::qt
