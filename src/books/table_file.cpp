#include "books/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "books/cp932.h"
#include "base/failure.h"

namespace qurel::books {

namespace fs = std::filesystem;

namespace {

// Rewrites go to the disk in chunks of this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

std::function<bool(std::size_t)>& WriteFailureHook() {
    static std::function<bool(std::size_t)> hook;
    return hook;
}

std::string PathText(const fs::path& file) {
    std::error_code ec;
    fs::path full = fs::absolute(file, ec);
    return (ec ? file : full).string();
}

// The system's reason for a failed file operation, in the program's words where it knows them.
std::string ErrorText(int err) {
    switch (err) {
        case ENOENT: return "ファイルまたはフォルダーがありません";
        case EACCES:
        case EPERM: return "アクセスが許可されていません";
        case ENOSPC:
        case EDQUOT: return "ディスクに空きがありません";
        case EROFS: return "書き込みのできないディスクです";
        case EISDIR: return "フォルダーです";
        case ENOTDIR: return "パスの途中にフォルダーでないものがあります";
        case EIO: return "ディスクの読み書きに失敗しました";
        case ELOOP: return "シンボリックリンクが循環しています";
        case ENAMETOOLONG: return "パスが長すぎます";
        default: return std::generic_category().message(err);
    }
}

Refusal NotFound(const fs::path& file) { return Refusal("ファイルが見つかりません: " + PathText(file)); }

Refusal CannotRead(const fs::path& file, int err) {
    return Refusal("ファイルを読み込めません: " + PathText(file) + " (" + ErrorText(err) + ")");
}

Refusal CannotWrite(const fs::path& file, const std::string& reason) {
    return Refusal("ファイルに書き込めません: " + PathText(file) + " (" + reason + ")");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports close's own error (0 when none).
    int close() {
        int err = 0;
        if (fd_ >= 0 && ::close(fd_) != 0) err = errno;
        fd_ = -1;
        return err;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The file's bytes; nullopt when the file (or its folder) is missing and that is allowed.
std::optional<std::string> ReadBytes(const fs::path& file, bool missingAllowed) {
    // Non-blocking, so that a pipe under a data file's name cannot hang the program; it is refused below.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            if (missingAllowed) return std::nullopt;
            throw NotFound(file);
        }
        throw CannotRead(file, err);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw CannotRead(file, errno);
    if (S_ISDIR(st.st_mode)) throw CannotRead(file, EISDIR);
    if (!S_ISREG(st.st_mode)) throw Refusal("ファイルを読み込めません: " + PathText(file) + " (通常のファイルではありません)");

    // Room for the whole file and a byte more, so that the read which finds its end needs none.
    std::string bytes;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 0);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() + 4096);  // the file grew, or size unknown
        ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw CannotRead(file, errno);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

// Calls f(offset, length) for each line of the text: a line ends at CR LF, at a lone CR or at a lone
// LF; a last line without a line end counts; an empty text has no lines. Neither CR nor LF occurs
// inside a character of code page 932 or of UTF-8, so lines can be cut on the bytes.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    // The next CR and the next LF, each searched for only once it has been passed.
    std::size_t pos = 0, cr = text.find('\r'), lf = text.find('\n');
    while (pos < text.size()) {
        if (cr < pos) cr = text.find('\r', pos);
        if (lf < pos) lf = text.find('\n', pos);
        const std::size_t end = std::min(cr, lf);
        if (end == std::string_view::npos) {
            f(pos, text.size() - pos);
            return;
        }
        f(pos, end - pos);
        pos = end + 1;
        if (end == cr && lf == pos) ++pos;
    }
}

// The number (1, 2, ...) of the line that holds the byte at the offset.
std::size_t LineOfOffset(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

Refusal NotCodePage932(const fs::path& file, std::size_t line, std::string_view why) {
    return Refusal("ファイルを読み込めません: " + PathText(file) + " (" + std::to_string(line) + " 行目: " +
                   std::string(why) + ")");
}

// The offset of the first character of UTF-8's three-byte form when the bytes are valid UTF-8
// throughout and hold one; npos otherwise.
std::size_t Utf8ThreeByteCharacter(std::string_view bytes) {
    std::size_t first = std::string_view::npos;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto cont = [&](std::size_t k) { return k < n && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            // A plain byte, and the plain bytes after it eight at a time while none has its top bit set.
            ++i;
            for (std::uint64_t word = 0; i + 8 <= n; i += 8) {
                std::memcpy(&word, bytes.data() + i, 8);
                if (word & 0x8080808080808080ULL) break;
            }
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!cont(i + 1)) return std::string_view::npos;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!cont(i + 1) || !cont(i + 2)) return std::string_view::npos;
            const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0)) return std::string_view::npos;
            if (first == std::string_view::npos) first = i;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return std::string_view::npos;
            const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            if ((b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90)) return std::string_view::npos;
            i += 4;
        } else {
            return std::string_view::npos;
        }
    }
    return first;
}

// Refuses a data file's bytes that are not code page 932 (see the header), before anything of them
// is used.
void CheckDataFile(const fs::path& file, std::string_view bytes) {
    constexpr std::string_view kUtf8 = "UTF-8 で保存されています。コードページ932（シフトJIS）で保存してください";
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") throw NotCodePage932(file, 1, kUtf8);
    if (std::size_t at = Utf8ThreeByteCharacter(bytes); at != std::string_view::npos)
        throw NotCodePage932(file, LineOfOffset(bytes, at), kUtf8);
    if (std::size_t bad = FirstUndecodableByte(bytes); bad != std::string_view::npos)
        throw NotCodePage932(file, LineOfOffset(bytes, bad), "コードページ932 の文字として読めないバイトがあります");
}

// A data file's bytes as UTF-8, refused when they are not code page 932.
std::string DecodeDataFile(const fs::path& file, std::string_view bytes) {
    CheckDataFile(file, bytes);
    std::string buffer;
    return std::string(DecodedCp932(bytes, buffer));
}

// The first line of a data file's bytes as UTF-8.
std::string FirstLine(const fs::path& file, const std::string& bytes) {
    std::string text = DecodeDataFile(file, bytes);
    text.resize(std::min(text.size(), text.find_first_of("\r\n")));
    return text;
}

// The file that a rewrite replaces (SaveTarget).
fs::path RewriteTarget(const fs::path& file) {
    fs::path target = file;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        if (links >= 40) throw CannotWrite(file, ErrorText(ELOOP));
        std::error_code ec;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) throw CannotWrite(file, ErrorText(ec.value()));
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// Replaces the file by the bytes: temporary file beside it, flushed, then renamed over it. Gives the
// bytes written.
FileBytes Rewrite(const fs::path& file, std::string bytes) {
    if (fs::path own = file.parent_path(); !own.empty()) {
        std::error_code ec;
        fs::create_directories(own, ec);
        if (ec) throw CannotWrite(file, ErrorText(ec.value()));
    }
    // A symbolic link stays a link: its target is rewritten, beside itself.
    const fs::path target = RewriteTarget(file);
    const fs::path folder = target.parent_path();

    // The new file keeps the permissions of the one it replaces. A file that the user has made
    // read-only (no write permission bit at all) is not replaced, whoever runs the program.
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) throw CannotWrite(file, "通常のファイルではありません");
    if (replaces && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw Refusal("読み取り専用のファイルなので保存できません: " + PathText(file));

    static std::atomic<unsigned> serial{0};
    std::string stem = ".";
    stem += target.filename().string();
    stem += ".tmp-";
    stem += std::to_string(::getpid());
    stem += '-';
    fs::path temp;
    FileDescriptor fd;
    for (int attempt = 0;; ++attempt) {
        temp = folder / (stem + std::to_string(serial++));
        fd.reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() >= 0) break;
        if (errno != EEXIST || attempt >= 100) throw CannotWrite(file, ErrorText(errno));
    }

    auto failed = [&](int err) {
        fd.reset();
        ::unlink(temp.c_str());
        return CannotWrite(file, ErrorText(err));
    };

    if (replaces) ::fchmod(fd.get(), old.st_mode & 07777);

    const auto& hook = WriteFailureHook();
    std::size_t done = 0;
    do {
        std::size_t n = std::min(kWriteChunk, bytes.size() - done);
        if (n > 0) {
            ssize_t w = ::write(fd.get(), bytes.data() + done, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                throw failed(errno);
            }
            done += static_cast<std::size_t>(w);
        }
        if (hook && hook(done)) throw failed(ENOSPC);
    } while (done < bytes.size());

    if (::fsync(fd.get()) != 0) throw failed(errno);
    if (int err = fd.close(); err != 0) throw failed(err);
    if (::rename(temp.c_str(), target.c_str()) != 0) throw failed(errno);

    // Make the rename itself durable; a folder that cannot be flushed is no failure of the save.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return FileBytes(std::move(bytes));
}

Refusal TooManyLines(const fs::path& file, std::size_t line) {
    return Refusal("ファイルの行数が表の行数を超えています（" + std::to_string(line) + " 行目）: " + PathText(file));
}

Refusal TooManyFields(const fs::path& file, std::size_t line, int columns) {
    return Refusal("ファイルを読み込めません: " + PathText(file) + " (" + std::to_string(line) + " 行目: 項目が表の " +
                   std::to_string(columns) + " 列より多くあります。TAB の数を確かめてください)");
}

void CheckRows(const TableText& table, const fs::path& file, int rowsBelowHeader) {
    if (std::size_t line = table.surplusLine(static_cast<std::size_t>(std::max(rowsBelowHeader, 0))))
        throw TooManyLines(file, line);
}

// Fails at the first line with text beyond the table's columns. A paste runs it before it empties or
// pastes anything, so that such a file leaves the table as it was.
void CheckFields(const TableText& table, const fs::path& file, int columns) {
    if (std::size_t line = table.surplusFieldLine(static_cast<std::size_t>(std::max(columns, 0))))
        throw TooManyFields(file, line, columns);
}

// The count of TABs in the text, eight bytes at a time: a byte of the word XOR eight TABs is zero
// where a TAB stands, and each zero byte gives one bit, which the multiplication adds up in the top byte.
std::size_t TabCount(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kTabs = kOnes * '\t', kLow = kOnes * 0x7F;
    std::size_t count = 0, i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t x = word ^ kTabs;
        const std::uint64_t zeros = ~(((x & kLow) + kLow) | x | kLow);  // the top bit of each zero byte
        count += static_cast<std::size_t>(((zeros >> 7) * kOnes) >> 56);
    }
    for (; i < text.size(); ++i) count += text[i] == '\t' ? 1 : 0;
    return count;
}

}  // namespace

namespace {

// Row r of the table in its storage form (TableRowLine), added to the text.
void AppendRowLine(std::string& text, const CellTable& cells, int row) {
    for (int c = 0; c < cells.cols(); ++c) {
        if (c > 0) text.push_back('\t');
        text += cells.text(row, c);
    }
    text += "\r\n";
}

}  // namespace

std::string TableRowLine(const CellTable& cells, int row) {
    std::string line;
    AppendRowLine(line, cells, row);
    return line;
}

fs::path SaveTarget(const fs::path& file) { return RewriteTarget(file); }

std::string FileCellText(std::string_view typed) {
    std::string cell(typed);
    for (char& c : cell)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return cell;
}

std::size_t TableText::surplusLine(std::size_t rows) const {
    for (std::size_t i = rows; i < spans_.size(); ++i)
        if (spans_[i].second > 0) return i + 1;
    return 0;
}

std::size_t TableText::surplusFieldLine(std::size_t cells) const {
    if (surplusFields_ && surplusFields_->first == cells) return surplusFields_->second;
    constexpr auto npos = std::string_view::npos;
    std::size_t found = 0;
    for (std::size_t i = 0; i < spans_.size() && !found; ++i) {
        const std::string_view text = line(i);
        // A line of fewer TABs than cells has no field beyond them: one count of its TABs settles most
        // lines.
        if (TabCount(text) < cells) continue;
        // The surplus fields start after the TAB that ends the last cell.
        std::size_t at = 0;
        for (std::size_t n = 0; n < cells && at != npos; ++n)
            if ((at = text.find('\t', at)) != npos) ++at;
        if (at != npos && text.find_first_not_of('\t', at) != npos) found = i + 1;
    }
    surplusFields_ = {cells, found};
    return found;
}

Standing WhatStandsAt(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Standing::Nothing;
        throw CannotRead(path, errno);
    }
    if (S_ISREG(st.st_mode)) return Standing::File;
    return S_ISDIR(st.st_mode) ? Standing::Folder : Standing::Other;
}

std::optional<FileBytes> BytesOfFile(const fs::path& file) {
    if (WhatStandsAt(file) != Standing::File) return std::nullopt;
    std::optional<std::string> bytes = ReadBytes(file, true);
    if (!bytes) return std::nullopt;
    return FileBytes(std::move(*bytes));
}

TableText TableTextOf(const FileBytes& bytes, const fs::path& file) {
    TableText table;
    table.bytes_ = bytes;
    const std::string_view text = table.bytes_->view();
    if (text.empty()) return table;
    CheckDataFile(file, text);
    // A line per LF and one after the last (lines ended by a lone CR add to it as they come).
    std::size_t lineFeeds = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lineFeeds;
    table.spans_.reserve(lineFeeds + 1);
    ForEachLine(text, [&](std::size_t at, std::size_t length) { table.spans_.emplace_back(at, length); });
    return table;
}

TableText ReadTableFile(const fs::path& file, bool missingAllowed, const FileBytes* known) {
    std::optional<std::string> bytes = ReadBytes(file, missingAllowed);
    if (!bytes) return TableText();
    FileBytes read(std::move(*bytes));
    if (known && read == *known) {
        TableText table;
        table.bytes_ = std::move(read);
        table.known_ = true;
        return table;
    }
    return TableTextOf(read, file);
}

void CheckTableFits(const TableText& table, const fs::path& file, int rowsBelowHeader, int columns) {
    CheckFields(table, file, columns);
    CheckRows(table, file, rowsBelowHeader);
}

namespace {
// Pastes the lines into rows 1, 2, ...; `emptyFirst` empties every row before: a pasted line fills
// only the cells it has fields for, so a short or empty line would otherwise keep the rest of the row
// it replaces.
void PasteInto(const TableText& table, const fs::path& file, CellTable& cells, bool emptyFirst) {
    CheckFields(table, file, cells.cols());
    const auto rows = static_cast<std::size_t>(std::max(cells.rows() - 1, 0));
    const std::size_t filled = std::min(rows, table.lines());
    // Each line decoded as it is pasted, into one buffer that the lines share.
    std::string buffer;
    for (std::size_t i = 0; i < filled; ++i) {
        const std::string_view text = DecodedCp932(table.line(i), buffer);
        if (emptyFirst) cells.replaceRow(static_cast<int>(i) + 1, text);
        else cells.pasteRow(static_cast<int>(i) + 1, text);
    }
    if (emptyFirst)
        for (int row = static_cast<int>(filled) + 1; row < cells.rows(); ++row)
            for (int col = 0; col < cells.cols(); ++col)
                if (!cells.text(row, col).empty()) cells.setText(row, col, {});
    CheckRows(table, file, cells.rows() - 1);
}
}  // namespace

void PasteIntoTable(const TableText& table, const fs::path& file, CellTable& cells) {
    PasteInto(table, file, cells, false);
}

void ReplaceTableCells(const TableText& table, const fs::path& file, CellTable& cells) {
    PasteInto(table, file, cells, true);
}

std::string TableFileBytes(const CellTable& cells, const fs::path& file) {
    const int rows = cells.rows(), cols = cells.cols();

    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)) * static_cast<std::size_t>(cols + 1) * 8);
    std::vector<std::size_t> lineStart;
    lineStart.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)));
    for (int r = 1; r < rows; ++r) {
        lineStart.push_back(text.size());
        AppendRowLine(text, cells, r);
    }

    std::size_t bad = 0;
    std::optional<std::string> bytes = ToCp932(text, &bad);
    if (!bytes) {
        // Find the cell that holds the offending character.
        auto it = std::upper_bound(lineStart.begin(), lineStart.end(), bad);
        const int row = static_cast<int>(it - lineStart.begin());  // lines are rows 1, 2, ...
        std::size_t pos = lineStart[static_cast<std::size_t>(row - 1)];
        int col = 0;
        while (col + 1 < cols && bad >= pos + cells.text(row, col).size()) {
            pos += cells.text(row, col).size() + 1;
            ++col;
        }
        throw Failure("保存できない文字があります（" + std::to_string(row) + " 行 " + std::to_string(col + 1) +
                      " 列）: " + PathText(file));
    }
    return std::move(*bytes);
}

std::string OneLineFileBytes(std::string_view text, const fs::path& file) { return TextFileBytes(text, file) + "\r\n"; }

std::string TextFileBytes(std::string_view text, const fs::path& file) {
    std::optional<std::string> bytes = ToCp932(text);
    if (!bytes) throw Failure("保存できない文字があります: " + PathText(file));
    return std::move(*bytes);
}

FileBytes RewriteFile(const fs::path& file, std::string bytes) { return Rewrite(file, std::move(bytes)); }

FileBytes SaveTableToFile(const fs::path& file, const CellTable& cells) {
    return Rewrite(file, TableFileBytes(cells, file));
}

std::string ReadFirstLineOrEmpty(const fs::path& file, std::optional<FileBytes>* read) {
    std::optional<std::string> bytes = ReadBytes(file, true);
    std::string line = bytes && !bytes->empty() ? FirstLine(file, *bytes) : std::string();
    if (read) *read = bytes ? std::optional(FileBytes(std::move(*bytes))) : std::nullopt;
    return line;
}

FileBytes WriteOneLineFile(const fs::path& file, std::string_view text) {
    return Rewrite(file, OneLineFileBytes(text, file));
}

FileBytes WriteTextFile(const fs::path& file, std::string_view text) { return Rewrite(file, TextFileBytes(text, file)); }

FileBytes WriteFileBytes(const fs::path& file, const FileBytes& bytes) {
    return Rewrite(file, std::string(bytes.view()));
}

namespace detail {
void SetWriteFailureHook(std::function<bool(std::size_t bytesWritten)> hook) {
    WriteFailureHook() = std::move(hook);
}
}  // namespace detail

}  // namespace qurel::books
