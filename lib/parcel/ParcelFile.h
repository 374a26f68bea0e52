#pragma once
// The parcel file "Parcelmaker.dat" of a site: comma-separated CP932 text read row by
// row (quoted items without their quotes). Each record is a tag item followed, on the
// same line, by a fixed number of items:
//   "G00" 3   title                       "Z00" 2   work name
//   "D00" 4   sequence number, parcel name, route type (1 closed, 2 open), land category
//   "F00" 5   route; the 3rd item is its name
//   "B01" 3   boundary point: point number (record of the point file), point name, -
//   "D99" 1   end of a parcel             "F99" 1   end of a route
// A parcel is a "D00" record, one "B01" per boundary point and a "D99"; title and
// work-name records may stand before the blocks. The file may be missing (no parcels).
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::parcel {

constexpr const char* ParcelFileName = "Parcelmaker.dat";

// Number of items that follow a known tag; -1 for any other item.
int itemsAfterTag(std::string_view tag);

struct ParcelRecord {
    std::string tag;
    std::vector<std::string> items;   // the items after the tag, as read
    std::string file;                 // the file's name and the line of the tag, for errors
    std::size_t line = 0;

    // Item `i` (1-based) as a number (its leading number, 0 when none); a non-finite
    // spelling ("NaN", "1.#QNAN") or a value beyond the double range is refused naming
    // the file and line.
    double number(size_t i) const;
    // Item `i` (1-based) as a point number: a plain whole number within a long; empty,
    // "12x" or 1e308 is refused naming the file and line.
    long pointNumber(size_t i) const;
    // Item `i` (1-based) as a 16-bit whole number (a route type), refused as pointNumber is.
    int integer(size_t i) const;
    const std::string& text(size_t i) const { return items.at(i - 1); }

    std::optional<text::LineItems> row;   // the line the record stands on
    std::size_t first = 0;                // the row index of item 1
};

// Reads the records one after the other, so that a scan can stop at a bad record
// without reading the rest. An item that stands where a tag should but is no known tag
// is passed over alone. A record's items come from its own line: a record cut short
// (by a hand edit or by the end of the file) is refused naming the file and line, and so
// is a "B01" whose point number is not a plain whole number ("3x").
class ParcelReader {
public:
    // Throws RuntimeError FileNotFound (53) when the file is missing and PathFileAccess
    // (75) when a folder or a FIFO stands in its place; a last line without its line
    // break reads as one with it.
    static ParcelReader fromFile(const std::filesystem::path& file);
    static ParcelReader fromText(std::string_view utf8);

    // The next known record; false at the end of the file.
    bool next(ParcelRecord& record);
    // The refusal of a file that ends inside a block (a parcel or route without its
    // "D99" / "F99"), naming the line where it ends.
    text::RuntimeError endsInside(std::string_view what) const { return rows_.endsInside(what); }

private:
    explicit ParcelReader(text::RowReader rows) : rows_(std::move(rows)) {}
    text::RowReader rows_;
    std::optional<text::LineItems> row_;   // the row being read, from item `at_` on
    std::size_t at_ = 0;
    bool trailingComma_ = false;           // the row's line ends with a comma
};

// One parcel block as the area calculation takes it: the "D00" record and the point
// numbers of its "B01" records. A block that breaks off says why: more than
// MaxAreaPoints points, or something other than "D99" after its points (another record,
// or the end of the file).
inline constexpr int MaxAreaPoints = 1000;
struct AreaParcel {
    enum class Fault { None, Overflow, Order };
    std::string name;         // as read (without trailing blanks)
    std::string category;
    int routeType = 0;        // 1 closed, 2 open
    std::vector<int32_t> points;
    Fault fault = Fault::None;
};

// The next parcel block; false when no "D00" record is left. Records outside a block
// (titles, routes) are passed over. After a block with a fault the reader stands
// somewhere inside the block: a caller stops there. A record cut short is refused as the
// reader refuses it, and so is a point number that is not a whole number.
bool nextAreaParcel(ParcelReader& reader, AreaParcel& parcel);

// The parcel file of a site folder (ending with "/"), found in any case.
std::filesystem::path parcelFilePath(const std::filesystem::path& folder);

}  // namespace zv::parcel
