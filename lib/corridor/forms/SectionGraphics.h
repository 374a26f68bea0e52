#pragma once
// Showing the section graphics window "断面グラフィックス" (frmGR_Oudan) from a program:
// the river and route cross-section programs, the longitudinal programs, the flow and the
// drawing programs. One call sets the program-wide SurveyKind and ViewKind, which choose
// what the window shows, and opens the window in the program's frame:
//
//   (SurveyKind, ViewKind)  shows
//   (1, 1)  route longitudinal profile      RoadprofileKekka.sav
//   (1, 2)  route cross-sections            RoadsectionKekka.sav
//   (2, 1)  river longitudinal profile      K_JyudanKekka.sav
//   (2, 2)  river cross-sections            RivsectionKekka.sav with K_KyorihyoData.dat
//   (1, 3)  indirect longitudinal profile   IndiprofileKekka.sav
//   (3, 2)  sounding cross-sections         K_SinsenKekka.sav
//
//   corridor::forms::SectionGraphicsOptions o;
//   o.RouteVariant = true;                       // the drawing programs, Roadprofile, ...
//   QPointer<corridor::forms::frmGR_Oudan> w = corridor::forms::showSectionGraphics(frame, 2, 2, o);
//
// When the mode's result file is missing the window says so, closes itself, sets
// AbortFlag to 1 and the call gives nullptr. The window deletes itself when it unloads.
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace zv::ui {
class MdiFrame;
}

namespace zv::corridor::forms {

class frmGR_Oudan;

struct SectionGraphicsOptions {
    // The route variant of the drawing (the longitudinal and drawing programs and the
    // non-uniform flow): height numbers every 10 m, distance numbers every 10 m in the
    // cross-sections, the tick of whole hundreds as long as that of the tens, and the
    // high-water line drawn whatever the level. Off: the river and route section programs.
    bool RouteVariant = false;
    // River cross-sections: the high water level of each station from the fifth item of its
    // header line instead of the marker table K_KyorihyoData.dat, which is not read (the
    // uniform flow program).
    bool HighWaterFromHeader = false;
    // River profile: the line boxes of the line-choice panel, 0 "全部表示" and 1 to 9,
    // read at every display. Unset: all lines.
    std::function<std::array<bool, 10>()> profileLines;
    // Run by "終了" before the window unloads (the river program closes its line panel).
    std::function<void()> onEnd;
    // Where the window stands (twips) when it is not to stand at its own place; -1 keeps it.
    int left = -1, top = -1;
};

// Sets SurveyKind and ViewKind and shows the window in `frame` (or on its own when frame
// is null). Gives the window, or nullptr when it closed itself while loading.
frmGR_Oudan* showSectionGraphics(ui::MdiFrame* frame, int16_t surveyKind, int16_t viewKind,
                                 const SectionGraphicsOptions& options = {});

}  // namespace zv::corridor::forms
