/*
 * Builds the main window of the levelling program on the shared CalcModeFrame, which gets its two
 * working windows from the overrides here. makeStepPanel supplies the panel for work through the
 * observation file: a factory for the entry window, a callback that opens the options window, and
 * an extra button for the results table. makeSinglePointWindow supplies the grid window instead.
 * The options window reports back through two callbacks that reach the panel and the result list
 * through this frame.
 */
#include "MDIInstheight.h"

#include "bas_InstheightKeisan.h"
#include "control/forms/ResultBooks.h"
#include "frmInstheightData.h"
#include "frmInstheightKeisan.h"
#include "frmInstheightKeisan2.h"
#include "InstheightDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Controls.h"

#include <QAction>
#include <QPushButton>

namespace zv::instheight {

namespace K = bas_InstheightKeisan;

MDIInstheight::MDIInstheight(QWidget* parent)
    : forms::CalcModeFrame({"器高式レベル計算", "器高式レベル計算", "Nasi", "Ari"}, true, parent)
{
    setObjectName("MDIInstheight");
    // The program starts no other program: its toolbar strip stays without buttons.
    Toolbar1->setVisible(false);
}

forms::ReportStepPanel* MDIInstheight::makeStepPanel()
{
    auto* panel = new forms::ReportStepPanel(
        {"器高式レベル計算", "器高式レベル計算", "器高式レベル計算", "レ ベ ル  計 算", kDataFile, K::kFieldBook}, this,
        [](ui::MdiFrame* frame) -> ui::Form* { return new frmInstheightData(frame); },
        [this] {
            // The calculation itself starts from the options window.
            auto show = [this](const std::vector<std::string>& lines) {
                stepPanel()->showResultList("器高式レベル計算", lines);
            };
            // The result list may not be open when the options window asks for it to go, so the
            // pointer is tested first.
            auto close = [this] {
                if (auto* list = resultList())
                    list->unload();
            };
            stepPanel()->showStepWindow(new frmInstheightKeisan(show, close, this));
            return true;
        },
        {{"cmdSeika", "成果表表示・出力",
          [](forms::ReportStepPanel&) {
              control::forms::ResultBooks::markReadOnly({K::kResultsTable});
              site::bas_GenbaKanri::OpenInViewer(K::kResultsTable);
          }}},
        this);
    panel->setObjectName("frmInstheight");
    panel->finishedBox = false;
    panel->cmdKekka->setText(ui::qs("観測手簿表示・出力"));
    return panel;
}

ui::Form* MDIInstheight::makeSinglePointWindow() { return new frmInstheightKeisan2(this); }

}  // namespace zv::instheight
