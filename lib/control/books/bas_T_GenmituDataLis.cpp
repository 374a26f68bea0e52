/*
 * Lays out the rigorous adjustment's input as a paged listing. WriteRigorousDataList reads the
 * data and hands it to a Listing, whose run method prints the sections in a fixed order. Plain
 * rows go through the lambda row, angles and heights through groups, which also handles
 * separators. All of them share lines_, the count of lines below the page header, and it decides
 * the page breaks, so whatever prints below the header has to add to it.
 */
#include "control/books/bas_T_GenmituDataLis.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/PointNames.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <string>
#include <vector>

namespace zv::control::bas_T_GenmituDataLis {

namespace {

using namespace bas_T_GenmituData;

std::string F(double v, int w, int d = 3) { return calc::fun_Dbl_Format::Dbl_Format(v, w, d); }
// The packed angle becomes decimal degrees first and is then split; 123° 5′ 7.5″ prints as "123  5
// 7.50", 12 characters wide.
std::string dms(double packed) {
    const auto h = calc::sub_Hms::Hms(calc::sub_Hr::Hr(packed).degrees);
    return text::padLeft(std::to_string(h.D), 3) + text::padLeft(std::to_string(h.M), 3) + F(h.S, 6, 2);
}

// The title is printed once when a section opens; heading and units come again on each page the
// section runs on to. Their inner spaces line up with the widths used in the row texts, so the two
// must change together.
struct Headings {
    const char* title;
    const char* heading;
    const char* units;
};
const char* const kPointUnits = "                                                        m              m           m";
const char* const kAngleUnits = "                                                 ° ′ ″";
const Headings kKnown{"                    [ 既知点 データ ]",
                      "                    測  点       測点名             Ｘ座標         Ｙ座標        標  高", kPointUnits};
const Headings kFresh{"                    [ 新点 データ ]",
                      "                    測  点       測点名            仮定Ｘ座標     仮定Ｙ座標    仮定標高", kPointUnits};
const Headings kDistance{"                    [ 測距 データ ]", "                    測  点       視準点           球面距離",
                         "                                                      m"};
const Headings kFixed{"                    [ 固定 データ ]", "                    測  点       視準点         固定方向角", kAngleUnits};
const Headings kAngle{"                    [ 測角 データ ]", "                    測  点       視準点          水 平 角", kAngleUnits};
const Headings kHeight{"                    [ 高低 データ ]",
                       "                    測  点       視準点        高 低 角      目標高     器械高   基準面上の距離",
                       "                                                 ° ′ ″     m          m            m"};

class Listing {
public:
    // Only a reference to the data is kept, so the data must outlive the listing. The run method
    // closes the writer, so a Listing serves for one run.
    Listing(const std::filesystem::path& file, const RigorousData& d) : out_(file), d_(d) {}

    void run() {
        out_.line();
        header();
        out_.line("                                          ″            cm            ×10^-6");
        out_.line("                    座標系 = " + text::padLeft(std::to_string(d_.areaNo), 2) + "    mt =" +
                  F(d_.accuracies.mt, 6, 2) + "    ms =" + F(d_.accuracies.ms, 6, 2) + "    γ =" + F(d_.accuracies.gamma, 6, 2));
        // The two lines just printed; the header itself is not counted.
        lines_ += 2;
        bool firstSection = true;
        auto open = [&](const Headings& h) {
            // A section does not start after more than 35 lines, which leaves room for its title,
            // its headings and some rows.
            if (!firstSection && lines_ > 35) newPage();
            firstSection = false;
            out_.line();
            out_.line();
            out_.line(h.title);
            lines_ += 3;
            headings(h);
        };
        auto row = [&](const Headings& h, const std::string& text) {
            // The test comes before the row, so a row is still printed at a count of 46. The first
            // section starts its rows at 8 and gets 39 on its page; a continued page starts at 3
            // after the headings and holds 44.
            if (lines_ > 46) {
                newPage();
                headings(h);
            }
            out_.line(text);
            ++lines_;
        };
        auto point = [&](const PointRow& p) {
            // A point without a second name shows its first name in the brackets too.
            return text::Space(20) + Name10(p.name) + " ( " + Name10(p.secondName.empty() ? p.name : p.secondName) + " )" + F(p.X, 15) +
                   F(p.Y, 15) + F(p.H, 12);
        };
        open(kKnown);
        for (const auto& p : d_.known) row(kKnown, point(p));
        open(kFresh);
        for (const auto& p : d_.fresh) row(kFresh, point(p));
        open(kDistance);
        for (const auto& r : d_.distances) row(kDistance, text::Space(20) + Name10(r.station) + text::Space(3) + Name10(r.sighted) + F(r.distance, 15));
        auto direction = [](const DirectionRow& r) {
            return text::Space(20) + Name10(r.station) + text::Space(3) + Name10(r.sighted) + text::Space(3) + dms(r.angle);
        };
        for (size_t k = 0; k < d_.fixed.size(); ++k) {
            // Opened from inside the loop, so a listing without fixed directions has no such
            // section; the other sections print their headings even when empty.
            if (k == 0) open(kFixed);
            row(kFixed, direction(d_.fixed[k]));
        }
        open(kAngle);
        groups(kAngle, d_.angles, false, [&](const DirectionRow& r) { return direction(r); });
        open(kHeight);
        groups(kHeight, d_.heights, true, [](const HeightRow& r) {
            // A distance under 0.000001 counts as not given and its column is left off, which is
            // harmless to the layout as it is the last one.
            return text::Space(20) + Name10(r.station) + text::Space(3) + Name10(r.sighted) + text::Space(3) +
                   calc::sub_Str_Koudo::Str_Koudo(calc::sub_Hr::Hr(r.verticalAngle).degrees) + F(r.targetHeight, 11) +
                   F(r.instrumentHeight, 11) + (r.distance >= 0.000001 ? F(r.distance, 13) : std::string());
        });
        out_.line(text::Space(74) + "*** DATA END ***");
        out_.close();
    }

private:
    void header() {
        site::sub_PageSokutiPrint::PageSokutiPrint(out_);
        out_.line("                                          厳 密 網 平 均 計 算 デ ー タ リ ス ト");
        out_.line();
        out_.line(text::Space(20) + d_.workNameLine);
        lines_ = 0;
    }
    void headings(const Headings& h) {
        out_.line();
        out_.line(h.heading);
        out_.line(h.units);
        lines_ += 3;
    }
    // The form feed is not counted, and header sets the count back to 0. The caller prints the
    // headings again, since only it knows which section is running.
    void newPage() {
        out_.line("\f");
        header();
    }
    // Rows in groups: a separator is an empty line, and a group that starts low on the
    // page starts on the next one.
    template <class Row, class Text>
    void groups(const Headings& h, const std::vector<Row>& rows, bool checkFirst, const Text& text) {
        // With checkFirst the first group is held to the 35-line limit as well; without it the
        // first group stays under the title just printed.
        bool groupStart = checkFirst;
        for (const auto& r : rows) {
            // A separator is printed without a page test of its own; the test follows with the
            // next row.
            if (r.separator) {
                out_.line();
                ++lines_;
                groupStart = true;
                continue;
            }
            // After this break the count is 3, so the 46-line test below cannot break the page a
            // second time for the same row.
            if (groupStart && lines_ > 35) {
                newPage();
                headings(h);
            }
            groupStart = false;
            if (lines_ > 46) {
                newPage();
                headings(h);
            }
            out_.line(text(r));
            ++lines_;
        }
    }

    text::TextWriter out_;
    const RigorousData& d_;
    int lines_ = 0;
};

}  // namespace

void WriteRigorousDataList(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    // Read before the Listing opens its file, so damaged data throws with no listing begun; PageNo
    // and AbortFlag are already reset by then.
    const RigorousData d = readRigorousData(siteFolder);
    g.AreaNo = static_cast<int16_t>(d.areaNo);
    Listing(siteFolder / kListFile, d).run();
}

}  // namespace zv::control::bas_T_GenmituDataLis
