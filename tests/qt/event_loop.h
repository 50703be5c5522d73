#pragma once
// Runs the application's event loop for a test, as the program runs it.
#include <QApplication>
#include <QTimer>

#include <functional>

namespace qurel::qt {

// Runs the event loop with `action` as its first event; the loop's exit code (0 when the program
// ended, 1 when the loop had to be stopped after 20 s).
inline int RunLoop(QObject* context, std::function<void()> action) {
    QTimer::singleShot(0, context, std::move(action));
    QTimer guard;  // a loop that never ends fails the test instead of hanging it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    return QApplication::exec();
}

}  // namespace qurel::qt
