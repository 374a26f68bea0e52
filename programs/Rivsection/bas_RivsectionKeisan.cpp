#include "bas_RivsectionKeisan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "river/HizukeHenkan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "river/RivsectionKekka.h"
#include "route/SectionObservationFile.h"
#include "route/bas_RD_Kigou.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionTrees.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::rivsection::bas_RivsectionKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

std::string pad(std::string_view s, int width) { return text::fitToWidth(s, width, 0); }
std::string grouped(double v, int width) { return calc::fun_Dbl_Format::Dbl_Format(v, width, 3); }
std::string num(double v, int width) { return Dbl_Format2(v, width, 3); }
bool present(double v, double limit = 0.0001) { return std::fabs(v) >= limit; }

// The characters of a UTF-8 text (a character is one code point).
std::vector<std::string> chars(std::string_view s)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isPileClass(int c) { return c == 1 || c == 2 || c == 4 || c == 5 || c == 6; }

int pileCode(int c)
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

[[noreturn]] void overflowCapacity() { throw RuntimeError::of(err::Subscript); }

// ---- Observation files -----------------------------------------------------------------

bool isSeparator(const section::ObservationLine& line)
{
    return (line.kind == "TrE" || line.kind == "LeE" || line.kind == "XyE") && section::isObservationSeparator(line.text);
}

bool isEnd(const section::ObservationLine& line) { return line.text.rfind("End", 0) == 0; }

// The block whose separator is line `i`, opened by the record of line i + 1.
Block blockAt(const section::ObservationFile& file, size_t i)
{
    const auto& lines = file.lines;
    const section::ObservationLine& head = lines[i + 1];
    const std::string& tag = head.kind;
    std::string name = head.item(0);
    Block b;
    b.kind = tag.substr(0, 2);
    if (tag == "Tr1" && name.rfind("*", 0) == 0)
        name = name.substr(1);
    b.station = name;
    // The block: its station line, then records up to the next separator.
    auto newSet = [&](const section::ObservationLine& station) {
        if (b.sets.size() >= kMaxSets)
            overflowCapacity();
        ObservationSet s;
        s.date = station.item(1);
        if (station.kind != "Xy1") {
            s.model = station.item(2);
            s.number = station.item(3);
            s.observer = station.item(4);
        }
        b.sets.push_back(s);
    };
    newSet(head);
    int index = 0;
    for (size_t j = i + 2; j < lines.size(); ++j) {
        const section::ObservationLine& l = lines[j];
        if (isSeparator(l) || isEnd(l))
            break;
        const std::string& t = l.kind;
        if (t == "Tr2" || t == "Le2") {
            ObservationSet& s = b.sets.back();
            s.tag = t;
            s.weather = l.item(0);
            s.wind = l.item(1);
            s.temperature = l.item(2);
            s.pressure = l.item(3);
            s.correction = l.item(4);
            continue;
        }
        if (t == "Tr1" || t == "Le1") {
            newSet(l);
            continue;
        }
        if (t == "Xy1" || t == "Tr3" || t == "Le3" || t == "Xy2")
            continue;
        if (b.records.size() >= kMaxRecords)
            overflowCapacity();
        Record r;
        r.tag = t;
        r.name = l.item(0);
        r.v1Blank = l.item(1).empty();
        r.v1 = file.number(l, 1);
        r.v2 = file.number(l, 2);
        r.v3 = file.number(l, 3);
        r.code = l.item(4);
        r.text2 = l.item(5);
        r.set = static_cast<int>(b.sets.size()) - 1;
        r.index = ++index;
        b.records.push_back(r);
    }
    return b;
}

}  // namespace

StationBlocks::StationBlocks(const section::ObservationFile& file) : file_(file)
{
    // One pass over the file, as a search from the top walks it: every block's 10-column
    // name with its separator line, the first block of a name kept.
    const auto& lines = file.lines;
    size_t i = 3;
    while (i < lines.size()) {
        const section::ObservationLine& line = lines[i];
        if (isEnd(line))
            break;
        if (!isSeparator(line) || i + 1 >= lines.size()) {
            ++i;
            continue;
        }
        const section::ObservationLine& head = lines[i + 1];
        const std::string& tag = head.kind;
        if (tag != "Tr1" && tag != "Le1" && tag != "Xy1") {
            ++i;
            continue;
        }
        separators_.try_emplace(pad(head.item(0), 10), i);
        i += 2;
    }
}

std::optional<Block> StationBlocks::find(const std::string& marker) const
{
    const auto it = separators_.find(pad(marker, 10));
    if (it == separators_.end())
        return std::nullopt;
    return blockAt(file_, it->second);
}

std::optional<Block> FindStationBlock(const section::ObservationFile& file, const std::string& marker)
{
    return StationBlocks(file).find(marker);
}

namespace {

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

std::string codeText(const std::string& code)
{
    const std::string t = text::trimmed(code);
    return text::fitToWidth(t.empty() ? "0" : t, 2, 1);
}

std::string codeLabel(const std::string& code)
{
    std::string c = code, label;
    section::bas_RD_Kigou::CodeLabel(c, label, 2);
    return label;
}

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
            overflowCapacity();
        named_[prefix] = n;
    }
    std::vector<std::pair<double, double>>& sideList(int side) { return sideLists_[side < 0 ? 0 : 1]; }
    void pushSide(int side, double d, double h)
    {
        auto& l = sideList(side);
        if (l.size() >= kMaxSide)
            overflowCapacity();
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
        r.cls = ClassifyPointName(r.name, previousClass, r.prefix);
        previousClass = r.cls;
        if (r.cls == 1)
            leftPileSeen = true;

        if (kind == "Xy") {
            r.distance = r.v1;
            r.height = r.v2;
            r.pileHeight = r.v3;
            if (r.cls == 1) {
                r.distance = m_.LeftCrossDist;
                r.pileHeight = m_.LeftPileHeight;   // the pile head, for the results
                lpDistance = m_.LeftCrossDist;
                lpHeight = m_.LeftPileHeight;
            }
            continue;
        }

        if (third == '4') {
            baseD = curD;
            baseH = curH;
            if (kind == "Tr") {
                instH = r.v1;
                r.pileHeight = text::Val(r.code);
                r.code.clear();
                r.instrumentHeight = instH;
                if (r.cls == 3) {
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

        side = third == 'L' ? -1 : third == 'R' ? 1 : side;
        r.offline = offline;
        r.instrumentHeight = instH;
        if (kind == "Tr") {
            const double z = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(r.v2).degrees);
            const double s = r.v3;
            if (third == 'S') {
                const double c = s * s * (1 - kRefraction) / (2 * kEarthRadius);
                const double height = std::cos(z) * s + instH - r.v1 + c;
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
                double d = calc::sub_Hr::Hr(text::Val(r.text2)).degrees - a0;
                if (d < 0.00001)
                    d += 360;
                if (d > 180)
                    d -= 360;
                if (offDiff >= 0)
                    side = d < 0 ? -1 : d > 0 ? 1 : side;
                else
                    side = d < 0 ? 1 : d > 0 ? -1 : side;
                const double h = std::sin(z) * s;
                const double dr = calc::sub_Deg_Rad::Deg_Rad(d);
                const double x = h - std::cos(dr) * h0;
                const double y = std::sin(dr) * h0;
                r.distance = std::sqrt(x * x + y * y) * side;
                r.height = height;
            } else {
                r.distance = std::sin(z) * s * side + baseD;
                r.height = std::cos(z) * s + baseH + instH - r.v1;
            }
            r.side = side;
            if (r.name == "P") {
                const auto [pd, ph] = lastOnSide(side);
                r.distance = side * r.v1 + pd;
                r.height = ph + r.v2;
            }
            r.distance = checked(r.distance);
            r.height = checked(r.height);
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
            r.distance = curD;
            r.height = curH;
            pushSide(side, curD, curH);
            baseD = curD;
        } else if (r.name == "H") {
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
            r.height = backSight + baseH - r.v3;
            if (r.index == 2 && isPileClass(r.cls)) {
                // The start pile's head was the back-sight: this is its ground. (Another
                // second record leaves the start point without pile height.)
                const double pileH = r.v3 - startPileBackSight;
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
    if (r.tag.substr(0, 2) == "Le") {
        if (r.name == "S" || r.name == "H")
            return " tp" + r.name;
        if (r.name == "SH")
            return "tp" + r.name;
    }
    return r.name;
}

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
        if (kind != "Xy" && third == '4' && !r.start)
            continue;
        if (r.offline && third == '4')
            continue;
        if (kind == "Le" && (r.name == "S" || r.name == "H"))
            continue;
        if (kind == "Le" && r.index == 2 && isPileClass(r.cls))
            continue;
        Entry e;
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
            if (startRecord ? present(m_.PileSpacing) : m_.PileSpacing > 0.0001)
                e.distance = m_.LeftCrossDist + m_.PileSpacing;
        }
        // Which list.
        int side = r.side;
        bool both = r.start;
        if (kind == "Xy") {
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
            overflowCapacity();
        list.push_back(e);
        if (kind == "Le" && isPileClass(r.cls) && !r.start)
            lastPile[side < 0 ? 0 : 1] = static_cast<long>(list.size()) - 1;
    }
    for (auto* list : {&left, &right})
        for (Entry& e : *list)
            if (e.pile && e.cls == 4 && kind == "Le" && !e.record->start && !measuredRightHead)
                measuredRightHead = e.head;
}

// ---- The run ---------------------------------------------------------------------------

class Run {
public:
    Run(const std::filesystem::path& site, const Request& req, const RecordWriter& writeRecord,
        const Progress& progress, const Companions& companions, section::ProfileOutcome& out)
        : site_(site), req_(req), writeRecord_(writeRecord), progress_(progress), companions_(companions),
          out_(out), files_(site, {kSyuboFile, section::RivsectionKekka::kFileName, kSeidoFile})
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
    section::ProfileOutcome& out_;
    section::ProfileWriters files_;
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

void Run::dataError(const std::string& station)
{
    list("");
    list(" データを、再チェックしてください。");
    out_.notice = section::ProfileNotice{"エラー", "測点名：[ " + station + " ] データエラー  計算結果を参照してください。"};
    out_.abort = 1;
    throw section::ProfileStop{};
}

void Run::printBookTitle()
{
    site::sub_PagePrint::PagePrint(book());
    book().line("                                        　河  川  横  断  測  量  観  測  手  簿");
    book().line("          河川名：" + req_.riverName);
    lines_ = 1;
}

void Run::printStationName(const std::string& station)
{
    book().line("          測点名 [ " + pad(station, 10) + " ]");
    lines_ += 1;
}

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
    if (s.tag != "Tr2" && s.tag != "Le2") {
        book().line();
        book().line("          観測日 " + calc::HizukeHenkan(s.date));
        lines_ += 2;
        return;
    }
    book().line();
    book().line("          観測日 " + pad(calc::HizukeHenkan(s.date), 10) + " 器械名 " + pad(s.model, 10) + "  器械番号 " +
                pad(s.number, 10) + "  観 測 者   " + pad(s.observer, 10) + "  天  候 " + pad(s.weather, 10));
    if (s.tag == "Tr2")
        book().line("          風  力 " + pad(s.wind, 10) + " 温  度 " + pad(s.temperature, 10) + "  気  圧   " +
                    pad(s.pressure, 10) + "  気象補正値 " + pad(s.correction + " ppm", 10));
    else
        book().line(Space(91) + "風  力 " + s.wind);
    lines_ += 3;
}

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

constexpr const char* kTrHead =
    "                地  点        視準高      鉛 直 角     斜距離     横断距離    地 盤 高   摘    要";
constexpr const char* kTrsHead =
    "            地  点        視準高   鉛 直 角   斜距離   水 平 角   横断距離    地 盤 高   摘    要";
constexpr const char* kLeHead =
    "             地  点          単距離  後  視    器械高  前  視     横断距離    地 盤 高   摘    要";
constexpr const char* kLeRowHead =
    "             地  点          単距離   後 視    器械高   前 視     横断距離    地 盤 高   摘    要";
constexpr const char* kXyHead =
    "                地  点                                            横断距離    地 盤 高   摘    要";

void Run::printStation(Station& st, const Marker& m)
{
    const std::string& name = st.name();
    const Block& b = st.block();
    const double shiftD = m.LeftCrossDist - st.lpDistance;
    const double shiftH = m.LeftPileHeight - st.lpHeight;
    // The anchored values of a record, as the lists hold them.
    std::map<const Record*, const Entry*> entries;
    for (const auto* l : {&st.left, &st.right})
        for (const Entry& e : *l)
            entries[e.record] = &e;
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

    int printedSet = 0;
    bool firstXy3 = true;
    std::string rowHead = b.kind == "Xy" ? kXyHead : b.kind == "Le" ? kLeRowHead : kTrHead;
    for (const Record& r : b.records) {
        const char third = r.tag.size() > 2 ? r.tag[2] : ' ';
        const bool instrument = third == '4' || (b.kind == "Xy" && third == '3' && firstXy3);
        if (instrument) {
            if (r.set != printedSet && r.set < static_cast<int>(b.sets.size()) && !b.sets[r.set].date.empty()) {
                printObservationHeader(b.sets[r.set]);
                printedSet = r.set;
            }
            newPageIf(40, name, "");
            book().line();
            if (b.kind == "Tr" && r.offline) {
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
                book().line(Space(66) + num(distOf(r), 8) + Space(4) + num(r.height - r.pileHeight + shiftH, 8) +
                            Space(3) + (r.start && isPileClass(r.cls) ? "" : codeLabel(r.code)));
                lines_ += 4;
                rowHead = kTrHead;
            } else if (b.kind == "Le") {
                book().line(kLeHead);
                const double pointHeight = r.baseHeight + shiftH;
                book().line(Space(13) + pad(pointLabel(r), 13) + Space(11) + grouped(r.backSight, 6) + Space(2) +
                            num(pointHeight + r.backSight, 8) + "                      TH=" + num(pointHeight, 8) + Space(3) +
                            (isPileClass(r.cls) ? "" : codeLabel(r.code)));
                lines_ += 3;
                rowHead = kLeRowHead;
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
        newPageIf(48, name, rowHead);
        const bool pile = isPileClass(r.cls) && r.name != "P";
        const std::string label = pad(pointLabel(r), 13);
        const std::string tail = Space(3) + (pile ? "" : codeLabel(r.code));
        if (b.kind == "Tr") {
            if (r.name == "P") {
                book().line(Space(r.offline ? 12 : 16) + label + Space(6) + calc::fun_Dbl_Format::Dbl_Format(r.v1, 7, 3) +
                            Space(3) + calc::fun_Dbl_Format::Dbl_Format(r.v2, 7, 3) + Space(r.offline ? 18 : 14) +
                            num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            } else if (third == 'S') {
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
            if (pile) {
                book().line("                                                         杭高 =" + grouped(r.pileHeight, 6) +
                            "      TH=" + num(headOf(r), 8));
                lines_ += 1;
            }
        } else if (b.kind == "Le") {
            auto reading = [](double v) { return v < 0.0001 ? Space(6) : grouped(v, 6); };
            const double ih = r.backSight + r.baseHeight + shiftH;
            if (r.name == "S") {
                book().line(Space(13) + label);
            } else if (r.name == "H") {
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
                const bool backShown = r.v2 >= 0.0001;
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
            book().line(Space(16) + label + Space(37) + num(distOf(r), 8) + Space(4) + num(groundOf(r), 8) + tail);
            lines_ += 1;
            if (pile) {
                book().line(Space(75) + "TH=" + num(headOf(r), 8));
                lines_ += 1;
            }
        }
    }
}

void Run::checkRow(const std::string& station, double markerInterval, double measuredInterval, double markerHeight,
                   double measuredHeight)
{
    if (checkRows_ >= 45) {
        seido().formFeed();
        for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
            seido().line(l);
        checkRows_ = 0;
    }
    const CheckLines c = CheckRow(station, markerInterval, measuredInterval, markerHeight, measuredHeight, req_.accuracyClass);
    seido().line(c.table);
    list(c.list);
    ++checkRows_;
}

void Run::run()
{
    seido().line();
    for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
        seido().line(l);
    book().line();
    results().line(req_.riverName);
    list("");
    list(std::string(" 河川横断測量 計算　　精度区分：") + (req_.accuracyClass == 1 ? "平地" : "山地"));
    list("");
    list(" 距離標名   距離較差   標高較差   判定");

    std::optional<section::ObservationFile> files[2] = {
        section::readObservationFile(site_, section::bas_RoadsectionDataFile::kRiverFile),
        section::readObservationFile(site_, section::bas_RoadsectionDataFile::kRiverHandFile)};

    std::optional<StationBlocks> blocks[2];
    int recordNo = 1, stations = 1, row = 0;
    for (const Marker& m : req_.markers) {
        ++row;
        if (progress_)
            progress_(row);
        std::optional<Block> found;
        for (int k = 0; k < 2; ++k) {
            if (!files[k])
                continue;
            if (!blocks[k])
                blocks[k].emplace(*files[k]);
            found = blocks[k]->find(m.name);
            if (found)
                break;
        }
        if (!found) {
            list(" " + pad(m.name, 10) + "      データ無し");
            continue;
        }
        Block& b = *found;
        const std::string station = b.station;
        printBookTitle();
        printStationHeading(station, m);
        if (!b.sets.empty())
            printObservationHeader(b.sets.front());

        Station st(b, m);
        std::string unknown;
        bool sequenceError = false;
        st.firstPass(unknown, sequenceError);
        if (sequenceError) {
            list("");
            list(" 測点[ " + station + " ] データの並びがおかしい");
            dataError(station);
        }
        if (!unknown.empty()) {
            list("");
            list(" 測点[ " + text::trimmed(station) + " ] の器械点[ " + unknown + " ]が");
            list("                             見つかりません");
            dataError(station);
        }
        if (!st.leftPileSeen) {
            book().formFeed();
            {
                if (checkRows_ >= 45) {
                    seido().formFeed();
                    for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
                        seido().line(l);
                    checkRows_ = 0;
                }
                seido().line(Space(20) + pad(station, 10) + "観測データに左岸杭無し　計算中止");
                list(" " + pad(station, 10) + "観測データに左岸杭無し　計算中止");
                ++checkRows_;
            }
            ++recordNo;
            ++stations;
            continue;
        }
        st.secondPass();
        printStation(st, m);
        book().formFeed();

        // The dates of the sets: the latest is the station's.
        std::string date;
        long best = -1;
        for (const ObservationSet& s : b.sets) {
            const std::string d = calc::HizukeHenkan(s.date);
            if (calc::DateKey(d) > best) {
                best = calc::DateKey(d);
                date = d;
            }
        }
        const double measuredHead = st.measuredRightHead.value_or(0);
        const double measuredDistance = st.measuredRightDistance.value_or(0);
        const double rightHead = present(m.RightPileHeight) ? m.RightPileHeight : measuredHead;

        // The point lines, checked before anything of the station reaches the file.
        std::vector<std::string> points;
        for (size_t i = st.left.size(); i-- > 0;)
            for (std::string& l : section::RivsectionKekka::PointLines(
                     {st.left[i].code, st.left[i].distance, st.left[i].ground, st.left[i].head}))
                points.push_back(std::move(l));
        for (size_t i = 1; i < st.right.size(); ++i)
            for (std::string& l : section::RivsectionKekka::PointLines(
                     {st.right[i].code, st.right[i].distance, st.right[i].ground, st.right[i].head}))
                points.push_back(std::move(l));
        if (points.size() > section::bas_RoadsectionTrees::kMaxLines) {
            list("");
            list(" 測点[ " + station + " ] の横断データが " + std::to_string(section::bas_RoadsectionTrees::kMaxLines) +
                 " 行を超えています");
            dataError(station);
        }
        results().line(section::RivsectionKekka::HeaderLine({station, m.ThalwegTD, m.LeftPileHeight, rightHead, date}));
        for (const std::string& l : section::bas_RoadsectionTrees::CopyStationPoints(points, 2, req_.sortOrder))
            results().line(l);

        StationValues v;
        v.StationName = station;
        v.ThalwegTD = m.ThalwegTD;
        v.LeftPileHead = m.LeftPileHeight;
        v.LeftPileGround = st.leftGround;
        v.RightPileHead = rightHead;
        v.PileSpacing = present(m.PileSpacing) ? m.PileSpacing : measuredDistance;
        v.LeftBankTD = m.LeftBankTD;
        v.RightBankTD = m.RightBankTD;
        v.PlanLeveeHeight = m.PlanLeveeHeight;
        v.PlanHWL = m.PlanHWL;
        v.PlanDischarge = m.PlanDischarge;
        v.Roughness = m.Roughness;
        v.PlanBed = m.PlanBed;
        v.StructFlag = m.flag;
        v.SurveyDate = date;
        if (writeRecord_)
            writeRecord_(recordNo, v);

        // A right-bank pile that was not observed leaves both measured values missing.
        const double measuredInterval = st.measuredRightDistance ? measuredDistance - m.LeftCrossDist : 0;
        checkRow(station, m.PileSpacing, measuredInterval, m.RightPileHeight, measuredHead);
        ++recordNo;
        ++stations;
    }
    results().line(section::RivsectionKekka::kEndLine);
    list("");
    list(std::to_string(stations - 1) + " 断面計算しました。");
    // A run that calculated no station (no observations of any marker, an empty
    // observation file) has nothing to replace the earlier results with: they stay, and
    // the list says why.
    if (stations == 1)
        out_.abort = 1;
}

}  // namespace

// ---- Rules -------------------------------------------------------------------------------

int ClassifyPointName(const std::string& name, int previousClass, std::string& prefix)
{
    prefix = name;
    if (name.rfind("LP", 0) == 0) {
        prefix = "LP";
        return 1;
    }
    if (name.rfind("RP", 0) == 0) {
        prefix = "RP";
        return 4;
    }
    if (name.rfind("*", 0) == 0)
        return 3;
    if (endsWith(name, "WP") || endsWith(name, "WPT") || endsWith(name, "WPG")) {
        if (name.rfind("L", 0) == 0)
            return 5;
        if (name.rfind("R", 0) == 0)
            return 6;
        return previousClass;
    }
    const std::vector<std::string> cs = chars(name);
    for (size_t i = 0; i < cs.size() && i < 10; ++i)
        if (cs[i] == "K") {
            prefix.clear();
            for (size_t j = 0; j < i; ++j)
                prefix += cs[j];
            return 2;
        }
    return 0;
}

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

CheckLines CheckRow(const std::string& station, double markerInterval, double measuredInterval, double markerHeight,
                    double measuredHeight, int accuracyClass)
{
    const double tiny = 0.000001;
    const bool mI = std::fabs(markerInterval) >= tiny, sI = std::fabs(measuredInterval) >= tiny;
    const bool mH = std::fabs(markerHeight) >= tiny, sH = std::fabs(measuredHeight) >= tiny;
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
    if ((mI || mH) && (sI || sH)) {
        const bool ok = (!(mI && sI) || std::fabs(dClosure) <= t.distance + 1e-9) &&
                        (!(mH && sH) || std::fabs(hClosure) <= t.height + 1e-9);
        judgement = ok ? "◯" : "×";
    }
    c.list = " " + pad(station, 10) + dText + Space(3) + hText + Space(5) + judgement;
    return c;
}

std::vector<std::string> CheckHeader(int& page, const std::string& riverName, int accuracyClass)
{
    std::vector<std::string> l;
    l.push_back(Space(100) + "Page" + text::fitToWidth(std::to_string(page), 4, 1));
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

section::ProfileOutcome ComputeSections(const std::filesystem::path& siteFolder, const Request& request,
                                        const RecordWriter& writeRecord, const Progress& progress,
                                        const Companions& companions)
{
    return section::runProfile<Run>(siteFolder, request, writeRecord, progress, companions);
}

}  // namespace zv::rivsection::bas_RivsectionKeisan
