#include "bas_StakecoordsKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/bas_AxialineKeisan.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/StakecoordsFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zv::stakecoords::bas_StakecoordsKeisan {

namespace {


constexpr int kMaxSectionPoints = 10000;
// Metres: half the millimetre that the profile's chainages are written to.
constexpr double kChainageRounding = route::kAxialineTwinTolerance;

struct Point {
    std::string name;
    double X = 0, Y = 0, H = 0;
    bool placed = false;
};

// A part stopped after it said why.
struct PartStop {};

class Calculation {
public:
    Calculation(const std::filesystem::path& site, const std::string& workName, const Options& o, Outcome& out)
        : site_(site), workName_(workName), o_(o), out_(out)
    {
    }
    void run();

private:
    void ComputeProfilePoints();
    void ComputeSectionPoints();
    // Runs a part; a run-time fault inside it is shown with the common error box.
    template <class F>
    bool part(F f)
    {
        try {
            f();
            return true;
        } catch (const PartStop&) {
        } catch (const text::RuntimeError& e) {
            out_.boxes.push_back({{}, {}, false, e});
        }
        return false;
    }
    void stop(const std::string& text, const std::string& title = "エラー")
    {
        out_.boxes.push_back({title, text, false, std::nullopt});
        throw PartStop{};
    }
    // `part` names the points in the refusal of a point number beyond 16 bits.
    void WritePointRecords(const std::vector<Point>& points, const std::string& part);

    std::filesystem::path site_;
    std::string workName_;
    const Options& o_;
    Outcome& out_;
    std::vector<std::string> lines_;
    int SimaPointNo_ = 1;
};

bool rounded(const Options& o) { return o.kind == 1 || o.kind == 3; }
bool changes(const Options& o) { return o.kind == 2 || o.kind == 3; }

void Calculation::WritePointRecords(const std::vector<Point>& points, const std::string& part)
{
    for (const Point& p : points) {
        if (std::fabs(p.H) <= 0.0001 || !p.placed)
            continue;
        // The file numbers its points with 16 bits.
        if (SimaPointNo_ > 32767)
            throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n" +
                                                              route::kStakecoordsFile + " の点番号が 32767 を超えます（" +
                                                              part + "）。");
        lines_.push_back(route::stakecoordsPointLine(SimaPointNo_++, p.name, p.X, p.Y, p.H));
    }
}

void Calculation::ComputeProfilePoints()
{
    out_.list.emplace_back(" 縦断点座標計算");
    out_.list.emplace_back();
    const auto results = route::readProfileResults(site_, route::kRoadprofileKekkaFile);
    if (!results)
        throw text::RuntimeError(text::err::FileNotFound,
                           text::RuntimeError::describe(text::err::FileNotFound) + " (" + route::kRoadprofileKekkaFile + ")");
    std::vector<std::pair<double, double>> rows;
    std::vector<std::string> rowNames;
    for (const auto& r : results->rows) {
        if (std::fabs(r.added) + std::fabs(r.ground) < 0.0001)
            continue;
        if (rows.size() >= static_cast<size_t>(kMaxPoints))
            throw text::limitReached(std::string(route::kRoadprofileKekkaFile) + " の縦断点は " + std::to_string(kMaxPoints) + " 点まで");
        rows.emplace_back(r.added, r.ground);
        rowNames.push_back(text::trimmed(r.name));
    }

    // The longitudinal points with the order they joined the list in.
    struct Joined {
        double td, h;
        size_t order;
    };
    std::vector<Joined> joined;
    auto join = [&](double td, double h) { joined.push_back({td, h, joined.size()}); };
    if (rounded(o_))
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            for (const auto& [td, h] : RoundedHeights(rows[i].first, rows[i].second, rows[i + 1].first,
                                                      rows[i + 1].second, o_.pitch, changes(o_), false))
                join(td, h);
    if (changes(o_))
        for (const auto& [td, h] : rows)
            join(td, h);
    // The stakes of the centreline data are placed too, so that the walk stops there; with
    // no height they are never written.
    for (double td : route::readAxialineStakeChainages(site_))
        join(td, 0);
    if (joined.size() > static_cast<size_t>(kMaxProfilePoints)) {
        out_.list.emplace_back(" 縦断点座標計算を中止しました。");
        stop("縦断点データ   Over Flow   Max = 3000 点\n\n１．標高ピッチを変更してください。\n"
             "２．路線を２区間に分けて計算してください。\n３．開発管理者に相談してください。\n\n縦断点座標計算を中止します。");
    }
    // Ascending chainage; of equal chainages the one that joined last comes first.
    std::sort(joined.begin(), joined.end(), [](const Joined& a, const Joined& b) {
        return a.td != b.td ? a.td < b.td : a.order > b.order;
    });
    std::vector<std::string> names;
    for (const auto& j : joined)
        names.push_back("J" + heightText(j.h));
    NumberDuplicateNames(names);

    const route::AxialineRunSettings youso = route::readAxialineSettings(site_);
    route::bas_AxialineKeisan::Settings settings;
    settings.StationPitch = youso.stationPitch;
    settings.CalcPitch = youso.calcPitch;
    // The rewrite keeps the width stakes the centreline program made: the drawings and
    // the earthwork read them from the same file.
    settings.CalcRange = 0;
    if (text::findFile(site_, route::kAxialineResultFile))
        for (const auto& r : route::readAxialineRecords(site_))
            if (r.Code == 3) {
                settings.CalcRange = 1;
                break;
            }
    settings.StationPrefix = youso.stationPrefix;
    std::vector<double> chainages;
    for (const auto& j : joined)
        chainages.push_back(j.td);
    const auto recalc = route::bas_AxialineKeisan::AxialineRecalc(settings, chainages);
    if (recalc.error)
        stop(recalc.error->text, recalc.error->title);
    if (recalc.aborted)
        throw PartStop{};

    // Each point takes the coordinates of the record at its own chainage, whatever kind of
    // point the walk made there. The profile's chainages are rounded to the millimetre, so a
    // record within that rounding is the point's own: the walk made one point of a stake
    // that close to a main point, to the BP or to the EP.
    const std::vector<route::AxialineRecord> records = route::readAxialineRecords(site_);
    const route::AxialineRecord* bp = nullptr;
    const route::AxialineRecord* ep = nullptr;
    for (const auto& r : records) {
        if (r.Code == 5 && !bp)
            bp = &r;
        if (r.Code == 9)
            ep = &r;
    }
    // A profile row off the route would be left out without a word: the part stops naming it.
    if (bp && ep)
        for (size_t i = 0; i < rows.size(); ++i) {
            const double td = rows[i].first;
            if (td >= bp->TD - kChainageRounding && td <= ep->TD + kChainageRounding)
                continue;
            const std::string where = text::trimmed(calc::fun_Dbl_Format::Dbl_Format(td, 12, 3));
            const std::string range = text::trimmed(calc::fun_Dbl_Format::Dbl_Format(bp->TD, 12, 3)) + " ～ " +
                                      text::trimmed(calc::fun_Dbl_Format::Dbl_Format(ep->TD, 12, 3));
            out_.list.push_back(" 縦断測点「" + rowNames[i] + "」（追加距離 " + where + "）は");
            out_.list.push_back(text::Space(10) + "中心線の範囲（" + range + "）にありません。");
            out_.list.emplace_back(" 縦断点座標計算を中止しました。");
            stop("縦断測点 「 " + rowNames[i] + " 」 （追加距離 " + where + "） は中心線の範囲（" + range +
                 "）にありません。\n\n双方のデータを確認してください。\n\n縦断点座標計算を中止します。");
        }
    std::vector<Point> points;
    for (size_t k = 0; k < joined.size(); ++k) {
        Point p{names[k], 0, 0, joined[k].h, false};
        const route::AxialineRecord* nearest = nullptr;
        for (const auto& r : records) {
            if (r.Code == 0 || r.Code == 3)
                continue;
            const double off = std::fabs(r.TD - joined[k].td);
            if (off <= kChainageRounding && (!nearest || off < std::fabs(nearest->TD - joined[k].td)))
                nearest = &r;
        }
        if (nearest) {
            p.X = nearest->X;
            p.Y = nearest->Y;
            p.placed = true;
        }
        points.push_back(std::move(p));
    }
    WritePointRecords(points, "縦断点");
    out_.list.push_back(" 縦断点 " + std::to_string(SimaPointNo_ - 1) + "点 計算終了");
    out_.list.emplace_back();
    out_.list.emplace_back(" 縦断点座標計算が正常終了しました。");
}

void Calculation::ComputeSectionPoints()
{
    for (const char* l : {"", "", " 横断点座標計算", ""})
        out_.list.emplace_back(l);
    const auto sections = route::readRoadsectionResults(site_);
    if (!sections)
        throw text::RuntimeError(text::err::FileNotFound,
                           text::RuntimeError::describe(text::err::FileNotFound) + " (" + route::kRoadsectionKekkaFile + ")");
    const std::vector<route::AxialineRecord> records = route::readAxialineRecords(site_);
    for (const auto& st : sections->stations) {
        const route::AxialineRecord* found = route::findAxialineStation(records, st.name);
        if (!found) {
            out_.list.push_back(" 測点 [ " + text::fun_Str_Format::Str_Format(st.name, 10, 0) + " ] ");
            out_.list.emplace_back();
            out_.list.push_back(" 横断測点名「" + st.name + "」は中心線データに");
            out_.list.push_back(text::Space(32) + "ありません。");
            out_.list.emplace_back(" 双方のデータを確認してください。");
            out_.list.emplace_back(" 横断点座標計算を中止します。");
            stop("横断測点名 「 " + st.name + " 」 は中心線データにありません。\n\n横断点座標計算を中止します。");
        }
        const double theta = calc::sub_Deg_Rad::Deg_Rad(found->DirD + found->DirM / 60.0 + found->DirS / 3600.0 + 90);
        auto at = [&](double u, double h, const std::string& name) {
            return Point{name, text::checked(found->X + u * std::cos(theta)), text::checked(found->Y + u * std::sin(theta)), h, true};
        };
        std::vector<std::pair<double, double>> pts;
        for (const auto& p : st.points) {
            if (pts.size() >= static_cast<size_t>(kMaxSectionPoints))
                break;
            pts.emplace_back(p.offset * o_.sectionSign, p.ground);
        }
        std::vector<Point> points;
        auto add = [&](Point p) {
            if (points.size() >= static_cast<size_t>(kMaxPoints))
                throw text::limitReached("横断点は " + std::to_string(kMaxPoints) + " 点まで", "測点 " + st.name);
            points.push_back(std::move(p));
        };
        if (rounded(o_))
            for (size_t j = 0; j + 1 < pts.size(); ++j)
                for (const auto& [u, h] : RoundedHeights(pts[j].first, pts[j].second, pts[j + 1].first,
                                                         pts[j + 1].second, o_.pitch, changes(o_), true))
                    add(at(u, h, st.name + heightText(h)));
        if (changes(o_))
            for (const auto& [u, h] : pts)
                add(at(u, h, st.name + heightText(h)));
        std::vector<std::string> names;
        for (const auto& p : points)
            names.push_back(p.name);
        NumberDuplicateNames(names);
        for (size_t k = 0; k < points.size(); ++k)
            points[k].name = names[k];
        WritePointRecords(points, "測点 [ " + text::trimmed(st.name) + " ] の横断点");
        char count[8];
        std::snprintf(count, sizeof count, "%3d", static_cast<int>(points.size()));
        out_.list.push_back(" 測点 [ " + text::fun_Str_Format::Str_Format(st.name, 10, 0) + " ] " + count + "点 計算終了");
    }
    out_.list.emplace_back();
    out_.list.emplace_back(" 横断点座標計算が正常終了しました。");
}

void Calculation::run()
{
    lines_ = route::stakecoordsHeadLines(workName_);
    bool ok = true;
    if (o_.calcTarget == 1 || o_.calcTarget == 3)
        ok = part([&] { ComputeProfilePoints(); });
    // The sections run after a failed longitudinal part as well; the failure stands.
    if (o_.calcTarget == 2 || o_.calcTarget == 3)
        ok = part([&] { ComputeSectionPoints(); }) && ok;
    out_.abort = ok ? 0 : 1;
    // A stopped run leaves the file of the run before as it was: the plot and the viewer
    // would take a cut file for results.
    if (!ok)
        return;
    lines_.emplace_back(route::kStakecoordsEndLine);
    try {
        route::writeStakecoordsFile(site_, lines_);
    } catch (const text::RuntimeError& e) {
        out_.boxes.push_back({{}, {}, false, e});
        out_.abort = 1;
        return;
    }
    if (ok) {
        out_.list.emplace_back();
        out_.list.emplace_back(" SIMA_Formatﾌｧｲﾙ「 Stakecoords.sim 」が");
        out_.list.push_back(text::Space(27) + "作成されました。");
        out_.list.emplace_back();
    }
}

}  // namespace

std::optional<Box> CheckInputs(const std::filesystem::path& siteFolder, const Options& o)
{
    auto box = [](const char* text, bool warning = false) { return Box{"エラー", text, warning, std::nullopt}; };
    const bool sections = o.calcTarget == 2 || o.calcTarget == 3;
    const bool profile = o.calcTarget == 1 || o.calcTarget == 3;
    auto missing = [&](const char* name) { return !text::findFile(siteFolder, name); };
    if (sections && missing(route::kAxialineResultFile))
        return box("中心線計算結果のファイルが有りません。\n\n[ 中心線測量 ] [ 中心線座標計算 ] からやり直してください。");
    if (profile && missing(route::kRoadprofileKekkaFile))
        return box("縦断計算結果のファイルが有りません。\n\n[ 縦断測量 ] [ 縦断計算 ] からやり直してください。");
    if (sections && missing(route::kRoadsectionKekkaFile))
        return box("横断計算結果のファイルが有りません。\n\n[ 横断測量 ] [ 横断計算 ] からやり直してください。");
    if (sections && o.sectionSign == 0)
        return box("横断データタイプを選択してください。", true);
    return std::nullopt;
}

Outcome Calculate(const std::filesystem::path& siteFolder, const std::string& workName, const Options& options)
{
    // The centreline's result file, walked again for the chainages of the route results,
    // and the point file are one run's: the run goes on a copy of the site, and both
    // reach it together only when the run went through. A stop, a damaged input or a
    // full disk keeps both of the run before, never the new centreline points beside the
    // old point file.
    (void)siteFolder;   // the current site's, which GenbaFolder names
    Outcome out;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        Calculation(site::gs().GenbaFolder, workName, options, out).run();
        return out.abort == 0;
    });
    // A copy that could not be made, or files that could not be replaced, has shown its
    // box: nothing was made, and the list must not say otherwise.
    if (!through && out.abort == 0) {
        out.abort = 1;
        out.list.clear();
    }
    return out;
}

std::vector<std::pair<double, double>> RoundedHeights(double a1, double h1, double a2, double h2, double pitch,
                                                      bool withChangePoints, bool firstAsRounded)
{
    std::vector<std::pair<double, double>> out;
    const double dA = a2 - a1, dH = h2 - h1;
    const bool rising = dH >= 0;
    const double s = rising ? pitch : -pitch;
    double r = std::floor(h1 + 1e-10) + (rising ? -1 : 1);
    for (int k = 0; k < 10; ++k) {
        if (std::fabs(h1 - r) < 0.0001 || (rising ? h1 - r < 0.0001 : h1 - r > 0.0001))
            break;
        r += s;
    }
    if (std::fabs(h1 - r) < 0.0001) {
        if (!withChangePoints)
            out.emplace_back(a1, firstAsRounded ? r : h1);
        r += s;
    } else if (std::fabs(dH) < 0.0001) {
        return out;
    }
    while (rising ? h2 > r : h2 < r) {
        out.emplace_back(text::checked(a1 + (r - h1) * dA / dH), r);
        r += s;
    }
    return out;
}

std::string heightText(double h) { return text::plainNumber(h); }

void NumberDuplicateNames(std::vector<std::string>& names)
{
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string t = names[i];
        int k = 2;
        for (size_t j = i + 1; j < names.size(); ++j) {
            if (names[j] != t)
                continue;
            if (k == 2)
                names[i] += "-1";
            names[j] += "-" + std::to_string(k++);
        }
    }
}

}  // namespace zv::stakecoords::bas_StakecoordsKeisan
