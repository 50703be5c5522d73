#pragma once
// One adapter per kind of control, shared by every form: it creates the control's widget, copies the
// control's state into the widget on each refresh (signals blocked, so nothing echoes back) and hands
// the user's input to the control's own members (click, clickItem, type), which run it as an event.
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/controls.h"

class QButtonGroup;
class QGroupBox;
class QTextDocument;
class QWidget;

namespace qurel::qt {

// Twips to pixels of a widget's screen (1440 twips an inch).
int TwipsToPixels(const QWidget* widget, int twips);
Qt::Alignment ToQtAlignment(ui::Align align);
// The room a grid cell needs beside its text so that the text shows whole.
int GridCellPadding(const QWidget* view);

// A text as a widget that wraps it (a label, a notice, a message box) shows it: its own lines kept
// (CR LF as LF), and in each line a word joiner where Qt would break inside a phrase and a zero-width
// space between two phrases where Qt would not, so that the lines break between phrases only.
QString PhrasedText(const std::string& text);
// A document as a page shows it: the same marks in each of its paragraphs' lines, so that the page
// wraps between phrases only.
void PhraseDocument(QTextDocument& document);
// The text itself, less the marks that steer its wrap.
QString WithoutPhraseMarks(QString text);

class ControlAdapter {
public:
    ControlAdapter(ui::Control& control, QWidget* widget);
    virtual ~ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    ui::Control& control() const { return *control_; }
    QWidget* widget() const { return widget_; }

    // Model to widget: visibility, colours, font, minimum width, then the kind's own state.
    void sync();
    // Focus and caret from the model, once the window is shown: the widget takes the focus where its
    // control holds the form's focus.
    virtual void syncFocus() { takeFocus(); }
    // Whether the widget takes the room left over in its row (grids, documents, wrapped text).
    virtual bool expands() const { return false; }
    virtual bool expandsVertically() const { return false; }

protected:
    virtual void syncContent() = 0;
    // Gives the widget the focus when its control holds the form's focus and the window's focus is
    // elsewhere; true when it did.
    bool takeFocus();

private:
    void syncLooks();

    ui::Control* control_;
    QWidget* widget_;
    std::optional<std::uint32_t> foreSeen_, backSeen_;
    bool looksApplied_ = false;
    bool boldSeen_ = false;
    double pointsSeen_ = 0;
    int minWidthSeen_ = 0;
};

// What an adapter needs from its window.
struct AdapterContext {
    std::filesystem::path resources;                            // pictures of image controls
    std::function<QButtonGroup*(const std::string&)> optionGroup;  // the exclusive group of a frame
};

// The adapter of a control; nullptr for a control without a widget (the common dialog).
std::unique_ptr<ControlAdapter> MakeAdapter(ui::Control& control, QWidget* parent, const AdapterContext& context);

// A frame's group box, to lay its own rows into.
QGroupBox* FrameBox(ControlAdapter& adapter);

}  // namespace qurel::qt
