#pragma once
// The precision-control table of a point-to-point survey: from the calculation's
// hand-over file, a ruled table of two halves per page with the computed and the reduced
// measured distance of each leg, their difference and the tolerance of the leg's class;
// a leg over its tolerance is marked. Writes the kind's table into the site folder,
// deletes the hand-over file and returns the lines of the result list.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Seido {

// The tolerance of a leg, in whole millimetres, and the remark it prints.
struct Tolerance {
    int mm = 0;
    std::string classText;
};
// Kinds 1, 2, 5: "平地" 10 mm below 20 m, S/2000 from there; "山地" 20 mm, S/1000.
// Kinds 3, 4: "平地" 10 mm below 30 m, S/3000; "山地" 15 mm, S/2000. From the threshold on
// the remark adds the ratio (" 1/2000"). A class that is neither (a hand-edited file)
// takes the flat-land rule, the stricter one.
Tolerance LegTolerance(int kind, const std::string& classText, double S);

// The hand-over file "Tenkan.sav" the calculation writes for the table: the route name,
// a line per leg (from, to, computed S, measured P, difference d, class; P = -10 for a
// leg not measured) and the end line ",,,,,,".
struct HandOverLeg {
    std::string from, to;
    double S = 0, P = 0, d = 0;
    std::string classText;
};
struct HandOver {
    std::string routeName;
    std::vector<HandOverLeg> legs;
};
// Reads `file` row by row: a leg line without its five values, a value that is not a plain
// number, a difference beyond what the table's millimetres hold, a name with control
// bytes, and a file that ends before its end line are refused naming the file and line.
HandOver readHandOver(const std::filesystem::path& file);

struct Outcome {
    std::vector<std::string> lines;  // the result list lines of the table
    bool overTolerance = false;      // at least one measured leg is over its tolerance
    std::optional<zv::text::RuntimeError> error;
};
// Writes the table of `kind` (1 to 5) from the site's hand-over file. `roundMode` (1
// rounded, 0 cut) names how the computed distances were shown. On a fault no table is
// left and the hand-over file is deleted all the same.
Outcome TenkanSeido(int kind, int roundMode);

}  // namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Seido
