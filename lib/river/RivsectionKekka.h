#pragma once
// The river section results "RivsectionKekka.sav": line 1 the river name; per station a
// header line (name, added distance, pile-head heights, a reserved number, the date) and
// its point lines (code, distance, elevation), closed by "99,          ,"; after the last
// station ",,,,,,,,,** END **". Every river program reads it, so its layout is fixed to
// the column. This module holds the layouts of the lines the calculation writes; the
// reader is SectionResultReader (RivsectionKekkaFile).
#include "river/RivsectionKekkaFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv::river::RivsectionKekka {

inline constexpr const char* kFileName = kSectionResultFile;
inline constexpr const char* kEndLine = ",,,,,,,,,** END **";

struct StationHeader {
    std::string name;             // 10 columns
    double addedDistance = 0;     // the marker's thalweg added distance
    double leftPileHead = 0;
    double rightPileHead = 0;
    std::string date;             // as HizukeHenkan makes it
    double planHighWater = 0;     // the fourth number: 0 from the calculation, the planned
                                  // high-water level where river-bed data are taken from JACIC
};

// "name      ,   TD     ,  LPH    ,  RPH    ,    0.000,2024.05.12" (no comma after the date).
// The name is fitted to its 10 columns (the station file holds no more). Every reader
// takes the lines by their commas: a name or a date holding a comma, and a number its
// field would cut (10 columns for the distance, 9 for the heights, 3 decimals), are
// refused (RuntimeError) naming the station, before the line is made.
std::string HeaderLine(const StationHeader& h);

// The codes of piles, written as a ground line " 2" and a head line with their own code:
// 1 left-bank pile, 12 and 52 the water-edge piles, 18 right-bank pile, 53 sight pile.
// The number of a point code as read from a file: its leading number where it is an
// int, -1 (no code of any meaning) where it is beyond one ("1e42"), never an undefined
// conversion.
int CodeNumber(std::string_view code);
bool IsPileCode(int code);

struct SectionPoint {
    std::string code;             // the code text; trimmed and right-aligned in 2 columns
    double distance = 0;
    double ground = 0;
    double pileHead = 0;          // the head elevation of a pile
};

// A point line of the station `station` as it stands, without the pile lines: the code in
// 2 columns, the distance and the height in 10 each. A code wider than 2 columns or
// holding a comma, and a number its field would cut, are refused naming the station.
std::string PlainPointLine(std::string_view station, const std::string& code, double distance, double height);

// The one or two lines of a point of the station `station`. Both numbers below 0.0001 in
// magnitude, or code 99, leave the two number fields blank (for a pile only on its ground
// line). Refused as PlainPointLine refuses.
std::vector<std::string> PointLines(std::string_view station, const SectionPoint& p);

// ---- sections typed by hand (the flow programs' entry grid) ------------------------------

// The line that ends a file built by hand.
inline constexpr const char* kEntryEndLine = ",,,,,,,,,*** DATA END ***";

// One grid row as typed: distance and elevation texts.
struct EntryRow {
    std::string distance;
    std::string elevation;
};

// The lines of one hand-typed section: the header (station in 13 columns, the added
// distance in 10 with 3 decimals, three blank fields and an empty date), the first point
// flagged as area-range point (code 63), every point, the last point flagged again and the
// end line "99,          ,". The rows are taken up to the first whose two cells are both
// blank; the cell texts stand as typed, right-aligned in 10 columns. No point gives no
// line at all: a section without two range points could not be used.
std::vector<std::string> EntrySectionLines(const std::string& station, double addedDistance,
                                           const std::vector<EntryRow>& rows);

}  // namespace zv::river::RivsectionKekka
