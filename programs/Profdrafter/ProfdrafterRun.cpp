/*
 * Runs the whole conversion inside the callback handed to DrawThroughList, so an exception thrown
 * while reading or drawing surfaces there and not in this function. The site folder and the sheet
 * come from the shared site state and must be set beforehand. The drawing settings are shared too,
 * and a run changes their scales.
 */
#include "ProfdrafterRun.h"

#include "bas_Profdrafter.h"
#include "dxf/ListDrawing.h"
#include "ProfileDrawing.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::profdrafter {

bool centrelineExists() { return text::findFile(site::gs().GenbaFolder, route::kAxialineResultFile).has_value(); }

void WarnNoCentreline()
{
    ui::MsgBox("中心線計算結果File がありません。\r\n\r\n「中心線座標計算」 からやり直してください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "曲線方向の作成");
}

bool Convert(const std::string& verticalScaleText, const std::string& horizontalScaleText,
             const RouteMeasures& measures, const std::string& totalRangeText, dxf::bas_DXFmk1::Progress& progress)
{
    return dxf::DrawThroughList(
        OutputFile,
        [&]() -> std::optional<std::vector<std::string>> {
            auto& g = site::gs();
            auto& s = bas_Profdrafter::settings();
            s.VerticalScale = scaleOf(verticalScaleText);
            s.HorizontalScale = scaleOf(horizontalScaleText);
            bas_Profdrafter::SaveScaleSettings();
            const auto simaFile = text::findFile(g.GenbaFolder, SimaFileName);
            if (!simaFile)
                throw text::fileNotFound(SimaFileName);
            const auto rows = readProfileRows(text::fromCp932OrUtf8(text::readBytes(*simaFile)), simaFile->filename().string());
            DrawingInput in;
            // Copied only after both scales are set; taken earlier, the drawing would still use
            // the old ones.
            in.settings = s;
            in.sheet = g.Drawing.Sheet;
            in.highestGround = measures.highestGround;
            in.smallestChainage = measures.smallestChainage;
            in.totalRange = text::Val(totalRangeText);
            in.siteFolder = g.GenbaFolder;
            in.curveBand = s.UseCentreline == 1;
            if (in.curveBand && !centrelineExists()) {
                WarnNoCentreline();
                // Drops the band for this run alone: UseCentreline stays 1 in the settings, so the
                // next run looks for the results again.
                in.curveBand = false;
            }
            return drawingLines(rows, in);
        },
        progress);
}

}  // namespace zv::profdrafter
