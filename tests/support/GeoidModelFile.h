#pragma once
// A geoid model file of the national size in the published layout (28 header lines, then
// the 2101 rows from the north down, 1601 fields of 11 characters each), holding the same
// height at every node: what a calculation in a plane system loads, and a height every
// point of the site then carries.
#include "control/adjust/GeoidModel.h"
#include "TestFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace zv::testing_support {

inline void writeUniformGeoidModel(const std::filesystem::path& file, double height)
{
    char field[32];
    std::snprintf(field, sizeof field, "%11.4f", height);
    std::string row;
    row.reserve(control::geoid::ModelColumns * control::geoid::FieldWidth + 2);
    for (int c = 0; c < control::geoid::ModelColumns; ++c)
        row += field;
    row += "\r\n";
    std::string text;
    text.reserve(control::geoid::HeaderLines * 8 + control::geoid::ModelRows * row.size());
    for (int i = 0; i < control::geoid::HeaderLines; ++i)
        text += "header\r\n";
    for (int r = 0; r < control::geoid::ModelRows; ++r)
        text += row;
    putBytes(file, text);
}

}  // namespace zv::testing_support
