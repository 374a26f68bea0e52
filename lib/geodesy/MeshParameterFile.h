#pragma once
// The correction parameter files (*.par) of the national survey authority, which the
// correction programs only read: one line to skip, 13 description lines, one to skip,
// line 16 beginning with "MeshCode", then one node a line to the end of the file:
// columns 1-8 the node code, then 10-column number fields (coordinate file: dB and dL in
// seconds of arc; height file: dH in metres; semi-dynamic file: dB, dL and dH).
#include "calc/MeshGrid.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::geodesy::mesh_parameters {

enum class Columns { Coordinates, Height, SemiDynamic };

enum class ReadStatus { Read, NotParameterFile, Overflow };

struct ParameterFile {
    // Lines 2 to 14 of the file, as read (entries 1 to 13; 0 unused).
    std::array<std::string, 14> headerLines{};
    // The non-empty halves (columns 1-25, 26 on, trimmed) of the description lines, in
    // the order the window lists them.
    std::vector<std::string> listItems;
    calc::mesh::MeshParameterTable table;
};

// Reads `file` into `out`. The description lines and list items are filled as they are
// read (a file refused later keeps them); the table is replaced only when the whole file
// was read. A line 16 that does not begin with "MeshCode" gives NotParameterFile, more
// than `maxEntries` data lines Overflow. A file that cannot be read raises RuntimeError;
// one that is empty, ends before its first node, holds a node line short of its value
// fields, a node code that is not eight digits, a value field that is not a plain finite
// number (a blank line between the nodes, too) or a number running over the last column
// of its field is refused naming the file, the line and the field.
ReadStatus Read(const std::filesystem::path& file, Columns columns, std::size_t maxEntries, ParameterFile& out);

}  // namespace zv::geodesy::mesh_parameters
