// The program's first screens through the real Qt widgets: consent, then the edition choice, and the
// close boxes of the first registry screen and of the main menu over an opening balance not yet saved. Every window shown is
// saved as a picture under the build folder (screenshots/) for a look by eye.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/system.h"
#include "event_loop.h"
#include "qt/adapters.h"
#include "qt/qt_desktop.h"

namespace qurel::qt {
namespace {

class ConsentTest : public testing::Test {
protected:
    ConsentTest() : system(desktop, books::DataFolder{data.path().toStdString()}) {
        desktop.setResources(system.resources);
    }
    ~ConsentTest() override { desktop.dropWindows(); }

    QWidget* window(const std::string& form) { return desktop.window(form); }
    bool showing(const std::string& form) {
        QWidget* w = window(form);
        return w && w->isVisible();
    }
    void click(const std::string& form, const std::string& control) {
        auto* button = qobject_cast<QAbstractButton*>(desktop.widget(form, control));
        ASSERT_NE(button, nullptr) << form << "." << control;
        button->click();
    }
    // Saves every visible window as screenshots/<form><suffix>.png.
    void screenshots(const std::string& suffix = {}) {
        QDir().mkpath(QStringLiteral(QUREL_SCREENSHOTS));
        for (const auto& name : desktop.windowNames()) {
            QWidget* w = window(name);
            if (!w->isVisible()) continue;
            QString file = QStringLiteral(QUREL_SCREENSHOTS "/%1%2.png")
                               .arg(QString::fromStdString(name), QString::fromStdString(suffix));
            EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
        }
    }

    QTemporaryDir data;
    QtDesktop desktop;
    Program system;
};

TEST_F(ConsentTest, AgreeingAndOkOpensTheEditionChoice) {
    system.start();
    ASSERT_TRUE(showing("Form1"));
    EXPECT_EQ(window("Form1")->windowTitle(), QStringLiteral("メニー"));
    EXPECT_EQ(window("Form18"), nullptr);
    screenshots();

    // Without the agree option the screen refuses and stays.
    click("Form1", "Command1");
    auto* message = qobject_cast<QLabel*>(desktop.widget("Form1", "Label8"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("残念ながら利用できません"));
    EXPECT_TRUE(showing("Form1"));
    EXPECT_FALSE(showing("Form18"));
    QImage line = message->grab().toImage();
    EXPECT_EQ(line.pixelColor(1, 1), QColor(0xFF, 0xFF, 0xC0)) << "the message line's pale yellow ground";
    screenshots("-refused");

    click("Form1", "Option1");
    click("Form1", "Command1");
    EXPECT_FALSE(showing("Form18")) << "disagreeing refuses as well";

    click("Form1", "Option2");
    auto* agree = qobject_cast<QRadioButton*>(desktop.widget("Form1", "Option2"));
    ASSERT_NE(agree, nullptr);
    EXPECT_TRUE(agree->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(desktop.widget("Form1", "Option1"))->isChecked());
    click("Form1", "Command1");
    EXPECT_TRUE(showing("Form18"));
    EXPECT_FALSE(showing("Form1"));
    EXPECT_TRUE(system.forms.get("Form18").visible());
    EXPECT_FALSE(system.forms.get("Form1").visible());
    screenshots();
}

TEST_F(ConsentTest, EditionChoiceStartsTheNoTaxEditionAndOpensTheAboutPage) {
    system.start();
    click("Form1", "Option2");
    click("Form1", "Command1");
    ASSERT_TRUE(showing("Form18"));

    click("Form18", "Command4");
    EXPECT_TRUE(showing("Form36"));
    EXPECT_TRUE(showing("Form18")) << "the about page opens on top";
    screenshots();
    // Closing the about page is its back button: the opener is shown again.
    window("Form36")->close();
    EXPECT_FALSE(showing("Form36"));
    EXPECT_TRUE(showing("Form18"));

    click("Form18", "Command1");
    EXPECT_TRUE(showing("Form13"));
    EXPECT_FALSE(showing("Form18"));
    screenshots();
}

// Answers the yes/no questions that come up while it lives with `answer`, noting each text.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(answer)) return;
            texts.push_back(WithoutPhraseMarks(box->text()).toStdString());
            box->button(answer)->click();
        });
        timer_.start(5);
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

// A fixture of the close box over an opening balance not yet saved.
class UnsavedOpeningTest : public ConsentTest {
protected:
    // Registers an opening balance on the no-tax balance-sheet registry without saving it.
    void RegisterAnOpeningBalance() {
        system.start();
        click("Form1", "Option2");
        click("Form1", "Command1");
        click("Form18", "Command1");
        click("Form13", "Command1");
        click("Form4", "Command2");
        ASSERT_TRUE(showing("Form6"));
        auto& registry = system.form("Form6");
        system.forms.runEvent([&] {
            registry.list("List2").selectText("100");
            registry.textBox("Text2").type("500,000");
        });
        click("Form6", "Command3");
        ASSERT_EQ(registry.grid().text(1, 2), "500,000");
    }

    // Closes the window of `form`, a shown screen, twice: no keeps the program where it was with the
    // balance in the registry, yes ends it, and the registry's file is never written.
    void CloseAsksThenEnds(const std::string& form) {
        ASSERT_TRUE(showing(form));
        const char* question = "保存していない入力があります（貸借対照表（資産負債調）の「保　存」で保存します）。保存せずに終了しますか？";
        {
            QuestionAnswerer no(QMessageBox::No);
            window(form)->close();
            ASSERT_EQ(no.texts, std::vector<std::string>{question});
        }
        EXPECT_TRUE(showing(form)) << "no: the program stays where it was";
        EXPECT_TRUE(system.form(form).visible());
        EXPECT_EQ(system.form("Form6").grid().text(1, 2), "500,000");
        screenshots("-kept");

        QuestionAnswerer yes(QMessageBox::Yes);
        QWidget* w = window(form);
        EXPECT_EQ(RunLoop(w, [w] { w->close(); }), 0) << "yes: the program ends";
        EXPECT_EQ(yes.texts, std::vector<std::string>{question});
        EXPECT_FALSE(std::filesystem::exists(system.data.file(books::files::balanceSheet))) << "ended without saving";
    }
};

TEST_F(UnsavedOpeningTest, TheRegistrysCloseBoxAsksBeforeItIsLost) {
    RegisterAnOpeningBalance();
    CloseAsksThenEnds("Form6");
}

// The registry's menu button leaves without saving: the main menu's close box asks the same.
TEST_F(UnsavedOpeningTest, TheMenusCloseBoxAsksAfterTheRegistryWasLeft) {
    RegisterAnOpeningBalance();
    click("Form6", "Command6");
    CloseAsksThenEnds("Form13");
}

}  // namespace
}  // namespace qurel::qt
