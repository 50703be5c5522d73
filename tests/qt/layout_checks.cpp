/*
 * Measures a form's live Qt widgets against the form's own model and returns what it finds as
 * lines of text, an empty list meaning no finding. The functions at the end look the window and
 * its widgets up in the desktop by form and control name, then hand them to the checks of the
 * unnamed namespace, which append to one shared list instead of stopping at the first finding.
 * Sizes are read as they stand, so the window has to be laid out before a call. The line-break
 * checks first strip the marks that steer wrapping, because phrases are defined on the plain text.
 */
#include "layout_checks.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "qt/adapters.h"
#include "qt/qt_desktop.h"
#include "ui/phrases.h"

namespace qurel::qt {

namespace {

// A desktop panel of 40 pixels and a window frame with a title bar of 32.
constexpr QSize kFrameAllowance(16, 80);

std::string Name(const QWidget& w) { return w.objectName().toStdString(); }

// A rectangle at 10,20 of 300 by 40 pixels reads "(10,20 300x40)".
std::string Rect(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// The widest line of a text in a widget's font.
int TextWidth(const QWidget& w, const QString& text) {
    // Starting from 0 gives an empty text the width 0. The lines are measured one by one because
    // one measurement of the whole text would add their widths together.
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    return widest;
}

// Widgets in different frames have positions relative to different parents; mapped to the window
// they can be compared. `window` must be `w` itself or one of its ancestors, as mapTo requires.
QRect InWindow(const QWidget& w, const QWidget& window) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

// The width of a grid's shown columns.
int ColumnsWidth(const QTableView& view) {
    int width = 0;
    for (int c = 0; c < view.horizontalHeader()->count(); ++c)
        if (!view.isColumnHidden(c)) width += view.columnWidth(c);
    return width;
}

// A text's line breaks fall between phrases: the lines are the text's own, never a word broken by the
// width of a box it was once written for.
void CheckLineBreaks(const std::string& name, const QString& shown, std::vector<std::string>& faults) {
    const QStringList lines = WithoutPhraseMarks(shown).split(u'\n');
    // Looks at each pair of neighbouring lines, so a text of one line has nothing to report.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (ui::BreakFallsInsidePhrase(lines[i - 1].toStdString(), lines[i].toStdString()))
            faults.push_back(name + ": a line break inside a phrase: \"" + lines[i - 1].toStdString() + "\" / \"" +
                             lines[i].toStdString() + "\"");
}

// A page's paragraphs wrap between phrases: each line a paragraph wraps onto, at the page's width,
// begins where one of the paragraph's phrases begins.
void CheckPageWraps(const std::string& name, const QTextBrowser& page, std::vector<std::string>& faults) {
    // grab() is not const, hence the cast. Without it the line counts read below could belong to a
    // layout that is not yet done or was made for another width.
    const_cast<QTextBrowser&>(page).grab();  // lays the document out at the page's width
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A paragraph on a single line has not been wrapped.
        if (!layout || layout->lineCount() < 2) continue;
        const QString text = block.text();
        // Where each position of the text stands once the marks that steer the wrap are gone.
        std::vector<qsizetype> plainAt(static_cast<std::size_t>(text.size()) + 1, 0);
        // Position i maps to the number of kept characters before it. For "ab", a mark, then "cd",
        // positions 0 to 5 map to 0, 1, 2, 2, 3, 4: the mark and the character after it share one
        // plain position. The loop runs one past the last character, so the end of the text has an
        // entry too.
        for (qsizetype i = 0, plain = 0; i <= text.size(); ++i) {
            plainAt[static_cast<std::size_t>(i)] = plain;
            if (i < text.size() && WithoutPhraseMarks(QString(text[i])).size() == 1) ++plain;
        }
        const QString plain = WithoutPhraseMarks(text);
        std::vector<qsizetype> starts;
        qsizetype at = 0;
        // Adding up lengths gives right positions only if the phrases, joined, make up the plain
        // text again, blanks included. Each is measured as a QString because the layout counts
        // UTF-16 units, while a std::string counts UTF-8 bytes.
        for (const auto& phrase : ui::Phrases(plain.toStdString())) {
            starts.push_back(at);
            at += QString::fromStdString(phrase).size();
        }
        // The first line begins the paragraph and cannot break a phrase, so the search starts at
        // the second.
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QTextLine before = layout->lineAt(i - 1), line = layout->lineAt(i);
            // The layout works on the text with its marks, so a line's start must be translated
            // before it is compared with the phrase starts.
            const qsizetype start = plainAt[static_cast<std::size_t>(line.textStart())];
            if (std::find(starts.begin(), starts.end(), start) != starts.end()) continue;
            faults.push_back(name + ": a line break inside a phrase: \"" +
                             WithoutPhraseMarks(text.mid(before.textStart(), before.textLength())).toStdString() + "\" / \"" +
                             WithoutPhraseMarks(text.mid(line.textStart(), line.textLength())).toStdString() + "\"");
        }
    }
}

// `grid`: the model of a grid widget, whose columns that take the room left may cut their texts.
void CheckTextWhole(const QWidget& w, const ui::GridControl* grid, std::vector<std::string>& faults) {
    // Each branch handles one kind of widget and returns; a widget of some other kind falls
    // through without a finding.
    const std::string name = Name(w);
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty()) return;
        CheckLineBreaks(name, label->text(), faults);
        // A wrapping label fits its text to its width, so only the height can run short. One that
        // does not wrap is held to the width of its widest line instead.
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
        // The size hint is used rather than the text's width because it also counts what the style
        // puts around the text.
        if (button->width() < button->sizeHint().width())
            faults.push_back(name + ": button text \"" + button->text().toStdString() + "\" is cut (" +
                             std::to_string(button->width()) + " px of " + std::to_string(button->sizeHint().width()) +
                             ")");
        return;
    }
    if (auto* box = qobject_cast<const QGroupBox*>(&w)) {
        // The title needs 16 pixels beyond its text: with a text of 100 px, a frame of 115 px is
        // reported and one of 116 px passes.
        if (!box->title().isEmpty() && box->width() < TextWidth(w, box->title()) + 16)
            faults.push_back(name + ": frame title is cut");
        return;
    }
    if (auto* line = qobject_cast<const QLineEdit*>(&w)) {
        // The text's room: the box less its frame, its margins and the blank either side of the text.
        QStyleOptionFrame option;
        // The style works out the contents from the option's rectangle and line width, so both
        // must be filled in before subElementRect is asked.
        option.initFrom(line);
        option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
        const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
        // The blank is 2 pixels on each side: contents 100 px wide without text margins leave 96.
        const int room = contents.marginsRemoved(line->textMargins()).width() - 2 * 2;
        // Rounded up, so that a text of 96.2 px counts as 97 and is not passed in a room of 96.
        const int need = static_cast<int>(std::ceil(QFontMetricsF(line->font()).horizontalAdvance(line->text())));
        if (!line->text().isEmpty() && room < need)
            faults.push_back(name + ": text \"" + line->text().toStdString() + "\" needs " + std::to_string(need) +
                             " px, the box shows " + std::to_string(room));
        return;
    }
    if (auto* page = qobject_cast<const QTextBrowser*>(&w)) {
        CheckPageWraps(name, *page, faults);
        return;
    }
    if (auto* box = qobject_cast<const QPlainTextEdit*>(&w)) {
        // The text of an editable box is not checked for phrase breaks.
        if (box->isReadOnly()) CheckLineBreaks(name, box->toPlainText(), faults);
        // A notice of a few lines shows whole, without a scrollbar, and without empty lines below.
        const int lines = box->document()->lineCount();
        if (box->verticalScrollBar()->isVisible() && lines <= 8)
            faults.push_back(name + ": a box of " + std::to_string(lines) + " lines shows a scrollbar");
        // Nor below them: a read-only box opens no empty last line, and is no taller than its lines.
        if (box->isReadOnly() && lines > 1 && box->document()->lastBlock().text().isEmpty())
            faults.push_back(name + ": a box of " + std::to_string(lines) + " lines ends in an empty one");
        // For a plain text edit the document's height is a number of lines, not of pixels, so it
        // is multiplied by the line spacing before it is compared with the room.
        const int shown = static_cast<int>(box->document()->size().height());  // wrapped lines
        // The document's margin takes its share above and below the text. With 3 lines of 15 px, a
        // room of 60 px, enough for a fourth line, is reported; 59 px is not.
        const int room = box->viewport()->height() - static_cast<int>(2 * box->document()->documentMargin());
        if (box->isReadOnly() && room >= (shown + 1) * box->fontMetrics().lineSpacing())
            faults.push_back(name + ": a box of " + std::to_string(shown) + " lines has room for more");
        // Lines the form broke its text into keep their width: the box is no wider than the longest.
        const QStringList own = box->toPlainText().split(u'\n');
        // A text without line breaks of its own sets no width for the box, so it is left out here.
        if (own.size() > 1) {
            const int need = TextWidth(w, box->toPlainText()) + 2 * static_cast<int>(box->document()->documentMargin()) +
                             box->contentsMargins().left() + box->contentsMargins().right();
            // The slack is two average characters, unless the minimum width is larger. A need of
            // 210 px with characters of 7 px allows 224 px, but a minimum width of 300 px raises
            // that to 300.
            const int allowed = std::max(need + box->fontMetrics().averageCharWidth() * 2, box->minimumWidth());
            if (box->width() > allowed)
                faults.push_back(name + ": a box of " + std::to_string(own.size()) + " lines of at most " +
                                 std::to_string(need) + " px is stretched to " + std::to_string(box->width()));
        }
        return;
    }
    if (auto* list = qobject_cast<const QListWidget*>(&w)) {
        // The column's hint is the width of its widest item; a list without items has nothing to
        // cut.
        if (list->count() > 0 && list->viewport()->width() < list->sizeHintForColumn(0))
            faults.push_back(name + ": list items are cut (" + std::to_string(list->viewport()->width()) + " px of " +
                             std::to_string(list->sizeHintForColumn(0)) + ")");
        return;
    }
    if (auto* view = qobject_cast<const QTableView*>(&w)) {
        const QAbstractItemModel* model = view->model();
        // Added to a text's width below, since a cell cannot give its whole width to the text.
        const int padding = GridCellPadding(view);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (view->isColumnHidden(c)) continue;
            const int width = view->columnWidth(c);
            const QString header = model->headerData(c, Qt::Horizontal).toString();
            // The header's own hint counts the margins around its text as well, which the text's
            // width alone would miss.
            if (width < view->horizontalHeader()->sectionSizeHint(c))
                faults.push_back(name + ": header \"" + header.toStdString() + "\" of column " + std::to_string(c) +
                                 " is cut");
            // A column that takes the room left may cut a text where it has all the room the others
            // leave it; the text then shows whole under the pointer.
            const bool roomLeft = grid && c < grid->grid.cols() && grid->grid.colTakesRoomLeft(c);
            // Such a column is excused only when the shown columns fill the viewport. With columns
            // of 300 px in a viewport of 320, 20 px are unused, so its cells are held to their
            // full width like those of other columns.
            const bool takesAllLeft = ColumnsWidth(*view) >= view->viewport()->width();
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->data(model->index(r, c)).toString();
                if (text.isEmpty()) continue;
                if (roomLeft && takesAllLeft) {
                    // The tooltip must equal the cell's text exactly. This is asked of every
                    // non-empty cell reached here, whether or not its text is really cut.
                    if (model->data(model->index(r, c), Qt::ToolTipRole).toString() != text) {
                        faults.push_back(name + ": cell (" + std::to_string(r + 1) + "," + std::to_string(c) + ") \"" +
                                         text.toStdString() + "\" does not show whole under the pointer");
                        // One finding is enough for a column; the next column is still checked.
                        break;
                    }
                    continue;
                }
                // With a text of 80 px and a padding of 8, a column of 87 px is reported and one
                // of 88 px passes.
                if (width < view->fontMetrics().horizontalAdvance(text) + padding) {
                    faults.push_back(name + ": cell (" + std::to_string(r + 1) + "," + std::to_string(c) + ") \"" +
                                     text.toStdString() + "\" is cut");
                    break;
                }
            }
        }
    }
}

// Pairs the captions of a row marked captionsOver with the controls of the next row by position,
// first with first, and compares them in window coordinates. It calls itself for the rows of each
// frame it meets, so captions inside frames are checked by the same rule.
void CheckCaptions(const std::vector<ui::LayoutRow>& rows, const QtDesktop& desktop, const ui::Form& form,
                   const QWidget& window, std::vector<std::string>& faults) {
    // Frames are entered before the captionsOver test; after it, a frame standing in a row without
    // captions would be skipped. A frame that no row names is not reached.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& control : form.controls())
            if (auto* frame = dynamic_cast<const ui::Frame*>(control.get());
                frame && std::count(rows[i].controls.begin(), rows[i].controls.end(), frame->name()))
                CheckCaptions(frame->rows, desktop, form, window, faults);
        // The last row has nothing under it to be compared with.
        if (!rows[i].captionsOver || i + 1 >= rows.size()) continue;
        const auto& captions = rows[i].controls;
        const auto& boxes = rows[i + 1].controls;
        // If the rows differ in length, the surplus of the longer one has no partner and is left
        // out.
        for (std::size_t c = 0; c < captions.size() && c < boxes.size(); ++c) {
            auto* caption = qobject_cast<QLabel*>(desktop.widget(form.name(), captions[c]));
            QWidget* box = desktop.widget(form.name(), boxes[c]);
            // Both casts and lookups may give null, for instance when the control in the caption
            // row is no label; such a pair is passed over.
            if (!caption || !box || !caption->isVisibleTo(&window) || !box->isVisibleTo(&window)) continue;
            const QRect label = InWindow(*caption, window);
            const QRect under = InWindow(*box, window);
            // A label can be wider than its text, so the text's own extent is compared, taken to
            // begin at the left edge of the contents.
            const int left = label.left() + caption->contentsRect().left();
            const int right = left + TextWidth(*caption, caption->text());
            // QRect::right() is the last pixel inside, while `right` is the first one past the
            // text, hence the 1. A box at x 100, 50 px wide, has right() 149, so a text ending at
            // 150 passes and one ending at 151 is reported.
            if (left < under.left() || right > under.right() + 1)
                faults.push_back(captions[c] + ": caption \"" + caption->text().toStdString() + "\" at x " +
                                 std::to_string(left) + ".." + std::to_string(right) + " is not over " + boxes[c] +
                                 " at x " + std::to_string(under.left()) + ".." + std::to_string(under.right()));
            if (label.bottom() > under.top())
                faults.push_back(captions[c] + ": caption does not stand over " + boxes[c]);
        }
    }
}

// The rows of the window and of each of its frames, one list per container.
std::vector<const std::vector<ui::LayoutRow>*> Containers(const ui::Form& form) {
    // The pointers lead into the form and its frames, so the list holds only while these live and
    // their controls stay as they are.
    std::vector<const std::vector<ui::LayoutRow>*> out = {&form.layout};
    for (const auto& control : form.controls())
        if (auto* frame = dynamic_cast<const ui::Frame*>(control.get())) out.push_back(&frame->rows);
    return out;
}

// Rows of captions that end in a button, one under another, are the rows of a table: their buttons
// stand one under another, on one left edge.
void CheckRowButtonsAlign(const QtDesktop& desktop, const ui::Form& form, const QWidget& window,
                          std::vector<std::string>& faults) {
    for (const auto* rows : Containers(form)) {
        // The top button of the current run of rows, null while no run is open.
        const QWidget* first = nullptr;
        std::string firstName;
        for (const auto& row : *rows) {
            // A row counts if it has at least one control before the last and all of those are
            // labels. A name that matches no control of the form also rules the row out.
            const bool captions = row.controls.size() >= 2 &&
                                  std::all_of(row.controls.begin(), row.controls.end() - 1, [&](const std::string& c) {
                                      return std::any_of(form.controls().begin(), form.controls().end(),
                                                         [&](const auto& k) {
                                                             return k->name() == c && k->kind() == ui::ControlKind::Label;
                                                         });
                                  });
            QWidget* button = captions ? desktop.widget(form.name(), row.controls.back()) : nullptr;
            if (!button || !qobject_cast<QPushButton*>(button) || !button->isVisibleTo(&window)) {
                // Any other row ends the run, so two tables with something between them may have
                // their buttons at different edges.
                first = nullptr;
                continue;
            }
            if (!first) {
                first = button;
                firstName = row.controls.back();
                continue;
            }
            // Compared with the top button, not with the one just above, so small shifts cannot
            // add up unnoticed from row to row.
            const int left = InWindow(*button, window).left(), firstLeft = InWindow(*first, window).left();
            if (left != firstLeft)
                faults.push_back(row.controls.back() + " at x " + std::to_string(left) + " does not line up with " +
                                 firstName + " at x " + std::to_string(firstLeft));
        }
    }
}

// Buttons that the form gives one width, in one frame or window, show one width.
void CheckAlikeButtons(const QtDesktop& desktop, const ui::Form& form, std::vector<std::string>& faults) {
    // Keyed by parent and requested width, so equal requests in two different frames are not
    // compared. The value is the first such button's name and its width in pixels.
    std::map<std::pair<const QWidget*, int>, std::pair<std::string, int>> seen;
    for (const auto& control : form.controls()) {
        // Only a positive width is a request; the other buttons are free to differ.
        if (control->kind() != ui::ControlKind::Button || control->minWidthTwips <= 0) continue;
        const QWidget* w = desktop.widget(form.name(), control->name());
        if (!w) continue;
        // try_emplace leaves an existing entry alone, so the first button of a group stays the
        // measure for the later ones.
        auto [it, fresh] = seen.try_emplace({w->parentWidget(), control->minWidthTwips}, control->name(), w->width());
        if (!fresh && it->second.second != w->width())
            faults.push_back(control->name() + " is " + std::to_string(w->width()) + " px wide, " + it->second.first +
                             " of the same width " + std::to_string(it->second.second));
    }
}

// A grid of no more rows than the form means to show at once shows them all, the last (a
// statement's totals) included, without scrolling, where the screen leaves the window room for them
// beside its other controls.
void CheckGridShowsWhole(const ui::GridControl& control, const QWidget& w, const QWidget& window,
                         std::vector<std::string>& faults) {
    auto* view = qobject_cast<const QTableView*>(&w);
    if (!view) return;
    // The fixed rows are not counted against the number of rows the form wants to show.
    const int body = control.grid.rows() - control.grid.fixedRows();
    if (body <= 0 || body > control.heightRows) return;
    const int last = view->model()->rowCount() - 1;
    // Positions are relative to the viewport and move with scrolling, so the height of all rows
    // below is a difference of two positions.
    const int bottom = view->rowViewportPosition(last) + view->rowHeight(last);
    // The height the grid needs to show all rows: theirs, plus what the view spends outside its
    // viewport. Rows of 200 px in a view 150 px high with a viewport of 120 need 230.
    const int whole = bottom - view->rowViewportPosition(0) + view->height() - view->viewport()->height();
    // The window's hint with the grid's share replaced by that need: a window hint of 500 with a
    // grid hint of 180 and a need of 230 gives 550.
    const int need = window.sizeHint().height() - view->sizeHint().height() + whole;
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The window's frame takes part of the screen: 800 px available less a frame of 30 leaves 770
    // for the contents.
    const int room = screen->availableGeometry().height() - (window.frameGeometry().height() - window.height());
    if (need > room) return;
    // A first row away from position 0 means the grid is already scrolled, which hides rows even
    // if the last one is in view.
    if (view->rowViewportPosition(0) != 0 || bottom > view->viewport()->height())
        faults.push_back(control.name() + ": its last row shows only after scrolling (rows end at " +
                         std::to_string(bottom) + " px, the grid shows " +
                         std::to_string(view->viewport()->height()) + ")");
}

// A grid whose columns the screen leaves the window room for shows them all, without a scrollbar
// under its last row.
void CheckGridColumnsFit(const ui::GridControl& control, const QWidget& w, const QWidget& window,
                         std::vector<std::string>& faults) {
    auto* view = qobject_cast<const QTableView*>(&w);
    // A maximum of 0 means there is nothing to scroll sideways.
    if (!view || view->horizontalScrollBar()->maximum() == 0) return;
    const int wider = ColumnsWidth(*view) - view->viewport()->width();
    const QScreen* screen = window.screen();
    if (!screen || wider <= 0) return;
    const int room = screen->availableGeometry().width() - kFrameAllowance.width();
    // Reported only if the window could grow by the missing width. On a screen of 1280 px the
    // limit is 1264, so a window of 600 px lacking 80 is reported, while one of 1200 px is not.
    if (window.width() + wider <= room)
        faults.push_back(control.name() + ": its columns need " + std::to_string(wider) +
                         " px more than it shows, behind a scrollbar, although the screen has room for them");
}

}  // namespace

// Tests the window with its frame, not just its contents, since a title bar off the screen counts
// as well. Without a screen that is the only finding.
std::vector<std::string> PlacementFaults(const QWidget& window) {
    std::vector<std::string> faults;
    const QScreen* screen = window.screen();
    if (!screen) return {"the window has no screen"};
    const QRect room = screen->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        faults.push_back("window " + Rect(window.frameGeometry()) + " lies outside the available area " + Rect(room));
    return faults;
}

// Runs the column check alone, on the grids visible in the window, and tolerates a scrollbar where
// the screen has no room for a wider window.
std::vector<std::string> ColumnFaults(const QtDesktop& desktop, const ui::Form& form) {
    const QWidget* window = desktop.window(form.name());
    if (!window) return {"no window"};
    std::vector<std::string> faults;
    for (const auto& control : form.controls())
        if (auto* grid = dynamic_cast<const ui::GridControl*>(control.get()))
            if (const QWidget* w = desktop.widget(form.name(), control->name()); w && w->isVisibleTo(window))
                CheckGridColumnsFit(*grid, *w, *window, faults);
    return faults;
}

// Stricter than ColumnFaults: a visible grid that scrolls sideways is reported whatever room the
// screen has.
std::vector<std::string> SidewaysFaults(const QtDesktop& desktop, const ui::Form& form) {
    const QWidget* window = desktop.window(form.name());
    if (!window) return {"no window"};
    std::vector<std::string> faults;
    for (const auto& control : form.controls()) {
        if (control->kind() != ui::ControlKind::Grid) continue;
        auto* view = qobject_cast<const QTableView*>(desktop.widget(form.name(), control->name()));
        if (!view || !view->isVisibleTo(window)) continue;
        const int wider = ColumnsWidth(*view) - view->viewport()->width();
        // Either sign is enough: columns wider than the viewport, or a scrollbar that can move.
        if (wider > 0 || view->horizontalScrollBar()->maximum() > 0)
            faults.push_back(control->name() + ": its columns need " + std::to_string(wider) + " px more than the " +
                             std::to_string(view->viewport()->width()) + " px it shows, behind a scrollbar");
    }
    return faults;
}

// Judges the window as a whole first, then its visible controls one by one, and last how controls
// stand to each other. The later checks still run when earlier ones have found something.
std::vector<std::string> LayoutFaults(const QtDesktop& desktop, const ui::Form& form) {
    QWidget* window = desktop.window(form.name());
    if (!window) return {"no window"};
    std::vector<std::string> faults = PlacementFaults(*window);
    // A desktop's panel and the window's title bar take their share of the screen: the window's
    // controls must fit what is left, only its grids giving up rows.
    if (const QScreen* screen = window->screen()) {
        // An available area of 1280x800 leaves 1264x720 for the window's contents.
        const QSize room = screen->availableGeometry().size() - QSize(kFrameAllowance.width(), kFrameAllowance.height());
        const QSize least = window->minimumSizeHint();
        if (least.width() > room.width() || least.height() > room.height())
            faults.push_back("the window needs at least " + std::to_string(least.width()) + "x" +
                             std::to_string(least.height()) + ", more than a screen with a panel leaves (" +
                             std::to_string(room.width()) + "x" + std::to_string(room.height()) + ")");
    }

    // Grouped by parent because the overlap test reads geometry(), which is relative to the
    // parent; rectangles from different parents would not be comparable.
    std::map<const QWidget*, std::vector<const QWidget*>> byParent;
    for (const auto& control : form.controls()) {
        QWidget* w = desktop.widget(form.name(), control->name());
        // isVisibleTo asks whether the control would show with the window, so one inside a hidden
        // frame is skipped too.
        if (!w || !w->isVisibleTo(window)) continue;
        byParent[w->parentWidget()].push_back(w);
        const QRect place = InWindow(*w, *window);
        if (!window->rect().contains(place))
            faults.push_back(control->name() + " " + Rect(place) + " lies outside the window " + Rect(window->rect()));
        // Grids, lists and documents scroll; everything else keeps at least its smallest size.
        bool scrolls = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        // A widget without a minimum of its own gives an invalid size, and is then not held to
        // any.
        QSize least = w->minimumSizeHint();
        if (!scrolls && least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults.push_back(control->name() + " is squeezed to " + Rect(place) + " below " +
                             std::to_string(least.width()) + "x" + std::to_string(least.height()));
        auto* grid = dynamic_cast<const ui::GridControl*>(control.get());
        CheckTextWhole(*w, grid, faults);
        if (grid) CheckGridShowsWhole(*grid, *w, *window, faults);
    }
    // `b` starts after `a`, so a pair is compared once and a widget never with itself. Neighbours
    // that only touch do not intersect.
    for (const auto& [parent, widgets] : byParent)
        for (std::size_t a = 0; a < widgets.size(); ++a)
            for (std::size_t b = a + 1; b < widgets.size(); ++b)
                if (widgets[a]->geometry().intersects(widgets[b]->geometry()))
                    faults.push_back(Name(*widgets[a]) + " " + Rect(widgets[a]->geometry()) + " overlaps " +
                                     Name(*widgets[b]) + " " + Rect(widgets[b]->geometry()));
    // Starts at the window's own rows; the frames are reached from there.
    CheckCaptions(form.layout, desktop, form, *window, faults);
    CheckRowButtonsAlign(desktop, form, *window, faults);
    CheckAlikeButtons(desktop, form, faults);
    return faults;
}

// Gives the text line by line as it is wrapped on screen, without the wrap marks. A null pointer
// or a widget that is neither a plain text box nor a label gives an empty list.
std::vector<QString> ShownLines(QWidget* widget) {
    std::vector<QString> lines;
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        box->grab();  // lays the document out at the box's width
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                lines.push_back(WithoutPhraseMarks(block.text().mid(line.textStart(), line.textLength())));
            }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The label draws each of its own lines wrapped at its contents' width, as this layout does.
        for (const QString& own : label->text().split(u'\n')) {
            // QLabel gives no access to its wrapped lines, so they are laid out again here. The
            // marks stay in the text until after the wrap, since removing them first could move
            // the breaks.
            QTextLayout layout(own, label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            // Lines can be created only between beginLayout and endLayout; an invalid one says the
            // text is used up.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width decides how much text the line takes, so it must be set before the
                // line's start and length are read. Contents of 200 px with a margin of 5 give
                // lines of 190.
                line.setLineWidth(label->contentsRect().width() - 2 * label->margin());
                lines.push_back(WithoutPhraseMarks(own.mid(line.textStart(), line.textLength())));
            }
            layout.endLayout();
        }
    }
    return lines;
}

}  // namespace qurel::qt
