#include "qt/form_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>
#include <vector>
#include <set>

#include "qt/qt_desktop.h"

namespace qurel::qt {

FormWindow::FormWindow(QtDesktop& desktop, ui::Form& form) : desktop_(&desktop), form_(&form) {
    setObjectName(QString::fromStdString(form.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The form's type size is every control's that gives none of its own.
    if (form.fontPoints > 0) {
        QFont font;
        font.setPointSizeF(form.fontPoints);
        setFont(font);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    buildRows(form.layout, layout, this);
    applyTabOrder();
    sync();
}

void FormWindow::applyTabOrder() {
    if (form_->tabOrder.empty()) return;
    std::vector<QWidget*> chain;
    for (const auto& name : form_->tabOrder)
        if (QWidget* w = widget(name)) chain.push_back(w);
    for (const auto& adapter : adapters_) {
        QWidget* w = adapter->widget();
        if ((w->focusPolicy() & Qt::TabFocus) && std::find(chain.begin(), chain.end(), w) == chain.end())
            chain.push_back(w);
    }
    if (chain.empty()) return;
    // The chain is a ring through the window: a control that the layout puts last already stands
    // "before" the first one, and Qt would leave it at the end. Linking the window to the first control
    // puts that control where the focus starts; the window takes the focus for that call only.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(this, chain.front());
    setFocusPolicy(own);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

FormWindow::~FormWindow() {
    // The adapters refer to widgets owned by this window; drop them while the widgets still exist.
    adapters_.clear();
}

QButtonGroup* FormWindow::optionGroup(const std::string& frame) {
    auto it = groups_.find(frame);
    if (it != groups_.end()) return it->second;
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    groups_[frame] = group;
    return group;
}

std::vector<FormWindow::Cell> FormWindow::buildCells(const ui::LayoutRow& row, QWidget* parent) {
    AdapterContext context{desktop_->resources(), [this](const std::string& frame) { return optionGroup(frame); }};
    std::vector<Cell> cells;
    for (const auto& name : row.controls) {
        if (byName_.count(name)) {
            qWarning("form %s lays out control %s twice", form_->name().c_str(), name.c_str());
            continue;
        }
        ui::Control& control = form_->control(name);  // an unknown name is a mistake of the form
        auto adapter = MakeAdapter(control, parent, context);
        if (!adapter) continue;
        ControlAdapter* a = adapter.get();
        byName_[name] = a;
        focusOf_[a->widget()] = &control;
        a->widget()->installEventFilter(this);
        adapters_.push_back(std::move(adapter));
        if (QGroupBox* box = FrameBox(*a)) {
            auto* inner = new QVBoxLayout(box);
            inner->setContentsMargins(10, 6, 10, 8);
            inner->setSpacing(6);
            buildRows(static_cast<ui::Frame&>(control).rows, inner, box);
        }
        const bool centred = control.kind() == ui::ControlKind::Label &&
                             static_cast<const ui::Label&>(control).align == ui::Align::Center;
        const bool band = control.kind() == ui::ControlKind::Label && control.backColor &&
                          !static_cast<const ui::Label&>(control).wordWrap;
        cells.push_back({a->widget(), a->expands(), a->expandsVertically(), centred, band});
    }
    return cells;
}

bool FormWindow::buildCaptionGrid(const ui::LayoutRow& captionRow, const ui::LayoutRow& controlRow, QVBoxLayout* layout,
                                  QWidget* parent) {
    // Captions and their controls in one grid: each pair shares a column.
    std::vector<Cell> captions = buildCells(captionRow, parent);
    std::vector<Cell> controls = buildCells(controlRow, parent);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    bool wide = false, tall = false;
    for (std::size_t c = 0; c < captions.size(); ++c)
        grid->addWidget(captions[c].widget, 0, static_cast<int>(c), Qt::AlignBottom);
    for (std::size_t c = 0; c < controls.size(); ++c) {
        grid->addWidget(controls[c].widget, 1, static_cast<int>(c));
        if (controls[c].expands) grid->setColumnStretch(static_cast<int>(c), 1);
        wide = wide || controls[c].expands;
        tall = tall || controls[c].tall;
    }
    if (!wide) {
        // The spare width goes to the right of the last column.
        int spare = static_cast<int>(std::max(captions.size(), controls.size()));
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, spare);
        grid->setColumnStretch(spare, 1);
    }
    layout->addLayout(grid, tall ? 1 : 0);
    return tall;
}

void FormWindow::buildTable(const std::vector<const ui::LayoutRow*>& rows, QVBoxLayout* layout, QWidget* parent) {
    std::size_t columns = 0;
    for (const ui::LayoutRow* row : rows) columns = std::max(columns, row->controls.size());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(layout->spacing());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Cell> cells = buildCells(*rows[r], parent);
        const int row = static_cast<int>(r);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // A short row: its last control in the last column, the one before it over the gap.
            const bool last = c + 1 == cells.size();
            const bool spans = c + 2 == cells.size() && cells.size() < columns;
            const int column = last ? static_cast<int>(columns) - 1 : static_cast<int>(c);
            const int span = spans ? static_cast<int>(columns - cells.size()) + 1 : 1;
            grid->addWidget(cells[c].widget, row, column, 1, span);
        }
    }
    // The spare width goes to the right of the last column.
    const int spare = static_cast<int>(columns);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, spare);
    grid->setColumnStretch(spare, 1);
    layout->addLayout(grid);
}

void FormWindow::buildRows(const std::vector<ui::LayoutRow>& rows, QVBoxLayout* layout, QWidget* parent) {
    bool anyTall = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ui::LayoutRow& row = rows[i];
        if (row.sharesColumns) {
            std::vector<const ui::LayoutRow*> table;
            for (; i < rows.size() && rows[i].sharesColumns; ++i) table.push_back(&rows[i]);
            --i;
            buildTable(table, layout, parent);
            continue;
        }
        if (row.captionsOver && i + 1 < rows.size()) {
            bool tall = buildCaptionGrid(row, rows[i + 1], layout, parent);
            anyTall = anyTall || tall;
            ++i;
            continue;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        std::vector<Cell> cells = buildCells(row, parent);
        bool wide = std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.expands; });
        // A centred caption (a title) stands centred in what its row leaves, where nothing else takes it.
        if (!wide)
            for (Cell& cell : cells)
                if (cell.centred) wide = cell.expands = true;
        bool tall = std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.tall; });
        if (!wide && (row.align == ui::Align::Right || row.align == ui::Align::Center)) line->addStretch(1);
        for (const Cell& cell : cells)
            line->addWidget(cell.widget, cell.expands ? 1 : 0, cell.band ? Qt::AlignVCenter : Qt::Alignment());
        if (!wide && row.align != ui::Align::Right) line->addStretch(1);
        layout->addLayout(line, tall ? 1 : 0);
        anyTall = anyTall || tall;
    }
    if (!anyTall) layout->addStretch(1);
}

void FormWindow::sync() {
    QString title = QString::fromStdString(form_->title);
    if (windowTitle() != title) setWindowTitle(title);
    if (form_->backColor != groundSeen_) {
        groundSeen_ = form_->backColor;
        update();
    }
    for (auto& adapter : adapters_) adapter->sync();
    matchButtonWidths();
}

void FormWindow::matchButtonWidths() {
    // Buttons that the form gives one width, side by side or one under another in one frame or
    // window, keep one width: that of the one whose caption needs most.
    std::map<std::pair<const QWidget*, int>, std::vector<QWidget*>> alike;
    for (auto& adapter : adapters_) {
        const ui::Control& control = adapter->control();
        if (control.kind() == ui::ControlKind::Button && control.minWidthTwips > 0)
            alike[{adapter->widget()->parentWidget(), control.minWidthTwips}].push_back(adapter->widget());
    }
    for (const auto& [key, buttons] : alike) {
        int width = TwipsToPixels(this, key.second);
        for (const QWidget* button : buttons) width = std::max(width, button->sizeHint().width());
        for (QWidget* button : buttons)
            if (button->minimumWidth() != width) button->setMinimumWidth(width);
    }
}

void FormWindow::syncFocus() {
    for (auto& adapter : adapters_) adapter->syncFocus();
}

void FormWindow::fitFirstShow(const QRect& room, const QMargins& frame) {
    if (auto* l = layout()) l->activate();
    QSize hint = sizeHint();
    int width = hint.width();
    if (form_->widthTwips > 0) width = std::max(minimumSizeHint().width(), TwipsToPixels(this, form_->widthTwips));
    // Never wider or taller than the screen leaves room for, frame included: the grids scroll.
    width = std::min(width, room.width() - frame.left() - frame.right());
    int height = hint.height();
    if (hasHeightForWidth()) height = std::max(height, heightForWidth(width));
    height = std::min(height, room.height() - frame.top() - frame.bottom());
    resize(width, height);
    hintSeen_ = hint;
}

void FormWindow::growWithContent(const QRect& room, const QMargins& frame) {
    if (auto* l = layout()) l->activate();
    const QSize hint = sizeHint();
    if (hint == hintSeen_) return;  // what the user made of the window stands
    hintSeen_ = hint;
    // The width stays as the user first saw it: a notice keeps its lines and every button its place
    // while a grid fills; a grid wider than that scrolls.
    const int width = this->width();
    const int height = std::max(this->height(), std::min(hint.height(), room.height() - frame.top() - frame.bottom()));
    if (width == this->width() && height == this->height()) return;
    resize(width, height);
    // Grown past the screen's edge: moved back inside, the title bar never above the screen's top.
    QRect outer = geometry().marginsAdded(frame);
    QPoint shift(std::max(room.left() - outer.left(), std::min(0, room.right() - outer.right())),
                 std::max(room.top() - outer.top(), std::min(0, room.bottom() - outer.bottom())));
    if (!shift.isNull()) move(pos() + shift);
}

QWidget* FormWindow::widget(const std::string& control) const {
    auto it = byName_.find(control);
    return it == byName_.end() ? nullptr : it->second->widget();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays as the model has it; closing is a request the form answers.
    event->ignore();
    ui::Form& form = *form_;
    RunUserAction([&form] { form.close(); });
}

void FormWindow::paintEvent(QPaintEvent* event) {
    // The form's ground behind its controls; the controls without a ground of their own show it.
    if (groundSeen_) QPainter(this).fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(*groundSeen_)));
    QWidget::paintEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) syncFocus();
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) desktop_->userActivated(*form_);
    return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        auto it = focusOf_.find(watched);
        if (it != focusOf_.end()) form_->setFocus(it->second);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qurel::qt
