#pragma once
// The five drawing-settings files of the site folder: paper, grid, marks, point names
// and sight lines, one value a line. Loading a missing file writes it with the defaults;
// loading never reports (a value that cannot be read keeps its default); saving writes
// the whole file anew and passes a failure to the caller as RuntimeError.
#include <filesystem>
#include <string>
#include <vector>

#include "site/DrawingSettings.h"

namespace zv::dxf::bas_Pointdrafter {

inline constexpr const char* PaperFileName = "Trv_WakuSettei.sav";
inline constexpr const char* MeshFileName = "Trv_MeshSettei.sav";
inline constexpr const char* MarkFileName = "Trv_MarkSettei.sav";
inline constexpr const char* NameFileName = "Trv_SokutenSettei.sav";
inline constexpr const char* LineFileName = "Trv_KessenSettei.sav";

// The lines of each file for the values given.
std::vector<std::string> paperLines(const site::PaperSettings& s);
std::vector<std::string> meshLines(const site::MeshSettings& s);
std::vector<std::string> markLines(const site::MarkSettings& s);
std::vector<std::string> nameLines(const site::NameSettings& s);
std::vector<std::string> lineLines(const site::LineSettings& s);

// Reads a file over the values given: a value whose line is missing or unreadable keeps
// what it had. Raises RuntimeError only when the file cannot be read at all.
void readPaper(const std::filesystem::path& file, site::PaperSettings& s);
void readMesh(const std::filesystem::path& file, site::MeshSettings& s);
void readMark(const std::filesystem::path& file, site::MarkSettings& s);
void readName(const std::filesystem::path& file, site::NameSettings& s);
void readLine(const std::filesystem::path& file, site::LineSettings& s);

// Between gs().Drawing and the files of the site folder.
void LoadPaperSettings();
void SavePaperSettings();
void LoadMeshSettings();
void SaveMeshSettings();
void LoadMarkSettings();
void SaveMarkSettings();
void LoadNameSettings();
void SaveNameSettings();
void LoadLineSettings();
void SaveLineSettings();

// The complaint about a value a drawing cannot be made with, empty when there is none:
// a scale of 0 or less, a paper height or width of 0 or less while the sheet frame is
// drawn, a grid interval of 0 or less while the grid is drawn.
std::string refusedValue(const site::DrawingSettings& d);
// Shows the complaint (titled "入力エラー") and sets AbortFlag to 1 when there is one;
// true when the values can be drawn.
bool CheckDrawingValues();

// The messages of refusedValue.
inline constexpr const char* ScaleRefused = "縮尺は 1 以上の値を指定してください。";
inline constexpr const char* PaperRefused = "用紙の高さと幅は 1 ㎜ 以上を指定してください。";
inline constexpr const char* IntervalRefused = "メッシュ間隔は 1 ｍ 以上を指定してください。";

}  // namespace zv::dxf::bas_Pointdrafter
