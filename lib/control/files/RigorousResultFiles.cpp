/*
 * Stores the adjusted points and the standard deviations as two binary files of fixed-length
 * records, and reads them back. Each file has a single record layout that serves for its header
 * and its points alike, so the public encode and decode functions only map fields to one shared
 * pair of helpers per file. A whole write joins the encoded records and replaces the file, while
 * the in-place writers compute a byte offset from the record number. Reading loads the complete
 * file, cuts records out by index and checks them before they are returned. The point file is
 * divided by the counts in its header, the deviation file by its length alone.
 */
#include "control/files/RigorousResultFiles.h"

#include "control/files/RecordFiles.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <initializer_list>

namespace zv::control {

namespace {

// Gives the record lengths: one text and four Doubles make 10 + 4 * 8 = 42 bytes, two texts and
// four Doubles 2 * 10 + 4 * 8 = 52. Changing it shifts every later field and breaks the offsets
// computed from the length constants.
constexpr int kNameBytes = 10;

// Undoes the padding of a stored text. Leading blanks stay, since they belong to the name; a field
// of blanks only becomes an empty string.
std::string rightTrimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// An integer of the head record (record 1) of the adjusted-point file. A text holds the
// decimal digits its writer wrote (blank reads 0, as Val reads it); a Double a whole
// number. Anything else, or a value beyond a 16-bit integer, is a damaged head: refused
// naming the file and the record, never taken as 0 or the bare overflow.
int integerOf(const std::string& text, std::string_view what) {
    const std::string t = text::trimmed(text);
    // Skips one leading sign. A sign with nothing after it leaves i at the end of the text, so
    // digits starts false and "-" is refused.
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digits = i < t.size();
    for (; i < t.size(); ++i)
        digits = digits && t[i] >= '0' && t[i] <= '9';
    // Comes before the conversion, so that a text such as "12a" is refused as a whole instead of
    // being read up to its first letter. An empty text passes here and becomes 0.
    if (!t.empty() && !digits)
        throw text::badRecord(kAdjustedPointFile, 1, "（" + std::string(what) + "「" + t + "」が整数ではありません）");
    try {
        // Digits alone do not prove the range: "40000" passes the check above but exceeds 32767,
        // and the overflow is turned into an error that names the record.
        return text::CInt(text::Val(t));
    } catch (const text::RuntimeError&) {
        throw text::badRecord(kAdjustedPointFile, 1, "（" + std::string(what) + "「" + t + "」が整数の範囲を超えています）");
    }
}
int integerOf(double value, std::string_view what) {
    try {
        // Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
        return text::CInt(value);
    } catch (const text::RuntimeError&) {
        throw text::badRecord(kAdjustedPointFile, 1, "（" + std::string(what) + "が整数の範囲を超えています）");
    }
}

// A record holding NaN or an infinity, bytes no writer of ours produces from sound data,
// is refused naming the file and the record (from 1) rather than carried into the books,
// whose conversions of it would go beyond every range.
void requireFinite(const char* file, std::size_t record, std::initializer_list<double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) throw text::badRecord(file, record, text::NonFiniteRecord);
}

std::string fileBytes(const std::filesystem::path& siteFolder, const char* name) {
    const auto file = text::findFile(siteFolder, name);
    if (!file) throw text::fileNotFound(name);
    return text::readBytes(*file);
}

// Returns a view into bytes, not a copy: the caller must keep that string alive while it uses the
// record.
std::string_view recordAt(const std::string& bytes, std::size_t index, std::size_t length, const char* file) {
    // The division counts whole records only. With 60 bytes and a length of 52 it gives 1, so
    // index 0 is served and index 1, of which 8 bytes exist, is refused as record 2.
    if (bytes.size() / length <= index)
        throw text::badRecord(file, index + 1, "（ファイルがこのレコードの途中で終わっています）");
    return std::string_view(bytes).substr(index * length, length);
}

// The deviation file's records, header and points alike: a 10-byte text and four Doubles.
struct FourNumbers {
    std::string name;
    double a = 0, b = 0, c = 0, d = 0;
};
// The order of these writes is the file layout; decodeFour must read in the same order.
std::string encodeFour(const FourNumbers& r) {
    text::RecordWriter w;
    w.text(r.name, kNameBytes);
    w.f64(r.a);
    w.f64(r.b);
    w.f64(r.c);
    w.f64(r.d);
    return w.bytes();
}
FourNumbers decodeFour(std::string_view bytes) {
    text::RecordReader in(bytes);
    FourNumbers r;
    r.name = rightTrimmed(in.text(kNameBytes));
    r.a = in.f64();
    r.b = in.f64();
    r.c = in.f64();
    r.d = in.f64();
    return r;
}

// The point file's records, header and points alike: two 10-byte texts and four Doubles.
struct TwoNamesFourNumbers {
    std::string first, second;
    double a = 0, b = 0, c = 0, d = 0;
};
// As encodeFour, with a second text ahead of the numbers; decodeTwoFour mirrors it.
std::string encodeTwoFour(const TwoNamesFourNumbers& r) {
    text::RecordWriter w;
    w.text(r.first, kNameBytes);
    w.text(r.second, kNameBytes);
    w.f64(r.a);
    w.f64(r.b);
    w.f64(r.c);
    w.f64(r.d);
    return w.bytes();
}
TwoNamesFourNumbers decodeTwoFour(std::string_view bytes) {
    text::RecordReader in(bytes);
    TwoNamesFourNumbers r;
    r.first = rightTrimmed(in.text(kNameBytes));
    r.second = rightTrimmed(in.text(kNameBytes));
    r.a = in.f64();
    r.b = in.f64();
    r.c = in.f64();
    r.d = in.f64();
    return r;
}

// Both files open with a header record: a record written in place is number 2 or later.
void writeRecordInPlace(const std::filesystem::path& siteFolder, const char* name, int recordNo, std::size_t length,
                        const std::string& bytes) {
    // Keeps a point from overwriting the header, and a number below 1 from turning into a huge
    // unsigned offset.
    if (recordNo < 2) throw text::RuntimeError::of(text::err::Subscript);
    // Records count from 1 and bytes from 0: record 3 of 52 bytes starts at byte 104.
    writeBytesAt(text::sitePath(siteFolder, name), static_cast<std::size_t>(recordNo - 1) * length, bytes);
}

}  // namespace

// ---- XYmou_Kekka.sav ------------------------------------------------------------------

AdjustedPointHeader AdjustedPointHeader::of(int zone, int nextPage, int knownCount, int newCount, int gradeCode) {
    return {std::to_string(zone), std::to_string(nextPage), static_cast<double>(knownCount),
            static_cast<double>(newCount), static_cast<double>(gradeCode), kNotComputed};
}
// The accessors convert at each call, not when the record is decoded. A damaged header can
// therefore be decoded, and the error appears only when the affected number is asked for.
int AdjustedPointHeader::zone() const { return integerOf(ZoneText, "座標系番号"); }
int AdjustedPointHeader::nextPage() const { return integerOf(NextPageText, "続きの頁"); }
int AdjustedPointHeader::knownCount() const { return integerOf(KnownCount, "既知点数"); }
int AdjustedPointHeader::newCount() const { return integerOf(NewCount, "新点数"); }
int AdjustedPointHeader::gradeCode() const { return integerOf(GradeCode, "等級"); }

// The fields are matched by position, so their order here and in the decoder must agree.
std::string encodeAdjustedPointHeader(const AdjustedPointHeader& h) {
    return encodeTwoFour({h.ZoneText, h.NextPageText, h.KnownCount, h.NewCount, h.GradeCode, h.Spare});
}

AdjustedPointHeader decodeAdjustedPointHeader(std::string_view bytes) {
    const auto f = decodeTwoFour(bytes);
    return {f.first, f.second, f.a, f.b, f.c, f.d};
}

std::string encodeAdjustedPointRecord(const AdjustedPointRecord& r) {
    return encodeTwoFour({r.PointName, r.SecondName, r.X, r.Y, r.Height, r.GeoidHeight});
}

AdjustedPointRecord decodeAdjustedPointRecord(std::string_view bytes) {
    const auto f = decodeTwoFour(bytes);
    return {f.first, f.second, f.a, f.b, f.c, f.d};
}

// The reader divides the points by the header's counts, so these must equal the sizes of the two
// lists. Known points have to come first.
void writeAdjustedPoints(const std::filesystem::path& siteFolder, const AdjustedPoints& points) {
    std::string bytes = encodeAdjustedPointHeader(points.header);
    for (const auto& r : points.known) bytes += encodeAdjustedPointRecord(r);
    for (const auto& r : points.fresh) bytes += encodeAdjustedPointRecord(r);
    text::atomicWrite(text::sitePath(siteFolder, kAdjustedPointFile), bytes);
}

// Replaces just the first record's bytes; the points behind it stay as they are.
void writeAdjustedPointHeader(const std::filesystem::path& siteFolder, const AdjustedPointHeader& header) {
    writeBytesAt(text::sitePath(siteFolder, kAdjustedPointFile), 0, encodeAdjustedPointHeader(header));
}

void writeAdjustedPointRecord(const std::filesystem::path& siteFolder, int recordNo, const AdjustedPointRecord& record) {
    writeRecordInPlace(siteFolder, kAdjustedPointFile, recordNo, kAdjustedPointRecordLength,
                       encodeAdjustedPointRecord(record));
}

// Checks only that the first record is complete. The counts are neither converted nor compared
// with the file's length.
AdjustedPointHeader readAdjustedPointHeader(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kAdjustedPointFile);
    return decodeAdjustedPointHeader(recordAt(bytes, 0, kAdjustedPointRecordLength, kAdjustedPointFile));
}

AdjustedPoints readAdjustedPoints(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kAdjustedPointFile);
    AdjustedPoints points;
    points.header = decodeAdjustedPointHeader(recordAt(bytes, 0, kAdjustedPointRecordLength, kAdjustedPointFile));
    // Converting the counts may already refuse the header. The limits are tested before the sum is
    // used, so nk + nn lies between 0 and 700 and its cast to an unsigned size is sound.
    const int nk = points.header.knownCount(), nn = points.header.newCount();
    if (nk < 0 || nk > kMaxRigorousKnown)
        throw text::badRecord(kAdjustedPointFile, 1, "（既知点数 " + std::to_string(nk) + " が 0 から " +
                                                         std::to_string(kMaxRigorousKnown) + " の範囲にありません）");
    if (nn < 0 || nn > kMaxRigorousNew)
        throw text::badRecord(kAdjustedPointFile, 1, "（新点数 " + std::to_string(nn) + " が 0 から " +
                                                         std::to_string(kMaxRigorousNew) + " の範囲にありません）");
    const std::size_t records = bytes.size() / kAdjustedPointRecordLength;
    // The 1 stands for the header. With 2 known and 3 new points 6 records are needed; a file of
    // 300 bytes holds 5 whole ones and is refused naming record 6. Records beyond the counted ones
    // are not read.
    if (records < static_cast<std::size_t>(nk + nn) + 1)
        throw text::badRecord(kAdjustedPointFile, records + 1,
                              "（点が " + std::to_string(nk + nn) + " 点のはずがファイルが " + std::to_string(records) +
                                  " 番目のレコードで終わっています）");
    for (int i = 0; i < nk + nn; ++i) {
        auto record = decodeAdjustedPointRecord(recordAt(bytes, static_cast<std::size_t>(i) + 1, kAdjustedPointRecordLength, kAdjustedPointFile));
        // i counts points from 0, while record numbers start at 1 and the header takes the first,
        // hence i + 2. With nk = 2, records 2 and 3 go to known and record 4 opens fresh. The
        // value for "not computed" is finite and passes.
        requireFinite(kAdjustedPointFile, static_cast<std::size_t>(i) + 2, {record.X, record.Y, record.Height, record.GeoidHeight});
        (i < nk ? points.known : points.fresh).push_back(std::move(record));
    }
    return points;
}

// ---- T_GenmituHensa.sav ---------------------------------------------------------------

std::string encodeDeviationHeader(const DeviationHeader& h) {
    return encodeFour({h.Name, h.HorizontalM0, h.HorizontalM0Limit, h.HeightM0, h.HeightM0Limit});
}
DeviationHeader decodeDeviationHeader(std::string_view bytes) {
    const auto f = decodeFour(bytes);
    return {f.name, f.a, f.b, f.c, f.d};
}
std::string encodeDeviationRecord(const DeviationRecord& r) {
    return encodeFour({r.PointName, r.HorizontalSigma, r.HorizontalSigmaLimit, r.HeightSigma, r.HeightSigmaLimit});
}
DeviationRecord decodeDeviationRecord(std::string_view bytes) {
    const auto f = decodeFour(bytes);
    return {f.name, f.a, f.b, f.c, f.d};
}

// No count is stored: the number of records written is what the reader later derives from the
// length.
void writeRigorousDeviations(const std::filesystem::path& siteFolder, const RigorousDeviations& deviations) {
    std::string bytes = encodeDeviationHeader(deviations.header);
    for (const auto& r : deviations.records) bytes += encodeDeviationRecord(r);
    text::atomicWrite(text::sitePath(siteFolder, kRigorousDeviationFile), bytes);
}

void writeDeviationHeader(const std::filesystem::path& siteFolder, const DeviationHeader& header) {
    writeBytesAt(text::sitePath(siteFolder, kRigorousDeviationFile), 0, encodeDeviationHeader(header));
}

void writeDeviationRecord(const std::filesystem::path& siteFolder, int recordNo, const DeviationRecord& record) {
    writeRecordInPlace(siteFolder, kRigorousDeviationFile, recordNo, kRigorousDeviationRecordLength,
                       encodeDeviationRecord(record));
}

RigorousDeviations readRigorousDeviations(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kRigorousDeviationFile);
    RigorousDeviations out;
    out.header = decodeDeviationHeader(recordAt(bytes, 0, kRigorousDeviationRecordLength, kRigorousDeviationFile));
    const DeviationHeader& h = out.header;
    requireFinite(kRigorousDeviationFile, 1, {h.HorizontalM0, h.HorizontalM0Limit, h.HeightM0, h.HeightM0Limit});
    // Starts behind the header and takes whole records only: 100 bytes give 100 / 42 = 2, so one
    // record follows the header and the last 16 bytes are left out. A file with the header alone
    // yields an empty list.
    for (std::size_t i = 1; i < bytes.size() / kRigorousDeviationRecordLength; ++i) {
        out.records.push_back(decodeDeviationRecord(recordAt(bytes, i, kRigorousDeviationRecordLength, kRigorousDeviationFile)));
        const DeviationRecord& r = out.records.back();
        requireFinite(kRigorousDeviationFile, i + 1, {r.HorizontalSigma, r.HorizontalSigmaLimit, r.HeightSigma, r.HeightSigmaLimit});
    }
    return out;
}

}  // namespace zv::control
