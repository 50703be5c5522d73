// The Qt desktop on forms of the tests' own making: windows follow the forms, user input reaches the
// controls through their own members, grids are read in place, dialogs and the printer.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTranslator>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "event_loop.h"
#include "layout_checks.h"
#include "qt/adapters.h"
#include "qt/grid_model.h"
#include "qt/qt_desktop.h"
#include "ui/error.h"
#include "ui/form.h"
#include "ui/grid_columns.h"
#include "ui/phrases.h"

namespace qurel::qt {
namespace {

class DesktopTest : public testing::Test {
protected:
    ~DesktopTest() override { desktop.dropWindows(); }

    void define(const std::string& name, std::function<void(ui::Form&)> build) {
        registry.define(name, {std::move(build), {}});
    }
    void run(const std::function<void()>& event) { registry.runEvent(event); }
    void show(const std::string& name) {
        run([&] { registry.get(name).show(); });
    }
    template <class W>
    W* widget(const std::string& form, const std::string& control) {
        return qobject_cast<W*>(desktop.widget(form, control));
    }

    QtDesktop desktop;
    ui::FormRegistry registry{desktop};
};

// What the next modal message box showed; the box is answered with OK.
struct SeenBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

void AnswerNextBox(SeenBox& seen, std::function<void()> whileShown = {}) {
    QTimer::singleShot(0, [&seen, whileShown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = WithoutPhraseMarks(box->text());
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.parent = box->parentWidget();
        if (whileShown) whileShown();
        box->accept();
    });
}

// Japanese text arrives from the input method as a committed string.
void CommitText(QWidget* widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// ---- windows --------------------------------------------------------------------------------

TEST_F(DesktopTest, WindowsAreMadeOnceAndFollowVisibilityAndOrder) {
    define("FormA", [](ui::Form& f) {
        f.title = "一覧";
        f.addLabel("Label1", "見出し");
        f.addLabel("Label2", "隠れた運び役");  // in no row: no widget
        f.addLabel("Label3", "消える行").setVisible(false);
        f.row({"Label1", "Label3"});
    });
    define("FormB", [](ui::Form& f) {
        f.onTop = true;
        f.addLabel("Label1", "説明");
        f.row({"Label1"});
    });

    show("FormA");
    QWidget* a = desktop.window("FormA");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("一覧"));
    EXPECT_EQ(desktop.window("FormB"), nullptr) << "a form never shown has no window";
    EXPECT_EQ(desktop.widget("FormA", "Label2"), nullptr);
    ASSERT_NE(widget<QLabel>("FormA", "Label3"), nullptr);
    EXPECT_TRUE(widget<QLabel>("FormA", "Label3")->isHidden());
    EXPECT_EQ(widget<QLabel>("FormA", "Label1")->text(), QStringLiteral("見出し"));

    show("FormB");
    QWidget* b = desktop.window("FormB");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->isVisible()) << "the opener stays visible under a page on top";
    EXPECT_TRUE(b->isVisible());

    run([&] {
        registry.get("FormB").hide();
        auto& formA = registry.get("FormA");
        formA.title = "一覧（更新）";
        formA.label("Label3").setVisible(true);
    });
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("一覧（更新）"));
    EXPECT_FALSE(widget<QLabel>("FormA", "Label3")->isHidden());

    show("FormB");
    EXPECT_EQ(desktop.window("FormB"), b) << "a window is kept, never made again";
    EXPECT_TRUE(b->isVisible());
}

TEST_F(DesktopTest, ANewWindowOpensInsideTheScreenWhereThePreviousOneStood) {
    // A small menu, then a large registry that cannot stand at the menu's corner, then a page on top.
    define("Menu", [](ui::Form& f) {
        f.addButton("Command1", "開く");
        f.row({"Command1"});
    });
    define("Registry", [](ui::Form& f) {
        f.addLabel("Label1", "見出し");
        f.row({"Label1"});
        auto& grid = f.addGrid("MSFlexGrid1", 80, 12);
        grid.heightRows = 80;
        for (int c = 0; c < 12; ++c) grid.grid.setColWidth(c, 2000);
        f.row({"MSFlexGrid1"});
        f.addButton("Command1", "保存");
        f.row({"Command1"});
    });
    define("Page", [](ui::Form& f) {
        f.onTop = true;
        f.addLabel("Label1", "説明");
        f.row({"Label1"});
    });
    show("Menu");
    QWidget* menu = desktop.window("Menu");
    const QRect room = menu->screen()->availableGeometry();
    menu->move(room.right() - menu->frameGeometry().width(), room.bottom() - menu->frameGeometry().height());
    EXPECT_TRUE(PlacementFaults(*menu).empty());

    run([&] {
        registry.get("Registry").show();
        registry.get("Menu").hide();
    });
    QWidget* big = desktop.window("Registry");
    for (const auto& fault : PlacementFaults(*big)) ADD_FAILURE() << fault;
    EXPECT_LT(big->height(), big->sizeHint().height()) << "sized to the screen, its grid scrolling";
    EXPECT_TRUE(desktop.widget("Registry", "Command1")->isVisibleTo(big));
    EXPECT_TRUE(big->rect().contains(QRect(desktop.widget("Registry", "Command1")->mapTo(big, QPoint(0, 0)),
                                           desktop.widget("Registry", "Command1")->size())));

    run([&] { registry.get("Menu").show(); });
    menu->move(room.topLeft() + QPoint(50, 50));
    show("Page");
    QWidget* page = desktop.window("Page");
    for (const auto& fault : PlacementFaults(*page)) ADD_FAILURE() << fault;
    EXPECT_EQ(page->geometry().topLeft(), menu->geometry().topLeft() + QPoint(40, 40))
        << "a page that fits stands a little below and right of its opener";
}

TEST_F(DesktopTest, TableRowsLineUpAndButtonsOfOneWidthHintMatch) {
    define("Menu", [](ui::Form& f) {
        f.addLabel("Label1", "短い");
        f.addLabel("Label2", "ずっと長い見出しの一つ");
        f.addButton("Command1", "ＯＫ");
        f.tableRow({"Label1", "Label2", "Command1"});
        f.addLabel("Label3", "二つの欄にまたがるとても長い見出しです");
        f.addButton("Command2", "ＯＫ");
        f.tableRow({"Label3", "Command2"});
        f.addFrame("Frame1", "");
        f.addButton("Command3", "短");
        f.addButton("Command4", "ずっと長いボタンの見出し");
        f.frame("Frame1").rows = {{{"Command3"}}, {{"Command4"}}};
        for (const char* b : {"Command3", "Command4"}) f.button(b).minWidthTwips = 1000;
        // Lines the form broke keep their width; the last line break opens no line.
        auto& notice = f.addTextBox("Text1", "一行目です\r\n二行目もあります\r\n");
        notice.multiLine = notice.readOnly = true;
        f.row({"Frame1", "Text1"});
    });
    show("Menu");
    QApplication::processEvents();
    for (const auto& fault : LayoutFaults(desktop, registry.get("Menu"))) ADD_FAILURE() << fault;
    QWidget* window = desktop.window("Menu");
    auto left = [&](const char* control) { return desktop.widget("Menu", control)->mapTo(window, QPoint(0, 0)).x(); };
    EXPECT_EQ(left("Command1"), left("Command2"));
    EXPECT_GT(desktop.widget("Menu", "Label3")->width(), desktop.widget("Menu", "Label1")->width())
        << "the long caption spans the columns before the button";
    EXPECT_EQ(desktop.widget("Menu", "Command3")->width(), desktop.widget("Menu", "Command4")->width());
    auto* notice = widget<QPlainTextEdit>("Menu", "Text1");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->document()->blockCount(), 2);
    EXPECT_LT(notice->width(), window->width() / 2);
}

// A form's ground is drawn behind its controls and its type size is that of every control that gives
// none; a control's own ground and size show as it gives them (a button's ground flat, top to bottom),
// a one-line caption's ground as a band of its text's height; notices at a size of a fraction of a
// point still show their lines whole.
TEST_F(DesktopTest, GroundsAndTypeSizesShowAsTheFormGivesThem) {
    define("FormA", [](ui::Form& f) {
        f.backColor = 0xC0C0FF;
        f.fontPoints = 11.25;
        f.addLabel("Label1", "月次損益計算書").apply(ui::Ground(0xFFC0C0, 14.25));
        f.label("Label1").align = ui::Align::Center;
        f.row({"Label1"});
        auto& lines = f.addTextBox("Text1", "指定された月以外は\r\n表示できません。誤作\r\n動の原因になります。\r\n");
        lines.multiLine = lines.readOnly = true;
        f.addLabel("Label2", "見出し").bold = true;
        f.addLabel("Label3", "次葉").apply(ui::Ground(0xC0FFFF));
        f.addButton("Command1", "印刷").apply(ui::TypeSize(12));
        f.row({"Text1", "Label2", "Label3", "Command1"});
        auto& running = f.addTextBox("Text2", "連続して異なる月を表示することはできません。誤作動の原因になります。");
        running.multiLine = running.readOnly = true;
        running.minWidthTwips = 1935;
        f.addButton("Command2", "次　頁").apply(ui::Ground(0xFF8080));
        f.row({"Text2", "Command2"});
    });
    define("FormB", [](ui::Form& f) {
        f.addLabel("Label1", "色のない画面");
        f.row({"Label1"});
    });
    show("FormA");
    show("FormB");
    QApplication::processEvents();
    for (const auto& fault : LayoutFaults(desktop, registry.get("FormA"))) ADD_FAILURE() << fault;

    QWidget* window = desktop.window("FormA");
    auto pixel = [](QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at).rgb() & 0xFFFFFF; };
    auto at = [&](const char* control, QPoint offset) {
        return desktop.widget("FormA", control)->mapTo(window, QPoint()) + offset;
    };
    EXPECT_EQ(pixel(window, {1, 1}), 0xC0C0FFu);
    EXPECT_EQ(pixel(window, at("Label1", {1, 1})), 0xFFC0C0u);
    EXPECT_EQ(pixel(window, at("Label3", {1, 1})), 0xC0FFFFu);
    QWidget* band = desktop.widget("FormA", "Label3");
    EXPECT_LT(band->height(), desktop.widget("FormA", "Text1")->height());
    EXPECT_EQ(pixel(window, at("Label3", {band->width() / 2, -1})), 0xC0C0FFu) << "the band does not fill its row";
    const QWidget* button = desktop.widget("FormA", "Command2");
    for (int y : {4, button->height() / 2, button->height() - 5})
        EXPECT_EQ(pixel(window, at("Command2", {4, y})), 0xFF8080u) << "the button's ground at height " << y;

    auto points = [&](const char* control) { return desktop.widget("FormA", control)->font().pointSizeF(); };
    EXPECT_EQ(points("Label1"), 14.25);
    EXPECT_EQ(points("Label2"), 11.25) << "a bold caption keeps the form's size";
    EXPECT_TRUE(desktop.widget("FormA", "Label2")->font().bold());
    EXPECT_EQ(points("Command1"), 12.0);
    EXPECT_EQ(points("Command2"), 11.25);
    EXPECT_EQ(points("Text1"), 11.25);

    QWidget* plain = desktop.window("FormB");
    EXPECT_EQ(pixel(plain, {1, 1}), plain->palette().color(QPalette::Window).rgb() & 0xFFFFFF);
    EXPECT_EQ(desktop.widget("FormB", "Label1")->font().pointSizeF(), QApplication::font().pointSizeF());

    // A ground the form changes is drawn anew.
    run([&] { registry.get("FormA").backColor = 0xFFFFC0; });
    QApplication::processEvents();
    EXPECT_EQ(pixel(window, {1, 1}), 0xFFFFC0u);
}


TEST_F(DesktopTest, WrappedTextsBreakBetweenPhrasesOnly) {
    const std::string prompt = "青色申告特別控除額を選択してください。　６５万円・１０万円 どちらか1つ。";
    const std::string notice = "３．データは、この機械のデータフォルダに保存されます。控えは利用者ご自身でお取りください。";
    define("FormA", [&](ui::Form& f) {
        f.addLabel("Label1", prompt).wordWrap = true;
        f.row({"Label1"});
        auto& box = f.addTextBox("Text1", notice);
        box.multiLine = box.readOnly = true;
        f.row({"Text1"});
    });
    show("FormA");
    QWidget* window = desktop.window("FormA");
    const std::pair<const char*, std::string> texts[] = {{"Label1", prompt}, {"Text1", notice}};
    for (int width : {150, 190, 230, 300, 420}) {
        window->resize(width, window->height());
        QApplication::processEvents();
        for (const auto& [control, text] : texts) {
            SCOPED_TRACE(std::string(control) + " at " + std::to_string(width) + " px");
            // Where a line may begin: where a phrase begins.
            std::set<qsizetype> starts;
            qsizetype at = 0;
            for (const auto& phrase : ui::Phrases(text)) starts.insert(std::exchange(at, at + QString::fromStdString(phrase).size()));
            const auto lines = ShownLines(desktop.widget("FormA", control));
            ASSERT_FALSE(lines.empty());
            if (width <= 230) {
                EXPECT_GT(lines.size(), 1u) << "the text wraps at this width";
            }
            at = 0;
            QString whole;
            for (const QString& line : lines) {
                EXPECT_TRUE(starts.count(at)) << "a line begins inside a phrase: " << line.toStdString();
                EXPECT_GT(line.trimmed().size(), 1) << "a line of one character";
                at += line.size();
                whole += line;
            }
            EXPECT_EQ(whole, QString::fromStdString(text)) << "the text shows whole";
        }
    }
}

// A label that takes several texts is as wide and as tall as the largest of them from the start: a
// button beside it and a button under it stay where they are whichever text it shows.
TEST_F(DesktopTest, ALabelKeepsRoomForEveryTextItTakes) {
    const std::vector<std::string> texts = {"１月をクリックしてください", "１２月をクリックしてください", "短い",
                                            "二行の\r\n知らせです"};
    define("FormA", [&](ui::Form& f) {
        auto& prompt = f.addLabel("Label1");
        prompt.captions = texts;
        prompt.align = ui::Align::Center;
        f.addButton("Command1", "前頁に戻る");
        f.addButton("Command2", "メニュー");
        f.addFrame("Frame1", "").rows = {{{"Label1", "Command1"}}, {{"Command2"}}};
        f.row({"Frame1"});
    });
    show("FormA");
    QApplication::processEvents();
    QWidget* window = desktop.window("FormA");
    auto places = [&] {
        return std::vector<QPoint>{desktop.widget("FormA", "Command1")->mapTo(window, QPoint()),
                                   desktop.widget("FormA", "Command2")->mapTo(window, QPoint())};
    };
    const auto empty = places();
    const QSize size = window->size();
    auto& label = registry.get("FormA").label("Label1");
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        run([&] { label.caption = text; });
        QApplication::processEvents();
        EXPECT_EQ(places(), empty);
        EXPECT_EQ(window->size(), size);
        for (const auto& fault : LayoutFaults(desktop, registry.get("FormA"))) ADD_FAILURE() << fault;
    }
}

TEST_F(DesktopTest, ButtonClickRunsTheEventAndRefreshesEveryVisibleWindow) {
    int clicks = 0;
    define("FormA", [&](ui::Form& f) {
        f.addLabel("Label1");
        f.addButton("Command1", "A & B", [&] {
            ++clicks;
            registry.get("FormA").label("Label1").caption = "押されました";
            registry.get("FormB").label("Label1").caption = "こちらも";
        });
        f.row({"Label1", "Command1"});
    });
    define("FormB", [](ui::Form& f) {
        f.addLabel("Label1");
        f.row({"Label1"});
    });
    show("FormB");
    show("FormA");
    auto* button = widget<QAbstractButton>("FormA", "Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("A && B")) << "the caption shows its '&' as it stands";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(widget<QLabel>("FormA", "Label1")->text(), QStringLiteral("押されました"));
    EXPECT_EQ(widget<QLabel>("FormB", "Label1")->text(), QStringLiteral("こちらも"));
}

TEST_F(DesktopTest, OptionsOfAFrameExcludeEachOtherAndFollowTheModel) {
    int clicks = 0;
    define("FormA", [&](ui::Form& f) {
        auto& frame = f.addFrame("Frame1", "合意確認欄");
        f.addOption("Option1", "Frame1").onClick = [&] { ++clicks; };
        f.addOption("Option2", "Frame1").onClick = [&] { ++clicks; };
        frame.rows = {{{"Option1"}}, {{"Option2"}}};
        f.row({"Frame1"});
        f.addButton("Command1", "解除", [&] { registry.get("FormA").option("Option2").setValue(false); });
        f.row({"Command1"});
    });
    show("FormA");
    auto* one = widget<QRadioButton>("FormA", "Option1");
    auto* two = widget<QRadioButton>("FormA", "Option2");
    ASSERT_TRUE(one && two);
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(two->isChecked());

    QTest::mouseClick(two, Qt::LeftButton);
    auto& form = registry.get("FormA");
    EXPECT_TRUE(form.option("Option2").value());
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_TRUE(form.option("Option1").value());
    EXPECT_FALSE(form.option("Option2").value());
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());

    // The model may hold no option set; the exclusive group shows that too.
    QTest::mouseClick(two, Qt::LeftButton);
    widget<QAbstractButton>("FormA", "Command1")->click();
    EXPECT_FALSE(form.option("Option1").value());
    EXPECT_FALSE(form.option("Option2").value());
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
}

TEST_F(DesktopTest, TypedTextGoesToTheModelLessRefusedCharacters) {
    registry.acceptsChar = [](char32_t c) { return c != U'X'; };
    define("FormA", [](ui::Form& f) {
        f.addTextBox("Text1");
        f.addTextBox("Text2").multiLine = true;
        f.row({"Text1"});
        f.row({"Text2"});
    });
    show("FormA");
    auto& form = registry.get("FormA");
    auto* line = widget<QLineEdit>("FormA", "Text1");
    auto* multi = widget<QPlainTextEdit>("FormA", "Text2");
    ASSERT_TRUE(line && multi);

    QTest::keyClicks(line, QStringLiteral("aXb"));
    CommitText(line, QStringLiteral("漢"));
    EXPECT_EQ(form.textBox("Text1").text, "ab漢");
    EXPECT_EQ(line->text(), QStringLiteral("ab漢")) << "a refused character is taken out of the box again";
    EXPECT_EQ(line->cursorPosition(), 3);

    QTest::keyClicks(multi, QStringLiteral("1X"));
    QTest::keyClick(multi, Qt::Key_Return);
    QTest::keyClicks(multi, QStringLiteral("2"));
    EXPECT_EQ(form.textBox("Text2").text, "1\r\n2") << "lines of a multi-line box end with CR LF";
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("1\n2"));
}

TEST_F(DesktopTest, ReadOnlyFocusAndCaretComeFromTheModel) {
    define("FormA", [&](ui::Form& f) {
        f.addTextBox("Text1", "abc");
        f.addTextBox("Text2", "固定").readOnly = true;
        f.addButton("Command1", "次へ", [&] {
            auto& box = registry.get("FormA").textBox("Text1");
            box.text = "12345";
            box.caret = 2;
            box.setFocus();
        });
        f.row({"Text1", "Text2", "Command1"});
    });
    show("FormA");
    auto* line = widget<QLineEdit>("FormA", "Text1");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(widget<QLineEdit>("FormA", "Text2")->isReadOnly());
    EXPECT_FALSE(line->isReadOnly());

    widget<QAbstractButton>("FormA", "Command1")->click();
    EXPECT_EQ(line->text(), QStringLiteral("12345"));
    EXPECT_EQ(desktop.window("FormA")->focusWidget(), line);
    EXPECT_EQ(line->cursorPosition(), 2);
}

TEST_F(DesktopTest, ListClickSelectsTheItemAndRunsOneEvent) {
    int clicks = 0;
    define("FormA", [&](ui::Form& f) {
        auto& list = f.addList("List1");
        for (const char* item : {"650,000", "100,000", "0", "550,000"}) list.addItem(item);
        list.onClick = [&] { ++clicks; };
        f.row({"List1"});
    });
    show("FormA");
    auto& list = registry.get("FormA").list("List1");
    auto* view = widget<QListWidget>("FormA", "List1");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->count(), 4);
    EXPECT_EQ(view->item(1)->text(), QStringLiteral("100,000"));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(clicks, 1) << "a click on a new item is one event, not two";

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
    EXPECT_EQ(clicks, 2) << "a click on the selected item is a click too";

    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(clicks, 3);

    run([&] {
        list.items = {"x", "y"};
        list.selected = -1;
    });
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(view->currentRow(), -1);
    EXPECT_TRUE(view->selectedItems().isEmpty());
}

// In a list with nothing selected the first Down selects the first item: after the Tab key brought
// the focus in, and where the focus stayed while the screen emptied the choice.
TEST_F(DesktopTest, TheFirstDownInAListWithNothingSelectedSelectsTheFirstItem) {
    std::vector<int> clicked;
    define("FormA", [&](ui::Form& f) {
        f.addButton("Command1", "前");
        auto& list = f.addList("List1");
        for (const char* item : {"650,000", "100,000", "0", "550,000"}) list.addItem(item);
        list.onClick = [&clicked, &list] { clicked.push_back(list.selected); };
        f.row({"Command1", "List1"});
    });
    show("FormA");
    QWidget* window = desktop.window("FormA");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto& list = registry.get("FormA").list("List1");
    auto* view = widget<QListWidget>("FormA", "List1");
    ASSERT_NE(view, nullptr);

    auto down = [&] {
        clicked.clear();
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(list.selected, 0);
        EXPECT_EQ(clicked, std::vector<int>{0});
    };
    {
        SCOPED_TRACE("the Tab key");
        widget<QWidget>("FormA", "Command1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), view);
        down();
    }
    {
        SCOPED_TRACE("the choice emptied under the focus");
        run([&] { list.selected = -1; });
        down();
    }
}

// Typing in a list selects the item that begins with what was typed, whatever blanks stand before it
// in the item (a list may hold its codes right-aligned), as a click on it; the items keep their text.
// Keys typed one after another add up to one search; the same key again steps to the next item that
// begins with it.
TEST_F(DesktopTest, TypingInAListSelectsTheItemThatBeginsWithWhatWasTyped) {
    struct Case {
        const char* typed;
        std::vector<std::string> items;
        std::vector<int> clicked;  // the items selected, one event each
    };
    const std::vector<std::string> padded = {" 940", " 950", " 990", "1040", "1100"};
    const std::vector<std::string> plain = {"940", "950", "990", "1040", "1100"};
    const Case cases[] = {
        {"950", padded, {0, 1}},
        {"950", plain, {0, 1}},
        {"990", padded, {0, 1, 2}},  // 9, then 9 again: the next item with 9; then 990
        {"1", padded, {3}},
        {"11", padded, {3, 4}},
        {"2", padded, {}},
        {" 95", padded, {0, 1}},  // blanks typed before the code count for nothing either
    };
    std::vector<std::vector<int>> clicked(std::size(cases));
    define("FormA", [&](ui::Form& f) {
        for (std::size_t n = 0; n < std::size(cases); ++n) {
            const std::string name = "List" + std::to_string(n + 1);
            auto& list = f.addList(name);
            list.items = cases[n].items;
            list.onClick = [&clicked, &list, n] { clicked[n].push_back(list.selected); };
            f.row({name});
        }
    });
    show("FormA");
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        const std::string name = "List" + std::to_string(n + 1);
        SCOPED_TRACE(::testing::PrintToString(c.items) + " typed '" + c.typed + "'");
        auto* view = widget<QListWidget>("FormA", name);
        ASSERT_NE(view, nullptr);
        QTest::keyClicks(view, QString::fromUtf8(c.typed));
        EXPECT_EQ(clicked[n], c.clicked);
        auto& list = registry.get("FormA").list(name);
        EXPECT_EQ(list.selected, c.clicked.empty() ? -1 : c.clicked.back());
        EXPECT_EQ(view->currentRow(), list.selected);
        EXPECT_EQ(list.items, c.items) << "the items keep their text";
        for (int row = 0; row < view->count(); ++row)
            EXPECT_EQ(view->item(row)->text().toStdString(), c.items[static_cast<std::size_t>(row)]);
    }
}

// A press dragged over other items before its release is one click, on the item released on: the
// selection follows the drag, and only the release runs the list's event.
TEST_F(DesktopTest, APressDraggedToAnotherItemIsOneClickOnTheItemReleasedOn) {
    std::vector<int> clicked;
    define("FormA", [&](ui::Form& f) {
        auto& list = f.addList("List1");
        for (const char* item : {"650,000", "100,000", "0", "550,000"}) list.addItem(item);
        list.onClick = [&clicked, &list] { clicked.push_back(list.selected); };
        f.row({"List1"});
    });
    show("FormA");
    auto* view = widget<QListWidget>("FormA", "List1");
    ASSERT_NE(view, nullptr);
    auto at = [view](int item) { return view->visualItemRect(view->item(item)).center(); };
    struct Drag {
        std::vector<int> items;  // pressed on the first, dragged over the others, released on the last
    };
    for (const auto& drag : {Drag{{0, 2}}, Drag{{1, 3, 1}}, Drag{{3, 2, 1, 0}}}) {
        SCOPED_TRACE(::testing::PrintToString(drag.items));
        clicked.clear();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(drag.items.front()));
        for (std::size_t i = 1; i < drag.items.size(); ++i) {
            const QPoint to = at(drag.items[i]);
            QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view->viewport(), &move);
        }
        EXPECT_TRUE(clicked.empty()) << "no event while the button is down";
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(drag.items.back()));
        EXPECT_EQ(clicked, std::vector<int>{drag.items.back()});
        EXPECT_EQ(registry.get("FormA").list("List1").selected, drag.items.back());
        EXPECT_EQ(view->currentRow(), drag.items.back());
    }
}

// A press on an item selects it in the view at once, and a drag with the left button down takes the
// selection along to the last item it passes over; where Qt reports no click for the release (the
// release falls off the item pressed, or the button is not the left one), the list still hears of the
// item the view shows selected, as one click, before anything else runs: the next control's event
// reads it, and its refresh does not take the selection back. That holds for the item the list holds
// too, once a press on another item has been dragged back onto it. A press on the item the list holds
// that the selection never leaves runs no event, and the view goes on showing that item. (Under a
// window manager that holds the pointer while it is busy, a click's release reaches the program where
// the pointer has gone since: over the next button clicked.)
TEST_F(DesktopTest, APressReleasedOffTheItemPressedLeavesItsItemSelectedInTheList) {
    std::vector<int> clicked;
    int posted = -2;  // the item the button's event read; -2: the button ran no event
    define("FormA", [&](ui::Form& f) {
        auto& list = f.addList("List1");
        for (const char* item : {"課税", "軽課税", "非課税", "免税"}) list.addItem(item);
        list.onClick = [&clicked, &list] { clicked.push_back(list.selected); };
        f.addButton("Command1", "ＯＫ", [&posted, &list] { posted = list.selected; });
        f.row({"List1", "Command1"});
    });
    show("FormA");
    auto& list = registry.get("FormA").list("List1");
    auto* view = widget<QListWidget>("FormA", "List1");
    auto* button = widget<QWidget>("FormA", "Command1");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(button, nullptr);
    QWidget* viewport = view->viewport();
    auto at = [view](int item) { return view->visualItemRect(view->item(item)).center(); };
    auto shownRow = [view] {  // the item the view shows selected; -1: none
        const QList<QListWidgetItem*> shown = view->selectedItems();
        return shown.size() == 1 ? view->row(shown.front()) : -1;
    };
    const QPoint overButton = viewport->mapFromGlobal(button->mapToGlobal(button->rect().center()));
    enum class Release { OnTheItem, OverTheButton, RightOfTheList };
    struct Case {
        const char* what;
        int before;              // the item the list holds before the press; -1: none
        std::vector<int> items;  // pressed on the first, then dragged over the others with the button down
        Qt::MouseButton button;
        bool dragged;  // the pointer moves on to where it is released with the button down
        Release where;  // on the item: the last of the items
        std::vector<int> clicked;
        int shown;  // the item the view shows selected after the release, and the list holds
    };
    const Case cases[] = {
        {"released over the button, with no move between", -1, {1}, Qt::LeftButton, false, Release::OverTheButton,
         {1}, 1},
        {"dragged to the right of the list and released there", -1, {1}, Qt::LeftButton, true, Release::RightOfTheList,
         {1}, 1},
        {"over another item the list holds", 2, {1}, Qt::LeftButton, false, Release::OverTheButton, {1}, 1},
        {"the right button, released on the item", -1, {3}, Qt::RightButton, false, Release::OnTheItem, {3}, 3},
        {"from the item the list holds dragged onto another", 2, {2, 1}, Qt::LeftButton, false, Release::OnTheItem,
         {1}, 1},
        // Qt takes the selection off the item at such a release
        {"on the item the list holds already", 2, {2}, Qt::LeftButton, false, Release::OverTheButton, {}, 2},
        {"from the item the list holds dragged to the right of the list", 2, {2}, Qt::LeftButton, true,
         Release::RightOfTheList, {}, 2},
        // Qt leaves it selected at a right button's release: no event either
        {"the right button on the item the list holds, released there", 2, {2}, Qt::RightButton, false,
         Release::OnTheItem, {}, 2},
        // The press takes the selection off the item the list holds and the drag brings it back: one click
        {"dragged onto the item the list holds and released there", 2, {1, 2}, Qt::LeftButton, false,
         Release::OnTheItem, {2}, 2},
        {"dragged onto the item the list holds and released over the button", 2, {1, 2}, Qt::LeftButton, false,
         Release::OverTheButton, {2}, 2},
        {"dragged onto the item the list holds and on to the right of the list", 2, {1, 2}, Qt::LeftButton, true,
         Release::RightOfTheList, {2}, 2},
        // Qt's own click: released on the item pressed
        {"from the item the list holds dragged away and back", 2, {2, 0, 2}, Qt::LeftButton, false,
         Release::OnTheItem, {2}, 2},
        // Only the left button drags the selection along
        {"the right button, dragged onto the item the list holds", 2, {1, 2}, Qt::RightButton, false,
         Release::OnTheItem, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run([&] { list.selected = c.before; });
        ASSERT_EQ(view->currentRow(), c.before);
        clicked.clear();
        posted = -2;
        const QPoint last = at(c.items.back());
        const QPoint release = c.where == Release::OnTheItem       ? last
                               : c.where == Release::OverTheButton ? overButton
                                                                   : QPoint(viewport->width() + 20, last.y());
        auto move = [&](const QPoint& to) {
            QMouseEvent event(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, c.button, {});
            QApplication::sendEvent(viewport, &event);
        };
        QTest::mousePress(viewport, c.button, {}, at(c.items.front()));
        for (std::size_t i = 1; i < c.items.size(); ++i) move(at(c.items[i]));
        if (c.dragged) move(release);
        QTest::mouseRelease(viewport, c.button, {}, release);
        EXPECT_EQ(clicked, c.clicked);
        EXPECT_EQ(list.selected, c.shown);
        EXPECT_EQ(shownRow(), c.shown) << "the view shows what the list holds";
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(posted, c.shown) << "the button's event reads the item the view showed";
        EXPECT_EQ(shownRow(), c.shown) << "the button's refresh keeps the selection";
        EXPECT_EQ(view->currentRow(), c.shown);
    }
}

TEST_F(DesktopTest, ClosingAPageClicksItsBackButton) {
    define("FormA", [](ui::Form& f) {
        f.addLabel("Label1", "メニュー");
        f.row({"Label1"});
    });
    define("FormB", [&](ui::Form& f) {
        f.closeAction = ui::CloseAction::ClickButton;
        f.closeButton = "Command1";
        f.addButton("Command1", "戻る", [&] {
            registry.get("FormA").show();
            registry.get("FormB").hide();
        });
        f.row({"Command1"});
    });
    show("FormB");
    QWidget* b = desktop.window("FormB");
    ASSERT_NE(b, nullptr);
    b->close();
    EXPECT_FALSE(registry.get("FormB").visible());
    EXPECT_TRUE(registry.get("FormA").visible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(desktop.window("FormA")->isVisible());
    EXPECT_EQ(desktop.window("FormB"), b);
}

TEST_F(DesktopTest, ClosingAnyOtherWindowEndsTheProgram) {
    define("FormA", [](ui::Form& f) {
        f.addLabel("Label1", "メニュー");
        f.row({"Label1"});
    });
    show("FormA");
    QWidget* a = desktop.window("FormA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(RunLoop(a, [a] { a->close(); }), 0);
}

TEST_F(DesktopTest, TheProgramEndsWhenNoWindowIsLeft) {
    define("FormA", [&](ui::Form& f) {
        f.addButton("Command1", "閉じる", [&] { registry.get("FormA").hide(); });
        f.row({"Command1"});
    });
    show("FormA");
    desktop.quitWhenNoWindow = true;
    auto* button = widget<QAbstractButton>("FormA", "Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(RunLoop(button, [button] { button->click(); }), 0);
}

TEST_F(DesktopTest, FailuresShowAMessageBoxOverTheScreensAsTheyStand) {
    define("FormA", [](ui::Form& f) {
        f.addLabel("Label1", "メニュー");
        f.row({"Label1"});
    });
    define("FormB", [](ui::Form& f) {
        f.addLabel("Label1", "次の画面");
        f.row({"Label1"});
    });
    registry.failureTitle = "トモリカ";
    registry.failurePrefix = "処理を中断しました。";
    show("FormA");

    SeenBox seen;
    bool nextShownBehind = false;
    AnswerNextBox(seen, [&] { nextShownBehind = desktop.window("FormB") && desktop.window("FormB")->isVisible(); });
    run([&] {
        registry.get("FormB").show();
        registry.get("FormA").hide();
        throw ui::Failure("ファイル data03aa.txt を読めません");
    });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("トモリカ"));
    EXPECT_EQ(seen.text, QStringLiteral("処理を中断しました。\nファイル data03aa.txt を読めません"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.parent, desktop.window("FormB")) << "modal to the screen on top";
    EXPECT_TRUE(nextShownBehind) << "what the event did before it failed is on the screen";
    EXPECT_TRUE(desktop.window("FormB")->isVisible());
    EXPECT_FALSE(desktop.window("FormA")->isVisible());
}

// A message too long for one line of its box breaks between phrases only: never inside a katakana
// word, a name or a number, and never leaving one character alone; its own line breaks stay.
TEST_F(DesktopTest, AMessageBoxBreaksItsLinesBetweenPhrasesOnly) {
    define("FormA", [](ui::Form& f) {
        f.addLabel("Label1", "メニュー");
        f.row({"Label1"});
    });
    show("FormA");
    struct Case {
        std::string text;
        std::vector<QString> words;  // each stands whole on one line
    };
    const Case cases[] = {
        {"仕訳日記帳のファイル data03ca2.txt がまだありません。メニューの「基本事項入力」で「ファイルの作成」の"
         "「実　行」を押し、開いたデータフォルダーに data03ca2.txt という名前で保存して作成してください",
         {QStringLiteral("基本事項入力"), QStringLiteral("データフォルダー"), QStringLiteral("data03ca2.txt")}},
        {"処理を中断しました。\r\n金額 -2,147,483,648 は大きすぎます。仕訳の金額はマイナス記号とカンマを含めて"
         "十四文字までのコンピューター上の整数の範囲で入力してください。",
         {QStringLiteral("-2,147,483,648"), QStringLiteral("コンピューター")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<QString> lines;
        QTimer::singleShot(0, [&lines] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) lines = ShownLines(label);
            box->accept();
        });
        run([&] { desktop.messageBox(c.text, "qurel"); });
        EXPECT_GT(lines.size(), 2u) << "the message wraps in its box";
        // Positions count in the text less its own line breaks; a line may begin where one of its own
        // lines or one of their phrases begins.
        QString text;
        std::set<qsizetype> starts;
        for (const QString& own : QString::fromStdString(c.text).split(QStringLiteral("\r\n")))
            for (const auto& phrase : ui::Phrases(own.toStdString())) {
                starts.insert(text.size());
                text += QString::fromStdString(phrase);
            }
        qsizetype at = 0;
        QString whole;
        for (const QString& line : lines) {
            EXPECT_TRUE(starts.count(at)) << "a line begins inside a phrase: " << line.toStdString();
            EXPECT_GT(line.trimmed().size(), 1) << "a line of one character";
            for (const QString& word : c.words)
                for (qsizetype in = text.indexOf(word); in >= 0; in = text.indexOf(word, in + 1))
                    EXPECT_FALSE(at > in && at < in + word.size())
                        << "\"" << word.toStdString() << "\" is broken before: " << line.toStdString();
            at += line.size();
            whole += line;
        }
        EXPECT_EQ(whole, text) << "the message shows whole";
    }
}

TEST_F(DesktopTest, AMistakeOfTheProgramIsShownNotThrownIntoQt) {
    define("FormA", [](ui::Form& f) {
        f.addButton("Command1", "壊れた", [&f] { f.label("NoSuchLabel").caption = "x"; });
        f.row({"Command1"});
    });
    show("FormA");
    SeenBox seen;
    AnswerNextBox(seen);
    widget<QAbstractButton>("FormA", "Command1")->click();
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("NoSuchLabel"))) << seen.text.toStdString();
}

TEST_F(DesktopTest, PicturesComeFromTheResourceFolderAndDocumentsShowAsTheyAre) {
    QTemporaryDir resources;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(resources.filePath(QStringLiteral("author.png"))));
    desktop.setResources(resources.path().toStdString());
    define("FormA", [](ui::Form& f) {
        f.addImage("Image1", "author.png");
        f.addImage("Image2", "missing.png");
        f.addRichText("RichTextBox1", "page.html").content = "<h1>申告サポート</h1><p>本文</p>";
        f.addRichText("RichTextBox2", "page.txt").content = "a < b\r\n二行目";
        f.row({"Image1", "Image2"});
        f.row({"RichTextBox1", "RichTextBox2"});
    });
    show("FormA");
    ASSERT_NE(widget<QLabel>("FormA", "Image1"), nullptr);
    EXPECT_EQ(widget<QLabel>("FormA", "Image1")->pixmap().size(), QSize(8, 6));
    EXPECT_TRUE(widget<QLabel>("FormA", "Image2")->pixmap().isNull()) << "a missing picture leaves the image empty";

    auto* html = widget<QTextBrowser>("FormA", "RichTextBox1");
    auto* plain = widget<QTextBrowser>("FormA", "RichTextBox2");
    ASSERT_TRUE(html && plain);
    EXPECT_TRUE(html->isReadOnly());
    // The characters as they are, between the marks that make the page wrap by phrases; a copy of
    // the page is its characters alone.
    EXPECT_EQ(WithoutPhraseMarks(html->toPlainText()), QStringLiteral("申告サポート\n本文"));
    EXPECT_EQ(WithoutPhraseMarks(plain->toPlainText()), QStringLiteral("a < b\n二行目"));
    html->selectAll();
    html->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("申告サポート\n本文"));

    run([&] { registry.get("FormA").richText("RichTextBox1").content = "<p>差し替え</p>"; });
    EXPECT_EQ(WithoutPhraseMarks(html->toPlainText()), QStringLiteral("差し替え"));
}

// ---- grids ----------------------------------------------------------------------------------

TEST_F(DesktopTest, GridShowsItsHeaderRowAsHeaderAndReadsTheCellsInPlace) {
    define("FormA", [](ui::Form& f) {
        auto& grid = f.addGrid("MSFlexGrid1", 6000, 10, 1, 1).grid;
        for (int c = 0; c < 10; ++c) {
            grid.setText(0, c, "見出し" + std::to_string(c));
            grid.setColWidth(c, 1440);
        }
        grid.setColWidth(9, 0);
        grid.setColAlignment(2, ui::Align::General);
        grid.setColAlignment(3, ui::Align::Center);
        for (int r = 1; r < 6000; ++r) grid.setText(r, 0, std::to_string(r));
        grid.setText(1, 2, "1,234,567");
        grid.setText(2, 2, "現金");
        f.row({"MSFlexGrid1"});
    });
    show("FormA");
    auto* view = widget<QTableView>("FormA", "MSFlexGrid1");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ui::Grid& grid = registry.get("FormA").grid();

    EXPECT_EQ(model->rowCount(), 5999);
    EXPECT_EQ(model->columnCount(), 10);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("見出し3"));
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(model->index(5998, 0).data().toString(), QStringLiteral("5999"));
    EXPECT_EQ(view->columnWidth(1), view->logicalDpiX()) << "1440 twips are one inch";
    EXPECT_TRUE(view->isColumnHidden(9));
    EXPECT_FALSE(view->isColumnHidden(8));
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);

    auto horizontal = [&](int row, int col) {
        return Qt::Alignment(model->index(row, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(0, 2), Qt::AlignRight) << "General puts numbers to the right";
    EXPECT_EQ(horizontal(1, 2), Qt::AlignLeft) << "and texts to the left";
    EXPECT_EQ(horizontal(0, 3), Qt::AlignHCenter);
    EXPECT_TRUE(model->index(0, 0).data(Qt::BackgroundRole).isValid()) << "the fixed column looks like a header";
    EXPECT_FALSE(model->index(0, 1).data(Qt::BackgroundRole).isValid());

    // The model holds no copy: the grid's cells are what it shows.
    grid.setText(10, 4, "直接");
    EXPECT_EQ(model->index(9, 4).data().toString(), QStringLiteral("直接"));

    // A change of texts is one change of the whole range; a change of shape is a reset.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    run([&] {
        for (int r = 1; r < 6000; ++r) grid.setText(r, 5, "0");
    });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model->index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model->index(5998, 9));
    EXPECT_EQ(reset.count(), 0);
    run([] {});
    EXPECT_EQ(changed.count(), 1) << "nothing changed, nothing to tell";

    run([&] {
        grid.setRows(100);
        grid.setColWidth(9, 720);
    });
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 99);
    EXPECT_FALSE(view->isColumnHidden(9));
}

// A statement shown empty, then computed: its amount column had room for the widest amount from the
// start, and a text wider than its column scrolls the grid; the window, its notice and its buttons
// stay where the user saw them.
TEST_F(DesktopTest, AGridFillingKeepsTheWindowAndItsButtonsInPlace) {
    define("FormA", [](ui::Form& f) {
        auto& notice = f.addTextBox("Text1", "指示どおりゆっくりクリックしてください。続けて押すと誤作動の原因になります。");
        notice.multiLine = true;
        notice.readOnly = true;
        notice.minWidthTwips = 2400;
        auto& grid = f.addGrid("MSFlexGrid1", 4, 3).grid;
        grid.setColWidth(0, 1200);
        grid.setColWidth(1, 500);
        grid.setColHoldsAmounts(1, true);
        grid.setColWidth(2, 500);
        grid.setColHoldsAmounts(2, true);
        f.addButton("Command1", "計算");
        f.addButton("Command2", "次頁へ");
        f.addFrame("Frame1", "").rows = {{{"Text1"}}, {{"Command1"}}, {{"Command2"}}};
        f.row({"Frame1", "MSFlexGrid1"});
    });
    show("FormA");
    QApplication::processEvents();
    QWidget* window = desktop.window("FormA");
    auto* view = widget<QTableView>("FormA", "MSFlexGrid1");
    const QSize size = window->size();
    const QPoint second = widget<QAbstractButton>("FormA", "Command2")->mapTo(window, QPoint());
    const int amountWidth = view->columnWidth(1);
    EXPECT_GE(amountWidth, view->fontMetrics().horizontalAdvance(QStringLiteral("-2,147,483,648")));

    ui::Grid& grid = registry.get("FormA").grid();
    run([&] {
        grid.setText(1, 0, "長期前払保険料等償却の戻り分として計上した額");
        grid.setText(1, 1, "-2,147,483,648");
        grid.setText(2, 2, "-1,234");
    });
    QApplication::processEvents();
    EXPECT_EQ(view->columnWidth(1), amountWidth);
    EXPECT_EQ(view->columnWidth(2), amountWidth);
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(widget<QAbstractButton>("FormA", "Command2")->mapTo(window, QPoint()), second);
}

// A ledger's grid: a description column between a name column and two amount columns. Long names
// and descriptions posted after the window opened leave the amounts in sight: the description shows
// what the other columns leave it, no scrollbar comes, and a description cut at its edge reads whole
// under the pointer. Widened by the user, the window gives the description the room it gains.
TEST_F(DesktopTest, ADescriptionTakesTheRoomLeftAndTheAmountsStayInSight) {
    define("FormA", [](ui::Form& f) {
        auto& grid = f.addGrid("MSFlexGrid1", 4, 4).grid;
        const ui::GridColumn columns[] = {{"相手科目", 1200, ui::Align::Left},
                                          {.header = "摘要", .widthTwips = 1500, .roomLeftChars = 20},
                                          {"借方金額", 500, ui::Align::Right, true},
                                          {"残高", 500, ui::Align::Right, true}};
        ui::SetUpColumns(grid, columns);
        f.row({"MSFlexGrid1"});
    });
    show("FormA");
    QApplication::processEvents();
    QWidget* window = desktop.window("FormA");
    auto* view = widget<QTableView>("FormA", "MSFlexGrid1");
    const QSize size = window->size();
    // The window opens with room for a description of twenty full-width characters.
    const QString twenty = QStringLiteral("事務所家賃十二月分　大家株式会社へ振込料");
    ASSERT_EQ(twenty.size(), 20);
    EXPECT_GE(view->columnWidth(1), view->fontMetrics().horizontalAdvance(twenty));

    const std::string description = "事務所家賃十二月分　大家株式会社へ振込手数料込みの支払い";
    ui::Grid& grid = registry.get("FormA").grid();
    run([&] {
        grid.setText(1, 0, "長期前払保険料等償却");
        grid.setText(1, 1, description);
        grid.setText(1, 2, "-2,147,483,648");
        grid.setText(1, 3, "1,234");
    });
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the grid does not scroll sideways";
    const int columnsEnd = view->columnViewportPosition(3) + view->columnWidth(3);
    EXPECT_EQ(columnsEnd, view->viewport()->width()) << "the last amount column ends at the grid's edge";
    EXPECT_GE(view->columnWidth(0), view->fontMetrics().horizontalAdvance(QStringLiteral("長期前払保険料等償却")))
        << "a name shows whole";
    EXPECT_LT(view->columnWidth(1), view->fontMetrics().horizontalAdvance(QString::fromStdString(description)))
        << "the description is cut at its edge";
    const QModelIndex cell = view->model()->index(0, 1);
    EXPECT_EQ(view->model()->data(cell, Qt::ToolTipRole).toString().toStdString(), description);
    EXPECT_FALSE(view->model()->data(view->model()->index(0, 0), Qt::ToolTipRole).isValid())
        << "a column that shows its texts whole needs no tooltip";
    for (const auto& fault : LayoutFaults(desktop, registry.get("FormA"))) ADD_FAILURE() << fault;

    const int cut = view->columnWidth(1);
    window->resize(window->width() + 120, window->height());
    QApplication::processEvents();
    EXPECT_EQ(view->columnWidth(1), cut + 120) << "the room the window gains goes to the description";
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    // Narrowed below what the other columns need, the description keeps its header whole.
    window->resize(100, window->height());
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(1), view->horizontalHeader()->sectionSizeHint(1));
}

// A grid asked to show a row scrolls it into view as the window shows the grid at its size, also when
// the request came while no window showed it: before the window was made (rows 1 to 4 then stand as
// a short journal does, from the top) or while the window was hidden.
TEST_F(DesktopTest, AGridShowsTheRowAskedForOnceItsWindowShowsIt) {
    define("FormA", [](ui::Form& f) {
        f.addGrid("MSFlexGrid1", 100, 2).heightRows = 10;
        f.row({"MSFlexGrid1"});
    });
    ui::Grid& grid = registry.get("FormA").grid();
    auto inView = [&](int row) {
        auto* view = widget<QTableView>("FormA", "MSFlexGrid1");
        const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
        return view->viewport()->rect().contains(cell);
    };
    run([&] { grid.showCell(4, 0); });
    show("FormA");
    QApplication::processEvents();
    EXPECT_TRUE(inView(1) && inView(4)) << "a row asked for before the window was made";
    run([&] { grid.showCell(60, 0); });
    QApplication::processEvents();
    EXPECT_TRUE(inView(60)) << "a row asked for in the window";
    run([&] { registry.get("FormA").hide(); });
    run([&] { grid.showCell(30, 0); });
    show("FormA");
    QApplication::processEvents();
    EXPECT_TRUE(inView(30)) << "a row asked for while the window was hidden";
    EXPECT_FALSE(inView(60));
}

TEST_F(DesktopTest, GridWaitsForItsRedrawWhileTheRedrawIsOff) {
    define("FormA", [](ui::Form& f) {
        f.addGrid("MSFlexGrid1", 10, 3);
        f.row({"MSFlexGrid1"});
    });
    show("FormA");
    ui::Grid& grid = registry.get("FormA").grid();
    QAbstractItemModel* model = widget<QTableView>("FormA", "MSFlexGrid1")->model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    run([&] {
        grid.setRedraw(false);
        grid.setRows(20);
    });
    EXPECT_EQ(reset.count(), 0);
    run([&] { grid.setRedraw(true); });
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 19);
}

TEST_F(DesktopTest, AGeneralColumnPutsWhatReadsAsANumberToTheRight) {
    struct Case {
        const char* text;
        bool numeric;
    } cases[] = {
        {"0", true},       {"1,234,567", true}, {"-5,000", true}, {" 42 ", true}, {"0.08", true},
        {"", false},       {"-", false},        {"現金", false},  {"12a", false}, {"1.2.3", false},
        {",100", false},   {"1,000.5", true},   {"100,", false},  {"5e3", false},
    };
    constexpr int kCases = static_cast<int>(std::size(cases));
    define("FormA", [](ui::Form& f) {
        f.addGrid("MSFlexGrid1", kCases + 1, 1);
        f.row({"MSFlexGrid1"});
    });
    show("FormA");
    ui::Grid& grid = registry.get("FormA").grid();
    run([&] {
        for (int i = 0; i < kCases; ++i) grid.setText(i + 1, 0, cases[i].text);
    });
    QApplication::processEvents();
    QAbstractItemModel* model = widget<QTableView>("FormA", "MSFlexGrid1")->model();
    for (int i = 0; i < kCases; ++i) {
        const auto align = model->data(model->index(i, 0), Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(align, (cases[i].numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter)
            << '"' << cases[i].text << '"';
    }
}

// ---- dialogs and printer --------------------------------------------------------------------

TEST(PlaceWindow, StaysWhereWantedWhenItFitsElseCentres) {
    const QRect room(0, 0, 1366, 728);  // a screen less its panel
    const QMargins frame(4, 32, 4, 4);
    struct Case {
        const char* what;
        QSize size;
        std::optional<QPoint> wanted;
        QRect placed;
    } cases[] = {
        {"fits where wanted", {600, 400}, QPoint(380, 200), {380, 200, 600, 400}},
        {"would run off the bottom: centred", {600, 400}, QPoint(380, 500), {383, 178, 600, 400}},
        {"nothing wanted: centred", {600, 400}, std::nullopt, {383, 178, 600, 400}},
        {"as large as the room: title bar on the screen", {1358, 692}, QPoint(380, 200), {4, 32, 1358, 692}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceWindow(room, frame, c.size, c.wanted), c.placed) << c.what;
}

TEST(QtFileFilter, TurnsDescriptionPatternPairsIntoQtFilters) {
    struct Case {
        const char* ours;
        const char* qt;
    } cases[] = {
        {"テキスト(*.txt)|*.txt|すべて(*.*)|*.*", "テキスト(*.txt);;すべて(*.*)"},
        {"テキスト|*.txt", "テキスト (*.txt)"},
        {"文書|*.txt;*.doc", "文書 (*.txt *.doc)"},
        {"テキスト(*.txt)", "テキスト(*.txt)"},
        {"すべて", "すべて (*)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilter(c.ours).toStdString(), c.qt) << c.ours;
}

// Answers the modal dialog of type D by `answer` while it is open (a file dialog may refuse the
// answer until it has read its folder, so the answer is given again until the dialog closes).
template <class D>
void AnswerDialog(QTimer& timer, std::function<void(D&)> answer) {
    QObject::connect(&timer, &QTimer::timeout, [answer] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) answer(*dialog);
    });
    timer.start(10);
}

TEST_F(DesktopTest, PrinterDialogTellsConfirmFromCancel) {
    QTemporaryDir dir;
    desktop.qprinter().setOutputFormat(QPrinter::PdfFormat);
    desktop.qprinter().setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    for (bool confirm : {false, true, false}) {
        QTimer timer;
        AnswerDialog<QPrintDialog>(timer, [confirm](QPrintDialog& d) { confirm ? d.accept() : d.reject(); });
        EXPECT_EQ(desktop.printerDialog(), confirm);
    }
}

// A name typed without an extension takes the first filter's, as the headless dialog gives it.
TEST_F(DesktopTest, SaveDialogShowsOurFilterAndGivesThePathChosen) {
    QTemporaryDir dir;
    QStringList filters;
    QString opened;
    struct Name {
        const char* typed;
        const char* given;
    };
    for (const Name c : {Name{"名前.txt", "名前.txt"}, Name{"data03ca2", "data03ca2.txt"}}) {
        SCOPED_TRACE(c.typed);
        QTimer timer;
        AnswerDialog<QFileDialog>(timer, [&](QFileDialog& d) {
            filters = d.nameFilters();
            opened = d.directory().absolutePath();
            // The user types the name into the dialog's name box.
            const QString path = dir.filePath(QString::fromUtf8(c.typed));
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
            } else {
                d.selectFile(path);
            }
            static_cast<QDialog&>(d).accept();
        });
        auto chosen = desktop.saveDialog("テキスト(*.txt)|*.txt|すべて(*.*)|*.*",
                                         (dir.path() + QStringLiteral("/not-yet")).toStdString());
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(QString::fromStdString(*chosen), dir.filePath(QString::fromUtf8(c.given)));
    }
    EXPECT_EQ(filters, QStringList({QStringLiteral("テキスト(*.txt)"), QStringLiteral("すべて(*.*)")}));
    EXPECT_EQ(QDir(opened).canonicalPath(), QDir::home().canonicalPath()) << "a folder that is not there: the home";
    {
        QTimer timer;
        AnswerDialog<QFileDialog>(timer, [&](QFileDialog& d) {
            opened = d.directory().absolutePath();
            d.reject();
        });
        EXPECT_FALSE(desktop.saveDialog("テキスト(*.txt)|*.txt", dir.path().toStdString()).has_value());
        EXPECT_EQ(QDir(opened).canonicalPath(), QDir(dir.path()).canonicalPath()) << "the folder asked for";
    }
}

TEST_F(DesktopTest, StandardDialogsSpeakJapanese) {
    ASSERT_TRUE(LoadQtJapanese(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
    define("FormA", [](ui::Form& f) {
        f.addLabel("Label1", "見出し");
        f.row({"Label1"});
    });
    show("FormA");
    QStringList buttons;
    QTimer timer;
    AnswerDialog<QMessageBox>(timer, [&](QMessageBox& box) {
        for (auto* button : box.buttons()) buttons << button->text();
        box.reject();
    });
    desktop.confirm("保存しますか", "確認");
    timer.stop();
    QString dialogTitle;
    QTimer printerTimer;
    AnswerDialog<QPrintDialog>(printerTimer, [&](QPrintDialog& d) {
        dialogTitle = d.windowTitle();
        d.reject();
    });
    desktop.printerDialog();
    printerTimer.stop();
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    EXPECT_TRUE(buttons.join(u' ').contains(QStringLiteral("はい"))) << buttons.join(u' ').toStdString();
    EXPECT_TRUE(buttons.join(u' ').contains(QStringLiteral("いいえ"))) << buttons.join(u' ').toStdString();
    EXPECT_EQ(dialogTitle, QStringLiteral("印刷")) << dialogTitle.toStdString();
}

// The Save dialog lists a file's size, type and date in Japanese: the program's locale is Japanese
// (UseJapaneseLocale, as the tests' main calls it), not only Qt's translation.
TEST_F(DesktopTest, SaveDialogShowsSizesTypesAndDatesInJapanese) {
    ASSERT_TRUE(LoadQtJapanese(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("data03aa.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name\r\n");
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("控え")));
    QStringList row, folder;
    QTimer timer;
    AnswerDialog<QFileDialog>(timer, [&](QFileDialog& d) {
        auto* files = d.findChild<QTreeView*>();
        if (!files || files->model()->rowCount(files->rootIndex()) < 2) return;  // still listing
        for (int r = 0; r < 2; ++r) {
            QStringList& cells = files->model()->index(r, 0, files->rootIndex()).data().toString() == QStringLiteral("控え")
                                     ? folder
                                     : row;
            for (int column = 0; column < 4; ++column)
                cells << files->model()->index(r, column, files->rootIndex()).data().toString();
        }
        d.reject();
    });
    desktop.saveDialog("テキスト(*.txt)|*.txt|すべて(*.*)|*.*", dir.path().toStdString());
    timer.stop();
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    ASSERT_EQ(row.size(), 4) << "the file was not listed";
    EXPECT_EQ(row[0], QStringLiteral("data03aa.txt"));
    EXPECT_EQ(row[1], QStringLiteral("6 バイト"));
    auto japanese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    };
    EXPECT_TRUE(japanese(row[2])) << row[2].toStdString();
    ASSERT_EQ(folder.size(), 4) << "the folder was not listed";
    EXPECT_TRUE(japanese(folder[2])) << folder[2].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$")).match(row[3]).hasMatch())
        << row[3].toStdString();
}

TEST_F(DesktopTest, PrinterPaintsOnTheChosenPrinterInTwips) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("printout.pdf"));
    desktop.qprinter().setOutputFormat(QPrinter::PdfFormat);
    desktop.qprinter().setOutputFileName(path);

    ui::Printer& printer = desktop.printer();
    // A 10-point CJK font: full-width characters one em (200 twips), half-width ones half of it.
    EXPECT_NEAR(printer.textWidth("漢字"), 400, 8);
    EXPECT_NEAR(printer.textWidth("ab"), 200, 8);
    EXPECT_GT(printer.lineHeight(), 200);
    EXPECT_LT(printer.lineHeight(), 400);

    printer.setCurrentY(1000);
    printer.setCurrentX(3900);
    printer.print("貸借対照表(資産負債調)", false);
    printer.setCurrentY(1500);
    for (int i = 0; i < 80; ++i) printer.print("     100 現　金", true);  // passes a page's height
    printer.endDoc();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}

TEST_F(DesktopTest, APrinterThatCannotOpenFailsForTheUser) {
    desktop.qprinter().setOutputFormat(QPrinter::PdfFormat);
    desktop.qprinter().setOutputFileName(QStringLiteral("/nonexistent-folder/x/printout.pdf"));
    ui::Printer& printer = desktop.printer();
    try {
        printer.print("x", true);
        FAIL() << "printing on a printer that cannot open";
    } catch (const ui::Failure& e) {
        EXPECT_STREQ(e.what(), "プリンターを開けません");
    }
    EXPECT_FALSE(printer.inDocument());
}

}  // namespace
}  // namespace qurel::qt
