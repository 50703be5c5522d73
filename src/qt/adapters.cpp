#include "qt/adapters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "books/numbers.h"
#include "qt/grid_model.h"
#include "qt/qt_desktop.h"
#include "ui/form.h"
#include "ui/grid_columns.h"
#include "ui/phrases.h"
#include "base/utf8.h"

namespace qurel::qt {

int GridCellPadding(const QWidget* view) {
    int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return 2 * margin + 4;
}

int TwipsToPixels(const QWidget* widget, int twips) {
    int dpi = widget ? widget->logicalDpiX() : 96;
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

Qt::Alignment ToQtAlignment(ui::Align align) {
    switch (align) {
    case ui::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::Left:
    case ui::Align::General: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

namespace {

// Texts of the forms end their lines with CR LF; Qt's widgets with LF.
QString ToWidgetText(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar(u'\r'), QChar(u'\n'));
    return out;
}

std::string FromMultiLineText(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out.toStdString();
}

}  // namespace

namespace {

// One mark that steers the wrap of a line: the character and the position in the line it goes before.
struct PhraseMark {
    qsizetype before;
    QChar mark;
};

// The marks of one line (a text without line breaks): a word joiner where Qt would break inside a
// phrase, a zero-width space where a phrase ends and Qt would not break.
std::vector<PhraseMark> PhraseMarks(const QString& line) {
    // Where the phrases end, in UTF-16 positions of the line.
    std::vector<bool> phraseEnds(static_cast<std::size_t>(line.size()) + 1, false);
    qsizetype end = 0;
    for (const auto& phrase : ui::Phrases(line.toStdString())) {
        end += QString::fromStdString(phrase).size();
        phraseEnds[static_cast<std::size_t>(end)] = true;
    }
    std::vector<PhraseMark> marks;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i].isLowSurrogate()) continue;
        breaks.setPosition(i);
        const bool qtBreaks = breaks.isAtBoundary();
        if (qtBreaks && !phraseEnds[static_cast<std::size_t>(i)]) marks.push_back({i, QChar(0x2060)});
        if (!qtBreaks && phraseEnds[static_cast<std::size_t>(i)]) marks.push_back({i, QChar(0x200B)});
    }
    return marks;
}

}  // namespace

QString PhrasedText(const std::string& text) {
    const QStringList lines = ToWidgetText(text).split(u'\n');
    QString out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (n > 0) out += u'\n';
        qsizetype from = 0;
        for (const PhraseMark& m : PhraseMarks(line)) {
            out += QStringView(line).mid(from, m.before - from);
            out += m.mark;
            from = m.before;
        }
        out += QStringView(line).mid(from);
    }
    return out;
}

void PhraseDocument(QTextDocument& document) {
    // The marks of every paragraph at their places in the document, each line of a paragraph that a
    // line break divides on its own; put in from the last, so that the places before stay.
    std::vector<PhraseMark> marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype lineStart = block.position();
        for (const QString& line : block.text().split(QChar::LineSeparator)) {
            for (const PhraseMark& m : PhraseMarks(line)) marks.push_back({lineStart + m.before, m.mark});
            lineStart += line.size() + 1;
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto m = marks.rbegin(); m != marks.rend(); ++m) {
        cursor.setPosition(static_cast<int>(m->before));
        cursor.insertText(QString(m->mark));
    }
    cursor.endEditBlock();
}

QString WithoutPhraseMarks(QString text) {
    text.remove(QChar(0x2060));
    text.remove(QChar(0x200B));
    return text;
}

namespace {

// The phrased form of the last text asked for, laid out to wrap in its box (a line break inside a
// phrase goes): a window refreshes after every event, its texts seldom change.
class PhrasedTextCache {
public:
    const QString& of(const std::string& text) {
        if (!filled_ || text != text_) {
            phrased_ = PhrasedText(ui::JoinBrokenPhrases(text));
            text_ = text;
            filled_ = true;
        }
        return phrased_;
    }

private:
    std::string text_;
    QString phrased_;
    bool filled_ = false;
};

// A button caption shown as it stands ('&' is not a mnemonic here).
QString ButtonText(const std::string& caption) {
    QString out = ToWidgetText(caption);
    out.replace(QChar(u'&'), QStringLiteral("&&"));
    return out;
}

QString ColorName(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)).name(); }

// The UTF-16 position of a caret counted in characters.
int Utf16Position(const std::string& text, int caret) {
    if (caret <= 0) return 0;
    return static_cast<int>(QString::fromStdString(Utf8Substr(text, 0, static_cast<std::size_t>(caret))).size());
}

// Watches the events of one object (it is the object's child and goes with it).
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<void(QEvent*)> onEvent) : QObject(target), onEvent_(std::move(onEvent)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        onEvent_(event);
        return false;
    }

private:
    std::function<void(QEvent*)> onEvent_;
};

// ---- label ----------------------------------------------------------------------------------

class LabelAdapter : public ControlAdapter {
public:
    LabelAdapter(ui::Label& label, QWidget* parent)
        : ControlAdapter(label, new QLabel(parent)), label_(label), widget_(static_cast<QLabel*>(widget())) {
        widget_->setTextFormat(Qt::PlainText);
    }
    bool expands() const override { return label_.wordWrap; }

protected:
    void syncContent() override {
        // A label that wraps breaks its lines between phrases, where Qt's own wrap would break them
        // inside a word.
        QString text = label_.wordWrap ? phrased_.of(label_.caption) : ToWidgetText(label_.caption);
        if (widget_->text() != text) widget_->setText(text);
        if (widget_->wordWrap() != label_.wordWrap) widget_->setWordWrap(label_.wordWrap);
        // The label keeps room for the widest and the tallest of the texts it takes, so that nothing
        // around it moves when its text changes; an empty label (a message line) keeps the height of
        // one line of its text, so the window does not jump when a message comes.
        const QSize room = roomForCaptions();
        const int width = std::max(TwipsToPixels(widget_, label_.minWidthTwips), room.width());
        const int height = std::max(text.isEmpty() ? lineHeight() : 0, room.height());
        if (widget_->minimumWidth() != width) widget_->setMinimumWidth(width);
        if (widget_->minimumHeight() != height) widget_->setMinimumHeight(height);
        Qt::Alignment align = ToQtAlignment(label_.align);
        if (widget_->alignment() != align) widget_->setAlignment(align);
    }

private:
    // The height the label takes for one line of Japanese text at its font (the glyphs of another
    // font may make the line taller than the font's own height).
    int lineHeight() {
        if (lineHeight_ < 0 || lineFont_ != widget_->font()) {
            const QString text = widget_->text();
            widget_->setText(QStringLiteral("あ"));
            lineHeight_ = widget_->sizeHint().height();
            widget_->setText(text);
            lineFont_ = widget_->font();
        }
        return lineHeight_;
    }

    // The size of the widest and of the tallest of the label's texts, margins included.
    QSize roomForCaptions() {
        if (label_.captions.empty() || label_.wordWrap) return {};
        if (label_.captions == captionsMeasured_ && roomFont_ == widget_->font()) return room_;
        const QFontMetrics metrics = widget_->fontMetrics();
        const QMargins margins = widget_->contentsMargins();
        const int extra = 2 * widget_->margin();
        room_ = {};
        for (const auto& caption : label_.captions) {
            const QString text = ToWidgetText(caption);
            const QRect bounds = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, text);
            const int lines = static_cast<int>(text.count(u'\n')) + 1;
            room_ = room_.expandedTo({bounds.width() + margins.left() + margins.right() + extra,
                                      std::max(bounds.height() + margins.top() + margins.bottom() + extra,
                                               lines * lineHeight())});
        }
        captionsMeasured_ = label_.captions;
        roomFont_ = widget_->font();
        return room_;
    }

    ui::Label& label_;
    QLabel* widget_;
    PhrasedTextCache phrased_;
    QFont lineFont_;
    int lineHeight_ = -1;
    std::vector<std::string> captionsMeasured_;
    QFont roomFont_;
    QSize room_;
};

// ---- button ---------------------------------------------------------------------------------

// A push button that Enter (Return) presses while it has the focus, as the space bar does. A key held
// down presses it once: the repeats of a held key would post an entry again and again.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!event->isAutoRepeat()) click();
    }
};

// The application's style, with a button face of one flat colour: the style's own face shades the
// button's colour, lightened and paler, from top to bottom. The frame, the focus and the text stay the
// style's; a pressed button shows its colour a little darker.
class FlatGroundStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelButtonCommand) return;
        const bool down = option->state & (State_Sunken | State_On);
        const QColor ground = option->palette.color(QPalette::Button);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(down ? ground.darker(110) : ground);
        // Inside the frame the style draws on the edge of the rectangle.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5), 1.0, 1.0);
        painter->restore();
    }
};

// The one style of the buttons that give a ground; it lives as long as the application.
QStyle* FlatGround() {
    static QPointer<FlatGroundStyle> style;
    if (!style) {
        style = new FlatGroundStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

class ButtonAdapter : public ControlAdapter {
public:
    ButtonAdapter(ui::Button& button, QWidget* parent)
        : ControlAdapter(button, new PushButton(parent)),
          button_(button),
          widget_(static_cast<QPushButton*>(widget())) {
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, widget_,
                         [this] { RunUserAction([this] { button_.click(); }); });
    }

protected:
    void syncContent() override {
        QString text = ButtonText(button_.caption);
        if (widget_->text() != text) widget_->setText(text);
        // The ground itself comes with the control's looks (the palette's button colour).
        const bool flat = button_.backColor.has_value();
        if (flat != flatSeen_) {
            widget_->setStyle(flat ? FlatGround() : nullptr);
            flatSeen_ = flat;
        }
    }

private:
    ui::Button& button_;
    QPushButton* widget_;
    bool flatSeen_ = false;
};

// ---- text box -------------------------------------------------------------------------------

// Whether a text keeps the lines its form broke it into: a line break before its end. (A break that
// only ends the text opens no line of its own.)
bool HasOwnLines(std::string_view text) {
    std::string_view body = text;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    return body.find_first_of("\r\n") != std::string_view::npos;
}

// A box of several lines whose natural width is that of its longest line: the lines stand as the form
// broke them, so the box never needs more.
class LinesEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override {
        int widest = 0;
        for (const QString& line : toPlainText().split(u'\n'))
            widest = std::max(widest, fontMetrics().horizontalAdvance(line));
        const QMargins margins = contentsMargins();
        const int width = widest + margins.left() + margins.right() +
                          static_cast<int>(std::ceil(2 * document()->documentMargin())) + 4;
        return {std::max(width, minimumWidth()), QPlainTextEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {sizeHint().width(), QPlainTextEdit::minimumSizeHint().height()}; }
};

// The blank a QLineEdit keeps on either side of its text.
constexpr int kLineEditMargin = 2;

// A box of several lines that no one types in: a notice, laid out as a text that wraps in its box.
bool IsNotice(const ui::TextBox& box) { return box.multiLine && box.readOnly; }

// The text a box lays out: a notice's without the line breaks that fall inside a phrase.
std::string LaidOutText(const ui::TextBox& box) { return IsNotice(box) ? ui::JoinBrokenPhrases(box.text) : box.text; }

class TextBoxAdapter : public ControlAdapter {
public:
    TextBoxAdapter(ui::TextBox& box, QWidget* parent)
        : ControlAdapter(box, !box.multiLine                    ? static_cast<QWidget*>(new QLineEdit(parent))
                              : HasOwnLines(LaidOutText(box)) ? static_cast<QWidget*>(new LinesEdit(parent))
                                                              : static_cast<QWidget*>(new QPlainTextEdit(parent))),
          box_(box),
          ownLines_(box.multiLine && HasOwnLines(LaidOutText(box))) {
        if (box.multiLine) {
            multi_ = static_cast<QPlainTextEdit*>(widget());
            multi_->setTabChangesFocus(true);
            // A running text takes the width of its row and wraps in it; lines of the form's own keep
            // the width of the longest.
            multi_->setSizePolicy(ownLines_ ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
            if (ownLines_) multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
            multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap at the width
            // Lines wrapped anew at a new width: the box follows, so a notice never needs a scrollbar.
            new EventHook(multi_, [this](QEvent* event) {
                if (event->type() == QEvent::Resize) fitHeight();
            });
            QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
                RunUserAction([this] { typed(FromMultiLineText(multi_->toPlainText()), cursorPosition()); });
            });
        } else {
            line_ = static_cast<QLineEdit*>(widget());
            QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
                RunUserAction([this, text] { typed(text.toStdString(), cursorPosition()); });
            });
        }
    }
    bool expands() const override { return box_.multiLine && !ownLines_; }

    // The caret where the model has it, or the whole text selected where the model selects it (a box
    // its form opened in); the widget's own moves of either stand until the model changes them.
    void syncFocus() override {
        if (takeFocus()) caretSeen_ = -1;
        if (box_.caret != caretSeen_ || box_.textSelected != selectedSeen_) {
            QSignalBlocker block(widget());
            if (box_.textSelected)
                selectAll();
            else
                setCursorPosition(Utf16Position(box_.text, box_.caret));
            caretSeen_ = box_.caret;
            selectedSeen_ = box_.textSelected;
        }
    }

protected:
    void syncContent() override {
        if (widgetText() != shownText()) {
            setWidgetText(shownText());
            if (ownLines_) widget()->updateGeometry();
            caretSeen_ = -1;
        }
        if (multi_) fitHeight();
        if (line_ && box_.readOnly) fitWidth();
        if (line_ && line_->isReadOnly() != box_.readOnly) line_->setReadOnly(box_.readOnly);
        if (multi_ && multi_->isReadOnly() != box_.readOnly) multi_->setReadOnly(box_.readOnly);
    }

private:
    // The user changed the text: the box keeps what the system accepts; a refused character puts the
    // box back to the accepted text with a beep.
    void typed(const std::string& text, int cursor) {
        int before = static_cast<int>(widgetText().size());
        if (!box_.type(text)) {
            QString accepted = ToWidgetText(box_.text);
            int lost = before - static_cast<int>(accepted.size());
            setWidgetText(accepted);
            setCursorPosition(std::clamp(cursor - lost, 0, static_cast<int>(accepted.size())));
            QApplication::beep();
        }
        caretSeen_ = box_.caret;
        selectedSeen_ = box_.textSelected;
    }

    // A line that no one types in never scrolls: the box is as wide as its text (a QLineEdit's size hint,
    // with the text in place of the width of seventeen letters), no narrower than its form makes it.
    void fitWidth() {
        QStyle* style = line_->style();
        QStyleOptionFrame option;
        option.initFrom(line_);
        option.lineWidth = line_->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line_) : 0;
        option.state |= QStyle::State_Sunken;
        const QMargins text = line_->textMargins(), contents = line_->contentsMargins();
        // To the fraction of a pixel, and a pixel more for the caret.
        const int textWidth =
            static_cast<int>(std::ceil(QFontMetricsF(line_->font()).horizontalAdvance(line_->text()))) + 1;
        const QSize inner(textWidth + 2 * kLineEditMargin + text.left() + text.right() + contents.left() +
                              contents.right(),
                          line_->fontMetrics().height());
        const int width = std::max(TwipsToPixels(line_, box_.minWidthTwips),
                                   style->sizeFromContents(QStyle::CT_LineEdit, &option, inner, line_).width());
        if (line_->minimumWidth() != width) line_->setMinimumWidth(width);
    }

    // A multi-line box is as tall as its wrapped lines, one to eight of them; beyond eight it scrolls.
    void fitHeight() {
        const int margin = static_cast<int>(std::ceil(multi_->document()->documentMargin()));
        // The viewport follows the box only after this resize; the box's own contents are its width.
        const int width = std::max(1, multi_->contentsRect().width() - 2 * margin);
        // Measured to the fraction of a pixel: at a type size of a fraction of a point, whole pixels a
        // line would lose one line in a few.
        const QFontMetricsF metrics(multi_->font(), multi_);
        const int textLines = static_cast<int>(multi_->toPlainText().count(u'\n')) + 1;
        int lines = std::clamp(ownLines_ ? textLines : wrappedLines(width), 1, 8);
        QMargins margins = multi_->contentsMargins();
        int height = static_cast<int>(std::ceil(lines * metrics.lineSpacing())) + margins.top() + margins.bottom() +
                     static_cast<int>(std::ceil(2 * multi_->document()->documentMargin())) + 2;
        if (multi_->minimumHeight() != height || multi_->maximumHeight() != height) multi_->setFixedHeight(height);
    }

    // The lines the box's text takes at a width, wrapped as the box wraps it: between words (between
    // phrases, where the text marks them), inside a word only where it is wider than the box.
    int wrappedLines(int width) const {
        int lines = 0;
        for (const QString& paragraph : multi_->toPlainText().split(u'\n')) {
            QTextLayout layout(paragraph, multi_->font());
            QTextOption option;
            option.setWrapMode(multi_->wordWrapMode());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                ++lines;
            }
            layout.endLayout();
        }
        return lines;
    }

    // What the box shows: the text, where no one types less the line break that ends it (it would
    // only open an empty line); a running text that no one types wraps between phrases.
    QString shownText() {
        const bool notice = IsNotice(box_);
        QString text = !notice    ? ToWidgetText(box_.text)
                       : ownLines_ ? ToWidgetText(LaidOutText(box_))
                                   : phrased_.of(box_.text);
        if (notice && text.endsWith(u'\n')) text.chop(1);
        return text;
    }
    QString widgetText() const { return line_ ? line_->text() : multi_->toPlainText(); }
    void setWidgetText(const QString& text) {
        QSignalBlocker block(widget());
        if (line_) {
            line_->setText(text);
        } else {
            multi_->setPlainText(text);
        }
    }
    int cursorPosition() const { return line_ ? line_->cursorPosition() : multi_->textCursor().position(); }
    void selectAll() {
        if (line_)
            line_->selectAll();
        else
            multi_->selectAll();
    }
    void setCursorPosition(int pos) {
        if (line_) {
            line_->setCursorPosition(pos);
        } else {
            QTextCursor cursor = multi_->textCursor();
            cursor.setPosition(std::clamp(pos, 0, static_cast<int>(multi_->toPlainText().size())));
            multi_->setTextCursor(cursor);
        }
    }

    ui::TextBox& box_;
    bool ownLines_;
    PhrasedTextCache phrased_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    int caretSeen_ = -1;
    bool selectedSeen_ = false;
};

// ---- list box -------------------------------------------------------------------------------

// A list as wide as its widest item and as tall as up to eight of its items; on a small screen it
// gives up rows down to five (a short list keeps all its items in view). Typing in it finds the item
// by the list's own rule (ListBox::findTyped).
class ListView : public QListWidget {
public:
    ListView(const ui::ListBox& list, QWidget* parent) : QListWidget(parent), list_(list) {}
    QSize sizeHint() const override { return sized(std::clamp(count(), 3, 8)); }
    QSize minimumSizeHint() const override { return sized(std::clamp(count(), 3, 5)); }

    // Runs after a mouse button's release has done all it does to the view: moved the selection, and
    // reported a click where Qt reports one.
    std::function<void()> onReleased;

    // As Qt's own search: the keys typed within the keyboard input interval make one search, which a
    // new key continues from the current item; a new search, or the same key again, starts after it.
    // The item found becomes the current one, selected, as a move by the keys.
    void keyboardSearch(const QString& search) override {
        const bool continued = !search.isEmpty() && typedAt_.isValid() &&
                               typedAt_.elapsed() <= QApplication::keyboardInputInterval();
        typedAt_.start();
        bool after = false;
        if (continued) {
            typed_ += search;
        } else {
            typed_ = search;
            after = currentRow() >= 0;
        }
        QString wanted = typed_;
        if (typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size()) {
            wanted = typed_.back();
            after = true;
        }
        if (wanted.isEmpty() || count() == 0) return;
        const int from = currentRow() < 0 ? 0 : after ? (currentRow() + 1) % count() : currentRow();
        const int row = list_.findTyped(wanted.toStdString(), from);
        if (row >= 0 && row < count()) setCurrentIndex(model()->index(row, 0));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPointer<ListView> self(this);
        QListWidget::mouseReleaseEvent(event);
        if (self && onReleased) onReleased();
    }

    // The focus coming into a list with nothing selected marks its first item without selecting it;
    // the first Down selects that item, not the one after it.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Down && selectedItems().isEmpty() && currentRow() >= 0)
            selectionModel()->clearCurrentIndex();
        QListWidget::keyPressEvent(event);
    }

private:
    const ui::ListBox& list_;
    QString typed_;           // the search that the keys typed make
    QElapsedTimer typedAt_;  // since the last key of the search
    QSize sized(int rows) const {
        int itemHeight = count() > 0 ? std::max(sizeHintForRow(0), fontMetrics().height()) : fontMetrics().height() + 4;
        int width = std::max(sizeHintForColumn(0), fontMetrics().horizontalAdvance(QStringLiteral("０００００"))) +
                    verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 8;
        return {width, rows * itemHeight + 2 * frameWidth()};
    }
};

class ListAdapter : public ControlAdapter {
public:
    ListAdapter(ui::ListBox& list, QWidget* parent)
        : ControlAdapter(list, new ListView(list, parent)), list_(list), widget_(static_cast<QListWidget*>(widget())) {
        widget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        widget_->setSelectionMode(QAbstractItemView::SingleSelection);
        // A mouse click on an item, the one selected included, is a click; so is a move by the keys.
        // While the button is down the selection moves too: the click at its release takes it.
        new EventHook(widget_->viewport(), [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress) {
                pressed_ = true;
                movedWhilePressed_ = false;
                clickedAtRelease_ = false;
                pressedRow_ = widget_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
            }
            if (event->type() == QEvent::MouseButtonRelease) pressed_ = false;
        });
        static_cast<ListView*>(widget_)->onReleased = [this] { settleRelease(); };
        QObject::connect(widget_, &QListWidget::itemClicked, widget_, [this](QListWidgetItem* item) {
            int row = widget_->row(item);
            clickedAtRelease_ = true;
            RunUserAction([this, row] { list_.clickItem(row); });
        });
        QObject::connect(widget_, &QListWidget::currentRowChanged, widget_, [this](int row) {
            if (pressed_) {
                movedWhilePressed_ = true;
                return;
            }
            // Focus moving in sets a current item without selecting it: no click.
            if (row < 0 || !widget_->item(row)->isSelected()) return;
            RunUserAction([this, row] { list_.clickItem(row); });
        });
    }

protected:
    void syncContent() override {
        if (itemsSeen_ != list_.items) {
            widget_->clear();
            for (const auto& item : list_.items) widget_->addItem(ToWidgetText(item));
            itemsSeen_ = list_.items;
            widget_->setMaximumHeight(widget_->sizeHint().height());
            widget_->updateGeometry();
        }
        int selected = list_.selected >= 0 && list_.selected < widget_->count() ? list_.selected : -1;
        if (widget_->currentRow() != selected || (selected >= 0 && !widget_->item(selected)->isSelected())) {
            if (selected < 0) {
                widget_->clearSelection();
                widget_->setCurrentRow(-1);
            } else {
                widget_->setCurrentRow(selected);
                widget_->scrollToItem(widget_->item(selected));
            }
        }
    }

private:
    // Qt reports a click only for a left button's release on the item pressed; the view's selection
    // moves all the same on a press dragged to another item, on a release that falls off the item
    // pressed (the pointer slipped off the list, or the window manager held the click back until the
    // pointer had gone to the next control) and on a press of another button. Whatever the view shows
    // selected then reaches the list, as a click on that item, before anything else runs: otherwise the
    // view would show an item that the list does not hold, and the next refresh would take it back.
    // A press on another item dragged back onto the item the list holds is such a click too, as a click
    // on that item is; a press on it that the selection never left (the right button) moved nothing,
    // and runs nothing. Where the view shows none (Qt takes the selection off the selected item when a
    // press on it is released off the list), the list keeps its item and the view shows it again.
    void settleRelease() {
        if (clickedAtRelease_) return;
        const QList<QListWidgetItem*> shown = widget_->selectedItems();
        const int row = shown.size() == 1 ? widget_->row(shown.front()) : -1;
        if (row >= 0 && (row != list_.selected || (movedWhilePressed_ && row != pressedRow_))) {
            RunUserAction([this, row] { list_.clickItem(row); });
        } else if (row != list_.selected) {
            sync();
        }
    }

    ui::ListBox& list_;
    QListWidget* widget_;
    std::vector<std::string> itemsSeen_;
    bool pressed_ = false;
    bool movedWhilePressed_ = false;
    bool clickedAtRelease_ = false;  // Qt reported the click of the release under way
    int pressedRow_ = -1;            // the item under the press; -1: none
};

// ---- option button --------------------------------------------------------------------------

class OptionAdapter : public ControlAdapter {
public:
    OptionAdapter(ui::OptionButton& option, QWidget* parent, QButtonGroup* group)
        : ControlAdapter(option, new QRadioButton(parent)),
          option_(option),
          widget_(static_cast<QRadioButton*>(widget())) {
        if (group) group->addButton(widget_);
        QObject::connect(widget_, &QRadioButton::clicked, widget_,
                         [this] { RunUserAction([this] { option_.click(); }); });
    }

protected:
    void syncContent() override {
        QString text = ButtonText(option_.caption);
        if (widget_->text() != text) widget_->setText(text);
        if (widget_->isChecked() != option_.value()) {
            // An exclusive group refuses to clear its checked button; the model may hold none set.
            QButtonGroup* group = widget_->group();
            bool exclusive = group && group->exclusive();
            if (exclusive) group->setExclusive(false);
            widget_->setChecked(option_.value());
            if (exclusive) group->setExclusive(true);
        }
    }

private:
    ui::OptionButton& option_;
    QRadioButton* widget_;
};

// ---- frame ----------------------------------------------------------------------------------

class FrameAdapter : public ControlAdapter {
public:
    FrameAdapter(ui::Frame& frame, QWidget* parent)
        : ControlAdapter(frame, new QGroupBox(parent)), frame_(frame), widget_(static_cast<QGroupBox*>(widget())) {}
    QGroupBox* box() const { return widget_; }

protected:
    void syncContent() override {
        QString text = ToWidgetText(frame_.caption);
        if (widget_->title() != text) widget_->setTitle(text);
    }

private:
    ui::Frame& frame_;
    QGroupBox* widget_;
};

// ---- image ----------------------------------------------------------------------------------

class ImageAdapter : public ControlAdapter {
public:
    ImageAdapter(ui::Image& image, QWidget* parent, std::filesystem::path resources)
        : ControlAdapter(image, new QLabel(parent)),
          image_(image),
          widget_(static_cast<QLabel*>(widget())),
          resources_(std::move(resources)) {}

protected:
    void syncContent() override {
        if (loaded_ && resourceSeen_ == image_.resource) return;
        loaded_ = true;
        resourceSeen_ = image_.resource;
        QPixmap picture;
        if (!image_.resource.empty()) {
            QString path = QString::fromStdString((resources_ / image_.resource).string());
            if (QFile::exists(path)) picture.load(path);
        }
        widget_->setPixmap(picture);  // a missing picture leaves the image empty
    }

private:
    ui::Image& image_;
    QLabel* widget_;
    std::filesystem::path resources_;
    std::string resourceSeen_;
    bool loaded_ = false;
};

// ---- rich-text box --------------------------------------------------------------------------

// A page that wraps its document between phrases; what a user copies of it is the document's own
// text, without the marks that steer the wrap.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        QMimeData* copied = QTextBrowser::createMimeDataFromSelection();
        if (!copied) return copied;
        const QString text = WithoutPhraseMarks(copied->text()), html = WithoutPhraseMarks(copied->html());
        copied->setHtml(html);
        copied->setText(text);
        return copied;
    }
};

class RichTextAdapter : public ControlAdapter {
public:
    RichTextAdapter(ui::RichTextBox& box, QWidget* parent)
        : ControlAdapter(box, new PageBrowser(parent)), box_(box), widget_(static_cast<QTextBrowser*>(widget())) {
        widget_->setReadOnly(true);
        widget_->setOpenExternalLinks(true);
        widget_->setMinimumSize(TwipsToPixels(widget_, 6000), TwipsToPixels(widget_, 4800));
    }
    bool expands() const override { return true; }
    bool expandsVertically() const override { return true; }

protected:
    void syncContent() override {
        if (loaded_ && contentSeen_ == box_.content) return;
        loaded_ = true;
        contentSeen_ = box_.content;
        QString text = QString::fromStdString(box_.content);
        if (text.startsWith(u'<')) {
            widget_->setHtml(text);
        } else {
            widget_->setPlainText(ToWidgetText(box_.content));
        }
        PhraseDocument(*widget_->document());
    }

private:
    ui::RichTextBox& box_;
    QTextBrowser* widget_;
    std::string contentSeen_;
    bool loaded_ = false;
};

// ---- grid -----------------------------------------------------------------------------------

// A table view whose natural size is the grid's columns and its hint of visible rows. A column that
// takes the room left (a description) is as wide as the view leaves it beside the other columns, no
// less than its least width; its natural width counts in the view's size.
class GridView : public QTableView {
public:
    GridView(const ui::GridControl& control, QWidget* parent) : QTableView(parent), control_(control) {}

    QSize sizeHint() const override {
        int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < horizontalHeader()->count(); ++c)
            if (!isColumnHidden(c)) width += c == roomLeft_.column ? roomLeft_.natural : columnWidth(c);
        int rows = std::max(1, control_.heightRows);
        int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                     rows * verticalHeader()->defaultSectionSize() + horizontalScrollBar()->sizeHint().height();
        return {width, height};
    }

    // The column that takes the room left (ui::kNoColumn: none), its natural width and the least it
    // may shrink to when the other columns leave it less.
    void setRoomLeftColumn(int column, int natural, int least) {
        roomLeft_ = {column, natural, least};
        fillRoomLeft();
    }

protected:
    // Also the viewport's resizes: a vertical scrollbar that comes or goes changes the room left.
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        fillRoomLeft();
    }

private:
    void fillRoomLeft() {
        const int column = roomLeft_.column;
        if (column < 0 || column >= horizontalHeader()->count() || isColumnHidden(column)) return;
        int others = 0;
        for (int c = 0; c < horizontalHeader()->count(); ++c)
            if (c != column && !isColumnHidden(c)) others += columnWidth(c);
        const int width = std::max(roomLeft_.least, viewport()->width() - others);
        if (columnWidth(column) != width) setColumnWidth(column, width);
    }

    struct RoomLeft {
        int column = ui::kNoColumn;
        int natural = 0, least = 0;
    };
    const ui::GridControl& control_;
    RoomLeft roomLeft_;
};

class GridAdapter : public ControlAdapter {
public:
    GridAdapter(ui::GridControl& control, QWidget* parent)
        : ControlAdapter(control, new GridView(control, parent)),
          control_(control),
          view_(static_cast<GridView*>(widget())),
          model_(new GridModel(control, view_)) {
        view_->setModel(model_);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view_->setSelectionBehavior(QAbstractItemView::SelectItems);
        view_->setWordWrap(false);
        // The grid is one stop of the Tab key; the arrow keys move from cell to cell within it.
        view_->setTabKeyNavigation(false);
        view_->verticalHeader()->hide();
        view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // A row as tall as a line of the grid's font and the grid line: a statement of 25 rows shows
        // whole on a laptop's screen.
        const int rowHeight = view_->fontMetrics().height() + 2;
        view_->verticalHeader()->setMinimumSectionSize(rowHeight);
        view_->verticalHeader()->setDefaultSectionSize(rowHeight);
        view_->horizontalHeader()->setHighlightSections(false);
        view_->horizontalHeader()->setStretchLastSection(false);
        applyShape();
        // A cell asked for while the view was not on the screen scrolls into view when it comes, at
        // its size.
        new EventHook(view_, [this](QEvent* event) {
            if (event->type() == QEvent::Show) showAskedCell();
        });
    }
    bool expands() const override { return true; }
    bool expandsVertically() const override { return true; }

protected:
    void syncContent() override {
        if (!control_.grid.redraw()) return;  // a bulk load in progress repaints when it ends
        bool shape = model_->sync();
        if (shape || control_.grid.revision() != widthsSeen_) applyShape();
        showAskedCell();
    }

private:
    // The cell the grid was last asked to show scrolls into view (row 0, the header, always is), once
    // the view is on the screen: a hidden view has no size to scroll in yet.
    void showAskedCell() {
        const ui::Grid& g = control_.grid;
        if (g.showRevision() == showSeen_ || !view_->isVisible()) return;
        showSeen_ = g.showRevision();
        if (g.rowToShow() < 1) return;
        view_->scrollTo(model_->index(g.rowToShow() - 1, g.colToShow()), QAbstractItemView::EnsureVisible);
    }

    // A column is as wide as the screen's set-up makes it, and wider where our font needs more room
    // for its header or its widest cell: no text is cut. A column that takes the room left shows what
    // the others leave it instead, and cuts a text longer than that; the room it asks of the window is
    // the longest text the screen takes, whatever its cells hold, so the window opens at one size.
    void applyShape() {
        const ui::Grid& g = control_.grid;
        widthsSeen_ = g.revision();
        std::vector<int> widths(static_cast<std::size_t>(g.cols()), 0);
        const QFontMetrics metrics = view_->fontMetrics();
        // A column that shows amounts keeps room for the widest one, so it does not jump as they grow.
        const int widestAmount = metrics.horizontalAdvance(QStringLiteral("-2,147,483,648"));
        // The first shown column that takes the room left; its texts are not measured.
        int roomLeft = ui::kNoColumn;
        for (int c = 0; c < g.cols() && roomLeft == ui::kNoColumn; ++c)
            if (g.colTakesRoomLeft(c) && g.colWidth(c) > 0) roomLeft = c;
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) {
                const std::string& text = g.text(r, c);
                if (text.empty() || c == roomLeft) continue;
                auto [it, fresh] = textWidths_.try_emplace(text, 0);
                if (fresh) {
                    bool amount = text.find(',') != std::string::npos && books::IsNumber(text);
                    it->second = amount ? std::max(widestAmount, metrics.horizontalAdvance(QString::fromStdString(text)))
                                        : metrics.horizontalAdvance(QString::fromStdString(text));
                }
                int& widest = widths[static_cast<std::size_t>(c)];
                widest = std::max(widest, it->second);
            }
        // A column that the screen says shows amounts has that room before its first figure comes, so
        // that the window does not grow and its buttons do not move as a computation fills the grid.
        for (int c = 0; c < g.cols(); ++c)
            if (g.colHoldsAmounts(c)) {
                int& widest = widths[static_cast<std::size_t>(c)];
                widest = std::max(widest, widestAmount);
            }
        // The widths measured stay known: after a posting only the new texts are measured (a full
        // journal's ten columns take a few milliseconds then). Texts no longer shown go in one sweep.
        if (textWidths_.size() > 200000) textWidths_.clear();
        const int padding = GridCellPadding(view_);
        int natural = 0, least = 0;
        for (int c = 0; c < g.cols(); ++c) {
            int twips = g.colWidth(c);
            view_->setColumnHidden(c, twips <= 0);
            if (twips <= 0) continue;
            const int header = view_->horizontalHeader()->sectionSizeHint(c);
            if (c == roomLeft) {
                // It shows what the others leave, its header whole; the window it opens in gives it
                // room for the longest description the screen takes.
                const int longest = metrics.horizontalAdvance(QString(g.colRoomLeftChars(c), QChar(u'全')));
                natural = std::max({TwipsToPixels(view_, twips), header, longest + padding});
                least = header;
                continue;
            }
            int width = std::max({TwipsToPixels(view_, twips), header, widths[static_cast<std::size_t>(c)] + padding});
            if (view_->columnWidth(c) != width) view_->setColumnWidth(c, width);
        }
        view_->setRoomLeftColumn(roomLeft, natural, least);
        view_->updateGeometry();
    }

    ui::GridControl& control_;
    GridView* view_;
    GridModel* model_;
    ui::Grid::Revision widthsSeen_;
    std::uint64_t showSeen_ = 0;
    std::unordered_map<std::string, int> textWidths_;
};

}  // namespace

// ---- common ---------------------------------------------------------------------------------

ControlAdapter::ControlAdapter(ui::Control& control, QWidget* widget) : control_(&control), widget_(widget) {
    widget_->setObjectName(QString::fromStdString(control.name()));
}

void ControlAdapter::sync() {
    QSignalBlocker block(widget_);
    if (widget_->isHidden() == control_->visible()) widget_->setVisible(control_->visible());
    syncLooks();
    syncContent();
}

bool ControlAdapter::takeFocus() {
    if (control_->form().focus() != control_ || !widget_->isVisible() || widget_->window()->focusWidget() == widget_)
        return false;
    widget_->setFocus(Qt::OtherFocusReason);
    return true;
}

void ControlAdapter::syncLooks() {
    const ui::Control& c = *control_;
    if (!looksApplied_ || c.foreColor != foreSeen_ || c.backColor != backSeen_) {
        QString rules;
        if (c.foreColor) rules += QStringLiteral("color: %1; ").arg(ColorName(*c.foreColor));
        if (c.backColor) rules += QStringLiteral("background-color: %1; ").arg(ColorName(*c.backColor));
        if (rules.isEmpty()) {
            if (!widget_->styleSheet().isEmpty()) widget_->setStyleSheet({});
        } else {
            widget_->setStyleSheet(
                QStringLiteral("%1#%2 { %3}").arg(widget_->metaObject()->className(), widget_->objectName(), rules));
        }
        foreSeen_ = c.foreColor;
        backSeen_ = c.backColor;
    }
    if (!looksApplied_ || c.bold != boldSeen_ || c.fontPoints != pointsSeen_) {
        if (c.bold || c.fontPoints > 0 || looksApplied_) {
            // Only what the control sets: the rest (the family, a size it does not give) comes from its
            // window, which has the form's type size.
            QFont font;
            if (c.fontPoints > 0) font.setPointSizeF(c.fontPoints);
            font.setBold(c.bold);
            widget_->setFont(font);
        }
        boldSeen_ = c.bold;
        pointsSeen_ = c.fontPoints;
    }
    if (!looksApplied_ || c.minWidthTwips != minWidthSeen_) {
        widget_->setMinimumWidth(c.minWidthTwips > 0 ? TwipsToPixels(widget_, c.minWidthTwips) : 0);
        minWidthSeen_ = c.minWidthTwips;
    }
    looksApplied_ = true;
}

std::unique_ptr<ControlAdapter> MakeAdapter(ui::Control& control, QWidget* parent, const AdapterContext& context) {
    switch (control.kind()) {
    case ui::ControlKind::Label: return std::make_unique<LabelAdapter>(static_cast<ui::Label&>(control), parent);
    case ui::ControlKind::Button: return std::make_unique<ButtonAdapter>(static_cast<ui::Button&>(control), parent);
    case ui::ControlKind::TextBox: return std::make_unique<TextBoxAdapter>(static_cast<ui::TextBox&>(control), parent);
    case ui::ControlKind::ListBox: return std::make_unique<ListAdapter>(static_cast<ui::ListBox&>(control), parent);
    case ui::ControlKind::Option: {
        auto& option = static_cast<ui::OptionButton&>(control);
        QButtonGroup* group = context.optionGroup ? context.optionGroup(option.frame()) : nullptr;
        return std::make_unique<OptionAdapter>(option, parent, group);
    }
    case ui::ControlKind::Frame: return std::make_unique<FrameAdapter>(static_cast<ui::Frame&>(control), parent);
    case ui::ControlKind::Image:
        return std::make_unique<ImageAdapter>(static_cast<ui::Image&>(control), parent, context.resources);
    case ui::ControlKind::RichText:
        return std::make_unique<RichTextAdapter>(static_cast<ui::RichTextBox&>(control), parent);
    case ui::ControlKind::Grid: return std::make_unique<GridAdapter>(static_cast<ui::GridControl&>(control), parent);
    case ui::ControlKind::Dialog: return nullptr;
    }
    return nullptr;
}

QGroupBox* FrameBox(ControlAdapter& adapter) {
    auto* frame = dynamic_cast<FrameAdapter*>(&adapter);
    return frame ? frame->box() : nullptr;
}

}  // namespace qurel::qt
