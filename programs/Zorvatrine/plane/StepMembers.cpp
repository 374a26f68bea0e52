#include "StepMembers.h"

#include "bas_MatrixKeisan.h"
#include "frmMatrixData.h"

namespace zorvatrine::plane {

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
    };
    return members;
}

}  // namespace zorvatrine::plane
