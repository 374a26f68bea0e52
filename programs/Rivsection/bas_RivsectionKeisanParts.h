#pragma once
// What the files of the river cross-section calculation share: the number formats of its
// outputs, one station's reduction and the run that writes the outputs. Only the
// calculation's own files include it.
#include "bas_RivsectionKeisan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/RivsectionKekka.h"
#include "route/ProfileRun.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::rivsection::bas_RivsectionKeisan::detail {

using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

inline std::string pad(std::string_view s, int width) { return text::fun_Str_Format::Str_Format(s, width, 0); }
inline std::string grouped(double v, int width) { return calc::fun_Dbl_Format::Dbl_Format(v, width, 3); }
inline std::string num(double v, int width) { return Dbl_Format2(v, width, 3); }
inline bool present(double v, double limit = 0.0001) { return std::fabs(v) >= limit; }

inline bool isPileClass(int c) { return c == 1 || c == 2 || c == 4 || c == 5 || c == 6; }

inline int pileCode(int c)
{
    switch (c) {
    case 1: return 1;
    case 2: return 53;
    case 4: return 18;
    case 5: return 12;
    case 6: return 52;
    default: return 0;
    }
}

// A station holding more than a table of the calculation takes: `what` names the table
// and its limit ("測点 No.3 の左岸の点は 400 点まで").
[[noreturn]] inline void overflowCapacity(const std::string& what) { throw text::limitReached(what); }

// ---- One station -----------------------------------------------------------------------

struct Entry {
    std::string code = " 0";
    double distance = 0, ground = 0, head = 0;
    std::string label;
    bool pile = false;
    int cls = 0;
    const Record* record = nullptr;
};

struct Named {
    double distance = 0, height = 0, pileHeight = 0;
};

// The code of a record as the results file writes it, and its label in the field book.
std::string codeText(const std::string& code);
std::string codeLabel(const std::string& code);

// The name of a record's point as the field book prints it.
std::string pointLabel(const Record& r);


class Station {
public:
    Station(Block& block, const Marker& marker) : b_(block), m_(marker) {}

    const std::string& name() const { return b_.station; }
    bool leftPileSeen = false;
    // Anchored results.
    std::vector<Entry> left, right;   // both start with the start point
    double leftGround = 0;
    std::optional<double> measuredRightDistance, measuredRightHead;
    std::string date;

    // First pass; false when a level or total-station instrument line names an unknown
    // point (the name goes to `unknown`).
    void firstPass(std::string& unknown, bool& sequenceError);
    // Anchors the records on the left-bank pile and builds the two lists.
    void secondPass();

    Block& block() { return b_; }
    double lpDistance = 0, lpHeight = 0;

private:
    Block& b_;
    const Marker& m_;
    std::map<std::string, Named> named_;
    std::vector<std::pair<double, double>> sideLists_[2];   // 0 left, 1 right

    void addNamed(const std::string& prefix, Named n)
    {
        if (!named_.count(prefix) && named_.size() >= kMaxNamed)
            overflowCapacity("測点 " + b_.station + " の名前の付いた点は " + std::to_string(kMaxNamed) + " 点まで");
        named_[prefix] = n;
    }
    std::vector<std::pair<double, double>>& sideList(int side) { return sideLists_[side < 0 ? 0 : 1]; }
    void pushSide(int side, double d, double h)
    {
        auto& l = sideList(side);
        if (l.size() >= kMaxSide)
            overflowCapacity("測点 " + b_.station + " の片側の点は " + std::to_string(kMaxSide) + " 点まで");
        l.emplace_back(d, h);
    }
    void pushBoth(double d, double h)
    {
        pushSide(-1, d, h);
        pushSide(1, d, h);
    }
    std::pair<double, double> lastOnSide(int side)
    {
        auto& l = sideList(side);
        return l.empty() ? std::pair<double, double>{0, 0} : l.back();
    }
};

// ---- The run ---------------------------------------------------------------------------

class Run {
public:
    Run(const std::filesystem::path& site, const Request& req, const RecordWriter& writeRecord,
        const Progress& progress, const Companions& companions, route::ProfileOutcome& out)
        : site_(site), req_(req), writeRecord_(writeRecord), progress_(progress), companions_(companions),
          out_(out), files_(site, {kSyuboFile, river::RivsectionKekka::kFileName, kSeidoFile})
    {
    }

    void run();
    void close() { files_.close(companions_ ? companions_() : std::vector<text::FileBytes>{}); }
    void discard() { files_.discard(); }

private:
    const std::filesystem::path site_;
    const Request& req_;
    const RecordWriter& writeRecord_;
    const Progress& progress_;
    const Companions& companions_;
    route::ProfileOutcome& out_;
    route::ProfileWriters files_;
    text::TextWriter& book() { return files_[0]; }
    text::TextWriter& results() { return files_[1]; }
    text::TextWriter& seido() { return files_[2]; }
    int lines_ = 0;           // field-book line counter
    int checkPage_ = 1, checkRows_ = 0;

    void list(std::string line) { out_.list.push_back(std::move(line)); }
    [[noreturn]] void dataError(const std::string& station);

    // Field book.
    void printBookTitle();
    void printStationName(const std::string& station);
    void printStationHeading(const std::string& station, const Marker& m);
    void printObservationHeader(const ObservationSet& s);
    void printStation(Station& st, const Marker& m);
    void newPageIf(int limit, const std::string& station, const std::string& columnHead);
    void checkRow(const std::string& station, double markerInterval, double measuredInterval, double markerHeight,
                  double measuredHeight);
};

}  // namespace zv::rivsection::bas_RivsectionKeisan::detail
