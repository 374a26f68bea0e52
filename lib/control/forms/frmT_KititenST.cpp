#include "control/forms/frmT_KititenST.h"

#include "control/adjust/bas_ST_Keisan.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <QLineEdit>
#include <QListWidget>

#include <filesystem>

namespace zv::control::forms {

namespace K = bas_T_KititenKeisan;
namespace ST = control::bas_ST_Keisan;

frmT_KititenST::frmT_KititenST(QWidget* parent)
    : KnownPointPickWindow("frmT_KititenST", "既知点 S・T計算", "＊ 基点、視点 の順に入力してください。", "cmdST_Keisan",
                           ST::kKnownPointStReport, parent),
      cmdST_Keisan(start_) {}

void frmT_KititenST::ResetPickList() {
    KnownPointPickWindow::ResetPickList();
    PairPosition = 1;
}

void frmT_KititenST::List2_Click() {
    if (!storePick(12)) return;
    if (++PairPosition == 3) {
        // The row after a sight point stays empty: it closes the pair.
        List1->addItem(QString());
        auto& g = site::gs();
        g.InputRow = static_cast<int16_t>(g.InputRow + 1);
        PairPosition = 1;
    }
}

void frmT_KititenST::cmdST_Keisan_Click() {
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    g.AreaNo = static_cast<int16_t>(text::CInt(text::Val(txtArea->text().toStdString())));
    g.AbortFlag = 0;
    // The data file of the picks, the report made from it: both replace those of the run
    // before together, only when the calculation went through.
    const bool done = site::bas_GenbaKanri::RunOnStagedSite([&] {
        try {
            text::atomicWriteLines(std::filesystem::path(g.GenbaFolder) / ST::kKnownPointStDataFile,
                                   ST::knownPointStDataLines(g.WorkName, g.AreaNo, K::picks(), table_));
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        K::removeReportQuietly(report_);
        try {
            ST::StCalculation(g.GenbaFolder, ST::kKnownPointStDataFile, report_);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return true;
    });
    if (done) showFinished();
}

}  // namespace zv::control::forms
