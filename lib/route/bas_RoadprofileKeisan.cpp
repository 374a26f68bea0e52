#include "route/bas_RoadprofileKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>

namespace zv::route::bas_RoadprofileKeisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;
using text::Space;

enum File { Syubo, Seika, Kekka, Jyudan };

// An adjusted point of a run.
struct Point {
    LevelReading reading;
    double height = 0;
};

class Computation {
public:
    Computation(const std::filesystem::path& site, int16_t tolerance, const ProfileConfirm& confirm, ProfileOutcome& out)
        : site_(site), tolerance_(tolerance), confirm_(confirm), out_(out),
          files_(site, {kSyuboFile, kSeikaFile, kRoadprofileKekkaFile, kJyudanKekkaFile})
    {
    }
    void run();
    void close() { files_.close(); }
    void discard() { files_.discard(); }

private:
    // Adjusts one run; false for a run without rows.
    double levelRun(const LevelBlock& block, const LevelRun& run, std::vector<Point>& points);
    void syuboHeader(const LevelBlock& block, int flag);
    void seikaHeader();
    void resultRow(const std::string& name, const std::string& code, double added, double ground, double forward,
                   double back, double mean, const std::string& remark);
    void stop(const std::string& title, const std::string& text)
    {
        out_.notice = ProfileNotice{title, text};
        out_.abort = 1;
        throw ProfileStop{};
    }

    std::filesystem::path site_;
    int16_t tolerance_;
    const ProfileConfirm& confirm_;
    ProfileOutcome& out_;
    ProfileWriters files_;
    std::string routeName_;
    int lines_ = 0;
    int seikaPage_ = 1;
};

void Computation::syuboHeader(const LevelBlock& block, int flag)
{
    auto& f = files_[Syubo];
    site::sub_PagePrint::PagePrint(f);
    f.line("                                            　縦  断  測  量  観  測  手  簿");
    f.line();
    f.line("                路線名 : " + routeName_);
    f.line();
    const bool back = flag == 2;
    f.line("              路線番号 : " + rightNumber(block.routeNo, 3) + "  [ " +
           text::fun_Str_Format::Str_Format(back ? block.endName : block.startName, 10, 0) + " ] ―→ [ " +
           text::fun_Str_Format::Str_Format(back ? block.startName : block.endName, 10, 0) +
           (back ? " ]                           [ 復 路 ]" : " ]                           [ 往 路 ]"));
    f.line();
    f.line("                測   点               距 離    後 視     器械高    前 視   補正量  決定標高   備  考");
    f.line("                                       m        m          m        m         mm      m");
    lines_ = 1;
}

double Computation::levelRun(const LevelBlock& block, const LevelRun& run, std::vector<Point>& points)
{
    const bool back = run.flag == 2;
    const double startHeight = back ? block.endHeight : block.startHeight;
    const double endHeight = back ? block.startHeight : block.endHeight;
    const auto& rows = run.rows;
    double bsSum = 0, fsSum = 0;
    int setups = 0;
    for (const auto& r : rows)
        if (present(r.back)) {
            bsSum += r.back;
            fsSum += r.fore;
            ++setups;
        }
    fsSum += rows.back().fore;

    const std::string first = text::trimmed(rows.front().station);
    const std::string last = text::trimmed(rows.back().station);
    const std::string head = "路線番号 ： " + std::to_string(block.routeNo) + "\n\n";
    auto mismatch = [&](const char* which, const std::string& station, const std::string& benchmark) {
        stop("データエラー", head + which + station + " 」と、既知点名「 " + benchmark + " 」が対応しない。");
    };
    if (first != (back ? block.endName : block.startName))
        mismatch(back ? "復路の起点名「 " : "往路の起点名「 ", first, back ? block.endName : block.startName);
    if (last != (back ? block.startName : block.endName))
        mismatch(back ? "復路の終点名「 " : "往路の終点名「 ", last, back ? block.startName : block.endName);

    syuboHeader(block, run.flag);
    const double known = endHeight - startHeight;
    const double observed = bsSum - fsSum;
    // A closure beyond what the millimetre count holds comes of known heights far outside
    // any survey's range: said naming the route number and the run's two points.
    const double closure = text::checked(observed - known);
    if (!(std::fabs(closure) * 1000 < 2147483647.0))
        throw text::RuntimeError(text::err::Overflow,
                                 text::RuntimeError::describe(text::err::Overflow) + "\n路線番号 [ " +
                                     std::to_string(block.routeNo) + " ] " + (back ? "復路" : "往路") + " [ " + first +
                                     " ] ―→ [ " + last + " ] の閉合差が大きすぎます。既知点の標高と観測値を確かめてください。");
    const int mm = closureMillimetres(closure);
    const std::vector<int> corrections = setupCorrections(mm, setups);

    double h = startHeight, ih = 0;
    size_t setup = 0;
    auto& f = files_[Syubo];
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelReading& r = rows[i];
        const bool isLast = i + 1 == rows.size();
        if (lines_ > 36) {
            f.formFeed();
            syuboHeader(block, run.flag);
        }
        std::optional<double> shownIh, correction;
        if (i == 0) {
            ih = text::checked(r.back + h);
            shownIh = ih;
        } else if (!present(r.back) && r.fore > 0.0001 && !isLast) {
            h = ih - r.fore;
        } else if (present(r.back) || isLast) {
            const int c = setup < corrections.size() ? corrections[setup] : 0;
            h = text::checked(ih - r.fore + c / 1000.0);
            ih = isLast ? 0 : r.back + h;
            shownIh = ih;
            correction = c;
            ++setup;
        } else {
            continue;  // neither sight: not a reading
        }
        const bool blankCode = r.code() == "  ";
        const bool blankDistance = (blankCode && !present(r.distance)) || back || i == 0 || isLast;
        auto num = [](double v, int width) { return present(v) ? Dbl_Format2(v, width, 3) : Space(width); };
        f.line(Space(16) + text::fun_Str_Format::Str_Format(r.station, 15, 0) + (blankDistance ? Space(12) : Dbl_Format2(r.distance, 12, 3)) +
               num(r.back, 9) + (shownIh ? num(*shownIh, 11) : Space(11)) + num(r.fore, 9) +
               (correction ? rightNumber(*correction, 7) : Space(7)) + Dbl_Format2(h, 11, 3) + Space(3) +
               text::fun_Str_Format::Str_Format(r.remark, 15, 0));
        ++lines_;
        const bool blankStation = text::trimmed(r.station).empty();
        if (!(blankStation && (back || !present(r.distance))))
            points.push_back({r, h});
    }
    f.line("              ------------------------------------------------------------------------------");
    f.line("                                       [bs]=" + Dbl_Format(bsSum, 8, 3) + Space(7) + "[fs]=" + Dbl_Format(fsSum, 8, 3));
    f.line("                                                                          閉合点" + Dbl_Format2(endHeight, 10, 3));
    f.line("                                        [bs]-[fs]" + Dbl_Format(observed, 9, 3) + "      辺数" + rightNumber(setups, 4) +
           "  出発点" + Dbl_Format2(startHeight, 10, 3));
    f.line("                                            Dh   " + Dbl_Format(known, 9, 3) + "                 差 Dh " +
           Dbl_Format(known, 9, 3));
    f.line("                                        閉 合 差 " + Dbl_Format(mm / 1000.0, 9, 3));
    f.formFeed();
    return mm / 1000.0;
}

void Computation::seikaHeader()
{
    resultsTableHead(files_[Seika], seikaPage_, "                                            　  縦  断  測  量  成  果  表", routeName_);
    lines_ = 1;
}

void Computation::resultRow(const std::string& name, const std::string& code, double added, double ground,
                            double forward, double back, double mean, const std::string& remark)
{
    const std::optional<double> addedField = code == "  " && !present(added) ? std::nullopt : std::optional(added);
    if (lines_ > 43) {
        files_[Seika].formFeed();
        seikaHeader();
    }
    files_[Seika].line(Space(19) + text::fun_Str_Format::Str_Format(name, 15, 0) + (addedField ? Dbl_Format2(added, 12, 3) : Space(12)) +
                       (present(ground) ? Dbl_Format2(ground, 11, 2) : Space(11)) + heightColumn(presentValue(forward)) +
                       heightColumn(presentValue(back)) + heightColumn(presentValue(mean)) + Space(3) + text::fun_Str_Format::Str_Format(remark, 15, 0));
    const auto pile = chosenPile(forward, back, mean);
    files_[Kekka].line(kekkaSavRow(name, addedField, presentValue(ground), pile));
    files_[Jyudan].line(jyudanRow(name, addedField, presentValue(ground), pile, text::fun_Str_Format::Str_Format(remark, 15, 0)));
    ++lines_;
    if (!name.empty())
        out_.list.push_back(text::fun_Str_Format::Str_Format(name, 15, 0) + differenceText(forward, back, tolerance_));
}

void Computation::run()
{
    files_[Syubo].line();
    files_[Seika].line();
    const RoadprofileData data = readRoadprofileData(site_);
    routeName_ = data.routeName;
    files_[Kekka].line(routeName_);
    files_[Jyudan].line("路線名 : " + routeName_);
    out_.list.push_back(" 縦断測量　計算結果");
    out_.list.push_back("");
    for (const LevelBlock& block : data.blocks) {
        std::vector<Point> points[2];
        double closure[2] = {0, 0};
        int lastFlag = block.lastFlag;
        bool bothRuns = block.lastFlag != 0;
        for (size_t r = 0; r < block.runs.size(); ++r) {
            const LevelRun& run = block.runs[r];
            if (run.rows.size() > static_cast<size_t>(kMaxRows))
                stop("エラー", "データ Over Flow  Max = 5000点");
            if (run.rows.empty()) {
                lastFlag = 0;
                bothRuns = false;
                continue;
            }
            closure[r] = levelRun(block, run, points[r]);
        }
        if (block.runs.size() < 2)
            bothRuns = false;
        const std::string question = "路線番号 ： " + std::to_string(block.routeNo) +
                                     "\n\n[ 計算結果 ]    往路の閉合差 =" + Dbl_Format(closure[0], 7, 3) +
                                     " m\n\n                    復路の閉合差 =" +
                                     (lastFlag == 2 ? Dbl_Format(closure[1], 7, 3) + " m" : std::string(" データ無し")) +
                                     "\n\n\n観測手簿の結果と照合してください。  計算を続ける ?";
        if (!confirm_("縦断計算", question)) {
            out_.abort = 1;
            return;
        }
        if (bothRuns) {
            out_.list.push_back("路線番号 : " + std::to_string(block.routeNo));
            out_.list.push_back("測 点            往復較差    判定");
            out_.list.push_back("                     m");
        } else {
            out_.list.push_back("路線番号 : " + std::to_string(block.routeNo) + " 片道観測");
        }
        seikaHeader();
        double stakeAdded = 0;
        const auto& fwd = points[0];
        for (size_t i = 0; i < fwd.size(); ++i) {
            const LevelReading& r = fwd[i].reading;
            const std::string name = r.name();
            const std::string code = r.code();
            if (name.empty()) {
                resultRow("", "  ", stakeAdded + r.distance, Marume(fwd[i].height, 2), 0, 0, 0, r.remark);
                continue;
            }
            const bool stake = code == "TG" || code == "GT" || code == " G" || code == " T";
            if (stake)
                stakeAdded = r.distance;
            double forward = fwd[i].height, ground = 0;
            if (code == " G") {
                ground = Marume(fwd[i].height, 2);
                forward = 0;
                for (const auto& p : fwd)
                    if (p.reading.name() == name && p.reading.code() == " T") {
                        forward = p.height;
                        break;
                    }
            }
            double back = 0;
            bool matched = false;
            for (const auto& p : points[1])
                if (text::trimmed(p.reading.station) == name) {
                    back = p.height;
                    matched = true;
                    break;
                }
            const double mean = matched && present(forward) && present(back) ? Marume((forward + back) / 2, 3) : 0;
            double added = stakeAdded;
            if (code == "TG" || code == "GT") {
                const double h = matched ? mean : forward;
                ground = std::floor((h + 0.0000000001) * 100) / 100;
                resultRow(name, code, added, ground, forward, back, mean, r.remark);
            } else if (code == "  ") {
                added = 0;
                ground = 0;
                if ((i == 0 || i + 1 == fwd.size()) && matched)
                    forward = back = 0;
                resultRow(name, code, added, ground, forward, back, mean, r.remark);
            } else if (code == " G") {
                resultRow(name, code, added, ground, forward, back, mean, r.remark);
            }
        }
        files_[Seika].formFeed();
        files_[Jyudan].line(",,,,");
        out_.list.push_back("");
    }
    if (data.fault)
        throw *data.fault;
}

}  // namespace

ProfileOutcome ComputeProfile(const std::filesystem::path& siteFolder, int16_t tolerance, const ProfileConfirm& confirm)
{
    site::gs().PageNo = 1;
    return runProfile<Computation>(siteFolder, tolerance, confirm);
}

}  // namespace zv::route::bas_RoadprofileKeisan
