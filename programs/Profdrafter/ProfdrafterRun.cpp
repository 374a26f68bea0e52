#include "ProfdrafterRun.h"

#include "ProfileDrawing.h"
#include "bas_Profdrafter.h"
#include "section/AxialineResults.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::profdrafter {

bool centrelineExists() { return text::findFile(site::gs().GenbaFolder, section::kAxialineResultFile).has_value(); }

void WarnNoCentreline()
{
    ui::MsgBox("中心線計算結果File がありません。\r\n\r\n「中心線座標計算」 からやり直してください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "曲線方向の作成");
}

bool Convert(const std::string& verticalScaleText, const std::string& horizontalScaleText,
             const RouteMeasures& measures, const std::string& totalRangeText, dxf::bas_DXFmk1::Progress& progress)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        auto& s = bas_Profdrafter::settings();
        s.VerticalScale = scaleOf(verticalScaleText);
        s.HorizontalScale = scaleOf(horizontalScaleText);
        bas_Profdrafter::SaveScaleSettings();
        // Everything is drawn in memory first: a refused value leaves neither a list nor
        // a drawing behind.
        dxf::bas_DXFmk1::DeleteList();
        const auto simaFile = text::findFile(g.GenbaFolder, SimaFileName);
        if (!simaFile)
            throw RuntimeError::of(err::FileNotFound);
        const auto rows = readProfileRows(text::fromCp932OrUtf8(text::readBytes(*simaFile)));
        DrawingInput in;
        in.settings = s;
        in.sheet = g.Drawing.Sheet;
        in.highestGround = measures.highestGround;
        in.smallestChainage = measures.smallestChainage;
        in.totalRange = text::Val(totalRangeText);
        in.siteFolder = g.GenbaFolder;
        in.curveBand = s.UseCentreline == 1;
        if (in.curveBand && !centrelineExists()) {
            WarnNoCentreline();
            in.curveBand = false;
        }
        const auto lines = drawingLines(rows, in);
        text::TextWriter list(text::sitePath(g.GenbaFolder, dxf::bas_DXFmk1::ListFileName));
        for (const auto& l : lines)
            list.line(l);
        list.close();
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        dxf::bas_DXFmk1::DeleteList();
        return false;
    }
    dxf::bas_DXFmk1::WriteDxf(OutputFile, progress);
    dxf::bas_DXFmk1::DeleteList();
    return g.AbortFlag == 0;
}

}  // namespace zv::profdrafter
