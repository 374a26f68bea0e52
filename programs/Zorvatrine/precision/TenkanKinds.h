#pragma once
// The five point-to-point surveys (TenkanKind 1 boundary points, 2 land-width stakes,
// 3 condition points, 4 IP points, 5 centre points): one calculation and one table, and
// per kind the captions, the site files and the field sheet of the program folder.
namespace zv::zorvatrine::precision {

struct TenkanKindInfo {
    const char* caption;        // menu item, step panel and the data choice warning
    const char* dataFile;       // entry data (written by the shared entry window)
    const char* stList;         // S-T list (computed values)
    const char* distanceList;   // distance list (measured values)
    const char* seidoTable;     // precision-control table
    const char* fieldSheet;     // blank field sheet, program folder
    const char* choiceCaption;  // data choice window
    const char* keisanCaption;  // calculation window
    const char* keisanHeading;  // first line of the calculation's result list
    const char* distanceTitle;  // title line of the distance list
    const char* seidoTitleLine; // title line of the table, up to "Page"
    const char* seidoHeading;   // the table's line in the result list
    const char* workAmount;     // work-amount field of the table's title block
    bool routeTolerance;        // kinds 3 and 4: the 30 m rules
};

// The kind's texts; nullptr outside 1 to 5.
const TenkanKindInfo* tenkanKind(int kind);

// The hand-over file from the calculation to the table.
inline constexpr const char* TenkanSaveFile = "Tenkan.sav";

}  // namespace zv::zorvatrine::precision
