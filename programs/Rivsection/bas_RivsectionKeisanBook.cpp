// The field book of the river cross-section calculation "RivsectionSyubo.txt": its page
// heads, the observation headers and one station's records with their anchored values.
#include "bas_RivsectionKeisanParts.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "river/HizukeHenkan.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cmath>
#include <map>
#include <string>

namespace zv::rivsection::bas_RivsectionKeisan::detail {

// The class decides first, and the record's name counts only for classes without a fixed label.
// Water-edge piles show their full name, sight piles only the prefix. For level records, the
// leading space makes " tpS" and " tpH" as long as "tpSH".
std::string pointLabel(const Record& r)
{
    switch (r.cls) {
    case 1: return "左岸杭";
    case 4: return "右岸杭";
    case 5:
    case 6: return "水際杭" + r.name;
    case 2: return "見通杭" + r.prefix;
    default: break;
    }
    // substr from position 0 is valid even for an empty tag, which then matches nothing.
    if (r.tag.substr(0, 2) == "Le") {
        if (r.name == "S" || r.name == "H")
            return " tp" + r.name;
        if (r.name == "SH")
            return "tp" + r.name;
    }
    return r.name;
}

// Starts the line count of a page: lines_ is set to 1, not added to, however many lines the title
// takes. The limits given to newPageIf are measured on this count.
void Run::printBookTitle()
{
    site::sub_PagePrint::PagePrint(book());
    book().line("                                        　河  川  横  断  測  量  観  測  手  簿");
    book().line("          河川名：" + req_.riverName);
    lines_ = 1;
}

// The short heading for continuation pages; the marker's values stand only in the full heading,
// which run() prints once per station.
void Run::printStationName(const std::string& station)
{
    book().line("          測点名 [ " + pad(station, 10) + " ]");
    lines_ += 1;
}

// A spacing or right-pile height that present() rejects is printed as nine blanks, the width of
// the number, so the line keeps its layout.
void Run::printStationHeading(const std::string& station, const Marker& m)
{
    book().line("          測点名 [ " + pad(station, 10) + " ]  追加距離 =" + num(m.ThalwegTD, 10) + "    左岸横断距離 =" +
                num(m.LeftCrossDist, 9) + "        杭間距離 =" + (present(m.PileSpacing) ? num(m.PileSpacing, 9) : Space(9)));
    book().line("　　　　　　　　　　　　                                 左岸杭頭標高 =" + num(m.LeftPileHeight, 9) +
                "    右岸杭頭標高 =" + (present(m.RightPileHeight) ? num(m.RightPileHeight, 9) : Space(9)));
    lines_ += 2;
}

void Run::printObservationHeader(const ObservationSet& s)
{
    // Sets of a results table carry no instrument data to print, so only the date is given: a
    // blank line and one text line, hence 2 against 3 below.
    if (s.tag != "Tr2" && s.tag != "Le2") {
        book().line();
        book().line("          観測日 " + river::HizukeHenkan(s.date));
        lines_ += 2;
        return;
    }
    book().line();
    book().line("          観測日 " + pad(river::HizukeHenkan(s.date), 10) + " 器械名 " + pad(s.model, 10) + "  器械番号 " +
                pad(s.number, 10) + "  観 測 者   " + pad(s.observer, 10) + "  天  候 " + pad(s.weather, 10));
    if (s.tag == "Tr2")
        book().line("          風  力 " + pad(s.wind, 10) + " 温  度 " + pad(s.temperature, 10) + "  気  圧   " +
                    pad(s.pressure, 10) + "  気象補正値 " + pad(s.correction + " ppm", 10));
    else
        book().line(Space(91) + "風  力 " + s.wind);
    lines_ += 3;
}

// Called before a line is written. With limit 48, a count of 48 still prints on the page and 49
// breaks it. The new page then stands at 4: title 1, station name 1, blank line and column head 2.
// An empty columnHead leaves it at 2, for callers about to print a head of their own.
void Run::newPageIf(int limit, const std::string& station, const std::string& columnHead)
{
    if (lines_ <= limit)
        return;
    book().formFeed();
    printBookTitle();
    printStationName(station);
    if (!columnHead.empty()) {
        book().line();
        book().line(columnHead);
        lines_ += 2;
    }
}

// The column heads go with the Space() and width arguments in printStation; moving a column means
// changing both.
constexpr const char* kTrHead =
    "                地  点        視準高      鉛 直 角     斜距離     横断距離    地 盤 高   摘    要";
constexpr const char* kTrsHead =
    "            地  点        視準高   鉛 直 角   斜距離   水 平 角   横断距離    地 盤 高   摘    要";
constexpr const char* kLeHead =
    "             地  点          単距離  後  視    器械高  前  視     横断距離    地 盤 高   摘    要";
// Repeated above level rows after a page break, while kLeHead stands directly under an instrument
// heading.
constexpr const char* kLeRowHead =
    "             地  点          単距離   後 視    器械高   前 視     横断距離    地 盤 高   摘    要";
constexpr const char* kXyHead =
    "                地  点                                            横断距離    地 盤 高   摘    要";

// Prints the records in observation order: an instrument record opens a heading with its column
// head, the others give a row each. Both passes must have run, since the rows use the left pile's
// position and the anchored lists.
void Run::printStation(Station& st, const Marker& m)
{
    const std::string& name = st.name();
    const Block& b = st.block();
    // Moves the station's own frame onto the marker's. With the left pile at -12.300 in the
    // station frame and 5.000 in the marker table, the shift is 17.300 and the pile prints as
    // 5.000.
    const double shiftD = m.LeftCrossDist - st.lpDistance;
    const double shiftH = m.LeftPileHeight - st.lpHeight;
    // The anchored values of a record, as the lists hold them.
    std::map<const Record*, const Entry*> entries;
    // The key is the record's address, so the entries must point into b.records; for a copy the
    // lookup would miss. A record in both lists takes its right-hand entry, which is stored later.
    for (const auto* l : {&st.left, &st.right})
        for (const Entry& e : *l)
            entries[e.record] = &e;
    // The listed value comes first. An unlisted record is shifted, except in a results table,
    // whose distances are taken as given.
    auto distOf = [&](const Record& r) {
        const auto it = entries.find(&r);
        return it != entries.end() ? it->second->distance : (b.kind == "Xy" ? r.distance : r.distance + shiftD);
    };
    auto groundOf = [&](const Record& r) {
        const auto it = entries.find(&r);
        return it != entries.end() ? it->second->ground : (b.kind == "Xy" ? r.height : r.height + shiftH);
    };
    auto headOf = [&](const Record& r) {
        const auto it = entries.find(&r);
        return it != entries.end() ? it->second->head : r.height + shiftH;
    };

    // Set 0 counts as printed because run() has already put out the header of the first set.
    int printedSet = 0;
    // In a results table the first record with '3' opens the column head; the flag keeps later
    // ones from repeating it.
    bool firstXy3 = true;
    std::string rowHead = b.kind == "Xy" ? kXyHead : b.kind == "Le" ? kLeRowHead : kTrHead;
    for (const Record& r : b.records) {
        const char third = r.tag.size() > 2 ? r.tag[2] : ' ';
        const bool instrument = third == '4' || (b.kind == "Xy" && third == '3' && firstXy3);
        if (instrument) {
            // The set number is checked against the list before it is used as an index, and a set
            // without a date gets no header.
            if (r.set != printedSet && r.set < static_cast<int>(b.sets.size()) && !b.sets[r.set].date.empty()) {
                printObservationHeader(b.sets[r.set]);
                printedSet = r.set;
            }
            // The lower limit keeps a heading together with some of its rows: begun at 40, a
            // four-line heading ends at 44, which leaves room for five single-line rows before 48
            // is passed.
            newPageIf(40, name, "");
            book().line();
            if (b.kind == "Tr" && r.offline) {
                // For an off-line setup pileHeight is compared with the marker's thalweg distance:
                // 980 against 1000 is labelled as the start side, an equal or larger value as the
                // end side.
                const bool startSide = r.pileHeight < m.ThalwegTD;
                book().line("     器械点:" + pad(pointLabel(r), 13) + " 器械高 =" + grouped(r.instrumentHeight, 6) + "      " +
                            (startSide ? "起点側 TP" : "終点側 TP") + "                    TH=" +
                            num(m.LeftPileHeight - st.lpHeight, 8));
                book().line(kTrsHead);
                lines_ += 3;
                rowHead = kTrsHead;
            } else if (b.kind == "Tr") {
                std::string l = "         器械点:" + pad(pointLabel(r), 13) + " 器械高 =" + grouped(r.instrumentHeight, 6);
                if (r.start)
                    l += "             杭高 =" + grouped(r.pileHeight, 6) + "      TH=" + num(r.height + shiftH, 8);
                book().line(l);
                book().line(kTrHead);
                // The setup's height is that of the pile head, so the ground is the pile height
                // below it: height 1.500, shift 18.500 and pile height 0.300 give TH 20.000 and
                // ground 19.700.
                book().line(Space(66) + num(distOf(r), 8) + Space(4) + num(r.height - r.pileHeight + shiftH, 8) +
                            Space(3) + (r.start && isPileClass(r.cls) ? "" : codeLabel(r.code)));
                lines_ += 4;
                rowHead = kTrHead;
            } else if (b.kind == "Le") {
                book().line(kLeHead);
                // Base height 2.000 and shift 10.000 give TH 12.000; a back sight of 1.250 then
                // puts the instrument height at 13.250.
                const double pointHeight = r.baseHeight + shiftH;
                book().line(Space(13) + pad(pointLabel(r), 13) + Space(11) + grouped(r.backSight, 6) + Space(2) +
                            num(pointHeight + r.backSight, 8) + "                      TH=" + num(pointHeight, 8) + Space(3) +
                            (isPileClass(r.cls) ? "" : codeLabel(r.code)));
                lines_ += 3;
                rowHead = kLeRowHead;
                // The heading already holds the point's own values, so no row follows.
                // Total-station setups leave at the test below; only a results table goes on, as
                // its first record still needs a row.
                continue;
            } else {
                book().line(kXyHead);
                lines_ += 2;
                firstXy3 = false;
                rowHead = kXyHead;
            }
            if (b.kind != "Xy")
                continue;
        }
        // rowHead is the head of the latest setup, so a continuation page repeats the columns its
        // rows were started under.
        newPageIf(48, name, rowHead);
        // A "P" record is printed as a plain point whatever its class: with its code and without a
        // pile-head line.
        const bool pile = isPileClass(r.cls) && r.name != "P";
        const std::string label = pad(pointLabel(r), 13);
        const std::string tail = Space(3) + (pile ? "" : codeLabel(r.code));
        if (b.kind == "Tr") {
            if (r.name == "P") {
                // The paddings add up to 30 either way (12 + 18 or 16 + 14), so the label follows
                // the column head in use while the distance stays in place.
                book().line(Space(r.offline ? 12 : 16) + label + Space(6) + calc::fun_Dbl_Format::Dbl_Format(r.v1, 7, 3) +
                            Space(3) + calc::fun_Dbl_Format::Dbl_Format(r.v2, 7, 3) + Space(r.offline ? 18 : 14) +
                            num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            } else if (third == 'S') {
                // An off-line shot also shows its horizontal angle, which is held as text and so
                // goes through Val first. The sign of the slope distance is dropped.
                book().line(Space(12) + label + " " + grouped(r.v1, 6) + " " +
                            calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(r.v2).degrees) + " " + grouped(std::fabs(r.v3), 8) +
                            " " + calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(text::Val(r.text2)).degrees) + Space(3) +
                            num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            } else {
                book().line(Space(16) + label + " " + grouped(r.v1, 6) + Space(4) +
                            calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(r.v2).degrees) + Space(3) + grouped(r.v3, 8) +
                            Space(5) + num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            }
            lines_ += 1;
            // The extra line is counted too, or page breaks would come late at stations with many
            // piles.
            if (pile) {
                book().line("                                                         杭高 =" + grouped(r.pileHeight, 6) +
                            "      TH=" + num(headOf(r), 8));
                lines_ += 1;
            }
        } else if (b.kind == "Le") {
            // A reading below 0.0001 counts as not taken and leaves six blanks, so the columns
            // after it do not move.
            auto reading = [](double v) { return v < 0.0001 ? Space(6) : grouped(v, 6); };
            const double ih = r.backSight + r.baseHeight + shiftH;
            if (r.name == "S") {
                book().line(Space(13) + label);
            } else if (r.name == "H") {
                // A point without distance: the blanks stand for the general row's empty columns,
                // 11 = 1 + 8 + 2 before the back sight and 17 = 5 + 8 + 4 before the height.
                book().line(Space(13) + label + Space(11) + reading(r.v2) + Space(2) + num(r.height + shiftH + r.v2, 8) +
                            Space(2) + reading(r.v3) + Space(17) + num(r.height + shiftH, 8));
            } else if (r.name == "W") {
                book().line(Space(13) + label + " " + grouped(r.v1, 8) + Space(23) + grouped(r.v3, 6) + Space(2) +
                            num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            } else if (r.name == "P") {
                book().line(Space(13) + label + Space(8) + calc::fun_Dbl_Format::Dbl_Format(r.v1, 7, 3) + Space(2) +
                            calc::fun_Dbl_Format::Dbl_Format(r.v2, 7, 3) + Space(16) + num(distOf(r), 8) + Space(4) +
                            num(groundOf(r), 8) + tail);
            } else {
                // The instrument height is shown only beside a back sight, from which it is
                // formed: point height plus v2.
                const bool backShown = r.v2 >= 0.0001;
                // A pile head levelled without a distance leaves the step and distance columns
                // blank. Its height is the shifted record height, not the ground, and " TH=" takes
                // the place of four blanks to mark it.
                const std::string step = r.headOnly ? Space(8) : grouped(r.v1, 8);
                const std::string dist = r.headOnly ? Space(8) : num(distOf(r), 8);
                const double height = r.headOnly ? r.height + shiftH : groundOf(r);
                (void)ih;
                book().line(Space(13) + label + " " + step + Space(2) + reading(r.v2) + Space(2) +
                            (backShown ? num(r.height + shiftH + r.v2, 8) : Space(8)) + Space(2) + reading(r.v3) + Space(5) +
                            dist + (r.headOnly ? " TH=" : Space(4)) + num(height, 8) + tail);
            }
            lines_ += 1;
        } else {
            // No readings to show: 16 + 13 + 37 puts the distance after 66 columns, as in the
            // total-station setup line.
            book().line(Space(16) + label + Space(37) + num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            lines_ += 1;
            if (pile) {
                book().line(Space(75) + "TH=" + num(headOf(r), 8));
                lines_ += 1;
            }
        }
    }
}

}  // namespace zv::rivsection::bas_RivsectionKeisan::detail
