#pragma once
// The point file of a site, "Trvxyz.sav": fixed 45-byte records with no header, gap or
// terminator. Record n (from 1) starts at byte (n - 1) * 45 and holds point number n:
//   No   int32 LE | Name 15 bytes CP932, blank-padded | X, Y, H float64 LE (metres) | Code int16 LE
// Usable point numbers run from 1 to capacity - 1. Record `capacity` is the header: its
// first 4 bytes hold the highest registered point number (TrvLastNo), the other 41 are
// those of an empty record. An empty record has code 99, a blank name, zero coordinates
// and its own record number.
//
// The file is updated record by record; only the initialiser rewrites it whole.
#include "site/TrvRecord.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv::site {

constexpr const char* TrvFileName = "Trvxyz.sav";
constexpr int TrvRecordLength = 45;
constexpr int TrvNameBytes = 15;
constexpr int32_t TrvmaxLimit = 99999;     // largest capacity a site may have
// Error number of a record number outside the usable range (nothing is read or written).
constexpr int BadRecordNumber = 63;

// The empty record of slot `no`: blank name, zero coordinates, code 99, No = no.
TrvRecord emptyTrvRecord(int32_t no);
// The 45 bytes of a record, and back. The decoded name keeps its trailing blanks.
// Fewer than 45 bytes throw InputPastEnd (62). No writer stores NaN or an infinity, so
// such a coordinate or height is damage: it throws the damaged-record error (13) naming
// `fileName` and `record` (the record's number in the file), never reaching a result.
std::string encodeTrvRecord(const TrvRecord& record);
TrvRecord decodeTrvRecord(std::string_view bytes, int32_t record, std::string_view fileName = TrvFileName);

// What keeps `name` out of the point file, or "" when nothing does: a comma, which the CSV
// and SIMA rows the suite writes would take for the end of the name, or a line break or
// another control character, which would split or break a line of every list of points.
// A name arrives from a typed box, an imported file or a result; each is checked here.
std::string pointNameFault(std::string_view name);
// Throws RuntimeError InvalidCall naming point `no` and its name when pointNameFault finds
// a fault.
void checkPointName(int32_t no, std::string_view name);

// The point file of `folder` (a site folder ending with "/"), found in any case.
std::filesystem::path trvFilePath(const std::filesystem::path& folder);

// An open point file of a given capacity (the site's Trvmax).
// Every access checks its record number first and throws zv::text::RuntimeError
// BadRecordNumber (63) for a point number outside 1 .. capacity - 1, before touching
// the file; reading past the end of a short file throws InputPastEnd (62).
class TrvFile {
public:
    // Opens an existing point file for reading and writing (read-only when `writable` is
    // false). Throws RuntimeError FileNotFound (53) when missing, PathFileAccess (75) when
    // it cannot be opened, InvalidCall (5) for a capacity outside 1 .. 99999.
    TrvFile(const std::filesystem::path& file, int32_t capacity, bool writable = true);
    ~TrvFile();
    TrvFile(TrvFile&&) noexcept;
    TrvFile& operator=(TrvFile&&) noexcept;
    TrvFile(const TrvFile&) = delete;
    TrvFile& operator=(const TrvFile&) = delete;

    // The point file of the current site: gs().GenbaFolder and gs().Trvmax.
    static TrvFile openCurrent(bool writable = true);

    int32_t capacity() const;

    // Record `no` (1 .. capacity - 1).
    TrvRecord read(int32_t no);
    // Records `from` to `to` (1 .. capacity - 1, from <= to) in one read: for a list of the
    // whole file, which would otherwise ask the system for each record. A record past
    // the end of the file throws InputPastEnd as read() does, and none are returned.
    std::vector<TrvRecord> readRange(int32_t from, int32_t to);
    // Writes `record` as record `no` (1 .. capacity - 1); the stored No is always `no`. A
    // name checkPointName refuses throws before anything is written.
    void write(int32_t no, const TrvRecord& record);
    // Writes back a record this file held (an undo puts back what it changed): the name is
    // not checked again, so that what another program stored is restored as it was.
    void restore(int32_t no, const TrvRecord& record);
    // Writes the empty record of slot `no`.
    void clear(int32_t no);

    // The highest registered point number, from the header's first 4 bytes.
    int32_t lastNo();
    // Rewrites the header's first 4 bytes only. A value outside 0 .. capacity - 1 throws
    // InvalidCall (5) and writes nothing.
    void setLastNo(int32_t lastNo);
    // Raises the header's last number to `no` (1 .. capacity - 1, else InvalidCall) unless
    // it already holds as much, reading it again under the lock on the point file that
    // every program of the suite takes for this: two programs registering at once never
    // lower each other's number. Returns the number now in the header (a missing header
    // counts as 0). The lock is held for the header's read and write alone.
    int32_t raiseLastNo(int32_t no);
    // A run of points written in rising order raises the header this many points ahead
    // of the one it writes (never past the run's end): a lock and a header write per
    // point would double the time of a long import. A kill then leaves at most this many
    // empty slots counted, never a point above the last number.
    static constexpr int32_t RaiseAhead = 64;
    // Sets the header to `value` only when it still holds `expected` (read under the same
    // lock): a delete lowers the number it read, never one another program raised since.
    // Returns the number now in the header.
    int32_t replaceLastNo(int32_t expected, int32_t value);

    // After a program was killed part way through a registration, the header may count
    // numbers ahead of the last record written (numbers are counted before their records
    // are written, RaiseAhead at a time). When no other handle anywhere has the file open
    // for writing (no registration can be running), the header is lowered under the lock
    // to the highest registered record at or below it, as a delete lowers it. Returns the
    // header's number; a read-only handle, another writer, a header outside
    // 1 .. capacity - 1 or a file cut short leave it as it is.
    int32_t settleLastNo();

    // Writes out what is buffered; throws PathFileAccess (75) on a write failure.
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    friend int32_t registerPoints(TrvFile& file, int32_t first, const std::vector<TrvRecord>& records);
};

// Registers `records` as points first, first + 1, ... (each stored under its slot
// number) and raises the header's last number to the highest of them. Everything is
// checked before the first write: a start below 1 or records running past the last
// usable number (capacity - 1) throw BadRecordNumber (63), and a name checkPointName
// refuses throws its error, leaving the file as it was.
// The header is raised with raiseLastNo (RaiseAhead points at a time, up to the run's
// last number) before the points' records are written, so that a kill at any moment leaves no record above it and a higher
// last number that another handle or program wrote meanwhile is kept: the last number
// never goes down. A failed write (a full disk throws DiskFull) puts back the records it
// changed and the file's old length, and the header it raised (unless another program
// raised it further, or registered points above the old number outside this run).
// Returns the last number now in the header. An empty `records` writes nothing.
int32_t registerPoints(TrvFile& file, int32_t first, const std::vector<TrvRecord>& records);

// settleLastNo on the point file of site `folder`, as a program opens the site; a missing
// point file, or one that cannot be opened for writing, is left alone and nothing is thrown.
void settlePointFile(const std::filesystem::path& folder, int32_t capacity);

// The registered points (records that are not empty) numbered `from` to `to`, clipped to
// 1 .. capacity - 1: how many, and the lowest number (0 when none).
struct PointsInRange {
    int32_t count = 0;
    int32_t first = 0;
};
PointsInRange pointsInRange(TrvFile& file, int32_t from, int32_t to);

// (Re)creates `file` with `capacity` empty records (1 .. 99999) and a header of 0, built
// in memory and written in one pass over the old file (a failure leaves the old file).
// `progress`, when given, is called with record numbers rising to `capacity`, a few
// hundred times at most. Throws RuntimeError on a bad capacity or a write failure.
void initialiseTrvFile(const std::filesystem::path& file, int32_t capacity,
                       const std::function<void(int32_t)>& progress = {});

}  // namespace zv::site
