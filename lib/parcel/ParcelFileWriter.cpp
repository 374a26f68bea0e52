/*
 * Builds the text lines of a parcel file in memory and leaves the file handling to the caller.
 * parcelBlockLines joins a start line, its boundary lines in the order given and the end mark; the
 * start and boundary builders also serve alone.
 */
#include "parcel/ParcelFileWriter.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"

namespace zv::parcel {


std::vector<std::string> parcelFileTitleLines(std::string_view workName)
{
    return {"         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]", "作業名 ： " + std::string(workName)};
}

std::vector<std::string> areaDataTitleLines(std::string_view workName)
{
    return {"            ※※  座標面積計算 データ作成  ※※           [ Parcelmaker.dat ]",
            "作業名 ： " + std::string(workName)};
}

std::string parcelStartLine(std::string_view number, std::string_view name, std::string_view routeType,
                            std::string_view category)
{
    return "D00," + text::fun_Str_Format::Str_Format(number, 5, 1) + "," + text::fun_Str_Format::Str_Format(name, 15, 0) + "," + std::string(routeType) + "," +
           std::string(category);
}

std::string boundaryPointLine(std::string_view pointNo, std::string_view name)
{
    // The closing comma stands before an empty third item. ParcelReader wants three items after
    // "B01" and counts a comma at the line's end as one, so without it the line would be refused
    // as cut short.
    return "B01," + text::fun_Str_Format::Str_Format(pointNo, 5, 1) + "," + text::fun_Str_Format::Str_Format(name, 15, 0) + ",";
}

std::vector<std::string> parcelBlockLines(const ParcelBlock& block)
{
    std::vector<std::string> lines;
    lines.reserve(block.points.size() + 2);
    lines.push_back(parcelStartLine(block.number, block.name, block.routeType, block.category));
    for (const auto& p : block.points)
        lines.push_back(boundaryPointLine(p.number, p.name));
    lines.push_back(ParcelEndLine);
    return lines;
}

}  // namespace zv::parcel
