/*
 * Adjusts a horizontal network of distances, fixed direction angles and direction sets by weighted
 * least squares and prints its report. Input rows become observations, both ends of each are
 * matched to known or new points, and linearise turns them into weights P, constant terms L and
 * the sparse design A for the solver. Run drives the order: form the equations, refuse bad input,
 * solve and linearise again until the coordinate corrections are small, ask the user, write the
 * report, then the result files. The unknowns stand as X and Y of each new point, followed by one
 * orientation per direction set.
 */
#include "control/adjust/bas_XYmou_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "control/books/BookTitle.h"
#include "control/files/PointNames.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace zv::control::bas_XYmou_Keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;

constexpr double kNoCoordinates = 0.0001;   // a known point with |X| + |Y| below this has none
// A distance below this, a negative one included, counts as not measured.
constexpr double kNoDistance = 0.000001;
constexpr const char* kTitle = "Ｘ   Ｙ   網   平   均   計   算";
constexpr const char* kIdeographicSpace = "\u3000";

std::string ideographic(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kIdeographicSpace;
    return s;
}

// The trimmed text right-aligned in a field of `n` characters (a longer text keeps its
// first n characters).
std::string rset(const std::string& textIn, int n) {
    const std::string t = text::trimmed(textIn);
    std::string out;
    int count = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        // Counts characters, not bytes: a byte of the form 10xxxxxx continues a UTF-8 character
        // and is copied uncounted, so the cut at n characters never splits one.
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
            if (count == n) break;
            ++count;
        }
        out += t[i];
    }
    return text::Space(n - count) + out;
}
std::string rset(long value, int n) { return rset(std::to_string(value), n); }

// Blanks to centre a text: 61 less half its display width, halves to the even number.

// A report line is built part by part in one buffer (a book of a large network has some
// ten thousand rows): a run of blanks, or a text.
struct Blanks {
    int n;
};
void appendPart(std::string& s, Blanks b) { s.append(static_cast<size_t>(std::max(b.n, 0)), ' '); }
void appendPart(std::string& s, std::string_view t) { s.append(t); }
// A number as Dbl_Format (grouped) or Dbl_Format2 (plain) sets it into its columns, its
// digits written straight into the row.
struct Grouped {
    double value;
    int width, decimals;
};
struct Plain {
    double value;
    int width, decimals;
};
void appendPart(std::string& s, Grouped g) { calc::fun_Dbl_Format::appendDbl_Format(s, g.value, g.width, g.decimals); }
void appendPart(std::string& s, Plain p) { calc::fun_Dbl_Format2::appendDbl_Format2(s, p.value, p.width, p.decimals); }

// A whole number right-aligned in `n` columns, its first n characters when longer: rset
// of its digits, without the texts on the way (a book prints some ten thousand angles).
void appendRight(std::string& s, long value, int n) {
    // A 64-bit value takes at most 20 characters with its sign, so to_chars has room for it.
    char digits[24];
    const int length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length < n) s.append(static_cast<size_t>(n - length), ' ');
    s.append(digits, static_cast<size_t>(std::clamp(length, 0, std::max(n, 0))));
}

// A whole number right-aligned in its columns, as appendRight sets it.
struct Right {
    long value;
    int n;
};
void appendPart(std::string& s, Right r) { appendRight(s, r.value, r.n); }

// A packed d.mmss angle as degrees R3, minutes R3 and seconds F(6, 2).
struct Angle {
    double packed;
};
void appendPart(std::string& s, Angle a) {
    const auto h = calc::sub_Hr::Hr(a.packed);
    appendRight(s, h.D, 3);
    appendRight(s, h.M, 3);
    calc::fun_Dbl_Format::appendDbl_Format(s, h.S, 6, 2);
}
std::string dms(double packed) {
    std::string s;
    appendPart(s, Angle{packed});
    return s;
}

// A difference of directions in degrees brought into [-180, 180].
double wrapped(double d) {
    // One turn at most is taken off or added, so the input has to lie within [-540, 540]: 350
    // becomes -10 and -190 becomes 170.
    if (d < -180) return d + 360;
    if (d > 180) return d - 360;
    return d;
}

bool isUndetermined(int k, const std::vector<int>& missing) {
    return std::find(missing.begin(), missing.end(), k) != missing.end();
}

// ---- the run ---------------------------------------------------------------------------

class Run {
public:
    Run(const std::filesystem::path& site, const Settings& s, const Hooks& h) : site_(site), settings_(s), hooks_(h) {}

    // Returns 0 only after the report and both result files are written. An early end returns 1,
    // with a Stop where the user is to see a message box and without one where the list or the
    // user's own answer says enough.
    RunResult run() {
        auto& g = site::gs();
        g.PageNo = 1;
        limits_ = limitsOf(settings_.gradeCode);
        // Grade 5 has no limits of its own: limitsOf gives it those of grade 1, and this note
        // tells the user so ahead of the results.
        if (settings_.gradeCode == 5) {
            add("");
            add("「等級以外の計算」は便宜上１級基準点測量の");
            add(ideographic(10) + "制限で判定しています。");
            add("");
        }
        const auto data = bas_T_GenmituData::readRigorousData(site_);
        g.AreaNo = static_cast<int16_t>(data.areaNo);
        Formed formed = formEquations(data);
        // The results heading is left out when the point tables themselves stopped the forming.
        // rfind at position 0 is a starts-with test on the stop text, so the wording of the
        // observation overflow in formEquations must keep this beginning.
        const bool pointsRead = !formed.stop || formed.stop->text.rfind("観測データ", 0) == 0;
        if (pointsRead) {
            add("");
            add("[1].ＸＹ網平均計算結果");
            add("");
        }
        for (const UnknownName& u : formed.unknownNames) ListUnknownStation(u.section, u.name);
        for (const auto& [from, to] : formed.zeroDistances) ListZeroDistance(from, to);
        if (formed.stop) return {1, formed.stop};
        eq_ = std::move(formed.equations);
        // Without observations there is nothing to solve. If zero distances were listed, the input
        // was not empty but faulty, and the data error below is reported instead.
        if (eq_.observations.empty() && !listed_) {
            add("     計算されませんでした。");
            return {1, std::nullopt};
        }
        // Must come before the equations are used: with unknown names formEquations returns ahead
        // of linearise, and P, L and A are not filled.
        if (listed_) return dataError();

        // Unknowns that no weighted observation touches are found cheaply in the sparse columns
        // before solving. Those that are touched but still not fixed are looked for below, once
        // the solver reports a division by zero.
        if (auto unreached = unreachedUnknowns(eq_); !unreached.empty()) return undeterminedError(unreached);
        try {
            solve();
        } catch (const text::RuntimeError& e) {
            // Only a division by zero is taken as a sign of free unknowns. If the closer check
            // then finds none, the original fault is passed on unchanged.
            if (e.number() != text::err::DivisionByZero) throw;
            auto undetermined = undeterminedUnknowns(eq_);
            if (undetermined.empty()) throw;
            return undeterminedError(undetermined);
        }

        // Asked before the iteration as well as after it, so a gross error already visible in the
        // first solution is reported with its observation and not as a network that fails to
        // converge.
        refuseUnroundableM0();
        if (auto refused = solveToConvergence()) return *refused;
        refuseUnroundableM0();
        // The rounded value is for showing; the judgement uses the unrounded one. With a limit of
        // 10, an m0 of 10.004 reads as 10 and still fails.
        const double m0r = calc::sub_Marume::Marume(sol_.m0, 2);
        const std::string judgement = sol_.m0 <= limits_.m0 ? "◯" : "×";
        add(" 単位重量の標準偏差(m0)= ± " + text::plainNumber(m0r) + "″");
        add(text::Space(34) + "判定：" + judgement);
        // Declining here or at the administrator question below ends the run before a report or
        // result file is touched. A hook that is not set counts as consent.
        if (hooks_.ask && !hooks_.ask("単位重量の標準偏差(m0)= ± " + text::plainNumber(m0r) + "″ 判定：" + judgement +
                                          "   計算を続ける ？",
                                      "ＸＹ網平均計算"))
            return {1, std::nullopt};

        std::string organisation, administrator;
        if (hooks_.administrator && !hooks_.administrator(organisation, administrator)) return {1, std::nullopt};
        writeReport(organisation, administrator);
        // Follows the report because the head of the adjusted points takes the global page number
        // as it stands once the report is written.
        writeResultFiles(m0r);
        return {0, std::nullopt};
    }

private:
    void add(const std::string& line) {
        if (hooks_.addLine) hooks_.addLine(line);
    }

    // The line of its parts converted once, for the heads a table repeats on every page.
    template <typename... Parts>
    text::TextWriter::Prepared prepared(const Parts&... parts) {
        return text::TextWriter::Prepared(row(parts...));
    }

    // The line of its parts in the row buffer, valid until the next row.
    template <typename... Parts>
    const std::string& row(const Parts&... parts) {
        // The buffer is emptied before the parts are appended, so no part may refer to row_
        // itself.
        row_.clear();
        (appendPart(row_, parts), ...);
        return row_;
    }

    // The first unknown name clears the display and prints the head, later ones add a line each.
    // listed_ also tells run() that the input is to be refused.
    void ListUnknownStation(Section section, const std::string& name) {
        if (!listed_) {
            if (hooks_.clearList) hooks_.clearList();
            for (const char* l : {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点・新点データのいずれにも",
                                  "該当しません。", ""})
                add(l);
            listed_ = true;
        }
        const char* head = section == Section::Distance ? "        測距データ "
                           : section == Section::Fixed  ? "        固定データ "
                                                        : "        測角データ ";
        add(head + routeName10(name));
    }

    void ListZeroDistance(const std::string& from, const std::string& to) {
        // The subhead for zero distances is printed once. The display is cleared only if no
        // unknown name has opened the list, so both groups end up in one list under one title.
        if (!zeroListed_) {
            if (!listed_) {
                if (hooks_.clearList) hooks_.clearList();
                add("");
                add("        **  データエラーリスト  **");
            }
            for (const char* l : {"", " 下記の測距データは、距離が 0 です。", ""}) add(l);
            listed_ = zeroListed_ = true;
        }
        add("        測距データ " + routeName10(from) + " " + routeName10(to));
    }

    RunResult dataError() {
        add("");
        add(" データを再チェックしてください。");
        return {1, Stop{"ＸＹ網 データエラー", "「計算過程表示」を参照してください。"}};
    }

    // The observations leave some unknowns free: the same list and box as unknown names.
    RunResult undeterminedError(const std::vector<std::string>& lines) {
        if (hooks_.clearList) hooks_.clearList();
        for (const char* l : {"", "        **  データエラーリスト  **", "", " 下記の測点は、観測が足りないため",
                              "位置（方向）が定まりません。", ""})
            add(l);
        for (const auto& l : lines) add(l);
        return dataError();
    }

    void solve() {
        // Only the last solution's standard deviations are printed: one whose corrections
        // say the network is solved again takes none.
        const std::size_t points = eq_.fresh.size();
        const auto last = [points](const Eigen::VectorXd& x) { return largestCorrection(x, points) <= kConvergence; };
        // One ordering object is created for the run and handed to each of its solutions.
        if (!ordering_) ordering_ = calc::sub_Matrix::newOrdering();
        auto solveOnce = [&](const calc::sub_Matrix::Repeat& repeat) {
            return hooks_.solve ? hooks_.solve(eq_.P, eq_.L, eq_.A, repeat) : calc::sub_Matrix::Matrix(eq_.P, eq_.L, eq_.A, {}, repeat);
        };
        auto result = solveOnce({last, ordering_});
        // adjusted() reads a standard deviation for each coordinate of the final solution. If the
        // corrections are small enough but the deviations did not come along, the same equations
        // are solved once more without the condition.
        if (last(result.X) && result.sqrtQ.size() != result.X.size()) result = solveOnce({{}, ordering_});
        sol_.x = result.X;
        sol_.v = result.V;
        sol_.sqrtQ = result.sqrtQ;
        sol_.pvv = result.pvv;
        const int n = static_cast<int>(eq_.observations.size()), m = eq_.unknowns();
        // Example: 20 observations, 14 unknowns and pvv 150 give sqrt(150 / 6) = 5. Without
        // surplus observations there is nothing to estimate from, so m0 is 0 and the deviations of
        // the points come out 0 with it.
        sol_.m0 = n > m ? text::checkedSqrt(text::checkedDiv(result.pvv, n - m)) : 0.0;
        for (double value : {sol_.m0, sol_.pvv}) text::checked(value);
    }

    // The linear terms carry a correction of metres only roughly: while one exceeds
    // kConvergence the equations are formed again about the corrected coordinates and solved
    // again. A network whose first corrections are below it is solved once. The approximate
    // positions as typed stay for the books.
    std::optional<RunResult> solveToConvergence() {
        approximations_ = eq_.fresh;
        // Kept from the first linearisation, since linearise overwrites setOrientations each time
        // and orientationCorrection needs the first values to measure from.
        firstOrientations_ = eq_.setOrientations;
        solutions_ = 1;
        // Written as a negated comparison so that a NaN correction counts as not converged; with >
        // in its place the loop would end on it.
        while (!(largestCorrection() <= kConvergence)) {
            // solutions_ includes the first solution made in run(), so at most kMaxSolutions - 1
            // more are tried here.
            if (solutions_ == kMaxSolutions) return notConverging();
            for (size_t j = 0; j < eq_.fresh.size(); ++j) {
                // Entries 2j and 2j + 1 are X and Y of new point j, for example 6 and 7 for j = 3.
                // The corrections of the last, accepted solution are not added here but in
                // adjusted(); adding them in both places would count them twice.
                eq_.fresh[j].X += sol_.x(static_cast<Eigen::Index>(2 * j));
                eq_.fresh[j].Y += sol_.x(static_cast<Eigen::Index>(2 * j + 1));
            }
            try {
                linearise(eq_);
                solve();
            } catch (const text::RuntimeError&) {
                // Points run together or off without end: the solution diverges.
                return notConverging();
            }
            ++solutions_;
        }
        return std::nullopt;
    }

    double largestCorrection() const { return largestCorrection(sol_.x, eq_.fresh.size()); }
    static double largestCorrection(const Eigen::VectorXd& x, std::size_t points) {
        // The orientation corrections behind the coordinates are left out: they are seconds, while
        // kConvergence is a length.
        const auto coordinates = static_cast<Eigen::Index>(2 * points);
        // A network without new points counts as converged at once. The test is also needed
        // because maxCoeff must not be called on an empty vector.
        return coordinates == 0 ? 0.0 : x.head(coordinates).cwiseAbs().maxCoeff();
    }

    RunResult notConverging() {
        // The number of solutions in the message follows the constant, but the 0.1mm is plain text
        // and has to be changed by hand along with kConvergence.
        const std::string times = std::to_string(kMaxSolutions);
        add("");
        add(" 網平均計算が収束しません。" + times + " 回計算しても座標の補正量が 0.1mm を超えます。");
        add(" 観測値と新点の座標近似値を確かめてください。");
        return {1, Stop{"ＸＹ網 データエラー", "網平均計算が " + times + " 回の計算で収束しません。観測値と新点の座標近似値を確かめてください。"}};
    }

    // The orientation correction of a set from the orientation the approximate positions
    // give, seconds.
    double orientationCorrection(int set) const {
        // The last solution corrects the orientation of its own linearisation, so the drift since
        // the first one is added in seconds. Example: first 359.9999, last 0.0001 and x = 0.1 give
        // a difference of -359.9998, wrapped to 0.0002 degrees or 0.72, and 0.82 in all.
        const double x = sol_.x(static_cast<Eigen::Index>(2 * eq_.fresh.size()) + set);
        if (solutions_ == 1) return x;
        const auto k = static_cast<size_t>(set);
        return x + 3600 * wrapped(eq_.setOrientations[k] - firstOrientations_[k]);
    }

    // The unit-weight deviation is rounded for the question, the report and the deviation
    // file in 32 bits: one beyond them comes of an observation far from what the approximate
    // positions give (a distance or direction typed wrong), said naming the observation
    // farthest from them (the largest weighted constant term: the adjustment spreads such
    // an error over the residuals of its neighbours) before any file is begun, never the
    // bare overflow.
    void refuseUnroundableM0() const {
        constexpr double kRoundable = 2147483648.0;
        if (sol_.m0 < kRoundable) return;
        Eigen::Index worst = 0;
        // Starts below zero so that the first observation is taken even if its weighted term is 0.
        double largest = -1;
        for (Eigen::Index i = 0; i < eq_.L.size(); ++i) {
            // Multiplying by the root of the weight puts distances and directions on one scale: a
            // term of 40 with weight 0.25 counts as 20 and loses to a term of 30 with weight 1.
            const double weighted = std::fabs(eq_.L(i)) * std::sqrt(std::fabs(eq_.P(i)));
            if (weighted > largest) {
                largest = weighted;
                worst = i;
            }
        }
        const Observation& o = eq_.observations[static_cast<size_t>(worst)];
        const char* section = o.section == Section::Distance ? "測距データ" : o.section == Section::Fixed ? "固定データ" : "測角データ";
        throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) +
                                                          "\n単位重量の標準偏差(m0)が大きすぎます。座標近似値から最も離れた観測は " +
                                                          section + " " + o.from + " - " + o.to +
                                                          " です。観測値と新点の座標近似値を確かめてください。");
    }

    // The texts the books print of a station: its name right-aligned and left-aligned in
    // 10 columns and its second name in 10, made once a station.
    struct StationTexts {
        std::string name, right, left, second;
    };
    static StationTexts textsOf(const std::string& name, const std::string& second) {
        return {name, rset(name, 10), Name10(name), Name10(second)};
    }
    // The texts of one end of observation i: its station was found when the equations were
    // formed, so no name is looked up again (an observation that spells the name otherwise
    // prints its own spelling).
    const StationTexts& endTexts(size_t i, bool from) {
        const Observation& o = eq_.observations[i];
        const Equations::End& end = from ? eq_.ends[i].first : eq_.ends[i].second;
        const StationTexts& t = end.fresh ? freshTexts_[end.index] : knownTexts_[end.index];
        const std::string& name = from ? o.from : o.to;
        if (name == t.name) return t;
        // Each end has a buffer of its own, so a caller can hold the texts of both ends of one
        // observation together. The next differing spelling at the same end overwrites them.
        StationTexts& own = from ? ownFrom_ : ownTo_;
        own = {name, rset(name, 10), Name10(name), t.second};
        return own;
    }

    void pageHead(text::TextWriter& out) { site::sub_PageSokutiPrint::PageSokutiPrint(out, eq_.zone); }
    static void title(text::TextWriter& out) {
        out.line(text::Space(45) + kTitle);
        out.line();
    }
    static void formFeed(text::TextWriter& out) { out.line("\f"); }
    static void empty(text::TextWriter& out, int n) {
        for (int i = 0; i < n; ++i) out.line();
    }

    void cover(text::TextWriter& out, const std::string& organisation, const std::string& administrator) {
        const auto& a = eq_.accuracies;
        empty(out, 4);
        title(out);
        out.line(text::Space(52) + "( 観 測 方 程 式 )");
        empty(out, 2);
        out.line(eq_.zone != 0 ? text::Space(56) + "世界測地系" : "");
        empty(out, 3);
        out.line(text::Space(49) + "平 面 直 角 座 標 系" + text::Space(4) + std::to_string(eq_.zone));
        empty(out, 4);
        out.line(centredTitle(settings_.workName));
        empty(out, 3);
        out.line(text::Space(30) + ideographic(8) + text::Space(8) + ideographic(2) + text::Space(17) + ideographic(1) + text::Space(2) + "″");
        out.line(text::Space(41) + "単位重量当たりの観測の標準偏差" + text::Space(1) + Dbl_Format(sol_.m0, 10, 2));
        empty(out, 3);
        out.line(text::Space(29) + "重量計算の要素");
        out.line(text::Space(30) + ideographic(8) + text::Space(4) + ideographic(1) + text::Space(3) + "″" + text::Space(13) + "cm" + text::Space(13) +
                 "×10^-6");
        out.line(text::Space(30) + ideographic(8) + text::Space(2) + "mt =" + Dbl_Format(a.mt, 6, 2) + "     ms =" + Dbl_Format(a.ms, 6, 2) +
                 "     γ =" + Dbl_Format(a.gamma, 6, 2));
        empty(out, 4);
        // The date is packed like an angle, with the year before the point and two digits each for
        // month and day: 31.0412 prints as 31. 4.12.
        const auto date = calc::sub_Hr::Hr(settings_.calcDate);
        out.line(text::Space(48) + "計算年月日" + text::Space(6) + rset(date.D, 4) + "." + rset(date.M, 2) + "." + rset(date.Sr, 2));
        empty(out, 8);
        out.line(centredTitle(organisation));
        out.line(centredTitle(administrator));
        formFeed(out);
    }

    // A table section: its head again on a new page when the counter passes the limit.
    struct Table {
        text::TextWriter& out;
        // The heads capture local variables of the method that builds the table by reference, so a
        // Table must not outlive that method.
        std::function<void()> head;
        int limit;
        int counter = 1;
        void start() {
            head();
            counter = 1;
        }
        void test() {
            // Callers test before a row and raise the counter after it. With a limit of 22 the
            // counter stands at 23 after 22 rows, so row 23 opens the new page.
            if (counter > limit) {
                formFeed(out);
                start();
            }
        }
    };

    void knownPoints(text::TextWriter& out) {
        const text::TextWriter::Prepared title = prepared(Blanks{43}, "既 知 点 の 座 標  ( 入 力 デ ー タ )");
        const text::TextWriter::Prepared columns = prepared(Blanks{39}, "測 点 名              Ｘ 座 標           Ｙ 座 標");
        const text::TextWriter::Prepared units = prepared(Blanks{66}, "m", Blanks{18}, "m");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                    out.line(units);
                },
                22};
        t.start();
        for (const Station& s : eq_.known) {
            t.test();
            // The flag is set when formEquations finds the point at an end of an observation.
            // Unused known points are missing from this table only; writeResultFiles still stores
            // them.
            if (!s.used) continue;
            out.line(text::Space(25) + rset(s.name, 10) + "  ( " + Name10(s.second) + " )     " + Dbl_Format(s.X, 14, 3) + "     " +
                     Dbl_Format(s.Y, 14, 3));
            out.line();
            ++t.counter;
        }
        formFeed(out);
    }

    void approximatePoints(text::TextWriter& out) {
        const text::TextWriter::Prepared title = prepared(Blanks{40}, "新 点 の 座 標 近 似 値  ( 入 力 デ ー タ )");
        const text::TextWriter::Prepared columns = prepared(Blanks{39}, "測 点 名           Ｘ座標近似値        Ｙ座標近似値");
        const text::TextWriter::Prepared units = prepared(Blanks{66}, "m", Blanks{18}, "m");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                    out.line(units);
                },
                22};
        t.start();
        for (size_t j = 0; j < approximations_.size(); ++j) {
            // Taken from the saved copy, because eq_.fresh has moved by the corrections if the
            // network was solved more than once. Both lists keep the same order, so j also fits
            // freshTexts_.
            const Station& s = approximations_[j];
            t.test();
            out.line(row(Blanks{25}, freshTexts_[j].right, "  ( ", freshTexts_[j].second, " )     ", Grouped{s.X, 14, 3}, "     ",
                         Grouped{s.Y, 14, 3}));
            out.line();
            ++t.counter;
        }
        formFeed(out);
    }

    std::string mark(double residual, double limit) const {
        // Has to come before the comparison: for grades that are not judged, limitsOf may hold 0,
        // which would mark nearly every residual as failed.
        if (!residualsJudged(settings_.gradeCode)) return "     --";
        return std::fabs(residual) <= limit ? "     ◯" : "     ×";
    }

    void distances(text::TextWriter& out) {
        if (eq_.distances == 0) return;
        add("");
        add("");
        add(" 測定距離の偏差            m       判定");
        const text::TextWriter::Prepared title = prepared(Blanks{46}, "測 定 距 離 と 偏 差（ 残 差 ）");
        const text::TextWriter::Prepared columns = prepared(Blanks{27}, "測 点 名                  測 点 名    測定距離（球面） 偏差（残差）  重 量");
        const text::TextWriter::Prepared units = prepared(Blanks{75}, "m", Blanks{10}, "m");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                    out.line(units);
                },
                22};
        t.start();
        for (size_t i = 0; i < eq_.observations.size(); ++i) {
            const Observation& o = eq_.observations[i];
            if (o.section != Section::Distance) continue;
            // Distance residuals come out of the solution in seconds, as linearise scales those
            // rows by kRho over the length. This brings them back to metres: with about 206265
            // seconds in a radian, 4.125 over 500 m is 0.010 m.
            const double vd = sol_.v(static_cast<Eigen::Index>(i)) / kRho * o.value;
            t.test();
            const StationTexts &a = endTexts(i, true), &b = endTexts(i, false);
            // One rounded text serves the report and the display, while mark judges the unrounded
            // residual.
            const std::string residual = Dbl_Format(vd, 8, 3);
            out.line(row(Blanks{13}, a.right, "  ( ", a.second, " )", b.right, "  ( ", b.second, " )    ", Grouped{o.value, 10, 3},
                         Blanks{3}, residual, Blanks{3}, Grouped{eq_.P(static_cast<Eigen::Index>(i)), 8, 3}));
            out.line();
            ++t.counter;
            add(row(" ", a.left, " ", b.left, " ", residual, mark(vd, limits_.distance)));
        }
        formFeed(out);
    }

    void fixedDirections(text::TextWriter& out) {
        if (eq_.fixed == 0) return;
        const text::TextWriter::Prepared title = prepared(Blanks{37}, "固 定 し た 方 向 角 と 重 量（ 入 力 デ ー タ ）");
        const text::TextWriter::Prepared columns = prepared(Blanks{26}, "測 点 名                  測 点 名         方 向 角     偏差（残差）    重 量");
        const text::TextWriter::Prepared units = prepared(Blanks{70}, "° ′ ″", Blanks{9}, "″");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                    out.line(units);
                },
                22};
        t.start();
        for (size_t i = 0; i < eq_.observations.size(); ++i) {
            const Observation& o = eq_.observations[i];
            // Rows of this section are printed with residual and weight but are neither judged nor
            // sent to the display list.
            if (o.section != Section::Fixed) continue;
            t.test();
            const StationTexts &a = endTexts(i, true), &b = endTexts(i, false);
            out.line(text::Space(12) + a.right + "  ( " + a.second + " )" + b.right + "  ( " + b.second +
                     " )   " + dms(o.value) + text::Space(4) + Dbl_Format(sol_.v(static_cast<Eigen::Index>(i)), 8, 3) + text::Space(3) +
                     Dbl_Format(eq_.P(static_cast<Eigen::Index>(i)), 8, 3));
            out.line();
            ++t.counter;
        }
        formFeed(out);
    }

    void horizontalDirections(text::TextWriter& out) {
        if (eq_.directions == 0) return;
        add("");
        add("");
        add(" 水平観測角の偏差          ″      判定");
        const text::TextWriter::Prepared title = prepared(Blanks{45}, "水 平 観 測 角 と 偏 差（ 残 差 ）");
        const text::TextWriter::Prepared columns = prepared(Blanks{36}, "測 点 名                   観  測  角         偏差（残差）");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                },
                38};
        t.start();
        for (size_t i = 0; i < eq_.observations.size(); ++i) {
            const Observation& o = eq_.observations[i];
            if (o.section != Section::Direction) continue;
            const double v = sol_.v(static_cast<Eigen::Index>(i));
            // A station block heads every set; it is never split from its first direction.
            if (o.firstOfSet) {
                t.test();
                empty(out, 2);
                const StationTexts& a = endTexts(i, true);
                out.text(row(Blanks{22}, a.right, "  ( ", a.second, " )", Blanks{39}));
                out.line(seconds_);
                out.text(orientationCorrectionHead_);
                out.line(row(Plain{orientationCorrection(o.set), 10, 3}));
                out.line(directionUnits_);
                // The block takes five lines: two blank ones, the station, the orientation
                // correction and the units. The limit is tested only here, so a set runs on past
                // it. With four directions a set adds 9, the counter goes 1, 10, 19, 28, 37, 46,
                // and the sixth set starts a new page.
                t.counter += 5;
            }
            const StationTexts& b = endTexts(i, false);
            const std::string residual = Dbl_Format2(v, 9, 3);
            out.line(row(Blanks{22}, b.right, "  ( ", b.second, " )", Blanks{13}, Angle{o.value}, Blanks{9}, residual));
            ++t.counter;
            add(row(" ", endTexts(i, true).left, " ", b.left, residual, mark(v, limits_.angle)));
        }
        formFeed(out);
    }

    struct Adjusted {
        // X and Y are the final position, dx and dy its offset from the typed one, sx and sy the
        // standard deviations of the coordinates, and sp the two combined. shift and bearing give
        // the length and direction of the offset.
        double X, Y, dx, dy, sx, sy, sp, shift;
        long bearing;
    };
    Adjusted adjusted(size_t j) const {
        const auto k = static_cast<Eigen::Index>(2 * j);
        Adjusted a{};
        a.dx = sol_.x(k);
        a.dy = sol_.x(k + 1);
        // eq_.fresh holds the position the last linearisation was made about, so the corrections
        // of that last solution are still to be added, exactly once.
        a.X = eq_.fresh[j].X + a.dx;
        a.Y = eq_.fresh[j].Y + a.dy;
        if (solutions_ > 1) {   // the shift from the approximate position as typed
            a.dx = a.X - approximations_[j].X;
            a.dy = a.Y - approximations_[j].Y;
        }
        a.sx = sol_.m0 * sol_.sqrtQ(k);
        a.sy = sol_.m0 * sol_.sqrtQ(k + 1);
        // Example: 0.03 in X and 0.04 in Y give 0.05, the figure that newPoints judges and the
        // deviation file stores.
        a.sp = std::sqrt(a.sx * a.sx + a.sy * a.sy);
        const auto g = calc::sub_Gyaku::Gyaku(a.dx, a.dy);
        a.shift = std::sqrt(a.dx * a.dx + a.dy * a.dy);
        // Rounded to whole degrees with halves going up: 44.5 gives 45, and 359.7 gives 360, not
        // 0.
        a.bearing = static_cast<long>(std::floor(g.T + 0.5));
        return a;
    }

    void newPoints(text::TextWriter& out) {
        add("");
        add("");
        add(" 新点位置の標準偏差        m       判定");
        const text::TextWriter::Prepared title = prepared(Blanks{51}, "新 点 の 計 算 結 果");
        const text::TextWriter::Prepared columns = prepared(Blanks{44}, "座    標        座    標       偏  差     標  準      変  動");
        const text::TextWriter::Prepared secondColumns =
            prepared(Blanks{23}, "測 点 名             近 似 値        最 確 値      （残差）    偏  差       ﾍﾞｸﾄﾙ");
        const text::TextWriter::Prepared units =
            prepared(Blanks{49}, "m", Blanks{15}, "m", Blanks{11}, "m", Blanks{10}, "m", Blanks{10}, "m", Blanks{3}, "°");
        Table t{out, [&] {
                    pageHead(out);
                    out.line(title);
                    empty(out, 2);
                    out.line(columns);
                    out.line(secondColumns);
                    out.line(units);
                },
                11};
        t.start();
        // A point takes four lines here, against two for a row of the coordinate tables, so the
        // limit of 11 fills the same 44 lines as their 22.
        for (size_t j = 0; j < eq_.fresh.size(); ++j) {
            const Station& s = approximations_[j];
            const Adjusted a = adjusted(j);
            t.test();
            const StationTexts& names = freshTexts_[j];
            const std::string sp = Dbl_Format(a.sp, 8, 3);
            out.line(row(Blanks{9}, names.right, "  ( ", names.second, " )   X", Grouped{s.X, 14, 3}, Blanks{2}, Grouped{a.X, 14, 3},
                         Blanks{4}, Grouped{a.dx, 8, 3}, Blanks{3}, Grouped{a.sx, 8, 3}, Blanks{6}, Right{a.bearing, 5}));
            out.line(row(Blanks{38}, "Y", Grouped{s.Y, 14, 3}, Blanks{2}, Grouped{a.Y, 14, 3}, Blanks{4}, Grouped{a.dy, 8, 3},
                         Blanks{3}, Grouped{a.sy, 8, 3}, Blanks{3}, Grouped{a.shift, 8, 3}));
            out.line(row(Blanks{84}, sp));
            out.line();
            ++t.counter;
            // Unlike the residuals, the position deviation is judged for every grade, against one
            // fixed limit.
            add(row(Blanks{12}, names.left, " ", sp, a.sp <= kSigmaLimit ? "     ◯" : "     ×"));
        }
    }

    void endPage(text::TextWriter& out) {
        // newPoints ends without a form feed, so this one closes its last page. A report without
        // the end page stops right after the last new point.
        formFeed(out);
        pageHead(out);
        title(out);
        empty(out, 6);
        out.line(centredTitle(settings_.workName));
        empty(out, 3);
        out.line(text::Space(85) + "***  END  ***");
    }

    void writeReport(const std::string& organisation, const std::string& administrator) {
        const auto path = text::sitePath(site_, reportFileFor(settings_.runMode));
        // The old report goes first, so a failure while writing cannot leave an earlier one
        // standing complete under the same name.
        text::removeFile(path);
        text::TextWriter out(path);
        // Both lists must be complete and in the order of eq_ before the tables start: endTexts
        // picks from them by the stored index and returns references, which a later push_back
        // could invalidate.
        for (const Station& st : eq_.known) knownTexts_.push_back(textsOf(st.name, st.second));
        for (const Station& st : eq_.fresh) freshTexts_.push_back(textsOf(st.name, st.second));
        cover(out, organisation, administrator);
        knownPoints(out);
        approximatePoints(out);
        distances(out);
        fixedDirections(out);
        horizontalDirections(out);
        newPoints(out);
        if (endsWithEndPage(eq_.zone, settings_.gradeCode)) endPage(out);
        out.close();
    }

    void writeResultFiles(double m0r) {
        const auto& g = site::gs();
        AdjustedPoints points;
        points.header = AdjustedPointHeader::of(eq_.zone, g.PageNo, static_cast<int>(eq_.known.size()),
                                                static_cast<int>(eq_.fresh.size()), settings_.gradeCode);
        // All known points are stored, used or not, to agree with the count in the head. The last
        // two values are marked as not computed; the geoid step rewrites the height afterwards.
        for (const Station& s : eq_.known) points.known.push_back({s.name, s.second, s.X, s.Y, kNotComputed, kNotComputed});
        RigorousDeviations deviations;
        // Rounds the two-decimal figure shown to the user to one decimal, not the raw m0. The
        // limit beside it is the one the judgement used.
        deviations.header = {"", calc::sub_Marume::Marume(m0r, 1), limits_.m0, 0, 0};
        for (size_t j = 0; j < eq_.fresh.size(); ++j) {
            const Adjusted a = adjusted(j);
            points.fresh.push_back({eq_.fresh[j].name, eq_.fresh[j].second, a.X, a.Y, kNotComputed, kNotComputed});
            deviations.records.push_back({eq_.fresh[j].name, a.sp, kSigmaLimit, 0, 0});
        }
        // The deviations go first, so an exception while writing them leaves the adjusted points
        // file as it was.
        writeRigorousDeviations(site_, deviations);
        writeAdjustedPoints(site_, points);
    }

    std::filesystem::path site_;
    Settings settings_;
    Hooks hooks_;
    GradeLimits limits_;
    // Not constant during a run: fresh, setOrientations, P, L and A change with each further
    // solution.
    Equations eq_;
    // Belongs to the positions now in eq_.fresh; its corrections mean nothing against the typed
    // ones once solutions_ is above 1.
    Solution sol_;
    std::vector<Station> approximations_;   // the new points as typed
    // Orientation of each set in degrees, as the typed positions gave it.
    std::vector<double> firstOrientations_;
    std::shared_ptr<calc::sub_Matrix::Ordering> ordering_;   // of the normal matrix, solution to solution
    std::vector<StationTexts> knownTexts_, freshTexts_;
    std::string row_;
    StationTexts ownFrom_, ownTo_;
    // The parts of a station block of the directions that every block repeats.
    const text::TextWriter::Prepared seconds_{"″"};
    const text::TextWriter::Prepared orientationCorrectionHead_{std::string(78, ' ') + "ΔZ"};
    const text::TextWriter::Prepared directionUnits_{std::string(64, ' ') + "° ′ ″" + std::string(15, ' ') + "″"};
    int solutions_ = 1;
    // Set once an error list is open, which both stops a second clearing of the display and makes
    // run() end with a data error.
    bool listed_ = false;
    bool zeroListed_ = false;
};

}  // namespace

// Reads the global state once, so that the run itself takes its settings as a value. The list
// fills Settings by position and must keep the order of its members.
Settings programSettings() {
    const auto& g = site::gs();
    return {g.GradeCode, text::Val(g.CalcDate), g.WorkName, g.SolutionMode};
}

const char* reportFileFor(int runMode) { return runMode == 2 || runMode == 12 ? kFreeNetReportFile : kReportFile; }

// Only grades 1, 2 and 5 get their distance and angle limits compared, since mark returns early
// for the others. For those only the m0 limit has an effect, so the zeros in their rows are never
// used as limits.
GradeLimits limitsOf(int gradeCode) {
    switch (gradeCode) {
    case 1:
    case 5: return {12, 0.08, 10};
    case 2: return {15, 0.10, 12};
    case 3: return {0, 0, 15};
    case 4: return {0, 0, 20};
    case 20: return {0, 0.10, 15};
    default: return {0, 0.10, 20};
    }
}

bool residualsJudged(int gradeCode) { return gradeCode == 1 || gradeCode == 2 || gradeCode == 5; }

// The end page is dropped only if both conditions hold, a zone other than 0 and one of these four
// grades: zone 9 with grade 1 has none, zone 0 with grade 1 and zone 9 with grade 3 have one.
bool endsWithEndPage(int zone, int gradeCode) {
    return zone == 0 || !(gradeCode == 1 || gradeCode == 2 || gradeCode == 5 || gradeCode == 20);
}

ObservationList readObservations(const bas_T_GenmituData::RigorousData& data) {
    // Distances, fixed directions, then the station sets of the horizontal directions (a
    // set opens at its station line and ends at a line without a target; a station line
    // without a station ends the data).
    ObservationList e;
    // Adds an observation or, at the limit, raises overflow and returns false, whereupon the
    // reader stops at once. The list is incomplete then, and formEquations gives it up.
    auto take = [&](Observation o) {
        if (e.observations.size() == kMaxObservations) {
            e.overflow = true;
            return false;
        }
        e.observations.push_back(std::move(o));
        return true;
    };
    for (const auto& d : data.distances) {
        if (d.distance < kNoDistance) {
            // A row naming both points is an observation whose distance is missing or 0:
            // left out silently, the network would be adjusted without it.
            const std::string from = text::trimmed(d.station), to = text::trimmed(d.sighted);
            if (!from.empty() && !to.empty()) e.zeroDistances.emplace_back(from, to);
            continue;
        }
        // A measured distance with an empty name is still taken; the lookup in formEquations then
        // lists the name as unknown, so the measurement does not vanish unnoticed.
        if (!take({Section::Distance, text::trimmed(d.station), text::trimmed(d.sighted), d.distance})) return e;
        ++e.distances;
    }
    for (const auto& d : data.fixed) {
        if (text::trimmed(d.station).empty()) continue;
        if (!take({Section::Fixed, text::trimmed(d.station), text::trimmed(d.sighted), d.angle})) return e;
        ++e.fixed;
    }
    bool expectStation = true, first = false;
    std::string setStation;
    for (const auto& d : data.angles) {
        std::string sighted = text::trimmed(d.sighted);
        // A station line may carry its first target too, so it runs on to the code below. Example:
        // the rows A-B, a lone target C, an empty row and D-E give set 0 with A-B and A-C, and set
        // 1 with D-E.
        if (expectStation) {
            std::string station = text::trimmed(d.station);
            if (station.empty()) break;
            setStation = std::move(station);
            // The set gets its place, and so its orientation unknown, even if no target follows.
            // Its column in A then stays empty and unreachedUnknowns names the station.
            e.setStations.push_back(setStation);
            expectStation = false;
            first = true;
        } else if (d.separator || sighted.empty()) {
            expectStation = true;
            continue;
        }
        // A station line without a target leaves the set open with first still true, so the target
        // on the next row becomes the first direction.
        if (sighted.empty()) continue;
        if (!take({Section::Direction, setStation, std::move(sighted), d.angle, static_cast<int>(e.setStations.size()) - 1, first}))
            return e;
        first = false;
        ++e.directions;
    }
    return e;
}

// Forms P, L and A about the coordinates now in fresh, and is called again after each correction
// of them. ends must already hold a valid pair for each observation. Two points at the same place
// raise DivisionByZero.
void linearise(Equations& e) {
    const int m = e.unknowns();
    const auto n = static_cast<Eigen::Index>(e.observations.size());
    // The non-zeros of A as (observation, unknown, coefficient); a coefficient that comes
    // out 0 is none, as in a matrix of only the non-zeros.
    std::vector<Eigen::Triplet<double, int>> nonZeros;
    // An observation has at most five coefficients: two coordinates at either end and, for a
    // direction, the orientation of its set.
    nonZeros.reserve(static_cast<size_t>(5 * n));
    auto put = [&](Eigen::Index i, Eigen::Index k, double value) {
        if (value != 0) nonZeros.emplace_back(static_cast<int>(i), static_cast<int>(k), value);
    };
    e.P = Eigen::VectorXd::Zero(n);
    e.L = Eigen::VectorXd::Zero(n);
    e.setOrientations.assign(e.setStations.size(), 0.0);
    // Brings the typed accuracies to the units of the formulas: ms from centimetres to metres,
    // gamma from millionths to a plain ratio. mt stays in seconds.
    const double mt = e.accuracies.mt, ms = e.accuracies.ms * 0.01, gamma = e.accuracies.gamma * 0.000001;
    const Eigen::Index orientation0 = static_cast<Eigen::Index>(2 * e.fresh.size());
    auto stationOf = [&](const Equations::End& end) -> const Station& { return end.fresh ? e.fresh[end.index] : e.known[end.index]; };
    const calc::sub_ST_Hosei::System system = calc::sub_ST_Hosei::systemTerms(e.zone);
    // The observed angles do not change between solutions, so their degrees are unpacked on the
    // first call and reused. The size alone tells whether that was done; replacing observations by
    // as many others would need this list emptied.
    const bool degreesTaken = e.observedDegrees.size() == static_cast<size_t>(n);
    if (!degreesTaken) e.observedDegrees.assign(static_cast<size_t>(n), 0.0);
    // Carries the orientation from the first direction of a set to the others, so the directions
    // of a set must stay together with the first one in front.
    double z = 0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const Observation& o = e.observations[static_cast<size_t>(i)];
        const auto& [endA, endB] = e.ends[static_cast<size_t>(i)];
        const Station &a = stationOf(endA), &b = stationOf(endB);
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const auto g = calc::sub_Gyaku::Gyaku(dx, dy);
        if (g.S == 0) throw text::RuntimeError::of(text::err::DivisionByZero);
        // Change of the bearing in seconds for a metre of movement. With dx = 300 and dy = 400 the
        // length is 500, and cx is about 247.5 and cy about 330.
        const double cx = kRho * dx / (g.S * g.S), cy = kRho * dy / (g.S * g.S);
        const auto st = calc::sub_ST_Hosei::ST_Hosei(system, a.X, a.Y, b.X, b.Y);
        double c1x, c1y;   // the coefficients of station 1; station 2 takes their negatives
        if (o.section == Section::Distance) {
            const double D = o.value;
            // Distances without an accuracy would weigh without end: the division's box
            // names the two accuracies typed for the network.
            if (ms * ms + gamma * gamma * D * D == 0)
                throw text::RuntimeError(text::err::DivisionByZero,
                                         text::RuntimeError::describe(text::err::DivisionByZero) +
                                             "\n観測精度の「ms」と「γ」がともに 0 です。");
            // Computed minus measured length as a fraction of the length, in seconds, so that
            // distance rows share the unit of the direction rows. The measured value is first
            // scaled to the plane by st.s. A difference of 0.01 m over 500 m gives about 4.1.
            e.L(i) = text::checked((g.S - D * st.s) / g.S * kRho);
            // Squared ratio of the direction accuracy to the distance accuracy seen as an angle; a
            // direction weighs 1. Example: mt = 10, ms = 1 cm, gamma = 5 and D = 1000 m give
            // 0.0112 m or 2.31 seconds, and a weight of about 18.8.
            e.P(i) = text::checked(text::checkedDiv(mt * mt * D * D, kRho * kRho * (ms * ms + gamma * gamma * D * D)));
            c1x = -cx;
            c1y = -cy;
        } else {
            const double t = g.T - st.correction1;
            double& degrees = e.observedDegrees[static_cast<size_t>(i)];
            if (!degreesTaken) degrees = calc::sub_Hr::Hr(o.value).degrees;
            const double r = degrees;
            if (o.section == Section::Direction) {
                // The first direction fixes the approximate orientation and gets the constant term
                // 0; its own reading is not used, so the others have to be counted from it. With
                // bearings 40 and 130.001 and a reading of 90, the second term is 3600 * 0.001 =
                // 3.6.
                if (o.firstOfSet) z = e.setOrientations[static_cast<size_t>(o.set)] = t;
                e.L(i) = o.firstOfSet ? 0.0 : 3600 * wrapped(t - (z + r));
                put(i, orientation0 + o.set, -1);
            } else {
                e.L(i) = 3600 * wrapped(t - r);
            }
            e.P(i) = 1;
            c1x = cy;
            c1y = -cx;
        }
        // A known end has no unknowns and adds nothing. A distance or fixed direction between two
        // known points therefore leaves an empty row in A but still counts among the observations.
        if (endA.fresh) {
            put(i, static_cast<Eigen::Index>(2 * endA.index), c1x);
            put(i, static_cast<Eigen::Index>(2 * endA.index + 1), c1y);
        }
        if (endB.fresh) {
            put(i, static_cast<Eigen::Index>(2 * endB.index), -c1x);
            put(i, static_cast<Eigen::Index>(2 * endB.index + 1), -c1y);
        }
    }
    // If the coefficients fall on the same places in the same order as last time, only the values
    // are replaced. One that turns into 0, or stops being 0, as the points move changes the list
    // and leads to a full rebuild.
    const bool samePattern = e.A.rows() == n && e.A.cols() == m && e.nonZeroAt.size() == nonZeros.size() &&
                             std::equal(nonZeros.begin(), nonZeros.end(), e.nonZeroAt.begin(), [](const auto& t, const auto& at) {
                                 return t.row() == at.first && t.col() == at.second;
                             });
    if (samePattern) {
        double* value = e.A.valuePtr();
        for (size_t t = 0; t < nonZeros.size(); ++t) value[e.nonZeroPlace[t]] = nonZeros[t].value();
        return;
    }
    e.A.resize(n, m);
    e.A.setFromTriplets(nonZeros.begin(), nonZeros.end());
    // Emptied before the early return below, so the next call cannot match an outdated list of
    // places and write values to the wrong ones.
    e.nonZeroAt.clear();
    if (e.A.nonZeros() != static_cast<Eigen::Index>(nonZeros.size())) return;   // two terms summed into one place
    e.nonZeroAt.resize(nonZeros.size());
    e.nonZeroPlace.resize(nonZeros.size());
    // Column k occupies the positions start[k] up to start[k + 1] with its rows ascending, so a
    // binary search for row i yields the place of the value in the array.
    const int* start = e.A.outerIndexPtr();
    const int* row = e.A.innerIndexPtr();
    for (size_t t = 0; t < nonZeros.size(); ++t) {
        const int i = nonZeros[t].row(), k = nonZeros[t].col();
        e.nonZeroAt[t] = {i, k};
        e.nonZeroPlace[t] = static_cast<int>(std::lower_bound(row + start[k], row + start[k + 1], i) - row);
    }
}

// Ends in one of three ways: a stop for too many points or observations, unknown names with the
// matrices not formed, or complete equations. Zero distances may accompany the last two. Too many
// unknowns raise an error instead.
Formed formEquations(const bas_T_GenmituData::RigorousData& data) {
    Formed f;
    Equations& e = f.equations;
    e.zone = data.areaNo;
    e.accuracies = data.accuracies;
    auto station = [](const bas_T_GenmituData::PointRow& p) {
        Station s{text::trimmed(p.name), text::trimmed(p.secondName), p.X, p.Y, false};
        // A point without a second name prints its own name in that column.
        if (s.second.empty()) s.second = s.name;
        return s;
    };
    for (const auto& p : data.known) {
        // Rows skipped here do not count towards the limit. A new point is kept on its name alone,
        // whatever its coordinates, as the next loop shows.
        if (text::trimmed(p.name).empty() || std::fabs(p.X) + std::fabs(p.Y) < kNoCoordinates) continue;
        if (e.known.size() == kMaxKnown) {
            f.stop = Stop{"エラー", "既知点データ Over Flow  Max= 100点"};
            return f;
        }
        e.known.push_back(station(p));
    }
    for (const auto& p : data.fresh) {
        if (text::trimmed(p.name).empty()) continue;
        if (e.fresh.size() == kMaxNew) {
            f.stop = Stop{"エラー", "新点データ Over Flow  Max= 600点"};
            return f;
        }
        e.fresh.push_back(station(p));
    }

    ObservationList list = readObservations(data);
    if (list.overflow) {
        f.stop = Stop{"エラー", "観測データ Over Flow  Max= 3000件"};
        return f;
    }
    f.zeroDistances = std::move(list.zeroDistances);
    e.observations = std::move(list.observations);
    e.setStations = std::move(list.setStations);
    e.distances = list.distances;
    e.fixed = list.fixed;
    e.directions = list.directions;

    // Look up both ends of every observation; every name found nowhere is listed.
    struct Where {
        // Points into e.known or e.fresh, which must not grow from here on. It is null for a name
        // found nowhere, and freshIndex stays -1 for a known point.
        Station* station = nullptr;
        int freshIndex = -1;
    };
    // Names as 10-character texts; the first point of a name counts, a known point first.
    std::unordered_map<std::string, size_t> knownAt, freshAt;
    // emplace leaves an existing entry alone, which makes the first point of a name win. A new
    // point hidden behind an earlier name gets no observation, and unreachedUnknowns later reports
    // it as undetermined.
    for (size_t k = 0; k < e.known.size(); ++k) knownAt.emplace(routeName10(e.known[k].name), k);
    for (size_t j = 0; j < e.fresh.size(); ++j) freshAt.emplace(routeName10(e.fresh[j].name), j);
    auto find = [&](const std::string& name) {
        const std::string key = routeName10(name);
        if (const auto k = knownAt.find(key); k != knownAt.end()) {
            // The lookup also marks the known point as used, which decides whether the report
            // prints it.
            e.known[k->second].used = true;
            return Where{&e.known[k->second], -1};
        }
        if (const auto j = freshAt.find(key); j != freshAt.end())
            return Where{&e.fresh[j->second], static_cast<int>(j->second)};
        return Where{};
    };
    e.ends.reserve(e.observations.size());
    // The directions of a set share their station: its lookup is taken again for the next
    // observation of the same name.
    const std::string* lastFrom = nullptr;
    Where lastFound;
    for (const Observation& o : e.observations) {
        // Compares the text, not the address, and keeps a pointer into e.observations, which this
        // loop does not change.
        if (!lastFrom || *lastFrom != o.from) {
            lastFound = find(o.from);
            lastFrom = &o.from;
        }
        const Where a = lastFound, b = find(o.to);
        if (!a.station) f.unknownNames.push_back({o.section, o.from});
        if (!b.station) f.unknownNames.push_back({o.section, o.to});
        auto end = [&](const Where& w) {
            // For an unknown name the default End is a mere placeholder that keeps ends in step
            // with the observations; the function returns before it could be read. The index of a
            // known point comes from its distance to the start of the vector.
            return !w.station ? Equations::End{} : w.freshIndex >= 0 ? Equations::End{true, static_cast<size_t>(w.freshIndex)}
                                                                     : Equations::End{false, static_cast<size_t>(w.station - e.known.data())};
        };
        e.ends.emplace_back(end(a), end(b));
    }
    if (!f.unknownNames.empty()) return f;
    const int m = e.unknowns();
    // Checked before linearise, so no matrix is built for a network that is too large.
    if (m > kMaxUnknowns)
        throw text::limitReached("網の未知数は " + std::to_string(kMaxUnknowns) + " 個まで",
                                 "この網に " + std::to_string(m) + " 個あります");
    linearise(e);
    return f;
}

namespace {

// The columns of the weighted design matrix that hold nothing: unknowns no observation
// reaches.
std::vector<int> emptyColumns(const Eigen::MatrixXd& W) {
    std::vector<int> missing;
    // The test for no rows has to come first, because maxCoeff must not be called on an empty
    // column; without observations every unknown is missing.
    for (Eigen::Index k = 0; k < W.cols(); ++k)
        if (W.rows() == 0 || W.col(k).cwiseAbs().maxCoeff() == 0) missing.push_back(static_cast<int>(k));
    return missing;
}

std::vector<std::string> namesOf(const Equations& e, const std::vector<int>& missing) {
    std::vector<std::string> lines;
    // Example with three new points: unknowns 0 to 5 are their coordinates, so 4 is X of the third
    // point, and 6 is the orientation of the first set.
    const int points = static_cast<int>(2 * e.fresh.size());
    for (int k : missing) {
        if (k < points) {
            // One line a point, for its X or its Y.
            if (k % 2 == 1 && isUndetermined(k - 1, missing)) continue;
            lines.push_back("        新点データ " + routeName10(e.fresh[static_cast<size_t>(k / 2)].name));
        } else {
            lines.push_back("        測角データ " + routeName10(e.setStations[static_cast<size_t>(k - points)]));
        }
    }
    return lines;
}

// Rows are scaled by the root of their weight, so that the product of the transpose with the
// result is the normal matrix. The copy is dense, which is affordable as it is made only after a
// solution has failed.
Eigen::MatrixXd weighted(const Equations& e) { return e.P.cwiseAbs().cwiseSqrt().asDiagonal() * Eigen::MatrixXd(e.A); }

}  // namespace

std::vector<std::string> unreachedUnknowns(const Equations& e) {
    std::vector<int> missing;
    // A coefficient counts only if its observation has a weight: one with weight 0 does not
    // determine anything.
    for (Eigen::Index k = 0; k < e.A.cols(); ++k) {
        bool reached = false;
        for (calc::sub_Matrix::SparseDesign::InnerIterator it(e.A, k); it && !reached; ++it)
            reached = it.value() != 0 && e.P(it.row()) != 0;
        if (!reached) missing.push_back(static_cast<int>(k));
    }
    return namesOf(e, missing);
}

std::vector<std::string> undeterminedUnknowns(const Equations& e) {
    const Eigen::MatrixXd W = weighted(e);
    std::vector<int> missing = emptyColumns(W);
    // Empty columns are reported alone. They would have a 0 on the diagonal of the normal matrix,
    // and the scaling below takes the inverse of its root.
    if (missing.empty()) {
        // The columns a full-pivoting elimination of the normal matrix, scaled to a unit
        // diagonal, finds no pivot for.
        Eigen::MatrixXd N = W.transpose() * W;
        const Eigen::VectorXd d = N.diagonal().cwiseSqrt().cwiseInverse();
        // Coordinates and orientations have different units, so their diagonal terms differ
        // widely. With each brought to 1, a single threshold suits them all.
        N = d.asDiagonal() * N * d.asDiagonal();
        Eigen::FullPivLU<Eigen::MatrixXd> lu(N);
        lu.setThreshold(1e-10);
        const auto& q = lu.permutationQ().indices();
        // Positions from the rank onwards had no usable pivot, and q leads from a position back to
        // the unknown. Where several unknowns hang together, the pivot order decides which of them
        // is named.
        for (Eigen::Index k = lu.rank(); k < N.cols(); ++k) missing.push_back(q(k));
        std::sort(missing.begin(), missing.end());
    }
    return namesOf(e, missing);
}
// Each call builds a new Run, so the list flags, the solution count and the station texts start
// fresh.
RunResult AdjustHorizontalNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks) {
    return Run(siteFolder, settings, hooks).run();
}

// Searches the known points before the new ones and compares ten-character names, as formEquations
// does, so both settle on the same point. An unknown name gives the field of an empty text.
std::string SecondNameOf(const Equations& e, const std::string& name) {
    const std::string key = routeName10(name);
    for (const Station& s : e.known)
        if (routeName10(s.name) == key) return Name10(s.second);
    for (const Station& s : e.fresh)
        if (routeName10(s.name) == key) return Name10(s.second);
    return Name10("");
}

}  // namespace zv::control::bas_XYmou_Keisan
