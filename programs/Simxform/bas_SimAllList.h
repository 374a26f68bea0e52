#pragma once
// The A01 point records of a SIMA file chosen by the user, as the Simxform program takes
// them: for its pick list (every A01 record of the file, also after "A99") and for the
// batch transformation (up to "A99"). The file is read through the SIMA reader of
// lib/exchange; an A01 record gives the point number, name, x, y and h.
//
// Pick-list lines, fields separated by "|":
//   List1 (file order):  number (5, right) | name (15 columns) | X (15) | Y (15) | H (12)
//   List2 (name order):  name | number | X | Y | H
// The point-file list (forms/bas_TrvAllList) has the same fields and a sixth, the code.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::simxform {

struct SimaPoint {
    int32_t number = 0;   // 0 when the reader was not asked for numbers
    std::string name;     // trimmed
    double x = 0, y = 0, h = 0;
};

enum class SimaScope {
    List,    // every A01 record; the point number must be a whole number
    Batch,   // A01 records up to "A99"; the point number is not used
};

// Throws RuntimeError FileNotFound when the file is missing, and the damaged-file error
// naming the file and line when a number field holds something that is not a plain
// number (an empty field is 0), a point number lies beyond 32 bits, or a record is
// refused by the SIMA reader.
std::vector<SimaPoint> readSimaPoints(const std::filesystem::path& file, SimaScope scope);

}  // namespace zv::simxform

namespace zv::simxform::bas_SimAllList {

std::string List1Line(const SimaPoint& point, int decimals);
std::string List2Line(const SimaPoint& point, int decimals);

struct SimaLists {
    std::vector<std::string> list1;   // file order
    std::vector<std::string> list2;   // name order; filled when asked for
};
SimaLists readSimaLists(const std::filesystem::path& file, bool both, int decimals);

// A clicked line of either list (form 1: List1, form 2: List2), of a SIMA file or of
// the point file.
struct ListPick {
    int32_t number = 0;
    std::string name;     // as listed: 15 columns
    double X = 0, Y = 0;
    bool hasH = false;    // only point-file lines (a sixth field follows the fifth)
    double H = 0;
};
ListPick ParseListLine(int form, const std::string& line);

}  // namespace zv::simxform::bas_SimAllList
