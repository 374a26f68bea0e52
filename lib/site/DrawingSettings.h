#pragma once
// The drawing settings every drawing program keeps in memory while it runs: the scale of
// the drawing and the paper, grid, mark, point-name, sight-line, height and sheet settings. lib/dxf
// reads and writes them as the site's settings files; the drawing steps read them while
// they draw. Colours are 0x00BBGGRR values.
#include <cstdint>
#include <string>

namespace zv::site {

struct PaperSettings {
    int16_t DrawFlag = 1;                 // sheet frame and north arrow
    std::string PaperName = "A4縦";
    int16_t Height = 297;                 // mm along X (north)
    int16_t Width = 210;                  // mm along Y (east)
    int32_t FrameColor = 16777215;
    int16_t InnerFrame = 1;
    double MarginLeft = 20, MarginTop = 10, MarginRight = 10, MarginBottom = 10;  // mm
    double ArrowEnlargement = 1;
};

struct MeshSettings {
    int16_t DrawFlag = 0;
    int16_t Interval = 50;                // metres on the ground
    int32_t Color = 16777215;
    int16_t Kind = 0;                     // 0 crosses at the nodes, 1 grid lines
    double ArmLength = 1.5;               // mm
    int16_t LabelFlag = 1;
    double LabelHeight = 1.5;             // mm
    double LabelGap = 2;                  // mm
    int16_t LabelForm = 2;                // 0 value, 1 "X " value, 2 "X= " value
};

struct MarkSettings {
    int16_t DrawFlag = 1;
    std::string KnownShape = " ◎";
    int32_t KnownColor = 0;
    double KnownInner = 0.1, KnownOuter = 4;   // diameters, mm
    std::string NewShape = " ○";
    int32_t NewColor = 0;
    double NewInner = 0.1, NewOuter = 1.5;
};

struct NameSettings {
    int16_t DrawFlag = 1;
    double TextHeight = 1.5;              // mm
    double Gap = 0.5;                     // mm between the mark and the name
    int32_t Color = 16711680;
};

struct LineSettings {
    int16_t DrawFlag = 1;
    int16_t BackSightLength = 15;         // mm on paper
    int16_t Clip = 1;                     // 1: the lines stop at the marks
    int32_t Color = 0;
};

// Heights beside the point names. The point drawing program keeps them in its own file;
// the network diagram switches them off before it draws its points.
struct HeightSettings {
    int16_t DrawFlag = 1;
    double TextHeight = 1.5;              // mm
    double Distance = 0.5;                // mm from the mark
    int16_t Decimals = 2;
    int32_t Color = 0x4080C0;
};

// The sheet of the section drawings (river, longitudinal and route cross-sections):
// millimetres on paper, height up and width across.
struct SheetSettings {
    std::string SheetName = "A1横";
    int16_t SheetHeight = 594;
    int16_t SheetWidth = 841;
    int16_t InnerFrame = 1;
    int16_t MarginLeft = 15, MarginTop = 15, MarginRight = 15, MarginBottom = 15;
};

struct DrawingSettings {
    int16_t ScaleDenominator = 2000;      // the n of the scale 1/n
    PaperSettings Paper;
    MeshSettings Mesh;
    MarkSettings Mark;
    NameSettings Name;
    LineSettings Line;
    HeightSettings Height;
    SheetSettings Sheet;
};

}  // namespace zv::site
