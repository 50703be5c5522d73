/*
 * Turns grid rows into positioned text on the printer. PrintGrid asks for confirmation, prints the
 * title, then hands row after row to PrintRow, which shapes each cell through ApplyCellRule and
 * OverflowShift before fitting the row as a whole. The new-page handler calls PrintRow again for
 * the header, so it is set before the first print and cleared on success and failure alike.
 */
#include "common/printout.h"

#include <string_view>
#include <vector>

#include "ui/utf8.h"

namespace qurel {

std::string ApplyCellRule(const CellRule& rule, const std::string& cell) {
    std::size_t k = ui::Utf8Length(cell);
    std::size_t n = rule.n < 0 ? 0 : static_cast<std::size_t>(rule.n);
    if (rule.kind == CellRule::First) return k <= n ? cell : ui::Utf8Substr(cell, 0, n);
    if (k >= n) return cell;
    std::size_t run = rule.run < 0 ? 0 : static_cast<std::size_t>(rule.run);
    // With n = 8 and run = 5, "1200" gets 4 blanks and fills 8 characters, while "12" gets 5
    // rather than 6 and comes out 7 long.
    std::size_t blanks = std::min(run, n - k);
    return std::string(blanks, ' ') + cell;
}

int OverflowShift(const CellRule& rule, const std::string& cell, const ui::Printer& printer) {
    if (rule.kind != CellRule::Right) return 0;
    std::size_t k = ui::Utf8Length(cell);
    std::size_t n = rule.n < 0 ? 0 : static_cast<std::size_t>(rule.n);
    if (k <= n) return 0;
    // With n = 8, a text of 10 characters moves left by the printed width of its first 2.
    return printer.textWidth(ui::Utf8Substr(cell, 0, k - n));
}

namespace {

// The printer dialog: true when the user confirmed.
bool ShowPrinterDialog(ui::Desktop& desktop) {
    try {
        return desktop.printerDialog();
    } catch (const std::exception&) {
        return false;  // a dialog that fails counts as cancelled
    }
}

// A row's fields at their columns' positions, then fitted so that none runs into the next: a name is
// cut before the next field starts, an amount or code prints whole.
void PrintRow(ui::Printer& printer, const ui::Grid& grid, const PrintoutDescription& d, int row) {
    std::vector<ui::PrintField> fields;
    fields.reserve(d.columns.size());
    for (const auto& column : d.columns) {
        const std::string& cell = grid.text(row, column.gridCol);
        fields.push_back({column.x - OverflowShift(column.rule, cell, printer), ApplyCellRule(column.rule, cell),
                          column.rule.kind == CellRule::First});
    }
    // Fitting waits for the complete row, since a field's room depends on where the next one
    // starts after its overflow shift.
    ui::FitFields(fields, [&printer](std::string_view text) { return printer.textWidth(std::string(text)); });
    for (std::size_t i = 0; i < fields.size(); ++i) {
        printer.setCurrentX(fields[i].x);
        // Only the last field ends the line.
        printer.print(fields[i].text, i + 1 == fields.size());
    }
}

}  // namespace

void PrintGrid(ui::Desktop& desktop, const ui::Grid& grid, const PrintoutDescription& d) {
    if (!ShowPrinterDialog(desktop)) return;
    auto& printer = desktop.printer();
    printer.onNewPage = [&] {
        printer.setCurrentY(d.titleY);
        if (d.repeatHeader) PrintRow(printer, grid, d, 0);
    };
    try {
        printer.setCurrentY(d.titleY);
        printer.setCurrentX(d.titleX);
        printer.print(d.title, false);
        printer.setCurrentY(d.bodyY);
        int rows = grid.rows();
        for (int row = 0; row < rows; ++row) PrintRow(printer, grid, d, row);
        // The handler refers to this call's parameters and must not outlive them.
        printer.onNewPage = nullptr;
        printer.endDoc();
    } catch (...) {
        printer.onNewPage = nullptr;
        printer.abortDoc();
        throw;
    }
}

}  // namespace qurel
