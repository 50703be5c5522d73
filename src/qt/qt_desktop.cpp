/*
 * Carries the forms' state to windows and printouts to the printer. apply is the centre: refresh
 * calls it after an event, and the desktop's dialogs call it before they open. It makes or syncs
 * the windows, stacks them and records the order in stacked_, which dialogParent and the next
 * apply read. While it runs, refreshing_ turns away the calls that Qt's show and focus events may
 * bring back into the desktop. Printing goes through a QPainter that beginDocument opens and
 * endDocument or abortDocument closes, with measures converted between twips and device units.
 */
#include "qt/qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "qt/adapters.h"
#include "qt/form_window.h"
#include "qt/printout_font.h"
#include "ui/error.h"

namespace qurel::qt {

QFont PrinterFont() { return QFont(PrintoutFamily(), 10); }

QFont WindowFont() { return QFont(QStringLiteral("Noto Sans CJK JP"), 10); }

QString QtFileFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList out;
    // Parts are taken two at a time; a last description without a pattern gets "*". "A|*.a|B"
    // becomes "A (*.a);;B (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (description.isEmpty() && pattern.isEmpty()) continue;
        // A description that already ends in parentheses goes through unchanged, and the pattern
        // beside it is not used: Qt reads the patterns from the parentheses.
        bool namesPattern = description.endsWith(u')') && description.contains(u'(');
        if (!namesPattern) {
            // Qt separates the patterns of one filter by spaces, so "Text|*.txt;*.csv" becomes
            // "Text (*.txt *.csv)".
            pattern.replace(u';', u' ');
            if (pattern.isEmpty()) pattern = QStringLiteral("*");
            description = description.isEmpty() ? pattern : description + QStringLiteral(" (") + pattern + u')';
            // This holds when the description was empty and took the pattern's text: "|*.txt"
            // becomes "(*.txt)".
            if (description == pattern) description = QStringLiteral("(") + pattern + u')';
        }
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

void UseJapaneseLocale() {
    // LC_ALL outranks every other locale setting of the environment; LANGUAGE orders the languages
    // of texts such as the file types.
    qputenv("LC_ALL", "ja_JP.UTF-8");
    qputenv("LANGUAGE", "ja");
}

bool LoadQtJapanese(QCoreApplication& app) {
    // The default locale is set before the translation is looked for, so it holds even when false
    // is returned.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // The application owns the translator, which has to live as long as its texts are in use; one
    // that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

namespace {

// A message box's text, shown as plain text that wraps between phrases only (Qt's own wrap breaks
// Japanese between any two characters, inside words and numbers).
void SetMessage(QMessageBox& box, const std::string& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(PhrasedText(text));
}

void ShowProgramMistake(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("エラー"), QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    SetMessage(box, text);
    box.exec();
}

}  // namespace

// Handlers are tried in order, so the program's own two kinds stand before the general
// std::exception, which would otherwise take whatever derives from it and give it the wrong
// wording.
void RunUserAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const ui::ProgramEnd&) {
        // exit asks the event loop to return; the signal that called this still finishes first.
        QCoreApplication::exit(0);
    } catch (const ui::ProgramError& e) {
        ShowProgramMistake(std::string("プログラムの誤りです。\n") + e.what());
    } catch (const std::exception& e) {
        ShowProgramMistake(std::string("処理を中断しました。\n") + e.what());
    }
}

// ---- printer --------------------------------------------------------------------------------

QtPrinterDevice::QtPrinterDevice(QPrinter& printer) : printer_(&printer), font_(PrinterFont()) {}

// A twip is 1/1440 inch and the resolution is in dots per inch: at 600 dpi, 720 twips are 300
// device units.
double QtPrinterDevice::toDevice(int twips) const {
    return static_cast<double>(twips) * printer_->resolution() / 1440.0;
}

// The inverse of toDevice, rounded to the nearest twip: at 1200 dpi, 100 units are 120 twips. The
// floor of 1 keeps a resolution of 0 from dividing by zero.
int QtPrinterDevice::toTwips(double device) const {
    int resolution = std::max(1, printer_->resolution());
    return static_cast<int>(std::lround(device * 1440.0 / resolution));
}

void QtPrinterDevice::beginDocument() {
    // A painter that is still active cannot begin again, so a document left open is closed first.
    if (painter_.isActive()) painter_.end();
    if (!painter_.begin(printer_)) throw ui::Failure("プリンターを開けません");
    // begin resets the painter's settings, so font and pen are set again for each document.
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
}

void QtPrinterDevice::setTypeSize(double points) {
    // The size is kept in font_ and so also counts before a document is open: the measuring
    // methods use it at once and beginDocument hands it to the painter. It stays in force for
    // later documents.
    font_.setPointSizeF(points);
    if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinterDevice::drawText(int xTwips, int yTwips, const std::string& text) {
    if (!painter_.isActive()) throw ui::Failure("プリンターに出力できません");
    // Metrics made for the printer are in its device units, the same as toDevice gives.
    QFontMetricsF metrics(font_, printer_);
    // QPainter places a text by its baseline; adding the ascent makes yTwips the top of the line.
    painter_.drawText(QPointF(toDevice(xTwips), toDevice(yTwips) + metrics.ascent()), QString::fromStdString(text));
}

void QtPrinterDevice::newPage() {
    if (!painter_.isActive() || !printer_->newPage()) throw ui::Failure("プリンターに出力できません");
}

void QtPrinterDevice::endDocument() {
    if (painter_.isActive()) painter_.end();
}

void QtPrinterDevice::abortDocument() {
    // The abort comes while the print run is still open; ending the painter first would complete
    // the job.
    printer_->abort();
    if (painter_.isActive()) painter_.end();
}

int QtPrinterDevice::pageHeightTwips() const { return toTwips(printer_->height()); }

// Measuring needs the font and the printer but no open painter, so a page can be laid out before
// beginDocument.
int QtPrinterDevice::lineHeightTwips() const { return toTwips(QFontMetricsF(font_, printer_).lineSpacing()); }

int QtPrinterDevice::textWidthTwips(const std::string& text) const {
    return toTwips(QFontMetricsF(font_, printer_).horizontalAdvance(QString::fromStdString(text)));
}

// ---- window placement -----------------------------------------------------------------------

QMargins FrameMargins(const QWidget& window) {
    QRect frame = window.frameGeometry(), inner = window.geometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom());
    // Before a window manager has framed a window, allow for a title bar and thin borders.
    if (margins.isNull()) margins = QMargins(4, 32, 4, 4);
    return margins;
}

QRect PlaceWindow(const QRect& room, const QMargins& frame, QSize size, std::optional<QPoint> wanted) {
    // The work is done on the outer rectangle: an inside of 400 x 300 with margins 4, 32, 4, 4 is
    // 408 x 336 outside. Wanted at (100, 100), its outer corner goes to (96, 68), and if that
    // fits, the inside returned starts at (100, 100) again.
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    if (wanted) {
        outer.moveTopLeft(*wanted - QPoint(frame.left(), frame.top()));
        if (room.contains(outer)) return outer.marginsRemoved(frame);
    }
    outer.moveCenter(room.center());
    // A window as large as the room keeps its title bar on the screen.
    outer.moveTopLeft(QPoint(std::max(outer.left(), room.left()), std::max(outer.top(), room.top())));
    return outer.marginsRemoved(frame);
}

void PlaceNewWindow(FormWindow& window, QWidget* previous) {
    QScreen* screen = previous && previous->screen() ? previous->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // A new window has no frame of its own yet, so the margins of the previous one are the better
    // measure.
    const QMargins frame = FrameMargins(previous ? *previous : static_cast<QWidget&>(window));
    // The size has to be settled before PlaceWindow, which reads it to test the fit.
    window.fitFirstShow(room, frame);
    std::optional<QPoint> wanted;
    // With the previous inside at (100, 100), a form with onTop set is wanted at (140, 140),
    // others at (100, 100) itself.
    if (previous) wanted = previous->geometry().topLeft() + (window.form().onTop ? QPoint(40, 40) : QPoint(0, 0));
    QRect place = PlaceWindow(room, frame, window.size(), wanted);
    // Moving a top-level window sets the corner of its frame, while the place is that of the
    // inside, so the margins come off.
    window.move(place.topLeft() - QPoint(frame.left(), frame.top()));
}

void GrowWithContent(FormWindow& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) window.growWithContent(screen->availableGeometry(), FrameMargins(window));
}

// ---- desktop --------------------------------------------------------------------------------

QtDesktop::QtDesktop()
    : qprinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      device_(std::make_unique<QtPrinterDevice>(*qprinter_)),
      printer_(*device_) {}

// The windows go while the desktop's other members still exist, since destroying them may call
// back here.
QtDesktop::~QtDesktop() { dropWindows(); }

void QtDesktop::dropWindows() {
    // Take the windows out first: destroying one may move the focus and call back into the desktop.
    auto windows = std::move(windows_);
    // A map that was moved from is not promised to be empty, so it is cleared before any callback
    // can look into it.
    windows_.clear();
    stacked_.clear();
    // With no registry, userActivated returns at once and the dialogs skip apply, so neither
    // reaches for forms that are about to go.
    registry_ = nullptr;
    windows.clear();
}

QWidget* QtDesktop::dialogParent() const {
    // The search runs from the top of the last applied order down to the first window that is
    // really visible. It reads the forms' names, so the forms in stacked_ must still be alive.
    for (auto it = stacked_.rbegin(); it != stacked_.rend(); ++it) {
        auto w = windows_.find((*it)->name());
        if (w != windows_.end() && w->second && w->second->isVisible()) return w->second.get();
    }
    return QApplication::activeWindow();
}

void QtDesktop::messageBox(const std::string& text, const std::string& title) {
    // What the running event did so far shows behind the box.
    if (registry_) apply(*registry_, false);
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString(), QMessageBox::Ok, dialogParent());
    SetMessage(box, text);
    box.exec();
}

bool QtDesktop::confirm(const std::string& text, const std::string& title) {
    // False marks a catch-up within an event: if the event has hidden its last form and now asks a
    // question, the event loop is not told to quit.
    if (registry_) apply(*registry_, false);
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString(), QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    SetMessage(box, text);
    // Enter answers No, and the result is true just for an explicit Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDesktop::printerDialog() {
    if (registry_) apply(*registry_, false);
    // The dialog writes its choices into qprinter_, the printer that device_ paints on, so they
    // hold for the next document.
    QPrintDialog dialog(qprinter_.get(), dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QString QtDesktop::SaveDialogFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With an error code, is_directory answers false instead of throwing, so a folder that is
    // missing or cannot be read leads to the home folder.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return QString::fromStdString(folder.string());
    return QDir::homePath();
}

namespace {

// The type column of the Save dialog's list: Qt names a folder or a drive in a text that its Japanese
// translation holds only under the file dialog's name; a file by its MIME type's comment, which follows
// the program's locale.
class JapaneseFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        // A root is a directory too, so it has to be tested first.
        if (info.isRoot()) return QCoreApplication::translate("QFileDialog", "Drive");
        if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
        return QFileIconProvider::type(info);
    }
};

}  // namespace

std::optional<std::string> QtDesktop::saveDialog(const std::string& filter, const std::filesystem::path& folder) {
    if (registry_) apply(*registry_, false);
    // Declared before the dialog, so that it is destroyed after it: the dialog uses the provider
    // without owning it.
    JapaneseFileTypes types;
    QFileDialog dialog(dialogParent(), QString(), SaveDialogFolder(folder), QtFileFilter(filter));
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the system asks itself
    // Qt's own dialog on every desktop: a desktop's dialog would ask about an existing file in its own
    // box, before the system's question, and show none of the set-up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Room for the files' names, sizes and dates, within the screen.
    if (QScreen* screen = dialog.screen()) {
        // Nine tenths of the screen is the limit: an area of 800 x 600 gives a dialog of 720 x
        // 540, a larger one up to 900 x 560.
        QSize room = screen->availableGeometry().size() * 9 / 10;
        dialog.resize(std::min(900, room.width()), std::min(560, room.height()));
    }
    // Qt's own dialog lists the files with their sizes, kinds and dates cut short; each shows whole.
    if (auto* files = dialog.findChild<QTreeView*>()) {
        // The list is a child widget of Qt's own dialog, so the option against the native one has
        // to be set before this search.
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        files->header()->setStretchLastSection(false);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().front();
    if (path.isEmpty()) return std::nullopt;
    return ui::SaveDialogPath(path.toStdString(), filter);
}

// The exception unwinds the running action up to RunUserAction, or up to main while the program is
// starting.
void QtDesktop::endProgram() { throw ui::ProgramEnd{}; }

void QtDesktop::refresh(ui::FormRegistry& forms) { apply(forms, true); }

void QtDesktop::apply(ui::FormRegistry& forms, bool endOfEvent) {
    // The registry is noted even when the call is turned away below, so later dialogs and
    // activations have it.
    registry_ = &forms;
    if (refreshing_) return;
    // The guard clears the flag on every way out; if a window's constructor throws, the next
    // refresh would otherwise do nothing.
    refreshing_ = true;
    struct Done {
        bool* flag;
        ~Done() { *flag = false; }
    } done{&refreshing_};

    const std::vector<ui::Form*> visible = forms.visibleForms();
    // Read before any window is made or hidden, while stacked_ still tells what the user saw on
    // top.
    QWidget* previousTop = dialogParent();

    // Windows are made once per form, the first time it is visible; the others catch up with the model.
    std::vector<FormWindow*> shown;
    std::vector<FormWindow*> created;
    for (ui::Form* form : visible) {
        // The lookup makes an empty slot for a form seen for the first time. If its window cannot
        // be built, the slot is taken out again and a later refresh tries anew.
        auto& slot = windows_[form->name()];
        if (!slot) {
            try {
                slot = std::make_unique<FormWindow>(*this, *form);
            } catch (...) {
                windows_.erase(form->name());
                throw;
            }
            created.push_back(slot.get());
        } else {
            slot->sync();
        }
        shown.push_back(slot.get());
    }

    // New windows get their size and place while still hidden, so they appear where they belong.
    for (FormWindow* window : created) PlaceNewWindow(*window, previousTop != window ? previousTop : nullptr);
    for (FormWindow* window : shown)
        if (std::find(created.begin(), created.end(), window) == created.end()) GrowWithContent(*window);

    std::vector<const ui::Form*> order(visible.begin(), visible.end());
    // Windows are raised and activated when the order changed; an event that leaves it alone does
    // not pull the focus about.
    if (order != stacked_) {
        // The offscreen platform (tests) has no stacking and says so at every raise.
        bool stacking = QGuiApplication::platformName() != QStringLiteral("offscreen");
        // The order runs from bottom to top, so raising each in turn leaves the last form's window
        // in front.
        for (FormWindow* window : shown) {
            if (window->isHidden()) window->show();
            if (stacking) window->raise();
        }
        if (!shown.empty()) shown.back()->activateWindow();
    } else {
        for (FormWindow* window : shown)
            if (window->isHidden()) window->show();
    }
    // Windows whose forms are no longer visible are hidden but kept, ready for sync when the form
    // shows again.
    for (auto& [name, window] : windows_)
        if (window && !window->isHidden() && std::find(shown.begin(), shown.end(), window.get()) == shown.end())
            window->hide();
    for (FormWindow* window : shown) window->syncFocus();
    // The order is recorded at the end: if building a window threw, the old order stands, and a
    // next refresh with a different one still restacks.
    stacked_ = std::move(order);

    // Being in the middle of an event does not count as the end, even with no form visible: the
    // event may yet show another.
    if (endOfEvent && quitWhenNoWindow && visible.empty()) QCoreApplication::exit(0);
}

void QtDesktop::userActivated(ui::Form& form) {
    // Activations that apply causes itself are ignored, as the forms' order is what it is just
    // applying.
    if (refreshing_ || !registry_ || !form.visible()) return;
    const auto& visible = registry_->visibleForms();
    if (!visible.empty() && visible.back() == &form) return;
    registry_->show(form);
    // Nothing is raised here, since the user has already brought the window to the front; the
    // order is just noted.
    stacked_.assign(visible.begin(), visible.end());
}

QWidget* QtDesktop::window(const std::string& formName) const {
    auto it = windows_.find(formName);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtDesktop::widget(const std::string& formName, const std::string& controlName) const {
    // find, unlike the index operator, adds no empty slot for a name that has no window.
    auto it = windows_.find(formName);
    return it == windows_.end() || !it->second ? nullptr : it->second->widget(controlName);
}

// The names come in the map's sorted order, not in the order of creation or stacking.
std::vector<std::string> QtDesktop::windowNames() const {
    std::vector<std::string> out;
    for (auto& [name, window] : windows_)
        if (window) out.push_back(name);
    return out;
}

}  // namespace qurel::qt
