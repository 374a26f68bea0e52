#pragma once
// The result-table steps after a simple adjustment or a traverse, as the result-table
// menu and the traverse program run them: the ruled table with "Kani_Seika.sav" (the
// geoid model of GeoidPath.sav loaded first when the table needs it), then the result
// formats. Each sets gs().AbortFlag: 0 when it succeeded, 1 after a box told why not.
namespace zv::control::forms::SimpleResultTableRun {

void MakeResultTable();
// A known point that no route holds is left out of the formats and named in a warning.
void WriteResultFormats();

}  // namespace zv::control::forms::SimpleResultTableRun
