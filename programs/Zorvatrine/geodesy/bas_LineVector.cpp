#include "bas_LineVector.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::zorvatrine::geodesy::bas_LineVector {

namespace {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::padLeft;

constexpr int RowsPerPage = 40;
constexpr int MaxVectorRows = 200;

std::string vectorCell(const Row& row, size_t i) { return i < row.size() ? row[i] : std::string(); }

std::string headAngle(double degrees)
{
    const auto h = zv::calc::sub_HmsCut::HmsCut(degrees, 4);
    return padLeft(std::to_string(h.D), 3) + "°" + padLeft(std::to_string(h.M), 2) + "′" + Dbl_Format(h.S, 7, 4) +
           "″";
}

void PrintVectorPageHead(zv::text::TextWriter& report, int direction, const std::string& name, double B, double L)
{
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line(zv::text::Space(45) + "基線ベクトル閉合差の各成分変換計算");
    report.line();
    report.line(zv::text::Space(13) + "基準既知点名：" + name);
    report.line(zv::text::Space(14) + "〃" + zv::text::Space(2) + "緯度(B)：" + headAngle(B));
    report.line(zv::text::Space(14) + "〃" + zv::text::Space(2) + "経度(L)：" + headAngle(L));
    report.line();
    report.line(direction == 0
                    ? "             自：測点名  ～  至：測点名      ΔＸ     ΔＹ     ΔＺ      →      ΔＮ     ΔＥ     ΔＵ"
                    : "             自：測点名  ～  至：測点名      ΔＮ     ΔＥ     ΔＵ      →      ΔＸ     ΔＹ     ΔＺ");
    report.line(zv::text::Space(46) + "m" + zv::text::Space(8) + "m" + zv::text::Space(8) + "m" + zv::text::Space(17) + "m" + zv::text::Space(8) + "m" + zv::text::Space(8) + "m");
}

}  // namespace

Rotation::Rotation(double B, double L)
{
    const double sp_ = std::sin(B / zv::calc::Rho), cp = std::cos(B / zv::calc::Rho);
    const double sl = std::sin(L / zv::calc::Rho), cl = std::cos(L / zv::calc::Rho);
    const double r[3][3] = {{-sp_ * cl, -sp_ * sl, cp}, {-sl, cl, 0}, {cp * cl, cp * sl, sp_}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r_[i][j] = r[i][j];
}

Vector3 Rotation::toNeu(const Vector3& d) const
{
    Vector3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = r_[i][0] * d[0] + r_[i][1] * d[1] + r_[i][2] * d[2];
    return out;
}

Vector3 Rotation::toXyz(const Vector3& d) const
{
    Vector3 out{};
    for (int j = 0; j < 3; ++j)
        out[j] = r_[0][j] * d[0] + r_[1][j] * d[1] + r_[2][j] * d[2];
    return out;
}

std::optional<MissingKnownPoint> checkKnownPoint(const KnownPoint& point)
{
    if (zv::text::trimmed(point.name).empty())
        return MissingKnownPoint{0, "既知点名を入力して下さい。"};
    if (zv::text::trimmed(point.B).empty())
        return MissingKnownPoint{1, "既知点の緯度（Ｂ）を入力して下さい。"};
    if (zv::text::trimmed(point.L).empty())
        return MissingKnownPoint{2, "既知点の経度（Ｌ）を入力して下さい。"};
    return std::nullopt;
}

std::vector<std::string> dataLines(int direction, const std::string& workName, const KnownPoint& point,
                                   const std::vector<Row>& rows)
{
    std::vector<std::string> lines{
        "    ※※  基線ベクトル変換 データ作成  ※※    [ VectorData.dat ]", "作業名 ： " + workName,
        "既知点名, " + zv::text::fun_Str_Format::Str_Format(point.name, 10, 0) + "  ,",
        " 緯度(B), " + Dbl_Format(zv::text::Val(point.B), 12, 8) + ",",
        " 経度(L), " + Dbl_Format(zv::text::Val(point.L), 12, 8) + ",",
        direction == 0 ? "    0, 自測点名 ～ 至測点名      ΔX     ΔY     ΔZ"
                       : "    1, 自測点名 ～ 至測点名      ΔN     ΔE     ΔU"};
    int n = 1;
    for (; n <= MaxVectorRows && n <= static_cast<int>(rows.size()); ++n) {
        const Row& r = rows[static_cast<size_t>(n - 1)];
        if (zv::text::trimmed(vectorCell(r, 0)).empty())
            break;
        lines.push_back(rowNumber(n) + ", " + zv::text::fun_Str_Format::Str_Format(vectorCell(r, 0), 10, 0) + ", " + zv::text::fun_Str_Format::Str_Format(vectorCell(r, 1), 10, 0) +
                        "," + rightIn(vectorCell(r, 2), 7) + "," + rightIn(vectorCell(r, 3), 7) + "," + rightIn(vectorCell(r, 4), 7) +
                        ",");
    }
    lines.push_back(rowNumber(n) + ",,,,,,** DATA END **");
    return lines;
}

Data readDataFile(const std::filesystem::path& file)
{
    // The head: the known point's name, its latitude and longitude, each on a row of its
    // own after its label, then the direction leading the column heads; then a row a
    // vector (number, the two points, three components, a blank one reading 0) up to a
    // row without a from point, the end line. A file that ends before it is refused.
    constexpr std::string_view kWhat = "基線ベクトルデータ";
    auto in = zv::text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    Data d;
    in.wholeLine(kWhat);
    in.wholeLine(kWhat);
    d.name = in.row(2, kWhat).name(1);
    // The known point's latitude and longitude: one the angle conversion cannot hold is
    // refused at its line.
    const auto packed = [](const zv::text::LineItems& row) {
        return zv::text::packedAngleItem(row.plainNumberOr(1, 0), row.raw(1), row.fileName(), row.lineNumber(), 1);
    };
    d.B = zv::calc::sub_Hr::Hr(packed(in.row(2, kWhat))).degrees;
    d.L = zv::calc::sub_Hr::Hr(packed(in.row(2, kWhat))).degrees;
    // A direction beyond any whole number a file could mean is no direction (-1), so the
    // check below refuses it rather than converting it out of range.
    const double direction = in.row(1, kWhat).plainNumberOr(0, 0);
    d.direction = std::fabs(direction) < 1e9 ? static_cast<int>(direction) : -1;
    if (d.direction != 0 && d.direction != 1)
        return d;
    for (;;) {
        const zv::text::LineItems items = in.row(3, kWhat);
        DataRow r;
        r.from = items.name(1);
        r.to = items.name(2);
        if (r.from.empty())
            break;
        items.require(6);
        for (size_t k = 0; k < r.given.size(); ++k)
            r.given[k] = items.plainNumberOr(3 + k, 0);
        d.rows.push_back(std::move(r));
    }
    return d;
}

CalcOutcome VectorCalculation(const std::filesystem::path& siteFolder)
{
    zv::site::gs().PageNo = 1;
    zv::text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    const Data data = readDataFile(zv::text::sitePath(siteFolder, DataFileName));
    const int direction = data.direction;
    if (direction != 0 && direction != 1) {
        report.close();
        return DataProblem{"データ 不備", "データの最初の行に識別番号が入ってない\n\ndX dY dZ  →  dN dE dU = 0\n"
                                          "dN dE dU  →  dX dY dZ = 1"};
    }
    const std::string& name = data.name;
    const double B = data.B, L = data.L;
    const Rotation rotation(B, L);
    PrintVectorPageHead(report, direction, name, B, L);
    int onPage = 0;
    for (const DataRow& r : data.rows) {
        const std::string& from = r.from;
        const std::string& to = r.to;
        const Vector3& given = r.given;
        const Vector3 result = direction == 0 ? rotation.toNeu(given) : rotation.toXyz(given);
        if (onPage == RowsPerPage) {
            report.line("\f");
            PrintVectorPageHead(report, direction, name, B, L);
            onPage = 0;
        }
        std::string line = zv::text::Space(13) + zv::text::fun_Str_Format::Str_Format(from, 10, 0) + (to.empty() ? zv::text::Space(6) : "  ～  ") + zv::text::fun_Str_Format::Str_Format(to, 10, 0) + zv::text::Space(2);
        for (double v : given)
            line += Dbl_Format(v, 9, 3);
        line += "     →  ";
        for (double v : result)
            line += Dbl_Format(v, 9, 3);
        report.line(line);
        ++onPage;
    }
    report.close();
    return std::nullopt;
}

}  // namespace zv::zorvatrine::geodesy::bas_LineVector
