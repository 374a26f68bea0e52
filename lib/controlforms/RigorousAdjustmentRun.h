#pragma once
// The steps of the rigorous adjustment as its run form starts them (the control-point
// total system and the rigorous-adjustment program): lines to the result list, questions
// and stop boxes through the dialog service, the administrator of the program folder on
// the report covers, the solve with its progress window. Each leaves its answer in
// gs().AbortFlag (0 done, 1 stopped; a run-time fault shows the common error box) and
// reads the run's values from the program-wide settings (GradeCode, CalcDate, WorkName,
// SolutionMode).
namespace zv::site {
class frmKaniGosa;
}

namespace zv::controlforms {

// The horizontal network: gs().AreaNo becomes the data file's zone.
void RunRigorousHorizontal(site::frmKaniGosa& list);
// The height network on the positions of the last horizontal run: gs().AreaNo becomes
// the zone of "XYmou_Kekka.sav".
void RunRigorousHeight(site::frmKaniGosa& list);
// The result formats; gs().AreaNo and GradeCode become those of "XYmou_Kekka.sav".
void RunRigorousFormats();
// The adjusted coordinates into "T_Ho_Kek.sav" (runs opened from the control-point
// total system).
void StoreRigorousXY();

}  // namespace zv::controlforms
