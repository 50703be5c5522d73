// Every window of the program as a user meets it, on the screen this run is given (1366x768 and
// 1920x1080, see CMakeLists.txt): each edition is started, a registry gets the longest names, the
// journal gets entries with wide amounts and long descriptions, a ledger, the annual statements,
// January's monthly statements and the first quarter month by month are computed, every month of the
// monthly statements is pressed in turn, and then every form of the program is shown in turn; no
// journal or ledger grid scrolls sideways on the way. A click that leaves its screen open keeps the
// window's size and its buttons' places, and so does every text that a label of the window takes.
// Each window must pass the layout checks and is saved as screenshots/<screen>/<edition>/<form>.png
// for a look by eye.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/system.h"
#include "layout_checks.h"
#include "box_answerer.h"
#include "qt/qt_desktop.h"
#include "books/cp932.h"
#include "books/data_files.h"
#include "statements/monthly/forms.h"

namespace qurel::qt {
namespace {

// One step of a user: a click, a list choice or typed text, on a control of a form.
struct Step {
    enum Kind { Click, Select, Type } kind;
    std::string form, control, text;
};

Step Click(std::string form, std::string control) { return {Step::Click, std::move(form), std::move(control), {}}; }
Step Select(std::string form, std::string control, std::string item) {
    return {Step::Select, std::move(form), std::move(control), std::move(item)};
}
Step Type(std::string form, std::string control, std::string text) {
    return {Step::Type, std::move(form), std::move(control), std::move(text)};
}

// Long texts the screens take: a ten-character account name, a long description, amounts of ten
// digits and a negative one.
const std::string kLongName = "長期前払保険料等償却";
const std::string kLongDescription = "事務所家賃十二月分　大家株式会社へ振込手数料込";

std::vector<Step> Entries(const std::string& journal, const std::vector<std::string>& boxes, const std::string& ok,
                          const std::string& freeCode) {
    struct Entry {
        std::string date, debit, credit, amount, description;
    };
    const std::vector<Entry> entries = {
        {"105", "100", "700", "1,987,654,321", "売上"},
        {"110", "720", "100", "1,234,567", kLongDescription},
        {"1231", "810", "100", "-123,456,789", "通信費の戻り"},
        {"1231", freeCode, "100", "12,345", kLongDescription},
    };
    std::vector<Step> steps;
    for (const auto& e : entries) {
        const std::string texts[] = {e.date, e.debit, e.credit, e.amount, e.description};
        for (std::size_t i = 0; i < boxes.size(); ++i) steps.push_back(Type(journal, boxes[i], texts[i]));
        steps.push_back(Click(journal, ok));
    }
    return steps;
}

template <class... Parts>
std::vector<Step> Join(Parts&&... parts) {
    std::vector<Step> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

std::vector<Step> NoTaxTour() {
    return Join(std::vector<Step>{Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command1"),
                                  Select("Form6", "List1", "460"), Type("Form6", "Text1", kLongName),
                                  Click("Form6", "Command2"), Select("Form6", "List2", "100"),
                                  Type("Form6", "Text2", "1,000,000"), Click("Form6", "Command3"),
                                  Click("Form6", "Command5"), Click("Form7", "Command4")},
                Entries("form2", {"Text1", "Text2", "Text3", "Text4", "Text5"}, "Command1", "460"),
                std::vector<Step>{Type("Form3", "Text1", "100"), Click("Form3", "Command1"),
                                  Click("Form13", "Command3"), Click("Form9", "Command1"),
                                  Click("Form10", "Command1"), Click("Form10", "Command2"),
                                  Click("Form11", "Command1"), Click("Form9", "Command2"), Click("Form5", "Command1"),
                                  Click("Form9", "Command3"), Click("Form8", "Command1"),
                                  Click("Form8", "Command6")});
}

std::vector<Step> TaxTour() {
    return Join(std::vector<Step>{Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command2"),
                                  Type("Form19", "Text1", "10"), Click("Form19", "Command2"),
                                  Type("Form19", "Text2", "8"), Click("Form19", "Command7"),
                                  Select("Form23", "List1", "470"), Type("Form23", "Text1", kLongName),
                                  Click("Form23", "Command1"), Select("Form23", "List2", "100"),
                                  Type("Form23", "Text2", "1,000,000"), Click("Form23", "Command2"),
                                  Click("Form23", "Command8"), Click("Form24", "Command5")},
                Entries("Form25", {"Text1", "Text2", "Text3", "Text5", "Text6"}, "Command2", "470"),
                std::vector<Step>{Click("Form25", "Command1"), Type("Form27", "Text1", "100"),
                                  Click("Form27", "Command3"), Click("Form19", "Command6"),
                                  Click("Form29", "Command1"), Click("Form30", "Command1"),
                                  Click("Form30", "Command2"), Click("Form31", "Command1"),
                                  Click("Form29", "Command2"), Click("Form32", "Command1"),
                                  Click("Form29", "Command3"), Click("Form34", "Command1"),
                                  Click("Form34", "Command2"),
                                  Click("Form34", "Command5"), Click("Form35", "Command3")});
}

void Perform(System& system, const Step& step) {
    SCOPED_TRACE(step.form + "." + step.control);
    ui::Form& form = system.form(step.form);
    switch (step.kind) {
    case Step::Click: {
        ui::Control& control = form.control(step.control);
        if (control.kind() == ui::ControlKind::Option) static_cast<ui::OptionButton&>(control).click();
        else form.button(step.control).click();
        break;
    }
    case Step::Select: {
        ui::ListBox& list = form.list(step.control);
        auto it = std::find(list.items.begin(), list.items.end(), step.text);
        ASSERT_NE(it, list.items.end()) << step.text;
        list.clickItem(static_cast<int>(it - list.items.begin()));
        break;
    }
    case Step::Type: system.forms.runEvent([&] { form.textBox(step.control).type(step.text); }); break;
    }
}

// Where a window stands for a user who aims at its buttons: its size and each button's place in it.
struct ButtonPlaces {
    QSize size;
    std::map<std::string, QPoint> buttons;
    bool operator==(const ButtonPlaces&) const = default;
};

ButtonPlaces PlacesOf(const QWidget& window) {
    ButtonPlaces places{window.size(), {}};
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) places.buttons[button->objectName().toStdString()] = button->mapTo(&window, QPoint());
    return places;
}

std::string Describe(const ButtonPlaces& places) {
    std::string out = std::to_string(places.size.width()) + "x" + std::to_string(places.size.height());
    for (const auto& [name, at] : places.buttons)
        out += " " + name + "@" + std::to_string(at.x()) + "," + std::to_string(at.y());
    return out;
}

// A click that leaves its screen open (a computation filling the grid, a posting, a ledger) keeps the
// window's size and every button where the user saw it, so the next click lands where it aims.
void PerformInPlace(System& system, QtDesktop& desktop, const Step& step) {
    QApplication::processEvents();
    const QWidget* window = step.kind == Step::Click ? desktop.window(step.form) : nullptr;
    const bool shown = window && window->isVisible();
    const ButtonPlaces before = shown ? PlacesOf(*window) : ButtonPlaces{};
    Perform(system, step);
    QApplication::processEvents();
    window = desktop.window(step.form);
    if (!shown || !window || !window->isVisible() || !system.form(step.form).visible()) return;
    const ButtonPlaces after = PlacesOf(*window);
    EXPECT_TRUE(before == after) << step.form << "." << step.control << " moved the window's buttons\n  before: "
                             << Describe(before) << "\n  after:  " << Describe(after);
}

// The monthly statements of an edition and the buttons that lead between them.
struct MonthlyScreens {
    std::string incomeStatement, nextPage, balanceSheet, back;
};

// Every month in turn, as the screens invite it: the month on the income statement, the next page,
// the same month on the balance sheet, back (but after December). Each screen shows the month's note or prompt; its size
// and its buttons' places are those of every other month.
void WalkTheMonths(System& system, QtDesktop& desktop, const MonthlyScreens& s) {
    std::map<std::string, std::pair<int, ButtonPlaces>> first;  // by screen: the first month and its places
    auto same = [&](const std::string& form, int month) {
        QApplication::processEvents();
        const ButtonPlaces places = PlacesOf(*desktop.window(form));
        auto [it, fresh] = first.try_emplace(form, month, places);
        EXPECT_TRUE(fresh || it->second.second == places)
            << form << " moved its buttons between month " << it->second.first << " and month " << month
            << "\n  month " << it->second.first << ": " << Describe(it->second.second) << "\n  month " << month
            << ": " << Describe(places);
    };
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        PerformInPlace(system, desktop, Click(s.incomeStatement, statements::MonthlyIncomeStatementButton(month)));
        same(s.incomeStatement, month);
        Perform(system, Click(s.incomeStatement, s.nextPage));
        same(s.balanceSheet, month);
        PerformInPlace(system, desktop, Click(s.balanceSheet, statements::MonthEndBalanceSheetButton(month)));
        // December's statements stay on the screens, for their pictures.
        if (month < 12) Perform(system, Click(s.balanceSheet, s.back));
    }
}

// Each text that a label of a shown form can take, in turn: the window keeps its size and its buttons'
// places.
void EachCaptionInPlace(System& system, QtDesktop& desktop, ui::Form& form) {
    QWidget* window = desktop.window(form.name());
    QApplication::processEvents();
    const ButtonPlaces before = PlacesOf(*window);
    for (const auto& control : form.controls()) {
        if (control->kind() != ui::ControlKind::Label) continue;
        auto& label = static_cast<ui::Label&>(*control);
        const std::string shown = label.caption;
        for (const auto& caption : label.captions) {
            system.forms.runEvent([&] { label.caption = caption; });
            QApplication::processEvents();
            const ButtonPlaces now = PlacesOf(*window);
            EXPECT_TRUE(now == before) << form.name() << "." << label.name() << " showing \"" << caption
                                       << "\" moved the window's buttons\n  before: " << Describe(before)
                                       << "\n  now:    " << Describe(now);
        }
        system.forms.runEvent([&] { label.caption = shown; });
    }
}

// The journal and ledger screens of an edition: their grids of descriptions never scroll sideways.
std::vector<std::string> JournalAndLedger(const std::string& edition) {
    return edition == "notax" ? std::vector<std::string>{"form2", "Form3"} : std::vector<std::string>{"Form25", "Form27"};
}

// Each of `forms` that is on the screen shows every column of its grids without scrolling sideways.
void NoGridScrollsSideways(System& system, const QtDesktop& desktop, const std::vector<std::string>& forms,
                           const std::string& after) {
    for (const auto& name : forms) {
        if (!system.form(name).visible() || !desktop.window(name)) continue;
        for (const auto& fault : SidewaysFaults(desktop, system.form(name)))
            ADD_FAILURE() << name << " after " << after << ": " << fault;
    }
}

class Screens : public testing::TestWithParam<const char*> {};

TEST_P(Screens, EveryWindowFitsTheScreenAndShowsItsTextsWhole) {
    const std::string edition = GetParam();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize size = screen->size();
    const QString folder = QStringLiteral(QUREL_SCREENSHOTS "/%1x%2/%3")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(QString::fromStdString(edition));
    QDir().mkpath(folder);

    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);

    // Message boxes (a computation's notes, a missing file) are answered and noted.
    BoxAnswerer answers;

    // Long descriptions posted and shown in the ledger keep every amount column in sight.
    for (const Step& step : edition == "notax" ? NoTaxTour() : TaxTour()) {
        PerformInPlace(system, desktop, step);
        NoGridScrollsSideways(system, desktop, JournalAndLedger(edition), step.form + "." + step.control);
    }
    // The monthly statements from the statements menu, every month in turn.
    const std::string menu = edition == "notax" ? "Form9" : "Form29";
    for (ui::Form* form : std::vector<ui::Form*>(system.forms.visibleForms())) system.forms.runEvent([&] { form->hide(); });
    system.forms.runEvent([&] { system.form(menu).show(); });
    Perform(system, Click(menu, "Command2"));
    WalkTheMonths(system, desktop,
                  edition == "notax" ? MonthlyScreens{"Form5", "Command14", "Form12", "Command15"}
                                     : MonthlyScreens{"Form32", "Command13", "Form33", "Command15"});

    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        system.forms.runEvent([&] {
            for (ui::Form* form : std::vector<ui::Form*>(system.forms.visibleForms())) form->hide();
            system.form(name).show();
        });
        QWidget* window = desktop.window(name);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        for (const auto& fault : LayoutFaults(desktop, system.form(name))) ADD_FAILURE() << fault;
        NoGridScrollsSideways(system, desktop, JournalAndLedger(edition), "showing " + name);
        EachCaptionInPlace(system, desktop, system.form(name));
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/%1.png").arg(QString::fromStdString(name))));
        // Under a real window manager (QT_QPA_PLATFORM=xcb) the whole screen shows the frame and the place.
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            QEventLoop settle;
            QTimer::singleShot(300, &settle, &QEventLoop::quit);
            settle.exec();
            screen->grabWindow(0).save(folder + QStringLiteral("/%1-screen.png").arg(QString::fromStdString(name)));
        }
    }
    for (const auto& text : answers.texts) std::cout << "message on the way: " << text << "\n";
    desktop.dropWindows();
}

INSTANTIATE_TEST_SUITE_P(Editions, Screens, testing::Values("notax", "tax"));

// A balance-sheet registry reached through its buttons, as on the first day, keeps every column in
// sight while the user types names and opening balances: the window keeps the width it opened with,
// and the grid fits it without a scrollbar over its last row.
TEST_P(Screens, ARegistryShowsEveryColumnAsBalancesAreTyped) {
    const bool tax = std::string(GetParam()) == "tax";
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;
    const std::string registry = tax ? "Form23" : "Form6";
    std::vector<Step> road = {Click("Form1", "Option2"), Click("Form1", "Command1")};
    for (const Step& step : tax ? std::vector<Step>{Click("Form18", "Command2"), Click("Form19", "Command4"),
                                                    Click("Form22", "Command2")}
                                : std::vector<Step>{Click("Form18", "Command1"), Click("Form13", "Command1"),
                                                    Click("Form4", "Command2")})
        road.push_back(step);
    road.push_back(Select(registry, "List1", tax ? "470" : "460"));
    road.push_back(Type(registry, "Text1", kLongName));
    road.push_back(Click(registry, tax ? "Command1" : "Command2"));
    for (const char* code : {"100", "620", "110", "400"}) {
        road.push_back(Select(registry, "List2", code));
        road.push_back(Type(registry, "Text2", "-123,456,789"));
        road.push_back(Click(registry, tax ? "Command2" : "Command3"));
    }
    for (const Step& step : road) {
        PerformInPlace(system, desktop, step);
        if (!system.form(registry).visible()) continue;
        for (const auto& fault : ColumnFaults(desktop, system.form(registry)))
            ADD_FAILURE() << "after " << step.form << "." << step.control << ": " << fault;
    }
    ASSERT_TRUE(system.form(registry).visible());
    EXPECT_EQ(system.form(registry).grid().text(1, tax ? 3 : 2), "-123,456,789");
    for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
    desktop.dropWindows();
}

// A registration shows the row it wrote: in each registry a row below the fold scrolls into view, so
// that the user sees the balance or the name arrive (元入金 on row 23 of the balance sheet, the free
// line of code 1100 on line 41 of the income statement).
TEST_P(Screens, ARegistrationScrollsItsRowIntoView) {
    const bool tax = std::string(GetParam()) == "tax";
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;
    struct Registration {
        std::vector<Step> steps;
        std::string form;
        int row, col;
        std::string text;
    };
    const std::vector<Step> road =
        tax ? std::vector<Step>{Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command2"),
                                Click("Form19", "Command4"), Click("Form22", "Command2")}
            : std::vector<Step>{Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command1"),
                                Click("Form13", "Command1"), Click("Form4", "Command2")};
    const std::vector<Registration> registrations =
        tax ? std::vector<Registration>{
                  {{Select("Form23", "List2", "620"), Type("Form23", "Text2", "1,000,000"), Click("Form23", "Command2")},
                   "Form23", 23, 7, "1,000,000"},
                  {{Click("Form23", "Command4"), Select("Form24", "List2", "1100"), Type("Form24", "Text1", kLongName),
                    Click("Form24", "Command1")},
                   "Form24", 41, 1, kLongName}}
            : std::vector<Registration>{
                  {{Select("Form6", "List2", "620"), Type("Form6", "Text2", "1,000,000"), Click("Form6", "Command3")},
                   "Form6", 23, 5, "1,000,000"},
                  {{Click("Form6", "Command1"), Select("Form7", "List1", "1100"), Type("Form7", "Text1", kLongName),
                    Click("Form7", "Command1")},
                   "Form7", 41, 1, kLongName}};
    for (const Step& step : road) Perform(system, step);
    for (const auto& r : registrations) {
        SCOPED_TRACE(r.form);
        for (const Step& step : r.steps) Perform(system, step);
        QApplication::processEvents();
        ASSERT_EQ(system.form(r.form).grid().text(r.row, r.col), r.text);
        auto* view = qobject_cast<QTableView*>(desktop.widget(r.form, "MSFlexGrid1"));
        ASSERT_NE(view, nullptr);
        const QRect cell = view->visualRect(view->model()->index(r.row - 1, r.col));
        EXPECT_TRUE(view->viewport()->rect().contains(cell))
            << "row " << r.row << " stands at " << cell.y() << " in a view " << view->viewport()->height() << " high";
    }
    for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
    desktop.dropWindows();
}

// The tax edition's first day on an empty home: the settings screen's file creation opens its Save
// dialog in the data folder (~/qurel/, made for it), so the journal file saved where the dialog opens
// is the one the journal screen opens over.
TEST(FirstDay, TheSaveDialogOpensInTheDataFolderOnAnEmptyHome) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    struct RestoreHome {
        QByteArray value;
        ~RestoreHome() { qputenv("HOME", value); }
    } restore{oldHome};
    const books::DataFolder data = books::DataFolder::Default();
    ASSERT_EQ(data.dir.string(), (home.path() + QStringLiteral("/qurel")).toStdString());

    QtDesktop desktop;
    Program system(desktop, data);
    desktop.setResources(system.resources);
    BoxAnswerer answers;
    for (const Step& step : {Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command2"),
                             Click("Form19", "Command4")})
        Perform(system, step);

    QString opened;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&opened] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = dialog->directory().absolutePath();
        // The user types the file's name alone, as the README's first day says.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(QStringLiteral("data03ca2.txt"));
        else dialog->selectFile(QStringLiteral("data03ca2.txt"));
        static_cast<QDialog*>(dialog)->accept();
    });
    timer.start(10);
    Perform(system, Click("Form22", "Command1"));
    timer.stop();

    EXPECT_EQ(opened.toStdString(), data.dir.string());
    EXPECT_TRUE(std::filesystem::is_regular_file(data.file(books::files::taxJournal)));
    Perform(system, Click("Form22", "Command3"));
    Perform(system, Click("Form19", "Command5"));
    EXPECT_TRUE(system.form("Form25").visible()) << "the journal screen opens over the file saved";
    for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
    desktop.dropWindows();
}

// The journal screen as a user opens it on each start: the edition from the edition choice, then the
// journal button of its menu.
struct JournalRoad {
    std::vector<Step> open;
    std::string journal, help, helpLabel;
    std::vector<std::string> boxes;
    std::string ok;
    std::string_view file;
};

JournalRoad RoadTo(const std::string& edition) {
    const std::vector<Step> start = {Click("Form1", "Option2"), Click("Form1", "Command1")};
    if (edition == "notax")
        return {Join(start, std::vector<Step>{Click("Form18", "Command1"), Click("Form13", "Command2")}),
                "form2",
                "Form16",
                "Label4",
                {"Text1", "Text2", "Text3", "Text4", "Text5"},
                "Command1",
                books::files::journal};
    return {Join(start, std::vector<Step>{Click("Form18", "Command2"), Click("Form19", "Command5")}),
            "Form25",
            "Form26",
            "Label7",
            {"Text1", "Text2", "Text3", "Text5", "Text6"},
            "Command2",
            books::files::taxJournal};
}

// The journal window opens at one size whatever the journal holds: on the first day, over an empty
// journal, and on the next, with a description longer than any the screen takes on file. Its
// description column has room for as many full-width characters as the edition's help page says a
// description takes, and the long description reads whole under the pointer.
TEST_P(Screens, TheJournalWindowKeepsItsSizeWhateverTheJournalHolds) {
    const std::string edition = GetParam();
    const JournalRoad road = RoadTo(edition);
    QTemporaryDir data;
    const books::DataFolder folder{data.path().toStdString()};
    std::ofstream(folder.file(road.file)) << "";  // the first day's file creation leaves the journal empty
    const std::string description =
        "事務所家賃十二月分　大家株式会社へ振込手数料込みの支払い　来月分の前払家賃と契約更新料を含む";

    std::vector<int> widths;
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        QtDesktop desktop;
        Program system(desktop, folder);
        desktop.setResources(system.resources);
        BoxAnswerer answers;
        for (const Step& step : road.open) Perform(system, step);
        QApplication::processEvents();
        ASSERT_TRUE(system.form(road.journal).visible());
        const QWidget* window = desktop.window(road.journal);
        ASSERT_NE(window, nullptr);
        widths.push_back(window->width());

        // "摘要欄の文字数は、全角で22文字までです。"
        const QString help = QString::fromStdString(system.form(road.help).label(road.helpLabel).caption);
        const qsizetype digits = help.indexOf(QStringLiteral("全角で")) + 3;
        const int chars = help.mid(digits, help.indexOf(QStringLiteral("文字"), digits) - digits).toInt();
        ASSERT_GE(chars, 20) << help.toStdString();
        auto* view = qobject_cast<QTableView*>(desktop.widget(road.journal, "MSFlexGrid1"));
        ASSERT_NE(view, nullptr);
        const int column = edition == "notax" ? 7 : 9;
        EXPECT_GE(view->columnWidth(column), view->fontMetrics().horizontalAdvance(QString(chars, QChar(u'全'))))
            << "room for a description of " << chars << " full-width characters";
        for (const auto& fault : LayoutFaults(desktop, system.form(road.journal))) ADD_FAILURE() << fault;

        if (day == 1) {
            const std::string texts[] = {"1231", "720", "100", "12,345", description};
            for (std::size_t i = 0; i < road.boxes.size(); ++i) Perform(system, Type(road.journal, road.boxes[i], texts[i]));
            Perform(system, Click(road.journal, road.ok));
        } else {
            const QModelIndex cell = view->model()->index(0, column);
            EXPECT_EQ(view->model()->data(cell).toString().toStdString(), description);
            EXPECT_EQ(view->model()->data(cell, Qt::ToolTipRole).toString().toStdString(), description);
        }
        for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
        desktop.dropWindows();
    }
    EXPECT_EQ(widths[1], widths[0]) << "the window's width on the first day and on the next";
}

// The journal shows the row that a posting, a recall or a correction touched, wherever the grid
// stood: posting #41 of 40 scrolls down to it, the recall of entry 5 back up, and the correction of
// entry 5 back to it after the user scrolled away. While the correction is pending the mode label
// reads 「修正仕訳」; the window with it is saved as screenshots/<screen>/<edition>/<journal>-correction.png.
TEST_P(Screens, TheJournalShowsTheRowItTouched) {
    const std::string edition = GetParam();
    const bool tax = edition == "tax";
    const JournalRoad road = RoadTo(edition);
    QTemporaryDir data;
    const books::DataFolder folder{data.path().toStdString()};
    std::string journal;
    for (int n = 1; n <= 40; ++n)
        journal += std::to_string(n) + (tax ? "\t110\t720\t仕入金額\t課税\t100\t現金\t不課税\t5,400\t仕入\r\n"
                                            : "\t110\t810\t交通費\t100\t現金\t3,000\t電車\r\n");
    std::ofstream(folder.file(road.file), std::ios::binary) << books::ToCp932(journal).value();
    std::ofstream(folder.file(tax ? books::files::taxCounter : books::files::counter), std::ios::binary) << "41\r\n";

    QtDesktop desktop;
    Program system(desktop, folder);
    desktop.setResources(system.resources);
    BoxAnswerer answers;
    for (const Step& step : road.open) Perform(system, step);
    QApplication::processEvents();
    auto* view = qobject_cast<QTableView*>(desktop.widget(road.journal, "MSFlexGrid1"));
    auto* mode = qobject_cast<QLabel*>(desktop.widget(road.journal, "Label16"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(mode, nullptr);
    auto inView = [&](int row) {
        QApplication::processEvents();
        EXPECT_EQ(view->model()->data(view->model()->index(row - 1, 0)).toString().toStdString(), std::to_string(row));
        const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
        return view->viewport()->rect().contains(cell);
    };
    const std::string recallBox = tax ? "Text8" : "Text7";
    const std::string recall = tax ? "Command4" : "Command2";
    const std::string store = tax ? "Command5" : "Command1";
    const std::string none = tax ? "***" : "";

    const std::string posting[] = {"120", "100", "700", "5,000", "売上"};
    for (std::size_t i = 0; i < road.boxes.size(); ++i) Perform(system, Type(road.journal, road.boxes[i], posting[i]));
    Perform(system, Click(road.journal, road.ok));
    EXPECT_TRUE(inView(41)) << "posting #41";

    Perform(system, Type(road.journal, recallBox, "5"));
    Perform(system, Click(road.journal, recall));
    EXPECT_TRUE(inView(5)) << "the recall of entry 5";
    EXPECT_EQ(mode->text().toStdString(), "修正仕訳");
    for (const auto& fault : LayoutFaults(desktop, system.form(road.journal))) ADD_FAILURE() << fault;
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString shots = QStringLiteral(QUREL_SCREENSHOTS "/%1x%2/%3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(QString::fromStdString(edition));
    QDir().mkpath(shots);
    EXPECT_TRUE(desktop.window(road.journal)
                    ->grab()
                    .save(shots + QStringLiteral("/%1-correction.png").arg(QString::fromStdString(road.journal))));

    view->scrollToBottom();
    Perform(system, Type(road.journal, road.boxes[3], "5,500"));
    Perform(system, Click(road.journal, store));
    EXPECT_TRUE(inView(5)) << "the correction of entry 5";
    EXPECT_EQ(mode->text().toStdString(), none);
    EXPECT_EQ(system.form(road.journal).grid().text(5, tax ? 8 : 6), "5,500");
    for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
    desktop.dropWindows();
}

// The lines a message box shows its text in, each as wrapped at the width of its label.
std::vector<QString> MessageLines(const QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label ? ShownLines(label) : std::vector<QString>();
}

// A file chosen in the Save dialog that exists already is asked about once, in the program's own
// question box and words, which wraps between phrases: whatever the length of its path, the question
// never breaks the word 置き換える. (Paths of many lengths move the box's line ends across the text.)
TEST(SaveDialog, AnExistingFileIsAskedAboutOnceWithoutAWordBroken) {
    QTemporaryDir home;
    for (int length = 1; length <= 16; ++length) {
        const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / std::string(length, 'q');
        std::filesystem::create_directories(folder);
        const std::filesystem::path existing = folder / "data03ca2.txt";
        std::ofstream(existing) << "";
        SCOPED_TRACE(existing.string());

        QtDesktop desktop;
        Program system(desktop, books::DataFolder{folder});
        desktop.setResources(system.resources);
        for (const Step& step : {Click("Form1", "Option2"), Click("Form1", "Command1"), Click("Form18", "Command2"),
                                 Click("Form19", "Command4")})
            Perform(system, step);
        std::vector<QString> texts;
        std::vector<std::vector<QString>> shown;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->selectFile(QString::fromStdString(existing.string()));
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.push_back(WithoutPhraseMarks(box->text()));
                shown.push_back(MessageLines(*box));
                box->reject();  // no: the file stays
            }
        });
        timer.start(5);
        Perform(system, Click("Form22", "Command1"));
        timer.stop();

        ASSERT_EQ(texts.size(), 1u) << "one question";
        EXPECT_EQ(texts[0].toStdString(), "「" + existing.string() +
                                              "」は既にあります。置き換えると、このファイルの今の内容は消えます。"
                                              "置き換えますか？");
        EXPECT_GT(shown[0].size(), 1u) << "the question wraps in its box";
        QString whole;
        for (const QString& line : shown[0]) {
            const qsizetype start = whole.size();
            whole += line;
            for (qsizetype word = whole.indexOf(QStringLiteral("置き換え")); word >= 0;
                 word = whole.indexOf(QStringLiteral("置き換え"), word + 1))
                EXPECT_FALSE(start > word && start < word + 4) << "置き換える is broken before: " << line.toStdString();
        }
        EXPECT_EQ(whole, texts[0]) << "the question shows whole";
        desktop.dropWindows();
    }
}

}  // namespace
}  // namespace qurel::qt
