#include "frmI_Koutei.h"

#include "TraverseRouteFile.h"
#include "bas_I_Koutei.h"
#include "forms/CorrectionProgram.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::polywalk {

frmI_Koutei::frmI_Koutei(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent)
    : RouteStepPanel(state, frame, parent,
                     {"frmI_Koutei", "概算標高の計算", kHeightRouteFile, "今までの概算標高の計算 データが失われます。",
                      "概算標高の計算 データ作成"}) {}

void frmI_Koutei::cmdKeisan_Click() {
    HighlightStep(3);
    try {
        text::removeFile(std::filesystem::path(site::gs().GenbaFolder) / bas_I_Koutei::kReportFile);
    } catch (const text::RuntimeError&) {
    }
    bas_I_Koutei::Result r;
    try {
        r = bas_I_Koutei::ApproximateHeights(site::gs().GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    if (r.box) ui::MsgBox(*r.box, ui::Icon::Critical, ui::Buttons::OK, bas_I_Koutei::kTitle);
    forms::showResultList(list_, frame_, r.list, 9090, 2100);
    list_->setCaption(bas_I_Koutei::kTitle);
}

}  // namespace zv::polywalk
