// Every form of the system gets a window from the generic adapters, right at the start of a run: its
// layout names only controls it has. (screens_test.cpp shows the windows filled, on real screen sizes.)
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/system.h"
#include "box_answerer.h"
#include "qt/qt_desktop.h"

namespace qurel::qt {
namespace {

TEST(AllForms, EveryFormShowsInAWindowOfItsOwn) {
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);

    // A set-up step may meet a missing data file and say so; the box is answered and noted.
    BoxAnswerer answers;

    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        system.forms.runEvent([&] { system.form(name).show(); });
        QWidget* window = desktop.window(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->windowTitle().isEmpty());
        for (auto* view : window->findChildren<QTableView*>()) {
            const ui::Grid& grid = system.form(name).grid(view->objectName().toStdString());
            EXPECT_EQ(view->model()->rowCount(), grid.rows() - 1) << "the header row is the view's header";
        }
        system.forms.runEvent([&] { system.form(name).hide(); });
        EXPECT_FALSE(window->isVisible());
    }
    for (const auto& text : answers.texts) std::cout << "message while showing the forms: " << text << "\n";
    desktop.dropWindows();
}

}  // namespace
}  // namespace qurel::qt
