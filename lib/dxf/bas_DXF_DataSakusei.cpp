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
#include <cmath>
#include <optional>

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

void WritePoints(const std::vector<DrawPoint>& points)
{
    if (!scaleUsable())
        return;
    try {
        const auto& d = settings();
        const std::string cn = std::to_string(bas_DXF_Const::colorNumber(d.Name.Color));
        const std::string cm = std::to_string(bas_DXF_Const::colorNumber(d.Mark.KnownColor));
        const std::string ch = std::to_string(bas_DXF_Const::colorNumber(d.Height.Color));
        const double u = unit(), hn = d.Name.TextHeight, gn = d.Name.Gap, D = d.Mark.KnownOuter;
        StreamedLines list(bas_DXFmk1::listPath(), true);
        StreamedLines sima(text::sitePath(site::gs().GenbaFolder, PointSimaFileName), false);
        sima.line(simaHead());
        sima.line("Z00,** 座標データ **,");
        sima.line("A00,");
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
        // The parts of the lines that are the same for every point, made at their first
        // use (a full site's points are a hundred thousand).
        std::optional<std::string> nameTail, heightTail;
        std::array<std::optional<std::string>, 4> circleHeads;   // known inner, known outer, new ...
        const auto textTail = [&](std::optional<std::string>& tail, const char* layer) -> const std::string& {
            if (!tail)
                tail = "," + num(textFactor() * hn) + ",0," + layer + ",";
            return *tail;
        };
        std::string line;
        try {
            for (const auto& p : points) {
                ++i;
                const double east = p.Y + u * (D / 2 + gn);
                if (d.Name.DrawFlag == 1) {
                    line.assign("M,").append(p.name).append(textTail(nameTail, "S-SUV-HTXT 測点名"));
                    list.line(line);
                    list.line(num(east) + "," + num(p.X - u * hn / 2) + ",," + cn + ",,");
                }
                if (d.Height.DrawFlag == 1 && std::abs(p.H) > 0.0001) {
                    const std::string h = text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(p.H, 8, d.Height.Decimals));
                    line.assign("M,").append(h).append(textTail(heightTail, "S-SUV-HTXT 標高"));
                    list.line(line);
                    const double north = d.Name.DrawFlag == 1 ? p.X - u * 2 * hn : p.X - u * hn / 2;
                    list.line(num(east) + "," + num(north) + ",," + ch + ",,");
                }
                if (d.Mark.DrawFlag == 1) {
                    const bool known = text::trimmed(p.kind) == "*";
                    const double inner = known ? d.Mark.KnownInner : d.Mark.NewInner;
                    const double outer = known ? d.Mark.KnownOuter : d.Mark.NewOuter;
                    const char* layer = known ? ",S-SUV-SRVR マーク１," : ",S-SUV-SRVR マーク２,";
                    for (int k = 0; k < 2; ++k) {
                        const double diameter = k == 0 ? inner : outer;
                        // A circle of no size is no mark (a "○" mark has no inner circle).
                        if (!(diameter > 0))
                            continue;
                        auto& head = circleHeads[size_t((known ? 0 : 2) + k)];
                        if (!head)
                            head = "C," + num(u * diameter / 2) + ",0," + cm + layer;
                        list.line(*head);
                        list.line(pointLine(p.X, p.Y));
                    }
                }
                sima.line("A01," + std::to_string(i) + "," + std::to_string(i) + "," + num(p.X) + "," + num(p.Y) + "," +
                          num(p.H) + ",");
            }
        } catch (const text::RuntimeError&) {
            keepListed();
            throw;
        }
        sima.line("A99,");
        list.close();
        sima.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::dxf::bas_DXF_DataSakusei
