#pragma once
// The table writers after a rigorous adjustment (and the S・T page after a simple one), as
// the result-table menu and the S・T menu run them: each sets gs().AbortFlag to 0 when it
// succeeded, to 1 after a box told why not (the common error box, or for a name of the
// S・T data that no adjusted point has, the box titled "エラー" naming it).
namespace zv::control::forms::RigorousResultTableRun {

void WriteGradeTable();     // "XYmou_Seika.txt", grades 1, 2, 等級以外, 地籍図根三角
void WriteRuledTable();     // "XYmou_Seika_Keisen.txt" without S・T
// "Seika_ST.txt", then, when it succeeded, "XYmou_Seika_Keisen.txt" with S・T.
void WriteStTables();
void WriteSimpleStPage();   // "Seika_ST.txt" of a simple adjustment or traverse

}  // namespace zv::control::forms::RigorousResultTableRun
