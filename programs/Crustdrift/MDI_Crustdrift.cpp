/*
 * Builds the semi-dynamic correction frame by handing titles, file names and two window factories
 * to CorrectionFrame; the correction window gets the frame twice, as result-list host and as Qt
 * parent.
 */
#include "MDI_Crustdrift.h"

#include "frmCrustdrift_Keisan.h"
#include "geodesy/forms/frmCrustdrift_Data.h"

namespace zv::crustdrift {

MDI_Crustdrift::MDI_Crustdrift(QWidget* parent)
    : forms::CorrectionFrame(
          "セミ・ダイナミック補正計算",
          {"セミ・ダイナミック補正計算", "セミ・ダイナミック補正計算", "CrustdriftData.dat", "Crustdrift.txt"},
          "frmCrustdrift", [](ui::MdiFrame* frame) -> ui::Form* { return new geodesy::forms::frmCrustdrift_Data(frame); },
          [](ui::MdiFrame* frame) -> ui::Form* { return new frmCrustdrift_Keisan(frame, frame); }, parent)
{
    setObjectName("MDI_Crustdrift");
}

}  // namespace zv::crustdrift
