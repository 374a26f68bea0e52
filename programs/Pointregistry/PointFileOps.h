#pragma once
// What the point-file program does to the site's point file, without any window: the
// list lines, the checks and rounding of one typed point, its save and the slot window
// (deletes and renames are site/PointFileEdits). The windows gather the fields, call
// these and show what they return.
#include "site/PointFileEdits.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::pointregistry {

// The leading number of a typed field (blanks anywhere ignored, 0 without a number).
double fieldValue(std::string_view text);
// A point number typed into a field: the leading number rounded to a whole number,
// halves to even. Beyond any point number (magnitude 2e9 or more) it is held at
// +-2000000000, so that the caller's range check refuses it instead of overflowing.
int32_t fieldNumber(std::string_view text);
using text::trimmed;
// A whole number right-aligned in `width` columns (a longer number is not cut).
std::string rightAligned(long long value, int width);

// --- reading many records ---------------------------------------------------------
// Calls `visit` with records first .. last of the point file `file` of `capacity`, in
// order, reading the range in large blocks (the full list, the list report and the
// search read every record; one read per record would cost a system call each). The
// numbers are checked as the point file checks them: outside 1 .. capacity - 1
// RuntimeError 63, nothing read; a short file InputPastEnd (62). An empty range reads
// nothing.
void forEachRecord(const std::filesystem::path& file, int32_t capacity, int32_t first, int32_t last,
                   const std::function<void(int32_t, const site::TrvRecord&)>& visit);

// --- list lines -------------------------------------------------------------------
// The slot line of record `no`: number (5) | name (15) | X (15) | Y (15) | H (12) |
// code (2). An empty record shows only its number.
std::string slotLine(int32_t no, const site::TrvRecord& record, int decimals);
// A slot above record 1: every column blank, the separators kept.
std::string blankSlotLine();
// The line of the full list: as the slot line, but an empty record shows blanks and "99".
std::string fullListLine(int32_t no, const site::TrvRecord& record, int decimals);
// The point number at the start of a list line; 0 for an instruction line, a blank
// slot, an empty line or the search's count line.
int32_t lineNumber(std::string_view line);

// The 20 slot lines ending with record n (n = 0: twenty blank slots).
std::vector<std::string> slotWindow(site::TrvFile& file, int32_t n, int decimals);

// --- one point ----------------------------------------------------------------------
struct EntryFields {
    std::string No, Name, X, Y, H, Code;
};

enum class EntryProblem {
    None,
    NumberAboveCapacity,   // n > capacity - 1: "登録可能点数をオーバーしています。"
    NumberBelowOne,        // n < 1: names no record
    CoordinateTooLarge,    // |X|, |Y| or |H| above 999999: `field` names it
};

// The largest coordinate magnitude the point file takes (the list columns hold it).
constexpr double CoordinateLimit = 999999.0;

struct PreparedPoint {
    EntryProblem problem = EntryProblem::None;
    char field = 0;            // 'X', 'Y' or 'H' for CoordinateTooLarge
    int32_t no = 0;
    site::TrvRecord record;    // name fitted (blank -> the number), coordinates rounded
};

// Reads and checks the typed point: the number (must be 1 .. capacity - 1), the name
// trimmed and fitted to 15 columns (blank: the number), X, Y, H (magnitude at most
// 999999) rounded half away from zero to `decimals`, and the code. A code that does not
// fit a 16-bit integer throws RuntimeError Overflow. Nothing is written here.
PreparedPoint preparePoint(const EntryFields& fields, int32_t capacity, int decimals);

// Writes the prepared point and raises the header when its number lies above the
// registered ones. Returns the point file's last number afterwards.
int32_t storePoint(site::TrvFile& file, const PreparedPoint& point);

// The record as the entry fields show it: name trimmed, coordinates as plain decimal
// text, the code; all empty for an empty record.
EntryFields fieldsOf(const site::TrvRecord& record);

// --- deletes and renames: site/PointFileEdits ------------------------------------
using site::deletePoint;
using site::deleteRange;
using site::prefixedName;
using site::RangeResult;
using site::renameRange;

}  // namespace zv::pointregistry
