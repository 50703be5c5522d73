#include "common/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "common/cp932.h"
#include "ui/error.h"

namespace qurel {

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

std::string ErrorText(int err) { return std::generic_category().message(err); }

ui::Failure NotFound(const fs::path& file) { return ui::Failure("ファイルが見つかりません: " + PathText(file)); }

ui::Failure CannotRead(const fs::path& file, int err) {
    return ui::Failure("ファイルを読み込めません: " + PathText(file) + " (" + ErrorText(err) + ")");
}

ui::Failure CannotWrite(const fs::path& file, const std::string& reason) {
    return ui::Failure("ファイルに書き込めません: " + PathText(file) + " (" + reason + ")");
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
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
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

    std::string bytes;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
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

// Calls f(line) for each line of the text: a line ends at CR LF or at a lone CR; a last line
// without a line end counts; an empty text has no lines.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) {
            f(text.substr(pos));
            return;
        }
        f(text.substr(pos, cr - pos));
        pos = cr + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
}

// The first line of the file's bytes as UTF-8. CR never occurs inside a two-byte character of code
// page 932, so the line can be cut before converting.
std::string FirstLine(const std::string& bytes) {
    return FromCp932(std::string_view(bytes).substr(0, bytes.find('\r')));
}

// Replaces the file by the bytes: temporary file beside it, flushed, then renamed over it.
void Rewrite(const fs::path& file, std::string_view bytes) {
    fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) throw CannotWrite(file, ec.message());
    }

    static std::atomic<unsigned> serial{0};
    std::string stem = ".";
    stem += file.filename().string();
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

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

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
    if (::rename(temp.c_str(), file.c_str()) != 0) throw failed(errno);

    // Make the rename itself durable; a folder that cannot be flushed is no failure of the save.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Redraw off while a bulk step runs; afterwards, however the step ends, redraw on and the current
// cell at row 1, column 0.
class BulkStep {
public:
    explicit BulkStep(ui::Grid& grid) : grid_(grid) {
        grid_.setRedraw(false);
        if (grid_.cols() > 0) grid_.setCol(0);
    }
    ~BulkStep() {
        grid_.setRedraw(true);
        if (grid_.cols() > 0) grid_.setCol(0);
        if (grid_.rows() > 1) grid_.setRow(1);
    }
    BulkStep(const BulkStep&) = delete;
    BulkStep& operator=(const BulkStep&) = delete;

private:
    ui::Grid& grid_;
};

void PasteLines(const fs::path& file, const std::optional<std::string>& bytes, ui::Grid& grid) {
    if (!bytes || bytes->empty()) return;
    const std::string text = FromCp932(*bytes);
    const int lastRow = grid.rows() - 1;
    int i = 0;
    ForEachLine(text, [&](std::string_view line) {
        ++i;
        if (i > lastRow)
            throw ui::Failure("ファイルの行数が表の行数を超えています（" + std::to_string(i) + " 行目）: " +
                              PathText(file));
        grid.pasteRow(i, line);
    });
}

}  // namespace

std::string GridRowLine(const ui::Grid& grid, int row) { return grid.rowText(row) + "\r\n"; }

void LoadGridFromFile(const fs::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    PasteLines(file, ReadBytes(file, false), grid);
}

void LoadGridFromFileIfExists(const fs::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    PasteLines(file, ReadBytes(file, true), grid);
}

void SaveGridToFile(const fs::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    const int rows = grid.rows(), cols = grid.cols();

    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)) * static_cast<std::size_t>(cols + 1) * 8);
    std::vector<std::size_t> lineStart;
    lineStart.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)));
    for (int r = 1; r < rows; ++r) {
        lineStart.push_back(text.size());
        for (int c = 0; c < cols; ++c) {
            if (c > 0) text.push_back('\t');
            text += grid.text(r, c);
        }
        text += "\r\n";
    }

    std::size_t bad = 0;
    std::optional<std::string> bytes = ToCp932(text, &bad);
    if (!bytes) {
        // Find the cell that holds the offending character.
        auto it = std::upper_bound(lineStart.begin(), lineStart.end(), bad);
        const int row = static_cast<int>(it - lineStart.begin());  // lines are rows 1, 2, ...
        std::size_t pos = lineStart[static_cast<std::size_t>(row - 1)];
        int col = 0;
        while (col + 1 < cols && bad >= pos + grid.text(row, col).size()) {
            pos += grid.text(row, col).size() + 1;
            ++col;
        }
        throw ui::Failure("保存できない文字があります（" + std::to_string(row) + " 行 " + std::to_string(col + 1) +
                          " 列）: " + PathText(file));
    }
    Rewrite(file, *bytes);
}

std::string ReadFirstLine(const fs::path& file) {
    std::optional<std::string> bytes = ReadBytes(file, false);
    if (bytes->empty()) throw ui::Failure("ファイルが空です: " + PathText(file));
    return FirstLine(*bytes);
}

std::string ReadFirstLineOrEmpty(const fs::path& file) {
    std::optional<std::string> bytes = ReadBytes(file, true);
    if (!bytes || bytes->empty()) return {};
    return FirstLine(*bytes);
}

void WriteOneLineFile(const fs::path& file, std::string_view text) {
    std::optional<std::string> bytes = ToCp932(text);
    if (!bytes) throw ui::Failure("保存できない文字があります: " + PathText(file));
    *bytes += "\r\n";
    Rewrite(file, *bytes);
}

void WriteTextFile(const fs::path& file, std::string_view text) {
    std::optional<std::string> bytes = ToCp932(text);
    if (!bytes) throw ui::Failure("保存できない文字があります: " + PathText(file));
    Rewrite(file, *bytes);
}

namespace detail {
void SetWriteFailureHook(std::function<bool(std::size_t bytesWritten)> hook) {
    WriteFailureHook() = std::move(hook);
}
}  // namespace detail

}  // namespace qurel
