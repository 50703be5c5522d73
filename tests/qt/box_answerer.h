#pragma once
// Answers every message box that comes up while it lives (with OK) and notes its text, less the marks
// that steer its wrap: a set-up step or a computation that meets a missing file or a figure out of
// range says so, and the test goes on.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

#include "qt/adapters.h"

namespace qurel::qt {

class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(WithoutPhraseMarks(box->text()).toStdString());
                box->accept();
            }
        });
        timer_.start(5);
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

}  // namespace qurel::qt
