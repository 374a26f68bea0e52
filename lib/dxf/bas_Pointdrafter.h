#pragma once
// The drawing-settings files of the site folder: paper, grid, marks, point names, sight
// lines (network diagram) and heights (point drawing), one value a line. Loading a
// missing file gives the defaults and, unless told to keep it missing, writes it; loading
// never reports (a value that cannot be read keeps its default); saving writes
// the whole file anew and passes a failure to the caller as RuntimeError.
#include "site/DrawingSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::dxf::bas_Pointdrafter {

inline constexpr const char* PaperFileName = "Trv_WakuSettei.sav";
inline constexpr const char* MeshFileName = "Trv_MeshSettei.sav";
inline constexpr const char* MarkFileName = "Trv_MarkSettei.sav";
inline constexpr const char* NameFileName = "Trv_SokutenSettei.sav";
inline constexpr const char* LineFileName = "Trv_KessenSettei.sav";
inline constexpr const char* HeightFileName = "Trv_HyoukouSettei.sav";

// What loading does with a file that does not exist: the network diagram writes it with
// its defaults; the point drawing leaves it missing until its first run or OK.
enum class Missing { Write, Keep };

// The lines of each file for the values given.
std::vector<std::string> paperLines(const site::PaperSettings& s);
std::vector<std::string> meshLines(const site::MeshSettings& s);
std::vector<std::string> markLines(const site::MarkSettings& s);
std::vector<std::string> nameLines(const site::NameSettings& s);
std::vector<std::string> lineLines(const site::LineSettings& s);
std::vector<std::string> heightLines(const site::HeightSettings& s);

// Reads a file over the values given: a value whose line is missing or unreadable keeps
// what it had. Raises RuntimeError only when the file cannot be read at all.
void readPaper(const std::filesystem::path& file, site::PaperSettings& s);
void readMesh(const std::filesystem::path& file, site::MeshSettings& s);
void readMark(const std::filesystem::path& file, site::MarkSettings& s);
void readName(const std::filesystem::path& file, site::NameSettings& s);
void readLine(const std::filesystem::path& file, site::LineSettings& s);
void readHeight(const std::filesystem::path& file, site::HeightSettings& s);

// Between gs().Drawing and the files of the site folder.
void LoadPaperSettings(Missing missing = Missing::Write);
void SavePaperSettings();
void LoadMeshSettings(Missing missing = Missing::Write);
void SaveMeshSettings();
// `defaults` are what a missing file or line keeps.
void LoadMarkSettings(Missing missing = Missing::Write, const site::MarkSettings& defaults = {});
void SaveMarkSettings();
void LoadNameSettings(Missing missing = Missing::Write);
void SaveNameSettings();
void LoadLineSettings(Missing missing = Missing::Write);
void SaveLineSettings();
void LoadHeightSettings(Missing missing = Missing::Write);
void SaveHeightSettings();

// The mark defaults of the point drawing. It draws every point with the first entry and
// carries the second through; a file it writes first holds the double circle " ◎" in both,
// where the network diagram's default for its new points is the single circle " ○".
site::MarkSettings PointDrawingMarkDefaults();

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
