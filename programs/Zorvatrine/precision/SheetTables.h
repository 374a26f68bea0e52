#pragma once
// The spreadsheet tables of the main program: blank templates of the program folder
// copied into the site folder under their Japanese names and opened in the spreadsheet
// program, where the user fills them in.
#include <string>

namespace zv::zorvatrine::precision {

struct SheetTable {
    const char* templateFile;  // program folder
    const char* siteCopy;      // site folder
};

inline constexpr SheetTable TikeiSheet{"Tikei_SeidoKanri.xls", "地形測量精度管理表.xls"};
inline constexpr SheetTable YoutiZuSheet{"YoutiZu_SeidoKanri.xls", "用地図精度管理表.xls"};
inline constexpr SheetTable HinsituSheet{"HinsituHyoukaHyo.xls", "品質評価表.xls"};

// Copies the template over the site copy, replacing it whole. A missing template throws
// zv::text::RuntimeError FileNotFound, one that is not a workbook (cut short, emptied)
// TypeMismatch naming it; the site copy is then left as it was.
void copySheet(const SheetTable& sheet);
// Whether the site folder holds the copy.
bool siteHasSheet(const SheetTable& sheet);

// The message shown for a template that is not in the program folder.
void ShowTemplateMissing(const SheetTable& sheet);

}  // namespace zv::zorvatrine::precision
