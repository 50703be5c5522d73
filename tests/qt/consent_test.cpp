// The program's first screens through the real Qt widgets: consent, then the edition choice. Every
// window shown is saved as a picture under the build folder (screenshots/) for a look by eye.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "app/system.h"
#include "qt/qt_desktop.h"

namespace qurel::qt {
namespace {

class ConsentTest : public testing::Test {
protected:
    ConsentTest() : system(desktop, DataFolder{data.path().toStdString()}) { desktop.setResources(system.resources); }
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
    System system;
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

}  // namespace
}  // namespace qurel::qt
