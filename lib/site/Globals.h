#pragma once
// The program-wide variables: one set per process, filled at start by the settings
// check and the current-site reader, read by the shared code. Tests reset it; nothing
// else in the suite is global.
#include "site/DrawingSettings.h"
#include "site/TrvRecord.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::site {

struct ProgramState {
    // The program folder (ends with "/"): the executables and the installation's settings.
    std::string ProgramFolder;

    // From the settings check at start.
    std::string GenbaRoot;             // site root, ends with "/"
    int32_t FormColor = 16761024;      // frame background 0x00BBGGRR
    std::string ViewerPath;            // report viewer; blank = none chosen
    // Outside programs asked for on first use (blank = not chosen).
    std::string AcrobatPath;           // PDF viewer
    std::string ExcelPath;             // spreadsheet program
    std::string AutoCADPath;           // CAD program
    int16_t AbortFlag = 0;             // 1 = a callee asked its caller to stop

    // The current site: its folder and the first five items of its identity file.
    std::string GenbaFolder;           // ends with "/"
    std::string CreationDate;
    std::string Remarks;
    int32_t Trvmax = 0;                // point-file capacity; record Trvmax is the header
    int16_t AreaNo = 0;                // coordinate system number
    std::string WorkName;
    // The highest registered point number, as last read from or written to the point
    // file's header.
    int32_t TrvLastNo = 0;

    // Main program only: the chosen site, empty while none is chosen.
    std::string GenbaName;
    // Main program: which point-to-point survey (1 to 5) or which data (1 route, 2 river)
    // the survey and road-CAD windows work on; set by the menu before it shows them.
    int16_t TenkanKind = 0;
    // The point-to-point and open traverse entry windows: 0 while the data file still
    // needs its header lines, 1 once it holds them (the window then appends rows only).
    int16_t DataAppendFlag = 0;

    // The field-book import, preset by the window that opens it: where the raw data comes
    // from (1 a chosen file, 2 the serial-port monitor, 3 the terminal program), the kind
    // of data (0 = the user chooses, 1 to 8) and the instrument model text.
    int16_t HTSource = 0;
    int16_t HTDataKind = 0;
    std::string HTModel;
    // The traverse program's raw-data list: the model chosen there (empty at its load).
    std::string NamaModel;

    // The control-point programs. SyuboMode: which observation a field-book conversion
    // makes (0 check observation of known points, 1 main observation, 2 check survey).
    // AdjustKind and GradeCode: the adjustment kind and survey grade of the current run
    // (grades 1 to 4 public control points, 20 cadastral triangulation, 21 to 26 the
    // cadastral traverse grades). CalcDate: the calculation date printed on results.
    // SolutionMode: how a network run solves (each program's run mode).
    int16_t SyuboMode = 0;
    int16_t AdjustKind = 0;
    int16_t GradeCode = 0;
    std::string CalcDate;
    int16_t SolutionMode = 0;

    // Reports: the number printed on the next page header (0 to 9999), and which
    // accuracy-control table the table writer writes (1 longitudinal, 2 cross-section,
    // 6 river cross-section).
    int16_t PageNo = 0;
    int16_t SeidoKind = 0;

    // Main program: the geoid model files and version name as the geoid settings window
    // last read or wrote them ("" = not set).
    std::string GeoidFile1;            // geoid height
    std::string GeoidFile2;            // reference-surface correction
    std::string GeoidFile3;            // both combined
    std::string GeoidVersion;

    // The plot window and its tools. The caller sets PlotMode (which data the plot
    // shows) before showing the window; the window, its distance and area tools and the
    // entry windows that receive picked points share the rest.
    int16_t PlotMode = 0;
    int16_t PlotOpen = 0;              // 1 while the plot window is open (set by its load, cleared by "ＣＡＮ")
    int32_t PlotMarkColor = 0;         // colour index of picked stations (control-point plot)
    std::array<float, 4> PickLine{};   // rubber-band line x1, y1, x2, y2 in picture units
    int16_t PickLineShown = 0;         // -1 while the rubber band is on the picture
    int16_t PlotTool = 0;              // 115 distance tool open, 119 area tool open, 0 none
    int16_t CoordDecimals = 0;         // decimals of the measuring tools: 3 or 6
    int16_t InputRow = 0;              // next row of the receiving list; the tools' measuring state
    double DistanceTotal = 0;          // running total of the distance tool (metres)
    std::array<std::string, 502> AreaPickList{};   // picked point numbers as 5-character texts, rows 0..501
    std::array<std::string, 502> AreaPickNames{};  // their names, rows 0..501

    // Points handed to the entry windows. Each entry window sets TrvLisCaller (its caller
    // code) and InputRow when it loads; the point list picker writes a clicked point into
    // the window of that code at row InputRow and advances InputRow. In the control-point
    // plot (PlotMode 14) a pick writes the station into PlotPickStations for the window
    // of PlotPickForm (1 elevation check, 3 horizontal check, 4 simple network, 5 result
    // S・T data, 6 traverse height routes), which writes its data from those rows.
    int16_t TrvLisCaller = 0;
    int32_t PlotPickForm = 0;
    std::array<std::array<std::string, 3>, 302> PlotPickStations{};  // rows 0..301, slots 0..2
    int16_t PlotPickSlot = 1;          // slot 1 or 2 of the simple-network window's pair lists
    // The shared point record: the distance tool of the plot keeps the previous point's
    // X and Y here.
    zv::site::TrvRecord TrvRecord{};
    // The drawing programs: scale and drawing settings (lib/dxf loads and saves them).
    DrawingSettings Drawing;
    // The section programs. SurveyKind: which survey the shared section windows work on
    // (1 route cross-section, 2 river cross-section, 3 river sounding, 6 the river
    // cross-section accuracy-control table); menus set it before they open those windows.
    // ViewKind: what the section graphics show with it (1 longitudinal profile, 2 cross
    // sections, 3 indirect longitudinal profile); the longitudinal computation dialog runs
    // the direct computation for 1 and the indirect one for 3. CurveKind: which curve the
    // shared curve window draws (1 section characteristics H-A, 2 reservoir capacity H-V,
    // 3 dam sediment storage). 0 = none; back to 0 when the program ends.
    int16_t SurveyKind = 0;
    int16_t ViewKind = 0;
    int16_t CurveKind = 0;
    // The cross-section hand entry: 0 while the hand-typed observation file still needs
    // its title, work-name and name lines, 1 once they are there. The data menu sets it
    // before it opens the entry window, which sets 1 with its first write.
    int16_t HeaderWritten = 0;
};

ProgramState& gs();
// The current site's folder, where every site file lives.
inline std::filesystem::path siteFolder() { return gs().GenbaFolder; }
// Back to a new process's values (tests).
void resetState();

}  // namespace zv::site
