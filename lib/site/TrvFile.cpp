#include "site/TrvFile.h"

#include "site/Globals.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::site {

namespace {

text::RuntimeError badRecordNumber() { return text::RuntimeError(BadRecordNumber, "レコード番号が不正です。"); }

void checkCapacity(int32_t capacity)
{
    if (capacity < 1 || capacity > TrvmaxLimit)
        throw text::RuntimeError::of(text::err::InvalidCall);
}

off_t offsetOf(int32_t record) { return static_cast<off_t>(record - 1) * TrvRecordLength; }

}  // namespace

TrvRecord emptyTrvRecord(int32_t no)
{
    TrvRecord record;
    record.No = no;
    record.Name = std::string(TrvNameBytes, ' ');
    return record;
}

std::string encodeTrvRecord(const TrvRecord& record)
{
    text::RecordWriter writer;
    writer.i32(record.No);
    writer.text(record.Name, TrvNameBytes);
    writer.f64(record.X);
    writer.f64(record.Y);
    writer.f64(record.H);
    writer.i16(record.Code);
    return writer.bytes();
}

TrvRecord decodeTrvRecord(std::string_view bytes, int32_t record, std::string_view fileName)
{
    if (bytes.size() < static_cast<size_t>(TrvRecordLength))
        throw text::RuntimeError::of(text::err::InputPastEnd);
    text::RecordReader reader(bytes.substr(0, TrvRecordLength));
    TrvRecord decoded;
    decoded.No = reader.i32();
    decoded.Name = reader.text(TrvNameBytes);
    decoded.X = reader.f64();
    decoded.Y = reader.f64();
    decoded.H = reader.f64();
    decoded.Code = reader.i16();
    if (!reader.allFinite())
        throw text::badRecord(fileName, static_cast<size_t>(record), text::NonFiniteRecord);
    return decoded;
}

std::filesystem::path trvFilePath(const std::filesystem::path& folder) { return text::sitePath(folder, TrvFileName); }

// Every handle that may write the point file holds a shared lock on this byte (far past
// any point file's end, which a lock may cover) for as long as it is open: the exclusive
// lock on it is granted only while no program has the file open for writing, which is
// when numbers the header counted ahead of the records belong to no registration that is
// still running. Open-file-description locks: they go with the handle, not with the
// process (another handle of the same program closing does not drop them), and the
// system drops them when a program is killed.
constexpr off_t kWritersByte = 0x7ffff000;

bool lockWriters(int fd, short type, bool wait)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kWritersByte;
    fl.l_len = 1;
    int r;
    while ((r = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl)) != 0 && errno == EINTR) {
    }
    return r == 0;
}

struct TrvFile::Impl {
    int fd = -1;
    int32_t capacity = 0;
    bool writable = false;
    std::string name;   // the file's name, for the refusal of a file cut short

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
    }

    void checkSlot(int32_t no) const
    {
        if (no < 1 || no > capacity - 1)
            throw badRecordNumber();
    }

    std::string readRecordBytes(int32_t record)
    {
        return readExisting(offsetOf(record), offsetOf(record) + TrvRecordLength);
    }

    // The end of data of a file that ends at `end`, inside or before the record wanted:
    // still InputPastEnd, which callers take for a file not grown that far, but naming
    // the file and the record, so that a surveyor can find a cut point file.
    text::RuntimeError cutShort(off_t end) const
    {
        const auto record = std::to_string(end / TrvRecordLength + 1);
        const auto part = end % TrvRecordLength;
        return text::RuntimeError(text::err::InputPastEnd,
                                  text::RuntimeError::describe(text::err::InputPastEnd) + " (" + name + ": " + record +
                                      (part == 0 ? " 番目のレコードがありません)"
                                                 : " 番目のレコードが " + std::to_string(part) + " バイトしかありません)"));
    }

    // The bytes from `from` to `to`; reading past the end of the file throws InputPastEnd.
    std::string readExisting(off_t from, off_t to)
    {
        std::string bytes(static_cast<size_t>(to - from), '\0');
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, from + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw text::RuntimeError::of(text::err::PathFileAccess);
            if (n == 0)
                throw cutShort(from + static_cast<off_t>(got));
            got += static_cast<size_t>(n);
        }
        return bytes;
    }

    bool writeAll(off_t offset, std::string_view bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    void writeAt(off_t offset, std::string_view bytes)
    {
        if (!writable)
            throw text::RuntimeError::of(text::err::PathFileAccess);
        const off_t end = offset + static_cast<off_t>(bytes.size());
        const off_t before = fileSize();
        bool ok = fillUpTo(offset) && writeAll(offset, bytes);
        if (!ok) {
            const int failure = errno;
            // A full disk takes part of what lies past the old end: the file goes back to
            // whole records, as it was, instead of ending in a cut one.
            if (end > before && ::ftruncate(fd, before) == 0)
                knownSize = before;
            else
                knownSize = -1;
            text::throwWriteError(failure);
        }
        knownSize = std::max(knownSize, end);
    }

    // A file cut short (a copy broken off, a full disk) would otherwise be extended with
    // zero bytes, and a record of zeros reads as a registered point at 0, 0 with code 0.
    // The missing slots before `offset`, and a record cut in the middle, become empty
    // records as the initialiser writes them.
    bool fillUpTo(off_t offset)
    {
        const off_t size = fileSize();
        if (size >= offset)
            return true;
        std::string gap;
        const auto first = static_cast<int32_t>(size / TrvRecordLength) + 1;
        const auto before = static_cast<int32_t>(offset / TrvRecordLength) + 1;
        for (int32_t no = first; no < before; ++no)
            gap += encodeTrvRecord(emptyTrvRecord(no));
        return writeAll(offsetOf(first), gap);
    }

    // A length kept from before the header existed may be stale: another program may
    // have written the header since, and the missing slots must not be filled over it.
    void refreshShortSize()
    {
        if (knownSize >= 0 && knownSize < offsetOf(capacity) + TrvRecordLength)
            knownSize = -1;
    }

    // The file's length, asked of the file once and then kept up by the writes (a
    // system call per record would double those of a long renumbering).
    off_t knownSize = -1;
    off_t fileSize()
    {
        if (knownSize < 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0)
                throw text::RuntimeError::of(text::err::PathFileAccess);
            knownSize = st.st_size;
        }
        return knownSize;
    }
};

TrvFile::TrvFile(const std::filesystem::path& file, int32_t capacity, bool writable) : impl_(std::make_unique<Impl>())
{
    checkCapacity(capacity);
    impl_->capacity = capacity;
    impl_->writable = writable;
    impl_->name = file.filename().string();
    // Only the site's own point file: a FIFO or device is never waited on or read, and a
    // link (which may lead to any file of the user's) is never written through.
    impl_->fd = text::openRegularFile(file, writable ? O_RDWR : O_RDONLY,
                                      writable ? text::Links::Refuse : text::Links::Follow);
    if (impl_->fd < 0)
        text::throwOpenError(file, writable);
    if (writable)
        lockWriters(impl_->fd, F_RDLCK, true);
}

TrvFile::~TrvFile() = default;
TrvFile::TrvFile(TrvFile&&) noexcept = default;
TrvFile& TrvFile::operator=(TrvFile&&) noexcept = default;

TrvFile TrvFile::openCurrent(bool writable)
{
    return TrvFile(trvFilePath(gs().GenbaFolder), gs().Trvmax, writable);
}

int32_t TrvFile::capacity() const { return impl_->capacity; }

TrvRecord TrvFile::read(int32_t no)
{
    impl_->checkSlot(no);
    return decodeTrvRecord(impl_->readRecordBytes(no), no, impl_->name);
}

std::vector<TrvRecord> TrvFile::readRange(int32_t from, int32_t to)
{
    impl_->checkSlot(from);
    impl_->checkSlot(to);
    std::vector<TrvRecord> records;
    if (to < from)
        return records;
    const std::string bytes = impl_->readExisting(offsetOf(from), offsetOf(to) + TrvRecordLength);
    records.reserve(static_cast<size_t>(to - from + 1));
    int32_t no = from;
    for (size_t at = 0; at < bytes.size(); at += TrvRecordLength)
        records.push_back(decodeTrvRecord(std::string_view(bytes).substr(at, TrvRecordLength), no++, impl_->name));
    return records;
}

std::string pointNameFault(std::string_view name)
{
    for (const char ch : name) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == ',')
            return "カンマ";
        if (ch == '\r' || ch == '\n')
            return "改行";
        if (u < 0x20 || u == 0x7F)
            return ch == '\t' ? "タブ" : "制御文字";
    }
    return {};
}

void checkPointName(int32_t no, std::string_view name)
{
    const std::string fault = pointNameFault(name);
    if (fault.empty())
        return;
    // The name is shown without the blanks of its field, its line breaks and control
    // characters as marks, so that the message stays one readable line.
    std::string shown;
    const auto first = name.find_first_not_of(' ');
    name = first == std::string_view::npos ? std::string_view() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    for (const char ch : name) {
        const auto u = static_cast<unsigned char>(ch);
        shown += u < 0x20 || u == 0x7F ? std::string("?") : std::string(1, ch);
    }
    throw text::RuntimeError(text::err::InvalidCall, "点番号 " + std::to_string(no) + " の点名「" + shown + "」に" + fault +
                                                         "があります。\n点名にカンマ、改行、制御文字は使えません。");
}

void TrvFile::write(int32_t no, const TrvRecord& record)
{
    impl_->checkSlot(no);
    checkPointName(no, record.Name);
    restore(no, record);
}

void TrvFile::restore(int32_t no, const TrvRecord& record)
{
    impl_->checkSlot(no);
    TrvRecord stored = record;
    stored.No = no;
    impl_->writeAt(offsetOf(no), encodeTrvRecord(stored));
}

void TrvFile::clear(int32_t no) { write(no, emptyTrvRecord(no)); }

int32_t TrvFile::lastNo()
{
    const std::string header = impl_->readRecordBytes(impl_->capacity);
    return text::RecordReader(header).i32();
}

void TrvFile::setLastNo(int32_t lastNo)
{
    if (lastNo < 0 || lastNo > impl_->capacity - 1)
        throw text::RuntimeError::of(text::err::InvalidCall);
    const off_t at = offsetOf(impl_->capacity);
    if (impl_->fileSize() < at + TrvRecordLength) {
        // The header is missing or cut short: write it whole, as the initialiser does.
        impl_->writeAt(at, encodeTrvRecord(emptyTrvRecord(lastNo)));
        return;
    }
    text::RecordWriter writer;
    writer.i32(lastNo);
    impl_->writeAt(at, writer.bytes());
}

namespace {

// The header's last number, 0 for a file cut short before its header.
int32_t storedLastNo(TrvFile& file)
{
    try {
        return file.lastNo();
    } catch (const text::RuntimeError& e) {
        if (e.number() != text::err::InputPastEnd)
            throw;
        return 0;
    }
}

}  // namespace

int32_t TrvFile::raiseLastNo(int32_t no)
{
    if (no < 1 || no > impl_->capacity - 1)
        throw text::RuntimeError::of(text::err::InvalidCall);
    if (!impl_->writable)
        throw text::RuntimeError::of(text::err::PathFileAccess);
    const text::FileLock lock(impl_->fd);
    impl_->refreshShortSize();
    const int32_t stored = storedLastNo(*this);
    if (stored >= no)
        return stored;
    setLastNo(no);
    return no;
}

int32_t TrvFile::replaceLastNo(int32_t expected, int32_t value)
{
    if (!impl_->writable)
        throw text::RuntimeError::of(text::err::PathFileAccess);
    const text::FileLock lock(impl_->fd);
    impl_->refreshShortSize();
    const int32_t stored = storedLastNo(*this);
    if (stored != expected)
        return stored;
    setLastNo(value);
    return value;
}

int32_t TrvFile::settleLastNo()
{
    const int32_t stored = storedLastNo(*this);
    if (!impl_->writable || stored < 1 || stored > impl_->capacity - 1)
        return stored;
    // Only while this is the one handle open for writing: a registration running now
    // counts its next numbers before it writes their records.
    if (!lockWriters(impl_->fd, F_WRLCK, false))
        return stored;
    struct Shared {
        int fd;
        ~Shared() { lockWriters(fd, F_RDLCK, true); }
    } const shared{impl_->fd};
    const text::FileLock lock(impl_->fd);
    impl_->refreshShortSize();
    const int32_t now = storedLastNo(*this);
    if (now < 1 || now > impl_->capacity - 1)
        return now;
    int32_t highest = now;
    try {
        while (highest > 0 && read(highest).empty())
            --highest;
    } catch (const text::RuntimeError&) {
        return now;   // a cut or damaged file is for its readers to refuse, not mended here
    }
    if (highest != now)
        setLastNo(highest);
    return highest;
}

void settlePointFile(const std::filesystem::path& folder, int32_t capacity)
{
    try {
        const auto path = trvFilePath(folder);
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
            return;
        TrvFile(path, capacity).settleLastNo();
    } catch (...) {
        // A point file that cannot be opened for writing (read-only, another owner) is
        // left as it is; the operations that write it say so.
    }
}

void TrvFile::flush()
{
    // Every write goes straight to the file; nothing is held back here.
}

PointsInRange pointsInRange(TrvFile& file, int32_t from, int32_t to)
{
    PointsInRange r;
    for (int32_t no = std::max(from, 1); no <= std::min(to, file.capacity() - 1); ++no) {
        if (file.read(no).empty())
            continue;
        if (r.count++ == 0)
            r.first = no;
    }
    return r;
}

int32_t registerPoints(TrvFile& file, int32_t first, const std::vector<TrvRecord>& records)
{
    const auto count = static_cast<int64_t>(records.size());
    if (first < 1 || static_cast<int64_t>(first) + count - 1 > file.capacity() - 1)
        throw badRecordNumber();
    if (records.empty())
        return file.lastNo();
    for (int64_t i = 0; i < count; ++i)
        checkPointName(first + static_cast<int32_t>(i), records[static_cast<size_t>(i)].Name);
    TrvFile::Impl& impl = *file.impl_;
    if (!impl.writable)
        throw text::RuntimeError::of(text::err::PathFileAccess);

    // Another program (or window) may have registered higher numbers since this handle
    // was opened: the header is read now (and again, under the lock, each time it is
    // raised), and the last number never goes down.
    const int32_t lastBefore = storedLastNo(file);
    int32_t last = lastBefore;
    int32_t raised = 0;   // the number this run last wrote to the header, 0 for none

    // What a failed write must put back: the slots and a record cut at the file's end
    // (which a write past the end makes whole), as far as the file reaches. The header
    // goes back under the lock, below.
    const off_t sizeBefore = impl.fileSize();
    const off_t cutRecord = sizeBefore / TrvRecordLength * TrvRecordLength;
    const std::pair<off_t, off_t> saved[] = {
        {offsetOf(first), offsetOf(first + static_cast<int32_t>(count))},
        {cutRecord, cutRecord + TrvRecordLength},
    };
    std::vector<std::pair<off_t, std::string>> undo;
    for (const auto& [from, to] : saved)
        if (from < sizeBefore)
            undo.emplace_back(from, impl.readExisting(from, std::min(to, sizeBefore)));

    try {
        for (int64_t i = 0; i < count; ++i) {
            const int32_t no = first + static_cast<int32_t>(i);
            // The header counts a point before its record is written: a kill between the
            // two leaves an empty slot counted, never a point the programs do not see
            // and the next registration would overwrite.
            if (no > last) {
                const int32_t ahead = std::min<int64_t>(no + TrvFile::RaiseAhead - 1, first + count - 1);
                last = file.raiseLastNo(ahead);
                if (last == ahead)
                    raised = ahead;
            }
            file.write(no, records[static_cast<size_t>(i)]);
        }
    } catch (const text::RuntimeError&) {
        // A full disk part way through: the file goes back to what it was.
        for (const auto& [at, bytes] : undo)
            impl.writeAll(at, bytes);
        if (impl.fileSize() > sizeBefore && ::ftruncate(impl.fd, sizeBefore) != 0)
            impl.knownSize = -1;
        else
            impl.knownSize = std::min(impl.knownSize, sizeBefore);
        if (raised > lastBefore) {
            // The header goes back to its old number, or to a point another program
            // registered above it (outside this run's slots) meanwhile; a number another
            // program raised it to since is kept.
            int32_t back = lastBefore;
            for (int32_t no = std::min(raised, first - 1); no > lastBefore; --no) {
                if (!file.read(no).empty()) {
                    back = no;
                    break;
                }
            }
            try {
                file.replaceLastNo(raised, back);
            } catch (const text::RuntimeError&) {
                // The disk's own fault is the one reported.
            }
        }
        throw;
    }
    file.flush();
    return last;
}

void initialiseTrvFile(const std::filesystem::path& file, int32_t capacity,
                       const std::function<void(int32_t)>& progress)
{
    checkCapacity(capacity);
    const std::string empty = encodeTrvRecord(emptyTrvRecord(0));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(capacity) * TrvRecordLength);

    // The progress callback is told a few hundred times at most: a window repaint per
    // record would cost more than writing the whole file.
    const int32_t step = std::max<int32_t>(1, capacity / 200);
    for (int32_t n = 1; n <= capacity; ++n) {
        const size_t at = bytes.size();
        bytes += empty;
        // Every empty record carries its own number; the header's first 4 bytes hold the
        // last registered number, 0.
        text::RecordWriter number;
        number.i32(n == capacity ? 0 : n);
        bytes.replace(at, 4, number.bytes());
        if (progress && (n % step == 0 || n == capacity))
            progress(n);
    }
    text::atomicWrite(file, bytes);
}

}  // namespace zv::site
