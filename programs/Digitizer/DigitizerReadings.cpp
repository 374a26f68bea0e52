/*
 * Keeps the numbered readings of a session and carries them through the hand-over file into point
 * records. ReadingStore uses the reading number as the index and next_ as the end of the valid
 * range; writeDiziKekka saves that range, readDiziKekka reads it back against an expected count,
 * and registrationRecords numbers the result for the point file. Names shrink from 15 to 10
 * columns at that last step.
 */
#include "DigitizerReadings.h"

#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::digitizer {

using zv::calc::sub_Marume::Marume;

Reading storedReading(const std::string& name, double X, double Y, double H)
{
    return {zv::text::fun_Str_Format::Str_Format(name, 15, 0), Marume(X, 2), Marume(Y, 2), Marume(H, 2)};
}

// One entry more than MaxReadings, so that a reading's number is its index. Entry 0 stays a blank
// reading with height 0.
ReadingStore::ReadingStore() : entries_(static_cast<size_t>(MaxReadings) + 1, storedReading("", 0, 0, 0)) {}

bool ReadingStore::store(int n, const std::string& name, double X, double Y, double H)
{
    if (n < 1 || n > MaxReadings)
        return false;
    entries_[static_cast<size_t>(n)] = storedReading(name, X, Y, H);
    // next_ can reach MaxReadings + 1, which means the store is full.
    if (n >= next_)
        ++next_;
    return true;
}

bool ReadingStore::remove(int n)
{
    if (n < 2 || n > next_)
        return false;
    // With readings 1 to 3 and next_ at 4, removing 2 copies 3 into 2 and the unused entry 4 into
    // 3. The MaxReadings bound matters when the store is full: entry 30000 has no successor to
    // copy.
    for (int k = n; k < next_ && k < MaxReadings; ++k)
        entries_[static_cast<size_t>(k)] = entries_[static_cast<size_t>(k + 1)];
    --next_;
    return true;
}

void ReadingStore::clear()
{
    // The cap keeps the loop inside entries_: from a full store, 30001 + 3 would run past entry
    // 30000.
    const int last = std::min(next_ + 3, MaxReadings);
    for (int k = 1; k <= last; ++k)
        entries_[static_cast<size_t>(k)] = storedReading("", 0, 0, 0);
    next_ = 1;
}

std::vector<Reading> ReadingStore::readings() const
{
    // The end is exclusive, so next_ = 1 gives an empty list.
    return {entries_.begin() + 1, entries_.begin() + next_};
}

std::string diziKekkaLine(const Reading& r)
{
    return zv::text::writeItems({zv::text::fun_Str_Format::Str_Format(r.Name, 15, 0), r.X, r.Y, r.H});
}

void writeDiziKekka(const std::filesystem::path& file, const std::vector<Reading>& readings)
{
    zv::text::TextWriter out(file);
    for (const auto& r : readings)
        out.line(diziKekkaLine(r));
    out.close();
}

std::vector<Reading> readDiziKekka(const std::filesystem::path& file, std::size_t count)
{
    if (!std::filesystem::is_regular_file(file))
        throw zv::text::fileNotFound(file.filename().string());
    // A row a reading: the name in its 15-column field, X, Y and H; blank lines are
    // passed over.
    auto in = zv::text::RowReader::fromFile(file);
    std::vector<Reading> readings;
    while (!in.atEnd()) {
        // Tested before the count, so blank lines after the last reading are not taken for surplus
        // rows.
        if (zv::text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        if (readings.size() == count) {
            in.wholeLine();
            throw in.error("（読取点 " + std::to_string(count) + " 点の後に行があります）");
        }
        const zv::text::LineItems items = in.row(4);
        items.name(0);  // refused when it holds control bytes or is far too long
        Reading r;
        r.Name = items.raw(0);
        r.X = items.plainNumber(1);
        r.Y = items.plainNumber(2);
        r.H = items.plainNumber(3);
        readings.push_back(std::move(r));
    }
    if (readings.size() < count)
        throw in.endsInside("読取点");
    return readings;
}

std::vector<zv::site::TrvRecord> registrationRecords(const std::vector<Reading>& readings, int32_t start,
                                                     int32_t capacity)
{
    std::vector<zv::site::TrvRecord> records;
    for (size_t i = 0; i < readings.size(); ++i) {
        // Computed in 64 bits so that a start near the int32 limit cannot overflow. With capacity
        // 100 and start 98, three readings give records 98 and 99 and the third is left out.
        const int64_t no = start + static_cast<int64_t>(i);
        if (no > capacity - 1)
            break;
        zv::site::TrvRecord r;
        r.No = static_cast<int32_t>(no);
        r.Name = zv::text::fun_Str_Format::Str_Format(readings[i].Name, 10, 0);
        r.X = readings[i].X;
        r.Y = readings[i].Y;
        r.H = readings[i].H;
        r.Code = DigitizerPointCode;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace zv::digitizer
