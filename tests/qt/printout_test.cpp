// The printouts on a real printer (a PDF file), measured with the printout's font: every printing
// screen's grid filled with the longest names and the widest negative amounts its cells can hold.
// No two fields of a line overlap, and every amount and code prints whole with its sign. Then the
// monthly and month-by-month statements of both editions, printed from their screens after a user's
// road: the texts of each right-aligned column end at one edge on the page, and the monthly titles
// name their period. And an ordinary year of both editions, whose names print the characters their
// columns print of them. The text of every PDF reads back (pdftotext) as the texts printed. The PDFs
// are kept as screenshots/printouts/<name>.pdf for a look by eye.
#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounts/registry_printouts.h"
#include "app/system.h"
#include "screens/printout.h"
#include "ledger/ledger_forms.h"
#include "qt/qt_desktop.h"
#include "statements/annual/operations.h"
#include "statements/by_month/forms.h"
#include "books/engine/balance_sheet.h"
#include "statements/monthly/operations.h"
#include "ui/form.h"
#include "ui/headless.h"
#include "base/utf8.h"

namespace qurel::qt {
namespace {

// The Qt printer underneath, every text also noted with its place.
class RecordingDevice : public ui::PrinterDevice {
public:
    explicit RecordingDevice(QPrinter& printer) : qt_(printer) {}
    struct Text {
        int x, y;
        std::string text;
    };
    void beginDocument() override { qt_.beginDocument(); }
    void setTypeSize(double points) override { qt_.setTypeSize(points); }
    void drawText(int x, int y, const std::string& text) override {
        texts.push_back({x, y, text});
        qt_.drawText(x, y, text);
    }
    void newPage() override { qt_.newPage(); }
    void endDocument() override { qt_.endDocument(); }
    void abortDocument() override { qt_.abortDocument(); }
    int pageHeightTwips() const override { return qt_.pageHeightTwips(); }
    int lineHeightTwips() const override { return qt_.lineHeightTwips(); }
    int textWidthTwips(const std::string& text) const override { return qt_.textWidthTwips(text); }

    const QFont& font() const { return qt_.font(); }

    std::vector<Text> texts;

private:
    QtPrinterDevice qt_;
};

// A desktop whose printer dialog is confirmed and whose printer is the recording one.
class PrintingDesktop : public ui::HeadlessDesktop {
public:
    explicit PrintingDesktop(RecordingDevice& recording) : printer_(recording) {}
    bool printerDialog() override { return true; }
    ui::Printer& printer() override { return printer_; }

private:
    ui::Printer printer_;
};

// The text of a PDF as a user who searches or copies it gets it (pdftotext, of poppler-utils), without
// its blanks.
QString ReadBack(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf.toStdString() << ": " << reader.errorString().toStdString();
        return {};
    }
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// Every text printed (title, captions, codes, amounts) is found in the PDF's text as it was printed.
void ExpectReadsBack(const QString& pdf, const std::vector<RecordingDevice::Text>& texts) {
    const QString readBack = ReadBack(pdf);
    for (const auto& t : texts) {
        QString printed = QString::fromStdString(t.text);
        printed.removeIf([](QChar c) { return c.isSpace(); });
        EXPECT_TRUE(readBack.contains(printed)) << "\"" << t.text << "\" does not read back from " << pdf.toStdString();
    }
}

struct Case {
    std::string name;
    const PrintoutDescription* description;
};

std::vector<Case> Printouts() {
    return {
        {"balance_sheet_registry", &BalanceSheetRegistryPrintout()},
        {"income_statement_registry", &IncomeStatementRegistryPrintout()},
        {"tax_balance_sheet_registry", &TaxBalanceSheetRegistryPrintout()},
        {"tax_income_statement_registry", &TaxIncomeStatementRegistryPrintout()},
        {"ledger", &ledger::LedgerPrintout(books::Edition::NoTax)},
        {"tax_ledger", &ledger::LedgerPrintout(books::Edition::Tax)},
        {"annual_income_statement", &statements::AnnualIncomeStatementPrintout(books::Edition::NoTax)},
        {"tax_annual_income_statement", &statements::AnnualIncomeStatementPrintout(books::Edition::Tax)},
        {"annual_balance_sheet", &statements::AnnualBalanceSheetPrintout(books::Edition::NoTax)},
        {"tax_annual_balance_sheet", &statements::AnnualBalanceSheetPrintout(books::Edition::Tax)},
    };
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(Printouts, NoFieldRunsIntoTheNextAndAmountsPrintWholeWithTheirSign) {
    const QString folder = QStringLiteral(QUREL_SCREENSHOTS "/printouts");
    QDir().mkpath(folder);
    // What the cells can hold: a name longer than any column prints of it, the widest amount of the
    // entry checks, a realistic line of the balance sheet, codes of four digits.
    const std::vector<std::string> names = {"青色申告特別控除前の所得金額等の合計", "青色申告特別控除前", "現金"};
    const std::vector<std::string> amounts = {"-2,147,483,648", "-12,340,678", "0"};

    for (const auto& c : Printouts()) {
        SCOPED_TRACE(c.name);
        const PrintoutDescription& d = *c.description;
        int cols = 0;
        for (const auto& column : d.columns) cols = std::max(cols, column.gridCol + 1);
        ui::Grid grid(1 + static_cast<int>(names.size()), cols);
        for (const auto& column : d.columns) {
            grid.setText(0, column.gridCol, column.rule.kind == CellRule::First ? "勘定科目" : "金額");
            for (std::size_t r = 0; r < names.size(); ++r)
                grid.setText(static_cast<int>(r + 1), column.gridCol,
                             column.rule.kind == CellRule::First ? names[r] : amounts[r]);
        }

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder + QStringLiteral("/%1.pdf").arg(QString::fromStdString(c.name));
        printer.setOutputFileName(pdf);
        RecordingDevice device(printer);
        PrintingDesktop desktop(device);
        PrintGrid(desktop, grid, d);
        ExpectReadsBack(pdf, device.texts);

        std::map<int, std::vector<RecordingDevice::Text>> lines;
        for (const auto& t : device.texts)
            if (t.y >= d.bodyY) lines[t.y].push_back(t);
        ASSERT_EQ(lines.size(), names.size() + 1);
        for (auto& [y, texts] : lines) {
            SCOPED_TRACE("line at " + std::to_string(y));
            ASSERT_EQ(texts.size(), d.columns.size());
            // Each text's visible part, left to right.
            struct Ink {
                int start, end;
                std::string text;
            };
            std::vector<Ink> inks;
            for (const auto& t : texts) {
                std::string visible = Trimmed(t.text);
                if (visible.empty()) continue;
                int start = t.x + device.textWidthTwips(t.text.substr(0, t.text.find_first_not_of(' ')));
                inks.push_back({start, start + device.textWidthTwips(visible), visible});
            }
            std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.start < b.start; });
            for (std::size_t i = 0; i + 1 < inks.size(); ++i)
                EXPECT_LT(inks[i].end, inks[i + 1].start)
                    << "\"" << inks[i].text << "\" runs into \"" << inks[i + 1].text << "\"";
            // Every amount whole: the text of each right-rule column is the cell, sign and all.
            for (std::size_t i = 0; i < d.columns.size(); ++i) {
                if (d.columns[i].rule.kind != CellRule::Right) continue;
                int row = static_cast<int>(std::distance(lines.begin(), lines.find(y)));
                EXPECT_EQ(Trimmed(texts[i].text), grid.text(row, d.columns[i].gridCol));
            }
        }
    }
}

// ---- the statements printed from their screens -----------------------------------------------

// A running system whose printouts go, one PDF each, to the Qt printer through the recording device.
class PrintedScreens {
public:
    PrintedScreens() : printer_(QPrinter::HighResolution), device_(printer_), desktop_(device_) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        system_ = std::make_unique<Program>(desktop_, books::DataFolder{data_.path().toStdString()});
        system_->start();
    }

    System& system() { return *system_; }
    std::filesystem::path dataFolder() const { return data_.path().toStdString(); }

    void click(const std::string& form, const std::string& control) {
        ui::Control& c = system_->form(form).control(control);
        if (c.kind() == ui::ControlKind::Option) static_cast<ui::OptionButton&>(c).click();
        else system_->form(form).button(control).click();
    }
    void type(const std::string& form, const std::string& box, const std::string& text) {
        system_->forms.runEvent([&] { system_->form(form).textBox(box).type(text); });
    }
    void select(const std::string& form, const std::string& list, const std::string& item) {
        auto& l = system_->form(form).list(list);
        auto it = std::find(l.items.begin(), l.items.end(), item);
        ASSERT_NE(it, l.items.end()) << item;
        l.clickItem(static_cast<int>(it - l.items.begin()));
    }
    void answerSave(const std::string& path) { desktop_.saveAnswers.push_back(path); }

    // The texts a print button sent to the printer, in order, into screenshots/printouts/<name>.pdf.
    std::vector<RecordingDevice::Text> print(const std::string& form, const std::string& button, const std::string& name) {
        const QString folder = QStringLiteral(QUREL_SCREENSHOTS "/printouts");
        QDir().mkpath(folder);
        pdf_ = folder + QStringLiteral("/%1.pdf").arg(QString::fromStdString(name));
        printer_.setOutputFileName(pdf_);
        device_.texts.clear();
        click(form, button);
        return device_.texts;
    }
    // The PDF of the last print.
    const QString& pdf() const { return pdf_; }

    // Where a text drawn at x (twips) ends on the page, in the printer's device pixels.
    double rightEnd(const RecordingDevice::Text& t) {
        QFontMetricsF metrics(device_.font(), &printer_);
        return t.x * printer_.resolution() / 1440.0 + metrics.horizontalAdvance(QString::fromStdString(t.text));
    }
    double pixelsPerTwip() const { return printer_.resolution() / 1440.0; }

    std::vector<ui::HeadlessDesktop::Message> takeMessages() { return std::exchange(desktop_.messages, {}); }

private:
    QTemporaryDir data_;
    QString pdf_;
    QPrinter printer_;
    RecordingDevice device_;
    PrintingDesktop desktop_;
    std::unique_ptr<System> system_;
};

// A printout's title, its text read back from the PDF, and for each right-aligned column that the
// texts it printed (header, codes, amounts, "0") end at one place on the page, within a device pixel
// or two of rounding.
void CheckPrintout(PrintedScreens& screens, const std::vector<RecordingDevice::Text>& texts,
                   const PrintoutDescription& d, const std::string& title) {
    ASSERT_FALSE(texts.empty()) << "nothing printed";
    EXPECT_EQ(texts.front().text, title);
    ExpectReadsBack(screens.pdf(), texts);
    const std::size_t columns = d.columns.size();
    ASSERT_EQ((texts.size() - 1) % columns, 0u) << "every row prints every column";
    for (std::size_t i = 0; i < columns; ++i) {
        if (d.columns[i].rule.kind != CellRule::Right) continue;
        // The texts of the column that end leftmost and rightmost.
        const RecordingDevice::Text* left = nullptr;
        const RecordingDevice::Text* right = nullptr;
        for (std::size_t k = 1 + i; k < texts.size(); k += columns) {
            const auto& t = texts[k];
            if (Trimmed(t.text).empty()) continue;
            if (!left || screens.rightEnd(t) < screens.rightEnd(*left)) left = &t;
            if (!right || screens.rightEnd(t) > screens.rightEnd(*right)) right = &t;
        }
        ASSERT_TRUE(left) << "column " << i << " printed nothing";
        const double apart = screens.rightEnd(*right) - screens.rightEnd(*left);
        EXPECT_LE(apart, 2.5 * screens.pixelsPerTwip())
            << "column " << i << ": \"" << right->text << "\" ends " << apart << " px right of \"" << left->text << "\"";
    }
}

struct Road {
    std::vector<std::string> entryBoxes;  // date, debit, credit, amount, description
    std::string journal, post, journalMenu, ledgerButton;
};

Road RoadOf(books::Edition edition) {
    if (edition == books::Edition::Tax)
        return {{"Text1", "Text2", "Text3", "Text5", "Text6"}, "Form25", "Command2", "Command3", "Command1"};
    return {{"Text1", "Text2", "Text3", "Text4", "Text5"}, "form2", "Command1", "Command6", "Command5"};
}

// The README's first day on an empty data folder, to the journal screen with `entries` posted (date,
// debit, credit, amount, description each): the rates in the tax edition, the files, the openings of
// cash and 元入金 (1,000,000 each) and the registries saved.
void FirstDay(PrintedScreens& s, books::Edition edition, const std::vector<std::vector<std::string>>& entries) {
    const bool tax = edition == books::Edition::Tax;
    s.click("Form1", "Option2");
    s.click("Form1", "Command1");
    s.click("Form18", tax ? "Command2" : "Command1");
    if (tax) {
        s.type("Form19", "Text1", "10");
        s.click("Form19", "Command2");
        s.type("Form19", "Text2", "8");
        s.click("Form19", "Command7");
        // The journal file, made on the settings screen, then the registries.
        s.click("Form19", "Command4");
        s.answerSave((s.dataFolder() / "data03ca2.txt").string());
        s.click("Form22", "Command1");
        s.click("Form22", "Command2");
        for (const char* code : {"100", "620"}) {
            s.select("Form23", "List2", code);
            s.type("Form23", "Text2", "1,000,000");
            s.click("Form23", "Command2");
        }
        s.click("Form23", "Command8");
        s.click("Form23", "Command4");
        s.click("Form24", "Command2");
        s.click("Form19", "Command5");
    } else {
        s.click("Form13", "Command1");
        s.click("Form4", "Command2");
        for (const char* code : {"100", "620"}) {
            s.select("Form6", "List2", code);
            s.type("Form6", "Text2", "1,000,000");
            s.click("Form6", "Command3");
        }
        s.click("Form6", "Command5");
        s.click("Form6", "Command1");
        s.click("Form7", "Command6");
        s.click("Form13", "Command2");
    }
    const Road road = RoadOf(edition);
    for (const auto& entry : entries) {
        for (std::size_t i = 0; i < road.entryBoxes.size(); ++i) s.type(road.journal, road.entryBoxes[i], entry[i]);
        s.click(road.journal, road.post);
    }
    s.takeMessages();  // the journal file not there yet, on the no-tax edition's first opening
}

TEST(Printouts, MonthlyAndMonthByMonthStatementsOfBothEditions) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const bool tax = edition == books::Edition::Tax;
        const std::string tag = tax ? "tax_" : "";
        SCOPED_TRACE(tax ? "tax edition" : "no-tax edition");
        PrintedScreens s;
        // Amounts of every length: a large January sale, purchases, a refund that turns a line negative,
        // an October expense, so that "0" and long figures stand in one column.
        FirstDay(s, edition,
                 {{"105", "100", "700", "1,987,654,321", "売上"},
                  {"210", "720", "100", "123,456", "仕入"},
                  {"315", "810", "100", "-12,340", "通信費の戻り"},
                  {"1005", "860", "100", "5,000", "消耗品"}});
        s.click(RoadOf(edition).journal, RoadOf(edition).journalMenu);
        s.click(tax ? "Form19" : "Form13", tax ? "Command6" : "Command3");

        // October's income statement and balance sheet, then the income statement after the back
        // button, which shows no month's figures.
        const std::string menu = tax ? "Form29" : "Form9";
        const std::string income = tax ? "Form32" : "Form5", sheet = tax ? "Form33" : "Form12";
        const std::string incomePrint = tax ? "Command14" : "Command15", next = tax ? "Command13" : "Command14";
        s.click(menu, "Command2");
        s.click(income, "Command10");
        CheckPrintout(s, s.print(income, incomePrint, tag + "monthly_income_statement"),
                      statements::MonthlyIncomeStatementPrintout(edition), "月次損益計算書（1月～10月）");
        s.click(income, next);
        s.click(sheet, "Command11");
        CheckPrintout(s, s.print(sheet, "Command14", tag + "monthly_balance_sheet"),
                      statements::MonthEndBalanceSheetPrintout(edition), "月次貸借対照表（10月末）");
        s.click(sheet, "Command15");
        CheckPrintout(s, s.print(income, incomePrint, tag + "monthly_income_statement_reloaded"),
                      statements::MonthlyIncomeStatementPrintout(edition), "月次損益計算書");
        s.click(income, next);
        s.click(sheet, "Command1");

        // Month by month: every quarter, top to bottom.
        s.click(tax ? "Form19" : "Form13", tax ? "Command6" : "Command3");
        s.click(menu, "Command3");
        const std::string first = tax ? "Form34" : "Form8", second = tax ? "Form35" : "Form17";
        for (const char* button : tax ? std::vector<const char*>{"Command1", "Command2", "Command3", "Command4"}
                                      : std::vector<const char*>{"Command1", "Command6", "Command4", "Command7"})
            s.click(first, button);
        CheckPrintout(s, s.print(first, tax ? "Command6" : "Command3", tag + "month_by_month_first_half"),
                      statements::MonthByMonthPrintout(edition, statements::Half::First), "月次推移損益計算書（1月～6月）");
        s.click(first, tax ? "Command5" : "Command2");
        for (const char* button : tax ? std::vector<const char*>{"Command1", "Command2", "Command3", "Command4", "Command7"}
                                      : std::vector<const char*>{"Command1", "Command3", "Command5", "Command9"})
            s.click(second, button);
        CheckPrintout(s, s.print(second, tax ? "Command6" : "Command4", tag + "month_by_month_second_half"),
                      statements::MonthByMonthPrintout(edition, statements::Half::Second), "月次推移損益計算書（7月～12月）");
        for (const auto& m : s.takeMessages()) ADD_FAILURE() << "message on the way: " << m.text;
    }
}

// The lines of a PDF's text (pdftotext -layout), each as the words it shows.
std::vector<QStringList> ReadBackLines(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf.toStdString() << ": " << reader.errorString().toStdString();
        return {};
    }
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        lines.push_back(line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    return lines;
}

// Whether a line of the PDF shows `words` one after the other.
bool ShowsOnOneLine(const QString& pdf, const QStringList& words) {
    for (const QStringList& line : ReadBackLines(pdf))
        for (qsizetype i = 0; i + words.size() <= line.size(); ++i)
            if (line.mid(i, words.size()) == words) return true;
    return false;
}

// An ordinary year, as a user prints it: the README's first day with a year's sales and expenses, the
// cash ledger, the annual statements with the full blue-return deduction and the month-end balance
// sheet of December, kept as screenshots/printouts/ordinary_*.pdf beside the limit cases. Every name
// prints the count of characters its column prints of it: the income before the blue-return
// deduction under its code 630 with its figure, the sale's account in the cash ledger.
TEST(Printouts, AnOrdinaryYearPrintsTheNamesItsColumnsHold) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const bool tax = edition == books::Edition::Tax;
        const std::string tag = tax ? "ordinary_tax_" : "ordinary_";
        SCOPED_TRACE(tax ? "tax edition" : "no-tax edition");
        PrintedScreens s;
        FirstDay(s, edition,
                 {{"401", "100", "700", "1,500,000", "売上"},
                  {"520", "810", "100", "21,433", "電話代"},
                  {"1130", "920", "100", "200,000", "事務所家賃"}});
        const Road road = RoadOf(edition);
        const std::string ledger = tax ? "Form27" : "Form3";
        s.click(road.journal, road.ledgerButton);
        s.type(ledger, "Text1", "100");
        s.click(ledger, tax ? "Command3" : "Command1");
        auto texts = s.print(ledger, tax ? "Command1" : "Command4", tag + "cash_ledger");
        CheckPrintout(s, texts, ledger::LedgerPrintout(edition), "現金勘定");
        const QString sale = QString::fromStdString(s.system().form(ledger).grid().text(2, 2));
        EXPECT_EQ(sale, tax ? QStringLiteral("売上（雑収入含）") : QStringLiteral("売上（雑収入含む）"));
        EXPECT_TRUE(ShowsOnOneLine(s.pdf(), {QStringLiteral("401"), QStringLiteral("1"), sale}))
            << "the cash ledger does not show " << sale.toStdString() << " whole beside its entry";

        s.click(ledger, "Command2");
        const std::string menu = tax ? "Form29" : "Form9";
        const std::string annualIncome = tax ? "Form30" : "Form10", annualSheet = tax ? "Form31" : "Form11";
        s.click(tax ? "Form19" : "Form13", tax ? "Command6" : "Command3");
        s.click(menu, "Command1");
        s.click(annualIncome, "Command1");
        s.select(annualIncome, "List1", "650,000");
        CheckPrintout(s, s.print(annualIncome, "Command3", tag + "annual_income_statement"),
                      statements::AnnualIncomeStatementPrintout(edition), "年次損益計算書");
        s.click(annualIncome, "Command2");
        s.click(annualSheet, "Command1");
        CheckPrintout(s, s.print(annualSheet, "Command3", tag + "annual_balance_sheet"),
                      statements::AnnualBalanceSheetPrintout(edition), "年次貸借対照表");
        const auto& columns = books::BalanceSheetColumnsOf(edition);
        const QString income = QString::fromStdString(s.system().form(annualSheet).grid().text(24, columns.balance[1]));
        if (!tax) {
            EXPECT_EQ(income, QStringLiteral("1,278,567"));
        }
        ASSERT_FALSE(income.isEmpty());
        EXPECT_TRUE(ShowsOnOneLine(s.pdf(), {QStringLiteral("630"), QStringLiteral("青色申告特別控除前"), income}))
            << "the annual balance sheet does not show 630 青色申告特別控除前 " << income.toStdString();

        // December's month-end balance sheet, after December's income statement.
        s.click(annualSheet, "Command2");
        s.click(tax ? "Form19" : "Form13", tax ? "Command6" : "Command3");
        s.click(menu, "Command2");
        const std::string income12 = tax ? "Form32" : "Form5", sheet12 = tax ? "Form33" : "Form12";
        s.click(income12, "Command12");
        s.click(income12, tax ? "Command13" : "Command14");
        s.click(sheet12, "Command13");
        CheckPrintout(s, s.print(sheet12, "Command14", tag + "month_end_balance_sheet"),
                      statements::MonthEndBalanceSheetPrintout(edition), "月次貸借対照表（12月末）");
        EXPECT_TRUE(ShowsOnOneLine(s.pdf(), {QStringLiteral("630"), QStringLiteral("青色申告特別控除前"), income}))
            << "the month-end balance sheet does not show 630 青色申告特別控除前 " << income.toStdString();
        for (const auto& m : s.takeMessages()) ADD_FAILURE() << "message on the way: " << m.text;
    }
}

}  // namespace
}  // namespace qurel::qt
