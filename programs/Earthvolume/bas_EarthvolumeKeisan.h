#pragma once
// The earthwork computation by the average end area method: for every work item of
// "EarthvolumeData.dat", the quantity between consecutive stations (volumes from areas,
// areas from widths and slope lengths), with the distance on curves multiplied by the
// centroid factor (method 1, book "Earthvolume.txt") or plain (method 2, the work files
// "Earthvolume1.txt" to "Earthvolume3.txt" laid out by MakeSimpleBook into the same
// book). No widgets: the result-list lines come back to the caller.
//
// Method: V = (A1 + A2) / 2 L, the mean rounded to 0.01 and the volume to 0.1; on a curve
// (method 1) L is the centreline distance times the centroid factor of the mean centroid
// offset, left plain where the factor lies within 0.95 and 1.05 and for work items of
// kinds 1 to 3. Validity: exact for a
// prism; for unlike sections more than the prismoidal volume by L (sqrt A1 - sqrt A2)^2 / 6
// for similar sections. Accuracy: the method's own (above), then the roundings the book
// prints: the centroid factor to 0.01 (up to half a percent of a curve's distance), the
// distance to 0.1 m, each mean to 0.01 and each volume to 0.1 m^3; the total is the sum
// of the rounded volumes, so it may differ from the unrounded sum by up to n times
// 0.05 m^3 over n stretches.
// Units: metres, m^2, m^3.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::earthvolume::bas_EarthvolumeKeisan {

inline constexpr const char* kBook = "Earthvolume.txt";
inline constexpr const char* kWorkFiles[3] = {"Earthvolume1.txt", "Earthvolume2.txt", "Earthvolume3.txt"};

enum Method { CentroidMethod = 1, SimpleMethod = 2 };

// (R - e')/R rounded to 2 decimals; 1 on a straight (|R| < 0.0001).
double CentroidFactor(double R, double eMean);

// "機械掘削 C  " from "C  機械掘削": the name from its third character on, trimmed, a
// blank, and its first three characters.
std::string displayName(std::string_view workItem);

// One row of an item between two stations (or the total row, kind 6).
struct BookRow {
    int kind = 1;          // 1 plain, 2 straight to spiral, 3 straight to curve, 4 on a curve, 5 arc to spiral, 6 total
    std::string station;
    double dist = 0, L = 0, Lm = 0, R = 0, e = 0, eMean = 0, f = 0, cdist = 0, value = 0, avg = 0, vol = 0, A = 0;
};

// The book of the centroid method: pages of 21 rows, each item on pages of its own.
class CentroidBook {
public:
    explicit CentroidBook(text::TextWriter& out) : out_(out) {}
    void PrintBookHeader(std::string_view workItem);
    // A data row with its paging, or the total row (kind 6) that ends the item's page.
    void PrintBookRow(const BookRow& row, std::string_view workItem);
    void PrintRowRule();
    void PrintBlankRow();
    void PrintPageEnd();

private:
    text::TextWriter& out_;
    int rows_ = 0;
};

struct RunResult {
    std::vector<std::string> listLines;  // for the result list
    bool dataError = false;
};

// The run over the site's entry data file. `progress(c, n)` is called before item c of
// n when there is more than one item. A data error ends the run with its lines in the
// list and replaces no book (the earlier one stays, with either method); a run-time fault
// raises RuntimeError and leaves the book unmade. Success is listed only once the book is
// complete.
RunResult EarthworkKeisan(const std::string& siteFolder, int method,
                          const std::function<void(int, int)>& progress = {});

// The rows of one work file as the book lays them out: an item's name on a line of its
// own, then its rows (kind, station, distance, value, mean, result), the last one of
// kind 6 its total; an item cut short by a data error keeps the rows it has.
struct SimpleRecord {
    int kind = 0;
    std::string station;
    double dist = 0, value = 0, avg = 0, result = 0;
};
struct SimpleItem {
    std::string name;
    std::vector<SimpleRecord> rows;
    bool hasTotal = false;
};
// Reads `file` (no file: no items) row by row: a row cut short, a value that is not a
// plain number, a kind beyond the integer range and control bytes in a name are refused
// naming the file and line.
std::vector<SimpleItem> readWorkFile(const std::filesystem::path& file);

// Lays the work files out as the book (three items side by side) and deletes them.
void MakeSimpleBook(const std::string& siteFolder);

}  // namespace zv::earthvolume::bas_EarthvolumeKeisan
