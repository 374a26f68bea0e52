/*
 * Converts between the bytes of the station file and KDataRecord values. Loading by KDataFile or
 * readKDataRecords runs through decodeAll, which cuts the bytes into records and checks each one.
 * Writing runs the other way: encodeKDataRecord builds each record, kDataRecordsFile joins them
 * and writeKDataRecords replaces the file in one step. Changes made by put stay in memory until
 * save is called.
 */
#include "river/KDataFile.h"

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace zv::river {

namespace {

// 10 + 17 x 8 + 2 + 10 + 7 x 8 = 214: name, first group of numbers, flag, date, second group of
// numbers.
constexpr int kFieldBytes = 214;

// The order of the reads is the file layout. encodeKDataRecord lists the same fields in the same
// order, so a change here needs the same change there; one field moved shifts the meaning of the
// bytes after it.
KDataRecord decodeFields(text::RecordReader& r)
{
    KDataRecord k;
    k.StationName = r.text(10);
    for (double* f : {&k.ThalwegTD, &k.LeftCrossDist, &k.LeftPileHead, &k.LeftPileGround, &k.RightPileHead,
                      &k.PileSpacing, &k.LeftBankTD, &k.RightBankTD, &k.SectionWidth, &k.LeftLeveeHeight,
                      &k.RightLeveeHeight, &k.PlanLeveeHeight, &k.PlanHWL, &k.PlanDischarge, &k.Roughness,
                      &k.LowestBed, &k.PlanBed})
        *f = r.f64();
    k.StructFlag = r.i16();
    k.SurveyDate = r.text(10);
    for (double* f : {&k.LeftWaterEdge, &k.RightWaterEdge, &k.LeftLeveeToe, &k.RightLeveeToe, &k.LeftInland,
                      &k.RightInland, &k.MeanBed})
        *f = r.f64();
    return k;
}

std::vector<KDataRecord> decodeAll(const std::string& bytes)
{
    const size_t count = text::wholeRecords(kStationRecordFile, bytes.size(), kKDataRecordLength);
    std::vector<KDataRecord> records;
    records.reserve(count);
    const std::string_view all(bytes);
    for (size_t n = 0; n < count; ++n) {
        // The view leaves out the 2 trailing bytes: for n = 2 it covers bytes 432 to 645, and the
        // next record starts at 648.
        text::RecordReader r(all.substr(n * kKDataRecordLength, kFieldBytes));
        // Stored before it is checked; a throw below discards the whole vector, so a caller gets
        // either all records or none.
        records.push_back(decodeFields(r));
        // No calculation of ours stores NaN or an infinity: such a record is damage, and
        // read on it would spread through every book of the river.
        if (!r.allFinite())
            throw text::badRecord(kStationRecordFile, n + 1, text::NonFiniteRecord);
        // Nor a control byte in the station name or date (it would reach every book); a
        // NUL is the padding of a field never filled.
        for (const std::string* t : {&records.back().StationName, &records.back().SurveyDate})
            for (const char c : *t)
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\0') || c == 0x7F)
                    throw text::badRecord(kStationRecordFile, n + 1, "（測点名か測量年月日に文字でないデータがあります）");
    }
    return records;
}

}  // namespace

KDataRecord emptyKDataRecord()
{
    // The numbers are 0 from their member initialisers. The texts need setting because a default
    // string has no characters, not ten blanks.
    KDataRecord r;
    r.StationName = text::Space(10);
    r.SurveyDate = text::Space(10);
    return r;
}

KDataRecord decodeKDataRecord(std::string_view bytes)
{
    // Longer input is cut to the fields; shorter input goes in as it is, so that the reader
    // notices the lack.
    text::RecordReader r(bytes.substr(0, std::min<size_t>(bytes.size(), kFieldBytes)));
    return decodeFields(r);
}

std::string encodeKDataRecord(const KDataRecord& k)
{
    text::RecordWriter w;
    w.text(k.StationName, 10);
    for (double f : {k.ThalwegTD, k.LeftCrossDist, k.LeftPileHead, k.LeftPileGround, k.RightPileHead, k.PileSpacing,
                     k.LeftBankTD, k.RightBankTD, k.SectionWidth, k.LeftLeveeHeight, k.RightLeveeHeight,
                     k.PlanLeveeHeight, k.PlanHWL, k.PlanDischarge, k.Roughness, k.LowestBed, k.PlanBed})
        w.f64(f);
    w.i16(k.StructFlag);
    w.text(k.SurveyDate, 10);
    for (double f : {k.LeftWaterEdge, k.RightWaterEdge, k.LeftLeveeToe, k.RightLeveeToe, k.LeftInland, k.RightInland,
                     k.MeanBed})
        w.f64(f);
    std::string bytes = w.bytes();
    // Grows 214 bytes to 216. Without the 2 NULs the next record in the joined file would start 2
    // bytes early.
    bytes.resize(kKDataRecordLength, '\0');
    return bytes;
}

KDataFile::KDataFile(const std::filesystem::path& siteFolder) : folder_(siteFolder)
{
    if (text::findFile(siteFolder, kStationRecordFile))
        records_ = decodeAll(text::readBytes(text::sitePath(siteFolder, kStationRecordFile)));
}

KDataRecord KDataFile::get(int n) const
{
    if (n < 1)
        throw text::RuntimeError::of(text::err::Subscript);
    // Reading does not extend the list: with 3 records, get(5) gives a blank record and count()
    // stays 3.
    if (n > count())
        return emptyKDataRecord();
    return records_[static_cast<size_t>(n - 1)];
}

void KDataFile::put(int n, const KDataRecord& record)
{
    if (n < 1)
        throw text::RuntimeError::of(text::err::Subscript);
    // With 3 records, put(6, ...) appends blanks 4, 5 and 6, and the line after the loop
    // overwrites number 6.
    while (count() < n)
        records_.push_back(emptyKDataRecord());
    records_[static_cast<size_t>(n - 1)] = record;
}

void KDataFile::save() const { writeKDataRecords(folder_, records_); }

text::FileBytes kDataRecordsFile(const std::filesystem::path& siteFolder, const std::vector<KDataRecord>& records)
{
    text::FileBytes f{text::sitePath(siteFolder, kStationRecordFile), {}};
    f.bytes.reserve(records.size() * kKDataRecordLength);
    for (const KDataRecord& r : records)
        f.bytes += encodeKDataRecord(r);
    return f;
}

void writeKDataRecords(const std::filesystem::path& siteFolder, const std::vector<KDataRecord>& records)
{
    const text::FileBytes f = kDataRecordsFile(siteFolder, records);
    text::atomicWrite(f.file, f.bytes);
}

std::vector<KDataRecord> readKDataRecords(const std::filesystem::path& siteFolder)
{
    // No findFile test comes first as in the constructor, so a missing file is an error here and
    // not an empty list.
    return decodeAll(text::readBytes(text::sitePath(siteFolder, kStationRecordFile)));
}

}  // namespace zv::river
