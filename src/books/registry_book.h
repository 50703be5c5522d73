#pragma once
// A registry of accounts in the books (a balance-sheet or income-statement registry of an edition):
// its file, its table of cells and what the running system knows of it beside the cells, with the
// rules of how its file is loaded into it, how a registration writes it and how a save rewrites the
// file from it. Nothing here knows which column holds what: the accounts give the table a registry is
// born as (the default chart under the registry screen's headers), map a registration's boxes and
// lists to its cells and compute the cells that a save writes first (the balance sheet's totals).
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell_table.h"
#include "books/books_version.h"
#include "books/data_files.h"
#include "books/edition.h"
#include "books/table_book.h"
#include "books/table_file.h"
#include "books/table_watch.h"

namespace qurel::books {

// The registry as the running system holds it. What it holds changes only through the functions
// below (the loads, a registration, a save); everyone else reads it.
class RegistryBook : public TableBook {
public:
    RegistryBook(Edition edition, Registry registry, CellTable born);

    Edition edition() const { return edition_; }
    Registry registry() const { return registry_; }
    // The table (TableBook::table): the header row (the registry screen's headers, which no file
    // holds) and the registry's rows: born as the default chart, then what the loads, the
    // registrations and the saves make of it. The registry screen's grid shows it read-only. Its file
    // is the registry's (files::RegistryFile).
    // The edition's start took the registry's file up: the edition's books are in use, so a registry
    // file replaced on disk is taken up again (a run starts one edition).
    bool started() const { return started_; }
    // A registration since the last load or save: the table holds what its file does not.
    bool unsaved() const { return unsaved_; }

private:
    friend CellTable RegistryFileChart(const RegistryBook& book, const DataFolder& data, const TableText& read);
    friend void TakeUpRegistryFile(RegistryBook& book, DataFolder& data, const TableText& read,
                                   bool keepRegistrations);
    friend void StartRegistry(RegistryBook& book, DataFolder& data, const TableText& read);
    friend void Register(RegistryBook& book, const std::vector<CellWrite>& cells);
    friend bool SaveRegistry(BookWrite<RegistryBook>&& write, DataFolder& data, const std::vector<CellWrite>& cells);

    Edition edition_;
    Registry registry_;
    // The table as the registry was born: every load starts from its rows.
    CellTable born_;
    bool started_ = false;
    bool unsaved_ = false;
    // The cells that the registrations since the last load or save wrote.
    std::set<std::pair<int, int>> registered_;
};

// ---- the registry's file ---------------------------------------------------------------------

// The chart that a registry's file gives, the one rule of it for the registry's loads and for every
// reader of the file beside them (the statements take their layouts from it): the file checked
// against the registry's table, no line beyond the table's last row and no text beyond its last
// column (CheckTableFits; the failure names the file in the data folder), then the table the registry
// was born as with the file's lines pasted over it, so that the cells beyond a line's last field (a
// line whose trailing TABs an editor trimmed) and the rows beyond the file's last line hold the born
// chart. Row 0 is the born header row. It records nothing: no read in the data folder, no version,
// nothing of the book changes. `read` holds the file's lines (ReadTableFile or ReadRegistryFile;
// bytes known to the table hold none, and are no file to chart: ProgramError).
CellTable RegistryFileChart(const RegistryBook& book, const DataFolder& data, const TableText& read);

// Reads the registry's file for a load and checks it as RegistryFileChart does. A file that does not
// fit is refused whole, and nothing of the read is recorded (DataFolder::forget). A missing file fails
// unless allowed, and then reads as empty. The book does not change.
TableText ReadRegistryFile(const RegistryBook& book, DataFolder& data, bool missingAllowed);

// What ReadRegistryFile read, into the registry: every row as RegistryFileChart gives it, so that the
// rows beyond the file's last line hold the born chart and the registry holds what its file gives, as
// the next start shows it; bytes that the table holds already (its last load brought them, and
// nothing wrote it since) leave it as it is. Recorded for the registry's version
// (TableVersion::loaded: the load begins before the rows are written), and no registration is
// unsaved since. A file created in the registry's file's place is taken up keeping the registrations
// not saved (`keepRegistrations`): the cells they wrote are written again over the file's chart, and
// they stay unsaved, for the save or the end's question. The watch sees the table's bulk step.
void TakeUpRegistryFile(RegistryBook& book, DataFolder& data, const TableText& read,
                        bool keepRegistrations = false);

// The load of the registry's file: ReadRegistryFile, then TakeUpRegistryFile. The file-open button
// refuses a missing file; a file created over the registry's file while the edition runs is there.
void LoadRegistry(RegistryBook& book, DataFolder& data, bool missingAllowed);

// The edition start's load of what ReadRegistryFile read (a missing file allowed: the born chart),
// once every file of the edition has been read and checked: TakeUpRegistryFile, and the registry
// counts as started.
void StartRegistry(RegistryBook& book, DataFolder& data, const TableText& read);

// ---- registrations and the save -------------------------------------------------------------

// A registration: the cells written, each text as the registry's file stores it (FileCellText), and
// the registry holds what its file does not (unsaved) until its next load or save. A cell outside the
// table refuses the registration (RangeFailure) before any is written.
void Register(RegistryBook& book, const std::vector<CellWrite>& cells);

// The check that a save makes before it writes anything, for a caller that computes what the save
// writes (the balance sheet's totals) once the file has been found fit for the rewrite: the registry's
// BookWrite (CheckBookWrite), a file deleted behind the program allowed (the save writes it back).
// The save then takes it, so that the file is checked once, and the write goes to this registry's
// file alone. A folder in the place of the file that the registry took up names `road.overFolder`:
// once it is moved away, the file counts as deleted, and the save writes the registry back.
BookWrite<RegistryBook> CheckRegistrySave(RegistryBook& book, const DataFolder& data, const RoadBack& road);

// Saves the registry: the file checked as CheckRegistrySave does (a refusal writes nothing; `road`
// ends its text with how the user takes the file up again), or the write that it gave, then the
// write committed (BookWrite::commit: the cells written, the file rewritten whole from the table and
// recorded, the version saved, under the watch), and nothing is unsaved since. A rewrite that fails
// (a file that cannot be written, a cell that the file cannot hold) puts the cells' earlier texts
// back, so that the table keeps holding what the file holds, and leaves the unsaved mark as it was.
// A file deleted behind the program since the registry took it up or saved there is no change that
// refuses the save: the registry holds what it took up, and the save writes it back; gives whether it
// did so.
[[nodiscard]] bool SaveRegistry(RegistryBook& book, DataFolder& data, const RoadBack& road,
                                const std::vector<CellWrite>& cells = {});
[[nodiscard]] bool SaveRegistry(BookWrite<RegistryBook>&& write, DataFolder& data,
                                const std::vector<CellWrite>& cells);

// A registry whose file was deleted behind the program since the registry took it up or saved there
// (DataFolder::deletedBehind), or, for a file created in its place (`over` WriteBackOverReplaced),
// replaced since by one that the registry did not take up (DataFolder::heldByNoFile): the file written
// back as it last held it (DataFolder::writeBack), as the end of the program and a file created in its
// place do; a registration since stays in the registry, unsaved, for its save. Gives the message that
// says so, naming the registry; nothing where the file holds what the registry took up. A write that
// fails leaves the file as it was and fails with a message that says so, the cause below it.
std::optional<std::string> WriteBackHeldRegistry(const RegistryBook& book, DataFolder& data,
                                                 DataFolder::OverDeleted over = DataFolder::OverDeleted::WriteBack);

// The chart of the registry as the books hold it, for the readers of its file beside the registry (the
// statements take their layouts from it): the chart its file gives (RegistryFileChart; a missing file
// gives the born chart), read beside the registry and recording nothing; over a file deleted behind
// the program, the chart of what the books hold of it, as its next save or the end writes it back. A
// file that is refused (not code page 932, a folder under its name, one that does not fit) fails,
// naming it.
CellTable RegistryChartOf(const RegistryBook& book, const DataFolder& data);

// Whether the registry holds what its file does not: a registration since its last load or save, or
// its file deleted behind the program since the registry took it up or saved there (its next save
// writes it back).
bool HoldsWhatItsFileDoesNot(const RegistryBook& book, const DataFolder& data);

}  // namespace qurel::books
