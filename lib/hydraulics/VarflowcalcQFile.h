#pragma once
// "Varflowcalc_Q.dat": the discharge and Manning roughness of every river section station
// for the non-uniform flow calculation. Three header lines, one row per station in the
// order written ("    1, <station 10>,  TD,  Q,  n," with the numbers right-aligned in 10
// columns, 3 decimals) and an end line numbered one past the last row. This module is its
// one writer and reader.
#include <filesystem>
#include <string>
#include <vector>


namespace zv::hydraulics::VarflowcalcQFile {

inline constexpr const char* kFileName = "Varflowcalc_Q.dat";

// The three lines that precede the first row.
std::vector<std::string> headerLines(const std::string& workName);
// Row `number` of `station` (padded to 10 display columns). A number its field would cut
// into another number, and a comma in the station, are refused naming the station.
std::string rowLine(int number, const std::string& station, double TD, double Q, double n);
// The end line after `rows` rows ("    0,,,,,,,** DATA END **," when none was written).
std::string endLine(int rows);

struct Row {
    std::string station;   // blanks at either end removed; empty at the end line
    double TD = 0;
    double Q = 0;
    double n = 0;
};

// Writes the site's file, numbering the rows from 1, the header lines before the first
// row this writer writes. Each call writes its lines at once: a failure (RuntimeError,
// DiskFull for a full disk) or a kill leaves the file as it was before the call.
class Writer {
public:
    Writer(const std::filesystem::path& siteFolder, std::string workName);
    // Appends one row.
    void row(const std::string& station, double TD, double Q, double n);
    // Appends the rows in one write.
    void addRows(const std::vector<Row>& rows);
    // Replaces the file with these rows and the end line (the header lines before them
    // when there are rows), written whole: the old file stays until the new one is
    // complete, and the time taken follows the number of rows.
    void replace(const std::vector<Row>& rows);
    // Appends the end line, unless replace wrote it.
    void end();
    int rows() const { return rows_; }

private:
    // The lines of `rows` following `before` rows already written.
    std::string rowBytes(const std::vector<Row>& rows, int before) const;

    std::filesystem::path folder_;
    std::string workName_;
    int rows_ = 0;
    bool ended_ = false;
};

// Reads the rows one after another, after the three header lines.
class Reader {
public:
    // RuntimeError FileNotFound when the file is missing.
    explicit Reader(const std::filesystem::path& siteFolder);
    // The next row; its station is empty at the end line. Reading past the file's end, or
    // a row of fewer than five items, raises RuntimeError naming the line. Lines may end
    // CR LF or LF.
    Row next();
    // The rows before the end line (a file without one raises InputPastEnd).
    int countRows();

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace zv::hydraulics::VarflowcalcQFile
