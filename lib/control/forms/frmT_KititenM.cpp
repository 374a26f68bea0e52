#include "control/forms/frmT_KititenM.h"

#include "control/forms/bas_T_KititenKeisan.h"
#include "control/observations/bas_T_KititenM.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <QListWidget>

namespace zv::control::forms {

namespace K = bas_T_KititenKeisan;

frmT_KititenM::frmT_KititenM(QWidget* parent)
    : KnownPointPickWindow("frmT_KititenM", "既知点 平均縮尺係数の計算", "＊ 作業地域全体の形を把握して選択してください。",
                           "cmdKeisan", control::bas_T_KititenM::kReportFile, parent),
      cmdKeisan(start_) {}

void frmT_KititenM::List2_Click() { storePick(13); }

void frmT_KititenM::cmdKeisan_Click() {
    auto& g = site::gs();
    if (g.InputRow == 1) {
        ui::MsgBox("「既知点名」を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "平均縮尺係数の計算");
        return;
    }
    g.AbortFlag = 0;
    // The report and the mean factor of the run before are replaced together, only by a
    // calculation that went through.
    const bool done = site::bas_GenbaKanri::RunOnStagedSite([&] {
        K::removeReportQuietly(report_);
        try {
            control::bas_T_KititenM::MeanScaleFactor(g.GenbaFolder, table_, K::picks(), g.AreaNo);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return true;
    });
    if (done) showFinished();
}

}  // namespace zv::control::forms
