/*
 * Builds the set of callbacks through which the program opens its step windows and writes its
 * tables. The window callbacks share one set of guarded pointers, so a later call can find, reuse
 * or unload a window that an earlier one opened. The two table writers keep no window state and
 * read the site globals when they are called. Nothing is opened while the set is being built.
 */
#include "RivsectionSteps.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "frmK_Jyudan.h"
#include "frmK_Sinsen.h"
#include "frmK_Sinsen_toOudan.h"
#include "frmK_SinsenKeisan.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionPitch.h"
#include "river/bas_K_MizugiwaSeika.h"
#include "river/bas_RivsectionPitch.h"
#include "river/bas_RivsectionSeika.h"
#include "river/forms/frmK_JyudanGR.h"
#include "river/RivsectionKekkaFile.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QPointer>

#include <array>
#include <memory>

namespace zv::rivsection {

RivsectionSteps makeRivsectionSteps(ui::MdiFrame* frame)
{
    // A QPointer turns null when its window is destroyed, so windows that delete themselves on
    // unload leave no dangling pointer here.
    struct Open {
        QPointer<frmRivsectionKeisan> calculation;
        QPointer<site::forms::frmKaniGosa> list;
        QPointer<frmRivsectionPitch> pitch;
        QPointer<frmK_Jyudan> longitudinal;
        QPointer<river::forms::frmK_JyudanGR> lines;
        QPointer<corridor::forms::frmGR_Oudan> graphics;
        QPointer<frmK_Sinsen> soundings;
    };
    // The callbacks outlive this function, so each that needs the set captures the shared_ptr by
    // value; the set lives until the last of them is gone.
    auto open = std::make_shared<Open>();
    RivsectionSteps steps;
    steps.calculation = [frame, open] {
        auto* w = new frmRivsectionKeisan(open->list, frame);
        w->setDeleteOnUnload(true);
        open->calculation = w;
        ui::showFixedChild(frame, w);
    };
    steps.sectionGraphics = [frame, open] {
        // Read at the click, not when the steps are built: SurveyKind and ViewKind must be set
        // before the call.
        const auto& g = site::gs();
        corridor::forms::SectionGraphicsOptions o;
        // The longitudinal view draws the lines the line-choice panel leaves checked, asked
        // anew at every display; with no panel open every line is drawn.
        o.profileLines = [frame] {
            const river::forms::frmK_JyudanGR* panel = river::forms::openLineChoice(frame);
            std::array<bool, 10> boxes{};
            // Lines are numbered 1 to 9 and index the array directly; element 0 is unused and
            // stays false.
            for (int line = 1; line <= 9; ++line)
                boxes[static_cast<size_t>(line)] = river::forms::longitudinalLineShown(panel, line);
            return boxes;
        };
        // The panel belongs to the view: "終了" takes it away with the window.
        o.onEnd = [open] {
            // The panel may never have been opened or may have been closed already, so both the
            // pointer and the loaded state are tested.
            if (open->lines && open->lines->isLoaded())
                open->lines->unload();
        };
        open->graphics = corridor::forms::showSectionGraphics(frame, g.SurveyKind, g.ViewKind, o);
    };
    steps.soundings = [frame, open] {
        // One soundings window at a time: a second call while it is loaded does nothing.
        if (open->soundings && open->soundings->isLoaded())
            return;
        // The soundings window opens its follow-up windows through these callbacks, so it needs
        // neither the shared set nor their setup.
        SoundingWindows windows;
        windows.closeResultList = [open] {
            if (open->list && open->list->isLoaded())
                open->list->unload();
        };
        // The new form is returned to the caller and not entered in the shared set, so closeAll
        // does not reach it directly; the same holds for the merge window.
        windows.calculation = [frame, open]() -> ui::Form* {
            auto* w = new frmK_SinsenKeisan(open->list, frame);
            w->setDeleteOnUnload(true);
            ui::showFixedChild(frame, w);
            return w;
        };
        windows.merge = [frame]() -> ui::Form* {
            auto* m = new frmK_Sinsen_toOudan();
            m->setDeleteOnUnload(true);
            ui::showFixedChild(frame, m);
            return m;
        };
        auto* w = new frmK_Sinsen(frame, std::move(windows));
        w->setDeleteOnUnload(true);
        open->soundings = w;
        ui::showFixedChild(frame, w);
    };
    steps.pitch = [frame, open] {
        auto* w = new frmRivsectionPitch();
        w->setDeleteOnUnload(true);
        open->pitch = w;
        ui::showFixedChild(frame, w);
    };
    steps.longitudinal = [frame, open] {
        auto* w = new frmK_Jyudan(frame);
        w->setDeleteOnUnload(true);
        open->longitudinal = w;
        ui::showFixedChild(frame, w);
    };
    // Beside the graphics window, kept above it; the frame owns it, where the graphics
    // window finds it (river::forms::openLineChoice).
    steps.longitudinalLines = [frame, open] {
        // A loaded panel is shown again instead of being replaced, so the longitudinal view has
        // one panel to ask.
        if (open->lines && open->lines->isLoaded()) {
            open->lines->showModeless();
            return;
        }
        auto* w = new river::forms::frmK_JyudanGR(frame);
        w->setDeleteOnUnload(true);
        open->lines = w;
        w->showModeless();
    };
    steps.resultsTable = [](int kind, const std::string& fileName) {
        auto& g = site::gs();
        // Cleared first, so that a 1 left by an earlier step is not taken for a failure of this
        // call.
        g.AbortFlag = 0;
        // Kind 0 is made from the section results; every other kind needs the pitch file.
        const bool withPitch = kind != 0;
        const char* source = withPitch ? river::bas_RivsectionPitch::kPitchFile : river::kSectionResultFile;
        // Without its source file the writer is not called: the user is told which step to repeat,
        // and the flag reports the failure.
        if (!text::findFile(g.GenbaFolder, source)) {
            ui::MsgBox(withPitch ? "横断面ピッチ割ファイルがありません。\n\n「横断面ピッチ割」からやり直してください。"
                                 : "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。",
                       ui::Icon::Critical, ui::Buttons::OK, "エラー");
            g.AbortFlag = 1;
            return;
        }
        river::bas_RivsectionSeika::RivsectionSeika(g.GenbaFolder, kind, fileName);
    };
    steps.closeAll = [open] {
        // The casts give the braced list the single element type it needs. Windows never opened or
        // already destroyed come out as null and are passed over.
        for (ui::Form* w : {static_cast<ui::Form*>(open->calculation.data()), static_cast<ui::Form*>(open->list.data()),
                            static_cast<ui::Form*>(open->pitch.data()), static_cast<ui::Form*>(open->longitudinal.data()),
                            static_cast<ui::Form*>(open->lines.data()), static_cast<ui::Form*>(open->graphics.data()),
                            static_cast<ui::Form*>(open->soundings.data())})
            if (w && w->isLoaded())
                w->unload();
    };
    steps.waterEdgeTable = [] {
        // A returned value is the failure message to show; an empty one means there is nothing to
        // report.
        if (const auto m = river::bas_K_MizugiwaSeika::K_MizugiwaSeika(site::siteFolder()))
            ui::MsgBox(m->text, ui::Icon::Critical, ui::Buttons::OK, m->title);
    };
    return steps;
}

}  // namespace zv::rivsection
