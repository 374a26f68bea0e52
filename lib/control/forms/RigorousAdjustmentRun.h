#pragma once
// The steps of the rigorous adjustment as its run form calls them, on the current site
// with the program-wide settings (GradeCode, CalcDate, WorkName, SolutionMode): the
// result-list lines go to the list window, questions and stop boxes through the dialog
// service, run-time faults to the common error box. Each returns true when it completed;
// gs().AbortFlag is then 0, else 1.
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::control::forms {

// The horizontal network adjustment (report, XYmou_Kekka.sav, T_GenmituHensa.sav), with
// the solver's progress window. The caller clears and shows the list.
bool RunRigorousHorizontalAdjustment(site::forms::frmKaniGosa& list);
// The geoid heights of the adjusted points from the combined model of GeoidPath.sav (not
// loaded for zone 0); a model that cannot be read shows the model error box.
bool RunRigorousGeoidHeights();
// The result section appended to the report, with the adjacent zone (0 = none).
bool RunRigorousResultSheets(int adjacentZone);
// The height network on the positions of the last horizontal run (report, heights into
// XYmou_Kekka.sav and T_GenmituHensa.sav); gs().AreaNo becomes the zone of that file.
bool RunRigorousHeightAdjustment(site::forms::frmKaniGosa& list);
// The result formats; gs().AreaNo and GradeCode become those of XYmou_Kekka.sav.
bool RunRigorousResultFormats();
// The adjusted coordinates of XYmou_Kekka.sav into T_Ho_Kek.sav (runs opened from the
// control-point total system).
bool StoreRigorousXY();

}  // namespace zv::control::forms
