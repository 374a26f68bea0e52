/*
 * Connects the frame's two ways of working to their windows: the step panel for the book
 * calculation and the window for single sights. The panel receives calculate() as a callback,
 * which runs the calculation on the site folder held in the shared globals. A stop or a runtime
 * error is shown here and reported to the panel as false; the result lines reach the panel's list
 * only after a whole run.
 */
#include "MDI_Vertical.h"

#include "bas_Vertical_Keisan.h"
#include "control/files/VerticalDataFile.h"
#include "control/forms/frmVertical_Data.h"
#include "frmVertical2.h"
#include "frmVertical_Kekka.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::vertical {

namespace K = bas_Vertical_Keisan;

MDI_Vertical::MDI_Vertical(QWidget* parent) : forms::CalcModeFrame({"高低計算", "高低計算", "Nasi", "Ari"}, true, parent)
{
    setObjectName("MDI_Vertical");
}

forms::ReportStepPanel* MDI_Vertical::makeStepPanel()
{
    auto* panel = new forms::ReportStepPanel(
        {"高低計算", "高低計算", "高低計算", "高 低 計 算", control::kVerticalDataFile, K::kReport}, this,
        [](ui::MdiFrame* frame) -> ui::Form* { return new control::forms::frmVertical_Data(frame); },
        [this] { return calculate(); }, {}, this);
    panel->setObjectName("frmVertical");
    panel->finishedBox = false;
    panel->resultsStep = [](forms::ReportStepPanel& p) { p.showStepWindow(new frmVertical_Kekka()); };
    return panel;
}

ui::Form* MDI_Vertical::makeSinglePointWindow() { return new frmVertical2(this); }

bool MDI_Vertical::calculate()
{
    auto& g = site::gs();
    // Cleared before the run, so that a 1 left by an earlier failed run does not outlast a good
    // one; both catch branches set it again.
    g.AbortFlag = 0;
    std::vector<std::string> lines;
    try {
        lines = K::Calculate(g.GenbaFolder);
    } catch (const K::DataStop& stop) {
        ui::MsgBox(stop.text, ui::Icon::Critical, ui::Buttons::OK, K::kTitle);
        g.AbortFlag = 1;
        return false;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
        return false;
    }
    lines.emplace_back();
    lines.emplace_back(" 高低計算が正常終了しました。");
    stepPanel()->showResultList(K::kTitle, lines);
    return true;
}

}  // namespace zv::vertical
