#include "RivsectionSteps.h"

#include <QPointer>
#include <memory>

#include "forms/FixedChild.h"
#include "forms/SectionGraphics.h"
#include "forms/frmGR_Oudan.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionPitch.h"
#include "section/RivsectionKekkaFile.h"
#include "section/bas_K_MizugiwaSeika.h"
#include "section/bas_RivsectionPitch.h"
#include "section/bas_RivsectionSeika.h"
#include "site/Globals.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "ui/DialogService.h"

namespace zv::rivsection {

RivsectionSteps makeRivsectionSteps(ui::MdiFrame* frame)
{
    // The sounding and longitudinal windows join here.
    struct Open {
        QPointer<frmRivsectionKeisan> calculation;
        QPointer<site::frmKaniGosa> list;
        QPointer<frmRivsectionPitch> pitch;
        QPointer<forms::frmGR_Oudan> graphics;
    };
    auto open = std::make_shared<Open>();
    RivsectionSteps steps;
    steps.calculation = [frame, open] {
        auto* w = new frmRivsectionKeisan(open->list, frame);
        w->setDeleteOnUnload(true);
        open->calculation = w;
        forms::showFixedChild(frame, w);
    };
    steps.sectionGraphics = [frame, open] {
        const auto& g = site::gs();
        open->graphics = forms::showSectionGraphics(frame, g.SurveyKind, g.ViewKind);
    };
    steps.pitch = [frame, open] {
        auto* w = new frmRivsectionPitch();
        w->setDeleteOnUnload(true);
        open->pitch = w;
        forms::showFixedChild(frame, w);
    };
    steps.resultsTable = [](int kind, const std::string& fileName) {
        auto& g = site::gs();
        g.AbortFlag = 0;
        const bool withPitch = kind != 0;
        const char* source = withPitch ? section::bas_RivsectionPitch::kPitchFile : section::kSectionResultFile;
        if (!text::findFile(g.GenbaFolder, source)) {
            ui::MsgBox(withPitch ? "横断面ピッチ割ファイルがありません。\n\n「横断面ピッチ割」からやり直してください。"
                                 : "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。",
                       ui::Icon::Critical, ui::Buttons::OK, "エラー");
            g.AbortFlag = 1;
            return;
        }
        section::bas_RivsectionSeika::RivsectionSeika(g.GenbaFolder, kind, fileName);
    };
    steps.closeAll = [open] {
        for (ui::Form* w : {static_cast<ui::Form*>(open->calculation.data()), static_cast<ui::Form*>(open->list.data()),
                            static_cast<ui::Form*>(open->pitch.data()),
                            static_cast<ui::Form*>(open->graphics.data())})
            if (w && w->isLoaded())
                w->unload();
    };
    steps.waterEdgeTable = [] {
        if (const auto m = section::bas_K_MizugiwaSeika::K_MizugiwaSeika(site::siteFolder()))
            ui::MsgBox(m->text, ui::Icon::Critical, ui::Buttons::OK, m->title);
    };
    return steps;
}

}  // namespace zv::rivsection
