/*
 * Writes a contour drawing as text records: one that opens a figure, then its coordinate lines,
 * with paper sizes turned into ground metres by the scale. writeContourList draws a layer only
 * when its switch is on, and gathers the index-level labels while it writes the contours so that
 * they can follow them. The break lines it draws are vertex lists, which readBreakLineVertices
 * builds by looking up the point numbers of the break-line file in the point file.
 */
#include "contour/ContourDrawingList.h"

#include "calc/fun_Dbl_Format.h"
#include "contour/BreakLineFile.h"
#include "dxf/bas_DXF_Const.h"
#include "parcel/ParcelFile.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::contour {

namespace {

std::string num(double v) { return text::plainNumber(text::checked(v)); }

// A point of the list: east, north, then the empty remaining fields.
std::string pointLine(double X, double Y) { return num(Y) + "," + num(X) + ",,,,"; }
// A vertex with its height.
std::string vertexLine(double X, double Y, double H) { return num(Y) + "," + num(X) + "," + num(H) + ",,,"; }
// The place of a text with its colour index.
std::string textPlace(double X, double Y, int aci) { return num(Y) + "," + num(X) + ",," + std::to_string(aci) + ",,"; }

}  // namespace

bool isIndexLevel(double level, double indexInterval)
{
    const double q = text::checkedDiv(level, indexInterval);
    // The tolerance applies to the quotient, so for the interval 5 it is 0.0005 m of height.
    // 25.0004 gives 5.00008 and counts as an index level; 24.9999 gives 4.99998, whose fraction is
    // 0.99998, and does not.
    return q - std::floor(q) < 0.0001;
}

bool LevelLabels::add(double X, double Y, double level)
{
    if (labels_.size() >= kLevelLabelCapacity)
        return false;
    for (const LevelLabel& l : labels_)
        if (std::abs(l.level - level) < 0.0001)
            return false;
    labels_.push_back({X, Y, level});
    return true;
}

DrawingColours drawingColours(const ContourDxfSettings& s)
{
    using dxf::bas_DXF_Const::ColorToAci;
    DrawingColours c;
    ColorToAci(s.MeshColor, c.mesh);
    ColorToAci(s.MainContourColor, c.main);
    ColorToAci(s.IndexContourColor, c.index);
    ColorToAci(s.BreakLineColor, c.breakLine);
    ColorToAci(s.MarkColor, c.mark);
    ColorToAci(s.HeightTextColor, c.text);
    return c;
}

void writeContourList(text::TextWriter& list, const ContourDrawing& d)
{
    const ContourDxfSettings& s = d.settings;
    const DrawingColours aci = drawingColours(s);
    // Ground metres for one paper millimetre: 2 at a scale of 1:2000.
    const double unit = 0.001 * d.scale;

    if (d.marks || d.heights) {
        // Half the diameter; needed with the marks off too, because the height text is placed from
        // it.
        const double r = text::checked(s.MarkSize * unit * 0.5);
        const double h = text::checked(s.HeightTextSize * unit);
        // The text record gets a thousandth of the ground height: 0.7 mm at 1:2000 is 1.4 m on the
        // ground (h) and 0.0014 here.
        const double h1 = text::checked(s.HeightTextSize * 0.001 * unit);
        const double gap = text::checked(s.HeightTextGap * unit);
        for (const SpotHeight& p : d.spotHeights) {
            if (d.marks) {
                list.line("C," + num(r) + ",," + std::to_string(aci.mark) + ",S-SUV-SRVR マーク,");
                list.line(pointLine(p.X, p.Y));
            }
            if (d.heights) {
                // The label whole: in its 8 columns a height of 1 000 m or more with three
                // decimals ("1 234.567") would lose its last digit.
                const std::string t = text::trimmed(calc::fun_Dbl_Format::Dbl_Format(p.H, 20, s.HeightDecimals));
                list.line("M," + t + "," + num(h1) + ",0,S-SUV-HTXT 標高,");
                // Half a text height south of the point, and east of it past the circle and the
                // gap: X - 0.7 and Y + 1.3 with the default sizes at 1:2000.
                list.line(textPlace(p.X - h * 0.5, p.Y + r + gap, aci.text));
            }
        }
    }

    if (d.breakLinesOn)
        for (const auto& line : d.breakLines) {
            list.line("P,,," + std::to_string(aci.breakLine) + ",S-SUV 地物,");
            for (const BreakLineVertex& v : line)
                list.line(vertexLine(v.X, v.Y, v.H));
        }

    if (d.mesh && s.MeshPitch != 0 && !d.meshNodes.empty()) {
        const double L = text::checked(s.MeshTickLength * unit);
        const std::string head = "L,,," + std::to_string(aci.mesh) + ",S-SUV-TTL メッシュ,";
        for (size_t i = 0; i < d.meshNodes.size(); ++i) {
            const double X = d.meshNodes[i].X, Y = d.meshNodes[i].Y;
            // A cross is two separate lines, so the opening record is written again before the
            // second one.
            list.line(head);
            list.line(pointLine(X - L, Y));
            list.line(pointLine(X + L, Y));
            list.line(head);
            list.line(pointLine(X, Y - L));
            list.line(pointLine(X, Y + L));
            if (i == 0)
                dxf::bas_DXF_Const::WriteMeshValueText(list, aci.mesh, X, Y);
        }
        const auto& last = d.meshNodes.back();
        dxf::bas_DXF_Const::WriteMeshValueText(list, aci.mesh, last.X, last.Y);
    }

    if (d.contours) {
        LevelLabels labels;
        for (const auto& line : d.sima.lines) {
            const bool index = isIndexLevel(line.level, d.indexInterval);
            list.line(index ? "S,,," + std::to_string(aci.index) + ",S-SUV-HICN 計曲線,"
                            : "S,,," + std::to_string(aci.main) + ",S-SUV-LWCN 主曲線,");
            for (size_t k = 0; k < line.points.size(); ++k) {
                const int32_t n = line.points[k];
                // Point numbers count from 1. One outside the list is refused before it can index
                // past the points; the records written up to then stay in the list.
                if (n < 1 || static_cast<size_t>(n) > d.sima.points.size())
                    throw text::RuntimeError::of(text::err::Subscript);
                const LevelPoint& p = d.sima.points[static_cast<size_t>(n - 1)];
                list.line(vertexLine(p.X, p.Y, line.level));
                // A line offers only its first point, and a level that already has a label is
                // refused, so a level made of many lines is labelled once.
                if (k == 0 && index)
                    labels.add(p.X, p.Y, line.level);
            }
        }
        // One paper millimetre, again as a thousandth of its ground length: 0.002 at 1:2000.
        const double h2 = text::checked(d.scale * 0.000001);
        for (const LevelLabel& l : labels.labels()) {
            list.line("M," + num(l.level) + "," + num(h2) + ",0,S-SUV-HTXT 計曲線数値,");
            list.line(textPlace(l.X, l.Y, aci.index));
        }
    }
}

std::vector<std::vector<BreakLineVertex>> readBreakLineVertices(const std::filesystem::path& siteFolder,
                                                                site::TrvFile& points)
{
    std::vector<std::vector<BreakLineVertex>> lines;
    std::vector<BreakLineVertex> current;
    bool open = false;
    // Ends the line being gathered and does nothing harmful when none is open. The clear also
    // brings the moved-from vector back to a known empty state for the next line.
    auto finish = [&] {
        if (open && current.size() >= 2)
            lines.push_back(std::move(current));
        current.clear();
        open = false;
    };
    auto reader = openBreakLineFile(siteFolder);
    parcel::ParcelRecord r;
    while (reader.next(r)) {
        if (r.tag == "D00" || r.tag == "F00") {
            // A new start also ends a line whose closing record is absent, so its points are not
            // joined to those of the next line.
            finish();
            open = true;
        } else if (r.tag == "B01" && open) {
            // The point file refuses a number outside its records.
            const site::TrvRecord p = points.read(static_cast<int32_t>(r.pointNumber(1)));
            // A deleted point leaves an empty record: drawn, it would pull the line to
            // the origin.
            if (!p.empty())
                current.push_back({p.X, p.Y, p.H});
        } else if (r.tag == "D99" || r.tag == "F99") {
            finish();
        }
    }
    finish();
    return lines;
}

}  // namespace zv::contour
