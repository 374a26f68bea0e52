#pragma once
// The workbooks of a levelling survey: blank templates in the program folder that are
// copied into the site folder (site::copyTemplate) and opened in the spreadsheet program.
#include <string>

namespace zv::heightnet::LevelSheets {

inline constexpr const char* FieldBookTemplate = "Level_Syubo.xls";
inline constexpr const char* ResultTemplate4 = "Level_KansokuSeika1.xls";  // heights with 4 decimals
inline constexpr const char* ResultTemplate3 = "Level_KansokuSeika2.xls";  // heights with 3 decimals
inline constexpr const char* FieldBookCopy = "水準測量手簿.xls";
inline constexpr const char* ResultCopy = "水準測量観測成果表.xls";
inline constexpr const char* LevelCheckSheet = "Level_Tenken.pdf";

// The template of the observation result table for 3 or 4 decimals.
const char* resultTemplate(int decimals);

// Whether the site folder holds the file.
bool siteHas(const std::string& name);

}  // namespace zv::heightnet::LevelSheets
