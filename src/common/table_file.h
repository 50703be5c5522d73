#pragma once
// Table files and one-line files: how a grid and a single value meet their data file.
//
// A table file holds one line per grid row 1 to last (the header row 0 is never stored): the
// row's cells from column 0 on joined by TAB, ended by CR LF. A one-line file holds one value and
// CR LF. Files are code page 932; when read, a line ends at CR LF or at a lone CR, and a lone LF is
// an ordinary character of the line. Every file is read or rewritten whole.
//
// Every rewrite goes to a temporary file in the same folder, is flushed to the disk and then renamed
// over the old file: a save that fails or is interrupted leaves the old file whole. The first write
// into a missing data folder creates it.
//
// Failures are ui::Failure with a text that names the file's full path.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "ui/grid.h"

namespace qurel {

// The storage form of one grid row: its cells from column 0 to the last joined by TAB, then CR LF.
std::string GridRowLine(const ui::Grid& grid, int row);

// Pastes line i of the file into grid row i (i = 1, 2, ...): the line's TAB-separated fields replace
// the row's cells from column 0 on, cells beyond the last field keep their text, surplus fields are
// dropped. The grid is never cleared or resized. A file with more lines than the grid has rows below
// its header fails at the first surplus line, after all rows have been filled. The redraw is off
// while it runs; afterwards (also after a failure) the redraw is on and the current cell is row 1,
// column 0 (a grid of the header row alone keeps its current row).
void LoadGridFromFile(const std::filesystem::path& file, ui::Grid& grid);
// As LoadGridFromFile, but a missing file counts as an empty one (the start of an edition).
void LoadGridFromFileIfExists(const std::filesystem::path& file, ui::Grid& grid);

// Rewrites the file whole from grid rows 1 to last, one GridRowLine each. A cell that code page 932
// cannot hold refuses the save before anything is written. Redraw and current cell as for the load.
void SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid);

// The file's first line (up to its first CR LF or lone CR, or to the end). A file of zero bytes fails.
std::string ReadFirstLine(const std::filesystem::path& file);
// As ReadFirstLine, but a missing file or a file of zero bytes gives "" (the start of an edition).
std::string ReadFirstLineOrEmpty(const std::filesystem::path& file);

// Replaces the file's contents with the text and CR LF.
void WriteOneLineFile(const std::filesystem::path& file, std::string_view text);
// Replaces the file's contents with the text alone, no line end.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

namespace detail {
// Test seam: the hook is called after each chunk of a rewrite has gone to the temporary file, with
// the number of bytes written so far; returning true makes the rewrite fail there as if the disk were
// full. An empty function removes the hook.
void SetWriteFailureHook(std::function<bool(std::size_t bytesWritten)> hook);
}  // namespace detail

}  // namespace qurel
