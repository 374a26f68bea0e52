#pragma once
// The drawing primitive list and the DXF writer every drawing program uses.
//
// Drawing steps append primitives to the list "dxfmk1.csv" of the site folder, one text
// line each: a header record ("P", "S", "C", "L", "SO", "M" in the first field) sets the
// kind and attributes of the data lines (coordinates) that follow it. WriteDxf turns the
// list into a DXF file that begins with the header "DXFhed.sav" of the program folder; a
// step whose rows come last may give them to WriteDxf instead (GivenRows), their numbers
// as numbers, drawn as their text in the list would be.
// In every text the ideographic space (U+3000), which LibreCAD's Japanese font draws as a
// small mark, is written as two blanks; a text of nothing but such spaces (and blanks) is
// left out.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::dxf::bas_DXFmk1 {

// The list's name as the drawing steps spell it; the writer's "DXFmk1.csv" is the same
// file, since site files are looked up regardless of case.
inline constexpr const char* ListFileName = "dxfmk1.csv";
inline constexpr const char* TemplateFileName = "DXFhed.sav";
// The handle of the first entity of every file (493E0 in the file).
inline constexpr int64_t FirstHandle = 300000;
// The text style of every TEXT, defined in the header with a font of Japanese glyphs
// (MS Gothic). LibreCAD looks a text's font up by the style's name rather than by its
// font, so the style is named after LibreCAD's Japanese stroke font kst32b; under the
// default style STANDARD it would draw every Japanese character as a blank box.
inline constexpr const char* TextStyleName = "KST32B";

using Row = std::array<std::string, 5>;

// The first five fields of every line of the list (the rest of a line is ignored), for a
// list of any length. A missing list raises FileNotFound.
std::vector<Row> readList(const std::filesystem::path& file);

// A real number of the DXF file: at least one integer digit and 14 decimals.
std::string dxfReal(double value);
// A group code right-aligned in three characters.
std::string groupCode(int code);
// The linetype name of a linetype number field; empty for a number not in the table.
std::string linetypeName(std::string_view field);

// Where the writer reports its progress: the caller's progress bar.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(int minimum, int maximum) {}
    virtual void value(int v) {}
    virtual void finish() {}
};

// The entity lines for the rows (without the template) followed by the closing block.
// Raises RuntimeError for a text height that is not a number.
std::vector<std::string> entityLines(const std::vector<Row>& rows, Progress& progress);

// The path of the list in the site folder (any spelling that exists).
std::filesystem::path listPath();

// Deletes a list left by an earlier run, so that a new run starts an empty one.
void DeleteList();

// What one unit of a drawing's coordinates is. The header declares it ($INSUNITS), so that
// a CAD program that honours the units plots the sheet at its paper size: the section
// drawings are drawn in paper millimetres, the point, contour and network drawings in
// ground metres of the site's plane system.
enum class Units { GroundMetres = 6, PaperMillimetres = 4 };

// The sheet of a drawing made in paper millimetres, declared as the paper limits
// ($PLIMMIN, $PLIMMAX), which a CAD program takes as the page it plots on.
struct Paper {
    double width = 0, height = 0;   // mm
};

// The sheet of a drawing made in ground metres: its paper (mm), the scale it is drawn at
// (1 : denominator) and where the sheet's lower-left corner lies in the drawing's
// coordinates (metres). Declared as the paper limits in drawing units ($PLIMMIN,
// $PLIMMAX), the print scale ($PSVPSCALE) and the paper's insertion base ($PINSBASE, the
// corner taken to the page's corner), so that a CAD program plots the sheet on its page
// at its scale, as LibreCAD's print and dxf2pdf do.
struct GroundSheet {
    double width = 0, height = 0;   // mm
    double denominator = 0;
    double left = 0, bottom = 0;    // drawing coordinates, m
    // A drawing without a sheet of its own: the page is its extent at its scale with a
    // margin of kFitMargin mm all round (width, height, left and bottom are then not read).
    bool fitExtents = false;
};
inline constexpr double kFitMargin = 10;

// The drawing's extent as the list gives it: the points of its rows (a circle's with its
// radius). `empty` when the list holds no point.
struct Extents {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
};
Extents extentsOf(const std::vector<Row>& rows);

// The number the list's text of `value` reads back as: the list holds a number as
// text::plainNumber writes it, to 15 significant digits. The writer writes the same digits
// for either (a double holds 15 of them), so a number need not be written into the list
// and read back to be drawn; only an extent that takes a radius off it needs this value.
double listedNumber(double value);

// The extent that data rows holding these numbers, listed as the list holds them, would
// give (extentsOf), taken from the numbers themselves: the extremes of each radius are
// read back as listed once, not every number (the text of a larger number never reads
// back as a smaller one).
class NumberExtents {
public:
    // A data row's x and y; `radius` as the circle's header text reads, 0 for any other.
    void add(double x, double y, double radius);
    Extents extents() const;

private:
    struct Spread {
        double radius, minX, minY, maxX, maxY;
    };
    std::vector<Spread> spreads_;
};

// A row given to the writer itself, after the rows of the list, rather than read from the
// list: its fields as the list's line would hold them, but a data row may give its first
// two (x and y) as the numbers themselves (`numbers`), drawn as the number of their text
// would be. A drawing of a whole site's points gives its rows so, for writing each of
// them into the list and reading it back took most of its time.
struct GivenRow {
    Row fields;
    bool numbers = false;   // x and y stand for fields[0] and fields[1]
    double x = 0, y = 0;
};

// The rows a drawing step gives the writer, in their order, once for each rewind; their
// extent as the list's rows would give it.
class GivenRows {
public:
    virtual ~GivenRows() = default;
    virtual int size() const = 0;
    virtual Extents extents() const = 0;
    virtual void rewind() = 0;
    // The next row (size() of them after a rewind).
    virtual void next(GivenRow& row) = 0;
};

// The template's lines with the drawing's units (and its paper, if any) declared and the
// handle seed above every handle the entities take (nextHandle: the first handle not taken);
// a non-empty extent is declared as the drawing's extents and limits ($EXTMIN, $EXTMAX,
// $LIMMIN, $LIMMAX), a ground sheet as above.
std::vector<std::string> headerLines(std::vector<std::string> templateLines, Units units, int64_t nextHandle,
                                     const std::optional<Paper>& paper = std::nullopt, const Extents& extents = {},
                                     const std::optional<GroundSheet>& ground = std::nullopt);

// The lines of the header template, checked to hold what the writer relies on: group
// code and value lines in pairs (every code a whole number, every value of a real or
// integer code a plain number of its kind), sections opened ("  0", "SECTION", "  2",
// name) and closed ("  0", "ENDSEC") in turn, the HEADER section first, and the file
// ending with the opening of the ENTITIES section. A template cut short, or one that is
// not this, raises RuntimeError naming the file and the line; a missing one FileNotFound.
std::vector<std::string> readTemplate(const std::filesystem::path& file);

// Writes GenbaFolder & outputName from the template and the list (followed by the rows
// `given`, numbered on from the list's lines), then deletes the list.
// AbortFlag is 0 when the file was written whole. A missing template: the box
// "「 <program folder>/DXFhed.sav 」が見つかりません。" titled "エラー", AbortFlag 1 and no
// file. Any other error, a damaged template among them: the common error box (AbortFlag
// 1); the old output file, if any, stays as it was.
void WriteDxf(const std::string& outputName, Progress& progress, Units units = Units::GroundMetres,
              const std::optional<Paper>& paper = std::nullopt, const std::optional<GroundSheet>& ground = std::nullopt,
              GivenRows* given = nullptr);
void WriteDxf(const std::string& outputName, Units units = Units::GroundMetres);

}  // namespace zv::dxf::bas_DXFmk1
