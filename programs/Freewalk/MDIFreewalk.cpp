/*
 * Fills in the shared calculation frame for the open traverse: a step panel that works on the data
 * file, and a window that takes one point at a time. The panel's calculation comes back to
 * runCalculation, which runs K::CalculateDataFile on the current site folder and turns a stop or a
 * RuntimeError into a message.
 */
#include "MDIFreewalk.h"

#include "bas_FreewalkKeisan.h"
#include "control/files/RouteRegistration.h"
#include "control/forms/frmFreewalk_Data.h"
#include "control/forms/frmKani_toTrv.h"
#include "frmFreewalk2.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::freewalk {

namespace K = bas_FreewalkKeisan;

MDIFreewalk::MDIFreewalk(QWidget* parent)
    : forms::CalcModeFrame({"オープントラバース座標計算", "オープントラバース座標計算", "Nasi", "Ari"}, true, parent)
{
    setObjectName("MDIFreewalk");
}

forms::ReportStepPanel* MDIFreewalk::makeStepPanel()
{
    auto* panel = new forms::ReportStepPanel(
        {"オープントラバース座標計算", "オープントラバース座標計算", "オープントラバース座標計算", "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ座標計算",
         K::DataFileName, K::ReportFileName},
        this, [](ui::MdiFrame* frame) -> ui::Form* { return new control::forms::frmFreewalk_Data(frame); },
        [this] { return runCalculation(); },
        {{"cmdZahyou", "座標ファイルへ登録",
          [](forms::ReportStepPanel& p) {
              // The registration reads its kind to find the known points in OpenKititen.sav.
              site::gs().AdjustKind = control::kOpenTraverseKind;
              p.showStepWindow(new control::forms::frmKani_toTrv());
          }}},
        this);
    panel->setObjectName("frmFreewalk");
    return panel;
}

ui::Form* MDIFreewalk::makeSinglePointWindow() { return new frmFreewalk2(this); }

// True only for an Outcome whose stop is None. A stop is an ordinary return value worded by
// StopMessage, while a RuntimeError arrives as an exception and goes to ShowError; both end in
// false.
bool MDIFreewalk::runCalculation()
{
    try {
        const K::Outcome outcome = K::CalculateDataFile(site::gs().GenbaFolder);
        if (outcome.stop == K::Stop::None)
            return true;
        ui::MsgBox(K::StopMessage(outcome), ui::Icon::Critical, ui::Buttons::OK, "オープントラバース");
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    return false;
}

}  // namespace zv::freewalk
