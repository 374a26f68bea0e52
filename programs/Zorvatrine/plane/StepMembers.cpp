#include "StepMembers.h"

#include "bas_MatrixKeisan.h"
#include "frmHeron_Data.h"
#include "frmHeronKeisan.h"
#include "frmMatrixData.h"
#include "HeronKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

namespace zv::zorvatrine::plane {

namespace {

// The calculate step of the Heron areas: the data file must be there; the options window
// calculates, and replaces the reports of the run before only by a run that went through.
zv::ui::Form* openHeronKeisan(zv::ui::MdiFrame*)
{
    auto& g = zv::site::gs();
    zv::site::bas_GenbaKanri::CheckDataFile(HeronKeisan::DataFileName, HeronKeisan::Title);
    if (g.AbortFlag != 0)
        return nullptr;
    return new frmHeronKeisan();
}

}  // namespace

const std::vector<geodesy::FourStepMember>& stepMembers()
{
    static const std::vector<geodesy::FourStepMember> members{
        {"frmMatrix", "多元一次方程式", "多元一次方程式データ作成", "多元一次方程式の解", bas_MatrixKeisan::Title,
         bas_MatrixKeisan::DataFileName, bas_MatrixKeisan::ReportFileName, "計算結果表示・出力", "**  計算 終了  **",
         4020, [] { return static_cast<zv::ui::Form*>(new frmMatrixData()); }, true,
         [](const std::filesystem::path& folder) -> geodesy::CalcOutcome {
             bas_MatrixKeisan::MatrixKeisan(folder);
             return std::nullopt;
         },
         nullptr},
        {"frmHeron", HeronKeisan::Title, HeronKeisan::Title, "ヘロン面積計算", HeronKeisan::Title,
         HeronKeisan::DataFileName, HeronKeisan::ReportFileName, "計算書の表示・出力", "**  計算 終了  **", 4725,
         [] { return static_cast<zv::ui::Form*>(new frmHeron_Data()); }, true, {}, openHeronKeisan,
         "集計表の表示・出力", HeronKeisan::SummaryFileName, true},
    };
    return members;
}

}  // namespace zv::zorvatrine::plane
