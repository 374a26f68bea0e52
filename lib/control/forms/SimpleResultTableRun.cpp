/*
 * Makes the ruled result table and the result formats of a simple adjustment from the files of the
 * current site. The table step first asks whether a geoid model is needed and loads it only then;
 * the formats step warns about known points that were left out. Both clear AbortFlag at the start
 * and set it to 1 when a RuntimeError is caught.
 */
#include "control/forms/SimpleResultTableRun.h"

#include "control/adjust/GeoidModel.h"
#include "control/adjust/sub_Geoid.h"
#include "control/books/bas_Kani_Seika_13.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <memory>

namespace zv::control::forms::SimpleResultTableRun {

void MakeResultTable()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        // The model stays null when the table does not use one, and MakeResultTable is then given
        // a null pointer. A loaded grid lives until this function ends.
        std::unique_ptr<control::geoid::GeoidGrid> model;
        if (control::bas_Kani_Seika_Keisen::usesGeoidModel(g.GenbaFolder)) {
            control::sub_Geoid::ReadGeoidPath();
            if (g.AbortFlag != 0)
                return;
            model = std::make_unique<control::geoid::GeoidGrid>();
            if (!control::sub_Geoid::LoadModel(g.GeoidFile3, *model))
                return;
        }
        control::bas_Kani_Seika_Keisen::MakeResultTable(g.GenbaFolder, model.get());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

void WriteResultFormats()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const auto run = control::bas_Kani_Seika_13::WriteResultFormats(g.GenbaFolder);
        // Skipped points lead to a warning only: AbortFlag stays as it is, and the formats count
        // as made. Two names A and B are listed as A、B.
        if (!run.skippedKnownPoints.empty()) {
            std::string names;
            for (const auto& n : run.skippedKnownPoints)
                names += (names.empty() ? "" : "、") + n;
            ui::MsgBox("次の既知点はどの路線にも含まれないため、結果フォーマットに出力しません。\n\n" + names,
                       ui::Icon::Exclamation, ui::Buttons::OK, "成果表の作成");
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace zv::control::forms::SimpleResultTableRun
