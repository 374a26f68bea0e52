/*
 * Converts the levelling program's results between structures and three site files: two of text
 * lines and one of fixed-size binary records. The summary and the binary file are each written
 * whole from a list, while for the result file there are only line builders, whose output the
 * caller puts in order. Text is read through a RowReader, which supplies the file and line for
 * refusals. Writer and reader of a format share only the order of the fields, so a change to one
 * side needs the same change on the other.
 */
#include "control/files/LevelResultFiles.h"

#include "calc/FittedNumber.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {

std::string levelName10(std::string_view name)
{
    // Counts UTF-8 characters, not bytes: a lead byte and the continuation bytes (10xxxxxx) after
    // it are copied together, so a cut never splits a character. "点1" is 4 bytes but 2 characters,
    // so it gets 8 blanks and comes out 12 bytes long.
    std::string out;
    size_t pos = 0;
    int count = 0;
    while (pos < name.size() && count < 10) {
        size_t next = pos + 1;
        while (next < name.size() && (static_cast<unsigned char>(name[next]) & 0xC0) == 0x80)
            ++next;
        out.append(name.substr(pos, next - pos));
        pos = next;
        ++count;
    }
    out.append(static_cast<size_t>(10 - count), ' ');
    return out;
}

// ---- Level_Syukei.sav ---------------------------------------------------------------

std::string levelSummaryLine(const LevelRouteSummary& s)
{
    // This order is the item order 0 to 7 that readLevelSummary takes apart.
    return text::writeItems({s.route, s.start, s.end, s.distance, s.heightDifference, s.rodCorrection,
                             s.ellipsoidal, s.variation});
}

void writeLevelSummary(const std::filesystem::path& siteFolder, const std::vector<LevelRouteSummary>& routes)
{
    std::vector<std::string> lines;
    lines.reserve(routes.size());
    for (const auto& r : routes)
        lines.push_back(levelSummaryLine(r));
    text::atomicWriteLines(siteFolder / kLevelSummaryFile, lines);
}

std::vector<LevelRouteSummary> readLevelSummary(const std::filesystem::path& siteFolder)
{
    std::vector<LevelRouteSummary> out;
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kLevelSummaryFile));
    while (!rows.atEnd()) {
        // Only a line without any character is passed over; one of blanks goes on to row(8). The
        // skipped line must still be consumed, or the loop would stay on it.
        if (rows.peek().empty()) {
            rows.wholeLine();
            continue;
        }
        // The names as written (quoted, padded), then the five numbers.
        const text::LineItems in = rows.row(8);
        LevelRouteSummary s;
        // Called for its check alone; the fields below take the raw items.
        for (std::size_t k = 0; k < 3; ++k)
            (void)in.name(k);   // no control bytes, nothing near a megabyte
        s.route = in.raw(0);
        s.start = in.raw(1);
        s.end = in.raw(2);
        s.distance = in.plainNumber(3);
        s.heightDifference = in.plainNumber(4);
        s.rodCorrection = in.plainNumber(5);
        s.ellipsoidal = in.plainNumber(6);
        s.variation = in.plainNumber(7);
        out.push_back(std::move(s));
    }
    return out;
}

// ---- Level_Seika_New.dat ------------------------------------------------------------

std::string levelResultHeaderLine(int decimals, double referenceDate)
{
    // Decimals 4 and date 1997.0806 give "4, 1997.0806,年 成果". The comma before 年 ends the date
    // item, so the reader gets a bare number.
    return std::to_string(decimals) + ", " + calc::fittedNumber(referenceDate, 9, 4, std::string(kLevelResultFile) + " ", "基準日") +
           ",年 成果";
}

std::string levelResultRouteLine(std::string_view routeName)
{
    return "1," + text::trimmed(routeName) + ",路線";
}

std::string levelResultPointLine(std::string_view pointName, double height, int decimals)
{
    // A height wider than its column would be cut to other digits: refused, naming the point.
    return "2, " + levelName10(pointName) + "," +
           calc::fittedGroupedNumber(height, decimals == 3 ? 9 : 10, decimals, "点「" + text::trimmed(pointName) + "」", "標高");
}

std::string levelResultDistanceLine(double distanceKm)
{
    // The closing comma leaves an empty third item, so the line has three items as the route and
    // point lines do.
    return "3," + calc::fittedGroupedNumber(distanceKm, 11, 3, std::string(kLevelResultFile) + " ", "路線の距離") + ",";
}

// Neither method looks at `kind`: height() means something on a point line only, distance() on a
// distance line only.
double LevelResultLine::height() const { return text::Val(item2); }
double LevelResultLine::distance() const { return text::Val(item1); }

namespace {

// A height or a distance as the result lines print it: one of 1000 and more holds a blank
// between its digit groups (" 1 010.0000"), which is no damage; anything else must be a
// plain number.
void checkGroupedNumber(const text::LineItems& items, const text::RowReader& rows, size_t index)
{
    // Works on a copy, so the stored item keeps its blanks: " 1 010.0000" is tested as
    // "1010.0000". The number itself is dropped; the call is there to refuse a bad one.
    std::string digits = items.raw(index);
    std::erase(digits, ' ');
    text::plainNumberItem(digits, rows.fileName(), rows.line(), index);
}

}  // namespace

namespace {

LevelResultFile readLevelResultRows(text::RowReader& rows)
{
    LevelResultFile out;
    // Taken as a whole line, so commas in the work name do not split it.
    out.workName = rows.wholeLine("見出し");
    {
        const text::LineItems in = rows.row(2, "見出し");
        out.decimals = in.integer(0);
        out.referenceDate = in.plainNumber(1);
    }
    // Lines of three items: the kind, then a route name (1), a point and its height (2),
    // a distance (3); any other kind is a note, read as it stands.
    while (!rows.atEnd()) {
        // Trimmed first, so a line of blanks is passed over too, unlike in readLevelSummary.
        if (text::trimmed(rows.peek()).empty()) {
            rows.wholeLine();
            continue;
        }
        const text::LineItems in = rows.inputRow(2);
        LevelResultLine l;
        l.kind = in.integer(0);
        l.item1 = in.raw(1);
        l.item2 = in.raw(2);
        l.line = in.lineNumber();
        // The checks depend on the kind: a name for routes and points, then a number in item 2 of
        // a point or item 1 of a distance. Other kinds are kept unchecked.
        if (l.kind == 1 || l.kind == 2)
            in.name(1);
        if (l.kind == 2)
            checkGroupedNumber(in, rows, 2);
        else if (l.kind == 3)
            checkGroupedNumber(in, rows, 1);
        out.lines.push_back(std::move(l));
    }
    out.lineCount = rows.lineCount();
    return out;
}

}  // namespace

LevelResultFile readLevelResults(const std::filesystem::path& file)
{
    auto rows = text::RowReader::fromFile(text::sitePath(file.parent_path(), file.filename().string()));
    return readLevelResultRows(rows);
}

LevelResultFile readLevelResults(std::vector<std::string> lines, std::string_view fileName)
{
    auto rows = text::RowReader::fromLines(std::move(lines), fileName);
    return readLevelResultRows(rows);
}

// ---- LevelHensa.sav ---------------------------------------------------------------

std::string encodeLevelHensaRecord(const LevelHensaRecord& r)
{
    // Five 16-bit integers (10 bytes), the 10-byte name and seven doubles (56) make the 76 bytes
    // of kLevelHensaRecordBytes. A changed field must change that constant too, since
    // readLevelHensa finds records by it.
    text::RecordWriter w;
    w.i16(r.observerCount);
    w.text(r.observer, 10);
    w.f64(r.distance);
    w.i16(r.sections);
    w.f64(r.sigma);
    w.i16(r.positive);
    w.i16(r.negative);
    w.i16(r.zero);
    w.f64(r.positiveSum);
    w.f64(r.negativeSum);
    w.f64(r.totalDistance);
    w.f64(r.totalSigma);
    w.f64(r.m0);
    return w.bytes();
}

LevelHensaRecord decodeLevelHensaRecord(std::string_view bytes)
{
    // Nothing in the bytes marks a field, so the reads must follow the order and widths of
    // encodeLevelHensaRecord exactly.
    text::RecordReader in(bytes);
    LevelHensaRecord r;
    r.observerCount = in.i16();
    r.observer = in.text(10);
    r.distance = in.f64();
    r.sections = in.i16();
    r.sigma = in.f64();
    r.positive = in.i16();
    r.negative = in.i16();
    r.zero = in.i16();
    r.positiveSum = in.f64();
    r.negativeSum = in.f64();
    r.totalDistance = in.f64();
    r.totalSigma = in.f64();
    r.m0 = in.f64();
    return r;
}

void writeLevelHensa(const std::filesystem::path& siteFolder, const std::vector<LevelHensaRecord>& records)
{
    // Records are joined without separators. The caller must supply the order readLevelHensa
    // expects, with the number of observers in the first record; it is not checked here.
    std::string bytes;
    for (const auto& r : records)
        bytes += encodeLevelHensaRecord(r);
    text::atomicWrite(siteFolder / kLevelHensaFile, bytes);
}

LevelHensa readLevelHensa(const std::filesystem::path& siteFolder)
{
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kLevelHensaFile));
    // `n` counts from 0, the message from 1. Record n = 2 covers bytes 152 to 227, and the length
    // is tested before the cut. An empty file is thus refused at record(0).
    const auto record = [&](size_t n) {
        const size_t at = n * kLevelHensaRecordBytes;
        if (bytes.size() < at + kLevelHensaRecordBytes)
            throw text::badRecord(kLevelHensaFile, n + 1, "（ファイルがこのレコードの途中で終わっています）");
        return decodeLevelHensaRecord(std::string_view(bytes).substr(at, kLevelHensaRecordBytes));
    };
    const int k = record(0).observerCount;
    // Must come before the count is used: with -1 the loop would not run and the summary index
    // would come to 0, taking the first record for the summary.
    if (k < 0)
        throw text::badRecord(kLevelHensaFile, 1, "（観測者の数 " + std::to_string(k) + " が負です）");
    LevelHensa out;
    for (int i = 1; i <= k; ++i)
        out.observers.push_back(record(static_cast<size_t>(i)));
    // With k = 2 the observers are at indexes 1 and 2 and the summary at 3, so 304 bytes are
    // needed; bytes after that are not looked at.
    const auto last = record(static_cast<size_t>(k) + 1);
    out.totalDistance = last.totalDistance;
    out.totalSigma = last.totalSigma;
    out.m0 = last.m0;
    return out;
}

}  // namespace zv::control
