#include "text/Files.h"

#include "text/Cp932.h"
#include "text/FileMoves.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace zv::text {

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Every entry of `folder` whose name equals `name` ignoring ASCII case, sorted.
std::vector<fs::path> caseTwins(const fs::path& folder, std::string_view name)
{
    std::vector<fs::path> found;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return found;
    for (const auto& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (sameIgnoringAsciiCase(entryName, name))
            found.push_back(folder / entryName);
    }
    std::sort(found.begin(), found.end());
    return found;
}

[[noreturn]] void fail() { throw RuntimeError::of(err::PathFileAccess); }


// Opens a new, not yet existing file beside `file` for the replacement.
int openTemporary(const fs::path& file, fs::path& temp)
{
    const fs::path folder = file.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName(file.filename().string());
        temp = folder.empty() ? fs::path(name) : folder / name;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const fs::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<fs::path> findFile(const fs::path& folder, std::string_view name)
{
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (fs::exists(exact, ec))
        return exact;
    auto twins = caseTwins(folder, name);
    if (twins.empty())
        return std::nullopt;
    return twins.front();
}

fs::path sitePath(const fs::path& folder, std::string_view name)
{
    if (auto found = findFile(folder, name))
        return *found;
    return folder / fs::path(std::string(name));
}

namespace {

// A temporary that failed to be made in a folder that may not be written names the
// folder; any other failure is the write's own.
[[noreturn]] void throwTemporaryError(const fs::path& file, int failure)
{
    const fs::path folder = file.parent_path();
    if ((failure == EACCES || failure == EPERM || failure == EROFS) && fs::is_directory(folder.empty() ? "." : folder))
        throw RuntimeError(err::PathFileAccess, writeProtectedText(folder));
    throwWriteError(failure);
}

// Writes the new content of `file` to a flushed temporary beside it; `mode`, when given,
// is the new file's mode (an appended file keeps its own). On failure the temporary is
// gone and the error thrown.
fs::path writeTemporary(const fs::path& file, std::string_view bytes, const mode_t* mode)
{
    fs::path temp;
    int fd = openTemporary(file, temp);
    if (fd < 0)
        throwTemporaryError(file, errno);
    bool ok = detail::writeAll(fd, bytes) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        throwWriteError(failure);
    }
    return temp;
}

// After a new file took its name: the folder's entry flushed, and an old twin spelled
// otherwise removed, since a case-insensitive lookup would find it instead of the new
// file. In a folder that ignores case the old spelling is the new file itself, and stays.
void settleNewFile(const fs::path& file)
{
    syncFolder(file.parent_path());
    std::string own = file.filename().string();
    for (const auto& twin : caseTwins(file.parent_path(), own)) {
        if (twin.filename().string() != own) {
            std::error_code ec;
            if (fs::equivalent(twin, file, ec) || ec)
                continue;
            fs::remove(twin, ec);
        }
    }
}

// Renames the temporary over `file` and removes the file's twins of another spelling.
void commitTemporary(const fs::path& temp, const fs::path& file)
{
    if (detail::renameFile(temp.c_str(), file.c_str()) != 0) {
        const int failure = errno;
        ::unlink(temp.c_str());
        throwWriteError(failure);
    }
    settleNewFile(file);
}

// How the replacement takes the file's place: over whatever is there, or only where
// no file of that name exists (false then, and nothing changed).
enum class Install { Replace, OnlyIfMissing };

// The whole-file replacement; `mode`, when given, is the new file's mode (an appended
// file keeps its own).
bool replaceWhole(const fs::path& file, std::string_view bytes, const mode_t* mode, Install install = Install::Replace)
{
    const fs::path temp = writeTemporary(file, bytes, mode);
    if (install == Install::Replace) {
        commitTemporary(temp, file);
        return true;
    }
    // A link fails when the name exists, so a file another program created a moment ago
    // is never replaced by one that lacks its text.
    const bool linked = ::link(temp.c_str(), file.c_str()) == 0;
    const int failure = errno;
    ::unlink(temp.c_str());
    if (!linked && failure == EEXIST)
        return false;
    if (!linked)
        throwWriteError(failure);
    settleNewFile(file);
    return true;
}

// Closes a descriptor when it goes out of scope (after the lock taken on it).
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

void atomicWrite(const fs::path& file, std::string_view bytes) { replaceWhole(file, bytes, nullptr); }

FileLock::FileLock(int fd) : fd_(fd), held_(false)
{
    int r;
    while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    held_ = r == 0;
}

FileLock::~FileLock()
{
    if (held_)
        ::flock(fd_, LOCK_UN);
}

StreamedFile::StreamedFile(const fs::path& file, size_t blockSize) : file_(file), blockSize_(blockSize)
{
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        throw pathNotFound(folder);
    if (fs::is_directory(file, ec))
        throw RuntimeError::of(err::PathFileAccess);
    fd_ = openTemporary(file, temp_);
    if (fd_ < 0)
        throwTemporaryError(file, errno);
}

StreamedFile::~StreamedFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void StreamedFile::write(std::string_view bytes)
{
    if (fd_ < 0)
        throw RuntimeError::of(err::PathFileAccess);
    if (buffer_.empty() && bytes.size() >= blockSize_) {
        writeOut(bytes);
        return;
    }
    if (buffer_.capacity() < blockSize_)
        buffer_.reserve(blockSize_);
    buffer_ += bytes;
    if (buffer_.size() >= blockSize_)
        flushBlock();
}

void StreamedFile::writeOut(std::string_view bytes)
{
    if (!detail::writeAll(fd_, bytes)) {
        const int failure = errno;
        ::close(fd_);
        ::unlink(temp_.c_str());
        fd_ = -1;
        throwWriteError(failure);
    }
}

void StreamedFile::flushBlock()
{
    writeOut(buffer_);
    buffer_.clear();
}

std::string StreamedFile::withdraw()
{
    if (fd_ < 0)
        throw RuntimeError::of(err::PathFileAccess);
    flushBlock();
    ::close(std::exchange(fd_, -1));
    // The temporary was opened for writing only: read back through a descriptor of its own.
    const int fd = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes;
    struct stat st {};
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                done += static_cast<size_t>(n);
        }
    }
    const int failure = ok ? 0 : errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(temp_.c_str());
    if (!ok)
        throwWriteError(failure);
    return bytes;
}

void StreamedFile::commit()
{
    if (fd_ < 0)
        throw RuntimeError::of(err::PathFileAccess);
    flushBlock();
    const int fd = fd_;
    fd_ = -1;
    bool ok = ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp_.c_str());
        throwWriteError(failure);
    }
    commitTemporary(temp_, file_);
}

void atomicAppend(const fs::path& file, std::string_view bytes)
{
    for (;;) {
        // Only the site's own file is added to: a link may lead to any file of the
        // user's, and a file that may not be written is not replaced either.
        const Descriptor old{openRegularFile(file, O_RDWR, Links::Refuse)};
        if (old.fd < 0 && errno == EROFS)
            throwTemporaryError(file, errno);   // a disk mounted read-only: its folder is named
        if (old.fd < 0 && errno != ENOENT)
            fail();
        if (old.fd < 0) {
            if (replaceWhole(file, bytes, nullptr, Install::OnlyIfMissing))
                return;
            continue;   // another program created it meanwhile: add to that one
        }
        if (bytes.empty())
            return;
        const FileLock lock(old.fd);
        // Another program may have replaced the file while this one waited for the lock:
        // the lock is then on a file that is no longer there, and its text is stale.
        struct stat st {}, now {};
        if (::fstat(old.fd, &st) != 0)
            fail();
        if (::lstat(file.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev)
            continue;
        const mode_t mode = st.st_mode & 07777;
        std::string whole;
        char buf[65536];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(old.fd, buf, sizeof buf, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail();
            if (n == 0)
                break;
            whole.append(buf, static_cast<size_t>(n));
            at += n;
        }
        whole += bytes;
        // The old text and the new go to a new file that replaces the old one: a kill or
        // a full disk part way through leaves the old file, never one ending in a cut line.
        replaceWhole(file, whole, &mode);
        return;
    }
}

namespace {

long temporaryMaker(std::string_view name);

// The mark of an append in place under way: a hidden temporary beside the file, so that
// copies of the folder and its listings pass over it as over any writer's temporary. It
// holds one line, "zv-append <device> <inode> <size before> <block length> <0, or 1 when
// the block begins a new file> <the block's first bytes in hex>", and "end": a mark cut
// short is no mark. The first bytes let a file whose tail is not the block stay uncut.
constexpr std::string_view kAppendMark = "append-mark";
constexpr size_t kMarkHeadBytes = 32;

struct AppendMark {
    unsigned long long device = 0, inode = 0;
    long long before = 0, length = 0;
    bool created = false;
    std::string head;
};

// The name of the file an append mark is for ("" when `name` is no such mark).
std::string appendMarkTarget(std::string_view name)
{
    const std::string prefix = "." + std::string(kAppendMark) + ".";
    if (!name.starts_with(prefix) || temporaryMaker(name) == 0)
        return {};
    std::string_view rest = name.substr(0, name.size() - 4);   // without ".tmp"
    for (int part = 0; part < 3; ++part)
        rest = rest.substr(0, rest.rfind('.'));
    return rest.size() > prefix.size() ? std::string(rest.substr(prefix.size())) : std::string();
}

std::string appendMarkText(const struct stat& st, off_t before, std::string_view bytes, bool created)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string head;
    for (const char c : bytes.substr(0, kMarkHeadBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        head += hex[byte >> 4];
        head += hex[byte & 15];
    }
    return "zv-append " + std::to_string(static_cast<unsigned long long>(st.st_dev)) + " " +
           std::to_string(static_cast<unsigned long long>(st.st_ino)) + " " + std::to_string(static_cast<long long>(before)) +
           " " + std::to_string(bytes.size()) + " " + (created ? "1" : "0") + " " + head + "\nend\n";
}

std::optional<AppendMark> parseAppendMark(std::string_view text)
{
    constexpr std::string_view start = "zv-append ", close = "\nend\n";
    if (!text.starts_with(start) || !text.ends_with(close))
        return std::nullopt;
    std::string_view rest = text.substr(start.size(), text.size() - start.size() - close.size());
    std::string_view fields[6];
    for (int i = 0; i < 6; ++i) {
        const size_t blank = i < 5 ? rest.find(' ') : rest.size();
        if (blank == std::string_view::npos)
            return std::nullopt;
        fields[i] = rest.substr(0, blank);
        rest = i < 5 ? rest.substr(blank + 1) : std::string_view();
    }
    AppendMark mark;
    const auto number = [](std::string_view field, auto& value) {
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        return !field.empty() && ec == std::errc() && end == field.data() + field.size();
    };
    if (!number(fields[0], mark.device) || !number(fields[1], mark.inode) || !number(fields[2], mark.before) ||
        !number(fields[3], mark.length) || mark.before < 0 || mark.length <= 0 || (fields[4] != "0" && fields[4] != "1") ||
        fields[5].size() % 2 != 0 || fields[5].size() > 2 * kMarkHeadBytes)
        return std::nullopt;
    mark.created = fields[4] == "1";
    for (size_t i = 0; i < fields[5].size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(fields[5].data() + i, fields[5].data() + i + 2, value, 16);
        if (ec != std::errc() || end != fields[5].data() + i + 2)
            return std::nullopt;
        mark.head += static_cast<char>(value);
    }
    if (mark.head.size() != static_cast<size_t>(std::min<long long>(mark.length, kMarkHeadBytes)))
        return std::nullopt;
    return mark;
}

// The mark of the block about to be added to `file` (open, its state `st`), written in one
// write; an empty path when none could be made (a folder the user may not change).
fs::path writeAppendMark(const fs::path& file, const struct stat& st, std::string_view bytes, bool created)
{
    const std::string name = temporaryName(std::string(kAppendMark) + "." + file.filename().string());
    const fs::path mark = file.parent_path().empty() ? fs::path(name) : file.parent_path() / name;
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const bool written = detail::writeAll(fd, appendMarkText(st, st.st_size, bytes, created));
    if (::close(fd) != 0 || !written) {
        ::unlink(mark.c_str());
        return {};
    }
    return mark;
}

// The bytes of a small file (a mark), or nothing when it cannot be read or is not small.
std::optional<std::string> smallFileBytes(const fs::path& file)
{
    const int fd = openRegularFile(file, O_RDONLY, Links::Refuse);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char block[512];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || bytes.size() > 4096) {
            ::close(fd);
            return n == 0 ? std::optional(bytes) : std::nullopt;
        }
        bytes.append(block, static_cast<size_t>(n));
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether what stands in `file` (the file `st`) from `at` is the start of the block whose
// first bytes are `head`.
bool continuesWith(const fs::path& file, const struct stat& st, off_t at, std::string_view head)
{
    if (st.st_size <= at)
        return false;
    const int fd = openRegularFile(file, O_RDONLY, Links::Refuse);
    if (fd < 0)
        return false;
    struct stat now {};
    const size_t count = std::min(head.size(), static_cast<size_t>(st.st_size - at));
    std::string bytes(count, '\0');
    ssize_t n = -1;
    if (::fstat(fd, &now) == 0 && sameFile(now, st))
        while ((n = ::pread(fd, bytes.data(), count, at)) < 0 && errno == EINTR) {
        }
    ::close(fd);
    return n == static_cast<ssize_t>(count) && head.starts_with(bytes);
}

// Takes off what appends killed part way left at the end of `file`, open as `fd` (for
// writing) under its held lock. Every mark beside the file is looked at: when it is for
// this very file (its device and inode), the file is longer than before the block and
// shorter than with the whole block, and what follows the old end is the block's start,
// the file is cut back to its old size, or goes when the block had begun it. The mark
// then goes, as does one for another file or one the file has outgrown or fallen short
// of; a cut mark goes once its maker no longer runs, and a mark whose cut failed stays
// for the next look. False when the file went.
bool settleAppendMarks(int fd, const fs::path& file)
{
    const fs::path folder = file.parent_path();
    const std::string own = file.filename().string();
    std::vector<fs::path> marks;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string target = appendMarkTarget(name);
        if (!target.empty() && sameIgnoringAsciiCase(target, own))
            marks.push_back(folder.empty() ? fs::path(name) : folder / name);
    }
    for (const fs::path& markFile : marks) {
        const auto text = smallFileBytes(markFile);
        if (!text)
            continue;
        const auto mark = parseAppendMark(*text);
        if (!mark) {
            // Cut short by a kill before its block was begun; another writer's temporary
            // of a like name is left to it while it runs.
            const long maker = temporaryMaker(markFile.filename().string());
            if (maker != ::getpid() && ::kill(static_cast<pid_t>(maker), 0) != 0 && errno == ESRCH)
                ::unlink(markFile.c_str());
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return true;
        bool kept = false;
        if (mark->device == static_cast<unsigned long long>(st.st_dev) &&
            mark->inode == static_cast<unsigned long long>(st.st_ino) && st.st_size > mark->before &&
            st.st_size < mark->before + mark->length && continuesWith(file, st, static_cast<off_t>(mark->before), mark->head)) {
            struct stat named {};
            if (mark->created && ::lstat(file.c_str(), &named) == 0 && sameFile(named, st) && ::unlink(file.c_str()) == 0) {
                ::unlink(markFile.c_str());
                return false;
            }
            kept = ::ftruncate(fd, static_cast<off_t>(mark->before)) != 0;
        }
        if (!kept)
            ::unlink(markFile.c_str());
    }
    return true;
}

}  // namespace

void appendInPlace(const fs::path& file, std::string_view bytes)
{
    for (int attempt = 0;; ++attempt) {
        struct stat st {};
        const bool existed = ::lstat(file.c_str(), &st) == 0;
        const int fd = openRegularFile(file, O_WRONLY | O_APPEND | O_CREAT, Links::Refuse);
        if (fd < 0) {
            if (errno == ENOENT)
                throw pathNotFound(file.parent_path());
            // A disk mounted read-only refuses the file already there too: its folder is named.
            if (!existed || errno == EROFS)
                throwTemporaryError(file, errno);
            throwOpenError(file, true);
        }
        bool ok = false, retry = false, created = false;
        int failure = 0;
        off_t before = 0;
        {
            const FileLock lock(fd);
            if (::fstat(fd, &st) != 0) {
                failure = errno;
            } else if (lock.held()) {
                // Another program may have replaced or removed the file while this one
                // waited for the lock: the block goes to the file now there. A block a
                // killed append left cut is taken off first (with a file it had begun).
                struct stat named {};
                retry = (::lstat(file.c_str(), &named) != 0 || !sameFile(named, st) || !settleAppendMarks(fd, file)) &&
                        attempt < 100;
                ok = !retry && ::fstat(fd, &st) == 0;
                failure = ok || retry ? 0 : errno;
            } else {
                ok = true;
            }
            if (ok) {
                before = st.st_size;
                created = !existed && before == 0;
                const fs::path mark = lock.held() && !bytes.empty() ? writeAppendMark(file, st, bytes, created) : fs::path();
                ok = detail::writeAppendedBlock(fd, bytes);
                // The block is on the disk before its mark goes, so that a missing mark
                // always means a whole block.
                ok = ok && (bytes.empty() || ::fdatasync(fd) == 0);
                failure = ok ? 0 : errno;
                // A block cut part way is taken off again; the write's own fault is the
                // one reported.
                if (!ok) {
                    [[maybe_unused]] const int cut = ::ftruncate(fd, before);
                    if (created)
                        ::unlink(file.c_str());
                }
                if (!mark.empty())
                    ::unlink(mark.c_str());
            }
        }
        if (::close(fd) != 0 && ok) {
            ok = false;
            failure = errno;
            [[maybe_unused]] const int cutAfterClose = ::truncate(file.c_str(), before);
            if (created)
                ::unlink(file.c_str());
        }
        if (retry)
            continue;
        if (!ok)
            throwWriteError(failure);
        return;
    }
}

AppendedFileLock::AppendedFileLock(const fs::path& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        bool writable = true;
        int fd = openRegularFile(file, O_RDWR, Links::Refuse);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            writable = false;
            fd = openRegularFile(file, O_RDONLY, Links::Refuse);
        }
        if (fd < 0)
            return;
        fd_ = fd;
        lock_.emplace(fd_);
        struct stat st {}, named {};
        if (!lock_->held() || ::fstat(fd_, &st) != 0)
            return;
        // A file replaced meanwhile is taken again; one that went with its cut first block
        // is missing, as before that block.
        if (::lstat(file.c_str(), &named) == 0 && sameFile(named, st) && (!writable || settleAppendMarks(fd_, file)))
            return;
        lock_.reset();
        ::close(fd_);
        fd_ = -1;
    }
}

AppendedFileLock::~AppendedFileLock()
{
    lock_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

constexpr std::string_view kReplacementMark = "all";

bool isReplacementMark(std::string_view name)
{
    return name.starts_with("." + std::string(kReplacementMark) + ".") && isTemporaryName(name);
}

// The mark of a replacement of several files about to be renamed into place: in the
// folder of the first file, the names of each temporary and its file there, each ended
// by a NUL (a file name holds any other byte), and an empty name and the name of each
// file that goes with the replacement. Flushed with its folder entry before the first
// rename; throws as atomicWrite does.
fs::path writeReplacementMark(const std::vector<FileBytes>& files, const std::vector<fs::path>& temps,
                              const std::vector<fs::path>& removals)
{
    const fs::path folder = files.empty() ? removals.front().parent_path() : files.front().file.parent_path();
    std::string pairs;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].file.parent_path() != folder || temps[i].parent_path() != folder)
            continue;
        pairs += temps[i].filename().string() + '\0' + files[i].file.filename().string() + '\0';
    }
    for (const fs::path& gone : removals)
        if (gone.parent_path() == folder)
            pairs += std::string(1, '\0') + gone.filename().string() + '\0';
    const fs::path mark = folder / temporaryName(kReplacementMark);
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throwTemporaryError(mark, errno);
    bool ok = detail::writeAll(fd, pairs) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(mark.c_str());
        throwWriteError(failure);
    }
    syncFolder(folder);
    return mark;
}

// Finishes the replacement a killed program marked: every temporary of the mark still
// there takes its file's place, as the renames would have done, and the files that go
// with it go.
void finishReplacement(const fs::path& mark, const fs::path& folder)
{
    std::string pairs;
    {
        const int fd = ::open(mark.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return;
        char block[4096];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            pairs.append(block, static_cast<size_t>(n));
        }
        ::close(fd);
    }
    std::vector<std::string> names;
    for (size_t at = 0, end; (end = pairs.find('\0', at)) != std::string::npos; at = end + 1)
        names.push_back(pairs.substr(at, end - at));
    for (size_t i = 0; i + 1 < names.size(); i += 2) {
        const fs::path temp = folder / names[i], file = folder / names[i + 1];
        if (names[i].find('/') != std::string::npos || names[i + 1].find('/') != std::string::npos ||
            names[i + 1].empty())
            continue;
        if (names[i].empty()) {
            try {
                removeFile(file);
            } catch (const RuntimeError&) {
                // Left for the user: the replaced files are all new.
            }
            continue;
        }
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::rename(temp.c_str(), file.c_str()) == 0)
            settleNewFile(file);
    }
}

// atomicWriteAll, then `afterRenames` and the removal of `removals` (files of the same
// folder) once every file is replaced, the whole under one mark: a kill part way through
// is finished by the next removeStaleTemporaries of the folder.
void replaceTogether(const std::vector<FileBytes>& files, const std::vector<fs::path>& removals,
                     const std::function<void()>& afterRenames = {})
{
    std::vector<fs::path> temps;
    try {
        for (const FileBytes& f : files)
            temps.push_back(writeTemporary(f.file, f.bytes, nullptr));
    } catch (...) {
        for (const fs::path& t : temps)
            ::unlink(t.c_str());
        throw;
    }
    // A folder in the place of one of the files would refuse its rename after the others
    // went through: it stops the replacement before any of them, as it stops atomicWrite.
    for (const FileBytes& f : files) {
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(f.file, ec))) {
            for (const fs::path& t : temps)
                ::unlink(t.c_str());
            throwWriteError(EISDIR);
        }
    }
    // Every new content is on the disk: the renames cannot run out of space. A mark of
    // them goes first, so that a kill between two renames is finished by the next
    // removeStaleTemporaries of the folder instead of leaving old files beside new ones.
    std::optional<fs::path> mark;
    if (files.size() + removals.size() > 1) {
        try {
            mark = writeReplacementMark(files, temps, removals);
        } catch (...) {
            for (const fs::path& t : temps)
                ::unlink(t.c_str());
            throw;
        }
    }
    std::optional<RuntimeError> first;
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            commitTemporary(temps[i], files[i].file);
        } catch (const RuntimeError& e) {
            if (!first)
                first = e;
        }
    }
    try {
        if (!first && afterRenames)
            afterRenames();
        for (const fs::path& gone : removals)
            if (!first)
                removeFile(gone);
    } catch (const RuntimeError& e) {
        first = e;
    }
    if (mark) {
        ::unlink(mark->c_str());
        syncFolder(mark->parent_path());
    }
    if (first)
        throw *first;
}

}  // namespace

void atomicWriteAll(const std::vector<FileBytes>& files) { replaceTogether(files, {}); }

bool folderWritable(const fs::path& folder)
{
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    return fs::is_directory(f, ec) && ::access(f.c_str(), W_OK | X_OK) == 0;
}

std::string writeProtectedText(const fs::path& folder)
{
    std::string name = folder.string();
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    return "「" + name + "」に書き込めません。フォルダーが書き込み禁止です。";
}

RuntimeError lineBreakRefusal(std::string_view utf8, std::string_view file, std::size_t line)
{
    // The text as one readable line: its breaks and other control characters as marks,
    // cut after 40 characters.
    std::string shown;
    size_t characters = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) != 0x80 && characters++ == 40) {
            shown += "…";
            break;
        }
        shown += c < 0x20 || c == 0x7F ? '?' : ch;
    }
    std::string where;
    if (!file.empty())
        where = "「" + std::string(file) + "」の ";
    where += line == 0 ? std::string("行に書く項目") : std::to_string(line) + " 行目に書く文字";
    return RuntimeError(err::InvalidCall, where + "「" + shown + "」に改行があります。\n"
                                          "改行は読むときに行を分けるため、1 行の中には書けません。");
}

namespace {

std::string checkedLinesBytes(const std::vector<std::string>& utf8Lines, std::string_view file)
{
    std::string bytes;
    for (size_t i = 0; i < utf8Lines.size(); ++i) {
        const std::string& line = utf8Lines[i];
        if (holdsLineBreak(line))
            throw lineBreakRefusal(line, file, i + 1);
        bytes += toCp932(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

std::string linesBytes(const std::vector<std::string>& utf8Lines) { return checkedLinesBytes(utf8Lines, {}); }

void atomicWriteLines(const fs::path& file, const std::vector<std::string>& utf8Lines)
{
    atomicWrite(file, checkedLinesBytes(utf8Lines, file.filename().string()));
}

void setReadOnly(const fs::path& file, bool readOnly)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return;
        fail();
    }
    // A link may lead to any file of the user's: only the site's own files change.
    if (!S_ISREG(st.st_mode))
        fail();
    constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = readOnly ? (st.st_mode & 07777 & ~writeBits) : ((st.st_mode & 07777) | S_IWUSR);
    if (::fchmodat(AT_FDCWD, file.c_str(), mode, 0) != 0)
        fail();
}

void removeFile(const fs::path& file)
{
    // The file is one file whatever the case of its name, as on the system the site
    // folders come from; every spelling of it goes.
    auto twins = caseTwins(file.parent_path(), file.filename().string());
    for (const auto& twin : twins) {
        struct stat st {};
        if (::lstat(twin.c_str(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            fail();
        }
        if (S_ISDIR(st.st_mode))
            continue;
        // Removing a file asks nothing of its own mode here: a read-only file is removed
        // as it is. Only a folder shared from a system that refuses to delete read-only
        // files sees the write bit, and gets the mark back when the delete still fails.
        if (detail::unlinkFile(twin.c_str()) == 0 || errno == ENOENT)
            continue;
        // A folder that may not be written (its mode, a read-only mount) keeps its files:
        // said naming the folder, as a write there is.
        if (const int failure = errno; (failure == EACCES || failure == EPERM || failure == EROFS) &&
                                       !folderWritable(twin.parent_path().empty() ? fs::path(".") : twin.parent_path()))
            throw RuntimeError(err::PathFileAccess, writeProtectedText(twin.parent_path()));
        const bool refusedReadOnly = (errno == EACCES || errno == EPERM) && S_ISREG(st.st_mode) &&
                                     !(st.st_mode & S_IWUSR) &&
                                     ::fchmodat(AT_FDCWD, twin.c_str(), (st.st_mode & 07777) | S_IWUSR, 0) == 0;
        if (!refusedReadOnly)
            fail();
        if (detail::unlinkFile(twin.c_str()) != 0 && errno != ENOENT) {
            ::fchmodat(AT_FDCWD, twin.c_str(), st.st_mode & 07777, 0);
            fail();
        }
    }
}

int openRegularFile(const fs::path& file, int flags, Links links)
{
    // Without O_NONBLOCK opening a FIFO waits for its other end, for ever.
    flags |= O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(file.c_str(), flags, 0666);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

void throwOpenError()
{
    if (errno == ENOENT || errno == ENOTDIR)
        throw RuntimeError::of(err::FileNotFound);
    fail();
}

RuntimeError fileNotFound(std::string_view name)
{
    return RuntimeError(err::FileNotFound, RuntimeError::describe(err::FileNotFound) + " (" + std::string(name) + ")");
}

RuntimeError pathNotFound(const fs::path& folder)
{
    return RuntimeError(err::PathNotFound, RuntimeError::describe(err::PathNotFound) + " (" + folder.string() + ")");
}

void throwOpenError(const fs::path& file, bool forWriting)
{
    const int failure = errno;
    if (failure == ENOENT || failure == ENOTDIR)
        throw fileNotFound(file.filename().string());
    if (forWriting && failure == EROFS)
        throw RuntimeError(err::PathFileAccess, writeProtectedText(file.parent_path()));
    if (forWriting && (failure == EACCES || failure == EPERM))
        throw RuntimeError(err::PathFileAccess, "「" + file.string() + "」に書き込めません。ファイルが読み取り専用です。");
    fail();
}

void throwWriteError(int errnoOfWrite)
{
    if (errnoOfWrite == ENOSPC || errnoOfWrite == EFBIG || errnoOfWrite == EDQUOT)
        throw RuntimeError::of(err::DiskFull);
    fail();
}

std::string temporaryName(std::string_view name)
{
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    return "." + std::string(name) + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
           std::to_string(random() % 1000000) + ".tmp";
}

namespace {

bool allDigits(std::string_view s)
{
    return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The maker's process number of a temporary's name; 0 for another name.
long temporaryMaker(std::string_view name)
{
    if (!name.starts_with('.') || !name.ends_with(".tmp"))
        return 0;
    std::string_view rest = name.substr(0, name.size() - 4);
    std::string_view parts[3];
    for (int i = 2; i >= 0; --i) {
        const size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos || dot == 0)
            return 0;
        parts[i] = rest.substr(dot + 1);
        rest = rest.substr(0, dot);
        if (!allDigits(parts[i]))
            return 0;
    }
    const long pid = std::stol(std::string(parts[0]));
    return pid > 0 ? pid : 0;
}

}  // namespace

bool isTemporaryName(std::string_view name) { return temporaryMaker(name) != 0; }

namespace {

constexpr std::string_view kMoveMark = "move";

bool isMoveMark(std::string_view name)
{
    return name.starts_with("." + std::string(kMoveMark) + ".") && isTemporaryName(name);
}

bool holdsMoveMark(const fs::path& from)
{
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (isMoveMark(it->path().filename().string()))
            return true;
    return false;
}

// The files a run made in `from` to be moved: its regular files, not the temporaries of
// writers (nor the mark).
std::vector<std::string> filesToMove(const fs::path& from)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name) && fs::is_regular_file(fs::symlink_status(it->path(), kind)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Moves each file of `from` into `folder` over its old file (its twins of another
// spelling go): the errno of the first move that failed, 0 when all went.
int moveFiles(const fs::path& from, const fs::path& folder)
{
    int first = 0;
    for (const std::string& name : filesToMove(from)) {
        const fs::path to = folder / name;
        if (detail::renameFile((from / name).c_str(), to.c_str()) != 0) {
            if (first == 0)
                first = errno;
            continue;
        }
        settleNewFile(to);
    }
    return first;
}

// Finishes the move of a run killed part way through it: what it left in `from` goes
// into `folder` as the move would have put it.
void finishMove(const fs::path& from, const fs::path& folder) { moveFiles(from, folder); }

}  // namespace

void moveAllInto(const fs::path& from, const fs::path& folder)
{
    // The mark and its name in the folder are on the disk before the first file goes:
    // after a kill the files still in `from` are known to belong to a move under way.
    const fs::path mark = from / temporaryName(kMoveMark);
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throwTemporaryError(folder / mark.filename(), errno);
    const bool synced = ::fsync(fd) == 0;
    int failure = synced ? 0 : errno;
    if (::close(fd) != 0 && synced)
        failure = errno;
    if (failure == 0) {
        const int dir = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0 || ::fsync(dir) != 0)
            failure = errno;
        if (dir >= 0)
            ::close(dir);
    }
    if (failure != 0) {
        ::unlink(mark.c_str());
        throwWriteError(failure);
    }
    const int moveFailure = moveFiles(from, folder);
    ::unlink(mark.c_str());
    if (moveFailure != 0)
        throwWriteError(moveFailure);
}

void removeStaleTemporaries(const fs::path& folder)
{
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = temporaryMaker(name);
        if (pid == 0 || pid == ::getpid())
            continue;
        // A maker that still runs is still writing.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        stale.push_back(it->path());
    }
    // A replacement of several files a kill stopped between two renames is finished
    // before its temporaries would go.
    for (const auto& path : stale) {
        std::error_code kind;
        if (isReplacementMark(path.filename().string()) && fs::is_regular_file(fs::symlink_status(path, kind)))
            finishReplacement(path, folder);
    }
    // A block an append killed part way left cut is taken off under its file's lock; the
    // mark goes with that, or stays while its file cannot be written.
    std::vector<fs::path> appendMarks;
    for (const auto& path : stale) {
        const std::string target = appendMarkTarget(path.filename().string());
        std::error_code kind;
        if (target.empty() || !fs::is_regular_file(fs::symlink_status(path, kind)))
            continue;
        appendMarks.push_back(path);
        if (const auto file = findFile(folder, target)) {
            const AppendedFileLock settled(*file);
        } else {
            ::unlink(path.c_str());   // its file is gone
        }
    }
    for (const auto& path : stale) {
        if (std::find(appendMarks.begin(), appendMarks.end(), path) != appendMarks.end())
            continue;
        std::error_code removeError;
        const auto status = fs::symlink_status(path, removeError);
        if (fs::is_directory(status) && holdsMoveMark(path))
            finishMove(path, folder);   // the outputs of a run killed while they moved in
        if (fs::is_directory(status))
            fs::remove_all(path, removeError);   // a site left half made; links in it go as links
        else
            fs::remove(path, removeError);
    }
}

namespace {

// The whole content of a file (through a link), or nothing when it cannot be read.
std::optional<std::string> contentOf(const fs::path& file)
{
    const Descriptor in{openRegularFile(file, O_RDONLY, Links::Follow)};
    if (in.fd < 0)
        return std::nullopt;
    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(block, static_cast<size_t>(n));
    }
}

bool writeBits(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

// The files directly in `folder` a run may read: regular files and links to them, not
// the temporaries of writers.
std::vector<std::string> stagedNames(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (!isTemporaryName(name) && fs::is_regular_file(it->path(), kind))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

StagedFolder::StagedFolder(const fs::path& folder) : folder_(folder)
{
    removeStaleTemporaries(folder_);
    copy_ = folder_ / temporaryName("run");
    if (::mkdir(copy_.c_str(), 0700) != 0) {
        const int failure = errno;
        copy_.clear();
        if (failure == ENOENT || failure == ENOTDIR)
            throw pathNotFound(folder_);
        throwTemporaryError(folder_ / "run", failure);
    }
    try {
        // A folder in the place of a file stays one in the copy (empty: a run reads the
        // files of the folder alone), so that a step finds there what it would find here.
        std::error_code ec;
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code kind;
            const std::string name = it->path().filename().string();
            if (!isTemporaryName(name) && it->is_directory(kind) && !it->is_symlink(kind))
                fs::create_directory(copy_ / name, kind);
        }
        names_ = stagedNames(folder_);
        for (const std::string& name : names_) {
            const auto bytes = contentOf(folder_ / name);
            if (!bytes)
                fail();
            const fs::path target = copy_ / name;
            const Descriptor out{::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
            if (out.fd < 0 || !detail::writeAll(out.fd, *bytes))
                throwWriteError(errno);
            if (!writeBits(folder_ / name))
                setReadOnly(target, true);
        }
    } catch (...) {
        std::error_code ec;
        if (!copy_.empty())
            fs::remove_all(copy_, ec);
        throw;
    }
}

StagedFolder::~StagedFolder()
{
    std::error_code ec;
    fs::remove_all(copy_, ec);
}

void StagedFolder::commit()
{
    const std::vector<std::string> made = stagedNames(copy_);
    std::vector<FileBytes> changed;
    std::vector<std::pair<fs::path, bool>> marks;
    for (const std::string& name : made) {
        auto bytes = contentOf(copy_ / name);
        if (!bytes)
            fail();
        const fs::path file = folder_ / name;
        const bool readOnly = !writeBits(copy_ / name);
        const auto old = contentOf(file);
        if (!old || *old != *bytes) {
            changed.push_back({file, std::move(*bytes)});
            marks.emplace_back(file, readOnly);
        } else if (readOnly == writeBits(file)) {
            marks.emplace_back(file, readOnly);
        }
    }
    // A file the run removed goes with the replacement, unless the run made it again
    // under another spelling.
    std::vector<fs::path> removed;
    for (const std::string& name : names_) {
        const bool kept = std::any_of(made.begin(), made.end(), [&](const std::string& m) { return sameIgnoringAsciiCase(m, name); });
        if (!kept)
            removed.push_back(folder_ / name);
    }
    replaceTogether(changed, removed, [&] {
        for (const auto& [file, readOnly] : marks)
            setReadOnly(file, readOnly);
    });
}

namespace detail {

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

int (*unlinkFile)(const char* path) = ::unlink;
bool (*writeAppendedBlock)(int fd, std::string_view bytes) = writeAll;
int (*renameFile)(const char* from, const char* to) = ::rename;

}  // namespace detail

}  // namespace zv::text
