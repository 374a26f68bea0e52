#pragma once
// File helpers of the suite: case-insensitive lookup of site files, atomic whole-file
// replacement and the read-only marking of reports.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::text {

// The file in `folder` whose name equals `name` ignoring ASCII case, if any (an exact
// match wins).
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);
// The path to read `name` in `folder`: the existing twin of any case, else folder/name.
std::filesystem::path sitePath(const std::filesystem::path& folder, std::string_view name);

// Writes the bytes to a temporary file in the same folder (a hidden name beginning with
// "." and the file's name), flushes it to disk and renames it over `file`; then any
// differently-cased twin is removed. On failure (also a missing folder, or a folder in
// the file's place) the old file and its twins stay whole, the temporary file is removed
// and a RuntimeError is thrown (DiskFull for a full disk, else PathFileAccess). A
// read-only file is replaced as well.
void atomicWrite(const std::filesystem::path& file, std::string_view bytes);
// A whole-file replacement for a file too large to hold in memory: the bytes go to the
// temporary file beside `file` a block at a time as they are made, and commit() flushes
// it to disk and renames it over `file` as atomicWrite does. A failure (also of a block
// written on the way) throws as atomicWrite does and removes the temporary; a writer
// destroyed without commit() removes it too. Either way the old file stays as it was. A
// missing folder throws PathNotFound, a folder in the file's place PathFileAccess.
// Bytes handed over a block or more at a time go to the temporary at once.
class StreamedFile {
public:
    static constexpr size_t DefaultBlockSize = 1 << 20;
    explicit StreamedFile(const std::filesystem::path& file, size_t blockSize = DefaultBlockSize);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;
    void write(std::string_view bytes);
    void commit();
    // The bytes written so far, read back; the temporary is removed and `file` untouched.
    std::string withdraw();

private:
    void flushBlock();
    void writeOut(std::string_view bytes);
    std::filesystem::path file_, temp_;
    size_t blockSize_;
    int fd_ = -1;
    std::string buffer_;
};

// Adds the bytes to the end of `file` (created when missing) all at once: the old text
// with the new is written as atomicWrite writes, keeping the file's mode. A link, a FIFO
// or a file that cannot be written throws PathFileAccess and nothing changes; a full
// disk throws DiskFull. Programs appending to one file at the same moment keep each
// other's text: the read and the replacement happen under the file's FileLock, and a
// missing file is created only where no other program created it meanwhile.
void atomicAppend(const std::filesystem::path& file, std::string_view bytes);
// Adds the bytes to the end of `file` (created when missing) in place, writing only them:
// for a file that grows by whole blocks, where rewriting it for each block would take
// longer the longer it grows. The bytes go in one write under the file's FileLock and are
// flushed to disk; one that fails part way (a full disk) is cut off again. A kill can stop
// the write between two pages of the file, so before writing the old size is noted in a
// mark beside the file (a hidden temporary ".append-mark." name "." pid ... ".tmp", which
// copies and listings of the folder pass over), removed once the block is whole on disk;
// the next append, AppendedFileLock or removeStaleTemporaries that finds a mark left takes
// the cut block off again. So a failure or a kill leaves the file as it was or with the
// whole block. A link, a FIFO or a file that cannot be written throws PathFileAccess, a
// missing folder PathNotFound, a full disk DiskFull; a file it had just created goes again.
// In a folder where no mark can be made (one the user may not change) the block goes in
// without one.
void appendInPlace(const std::filesystem::path& file, std::string_view bytes);
// One file's new content, for a replacement of several files together.
struct FileBytes {
    std::filesystem::path file;
    std::string bytes;
};
// Replaces every file whole, all together or none: each new content goes to its
// temporary file first, and only when all are written and flushed are they renamed over
// the old files (a kill between two renames is finished by removeStaleTemporaries). A
// failure on the way (a full disk, a folder that may not be written) removes the
// temporaries, leaves every old file as it was and throws as atomicWrite does.
void atomicWriteAll(const std::vector<FileBytes>& files);
// A copy of the files of a folder (its regular files and what its links lead to, not its
// sub-folders) in which a run of several steps makes its outputs, each step reading what
// the one before wrote, while the folder itself keeps the results of the run before. Only
// commit() changes the folder: every file the run made or changed is replaced whole,
// all together (atomicWriteAll) with the read-only mark it was given, then the files the
// run removed go. Without commit() (a run that stopped) the folder stays byte for byte as
// it was. The copy is a hidden temporary folder inside the folder, removed at
// destruction (or, after a kill, as a stale temporary). Files another program changes in
// the folder meanwhile keep its changes unless the run changed them too. Making the copy
// throws as atomicWrite does: a folder that may not be written is named so, a full disk
// is DiskFull, and nothing is left behind.
class StagedFolder {
public:
    explicit StagedFolder(const std::filesystem::path& folder);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    // The copy, where the run reads and writes.
    const std::filesystem::path& path() const { return copy_; }
    // Brings the run's changes into the folder; throws as atomicWriteAll does, the folder
    // then as it was. Once only.
    void commit();

private:
    std::filesystem::path folder_, copy_;
    std::vector<std::string> names_;   // the files there were when the copy was made
};
// atomicWrite of CP932 lines, each ended by CR LF.
void atomicWriteLines(const std::filesystem::path& file, const std::vector<std::string>& utf8Lines);
// The bytes atomicWriteLines writes: the lines in CP932, each ended by CR LF. A line
// holding a line break is refused (lineBreakRefusal) and nothing is written.
std::string linesBytes(const std::vector<std::string>& utf8Lines);

// A text bound for one line of a file, or for one item of a line, holds a line break (CR
// or LF): its reader would take it for two lines, and every row after it would stand a
// line off. The writers refuse such a text; a caller that writes several lines on purpose
// writes them one by one.
inline bool holdsLineBreak(std::string_view utf8)
{
    return utf8.find('\n') != std::string_view::npos || utf8.find('\r') != std::string_view::npos;
}
// The refusal (RuntimeError InvalidCall) of such a text, naming where it was bound: line
// `line` (from 1) of the file `file`, a line `line` of a file not named (`file` empty), or
// an item of a line (`line` 0).
RuntimeError lineBreakRefusal(std::string_view utf8, std::string_view file, std::size_t line);

// Clears (true) or restores (false) the write bits of a file; a missing file is ignored.
// Only a regular file is changed: a link (whatever it leads to), a FIFO or a device
// throws RuntimeError PathFileAccess and nothing changes.
void setReadOnly(const std::filesystem::path& file, bool readOnly);
// Deletes a file if present, a read-only one too; a missing file is ignored. The
// file goes under every spelling of its name (its case twins too); a folder of that
// name is left alone, and a link goes as the link alone, its target untouched. A
// failure throws RuntimeError PathFileAccess and leaves the file and its mode as they were.
void removeFile(const std::filesystem::path& file);

// The advisory lock (flock(2), exclusive) that the suite's programs take on a file
// they share for a short read and write (the point file's header, an append), held
// from construction to destruction. Waits for another holder; an interrupted wait is
// taken up again. A descriptor that cannot be locked (a file system without locks)
// goes unlocked, as before locks existed.
class FileLock {
public:
    explicit FileLock(int fd);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Whether the lock was taken (false on a file system without locks).
    bool held() const { return held_; }

private:
    int fd_;
    bool held_;
};

// A reader's hold on a file that grows by appendInPlace, from construction to
// destruction: the file's FileLock, so that no append runs while the file is read. First
// a block that an append killed part way left cut at the file's end is taken off, as the
// next appendInPlace would take it off (a file that block had begun goes), when the file
// may be written. A missing file, a link, a FIFO, a file that cannot be locked and any
// failure on the way leave the file as it is, to be read (or refused) as before.
class AppendedFileLock {
public:
    explicit AppendedFileLock(const std::filesystem::path& file);
    ~AppendedFileLock();
    AppendedFileLock(const AppendedFileLock&) = delete;
    AppendedFileLock& operator=(const AppendedFileLock&) = delete;

private:
    int fd_ = -1;
    std::optional<FileLock> lock_;
};

// Whether links in the last place of a path are followed when a file is opened.
enum class Links { Follow, Refuse };
// Opens `file` with the open(2) `flags` (O_RDONLY, O_WRONLY or O_RDWR, optionally with
// O_CREAT, O_APPEND) only when it is a regular file: a FIFO or a device is never waited
// on or read (-1, errno EINVAL), and with Links::Refuse a link gives -1 (errno ELOOP).
// The descriptor is blocking and closed on exec; -1 with errno on failure.
int openRegularFile(const std::filesystem::path& file, int flags, Links links);
// The RuntimeError of a failed openRegularFile: FileNotFound for a missing file or
// folder, PathFileAccess otherwise.
[[noreturn]] void throwOpenError();
// FileNotFound (53) naming the file: "ファイルが見つかりません。 (<name>)".
RuntimeError fileNotFound(std::string_view name);
// PathNotFound (76) naming the folder that is missing: "パスが見つかりません。 (<folder>)".
RuntimeError pathNotFound(const std::filesystem::path& folder);
// The same naming `file`: FileNotFound "ファイルが見つかりません。 (<name>)"; for a file
// opened to be written (`forWriting`) that its mode or a read-only place refuses,
// PathFileAccess saying so: "「<file>」に書き込めません。ファイルが読み取り専用です。", or
// writeProtectedText of its folder on a read-only mount.
[[noreturn]] void throwOpenError(const std::filesystem::path& file, bool forWriting = false);

// The RuntimeError of a failed write with its errno: DiskFull when the disk (or the
// user's quota, or the size a file may reach) is used up, PathFileAccess otherwise.
// The writers name a folder that may not be written (writeProtectedText) instead.
[[noreturn]] void throwWriteError(int errnoOfWrite);

// Whether new files can be made in `folder` (it exists and may be written).
bool folderWritable(const std::filesystem::path& folder);
// The text of the error that names a folder that may not be written:
// "「<folder>」に書き込めません。フォルダーが書き込み禁止です。"
std::string writeProtectedText(const std::filesystem::path& folder);

// The hidden name of a temporary beside `name` ("." name "." pid "." ... ".tmp"), as the
// whole-file writer and the making of a site use them.
std::string temporaryName(std::string_view name);
// True for a name of that form (whoever made it).
bool isTemporaryName(std::string_view name);
// Removes the temporaries directly in `folder` whose maker is no longer running (a killed
// program leaves them), first finishing a move it stopped (FileMoves.h) and taking off a
// block an appendInPlace it stopped left cut (the mark of a file that cannot be written
// stays for a later look); errors pass over.
void removeStaleTemporaries(const std::filesystem::path& folder);

namespace detail {
// Writes all bytes to an open descriptor, retrying after interrupts; false on failure.
bool writeAll(int fd, std::string_view bytes);
// The unlink(2) that removeFile calls; tests put one in that fails.
extern int (*unlinkFile)(const char* path);
// The write of appendInPlace's block (writeAll); tests put one in that is killed part way.
extern bool (*writeAppendedBlock)(int fd, std::string_view bytes);
}  // namespace detail

}  // namespace zv::text
