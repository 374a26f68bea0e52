/*
 * Projects the four corners of a mesh cell into plane coordinates and adds the result to a running
 * text report. ProjectCorners yields ready texts in six slots per axis, corners first and then
 * least and greatest; AppendReport prints these slots in that order under its column titles.
 */
#include "bas_Mesh_XY.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Latlonplane.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <algorithm>

namespace zv::zorvatrine::geodesy::bas_Mesh_XY {

namespace {

std::string value(double v) { return zv::calc::fun_Dbl_Format2::Dbl_Format2(v, 12, 3); }

std::string joined(const std::array<std::string, 6>& values)
{
    std::string line;
    for (size_t i = 0; i < values.size(); ++i)
        line += (i ? "," : "") + values[i];
    return line;
}

}  // namespace

CornerTexts ProjectCorners(int system, const bas_MeshCode::Corners& corners)
{
    CornerTexts t;
    // The first corner replaces these start values as long as its coordinates lie within 10 000 km
    // of the origin.
    double minX = 10000000, maxX = -10000000, minY = 10000000, maxY = -10000000;
    for (size_t k = 1; k <= 4; ++k) {
        const auto p = zv::calc::sub_Latlonplane::Latlonplane(system, corners.B[k], corners.L[k]);
        t.X[k - 1] = value(p.X);
        t.Y[k - 1] = value(p.Y);
        // The extremes are taken from the unrounded values and formatted only after the loop.
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    t.X[4] = value(minX);
    t.X[5] = value(maxX);
    t.Y[4] = value(minY);
    t.Y[5] = value(maxY);
    return t;
}

std::string codeText(int order, const std::string& first, const std::string& second, const std::string& third)
{
    std::string code = first;
    if (order >= 2)
        code += "-" + second;
    if (order >= 3)
        code += "-" + third;
    return code;
}

void AppendReport(const std::filesystem::path& siteFolder, bool surveyAxes, int system, const std::string& code,
                  const CornerTexts& texts)
{
    const auto path = siteFolder / ReportFileName;
    // The lookup must come before the writer is opened, since opening creates the file and the
    // head lines would then never be written.
    const bool exists = zv::text::findFile(siteFolder, ReportFileName).has_value();
    zv::text::TextWriter report(path, exists ? zv::text::TextWriter::Mode::Append : zv::text::TextWriter::Mode::Create);
    if (!exists) {
        report.line();
        report.line(std::string(41, ' ') + "** メッシュコード → ＸＹ変換 計算結果  **");
        report.line();
        report.line("       表  示 , 系,  ﾒｯｼｭｺｰﾄﾞ ,       (1)  ,       (2)  ,       (3)  ,       (4)  ,       min  ,"
                    "       max");
    }
    const auto& first = surveyAxes ? texts.X : texts.Y;
    const auto& second = surveyAxes ? texts.Y : texts.X;
    report.line(std::string(6, ' ') + (surveyAxes ? "測量座標" : "数学座標") + "," +
                zv::text::padLeft(std::to_string(system), 3) + ", " +
                zv::text::fun_Str_Format::Str_Format(code, 10, 0) + "," + joined(first));
    // The indent puts the second axis under the first: 6 blanks, 8 columns of axis name, a comma,
    // 3 of system number, 2 of separator, 10 of code and a comma make 31.
    report.line(std::string(31, ' ') + joined(second));
    report.line();
    report.close();
}

}  // namespace zv::zorvatrine::geodesy::bas_Mesh_XY
