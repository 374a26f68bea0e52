#pragma once
// The calculation book of the levelling network adjustment, "Level_Keisan.txt": its four
// parts (the cover and the known points, the input and the double runs route by route, the
// tables of the whole network, the heights along the routes) are laid out here page by page
// from the values the adjustment computes, and the book is written as the parts joined, its
// pages numbered anew from 1.
#include "control/adjust/LevelBookValues.h"
#include "control/files/LevelDataFile.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zv::control::level_book {

inline constexpr const char* kBookFile = "Level_Keisan.txt";
inline constexpr const char* kFormFeed = "\f";

// The page-number line that heads every page: "Page" and the number in four columns at
// column 101.
std::string pageLine(int pageNo);

// One part of the book with its page headers; the page number is shared by the parts
// composed side by side and wraps from 9999 to 0.
struct Part {
    std::vector<std::string>& lines;
    int& pageNo;
    void add(std::string line) { lines.push_back(std::move(line)); }
    void blank(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            lines.emplace_back();
    }
    void pageHeader()
    {
        add(pageLine(pageNo));
        blank();
        pageNo = pageNo >= 9999 ? 0 : pageNo + 1;
    }
    void formFeed() { add(kFormFeed); }
};

// The input pages that open part B, laid out as the data are read route by route: mode 1
// levelling, 2 with latitudes and rod corrections, 3 with a reference date (packed
// yyyy.mmdd) and the old observations. A page holds about 44 lines.
class InputPages {
public:
    InputPages(Part& b, int mode, double referenceDate);
    // The route's title; a new page when the page is nearly full.
    void routeTitle(const std::string& name6);
    // The route's start point and its latitude (degrees; not shown in mode 1).
    void startPoint(const std::string& name, double latitude);
    // An observed section as read.
    void section(const LevelSection& row);
    // The point at the end of a section, with its latitude (degrees) when `withLatitude`
    // and not mode 1; a new page when the page is full.
    void point(const std::string& name, bool withLatitude, double latitude);
    // The blank line after a route read without faults.
    void routeEnd();
    // The end mark of the data.
    void dataEnd();

private:
    void header();
    void point(const std::string& name, bool withLatitude, double latitude, bool mayTurnPage);
    Part& b_;
    int mode_;
    double referenceDate_;
    int counter_ = 0;
};

// A route's pages of double runs in part B (mode and decimals as above), 18 sections to a
// page, each page starting again from the point before.
void routeDetailPages(Part& b, const adjust::LevelRouteDetail& route,
                      const std::vector<adjust::LevelReducedSection>& sections, int mode, int decimals);

// A route's pages of heights in part D, 22 points to a page.
void routeHeightPages(Part& d, const adjust::LevelRouteHeights& route, int decimals);

// The variation pages of part D in a land-subsidence survey (the reference date packed
// yyyy.mmdd); a page turned inside a route repeats its name and the point before.
void variationPages(Part& d, double referenceDate, const std::vector<adjust::LevelVariationLine>& lines, int decimals);

// Part A: the cover (title, counts, m0, date, organisation) and the known points' pages.
void coverPages(Part& a, const adjust::LevelCover& cover);

// The all-route table of part C: a line per route, 21 to a page, then the totals and the
// standard deviation per km of all routes.
class AllRouteTable {
public:
    explicit AllRouteTable(Part& c) : c_(c) {}
    void route(const adjust::LevelRouteTally& line);
    void totals(const adjust::LevelRunTally& total, double sigma);

private:
    void header();
    Part& c_;
    int onPage_ = 0;
};

// The pages of part C after the all-route table, with heights in `decimals` (3 or 4)
// decimals: the observers, the junctions (none: no page), the routes after the adjustment
// with their total distance and m0 (mm).
void observerPages(Part& c, const std::vector<adjust::LevelObserverLine>& observers, int decimals);
void junctionPages(Part& c, const std::vector<adjust::LevelJunctionLine>& junctions, int decimals);
void routeResultPages(Part& c, const std::vector<adjust::LevelRouteResultLine>& routes, double totalS, double m0,
                      int decimals);

// The closing page of part D.
void endPage(Part& d, const std::string& workName);

// bas_Level_KekkaSeiri.JoinBooks.
// The parts joined in the order given, every page-header line (its last eight characters
// beginning with "Page") renumbered from 1.
std::vector<std::string> JoinBooks(const std::vector<const std::vector<std::string>*>& parts);

// Writes the joined parts as Level_Keisan.txt in the site folder, whole (replacing a
// read-only one), and marks it read-only. A failed write (a full disk) throws and leaves
// the old book as it was, read-only as it was.
void writeCalculationBook(const std::filesystem::path& siteFolder,
                          const std::vector<const std::vector<std::string>*>& parts);

}  // namespace zv::control::level_book
