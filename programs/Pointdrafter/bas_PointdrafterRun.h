#pragma once
// The point drawing run: the chosen list lines read back into points, the sheet placed
// around them, and the drawing steps of lib/dxf turned into "Pointdrafter.dxf" in the
// site folder. No widgets: the window hands over its lines and item boxes.
#include "dxf/bas_DXF_DataSakusei.h"
#include "dxf/bas_DXFmk1.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zv::pointdrafter::bas_PointdrafterRun {

inline constexpr const char* OutputFile = "Pointdrafter.dxf";
inline constexpr const char* Title = "座標ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";
inline constexpr const char* NoScale = "変換する縮尺を入力してください。";
inline constexpr const char* NoPoint = "座標点を選択してください。";
inline constexpr const char* NoItem = "変換する項目がありませんでした。";

// A list line: number (5) | name (15) | X (15) | Y (15) | H (12) [| code], in display
// columns (a double-width character takes two). Empty name: not a point.
struct ChosenPoint {
    bool isPoint = false;
    dxf::bas_DXF_DataSakusei::DrawPoint point;
};
ChosenPoint readChosenLine(const std::string& line);
// The line the window lists for point file record `number`: each number with 3
// decimals and blank digit groups.
std::string pointFileLine(int32_t number, const site::TrvRecord& record);

// The points of the chosen lines in their order with their extent, as many as were chosen
// (a drawing of the site's every point is made whole).
struct ChosenPoints {
    std::vector<dxf::bas_DXF_DataSakusei::DrawPoint> points;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
ChosenPoints readChosenLines(const std::vector<std::string>& lines);

// The paper (outer) and inner rectangles of the sheet centred on the extent, in ground
// metres, from the sheet settings and the scale of gs().Drawing.
struct SheetRectangles {
    double X1, Y1, X2, Y2;       // paper
    double iX1, iY1, iX2, iY2;   // inner frame (the paper with the inner frame off)
};
SheetRectangles sheetRectangles(const ChosenPoints& chosen);

// The items the window's boxes ask for.
struct Items {
    bool sheet = false, grid = false, marks = false, names = false, heights = false;
};

// The run of the start button: refuses an empty scale text, no point, or no item with
// its box (AbortFlag 1, no file touched); otherwise saves the scale and the five
// settings files, draws and writes the DXF. A drawing step that fails has shown its
// error box and the steps after it do not run: the run then changes none of its outputs
// (the drawing, its side files, the grid files) and leaves no list; they are replaced
// together once the drawing is whole. True when the drawing was written; the success box
// is the caller's.
enum class Outcome { Drawn, Refused, ScaleRefused, Failed };
Outcome Convert(const std::vector<std::string>& chosenLines, const std::string& scaleText, const Items& items,
                dxf::bas_DXFmk1::Progress& progress);

}  // namespace zv::pointdrafter::bas_PointdrafterRun
