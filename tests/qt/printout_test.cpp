// The printouts on a real printer (a PDF file), measured with the printout's font: every printing
// screen's grid filled with the longest names and the widest negative amounts its cells can hold.
// No two fields of a line overlap, and every amount and code prints whole with its sign. The PDFs are
// kept as screenshots/printouts/<name>.pdf for a look by eye.
#include <QDir>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "accounts/registry_printouts.h"
#include "common/printout.h"
#include "ledger/ledger_forms.h"
#include "qt/qt_desktop.h"
#include "statements/annual/operations.h"
#include "ui/form.h"
#include "ui/headless.h"
#include "ui/utf8.h"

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
        {"ledger", &ledger::LedgerPrintout(Edition::NoTax)},
        {"tax_ledger", &ledger::LedgerPrintout(Edition::Tax)},
        {"annual_income_statement", &statements::AnnualIncomeStatementPrintout(Edition::NoTax)},
        {"tax_annual_income_statement", &statements::AnnualIncomeStatementPrintout(Edition::Tax)},
        {"annual_balance_sheet", &statements::AnnualBalanceSheetPrintout(Edition::NoTax)},
        {"tax_annual_balance_sheet", &statements::AnnualBalanceSheetPrintout(Edition::Tax)},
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
        printer.setOutputFileName(folder + QStringLiteral("/%1.pdf").arg(QString::fromStdString(c.name)));
        RecordingDevice device(printer);
        PrintingDesktop desktop(device);
        PrintGrid(desktop, grid, d);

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

}  // namespace
}  // namespace qurel::qt
