#include "MDILatlonplane.h"

#include "bas_latlonplane_keisan.h"
#include "frmLatlonplane_Keisan2.h"
#include "geodesy/forms/frmLatlonplane_Data.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::latlonplane {

namespace K = bas_latlonplane_keisan;

MDILatlonplane::MDILatlonplane(QWidget* parent)
    : forms::CalcModeFrame({"BL←→XY変換", "BL←→XY 変換", "Nasi", "Ari"}, true, parent)
{
    setObjectName("MDILatlonplane");
}

void MDILatlonplane::siteRead() { system_ = site::gs().AreaNo; }

forms::ReportStepPanel* MDILatlonplane::makeStepPanel()
{
    auto* panel = new forms::ReportStepPanel(
        {"BL←→XY 変換", "BL←→XY変換", "Latlonplane変換", "BL ←→ ＸＹ 変換計算", K::DataFileName, K::ReportFileName}, this,
        [](ui::MdiFrame* frame) -> ui::Form* { return new geodesy::forms::frmLatlonplane_Data(frame); },
        [this] { return runConversion(); }, {}, this);
    panel->setObjectName("frmLatlonplane_Keisan");
    return panel;
}

ui::Form* MDILatlonplane::makeSinglePointWindow() { return new frmLatlonplane_Keisan2(system_, this); }

bool MDILatlonplane::runConversion()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const K::RunOutcome outcome = K::ConvertDataFile(g.GenbaFolder);
        if (outcome.directionMissing) {
            ui::MsgBox(K::DirectionProblemText, ui::Icon::Critical, ui::Buttons::OK, K::DirectionProblemTitle);
            g.AbortFlag = 1;
            return false;
        }
        system_ = outcome.system;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

}  // namespace zv::latlonplane
