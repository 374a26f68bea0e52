/*
 * Appends one run of inverse calculations to a report: for the base points of a range, a base
 * block, up to three nearest other base points, and the set-out points within a radius.
 * CheckInputs() belongs before Run(), which repeats none of its checks. Run() picks the points and
 * hands them as Slots to RunWriter, which rounds them, breaks pages and keeps the height, geoid
 * height and scale of the base in force for its rows. The report and the caller's page counter
 * change only when RunWriter::close() is reached.
 */
#include "AxialineSetti.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_XY_BL.h"
#include "control/adjust/GeoidModel.h"
#include "HeldPoint.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::zorvatrine::plane::AxialineSetti {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::calc::fun_Dbl_Format2::Dbl_Format2;
using zv::calc::sub_Marume::Marume;

namespace {

// A point as printed. A default Slot has a blank name, which row() takes as nothing to print, so a
// nearest place left unfilled gives no line.
struct Slot {
    int32_t No = 0;
    std::string Name15 = std::string(15, ' ');
    double X = 0, Y = 0, H = 0;
    bool blank() const { return zv::text::trimmed(Name15).empty(); }
};

Slot slotOf(const zv::site::TrvRecord& r)
{
    const HeldPoint p = holdPoint(r);
    return {p.No, p.Name15, r.X, r.Y, r.H};
}

// Turns decimal degrees into degrees.minutes-seconds for the geoid lookup: 135.7625 is 135°45′45″
// and becomes 135.4545.
double packed(double degrees)
{
    const auto dms = zv::calc::sub_HmsCut::HmsCut(degrees, 4);
    return dms.D + dms.M / 100.0 + dms.S / 10000.0;
}

// One run's writing: the page, the lines on it and the base block in force.
class RunWriter {
public:
    RunWriter(const std::filesystem::path& file, const Inputs& in, int16_t& pageNo)
        : out_(file, zv::text::TextWriter::Mode::Append), in_(in), pageNo_(pageNo), page_(pageNo)
    {
    }
    // A run that stops part way adds none of its lines to the report and leaves its page
    // counter as it was: the report keeps the runs before, whole.
    ~RunWriter()
    {
        // Reached without close() when, for example, a read or a calculation throws during the
        // run.
        if (!closed_)
            out_.discard();
    }
    RunWriter(const RunWriter&) = delete;
    RunWriter& operator=(const RunWriter&) = delete;

    void line(std::string_view text = {}) { out_.line(text); }
    void formFeed()
    {
        out_.formFeed();
        out_.line();
    }
    void title()
    {
        auto& g = zv::site::gs();
        // The page routine takes its number from the global state and advances it there. The
        // result goes back into page_, not yet into the caller's counter.
        g.PageNo = page_;
        zv::site::sub_PagePrint::PagePrint(out_);
        page_ = g.PageNo;
        out_.line(TitleLine(in_.areaNo));
        lineCount_ = 0;
    }

    // Slot 0: the base block, on a new page when this one is well filled.
    void base(Slot& s, double geoidHeight)
    {
        // Rounds the caller's Slot in place, so the distances of the rows agree with the
        // coordinates printed.
        s.X = Marume(s.X, 3);
        s.Y = Marume(s.Y, 3);
        // A block begun at 35 adds 6 to the count, then up to three nearest rows and an empty
        // line: 45 at most, which row() still accepts without a break.
        if (lineCount_ > 35) {
            formFeed();
            title();
        }
        if (in_.areaNo != 0) {
            // A recorded height within 1 mm of zero counts as not given, and the typed height
            // stands in for it.
            height_ = std::fabs(s.H) > 0.001 ? s.H : in_.typedHeight;
            geoid_ = geoidHeight;
            // With the base as both ends of the line, this is the scale at the base itself.
            scale_ = zv::calc::sub_ST_Hosei::ST_Hosei(in_.areaNo, s.X, s.Y, s.X, s.Y).s;
        } else {
            // Without a coordinate system these values make the ground distance equal to the plane
            // distance.
            height_ = 0;
            geoid_ = 0;
            scale_ = 1;
        }
        base_ = s;
        baseBlock();
    }

    // Slots 1 to 4: a row from the base, when the point has a name.
    void row(Slot& s)
    {
        s.X = Marume(s.X, 3);
        s.Y = Marume(s.Y, 3);
        if (lineCount_ > 45) {
            formFeed();
            title();
            // The base block is repeated so that the rows on the new page still show what they are
            // measured from.
            baseBlock();
        }
        const auto inverse = zv::calc::sub_Gyaku::Gyaku(s.X - base_.X, s.Y - base_.Y);
        // The height, geoid height and scale are those of the base, whatever the height of the
        // point sighted.
        const double G = GroundDistance(inverse.S, height_, geoid_, scale_);
        if (s.blank())
            return;
        out_.line(PointRow(s.No, s.Name15, s.X, s.Y, inverse.S, inverse.T, G));
        ++lineCount_;
    }

    void countedEmptyLine()
    {
        out_.line();
        ++lineCount_;
    }

    const Slot& baseSlot() const { return base_; }
    void close()
    {
        out_.close();
        closed_ = true;
        // Handed back only after the file has closed, so a failure in closing leaves the counter
        // as it was.
        pageNo_ = page_;
    }

private:
    void baseBlock()
    {
        out_.line();
        out_.line(std::string(103, ' ') + "m");
        out_.line(std::string(88, ' ') + "基準標高 =" + Dbl_Format2(height_, 9, 3));
        out_.line(std::string(88, ' ') + "ｼﾞｵｲﾄﾞ高 =" + Dbl_Format2(geoid_, 9, 3));
        out_.line(std::string(12, ' ') + "登録No" + std::string(4, ' ') + "点 名" + std::string(20, ' ') + "Ｘ座標" +
                  std::string(9, ' ') + "Ｙ座標" + std::string(20, ' ') + "縮尺係数 =" + Dbl_Format2(scale_, 9, 6));
        out_.line(std::string(50, ' ') + "m" + std::string(14, ' ') + "m" + std::string(9, ' ') + "平面距離" +
                  std::string(4, ' ') + "方 向 角" + std::string(5, ' ') + "現地距離");
        // The star takes the twelfth column, so the number lines up with those of PointRow().
        out_.line(std::string(11, ' ') + "*" + zv::text::padLeft(std::to_string(base_.No), 6) + "  ( " + base_.Name15 +
                  " )" + Dbl_Format(base_.X, 15, 3) + Dbl_Format(base_.Y, 15, 3) + std::string(9, ' ') + "m" +
                  std::string(10, ' ') + "° ′ ″" + std::string(6, ' ') + "m");
        lineCount_ += 6;
    }

    zv::text::TextWriter out_;
    const Inputs& in_;
    int16_t& pageNo_;
    int16_t page_;
    bool closed_ = false;
    int lineCount_ = 0;
    Slot base_;
    double height_ = 0, geoid_ = 0, scale_ = 1;
};

}  // namespace

std::string CheckInputs(const Inputs& in)
{
    if (in.baseFrom < 1 || in.baseTo < 1)
        return "基準点の使用範囲をリストの中から選んでください。";
    if (in.setFrom < 1 || in.setTo < 1)
        return "測設点の範囲をリストの中から選んでください。";
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(in.radius >= 0.001))
        return "計算範囲（半径）を入力してください。";
    return {};
}

double GroundDistance(double S, double height, double geoidHeight, double scaleFactor)
{
    // Dividing by the scale undoes the projection, and the ratio of radii lifts the length to the
    // height of the ground. At height and geoid height 0 with scale 0.9999, 1000 m becomes
    // 1000.100 m.
    return (height + EarthRadius + geoidHeight) * S / (scaleFactor * EarthRadius);
}

std::string TitleLine(int areaNo)
{
    return std::string(47, ' ') + "逆  座  標  計  算  [ 放 射 ]" + std::string(15, ' ') + "座標系 = " +
           zv::text::padLeft(std::to_string(areaNo), 2);
}

std::string PointRow(int32_t no, const std::string& name15, double X, double Y, double S, double T, double G)
{
    return std::string(12, ' ') + zv::text::padLeft(std::to_string(no), 6) + "  ( " + name15 + " )" +
           Dbl_Format(X, 15, 3) + Dbl_Format(Y, 15, 3) + Dbl_Format(S, 13, 3) + "   " +
           zv::calc::sub_Str_Hms::Str_Hms(T) + Dbl_Format(G, 12, 3);
}

RunResult Run(zv::site::TrvFile& points, const Inputs& in, const GeoidLookup& geoid,
              const std::filesystem::path& report, int16_t& pageNo)
{
    RunResult result;
    RunWriter w(report, in, pageNo);
    w.line();
    // The base range may run downwards. The loops over it test for the end after their work, so
    // both ends are included and a range of one point runs once.
    const int step = in.baseFrom <= in.baseTo ? 1 : -1;
    const int32_t setLow = std::min(in.setFrom, in.setTo), setHigh = std::max(in.setFrom, in.setTo);
    // Printed before any base is read, so a run that finds no usable base still leaves a titled
    // page.
    w.title();
    for (int32_t b = in.baseFrom;; b += step) {
        const auto record = points.read(b);
        if (!record.empty()) {
            Slot base = slotOf(record);
            double geoidHeight = 0;
            bool usable = true;
            if (in.areaNo != 0) {
                const auto bl = zv::calc::sub_XY_BL::XY_BL(in.areaNo, base.X, base.Y);
                // The lookup takes L first, then B, both packed.
                geoidHeight = geoid(packed(bl.L), packed(bl.B));
                // Where the model has no value there is no ground distance to give.
                usable = geoidHeight > zv::control::geoid::NoData + 0.5;
            }
            if (!usable) {
                // Such a base gets no block and no rows; its number is reported to the caller and
                // the run goes on.
                result.outsideModel.push_back(b);
            } else {
                // The nearest other base points, from the unrounded base.
                Slot nearest[4];
                // Each pass takes the smallest distance above the one before. Distances 50, 50 and
                // 80 give 50 and 80, the first 50 in range order winning, and a point at distance
                // 0 is passed over. When a pass finds nothing, previous becomes 100000 and the
                // later passes find nothing either.
                double previous = 0;
                for (int i = 1; i <= 3; ++i) {
                    double best = 100000;
                    for (int32_t c = in.baseFrom;; c += step) {
                        if (c != b) {
                            const auto other = points.read(c);
                            if (!other.empty()) {
                                const double S = zv::calc::sub_Gyaku::Gyaku(other.X - base.X, other.Y - base.Y).S;
                                if (previous < S && S < best) {
                                    nearest[i] = slotOf(other);
                                    best = S;
                                }
                            }
                        }
                        if (c == in.baseTo)
                            break;
                    }
                    previous = best;
                }
                // Must follow the search above, as it rounds base in place; the radius test below
                // then measures from the rounded base.
                w.base(base, geoidHeight);
                for (int i = 1; i <= 3; ++i)
                    w.row(nearest[i]);
                w.countedEmptyLine();
                // Set-out points come in number order, not by distance, and one that also lies in
                // the base range can appear a second time here.
                for (int32_t s = setLow; s <= setHigh; ++s) {
                    if (s == b)
                        continue;
                    const auto candidate = points.read(s);
                    if (candidate.empty())
                        continue;
                    Slot sight = slotOf(candidate);
                    const double S = zv::calc::sub_Gyaku::Gyaku(sight.X - base.X, sight.Y - base.Y).S;
                    if (S <= in.radius)
                        w.row(sight);
                }
            }
        }
        if (b == in.baseTo)
            break;
    }
    // Ends the last page, so whatever is appended next starts on a new one.
    w.formFeed();
    w.close();
    return result;
}

}  // namespace zv::zorvatrine::plane::AxialineSetti
