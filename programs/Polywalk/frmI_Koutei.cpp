#include "frmI_Koutei.h"

#include "bas_I_Koutei.h"
#include "forms/CorrectionProgram.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/DialogService.h"

namespace zv::polywalk {

frmI_Koutei::frmI_Koutei(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent)
    : RouteStepPanel(state, frame, parent,
                     {"frmI_Koutei", "概算標高の計算", kHeightRouteFile, "今までの概算標高の計算 データが失われます。",
                      "概算標高の計算 データ作成"}) {}

void frmI_Koutei::cmdKeisan_Click() {
    HighlightStep(3);
    // The routes store their heights into the observation records one after another and
    // the book grows with them: the run goes on a copy of the site, and the book, the
    // heights and the removal of the book before reach the site together, only when every
    // route went through. A data error, a damaged input or a full disk leaves both as the
    // run before left them.
    bas_I_Koutei::Result r;
    site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path staged = site::gs().GenbaFolder;
        try {
            text::removeFile(staged / bas_I_Koutei::kReportFile);
        } catch (const text::RuntimeError&) {
        }
        try {
            r = bas_I_Koutei::ApproximateHeights(staged);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return !r.box && site::gs().AbortFlag == 0;
    });
    if (r.box) ui::MsgBox(*r.box, ui::Icon::Critical, ui::Buttons::OK, bas_I_Koutei::kTitle);
    forms::showResultList(list_, frame_, r.list, 9090, 2100);
    list_->setCaption(bas_I_Koutei::kTitle);
}

}  // namespace zv::polywalk
