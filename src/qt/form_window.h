#pragma once
// The window of one form: its rows of controls laid out top to bottom, each row's controls left to
// right; a row of captions shares its columns with the row under it; frames are group boxes holding
// rows of their own. Controls that no row names get no widget.
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/adapters.h"
#include "ui/form.h"

class QButtonGroup;
class QVBoxLayout;

namespace qurel::qt {

class QtDesktop;

class FormWindow : public QWidget {
public:
    FormWindow(QtDesktop& desktop, ui::Form& form);
    ~FormWindow() override;

    ui::Form& form() const { return *form_; }

    // Title and every control from the model.
    void sync();
    // Focus and caret from the model; after the window is shown.
    void syncFocus();
    // The size of a window shown for the first time: the form's width hint, the layout's height, both
    // within `room` (a screen's available area) less the window's `frame`.
    void fitFirstShow(const QRect& room, const QMargins& frame);
    // A window whose content came to want more height grows toward it, within `room`; its width stays
    // (a grid whose columns widened for their texts scrolls); a window whose content wants what it
    // wanted before keeps the size the user gave it.
    void growWithContent(const QRect& room, const QMargins& frame);

    QWidget* widget(const std::string& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The focus where the form has it before the window is activated: a form that opens takes its first
    // focus, not the window's first stop of the tab order.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        QWidget* widget;
        bool expands;  // takes the spare width of its row
        bool tall;     // takes the spare height of the window
        bool centred;  // a caption centred in its own width
        bool band;     // a one-line caption on a ground of its own: as tall as its text, not as its row
    };
    void buildRows(const std::vector<ui::LayoutRow>& rows, QVBoxLayout* layout, QWidget* parent);
    // The form's tab order over its widgets (the layout's order where the form gives none).
    void applyTabOrder();
    std::vector<Cell> buildCells(const ui::LayoutRow& row, QWidget* parent);
    // A row of captions over a row of controls; true when the controls take spare height.
    bool buildCaptionGrid(const ui::LayoutRow& captionRow, const ui::LayoutRow& controlRow, QVBoxLayout* layout,
                          QWidget* parent);
    // A run of rows that share columns, in one grid.
    void buildTable(const std::vector<const ui::LayoutRow*>& rows, QVBoxLayout* layout, QWidget* parent);
    void matchButtonWidths();
    QButtonGroup* optionGroup(const std::string& frame);

    QtDesktop* desktop_;
    ui::Form* form_;
    std::vector<std::unique_ptr<ControlAdapter>> adapters_;
    std::map<std::string, ControlAdapter*> byName_;
    std::map<const QObject*, ui::Control*> focusOf_;
    std::map<std::string, QButtonGroup*> groups_;
    QSize hintSeen_;
    std::optional<std::uint32_t> groundSeen_;
};

}  // namespace qurel::qt
