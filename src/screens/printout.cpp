#include "screens/printout.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "base/utf8.h"

namespace qurel {

double PrintoutTypeSize(const PrintoutDescription& d, ui::Printer& printer) {
    const auto holds = [&] {
        const int blank = printer.textWidth(" ");
        for (const auto& name : d.columns) {
            if (name.rule.kind != CellRule::First) continue;
            // The position of the field after the name, if any.
            int next = -1;
            for (const auto& column : d.columns)
                if (column.x > name.x && (next < 0 || column.x < next)) next = column.x;
            if (next < 0) continue;
            std::string count;
            for (int i = 0; i < name.rule.n; ++i) count += "\u3000";
            if (name.x + printer.textWidth(count) + blank > next) return false;
        }
        return true;
    };
    for (double size : kPrintoutTypeSizes) {
        printer.setTypeSize(size);
        if (holds()) return size;
    }
    return kPrintoutTypeSizes[std::size(kPrintoutTypeSizes) - 1];
}

std::string ApplyCellRule(const CellRule& rule, const std::string& cell) {
    if (rule.kind == CellRule::Right) return cell;
    std::size_t n = rule.n < 0 ? 0 : static_cast<std::size_t>(rule.n);
    return Utf8Length(cell) <= n ? cell : Utf8Substr(cell, 0, n);
}

int RightEdge(const PrintColumn& column, const ui::Printer& printer) {
    return column.x + printer.textWidth(std::string(static_cast<std::size_t>(std::max(column.rule.n, 0)), '0'));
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

// A row's fields at their columns' positions (a Right field set to end at its edge), then fitted so
// that none runs into the next: a name is cut before the next field starts, an amount or code prints
// whole. `edges` holds each column's RightEdge.
void PrintRow(ui::Printer& printer, const ui::Grid& grid, const PrintoutDescription& d, const std::vector<int>& edges,
              int row) {
    std::vector<ui::PrintField> fields;
    fields.reserve(d.columns.size());
    for (std::size_t i = 0; i < d.columns.size(); ++i) {
        const auto& column = d.columns[i];
        std::string text = ApplyCellRule(column.rule, grid.text(row, column.gridCol));
        const bool right = column.rule.kind == CellRule::Right;
        const int x = right ? edges[i] - printer.textWidth(text) : column.x;
        fields.push_back({x, std::move(text), !right});
    }
    ui::FitFields(fields, [&printer](std::string_view text) { return printer.textWidth(std::string(text)); });
    for (std::size_t i = 0; i < fields.size(); ++i) {
        printer.setCurrentX(fields[i].x);
        printer.print(fields[i].text, i + 1 == fields.size());
    }
}

}  // namespace

void PrintGrid(ui::Desktop& desktop, const ui::Grid& grid, const PrintoutDescription& d) {
    if (!ShowPrinterDialog(desktop)) return;
    auto& printer = desktop.printer();
    PrintoutTypeSize(d, printer);
    std::vector<int> edges;
    for (const auto& column : d.columns) edges.push_back(RightEdge(column, printer));
    printer.onNewPage = [&] {
        printer.setCurrentY(d.titleY);
        if (d.repeatHeader) PrintRow(printer, grid, d, edges, 0);
    };
    try {
        printer.setCurrentY(d.titleY);
        printer.setCurrentX(d.titleX);
        printer.print(d.title, false);
        printer.setCurrentY(d.bodyY);
        int rows = grid.rows();
        for (int row = 0; row < rows; ++row) PrintRow(printer, grid, d, edges, row);
        printer.onNewPage = nullptr;
        printer.endDoc();
    } catch (...) {
        printer.onNewPage = nullptr;
        printer.abortDoc();
        throw;
    }
}

}  // namespace qurel
