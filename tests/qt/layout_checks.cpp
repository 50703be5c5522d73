#include "layout_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>

#include <algorithm>
#include <map>

#include "qt/adapters.h"
#include "qt/qt_desktop.h"

namespace qurel::qt {

namespace {

// A desktop panel of 40 pixels and a window frame with a title bar of 32.
constexpr QSize kFrameAllowance(16, 80);

std::string Name(const QWidget& w) { return w.objectName().toStdString(); }

std::string Rect(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// The widest line of a text in a widget's font.
int TextWidth(const QWidget& w, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    return widest;
}

QRect InWindow(const QWidget& w, const QWidget& window) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

void CheckTextWhole(const QWidget& w, std::vector<std::string>& faults) {
    const std::string name = Name(w);
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty()) return;
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                faults.push_back(name + ": its wrapped text is taller than the label");
            return;
        }
        int need = TextWidth(w, label->text());
        if (label->contentsRect().width() < need)
            faults.push_back(name + ": label text \"" + label->text().toStdString() + "\" needs " +
                             std::to_string(need) + " px, has " + std::to_string(label->contentsRect().width()));
        return;
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->width() < button->sizeHint().width())
            faults.push_back(name + ": button text \"" + button->text().toStdString() + "\" is cut (" +
                             std::to_string(button->width()) + " px of " + std::to_string(button->sizeHint().width()) +
                             ")");
        return;
    }
    if (auto* box = qobject_cast<const QGroupBox*>(&w)) {
        if (!box->title().isEmpty() && box->width() < TextWidth(w, box->title()) + 16)
            faults.push_back(name + ": frame title is cut");
        return;
    }
    if (auto* box = qobject_cast<const QPlainTextEdit*>(&w)) {
        // A notice of a few lines shows whole, without a scrollbar.
        if (box->verticalScrollBar()->isVisible() && box->document()->lineCount() <= 8)
            faults.push_back(name + ": a box of " + std::to_string(box->document()->lineCount()) +
                             " lines shows a scrollbar");
        return;
    }
    if (auto* list = qobject_cast<const QListWidget*>(&w)) {
        if (list->count() > 0 && list->viewport()->width() < list->sizeHintForColumn(0))
            faults.push_back(name + ": list items are cut (" + std::to_string(list->viewport()->width()) + " px of " +
                             std::to_string(list->sizeHintForColumn(0)) + ")");
        return;
    }
    if (auto* view = qobject_cast<const QTableView*>(&w)) {
        const QAbstractItemModel* model = view->model();
        const int padding = GridCellPadding(view);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (view->isColumnHidden(c)) continue;
            const int width = view->columnWidth(c);
            const QString header = model->headerData(c, Qt::Horizontal).toString();
            if (width < view->horizontalHeader()->sectionSizeHint(c))
                faults.push_back(name + ": header \"" + header.toStdString() + "\" of column " + std::to_string(c) +
                                 " is cut");
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->data(model->index(r, c)).toString();
                if (text.isEmpty()) continue;
                if (width < view->fontMetrics().horizontalAdvance(text) + padding) {
                    faults.push_back(name + ": cell (" + std::to_string(r + 1) + "," + std::to_string(c) + ") \"" +
                                     text.toStdString() + "\" is cut");
                    break;
                }
            }
        }
    }
}

void CheckCaptions(const std::vector<ui::LayoutRow>& rows, const QtDesktop& desktop, const ui::Form& form,
                   const QWidget& window, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& control : form.controls())
            if (auto* frame = dynamic_cast<const ui::Frame*>(control.get());
                frame && std::count(rows[i].controls.begin(), rows[i].controls.end(), frame->name()))
                CheckCaptions(frame->rows, desktop, form, window, faults);
        if (!rows[i].captionsOver || i + 1 >= rows.size()) continue;
        const auto& captions = rows[i].controls;
        const auto& boxes = rows[i + 1].controls;
        for (std::size_t c = 0; c < captions.size() && c < boxes.size(); ++c) {
            auto* caption = qobject_cast<QLabel*>(desktop.widget(form.name(), captions[c]));
            QWidget* box = desktop.widget(form.name(), boxes[c]);
            if (!caption || !box || !caption->isVisibleTo(&window) || !box->isVisibleTo(&window)) continue;
            const QRect label = InWindow(*caption, window);
            const QRect under = InWindow(*box, window);
            const int left = label.left() + caption->contentsRect().left();
            const int right = left + TextWidth(*caption, caption->text());
            if (left < under.left() || right > under.right() + 1)
                faults.push_back(captions[c] + ": caption \"" + caption->text().toStdString() + "\" at x " +
                                 std::to_string(left) + ".." + std::to_string(right) + " is not over " + boxes[c] +
                                 " at x " + std::to_string(under.left()) + ".." + std::to_string(under.right()));
            if (label.bottom() > under.top())
                faults.push_back(captions[c] + ": caption does not stand over " + boxes[c]);
        }
    }
}

}  // namespace

std::vector<std::string> PlacementFaults(const QWidget& window) {
    std::vector<std::string> faults;
    const QScreen* screen = window.screen();
    if (!screen) return {"the window has no screen"};
    const QRect room = screen->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        faults.push_back("window " + Rect(window.frameGeometry()) + " lies outside the available area " + Rect(room));
    return faults;
}

std::vector<std::string> LayoutFaults(const QtDesktop& desktop, const ui::Form& form) {
    QWidget* window = desktop.window(form.name());
    if (!window) return {"no window"};
    std::vector<std::string> faults = PlacementFaults(*window);
    // A desktop's panel and the window's title bar take their share of the screen: the window's
    // controls must fit what is left, only its grids giving up rows.
    if (const QScreen* screen = window->screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(kFrameAllowance.width(), kFrameAllowance.height());
        const QSize least = window->minimumSizeHint();
        if (least.width() > room.width() || least.height() > room.height())
            faults.push_back("the window needs at least " + std::to_string(least.width()) + "x" +
                             std::to_string(least.height()) + ", more than a screen with a panel leaves (" +
                             std::to_string(room.width()) + "x" + std::to_string(room.height()) + ")");
    }

    std::map<const QWidget*, std::vector<const QWidget*>> byParent;
    for (const auto& control : form.controls()) {
        QWidget* w = desktop.widget(form.name(), control->name());
        if (!w || !w->isVisibleTo(window)) continue;
        byParent[w->parentWidget()].push_back(w);
        const QRect place = InWindow(*w, *window);
        if (!window->rect().contains(place))
            faults.push_back(control->name() + " " + Rect(place) + " lies outside the window " + Rect(window->rect()));
        // Grids, lists and documents scroll; everything else keeps at least its smallest size.
        bool scrolls = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        QSize least = w->minimumSizeHint();
        if (!scrolls && least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults.push_back(control->name() + " is squeezed to " + Rect(place) + " below " +
                             std::to_string(least.width()) + "x" + std::to_string(least.height()));
        CheckTextWhole(*w, faults);
    }
    for (const auto& [parent, widgets] : byParent)
        for (std::size_t a = 0; a < widgets.size(); ++a)
            for (std::size_t b = a + 1; b < widgets.size(); ++b)
                if (widgets[a]->geometry().intersects(widgets[b]->geometry()))
                    faults.push_back(Name(*widgets[a]) + " " + Rect(widgets[a]->geometry()) + " overlaps " +
                                     Name(*widgets[b]) + " " + Rect(widgets[b]->geometry()));
    CheckCaptions(form.layout, desktop, form, *window, faults);
    return faults;
}

}  // namespace qurel::qt
