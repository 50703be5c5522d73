#pragma once
// Table files and one-line files: how a table of cells and a single value meet their data file.
//
// A table file holds one line per table row 1 to last (the header row 0 is never stored): the
// row's cells from column 0 on joined by TAB, ended by CR LF. A one-line file holds one value and
// CR LF. Every file is read or rewritten whole.
//
// Reading: a line ends at CR LF, at a lone CR or at a lone LF (a file edited on Linux); writing
// always ends lines with CR LF. Files are code page 932, and a file that is not is refused before
// anything of it is used, with the line where it shows: a byte sequence that does not decode, a
// UTF-8 byte-order mark, or a file that is valid UTF-8 throughout and holds characters of UTF-8's
// three-byte form (Japanese text saved in UTF-8; code page 932 text practically never is).
// Only regular files are read: a folder or any other kind of entry under a data file's name is
// refused.
//
// Every rewrite goes to a temporary file in the same folder, is flushed to the disk and then renamed
// over the old file: a save that fails or is interrupted leaves the old file whole. The first write
// into a missing data folder creates it. A data file that is a symbolic link is written through the
// link: its target is rewritten (beside itself), and the link stays. (The system refuses a link that
// leads to another of its data files before it writes: DataFolder::checkSave.) A file without any write
// permission bit (as chmod a-w leaves it) is not replaced: the save is refused before anything is
// written, also for a user who could write it all the same.
//
// Failures are Failure with a text that names the file's full path.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell_table.h"

namespace qurel::books {

// A file's bytes as they were read or written, kept so that a later look compares the bytes
// themselves: two versions of a data file are the same exactly when every byte is, whatever their
// times. Copies share one buffer.
class FileBytes {
public:
    explicit FileBytes(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}
    std::string_view view() const { return *bytes_; }
    friend bool operator==(const FileBytes& a, const FileBytes& b) {
        return a.bytes_ == b.bytes_ || *a.bytes_ == *b.bytes_;
    }

private:
    std::shared_ptr<const std::string> bytes_;
};
// What stands under a path, through any links: nothing (a symbolic link whose target is gone
// included: a file deleted through the link's target), a regular file, a folder, or another kind of
// entry (a pipe, a device). The one look at what stands under a name, for every road that asks it. A
// look that fails otherwise (a folder that cannot be searched) fails as a read of the file does.
enum class Standing { Nothing, File, Folder, Other };
Standing WhatStandsAt(const std::filesystem::path& path);

// The file's bytes as they are now; nullopt when no regular file stands there to read
// (WhatStandsAt). A file that cannot be read fails as a read of it does.
std::optional<FileBytes> BytesOfFile(const std::filesystem::path& file);

// The storage form of one table row: its cells from column 0 to the last joined by TAB, then CR LF
// (as TableFileBytes stores each row, before code page 932).
std::string TableRowLine(const CellTable& cells, int row);

// A typed text as a cell that a table file stores (a journal description, a registry name or amount):
// TAB, CR and LF would split the row in the file, so each becomes a blank. Everything else is kept
// as typed.
std::string FileCellText(std::string_view typed);


class TableText;
// Reads and checks a table file (see the head of this file); a missing file fails unless allowed,
// and then reads as empty. Where the bytes are `known` (what the table that the file goes to holds
// already), they are neither checked nor decoded again: the text is marked as known and holds no
// lines.
TableText ReadTableFile(const std::filesystem::path& file, bool missingAllowed = false,
                        const FileBytes* known = nullptr);

// The bytes of a table file, checked as ReadTableFile checks what it reads (the file names them in a
// failure): what the books hold of a file that no longer stands there.
TableText TableTextOf(const FileBytes& bytes, const std::filesystem::path& file);

// A table file read and checked, ready to be pasted into a table: its bytes and their lines, each
// decoded as it is pasted.
class TableText {
public:
    std::size_t lines() const { return spans_.size(); }
    // Line i as the file holds it, in code page 932 (TAB, CR and LF are never part of a character).
    std::string_view line(std::size_t i) const {
        return bytes_->view().substr(spans_[i].first, spans_[i].second);
    }
    // The number (1, 2, ...) of the first line that has content beyond the given count of rows, 0
    // when none: empty lines at the end of a file, past the table's last row, are no content.
    std::size_t surplusLine(std::size_t rows) const;
    // The number (1, 2, ...) of the first line with text in a field beyond the given count of cells,
    // 0 when none: empty fields beyond them (a line that ends in a TAB) are no content. Asked again for
    // the same count (a check before a paste, then the paste's own), it answers from its first look.
    std::size_t surplusFieldLine(std::size_t cells) const;
    // The bytes it was read from; nullopt when the file was missing.
    const std::optional<FileBytes>& bytes() const { return bytes_; }
    // The bytes were the ones known to the read: nothing was checked or decoded.
    bool known() const { return known_; }

private:
    friend TableText ReadTableFile(const std::filesystem::path& file, bool missingAllowed, const FileBytes* known);
    friend TableText TableTextOf(const FileBytes& bytes, const std::filesystem::path& file);
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // offset and length of each line in the bytes
    std::optional<FileBytes> bytes_;
    bool known_ = false;
    // The count of cells last asked of surplusFieldLine, and its answer.
    mutable std::optional<std::pair<std::size_t, std::size_t>> surplusFields_;
};

// Pastes line i of the file (ReadTableFile) into table row i (i = 1, 2, ...): the line's TAB-separated fields replace
// the row's cells from column 0 on, cells beyond the last field keep their text. Fields beyond the
// table's last column are dropped when they are empty (a line that ends in a TAB); a line whose
// surplus fields hold text would be pasted shifted by the TAB too many that it has, so the file
// fails at that line before anything is pasted, as a file that is not code page 932 does. The table
// is never cleared or resized. A file with a line of content beyond the table's last row fails at
// that line, after all rows have been filled; empty lines at the end of the file are ignored.
// The file names the table in those failures.
void PasteIntoTable(const TableText& table, const std::filesystem::path& file, CellTable& cells);
// As PasteIntoTable over rows emptied first: after it the table's rows hold the file and nothing else
// (a short line leaves the rest of its row empty, a table of no lines empties them all). A line with
// text beyond the last column fails before any row is emptied.
void ReplaceTableCells(const TableText& table, const std::filesystem::path& file, CellTable& cells);
// Fails as PasteIntoTable would when the table does not fit a table of that many rows below its
// header and that many columns; pastes nothing.
void CheckTableFits(const TableText& table, const std::filesystem::path& file, int rowsBelowHeader, int columns);

// What a table file of table rows 1 to last holds, one TableRowLine each, in code page 932. A cell
// that code page 932 cannot hold fails, naming its row, its column and the file.
std::string TableFileBytes(const CellTable& cells, const std::filesystem::path& file);
// What a one-line file holds: the text and CR LF; a text alone, no line end. A character that code
// page 932 cannot hold fails, naming the file.
std::string OneLineFileBytes(std::string_view text, const std::filesystem::path& file);
std::string TextFileBytes(std::string_view text, const std::filesystem::path& file);
// Replaces the file's contents with the bytes (see the head of this file: a temporary file, then
// renamed over the old one); gives the bytes written.
FileBytes RewriteFile(const std::filesystem::path& file, std::string bytes);

// Rewrites the file whole from table rows 1 to last (TableFileBytes, then RewriteFile): a cell that
// code page 932 cannot hold refuses the save before anything is written. Gives the bytes written.
FileBytes SaveTableToFile(const std::filesystem::path& file, const CellTable& cells);

// The file's first line (up to its first line end, or to the end), the whole file checked as a table
// file is; a missing file or a file of zero bytes gives "" (the start of an edition). `read`, where
// given, receives the bytes read (nullopt: the file was missing).
std::string ReadFirstLineOrEmpty(const std::filesystem::path& file, std::optional<FileBytes>* read = nullptr);

// The file that a rewrite of `file` replaces: the file itself, or, where it is a symbolic link, the
// file at the end of its links (a relative link read from the link's own folder), which may not exist
// yet. A loop of links fails (Failure naming the file).
std::filesystem::path SaveTarget(const std::filesystem::path& file);

// Replaces the file's contents with the text and CR LF; gives the bytes written.
FileBytes WriteOneLineFile(const std::filesystem::path& file, std::string_view text);
// Replaces the file's contents with the text alone, no line end; gives the bytes written.
FileBytes WriteTextFile(const std::filesystem::path& file, std::string_view text);
// Replaces the file's contents with the bytes as they are (a file put back as it was read).
FileBytes WriteFileBytes(const std::filesystem::path& file, const FileBytes& bytes);

namespace detail {
// Test seam: the hook is called after each chunk of a rewrite has gone to the temporary file, with
// the number of bytes written so far; returning true makes the rewrite fail there as if the disk were
// full. An empty function removes the hook.
void SetWriteFailureHook(std::function<bool(std::size_t bytesWritten)> hook);
}  // namespace detail

}  // namespace qurel::books
