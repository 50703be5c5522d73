#pragma once
// A book that the books rewrite whole into one data file (an edition's journal, a registry), and the
// one road by which such a file is changed from its book.
//
// Every change of a book's file goes check, write, record, version, in that order and no other: the
// file's rewrite is checked first (DataFolder::checkRewrite: a link to another data file, a file
// changed behind the program), and a change that also rewrites another file (a posting's counter)
// checks that one too before anything is written; then the cells of the change are written into the
// book's table, the file is rewritten whole from the table and recorded in the data folder
// (DataFolder::rewriteTable), and the version of the table is saved (TableVersion::saved), all under
// the book's watch. A rewrite that fails puts the cells back, so that the table holds what its file
// holds again, and fails; the file stays as it was.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell_table.h"
#include "books/books_version.h"
#include "books/data_files.h"
#include "books/table_watch.h"

namespace qurel::books {

template <class Book>
class BookWrite;

// What a journal and a registry have in common as books of a data file: the file's fixed name, the
// table, the version of what the table holds, and the watch of whoever shows the table. Only the
// books' functions change what the book holds; its file changes only through a BookWrite.
class TableBook {
public:
    // The book's data file, by its fixed name (books::files).
    std::string_view file() const { return file_; }
    // The table: the header row (the screen's headers, which no file holds) and the book's rows.
    const CellTable& table() const { return table_; }
    // The version of what the table holds, as its loads, writes and saves leave it, with the bytes of
    // the file last loaded or written (books/books_version.h).
    const TableVersion& version() const { return version_; }
    // Whoever shows the table (the book's screen's grid, once it shows it), told of each bulk step.
    TableWatchSlot& watch() { return watch_; }

protected:
    TableBook(std::string_view file, CellTable born) : file_(file), table_(std::move(born)) {}

    std::string_view file_;
    CellTable table_;
    TableVersion version_;
    TableWatchSlot watch_;

private:
    template <class Book>
    friend class BookWrite;
};

// A rewrite of a book's file from its table, found fit: only CheckBookWrite makes one, for one book,
// and a save takes the write of its own kind of book (a registry's save a BookWrite<RegistryBook>,
// which carries the registry), so that no check can be given to the save of another file. Committed
// once.
template <class Book>
class BookWrite {
public:
    BookWrite(BookWrite&&) noexcept = default;
    BookWrite(const BookWrite&) = delete;
    BookWrite& operator=(const BookWrite&) = delete;

    Book& book() const { return *book_; }
    // Whether the check found the file deleted behind the program, or replaced where the write was
    // checked to write over that: the write writes the book back.
    bool writesBack() const { return writesBack_; }

    // The cells written into the book's table, then its file rewritten whole from the table and
    // recorded, and the version of the table saved, under the book's watch (see the head of this
    // file). Gives the bytes written.
    FileBytes commit(DataFolder& data, const std::vector<CellWrite>& cells = {}) && {
        TableBook& book = *book_;
        WatchedStep step(book.watch_);
        std::optional<FileBytes> written;
        WriteCellsThen(book.table_, cells, [&] {
            written = data.rewriteTable(checked_, book.table_);
            book.version_.saved(book.table_, *written);
        });
        return *written;
    }

private:
    template <class B>
    friend BookWrite<B> CheckBookWrite(B& book, const DataFolder& data, const RoadBack& road,
                                       DataFolder::OverDeleted over);
    BookWrite(Book& book, RewriteCheck checked, bool writesBack)
        : book_(&book), checked_(checked), writesBack_(writesBack) {}

    Book* book_;
    RewriteCheck checked_;
    bool writesBack_;
};

// Checks the rewrite of the book's file from its table (DataFolder::checkRewrite, `road` ending a
// refusal's text; `over`: what a file deleted or replaced behind the program does) and gives the write
// that the check found fit. Nothing is written.
template <class Book>
BookWrite<Book> CheckBookWrite(Book& book, const DataFolder& data, const RoadBack& road,
                               DataFolder::OverDeleted over = DataFolder::OverDeleted::Refuse) {
    const bool writesBack = data.writesBack(book.file(), over);
    RewriteCheck checked = data.checkRewrite(book.file(), road, over);
    return BookWrite<Book>(book, checked, writesBack);
}

}  // namespace qurel::books
