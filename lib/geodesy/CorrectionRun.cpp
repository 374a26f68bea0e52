#include "geodesy/CorrectionRun.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/MeshGrid.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hoikaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::geodesy::correction_run {
namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::mesh::isMissing;

constexpr const char* kGridshiftTitle =
    "                                              成 果 改 正 座 標 補 正 計 算";
constexpr const char* kCrustdriftTitle =
    "                                          セ ミ ・ ダ イ ナ ミ ッ ク 補 正 計 算";
constexpr const char* kPlaneColumns =
    "          測点名             Ｘ               Ｙ        標  高            Ｘ               Ｙ        標  高";
constexpr const char* kLatLonColumns =
    "          測点名          緯  度          経  度        標  高         緯  度          経  度        標  高";
constexpr const char* kPlaneUnits =
    "                              m                m           m               m                m           m";
constexpr const char* kLatLonUnits =
    "                        ° ′ ″         ° ′ ″          m         ° ′ ″         ° ′ ″          m";
constexpr const char* kBeforeAfter =
    "                             変 動 前 （ 入 力 値 ）                      変 動 後 （ 計 算 値 ）";
constexpr const char* kEpochForward =
    "                             元期の世界測地系（入力値）                   今期の世界測地系（計算値）";
constexpr const char* kEpochBackward =
    "                             今期の世界測地系（入力値）                   元期の世界測地系（計算値）";
constexpr const char* kInvalid = "                        無効領域";

std::string rightIn3(int value)
{
    std::string t = std::to_string(value);
    return t.size() >= 3 ? t.substr(0, 3) : text::Space(3 - static_cast<int>(t.size())) + t;
}

// The report of one run: page head, parameter block, title block and point lines, with
// the page break after 48 counted lines. It replaces the report of the run before whole,
// and only when the run gets to its end: a fault part way leaves the earlier report.
class Report {
public:
    Report(const std::filesystem::path& file, const char* title, const char* epochLine)
        : w_(file), title_(title), epochLine_(epochLine)
    {
        w_.line();
    }
    void close() { w_.close(); }

    void pageHeader()
    {
        w_.line(site::pageNumberLine(pageNo_));
        w_.line(text::Space(98) + "世界測地系");
        ++pageNo_;
        lines_ = 0;
    }
    void parameterBlock(const char* heading, const mesh_parameters::ParameterFile& p)
    {
        counted(heading);
        for (int j = 1; j <= 13; ++j)
            if (!text::trimmed(p.headerLines[j]).empty())
                counted(text::Space(8) + p.headerLines[j]);
        counted("");
    }
    void titleBlock(int system)
    {
        counted("");
        counted(title_);
        counted("");
        counted(text::Space(10) + (system != 0 ? "座標系：" + rightIn3(system) : std::string()));
        counted(epochLine_);
        counted(system != 0 ? kPlaneColumns : kLatLonColumns);
        counted(system != 0 ? kPlaneUnits : kLatLonUnits);
    }
    // Before each point: a new page when the page is full.
    void breakIfFull(int system)
    {
        if (lines_ > 48) {
            w_.line("\f");
            pageHeader();
            titleBlock(system);
        }
    }
    void counted(const std::string& line)
    {
        w_.line(line);
        ++lines_;
    }

private:
    text::TextWriter w_;
    const char* title_;
    const char* epochLine_;
    int16_t pageNo_ = 1;
    int lines_ = 0;
};

struct Point {
    std::string name;
    double v1 = 0, v2 = 0, H = 0;
};

// The data file: lines 1 and 2 skipped, the system in line 3, then a point row a point
// (number, name, the two coordinates, the height and the comma after it, a blank height
// reading 0) up to the first row whose name is empty, the end line; a file that ends
// before it is refused.
class DataReader {
public:
    explicit DataReader(const std::filesystem::path& file) : r_(text::RowReader::fromFile(file))
    {
        if (r_.empty())
            throw r_.emptyFile();
        r_.wholeLine(kWhat);
        r_.wholeLine(kWhat);
        system_ = r_.row(1, kWhat).integer(0);
    }
    int system() const { return system_; }
    bool next(Point& p)
    {
        const text::LineItems items = r_.row(5, kWhat);
        p.name = items.name(1);
        if (p.name.empty())
            return false;
        p.v1 = items.plainNumber(2);
        p.v2 = items.plainNumber(3);
        // System 0 gives latitude and longitude as packed angles: one the angle
        // conversion cannot hold is refused at its line, not when the point is corrected.
        if (system_ == 0) {
            text::packedAngleItem(p.v1, items.raw(2), items.fileName(), items.lineNumber(), 2);
            text::packedAngleItem(p.v2, items.raw(3), items.fileName(), items.lineNumber(), 3);
        }
        p.H = items.plainNumberOr(4, 0);
        return true;
    }

private:
    static constexpr std::string_view kWhat = "補正データ";
    text::RowReader r_;
    int system_ = 0;
};

std::vector<std::string> listHeading(const char* title, int system)
{
    return {"", title, "", system != 0 ? "測点名        dX      dY      dH" : "測点名        dB      dL      dH",
            "              m       m       m"};
}

struct Position {
    double B = 0, L = 0;
};

Position positionOf(int system, const Point& p)
{
    if (system != 0) {
        const auto r = calc::sub_XY_BL::XY_BL(system, p.v1, p.v2);
        return {r.B, r.L};
    }
    return {calc::sub_Hr::Hr(p.v1).degrees, calc::sub_Hr::Hr(p.v2).degrees};
}

double signedDistance(double B1, double L1, double B2, double L2, double shift)
{
    const double s = calc::sub_Hoikaku::Hoikaku(B1, L1, B2, L2).S;
    return shift < 0 ? -s : s;
}

// The report line and the list line of one point. `hin`, `hout` and `dht` are the height
// texts as the program decides them (blanks where it shows none).
void pointLines(Report& report, RunResult& out, int system, const Point& p, const Position& at,
                const calc::mesh::Shift& shift, const std::string& hin, const std::string& hout, const std::string& dht)
{
    const std::string name = text::fun_Str_Format::Str_Format(p.name, 10, 0);
    if (!shift.valid()) {
        if (system != 0)
            report.counted(text::Space(10) + name + Dbl_Format(p.v1, 15, 4) + text::Space(2) + Dbl_Format(p.v2, 15, 4) + text::Space(1) + hin);
        else
            report.counted(text::Space(10) + name + text::Space(1) + angleText(at.B) + text::Space(2) + angleText(at.L) + hin);
        out.resultList.push_back(name + kInvalid);
        return;
    }
    const double B2 = at.B + shift.dB, L2 = at.L + shift.dL;
    if (system != 0) {
        const auto xy = calc::sub_Latlonplane::Latlonplane(system, B2, L2);
        report.counted(text::Space(10) + name + Dbl_Format(p.v1, 15, 4) + text::Space(2) + Dbl_Format(p.v2, 15, 4) + text::Space(1) + hin +
                       text::Space(2) + Dbl_Format(xy.X, 15, 4) + text::Space(2) + Dbl_Format(xy.Y, 15, 4) + text::Space(1) + hout);
        out.resultList.push_back(name + Dbl_Format(xy.X - p.v1, 8, 3) + Dbl_Format(xy.Y - p.v2, 8, 3) + dht);
    } else {
        report.counted(text::Space(10) + name + text::Space(1) + angleText(at.B) + text::Space(2) + angleText(at.L) + hin + text::Space(3) +
                       angleText(B2) + text::Space(2) + angleText(L2) + hout);
        const double dN = signedDistance(at.B, at.L, B2, at.L, shift.dB);
        const double dE = signedDistance(at.B, at.L, at.B, L2, shift.dL);
        out.resultList.push_back(name + Dbl_Format(dN, 8, 3) + Dbl_Format(dE, 8, 3) + dht);
    }
}

}  // namespace

std::string angleText(double degrees)
{
    const auto a = calc::sub_HmsCut::HmsCut(degrees, 5);
    return rightIn3(a.D) + rightIn3(a.M) + Dbl_Format(a.S, 9, 5);
}

void CorrectRevision(const std::filesystem::path& dataFile, const std::filesystem::path& reportFile,
                     const mesh_parameters::ParameterFile& coordinates, const mesh_parameters::ParameterFile* heights,
                     const std::function<void(int)>& progress, RunResult& out)
{
    out = RunResult{};
    Report report(reportFile, kGridshiftTitle, kBeforeAfter);
    DataReader data(dataFile);
    out.system = data.system();
    report.pageHeader();
    report.parameterBlock("        座標補正パラメータ:", coordinates);
    if (heights != nullptr)
        report.parameterBlock("        標高補正パラメータ:", *heights);
    report.titleBlock(out.system);
    out.resultList = listHeading(" 成果改正座標補正 結果", out.system);
    const calc::mesh::MeshParameterTable noHeights;
    Point p;
    for (int counter = 1; data.next(p); ++counter) {
        if (progress)
            progress(counter);
        report.breakIfFull(out.system);
        const Position at = positionOf(out.system, p);
        const auto shift = calc::mesh::revisionShift(at.B, at.L, coordinates.table,
                                                     heights != nullptr ? heights->table : noHeights);
        const bool heightShown = heights != nullptr;
        const bool heightCorrected = heightShown && !isMissing(shift.dH);
        pointLines(report, out, out.system, p, at, shift, heightShown ? Dbl_Format2(p.H, 10, 3) : text::Space(10),
                   heightCorrected ? Dbl_Format2(p.H + shift.dH, 10, 3) : text::Space(10),
                   heightCorrected ? Dbl_Format(shift.dH, 8, 3) : text::Space(8));
    }
    report.close();
}

void CorrectSemiDynamic(const std::filesystem::path& dataFile, const std::filesystem::path& reportFile,
                        const mesh_parameters::ParameterFile& parameters, int direction, int range, RunResult& out)
{
    out = RunResult{};
    Report report(reportFile, kCrustdriftTitle, direction == 2 ? kEpochBackward : kEpochForward);
    DataReader data(dataFile);
    out.system = data.system();
    report.pageHeader();
    report.parameterBlock("        補正パラメータ:", parameters);
    report.titleBlock(out.system);
    out.resultList = listHeading(" セミ・ダイナミック補正結果", out.system);
    Point p;
    while (data.next(p)) {
        report.breakIfFull(out.system);
        const Position at = positionOf(out.system, p);
        const auto shift = calc::mesh::semiDynamicShift(at.B, at.L, parameters.table, direction == 2);
        const bool heightShown = range != 2;
        pointLines(report, out, out.system, p, at, shift, heightShown ? Dbl_Format2(p.H, 10, 3) : text::Space(10),
                   heightShown ? Dbl_Format2(p.H + shift.dH, 10, 3) : text::Space(10), Dbl_Format(shift.dH, 8, 3));
    }
    report.close();
}

}  // namespace zv::geodesy::correction_run
