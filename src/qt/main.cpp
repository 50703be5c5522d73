// qurel: the bookkeeping program on the desktop.
#include <QApplication>
#include <QCommandLineParser>

#include <exception>
#include <string>

#include "app/system.h"
#include "qt/qt_desktop.h"
#include "ui/error.h"

int main(int argc, char** argv) {
    qurel::qt::UseJapaneseLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qurel"));
    QApplication::setFont(qurel::qt::WindowFont());
    // Without the translation the standard dialogs speak English; the program still runs.
    if (!qurel::qt::LoadQtJapanese(app)) qWarning("Qt's Japanese translation (qtbase_ja.qm) is not installed");
    // Closing a window is answered by its form; the program ends when the forms say so.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("データフォルダー (既定: ~/qurel)"),
                                  QStringLiteral("DIR"));
    parser.addOption(dataOption);
    parser.process(app);

    qurel::books::DataFolder data = qurel::books::DataFolder::Default();
    if (parser.isSet(dataOption)) data.dir = parser.value(dataOption).toStdString();

    qurel::qt::QtDesktop desktop;
    try {
        qurel::Program system(desktop, data);
        // The windows go before the forms they show.
        struct DropWindows {
            qurel::qt::QtDesktop& desktop;
            ~DropWindows() { desktop.dropWindows(); }
        } dropWindows{desktop};
        desktop.setResources(system.resources);
        try {
            system.start();
        } catch (const qurel::ui::ProgramEnd&) {
            return 0;
        }
        if (system.forms.visibleForms().empty()) return 0;
        desktop.quitWhenNoWindow = true;
        return QApplication::exec();
    } catch (const std::exception& e) {
        // The windows are gone by now; the box stands alone.
        desktop.messageBox(std::string("プログラムを開始できません。\n") + e.what(), "エラー");
        return 1;
    }
}
