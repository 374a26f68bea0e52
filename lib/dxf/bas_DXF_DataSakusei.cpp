#include "dxf/bas_DXF_DataSakusei.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace zv::dxf::bas_DXF_DataSakusei {

namespace {

using text::TextWriter;

std::string num(double v) { return text::plainNumber(text::checked(v)); }

// A vertex or point line: east, north and the empty remaining fields.
std::string pointLine(double X, double Y) { return num(Y) + "," + num(X) + ",,,,"; }

const site::DrawingSettings& settings() { return site::gs().Drawing; }

double unit() { return settings().ScaleDenominator * 0.001; }
double textFactor() { return settings().ScaleDenominator * 0.000001; }

// Refuses a scale no drawing can have, with the message; true when it can be drawn.
bool scaleUsable()
{
    if (settings().ScaleDenominator > 0)
        return true;
    ui::MsgBox(bas_Pointdrafter::ScaleRefused, ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
    site::gs().AbortFlag = 1;
    return false;
}

// Refuses a grid interval of 0 or less, which would give no grid or an endless one.
bool intervalUsable()
{
    if (settings().Mesh.Interval > 0)
        return true;
    ui::MsgBox(bas_Pointdrafter::IntervalRefused, ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
    site::gs().AbortFlag = 1;
    return false;
}

std::string simaHead()
{
    return "G00,01," + text::trimmed(site::gs().WorkName) + ",";
}

TextWriter appendToList() { return TextWriter(bas_DXFmk1::listPath(), TextWriter::Mode::Append); }

// Lines for a file too large to collect whole, in CP932 with CR LF, going to it a block at
// a time: a whole site's points make most of the list, several times a sheet. Made with
// `keep`, the file's present text comes first, so the lines are added to its end; the
// file is replaced at close(), and not at all when close() is never reached.
class StreamedLines {
public:
    StreamedLines(const std::filesystem::path& file, bool keep) : out_(file)
    {
        std::error_code ec;
        if (!keep || !std::filesystem::exists(file, ec))
            return;
        text::BlockReader old(file);
        std::string block;
        while (old.next(block))
            out_.write(block);
    }
    void line(std::string_view utf8)
    {
        // Most lines (the coordinates) are ASCII, which CP932 writes as it stands. They go
        // to the file a few kilobytes at a time.
        if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            pending_ += utf8;
        else
            pending_ += text::toCp932(utf8);
        pending_ += "\r\n";
        if (pending_.size() >= PendingBytes) {
            out_.write(pending_);
            pending_.clear();
        }
    }
    void close()
    {
        out_.write(pending_);
        pending_.clear();
        out_.commit();
    }

private:
    static constexpr size_t PendingBytes = 1 << 16;
    text::StreamedFile out_;
    std::string pending_;
};

}  // namespace

void WriteFrame(double X1, double Y1, double X2, double Y2, double iX1, double iY1, double iX2, double iY2)
{
    const auto& paper = settings().Paper;
    if (paper.DrawFlag != 1)
        return;
    try {
        const std::string c = std::to_string(bas_DXF_Const::colorNumber(paper.FrameColor));
        std::vector<std::string> list, sima;
        auto loop = [&](const char* width, double x1, double y1, double x2, double y2) {
            list.push_back(std::string("P,") + width + ",0," + c + ",S-SUV-TTL 用紙枠,");
            list.push_back(pointLine(x1, y1));
            list.push_back(pointLine(x1, y2));
            list.push_back(pointLine(x2, y2));
            list.push_back(pointLine(x2, y1));
            list.push_back(pointLine(x1, y1));
        };
        auto corners = [&](int first, double x1, double y1, double x2, double y2) {
            const double xs[] = {x1, x1, x2, x2}, ys[] = {y1, y2, y2, y1};
            for (int k = 0; k < 4; ++k) {
                const std::string n = std::to_string(first + k);
                sima.push_back("A01," + n + "," + n + "," + num(xs[k]) + "," + num(ys[k]) + ",,");
            }
        };
        loop("0.05", X1, Y1, X2, Y2);
        sima = {simaHead(), "Z00,** 枠座標データ **,", "A00,"};
        corners(1, X1, Y1, X2, Y2);
        const bool inner = paper.InnerFrame == 1;
        if (inner) {
            loop("0.4", iX1, iY1, iX2, iY2);
            corners(5, iX1, iY1, iX2, iY2);
        }
        sima.insert(sima.end(), {"A99,", "Z00,** 枠結線データ **,", "D00,1,1,2,", "B00,1,1,2,", "B00,2,2,2,",
                                 "B00,3,3,2,", "B00,4,4,2,", "B00,1,1,2,", "D99,"});
        if (inner)
            sima.insert(sima.end(), {"D00,2,2,2,", "B00,5,5,2,", "B00,6,6,2,", "B00,7,7,2,", "B00,8,8,2,",
                                     "B00,5,5,2,", "D99,"});
        text::atomicWriteLines(bas_DXFmk1::listPath(), list);
        text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, FrameSimaFileName), sima);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void PaperSize(double& offsetX, double& offsetY)
{
    struct Offset {
        const char* names[5];
        double x, y;
    };
    static const Offset table[] = {
        {{"指定ｻｲｽﾞ", "A0横", "A0縦", "A1横", "A1縦"}, 50, 30},
        {{"A2横", "A2縦"}, 40, 25},
        {{"A3横", "A3縦"}, 30, 20},
        {{"A4横", "A4縦"}, 25, 15},
    };
    const std::string& name = settings().Paper.PaperName;
    for (const auto& row : table)
        for (const char* n : row.names)
            if (n && name == n) {
                offsetX = row.x * 0.001;
                offsetY = row.y * 0.001;
                return;
            }
}

void PolarPoint(double baseX, double baseY, double rotation, double angle, double distance, double& X, double& Y)
{
    const double f = settings().Paper.ArrowEnlargement;
    const double r = calc::sub_Deg_Rad::Deg_Rad(rotation + angle);
    X = text::checked(baseX + f * distance * std::cos(r));
    Y = text::checked(baseY + f * distance * std::sin(r));
}

void WriteNorthArrow(double baseX, double baseY, double rotation)
{
    const auto& paper = settings().Paper;
    if (paper.DrawFlag != 1)
        return;
    try {
        const std::string head =
            "P,0.05,0," + std::to_string(bas_DXF_Const::colorNumber(paper.FrameColor)) + ",S-SUV-TTL 方位,";
        // A(a, d): direction a, distance d from the base; B(a, d; a2, d2): direction a2,
        // distance d2 from A(a, d).
        struct Step {
            double a, d, a2, d2;
            bool fromA;
        };
        auto A = [](double a, double d) { return Step{a, d, 0, 0, false}; };
        auto B = [](double a, double d, double a2, double d2) { return Step{a, d, a2, d2, true}; };
        const std::vector<std::vector<Step>> polylines = {
            {A(180, 10), A(0, 20), B(0, 16.5, 270, 1), B(0, 15.5, 90, 1)},
            {B(0, 15.5, 270, 0.5), B(0, 15, 90, 0.5)},
            {A(45, 5.657), A(225, 5.657)},
            {A(90, 8), A(270, 8)},
            {A(135, 5.657), A(315, 5.657)},
            {A(0, 2), A(45, 5.657), A(90, 2), A(135, 5.657), A(180, 2), A(225, 5.657), A(270, 2), A(315, 5.657),
             A(0, 2)},
            {A(0, 8), A(45, 2.121), A(90, 7), A(135, 2.121), A(180, 8), A(225, 2.121), A(270, 7), A(315, 2.121),
             A(0, 8)},
        };
        TextWriter list = appendToList();
        for (const auto& polyline : polylines) {
            list.line(head);
            for (const Step& s : polyline) {
                double X = 0, Y = 0;
                PolarPoint(baseX, baseY, rotation, s.a, s.d, X, Y);
                if (s.fromA)
                    PolarPoint(X, Y, rotation, s.a2, s.d2, X, Y);
                list.line(pointLine(X, Y));
            }
        }
        list.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

std::vector<double> gridValues(double low, double high, double pitch, double arm)
{
    std::vector<double> values;
    const double start = pitch * std::floor(text::checkedDiv(low, pitch));
    for (long k = 1;; ++k) {
        const double v = text::checked(start + pitch * double(k));
        if (v + arm > high)
            break;
        values.push_back(v);
    }
    return values;
}

void WriteMeshLine(TextWriter& list, int colourNumber, double Xa, double Ya, double Xb, double Yb)
{
    list.line("P,0.05,0," + std::to_string(colourNumber) + ",S-SUV-TTL メッシュ,");
    list.line(pointLine(Xa, Ya));
    list.line(pointLine(Xb, Yb));
}

void WriteMeshLabel(TextWriter& list, int colourNumber, double frameLeftY, double frameTopX, double X, double Y,
                    double value)
{
    const auto& mesh = settings().Mesh;
    const bool yLabel = std::abs(Y - value) < 0.0001;
    const bool xLabel = !yLabel && std::abs(X - value) < 0.0001;
    if (!xLabel && !yLabel)
        return;
    std::string prefix;
    if (mesh.LabelForm == 1)
        prefix = xLabel ? "X " : "Y ";
    else if (mesh.LabelForm == 2)
        prefix = xLabel ? "X= " : "Y= ";
    const std::string label = prefix + std::to_string(text::CLng(value));
    int m = int(label.size());
    if (m > 5)
        --m;
    const double u = unit(), h = mesh.LabelHeight, g = mesh.LabelGap;
    const double w = 0.8 * h * m;
    const std::string c = std::to_string(colourNumber);
    list.line("M," + label + "," + num(textFactor() * h) + "," + (xLabel ? "0" : "270") + ",S-SUV-HTXT メッシュ値,");
    double east = 0, north = 0;
    bool outerSide = false;
    if (xLabel) {
        north = X - u * h / 2;
        outerSide = std::abs(Y - frameLeftY) < 0.0001;
        east = outerSide ? Y - u * (g + w) : Y + u * g;
    } else {
        east = Y - u * h / 2;
        outerSide = std::abs(X - frameTopX) < 0.0001;
        north = outerSide ? X + u * (g + w) : X - u * g;
    }
    list.line(num(east) + "," + num(north) + ",," + c + (outerSide ? ",2," : ",,"));
}

void ComputeMesh(double X1, double Y1, double X2, double Y2)
{
    if (!scaleUsable() || !intervalUsable())
        return;
    try {
        const auto& mesh = settings().Mesh;
        const int c = bas_DXF_Const::colorNumber(mesh.Color);
        const double p = mesh.Interval;
        const double a = mesh.ArmLength * unit();
        TextWriter list = appendToList();
        text::atomicWrite(text::sitePath(site::gs().GenbaFolder, MeshFileName), "");
        const std::vector<double> xs = gridValues(X1, X2, p, a);
        const std::vector<double> ys = gridValues(Y1, Y2, p, a);
        if (mesh.Kind == 0) {
            for (double x : xs) {
                WriteMeshLine(list, c, x, Y1, x, Y1 + a);
                for (double y : ys)
                    WriteMeshLine(list, c, x, std::max(y - a, Y1), x, std::min(y + a, Y2));
                WriteMeshLine(list, c, x, Y2 - a, x, Y2);
            }
            for (double y : ys) {
                WriteMeshLine(list, c, X1, y, X1 + a, y);
                for (double x : xs)
                    WriteMeshLine(list, c, std::max(x - a, X1), y, std::min(x + a, X2), y);
                WriteMeshLine(list, c, X2 - a, y, X2, y);
            }
        } else {
            for (double x : xs)
                WriteMeshLine(list, c, x, Y1, x, Y2);
            for (double y : ys)
                WriteMeshLine(list, c, X1, y, X2, y);
        }
        if (mesh.LabelFlag == 1) {
            for (double x : xs) {
                WriteMeshLabel(list, c, Y1, X2, x, Y1, x);
                WriteMeshLabel(list, c, Y1, X2, x, Y2, x);
            }
            for (double y : ys) {
                WriteMeshLabel(list, c, Y1, X2, X2, y, y);
                WriteMeshLabel(list, c, Y1, X2, X1, y, y);
            }
        }
        list.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void WriteMesh(double Xmin, double Ymin, double Xmax, double Ymax)
{
    if (!scaleUsable() || !intervalUsable())
        return;
    const auto& mesh = settings().Mesh;
    const int c = bas_DXF_Const::colorNumber(mesh.Color);
    if (!site::bas_Mesh_Sakusei::MakeMesh(mesh.Interval, Xmin, Ymin, Xmax, Ymax)) {
        // Its box told why; a grid from an old file would not be this drawing's, and the
        // steps after it would only add boxes of their own.
        site::gs().AbortFlag = 1;
        return;
    }
    const double a = mesh.ArmLength * unit();
    const auto nodes = site::bas_Mesh_Sakusei::readMesh(site::gs().GenbaFolder);
    TextWriter list = appendToList();
    double lastX = 0, lastY = 0;
    bool first = true;
    for (const auto& node : nodes) {
        const double X = node.X, Y = node.Y;
        list.line("L,,,0,S-SUV-TTL メッシュ,");
        list.line(pointLine(X - a, Y));
        list.line(pointLine(X + a, Y));
        list.line("L,,,0,S-SUV-TTL メッシュ,");
        list.line(pointLine(X, Y - a));
        list.line(pointLine(X, Y + a));
        if (first)
            bas_DXF_Const::WriteMeshValueText(list, c, X, Y);
        first = false;
        lastX = X;
        lastY = Y;
    }
    bas_DXF_Const::WriteMeshValueText(list, c, lastX, lastY);
    list.close();
}

namespace {

// The rows WritePoints lists for each point, in their order: its name, its height and
// its mark's two circles, each a header and a data row, those a point draws. Made for the
// list's lines (listLine) or given to the writer itself (PointRowSource), from the
// settings as they stand when made.
class PointRows {
public:
    static constexpr int Steps = 8;   // header and data row of each of the four

    PointRows()
        : d_(settings()), cn_(std::to_string(bas_DXF_Const::colorNumber(d_.Name.Color))),
          cm_(std::to_string(bas_DXF_Const::colorNumber(d_.Mark.KnownColor))),
          ch_(std::to_string(bas_DXF_Const::colorNumber(d_.Height.Color))), u_(unit()), hn_(d_.Name.TextHeight),
          gn_(d_.Name.Gap), D_(d_.Mark.KnownOuter)
    {
    }

    // Whether the point draws the rows of `step`.
    bool drawn(int step, const DrawPoint& p) const
    {
        switch (step / 2) {
        case 0: return d_.Name.DrawFlag == 1;
        case 1: return d_.Height.DrawFlag == 1 && std::abs(p.H) > 0.0001;
        default:
            // A circle of no size is no mark (a "○" mark has no inner circle).
            return d_.Mark.DrawFlag == 1 && diameter(step, known(p)) > 0;
        }
    }

    // The row of `step` for the point, its name as `name` (the point's, unless given).
    void fill(int step, const DrawPoint& p, bas_DXFmk1::GivenRow& row, const std::string* name = nullptr)
    {
        auto& f = row.fields;
        const bool header = step % 2 == 0;
        row.numbers = !header;
        if (header) {
            if (step < 4) {
                f[0] = "M";
                if (step == 0)
                    f[1] = name ? *name : p.name;
                else
                    // The height whole: 8 columns would cut the last digit of -1000.000.
                    f[1] = text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(p.H, 20, d_.Height.Decimals));
                f[2] = textHeight();
                f[3] = "0";
                f[4] = step == 0 ? "S-SUV-HTXT 測点名" : "S-SUV-HTXT 標高";
            } else {
                const bool k = known(p);
                f[0] = "C";
                f[1] = radius(step, k);
                f[2] = "0";
                f[3] = cm_;
                f[4] = k ? "S-SUV-SRVR マーク１" : "S-SUV-SRVR マーク２";
            }
            return;
        }
        for (auto& field : f)
            field.clear();
        if (step < 4) {
            row.x = text::checked(east(p));
            row.y = text::checked(step == 1 || d_.Name.DrawFlag != 1 ? p.X - u_ * hn_ / 2 : p.X - u_ * 2 * hn_);
            f[3] = step == 1 ? cn_ : ch_;
        } else {
            row.x = text::checked(p.Y);
            row.y = text::checked(p.X);
        }
    }

    // The radius a circle's data row takes in the extent, as its header's text reads.
    double extentRadius(int step, const DrawPoint& p)
    {
        auto& r = radii_[size_t(circle(step, known(p)))];
        if (!r)
            r = std::fabs(bas_DXFmk1::listedNumber(u_ * diameter(step, known(p)) / 2));
        return *r;
    }

    // The list's line of a row.
    static std::string listLine(const bas_DXFmk1::GivenRow& row)
    {
        const auto& f = row.fields;
        std::string line = row.numbers ? num(row.x) + "," + num(row.y) : f[0] + "," + f[1];
        for (size_t k = 2; k < f.size(); ++k)
            line.append(",").append(f[k]);
        return line + ",";
    }

private:
    static bool known(const DrawPoint& p) { return text::trimmed(p.kind) == "*"; }
    // Known inner, known outer, new inner, new outer.
    static int circle(int step, bool known) { return (known ? 0 : 2) + (step / 2 - 2); }
    double diameter(int step, bool known) const
    {
        const bool inner = step / 2 == 2;
        return known ? (inner ? d_.Mark.KnownInner : d_.Mark.KnownOuter) : (inner ? d_.Mark.NewInner : d_.Mark.NewOuter);
    }
    double east(const DrawPoint& p) const { return p.Y + u_ * (D_ / 2 + gn_); }
    // The parts of the rows that are the same for every point, made at their first use (a
    // full site's points are a hundred thousand).
    const std::string& textHeight()
    {
        if (!textHeight_)
            textHeight_ = num(textFactor() * hn_);
        return *textHeight_;
    }
    const std::string& radius(int step, bool known)
    {
        auto& r = radiusTexts_[size_t(circle(step, known))];
        if (!r)
            r = num(u_ * diameter(step, known) / 2);
        return *r;
    }

    const site::DrawingSettings& d_;
    const std::string cn_, cm_, ch_;
    const double u_, hn_, gn_, D_;
    std::optional<std::string> textHeight_;
    std::array<std::optional<std::string>, 4> radiusTexts_;
    std::array<std::optional<double>, 4> radii_;
};

// A point's line of DXF_Zahyouti.sim, "A01,i,i,X,Y,H,", made in `line`.
void simaPointLine(int i, const DrawPoint& p, std::string& line)
{
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, i).ptr;
    line.assign("A01,").append(number, end).append(",").append(number, end);
    for (const double v : {p.X, p.Y, p.H})
        line.append(",").append(num(v));
    line += ',';
}

// The points' rows given to the writer, each made as it is asked for; their number and
// extent are counted once, when made.
class PointRowSource final : public bas_DXFmk1::GivenRows {
public:
    explicit PointRowSource(std::vector<DrawPoint> points) : points_(std::move(points))
    {
        bas_DXFmk1::NumberExtents extents;
        bas_DXFmk1::GivenRow row;
        for (const auto& p : points_) {
            for (int step = 1; step < PointRows::Steps; step += 2) {
                if (!rows_.drawn(step, p))
                    continue;
                rows_.fill(step, p, row);
                extents.add(row.x, row.y, step < 4 ? 0 : rows_.extentRadius(step, p));
                count_ += 2;
            }
        }
        extents_ = extents.extents();
    }
    int size() const override { return count_; }
    bas_DXFmk1::Extents extents() const override { return extents_; }
    void rewind() override
    {
        point_ = 0;
        step_ = 0;
    }
    void next(bas_DXFmk1::GivenRow& row) override
    {
        while (point_ < points_.size()) {
            const DrawPoint& p = points_[point_];
            const int step = step_;
            if (++step_ == PointRows::Steps) {
                step_ = 0;
                ++point_;
            }
            if (!rows_.drawn(step, p))
                continue;
            if (step != 0) {
                rows_.fill(step, p, row);
                return;
            }
            // The name as the list's text would have held it: in CP932 (a character it
            // lacks read back as "?"), trimmed of blanks as each field of a line is.
            const bool ascii = std::all_of(p.name.begin(), p.name.end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            name_ = text::trimmed(ascii ? std::string_view(p.name) : std::string_view(text::fromCp932(text::toCp932(p.name))));
            rows_.fill(step, p, row, &name_);
            return;
        }
        throw text::RuntimeError::of(text::err::InputPastEnd);
    }

private:
    const std::vector<DrawPoint> points_;
    PointRows rows_;
    int count_ = 0;
    bas_DXFmk1::Extents extents_;
    size_t point_ = 0;
    int step_ = 0;
    std::string name_;
};

// DXF_Zahyouti.sim, its lines going to it as they are made.
class PointSima {
public:
    PointSima() : sima_(text::sitePath(site::gs().GenbaFolder, PointSimaFileName), false)
    {
        sima_.line(simaHead());
        sima_.line("Z00,** 座標データ **,");
        sima_.line("A00,");
    }
    void point(int i, const DrawPoint& p)
    {
        simaPointLine(i, p, line_);
        sima_.line(line_);
    }
    void close()
    {
        sima_.line("A99,");
        sima_.close();
    }

private:
    StreamedLines sima_;
    std::string line_;
};

}  // namespace

void WritePoints(const std::vector<DrawPoint>& points)
{
    if (!scaleUsable())
        return;
    try {
        PointRows rows;
        StreamedLines list(bas_DXFmk1::listPath(), true);
        PointSima sima;
        int i = 0;
        // A fault part way keeps the points listed before it, as the list always kept
        // what was added to it; the points' SIMA file stays as it was.
        const auto keepListed = [&list] {
            try {
                list.close();
            } catch (const text::RuntimeError&) {
                // The fault already on its way is the one reported.
            }
        };
        bas_DXFmk1::GivenRow row;
        try {
            for (const auto& p : points) {
                ++i;
                for (int step = 0; step < PointRows::Steps; ++step) {
                    if (!rows.drawn(step, p))
                        continue;
                    rows.fill(step, p, row);
                    list.line(PointRows::listLine(row));
                }
                sima.point(i, p);
            }
        } catch (const text::RuntimeError&) {
            keepListed();
            throw;
        }
        list.close();
        sima.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

std::unique_ptr<bas_DXFmk1::GivenRows> DrawnPoints(std::vector<DrawPoint> points)
{
    if (!scaleUsable())
        return nullptr;
    try {
        PointSima sima;
        int i = 0;
        for (const auto& p : points)
            sima.point(++i, p);
        auto rows = std::make_unique<PointRowSource>(std::move(points));
        sima.close();
        // The rows follow the list's, which the steps before may not have begun.
        if (std::error_code ec; !std::filesystem::exists(bas_DXFmk1::listPath(), ec))
            text::atomicWrite(bas_DXFmk1::listPath(), "");
        return rows;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return nullptr;
    }
}

}  // namespace zv::dxf::bas_DXF_DataSakusei
