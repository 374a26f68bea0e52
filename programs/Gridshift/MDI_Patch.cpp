/*
 * Sets up the shared correction frame for this program by passing it the titles, the file names
 * and two factories, which parent each window to the frame they receive.
 */
#include "MDI_Patch.h"

#include "frmPatch_Keisan.h"
#include "geodesy/forms/frmPatch_Data.h"

namespace zv::gridshift {

MDI_Patch::MDI_Patch(QWidget* parent)
    : forms::CorrectionFrame(
          "成果改正座標補正", {"成果改正座標変換", "成果改正座標補正", "PatchData.dat", "Gridshift.txt"}, "frmPatch",
          [](ui::MdiFrame* frame) -> ui::Form* { return new geodesy::forms::frmPatch_Data(frame); },
          [](ui::MdiFrame* frame) -> ui::Form* { return new frmPatch_Keisan(frame, frame); }, parent)
{
    setObjectName("MDI_Patch");
}

}  // namespace zv::gridshift
