// The Qt tests share one application on the offscreen platform.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt/qt_desktop.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialogs keep their settings (last folder, history) in a folder of the tests' own.
    QTemporaryDir config;
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qurel::qt::UseJapaneseLocale();  // as the program does
    QApplication app(argc, argv);
    QApplication::setFont(qurel::qt::WindowFont());
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
