// The results of the river cross-section calculation: one station's records reduced and
// anchored on its left-bank pile, and the rows of the marker check table.
#include "bas_RivsectionKeisanParts.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "route/bas_RD_Kigou.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>
#include <string>
#include <vector>

namespace zv::rivsection::bas_RivsectionKeisan {

namespace detail {

// A blank code is written as "0", so the two-column field still holds a code for a point that has
// none.
std::string codeText(const std::string& code)
{
    const std::string t = text::trimmed(code);
    return text::fun_Str_Format::Str_Format(t.empty() ? "0" : t, 2, 1);
}

std::string codeLabel(const std::string& code)
{
    std::string c = code, label;
    route::bas_RD_Kigou::CodeLabel(c, label, 2);
    return label;
}

// Walks the records in file order as a running traverse. curD/curH hold the last point found and
// baseD/baseH the point the instrument readings refer to, so no record can be computed without
// those before it. Total-station and level results are relative to the starting point, and
// secondPass shifts them to the marker's values afterwards. A record whose tag does not fit the
// block's kind sets sequenceError and ends the pass, leaving later records unreduced.
void Station::firstPass(std::string& unknown, bool& sequenceError)
{
    double curD = 0, curH = 0, baseD = 0, baseH = 0, instH = 0, backSight = 0, waterH = 0;
    double offDiff = 0, a0 = 0, h0 = 0;
    int previousClass = 0, side = -1;
    bool offline = false;
    double groundFs = 0, groundD = 0;   // the last level ground record of a pile
    double startPileBackSight = 0;
    const std::string kind = b_.kind;
    for (Record& r : b_.records) {
        const std::string sub = r.tag.substr(0, 2);
        const char third = r.tag.size() > 2 ? r.tag[2] : ' ';
        const bool known = sub == kind && ((kind == "Tr" && (third == '4' || third == 'L' || third == 'R' || third == 'S')) ||
                                           (kind == "Le" && (third == '4' || third == 'L' || third == 'R')) ||
                                           (kind == "Xy" && (third == '3' || third == 'L' || third == 'R')));
        if (!known) {
            sequenceError = true;
            return;
        }
        // The previous class is handed on because a name ending in WP, WPT or WPG that starts with
        // neither L nor R takes the class of the record before it.
        r.cls = ClassifyPointName(r.name, previousClass, r.prefix);
        previousClass = r.cls;
        if (r.cls == 1)
            leftPileSeen = true;

        if (kind == "Xy") {
            r.distance = r.v1;
            r.height = r.v2;
            r.pileHeight = r.v3;
            // Coordinate records already carry distance and height. The left pile takes the
            // marker's values in place of its own, which also makes both shifts of secondPass
            // zero.
            if (r.cls == 1) {
                r.distance = m_.LeftCrossDist;
                r.pileHeight = m_.LeftPileHeight;   // the pile head, for the results
                lpDistance = m_.LeftCrossDist;
                lpHeight = m_.LeftPileHeight;
            }
            continue;
        }

        // A '4' record sets up the instrument. Except at the first record or an off-line point,
        // the base taken here from the last point is replaced below by the named point's position.
        if (third == '4') {
            baseD = curD;
            baseH = curH;
            if (kind == "Tr") {
                instH = r.v1;
                // On a set-up line the code item carries a pile height, or an added distance off
                // the line. It is cleared once read so that secondPass does not write it out as a
                // point code.
                r.pileHeight = text::Val(r.code);
                r.code.clear();
                r.instrumentHeight = instH;
                if (r.cls == 3) {
                    // From here until the next set-up on a named point, shots are marked off-line.
                    // The sign of offDiff later decides which turning direction means left. The
                    // record itself gets no position and is never registered as a named point.
                    offline = true;
                    // The code item of an off-line point holds its added distance.
                    offDiff = r.pileHeight - m_.ThalwegTD;
                    r.offline = true;
                    continue;
                }
            } else {
                backSight = r.v2;
                r.backSight = backSight;
            }
            offline = false;
            // The first set-up becomes the origin: distance 0 and height 0, entered on both sides.
            // For a level the pile height is not known yet and stays 0 until the second record
            // supplies it.
            if (r.index == 1) {
                double pileH = kind == "Le" ? 0 : r.pileHeight;
                r.start = true;
                r.pileHeight = pileH;
                r.distance = curD;
                r.height = baseH;
                addNamed(r.prefix, {curD, baseH, pileH});
                pushBoth(curD, baseH - pileH);
                startPileBackSight = backSight;
            } else {
                // Later set-ups must stand on a point registered earlier under the same prefix.
                // Base distance and height come from there, so the shots that follow join the same
                // traverse.
                const auto it = named_.find(r.prefix);
                if (it == named_.end()) {
                    unknown = r.name;
                    return;
                }
                baseD = it->second.distance;
                baseH = it->second.height;
                r.pileHeight = it->second.pileHeight;
                r.distance = baseD;
                r.height = baseH;
            }
            r.baseHeight = baseH;
            continue;
        }

        // An S shot does not state its side, so it keeps the previous one until the horizontal
        // angle settles it below.
        side = third == 'L' ? -1 : third == 'R' ? 1 : side;
        r.offline = offline;
        r.instrumentHeight = instH;
        if (kind == "Tr") {
            // The angle is counted from the vertical: sin(z) * s is the horizontal part and cos(z)
            // * s the height difference. At 90 degrees a 25 m shot gives 25 m across and no rise.
            const double z = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(r.v2).degrees);
            const double s = r.v3;
            if (third == 'S') {
                // Combined earth curvature and refraction, growing with the square of the
                // distance. It is added to S shots and not to L or R shots.
                const double c = s * s * (1 - kRefraction) / (2 * kEarthRadius);
                const double height = std::cos(z) * s + instH - r.v1 + c;
                // The left-bank pile seen from the off-line point gives the reference direction a0
                // and the horizontal distance h0, and becomes the origin of the distances. It has
                // to precede the other S shots, which are reduced with both values. Heights remain
                // relative to the off-line point.
                if (r.cls == 1) {
                    a0 = calc::sub_Hr::Hr(text::Val(r.text2)).degrees;
                    h0 = std::sin(z) * s;
                    r.pileHeight = text::Val(r.code);
                    r.distance = 0;
                    r.height = height;
                    r.start = true;
                    lpDistance = 0;
                    lpHeight = height;
                    addNamed(r.prefix, {0, height, r.pileHeight});
                    pushBoth(0, height - r.pileHeight);
                    curD = 0;
                    curH = height;
                    continue;
                }
                // The turn from the left pile's direction is brought into -180 to 180 degrees.
                // With a0 = 350 and an angle of 10, d is -340, then 20; with a0 = 40 and the same
                // angle it goes from -30 to 330 and back to -30.
                double d = calc::sub_Hr::Hr(text::Val(r.text2)).degrees - a0;
                if (d < 0.00001)
                    d += 360;
                if (d > 180)
                    d -= 360;
                // A negative turn means left while offDiff is zero or positive, and right when it
                // is negative. A turn of exactly zero leaves the side as it was.
                if (offDiff >= 0)
                    side = d < 0 ? -1 : d > 0 ? 1 : side;
                else
                    side = d < 0 ? 1 : d > 0 ? -1 : side;
                const double h = std::sin(z) * s;
                const double dr = calc::sub_Deg_Rad::Deg_Rad(d);
                // Solves the triangle of instrument, left pile and point for the distance between
                // the last two. With h0 = 3, h = 4 and a turn of 90 degrees, x is 4, y is 3 and
                // the distance 5, signed by the side.
                const double x = h - std::cos(dr) * h0;
                const double y = std::sin(dr) * h0;
                r.distance = std::sqrt(x * x + y * y) * side;
                r.height = height;
            } else {
                // Distances to the left are negative: a horizontal 25 on the left from a base at
                // 10 gives -15.
                r.distance = std::sin(z) * s * side + baseD;
                r.height = std::cos(z) * s + baseH + instH - r.v1;
            }
            r.side = side;
            // A "P" point is an offset from the last point entered on its side, so the shot's own
            // reduction is discarded. From (12, 3) on the right, v1 = 2 and v2 = -0.5 give (14,
            // 2.5). An empty side counts as (0, 0).
            if (r.name == "P") {
                const auto [pd, ph] = lastOnSide(side);
                r.distance = side * r.v1 + pd;
                r.height = ph + r.v2;
            }
            r.distance = text::checked(r.distance);
            r.height = text::checked(r.height);
            // The height found for a pile is its head. That is what a later set-up on the pile
            // starts from, while the side list receives the ground, the pile height lower.
            if (isPileClass(r.cls) && r.name != "P") {
                r.pileHeight = text::Val(r.code);
                addNamed(r.prefix, {r.distance, r.height, r.pileHeight});
                pushSide(side, r.distance, r.height - r.pileHeight);
                if (r.cls == 1) {
                    lpDistance = r.distance;
                    lpHeight = r.height;
                }
            } else {
                pushSide(side, r.distance, r.height);
            }
            curD = r.distance;
            curH = r.height;
            continue;
        }

        // Level records.
        r.side = side;
        r.backSight = backSight;
        r.baseHeight = baseH;
        // The height of a record with code 16 is kept as the water level, to which later "W"
        // records add their v3. This runs before the name is examined, so a "W" record carrying
        // the code itself uses the new level.
        if (text::trimmed(r.code) == "16")
            waterH = backSight + baseH - r.v3;
        if (r.name == "P") {
            const auto [pd, ph] = lastOnSide(side);
            r.distance = side * r.v1 + pd;
            r.height = ph + r.v2;
            pushSide(side, r.distance, r.height);
        } else if (r.name == "W") {
            r.distance = side * r.v1 + baseD;
            r.height = waterH + r.v3;
            pushSide(side, r.distance, r.height);
        } else if (r.name == "S") {
            // "S" moves the distance base to the current point and leaves the levels alone. The
            // following v1 values count from there.
            r.distance = curD;
            r.height = curH;
            pushSide(side, curD, curH);
            baseD = curD;
        } else if (r.name == "H") {
            // "H" changes the level at the same distance. The new height must be computed from the
            // old back-sight before v2 replaces it; "SH" does the same and moves the distance base
            // as well.
            r.distance = curD;
            r.height = backSight + baseH - r.v3;
            baseH = r.height;
            backSight = r.v2;
            pushSide(side, curD, r.height);
        } else if (r.name == "SH") {
            r.distance = side * r.v1 + baseD;
            r.height = backSight + baseH - r.v3;
            pushSide(side, r.distance, r.height);
            baseD = r.distance;
            baseH = r.height;
            backSight = r.v2;
        } else {
            r.distance = side * r.v1 + baseD;
            // Back-sight plus base height is the height of the sight line, and the reading is
            // taken off it: base 2.0, back-sight 1.5 and reading 0.8 give 2.7.
            r.height = backSight + baseH - r.v3;
            if (r.index == 2 && isPileClass(r.cls)) {
                // The start pile's head was the back-sight: this is its ground. (Another
                // second record leaves the start point without pile height.)
                const double pileH = r.v3 - startPileBackSight;
                // With a back-sight of 1.2 on the head and a reading of 2.0 on the ground, the
                // pile stands 0.8 high. The start record, its named point and the front of both
                // side lists were filled with pile height 0 and are corrected together, so that
                // "P" offsets and later set-ups agree.
                for (Record& s : b_.records)
                    if (s.start) {
                        s.pileHeight = pileH;
                        named_[s.prefix].pileHeight = pileH;
                        for (auto& l : sideLists_)
                            if (!l.empty())
                                l.front().second = s.height - pileH;
                        break;
                    }
            }
            // A later pile takes two records: the ground with a distance, then the head with the
            // distance left blank. The head reuses the ground's distance, and readings of 2.3 and
            // 1.5 give a height of 0.8. The named point is overwritten with the head, so the next
            // set-up stands on it; nothing is added to the side list.
            if (isPileClass(r.cls) && r.v1Blank && r.index != 2) {
                r.headOnly = true;
                r.distance = groundD;
                r.pileHeight = groundFs - r.v3;
                addNamed(r.prefix, {groundD, r.height, r.pileHeight});
                if (r.cls == 1)
                    lpHeight = r.height;
                curH = r.height;
                continue;
            }
            pushSide(side, r.distance, r.height);
            // Kept for the head record that may follow. A further pile ground overwrites both
            // values, so the head has to come before the next pile.
            if (isPileClass(r.cls)) {
                groundFs = r.v3;
                groundD = r.distance;
                if (r.cls == 1)
                    lpDistance = r.distance;
            }
        }
        curD = r.distance;
        curH = r.height;
    }
}

// Needs the finished first pass, because the left pile may be reached late and its position fixes
// the shift for every total-station and level record. A pile found at -15 whose marker distance is
// 0 moves the section by +15. Coordinate blocks keep their own values.
void Station::secondPass()
{
    const double shiftD = m_.LeftCrossDist - lpDistance;
    const double shiftH = m_.LeftPileHeight - lpHeight;
    const std::string kind = b_.kind;
    int xy3 = 0;
    // The ground entry of the last level pile on each side, which its head record completes.
    long lastPile[2] = {-1, -1};
    for (Record& r : b_.records) {
        const char third = r.tag.size() > 2 ? r.tag[2] : ' ';
        // Set-up lines repeat points already found, so apart from the start they add nothing to
        // the section.
        if (kind != "Xy" && third == '4' && !r.start)
            continue;
        if (r.offline && third == '4')
            continue;
        // These two move the distance base or the instrument. They served the first pass and are
        // not written as points of the section.
        if (kind == "Le" && (r.name == "S" || r.name == "H"))
            continue;
        // The ground of the start pile is already held in that pile's height, and listing it again
        // would double the point.
        if (kind == "Le" && r.index == 2 && isPileClass(r.cls))
            continue;
        Entry e;
        // The entry points into the block's records, so that vector must not grow or be replaced
        // while the lists are in use.
        e.record = &r;
        e.cls = r.cls;
        e.distance = r.distance + shiftD;
        e.ground = r.height + shiftH;
        e.code = codeText(r.code);
        if (kind == "Xy") {
            e.distance = r.distance;
            e.ground = r.height;
            e.head = r.pileHeight;
        }
        // A head record adds no entry of its own. It turns the ground entry of the last pile on
        // its side into a pile, with head, pile code and no label. For the right pile the measured
        // head is saved before the marker's height replaces it.
        if (kind == "Le" && r.headOnly) {
            const long gi = lastPile[r.side < 0 ? 0 : 1];
            if (gi >= 0) {
                Entry* g = &(r.side < 0 ? left : right)[static_cast<size_t>(gi)];
                g->head = r.height + shiftH;
                g->pile = true;
                g->cls = r.cls;
                g->code = codeText(std::to_string(pileCode(r.cls)));
                g->label.clear();
                if (r.cls == 4) {
                    measuredRightHead = g->head;
                    if (m_.RightPileHeight > 0.0001)
                        g->head = m_.RightPileHeight;
                }
                if (r.cls == 1)
                    leftGround = g->ground;
            }
            continue;
        }
        if (isPileClass(r.cls) && r.name != "P") {
            if (kind == "Tr" || (kind == "Le" && r.start)) {
                // The height found is the pile head's.
                e.head = e.ground;
                e.ground = e.head - r.pileHeight;
            }
            if (kind != "Le" || r.start) {
                e.pile = true;
                e.code = codeText(std::to_string(pileCode(r.cls)));
            }
        }
        if (!e.pile)
            e.label = codeLabel(r.code);
        if (r.cls == 1 && (kind != "Le" || r.start || e.pile))
            leftGround = e.ground;
        // The measured distance and head are saved first, since the marker's values then take
        // their place in the section. With a marker head of 5.30 and a pile height of 0.70, the
        // total-station ground becomes 4.60 and the pile keeps its length.
        if (r.cls == 4 && kind != "Le") {
            measuredRightDistance = e.distance;
            measuredRightHead = e.head;
            if (present(m_.PileSpacing))
                e.distance = m_.LeftCrossDist + m_.PileSpacing;
            if (present(m_.RightPileHeight)) {
                e.head = m_.RightPileHeight;
                if (kind == "Tr")
                    e.ground = m_.RightPileHeight - r.pileHeight;
            }
        }
        if (r.cls == 4 && kind == "Le") {
            measuredRightDistance = e.distance;
            const bool startRecord = r.start;
            // A start record accepts a spacing of either sign, whereas a pile reached later needs
            // a positive one.
            if (startRecord ? present(m_.PileSpacing) : m_.PileSpacing > 0.0001)
                e.distance = m_.LeftCrossDist + m_.PileSpacing;
        }
        // Which list.
        int side = r.side;
        bool both = r.start;
        if (kind == "Xy") {
            // The first '3' record of a coordinate block opens both lists. Later ones are sorted
            // by the sign of their distance, with zero going left.
            if (third == '3') {
                ++xy3;
                if (xy3 == 1)
                    both = true;
                else
                    side = e.distance <= 0 ? -1 : 1;
            } else {
                side = third == 'L' ? -1 : 1;
            }
        }
        if (both) {
            left.push_back(e);
            right.push_back(e);
            continue;
        }
        if (left.empty()) {
            // A section without a start point (the left-bank pile not first): the first
            // point opens both lists.
            left.push_back(e);
            right.push_back(e);
            continue;
        }
        auto& list = side < 0 ? left : right;
        if (list.size() >= kMaxSide)
            overflowCapacity("測点 " + b_.station + " の" + (side < 0 ? "左岸" : "右岸") + "の点は " +
                             std::to_string(kMaxSide) + " 点まで");
        list.push_back(e);
        // An index is kept, not a pointer, because the list can reallocate as more points are
        // added before the head record arrives.
        if (kind == "Le" && isPileClass(r.cls) && !r.start)
            lastPile[side < 0 ? 0 : 1] = static_cast<long>(list.size()) - 1;
    }
    for (auto* list : {&left, &right})
        for (Entry& e : *list)
            if (e.pile && e.cls == 4 && kind == "Le" && !e.record->start && !measuredRightHead)
                measuredRightHead = e.head;
}

}  // namespace detail

using detail::num;
using detail::pad;
using text::Space;

// For an interval of 150, class 1 gives 150 / 500 = 0.300 for the distance and 0.02 + 0.05 *
// 1.2247 = 0.0812, cut to 0.081, for the height. Other classes give 0.500 and 0.233.
Tolerances CheckTolerances(double interval, int accuracyClass)
{
    // Cut to whole millimetres towards zero; a hair lifts values that the division or the
    // root leaves just below a whole millimetre (500.5 / 500 is 1.001).
    auto cut = [](double v) {
        const double mm = std::floor(std::fabs(v) * 1000 + 0.000000001);
        return (v < 0 ? -mm : mm) * 0.001;
    };
    const double root = std::sqrt(std::fabs(interval) / 100);
    if (accuracyClass == 1)
        return {cut(interval / 500), cut(0.02 + 0.05 * root)};
    return {cut(interval / 300), cut(0.05 + 0.15 * root)};
}

// A value of zero stands for "not given" and is printed as dashes, so a real interval or height of
// exactly zero cannot be told from a missing one.
CheckLines CheckRow(const std::string& station, double markerInterval, double measuredInterval, double markerHeight,
                    double measuredHeight, int accuracyClass)
{
    const double tiny = 0.000001;
    const bool mI = std::fabs(markerInterval) >= tiny, sI = std::fabs(measuredInterval) >= tiny;
    const bool mH = std::fabs(markerHeight) >= tiny, sH = std::fabs(measuredHeight) >= tiny;
    // Without a positive marker interval the tolerances are worked out from the measured one, so
    // the height can still be judged.
    const double L = markerInterval >= tiny ? markerInterval : measuredInterval;
    const Tolerances t = CheckTolerances(L, accuracyClass);
    const double dClosure = mI ? measuredInterval - markerInterval : 0;
    const double hClosure = mH ? measuredHeight - markerHeight : 0;
    const std::string missing = "    --- ", missingH = "   ---  ";
    const std::string dText = mI && sI ? num(dClosure, 8) : missing;
    const std::string hText = mH && sH ? num(hClosure, 8) : missing;
    CheckLines c;
    c.table = Space(12) + pad(station, 10) + Space(2) + (mI ? num(markerInterval, 8) : missing) + Space(3) +
              (sI ? num(measuredInterval, 8) : missing) + " " + dText + " " + (mI ? num(t.distance, 8) : Space(8)) +
              Space(6) + (mH ? num(markerHeight, 8) : missingH) + Space(6) + (sH ? num(measuredHeight, 8) : missingH) +
              Space(2) + hText + " " + (mH ? num(t.height, 8) : Space(8));
    std::string judgement;
    // The judgement stays blank unless there is at least one marker value and one measured value.
    // A pair with one half missing does not count against the row, and the 1e-9 keeps a closure
    // exactly at the tolerance from failing through rounding.
    if ((mI || mH) && (sI || sH)) {
        const bool ok = (!(mI && sI) || std::fabs(dClosure) <= t.distance + 1e-9) &&
                        (!(mH && sH) || std::fabs(hClosure) <= t.height + 1e-9);
        judgement = ok ? "◯" : "×";
    }
    c.list = " " + pad(station, 10) + dText + Space(3) + hText + Space(5) + judgement;
    return c;
}

// Prints the current page number and then advances the caller's counter, which goes to 0 after
// 9999.
std::vector<std::string> CheckHeader(int& page, const std::string& riverName, int accuracyClass)
{
    std::vector<std::string> l;
    l.push_back(Space(100) + "Page" + text::fun_Str_Format::Str_Format(std::to_string(page), 4, 1));
    page = page >= 9999 ? 0 : page + 1;
    l.emplace_back();
    l.emplace_back("                                       　河 川 横 断 測 量 距 離 標 精 度 管 理 表");
    l.push_back("            河川名：" + pad(riverName, 74) + "精度区分：" + (accuracyClass == 1 ? "平地" : "山地"));
    l.emplace_back(
        "            距離標名    杭間距離   測定距離   閉合差   許容値    右岸既知標高  右岸測定標高  閉合差   許容値");
    l.emplace_back(
        "                            m          m        m        m             m             m         m        m");
    return l;
}

}  // namespace zv::rivsection::bas_RivsectionKeisan
