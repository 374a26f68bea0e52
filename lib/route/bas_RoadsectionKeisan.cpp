/*
 * Reduces the cross-section observations of each station to offsets from the centre line and
 * ground heights, and prints the field book beside the result file. The stations come from the
 * longitudinal results, and each one is looked up by name in the converted file, then in the
 * hand-typed one. The first pass reduces the rows to positions relative to the first set-up; the
 * second ties them to the pile head of the centre and prints them. Both passes walk the same rows
 * and step through the same columns, so each row must take as many column entries in the second
 * pass as it put in during the first.
 */
#include "route/bas_RoadsectionKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "route/bas_RD_Kigou.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/SectionObservationFile.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zv::route::bas_RoadsectionKeisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

// Metres, like the distances. With the refraction coefficient below, a slope distance of 100 m
// gives 10000 * 0.867 / 12740000, about 0.0007 m, which is added to the height; at ordinary
// section lengths the term stays far below a millimetre.
constexpr double kEarthRadius = 6370000;
constexpr double kRefraction = 0.133;

// These values index the writers in files_, so their order must follow the list of file names
// given in the constructor.
enum File { Syubo, Kekka };

// Used in the second pass to tell a set-up that follows sights from one that does not. TrS is left
// out, so a set-up after off-line sights does not step to the next conditions record.
bool isSideKind(std::string_view kind)
{
    return kind == "XyR" || kind == "XyL" || kind == "LeR" || kind == "LeL" || kind == "TrR" || kind == "TrL";
}

// The kinds that become rows. The first pass handles separators, headers and empty set-up lines
// before it asks here, so any other tag is reported as data out of order.
bool isDataKind(std::string_view kind)
{
    return kind == "Tr4" || kind == "TrL" || kind == "TrR" || kind == "TrS" || kind == "Le4" || kind == "LeL" ||
           kind == "LeR" || kind == "Xy3" || kind == "XyL" || kind == "XyR";
}

double packedDegrees(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
double rad(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }
// The curvature and refraction term of a slope distance.
double curvature(double slope) { return slope * slope * ((1 - kRefraction) / 2 / kEarthRadius); }

// r1 to r3 are items 1 to 3, t1 and t2 items 4 and 5; their sense goes with the kind. A
// total-station sight holds target height, vertical angle and slope distance, a levelling row
// distance, backsight and foresight, a direct record offset, ground and pile head. The line
// pointer leads into the ObservationFile that the Computation keeps, so it must not outlive it.
struct Row {
    std::string kind, name;
    double r1 = 0, r2 = 0, r3 = 0;
    std::string t1, t2;
    const ObservationLine* line = nullptr;   // the record it was read from
};

// The conditions of one set-up as printed in the field book. A blank date marks a slot as unused.
struct Slot {
    std::string date, model, number, observer, weather, wind, temperature, pressure, ppm;
};

// A point an instrument can stand on: d and h are measured from the first set-up, h at the head of
// the pile and pile its height above the ground, so the ground lies at h - pile.
struct Known {
    std::string name;
    double d = 0, h = 0, pile = 0;
};

// Offset and height relative to the first set-up, before they are tied to the centre pile.
struct ColumnEntry {
    double d = 0, h = 0;
};

// A point of the finished section: offset from the centre, ground height, and in second the height
// of the pile head, 0 for a point without a pile.
struct SectionEntry {
    double offset = 0, ground = 0, second = 0;
    std::string code;
};

// The block of a station found in an observation file.
struct Block {
    const ObservationFile* file = nullptr;
    size_t next = 0;            // the line after the record that opened it
    std::string name;           // the station name it gives (without a leading "*")
    std::string kind;           // "Tr1", "Le1" or "Xy1"
    const ObservationLine* head = nullptr;
};

class Computation {
public:
    Computation(const std::filesystem::path& site, int stationCount, int sortKind, const SectionProgress& progress,
                ProfileOutcome& out)
        : site_(site), stationCount_(stationCount), sortKind_(sortKind), progress_(progress), out_(out),
          files_(site, {kSyuboFile, kRoadsectionKekkaFile})
    {
    }
    void run();
    void close() { files_.close(); }
    void discard() { files_.discard(); }
    void runStations();

private:
    // Field book.
    void PrintSyuboPageHeader();
    void PrintSyuboStation();
    void PrintSyuboStationName();
    void PrintSyuboConditions(const std::string& kind, const Slot& s);
    void book(const std::string& line, int count = 1)
    {
        files_[Syubo].line(line);
        lineCount_ += count;
    }
    void setupBreak();
    void rowBreak(const char* header);

    // A file's blocks by station name: the line after each block's opening record.
    using BlockIndex = std::unordered_map<std::string, size_t>;
    const BlockIndex* blockIndex(int which);
    std::optional<Block> findBlock(const std::string& station);
    const ObservationFile* observationFile(int which);
    void openBlock(Block& b);
    void firstPass(Block& b);
    // One record of the station reduced into the working columns, by its kind.
    void reduce(Row& row, size_t index);
    // A total-station set-up: the instrument height and the base it stands on.
    void totalStationSetup(Row& row, size_t index, const PointName& n);
    // A total-station sight to the left or right of the centreline.
    void totalStationSight(Row& row, const PointName& n);
    // A sight from an off-line instrument point, turned onto the cross-section by its angle from the centre pile.
    void offLineSight(Row& row, const PointName& n);
    // A levelling set-up.
    void levelSetup(Row& row, size_t index, const PointName& n);
    // A levelling reading to the left or right, with its turning points and direction piles.
    void levelSight(Row& row, size_t index, const PointName& n);
    // A point given by distance and height.
    void directRecord(Row& row, const PointName& n);
    void secondPass();
    void writeStation();

    // Working columns, section lists and the known-point table.
    void appendColumn(int side, double d, double h);
    void putBoth(double d, double h);
    ColumnEntry& previous(int side);
    ColumnEntry takeColumn(int side);
    void appendSection(int side, const SectionEntry& e);
    void enter(const Known& k);
    const Known* lookup(const std::string& name) const;
    [[noreturn]] void limit(const std::string& what) const;
    [[noreturn]] void instrumentMissing(const std::string& part);
    [[noreturn]] void dataOrder();
    std::string label(const Row& row, const PointName& n) const;
    // A packed angle of a row (its item `item`, read as `packed`) in decimal degrees; one
    // the angle conversion cannot hold is refused naming the file and the line.
    double angle(const Row& row, size_t item, double packed) const;

    std::filesystem::path site_;
    int stationCount_, sortKind_;
    // Held by reference, as is out_ below, so both objects must live as long as the computation.
    const SectionProgress& progress_;
    ProfileOutcome& out_;
    ProfileWriters files_;
    // Entry 0 is the converted file, entry 1 the hand-typed one. loaded_ records that a read was
    // tried, so a file that is not there is not looked for again at every station.
    std::array<std::optional<ObservationFile>, 2> observations_;
    std::array<bool, 2> loaded_{};
    std::array<std::optional<BlockIndex>, 2> blocks_;
    std::array<bool, 2> indexed_{};
    const ObservationFile* blockFile_ = nullptr;   // the file of the station's block
    // The point lines of the last station written, in observation order: the work file
    // is written with them once, when the run ends (also when it stops on an error).
    std::optional<std::vector<std::string>> lastTrees_;
    void writeTrees() const
    {
        if (lastTrees_)
            text::atomicWriteLines(text::sitePath(site_, kRoadsectionTreesFile), *lastTrees_);
    }

    std::string routeLine_;
    int lineCount_ = 0;
    // The station in work.
    std::string station_;   // its block's name
    // The station's added distance, ground height and pile-head height, and the height of the pile
    // above the ground. openBlock derives the last one from the two heights.
    double TD_ = 0, GH_ = 0, PH_ = 0, PL_ = 0;
    std::vector<Row> rows_;
    std::array<Slot, kMaxSetups + 1> slots_{};   // 1 .. 10
    int usedSlots_ = 1;
    std::string conditionsKind_;                 // of the last conditions record inside a block
    std::vector<Known> known_;
    // Filled by the first pass and read back in the same order by the second. Entry 0 is never
    // filled, so that a point measured from the one before it finds (0, 0) when it is the first of
    // its side.
    std::array<std::array<ColumnEntry, kMaxSidePoints + 1>, 2> columns_{};   // [0] left, [1] right; 1 .. 400
    // The next free entry, not the number of points: 1 means the side is empty.
    std::array<int, 2> n_{1, 1};
    std::array<std::array<SectionEntry, kMaxSidePoints + 1>, 2> lists_{};
    std::array<int, 2> m_{1, 1};
    // Bases of the set-up, the centre reference and the last levelling point.
    double Bd_ = 0, Bh_ = 0, I_ = 0, P_ = 0, dl_ = 0, hl_ = 0, dC_ = 0, hC_ = 0;
    // Kept from station to station: the water line and the off-line instrument.
    double dW_ = 0, hW_ = 0, e_ = 0, alphaC_ = 0, DC_ = 0;
    // The side last found for an off-line sight, -1 left and 1 right.
    int offLineSide_ = -1;
    Known pending_;   // the direction pile a levelling set-up is closing
};

int sideIndex(int side) { return side < 0 ? 0 : 1; }

// ---- Field book -----------------------------------------------------------------------

void Computation::PrintSyuboPageHeader()
{
    auto& f = files_[Syubo];
    site::sub_PagePrint::PagePrint(f);
    f.line(Space(44) + "　横  断  測  量  観  測  手  簿");
    f.line(Space(10) + "路線名：" + routeLine_);
    // The count restarts for the page; the title and route lines are taken together as one.
    lineCount_ = 1;
}

void Computation::PrintSyuboStation()
{
    book(Space(10) + "測点名 [ " + text::fun_Str_Format::Str_Format(station_, 13, 0) + " ]   追加距離 =" + Dbl_Format2(TD_, 12, 3) +
         "    地盤高 =" + Dbl_Format2(GH_, 8, 2) + "    杭頭標高 =" + Dbl_Format2(PH_, 9, 3));
}

void Computation::PrintSyuboStationName() { book(Space(10) + "測点名 [ " + text::fun_Str_Format::Str_Format(station_, 13, 0) + " ]"); }

void Computation::PrintSyuboConditions(const std::string& kind, const Slot& s)
{
    auto& f = files_[Syubo];
    f.line();
    f.line(Space(10) + "観測日 " + text::fun_Str_Format::Str_Format(s.date, 10, 0) + " 器械名 " + text::fun_Str_Format::Str_Format(s.model, 10, 0) + "  器械番号 " +
           text::fun_Str_Format::Str_Format(s.number, 10, 0) + "  観 測 者   " + text::fun_Str_Format::Str_Format(s.observer, 10, 0) + "  天  候 " +
           text::fun_Str_Format::Str_Format(s.weather, 10, 0));
    // A levelling record has no use for temperature, pressure and correction, so the wind alone is
    // printed, set under the weather column. Both forms add the same three lines to the page
    // count.
    if (kind == "Le2")
        f.line(Space(91) + "風  力 " + text::fun_Str_Format::Str_Format(s.wind, 10, 0));
    else
        f.line(Space(10) + "風  力 " + text::fun_Str_Format::Str_Format(s.wind, 10, 0) + " 温  度 " + text::fun_Str_Format::Str_Format(s.temperature, 10, 0) +
               "  気  圧   " + text::fun_Str_Format::Str_Format(s.pressure, 10, 0) + "  気象補正値 " +
               text::fun_Str_Format::Str_Format(text::trimmed(s.ppm) + " ppm", 10, 0));
    lineCount_ += 3;
}

constexpr const char* kHeaderA =
    "            地  点        視準高   鉛 直 角   斜距離   水 平 角   横断距離    地 盤 高   摘    要";
constexpr const char* kHeaderB =
    "                地  点        視準高      鉛 直 角     斜距離     横断距離    地 盤 高   摘    要";
constexpr const char* kHeaderC =
    "             地  点          単距離  後  視    器械高  前  視     横断距離    地 盤 高   摘    要";
constexpr const char* kHeaderD =
    "                地  点                                            横断距離    地 盤 高   摘    要";

void Computation::setupBreak()
{
    // The limit is lower than the one for rows, so a set-up is not begun at the foot of a page. No
    // column heading is printed here because the set-up prints its own right after.
    if (lineCount_ > 40) {
        files_[Syubo].line("\f");
        PrintSyuboPageHeader();
        PrintSyuboStationName();
    }
}

void Computation::rowBreak(const char* header)
{
    // A page that breaks between sights repeats the column heading of the set-up in work, which is
    // why the caller hands it in. The two extra lines are counted by hand, as they do not go
    // through book.
    if (lineCount_ > 48) {
        files_[Syubo].line("\f");
        PrintSyuboPageHeader();
        PrintSyuboStationName();
        files_[Syubo].line();
        files_[Syubo].line(header);
        lineCount_ += 2;
    }
}

std::string Computation::label(const Row& row, const PointName& n) const
{
    // SplitPointName has cut a direction pile at its "K", so "AK" arrives as "A" and prints as
    // "A方向杭". The turning points S, H and SH get their "tp" in levelling rows alone; in
    // total-station rows such names are ordinary points.
    std::string text = n.part;
    if (n.pointClass == CentrePile)
        text = "中心杭";
    else if (n.pointClass == DirectionPile)
        text = n.part + "方向杭";
    else if (row.kind.starts_with("Le") && (n.part == "S" || n.part == "H"))
        text = n.part + " tp";
    else if (row.kind.starts_with("Le") && n.part == "SH")
        text = "SHtp";
    return text::fun_Str_Format::Str_Format(text, 13, 0);
}

double Computation::angle(const Row& row, size_t item, double packed) const
{
    // blockFile_ is set at the start of the first pass and still points to the same file in the
    // second, so an angle refused in either pass names the file the row came from.
    return packedDegrees(blockFile_->packedAngle(*row.line, item, packed));
}

// ---- Working state ----------------------------------------------------------------------

void Computation::limit(const std::string& what) const
{
    throw text::RuntimeError(text::err::Subscript, "測点[ " + station_ + " ] の" + what + "が上限を超えました。");
}

void Computation::appendColumn(int side, double d, double h)
{
    // n is the entry about to be filled and may equal kMaxSidePoints; the arrays are one longer
    // than that because entry 0 is not used for a point.
    int& n = n_[sideIndex(side)];
    if (n > kMaxSidePoints)
        limit("片側の横断点（最大 400 点）");
    columns_[sideIndex(side)][n++] = {text::checked(d), text::checked(h)};
}

void Computation::putBoth(double d, double h)
{
    appendColumn(-1, d, h);
    appendColumn(1, d, h);
}

ColumnEntry& Computation::previous(int side)
{
    const int n = n_[sideIndex(side)];
    return columns_[sideIndex(side)][n - 1];   // entry 0 stays (0, 0)
}

ColumnEntry Computation::takeColumn(int side)
{
    // Reads the next entry and moves on. Every sight row takes its entry here even if it prints no
    // offset, otherwise the rows after it would be given the values of their neighbours.
    int& n = n_[sideIndex(side)];
    if (n > kMaxSidePoints)
        limit("片側の横断点（最大 400 点）");
    return columns_[sideIndex(side)][n++];
}

void Computation::appendSection(int side, const SectionEntry& e)
{
    int& m = m_[sideIndex(side)];
    if (m > kMaxSidePoints)
        limit("片側の横断点（最大 400 点）");
    lists_[sideIndex(side)][m++] = e;
}

void Computation::enter(const Known& k)
{
    // A name entered twice is not replaced. The search runs from the front, so the first position
    // entered for a name is the one later set-ups stand on.
    if (known_.size() >= static_cast<size_t>(kMaxKnownPoints))
        limit("器械点と杭（最大 50 点）");
    known_.push_back(k);
}

const Known* Computation::lookup(const std::string& name) const
{
    // The pointer leads into the vector and is good until the next enter, which may move its
    // contents; callers copy what they need at once.
    for (const auto& k : known_)
        if (k.name == name)
            return &k;
    return nullptr;
}

void Computation::instrumentMissing(const std::string& part)
{
    // The message goes to the list and to the notice before the throw: ProfileStop itself is
    // thrown without any text, so whatever the user is to see must already be in out_.
    out_.list.emplace_back();
    out_.list.push_back(" 測点[ " + text::fun_Str_Format::Str_Format(station_, 10, 0) + " ] の器械点[ " + part + " ]が見つかり");
    out_.list.push_back(Space(38) + "ません");
    out_.notice = ProfileNotice{"エラー", "測点名：[ " + text::fun_Str_Format::Str_Format(station_, 10, 0) + " ] データエラー  計算結果を参照してください。"};
    out_.abort = 1;
    throw ProfileStop{};
}

void Computation::dataOrder()
{
    out_.list.emplace_back();
    out_.list.push_back(" 測点[ " + text::fun_Str_Format::Str_Format(station_, 10, 0) + " ] データの並びがおかしい");
    out_.notice = ProfileNotice{"エラー", "測点名：[ " + text::fun_Str_Format::Str_Format(station_, 10, 0) + " ] データエラー  計算結果を参照してください。"};
    out_.abort = 1;
    throw ProfileStop{};
}

// ---- Finding and opening a block ----------------------------------------------------------

const ObservationFile* Computation::observationFile(int which)
{
    if (!loaded_[which]) {
        observations_[which] = readObservationFile(
            site_, which == 0 ? bas_RoadsectionDataFile::kRouteFile : bas_RoadsectionDataFile::kRouteHandFile);
        loaded_[which] = true;
    }
    return observations_[which] ? &*observations_[which] : nullptr;
}

// Each file's blocks are listed once, on first use, by the name their opening record gives;
// a name's first block is the one found, as a scan from the top would find it. The second
// file is read and listed only when a station is not in the first.
const Computation::BlockIndex* Computation::blockIndex(int which)
{
    if (indexed_[which])
        return &*blocks_[which];
    const ObservationFile* f = observationFile(which);
    if (!f)
        return nullptr;
    BlockIndex& index = blocks_[which].emplace();
    const auto& lines = f->lines;
    // The first three lines are headers and are passed over. A block counts only if its opening
    // record comes directly after a separator, and the end record stops the scan.
    for (size_t i = 3; i < lines.size();) {
        if (!isObservationSeparator(lines[i++].text))
            continue;
        if (i >= lines.size())
            break;
        const ObservationLine& rec = lines[i++];
        if (rec.kind == "End")
            break;
        if (rec.kind != "Tr1" && rec.kind != "Le1" && rec.kind != "Xy1")
            continue;
        // i has already moved past the opening record, so the stored value is the line after it;
        // findBlock steps back by one to reach the record. try_emplace leaves an earlier block of
        // the same name in place.
        index.try_emplace(rec.item(0), i);
    }
    indexed_[which] = true;
    return &index;
}

std::optional<Block> Computation::findBlock(const std::string& station)
{
    // The converted file is asked first, so a station present in both files is computed from that
    // one and its hand-typed block is not used.
    for (int which = 0; which < 2; ++which) {
        const BlockIndex* index = blockIndex(which);
        if (!index)
            continue;
        const auto it = index->find(station);
        if (it == index->end())
            continue;
        const ObservationFile* f = observationFile(which);
        const size_t i = it->second;
        const ObservationLine& rec = f->lines[i - 1];
        // The search compared the name as recorded, with any leading "*". The mark is taken off
        // afterwards, and for a Tr1 block alone, so that it does not reach the printed station
        // name.
        std::string blockName = rec.item(0);
        if (rec.kind == "Tr1" && blockName.starts_with("*"))
            blockName.erase(0, 1);
        return Block{f, i, blockName, rec.kind, &rec};
    }
    return std::nullopt;
}

void Computation::openBlock(Block& b)
{
    station_ = b.name;
    known_.clear();
    // Slot 1 belongs to the block's own header, so further headers inside the block start at 2.
    usedSlots_ = 2;
    conditionsKind_.clear();
    Slot& first = slots_[1];
    first = Slot{};
    // A block of direct records has no conditions line, so its page heading and station line are
    // printed at once. The other blocks print them when their Tr2 or Le2 comes, together with the
    // conditions.
    if (b.kind != "Xy1") {
        first.date = b.head->item(1);
        first.model = b.head->item(2);
        first.number = b.head->item(3);
        first.observer = b.head->item(4);
    } else {
        PrintSyuboPageHeader();
        PrintSyuboStation();
    }
    const auto& lines = b.file->lines;
    for (;;) {
        if (b.next >= lines.size())
            b.file->endedEarly();
        const ObservationLine& rec = lines[b.next++];
        // The first set-up line ends the head of the block and is itself used up here, so the
        // first pass starts on the record after it.
        if (rec.kind == "Tr3" || rec.kind == "Le3" || rec.kind == "Xy2")
            break;
        if (rec.kind == "Tr2" || rec.kind == "Le2") {
            first.weather = rec.item(0);
            first.wind = rec.item(1);
            first.temperature = rec.item(2);
            first.pressure = rec.item(3);
            first.ppm = rec.item(4);
            PrintSyuboPageHeader();
            PrintSyuboStation();
            PrintSyuboConditions(rec.kind, first);
        }
    }
    // A pile head at 12.350 over ground at 12.300 gives 0.050. The first pass takes this off a
    // sight to the centre pile to get the ground.
    PL_ = PH_ - GH_;
    // The set-up and centre values are cleared for the new station, but the water line and the
    // off-line orientation are left standing, so their rows can lean on a sight taken at an
    // earlier station.
    n_ = {1, 1};
    columns_ = {};
    dl_ = hl_ = P_ = dC_ = hC_ = 0;
    offLineSide_ = -1;
    rows_.clear();
}

// ---- First pass ---------------------------------------------------------------------------

void Computation::firstPass(Block& b)
{
    blockFile_ = b.file;
    const auto& lines = b.file->lines;
    for (;;) {
        if (b.next >= lines.size())
            b.file->endedEarly();
        const ObservationLine& rec = lines[b.next++];
        const std::string& kind = rec.kind;
        if (kind == "TrE" || kind == "LeE" || kind == "XyE")
            return;
        // A second header inside the block, with no separator before it, means new conditions for
        // a later set-up. The line after it is taken as the conditions record whatever its tag,
        // and its kind is kept to choose the print form. Slots 2 to 10 leave room for nine such
        // headers.
        if (kind == "Tr1" || kind == "Le1") {
            if (usedSlots_ > kMaxSetups)
                limit("器械の据え付け（最大 10 回）");
            Slot& s = slots_[usedSlots_++];
            s = Slot{};
            s.date = rec.item(1);
            s.model = rec.item(2);
            s.number = rec.item(3);
            s.observer = rec.item(4);
            if (b.next >= lines.size())
                b.file->endedEarly();
            const ObservationLine& cond = lines[b.next++];
            s.weather = cond.item(0);
            s.wind = cond.item(1);
            s.temperature = cond.item(2);
            s.pressure = cond.item(3);
            s.ppm = cond.item(4);
            conditionsKind_ = cond.kind;
            continue;
        }
        if (kind == "Xy1" || kind == "Tr3" || kind == "Le3" || kind == "Xy2")
            continue;
        if (!isDataKind(kind))
            dataOrder();
        if (rows_.size() >= static_cast<size_t>(kMaxRows))
            limit("観測データ（最大 800 行）");
        Row row{kind, rec.item(0), b.file->number(rec, 1), b.file->number(rec, 2), b.file->number(rec, 3),
                rec.item(4), rec.item(5), &rec};
        rows_.push_back(std::move(row));
        // The row must be in rows_ before it is reduced, since a levelling head reading looks back
        // at the row before it. The index passed counts from 1, so the row before is rows_[index -
        // 2].
        reduce(rows_.back(), rows_.size());
    }
}

// Reduces data row `index` (from 1) of the block to the working columns and the table.
void Computation::reduce(Row& row, size_t index)
{
    // The last branch needs no test: the rows let through by isDataKind that are left over are the
    // direct records Xy3, XyL and XyR.
    const PointName n = SplitPointName(row.name);
    const std::string& kind = row.kind;
    if (kind == "Tr4")
        totalStationSetup(row, index, n);
    else if (kind == "TrL" || kind == "TrR")
        totalStationSight(row, n);
    else if (kind == "TrS")
        offLineSight(row, n);
    else if (kind == "Le4")
        levelSetup(row, index, n);
    else if (kind == "LeL" || kind == "LeR")
        levelSight(row, index, n);
    else
        directRecord(row, n);
}

void Computation::totalStationSetup(Row& row, size_t index, const PointName& n)
{
    I_ = row.r1;
    P_ = n.pointClass == CentrePile ? PL_ : text::Val(row.t1);
    // For an instrument off the section, item 4 is its own added distance. At 105.200 with the
    // station at 100.000, e_ is 5.200; the sign tells whether it stands ahead of the section or
    // behind it, and later which hand is left. The base is left alone here because the sight to
    // the centre pile sets it.
    if (n.pointClass == OffLinePoint) {
        e_ = P_ - TD_;
    } else if (index == 1) {
        // The first set-up is the origin: the head of its pile is at (0, 0) and the ground lies P_
        // below. With a pile of 0.050 both sides start with (0, -0.050).
        Bd_ = Bh_ = 0;
        enter({n.part, 0, 0, P_});
        putBoth(0, -P_);
    } else {
        const Known* k = lookup(n.part);
        if (!k)
            instrumentMissing(n.part);
        // A later set-up stands on a point sighted before. The height in the table is that of the
        // pile head, the same level the instrument height is added to.
        Bd_ = k->d;
        Bh_ = k->h;
        P_ = k->pile;
    }
}

void Computation::totalStationSight(Row& row, const PointName& n)
{
    const bool ordinary = n.pointClass == Ordinary;
    const int s = row.kind.ends_with("L") ? -1 : 1;
    const double c = curvature(row.r3);
    // W is measured from the water line, P from the entry before it on the same side. After a
    // right-hand point at (3.000, -0.500), a P with 2.000 and -0.300 gives (5.000, -0.800); on the
    // left s turns the distance, and -3.000 becomes -5.000.
    if (ordinary && n.part == "W") {
        appendColumn(s, s * row.r1 + dW_, hW_ + row.r2);
    } else if (ordinary && n.part == "P") {
        const ColumnEntry p = previous(s);
        appendColumn(s, s * row.r1 + p.d, p.h + row.r2);
    } else {
        // The vertical angle counts from the zenith, so the sine gives the offset and the cosine
        // the height. At 90 degrees, with a slope distance of 10.000, instrument 1.500 and target
        // 1.200, a right-hand point comes out 10.000 out and 0.300 up from the base.
        const double V = rad(angle(row, 2, row.r2));
        const double d = text::checked(s * row.r3 * std::sin(V) + Bd_);
        const double h = text::checked(row.r3 * std::cos(V) + Bh_ + I_ - row.r1 + c);
        // A point coded WL becomes the water line for the W rows that follow, so it has to be
        // sighted before them.
        if (text::trimmed(row.t1) == "WL") {
            dW_ = d;
            hW_ = h;
        }
        // The prism stood on the head of the pile. The table keeps that height for a later set-up,
        // while the column gets the ground, lower by the pile height in item 4.
        if (n.pointClass == DirectionPile) {
            const double KH = text::Val(row.t1);
            enter({n.part, d, h, KH});
            appendColumn(s, d, h - KH);
        } else if (n.pointClass == CentrePile) {
            enter({"C", d, h, text::Val(row.t1)});
            // When the centre pile is sighted from another point, its position in the local system
            // is kept here, and the second pass shifts the whole station by it. With the first
            // set-up on the centre both values stay 0.
            dC_ = d;
            hC_ = h;
            appendColumn(s, d, h - PL_);
        } else {
            appendColumn(s, d, h);
        }
    }
}

void Computation::offLineSight(Row& row, const PointName& n)
{
    const bool ordinary = n.pointClass == Ordinary;
    const double c = curvature(row.r3);
    const double V = rad(angle(row, 2, row.r2));
    // The sight to the centre pile orients the set-up: it fixes the direction alphaC_ and the
    // distance DC_ that later sights are reduced with, so it must come before them. The centre
    // goes into both sides, as they start from it.
    if (n.pointClass == CentrePile) {
        alphaC_ = angle(row, 5, text::Val(row.t2));
        DC_ = text::checked(row.r3 * std::sin(V));
        Bh_ = text::checked(row.r3 * std::cos(V) + I_ - row.r1 + c);
        hC_ = Bh_;
        dC_ = 0;
        putBoth(0, Bh_ - PL_);
        return;
    }
    // The angle turned from the centre pile, brought to between -180 and 180: 10 less 350 is -340
    // and becomes 20, while 350 less 10 is 340 and becomes -20. A difference of 0 goes up to 360
    // and back to 0.
    double alpha = angle(row, 5, text::Val(row.t2)) - alphaC_;
    if (alpha < 0.00001)
        alpha += 360;
    if (alpha > 180)
        alpha -= 360;
    // A point in the direction of the centre pile keeps the side of the row before it.
    if (std::fabs(alpha) >= 0.00001)
        offLineSide_ = (e_ >= 0) == (alpha < 0) ? 1 : -1;
    const int side = offLineSide_;
    // The offset is the third side of the triangle of instrument, centre pile and point. With DC_
    // 3.000, alpha 90 and Di 4.000, x is 4.000 and y 3.000, so the point lies 5.000 from the
    // centre. The root has no sign; side supplies it.
    const double Di = row.r3 * std::sin(V);
    const double x = Di - DC_ * std::cos(rad(alpha));
    const double y = DC_ * std::sin(rad(alpha));
    double d = text::checked(side * std::sqrt(x * x + y * y));
    // The height is counted from the instrument point itself, like hC_, so the difference taken in
    // the second pass is right without a base.
    double h = text::checked(row.r3 * std::cos(V) + I_ - row.r1 + c);
    // The sign of r3 carries the side to the second pass, which reads it to pick the column and
    // then prints the absolute value.
    row.r3 = side * row.r3;
    if (ordinary && n.part == "P") {
        const ColumnEntry p = previous(side);
        d = side * row.r1 + p.d;
        h = p.h + row.r2;
        // A P row has its distance in r1, so r3 is set to plain 1 or -1 to mark the side.
        row.r3 = side;
        appendColumn(side, d, h);
    } else if (n.pointClass == DirectionPile) {
        const double KH = text::Val(row.t1);
        enter({n.part, d, h, KH});
        appendColumn(side, d, h - KH);
    } else {
        appendColumn(side, d, h);
    }
}

void Computation::levelSetup(Row& row, size_t index, const PointName& n)
{
    // In levelling I_ is the backsight reading: added to the height of the point the staff stood
    // on, it gives the line of sight.
    I_ = row.r2;
    if (index == 1) {
        Bd_ = Bh_ = 0;
        enter({n.part, 0, 0, n.part == "C" ? PL_ : 0});
        putBoth(0, 0);
    } else {
        // The names must match a point entered before; its offset becomes the base for the
        // distances and its height the base for the readings.
        const Known* k = lookup(n.part);
        if (!k)
            instrumentMissing(n.part);
        Bd_ = k->d;
        Bh_ = k->h;
        P_ = k->pile;
    }
}

void Computation::levelSight(Row& row, size_t index, const PointName& n)
{
    const bool ordinary = n.pointClass == Ordinary;
    const int s = row.kind.ends_with("L") ? -1 : 1;
    // The height is the line of sight less the foresight: base 0.300, backsight 1.500 and
    // foresight 2.000 give -0.200 for the water line.
    if (text::trimmed(row.t1) == "WL")
        hW_ = text::checked(I_ + Bh_ - row.r3);
    if (ordinary && n.part == "P") {
        const ColumnEntry p = previous(s);
        appendColumn(s, s * row.r1 + p.d, p.h + row.r2);
    } else if (ordinary && n.part == "W") {
        // Unlike the total-station rows, the distance of a W row counts from the set-up base; the
        // height alone hangs on the water line.
        const double d = Bd_ + s * row.r1, h = hW_ + row.r2;
        dl_ = d;
        hl_ = h;
        appendColumn(s, d, h);
    } else if (ordinary && n.part == "S") {
        // S moves the base for distances to the last point and leaves the heights as they are. It
        // still uses up one column entry, because the second pass takes one for this row too.
        Bd_ = dl_;
        int& count = n_[sideIndex(s)];
        if (count > kMaxSidePoints)
            limit("片側の横断点（最大 400 点）");
        ++count;
    } else if (ordinary && n.part == "H") {
        // H moves the height base and leaves the distances. From base 0 with backsight 1.500 and
        // foresight 1.200 the turning point is at 0.300; a new backsight of 1.800 then puts the
        // line of sight at 2.100. I_ may be overwritten only after h has been computed with the
        // old one.
        const double h = text::checked(I_ + Bh_ - row.r3);
        Bh_ = h;
        I_ = row.r2;
        hl_ = h;
        int& count = n_[sideIndex(s)];
        if (count > kMaxSidePoints)
            limit("片側の横断点（最大 400 点）");
        columns_[sideIndex(s)][count++].h = h;
    } else if (ordinary && n.part == "SH") {
        // SH is a turning point in both distance and height, and unlike S and H also a point of
        // the section, so it is entered in full before the base moves to it.
        const double d = text::checked(Bd_ + s * row.r1), h = text::checked(I_ + Bh_ - row.r3);
        dl_ = d;
        hl_ = h;
        appendColumn(s, d, h);
        Bd_ = d;
        Bh_ = h;
        I_ = row.r2;
    } else {
        // Kept because a head reading without a distance would otherwise set the last offset back
        // to the base.
        const double dp = dl_;
        const double d = text::checked(Bd_ + s * row.r1), h = text::checked(I_ + Bh_ - row.r3);
        dl_ = d;
        hl_ = h;
        appendColumn(s, d, h);
        if (n.pointClass == DirectionPile) {
            // The second row of the block is the foot of the pile the level was set up from. With
            // 1.200 read on the head and 1.250 on the ground the pile stands 0.050 high, and the
            // table entry made by the set-up, still 0 until now, gets that value.
            if (index == 2) {
                // A set-up on a direction pile: its head was the backsight, this is its foot.
                if (!known_.empty())
                    known_.back().pile = row.r3 - I_;
            } else {
                // Elsewhere a direction pile takes two rows, the ground reading with its distance
                // and then the head reading with none. Ground 1.500 and head 1.440 give a pile of
                // 0.060. The offset comes from the row before, and the pile enters the table on
                // the head row.
                const Row& before = index >= 2 ? rows_[index - 2] : Row{};
                pending_.name = n.part;
                pending_.d = s * before.r1 + Bd_;
                if (row.r1 < 0.0001) {
                    // The head reading that closes the pile after its ground reading.
                    pending_.h = h;
                    pending_.pile = before.r3 - row.r3;
                    enter(pending_);
                    dl_ = dp;
                }
            }
        } else if (n.pointClass == CentrePile) {
            dC_ = d;
            hC_ = h;
        }
    }
}

void Computation::directRecord(Row& row, const PointName& n)
{
    // Direct records already hold final offsets and heights, so nothing goes into the columns. The
    // centre row is overwritten with the heights of the station, whatever the file gives for it;
    // direction piles enter the table relative to the centre's head.
    if (n.pointClass == CentrePile) {
        row.r1 = 0;
        row.r2 = GH_;
        row.r3 = PH_;
        enter({"C", 0, 0, PL_});
    } else if (n.pointClass == DirectionPile) {
        enter({n.part, dC_ + row.r1, hC_ + row.r3 - PH_, row.r3 - row.r2});
    }
}

// ---- Second pass --------------------------------------------------------------------------

void Computation::secondPass()
{
    // The indexes go back to the start while the columns keep what the first pass put there: from
    // here on they are read, not filled.
    n_ = {1, 1};
    m_ = {1, 1};
    int u = 1;
    std::string firstInstrument;
    // Both ties use the centre as it stood at the end of the first pass, so points sighted before
    // the centre pile are shifted as well. With the centre at 4.000 and 0.250 and PH_ 12.350, a
    // point at 6.000 and -0.150 becomes offset 2.000, height 11.950.
    auto tiedOffset = [&](double d) { return d - dC_; };
    auto tiedHeight = [&](double h) { return h - hC_ + PH_; };
    auto f8 = [](double v) { return Dbl_Format2(v, 8, 3); };
    // Steps to the next conditions record if there is one. When the slot has no date, u goes back,
    // so a set-up without its own header prints none and the next set-up tries the same slot
    // again.
    auto newSetup = [&] {
        ++u;
        if (u <= kMaxSetups && !text::trimmed(slots_[u].date).empty())
            PrintSyuboConditions(conditionsKind_, slots_[u]);
        else
            --u;
    };

    for (size_t j = 1; j <= rows_.size(); ++j) {
        Row& row = rows_[j - 1];
        const PointName n = SplitPointName(row.name);
        const bool ordinary = n.pointClass == Ordinary;
        std::string code = row.t1, codeLabel;
        bas_RD_Kigou::CodeLabel(code, codeLabel, 1);
        row.t1 = code;
        const std::string name = label(row, n);
        const std::string& kind = row.kind;
        // Set-up lines may follow each other without a sight between them; just the ones that come
        // after a sight can begin new conditions.
        const bool afterSideRow = j > 1 && isSideKind(rows_[j - 2].kind);
        const int s = kind.ends_with("L") ? -1 : 1;

        if (kind == "Tr4" && n.pointClass == OffLinePoint) {
            setupBreak();
            const double e = text::Val(row.t1) - TD_;
            book("");
            book(Space(5) + "器械点:" + text::fun_Str_Format::Str_Format(row.name, 13, 0) + " 器械高 =" + Dbl_Format(row.r1, 6, 3) + Space(6) +
                     (e >= 0 ? "終点側 TP" : "起点側 TP") + Space(20) + "TH=" + f8(PH_ - hC_));
            book(kHeaderA);
        } else if (kind == "Tr4") {
            const Known* k = lookup(n.part);
            if (!k)
                instrumentMissing(n.part);
            const double head = tiedHeight(k->h), offset = tiedOffset(k->d), ground = head - k->pile;
            setupBreak();
            // Returning to the first instrument point is no new set-up, which matters because the
            // converted file repeats the set-up line whenever the side changes.
            if (j > 1 && row.name != firstInstrument && afterSideRow)
                newSetup();
            book("");
            std::string line = Space(9) + "器械点:" + name + " 器械高 =" + Dbl_Format(row.r1, 6, 3);
            if (j == 1)
                line += n.pointClass == CentrePile
                            ? Space(31) + "TH=" + f8(head)
                            : Space(13) + "杭高 =" + Dbl_Format(k->pile, 6, 3) + Space(6) + "TH=" + f8(head);
            book(line);
            book(kHeaderB);
            book(Space(66) + f8(offset) + Space(4) + f8(ground) + Space(3) + codeLabel);
            // The first instrument point is entry 1 of both lists. putBoth gave it a column entry
            // on each side, so both indexes step past it here without reading it; the values come
            // from the table.
            if (j == 1) {
                const bool pile = n.pointClass == CentrePile || n.pointClass == DirectionPile;
                const SectionEntry e{offset, ground, pile ? head : 0, row.t1};
                appendSection(-1, e);
                appendSection(1, e);
                ++n_[0];
                ++n_[1];
                firstInstrument = row.name;
            }
        } else if (kind == "TrL" || kind == "TrR") {
            rowBreak(kHeaderB);
            const ColumnEntry c = takeColumn(s);
            const double offset = tiedOffset(c.d), ground = tiedHeight(c.h);
            SectionEntry e{offset, ground, 0, row.t1};
            // The centre's head is the known height itself, a direction pile's head the ground
            // plus the pile height of its row; other points keep 0.
            if (n.pointClass == CentrePile)
                e.second = PH_;
            else if (n.pointClass == DirectionPile)
                e.second = ground + text::Val(row.t1);
            appendSection(s, e);
            if (ordinary && (n.part == "P" || n.part == "W"))
                book(Space(16) + name + Space(6) + Dbl_Format(row.r1, 7, 3) + Space(3) + Dbl_Format(row.r2, 7, 3) +
                     Space(14) + f8(offset) + Space(4) + f8(ground) + Space(3) + codeLabel);
            else
                book(Space(16) + name + " " + Dbl_Format(row.r1, 6, 3) + Space(4) +
                     calc::sub_Str_Hms::Str_Hms(angle(row, 2, row.r2)) + Space(3) + Dbl_Format(row.r3, 8, 3) + Space(5) +
                     f8(offset) + Space(4) + f8(ground) + Space(3) + codeLabel);
            if (n.pointClass == CentrePile)
                book(Space(75) + "TH=" + f8(PH_));
            else if (n.pointClass == DirectionPile)
                book(Space(57) + "杭高 =" + Dbl_Format(text::Val(row.t1), 6, 3) + Space(6) + "TH=" +
                     f8(ground + text::Val(row.t1)));
        } else if (kind == "TrS") {
            rowBreak(kHeaderA);
            // The side comes from the sign the first pass gave r3. The centre pile belongs to both
            // sides and is taken from both columns, though printed once.
            const bool left = row.r3 < 0.0001;
            const bool right = row.r3 > 0.0001;
            row.r3 = std::fabs(row.r3);
            const bool centre = n.pointClass == CentrePile;
            std::optional<SectionEntry> shown;
            for (int side : {-1, 1}) {
                if (!(centre || (side < 0 ? left : right)))
                    continue;
                const ColumnEntry c = takeColumn(side);
                SectionEntry e{tiedOffset(c.d), tiedHeight(c.h), 0, row.t1};
                if (centre)
                    e.second = e.ground + PL_;
                else if (n.pointClass == DirectionPile)
                    e.second = e.ground + text::Val(row.t1);
                appendSection(side, e);
                // For the centre both entries hold the same values, so the first one found serves
                // for the printed line.
                if (!shown)
                    shown = e;
            }
            const std::string offset = shown ? f8(shown->offset) : Space(8);
            const std::string ground = shown ? f8(shown->ground) : Space(8);
            if (ordinary && n.part == "P")
                book(Space(12) + name + Space(6) + Dbl_Format(row.r1, 7, 3) + Space(3) + Dbl_Format(row.r2, 7, 3) +
                     Space(18) + offset + Space(4) + ground + Space(3) + codeLabel);
            else
                book(Space(12) + name + " " + Dbl_Format(row.r1, 6, 3) + " " +
                     calc::sub_Str_Hms::Str_Hms(angle(row, 2, row.r2)) + " " + Dbl_Format(row.r3, 8, 3) + " " +
                     calc::sub_Str_Hms::Str_Hms(angle(row, 5, text::Val(row.t2))) + Space(3) + offset + Space(4) +
                     ground + Space(3) + codeLabel);
            if (n.pointClass == DirectionPile && shown)
                book(Space(57) + "杭高 =" + Dbl_Format(text::Val(row.t1), 6, 3) + Space(6) + "TH=" +
                     f8(shown->ground + text::Val(row.t1)));
        } else if (kind == "Le4") {
            const Known* k = lookup(n.part);
            if (!k)
                instrumentMissing(n.part);
            const double offset = tiedOffset(k->d), head = tiedHeight(k->h);
            setupBreak();
            if (j > 1 && afterSideRow)
                newSetup();
            book("");
            book(kHeaderC);
            book(Space(13) + name + Space(11) + (row.r2 < 0.0001 ? Space(6) : Dbl_Format(row.r2, 6, 3)) + Space(2) +
                 (row.r2 > 0.0001 ? f8(head + row.r2) : Space(8)) + Space(22) + "TH=" + f8(head) + Space(3) + codeLabel);
            if (j == 1) {
                const SectionEntry e{offset, head - k->pile, head, row.t1};
                appendSection(-1, e);
                appendSection(1, e);
                // The set-up filled entry 1 of each side, so reading and writing go on at 2.
                // Setting the numbers outright is the same as counting up, since this is the first
                // row.
                n_ = {2, 2};
                m_ = {2, 2};
            }
        } else if (kind == "LeL" || kind == "LeR") {
            rowBreak(kHeaderC);
            const ColumnEntry c = takeColumn(s);
            const double offset = tiedOffset(c.d), h = tiedHeight(c.h);
            // The same test as in the first pass: a direction pile outside the second row, with no
            // distance, is the reading on its head.
            const bool headReading = n.pointClass == DirectionPile && j != 2 && row.r1 < 0.0001;
            if (n.pointClass == CentrePile) {
                appendSection(s, {offset, GH_, h, row.t1});
            } else if (n.pointClass == DirectionPile) {
                // Two rows make one point. The ground row fills the entry without moving on; the
                // head row adds the head height to that same entry and then counts it. In the
                // second row of the block nothing is added, as the set-up already entered that
                // pile.
                if (j != 2) {
                    int& m = m_[sideIndex(s)];
                    if (m > kMaxSidePoints)
                        limit("片側の横断点（最大 400 点）");
                    SectionEntry& e = lists_[sideIndex(s)][m];
                    if (row.r1 > 0.0001) {
                        e = {offset, h, 0, row.t1};
                    } else {
                        e.second = h;
                        ++m;
                    }
                }
            } else if (!(ordinary && (n.part == "S" || n.part == "H"))) {
                // S and H only move the base; the section gets no point from them.
                appendSection(s, {offset, h, 0, row.t1});
            }
            const std::string bs = row.r2 < 0.0001 ? Space(6) : Dbl_Format(row.r2, 6, 3);
            const std::string ie = row.r2 > 0.0001 ? f8(h + row.r2) : Space(8);
            const std::string fs = row.r3 < 0.0001 ? Space(6) : Dbl_Format(row.r3, 6, 3);
            if (ordinary && n.part == "S")
                book(Space(13) + name);
            else if (ordinary && n.part == "H")
                book(Space(13) + name + Space(11) + bs + Space(2) + ie + Space(2) + fs + Space(17) + f8(h) + Space(3) +
                     codeLabel);
            else if (ordinary && n.part == "W")
                book(Space(13) + name + " " + Dbl_Format(row.r1, 8, 3) + Space(23) + Dbl_Format(row.r2, 6, 3) + Space(2) +
                     f8(offset) + Space(4) + f8(h) + Space(3) + codeLabel);
            else if (ordinary && n.part == "P")
                book(Space(13) + name + Space(8) + Dbl_Format(row.r1, 7, 3) + Space(2) + Dbl_Format(row.r2, 7, 3) +
                     Space(16) + f8(offset) + Space(4) + f8(h) + Space(3) + codeLabel);
            else {
                const bool th = n.pointClass == CentrePile || n.pointClass == OffLinePoint || headReading;
                book(Space(13) + name + " " + (headReading ? Space(8) : Dbl_Format(row.r1, 8, 3)) + Space(2) + bs +
                     Space(2) + ie + Space(2) + fs + Space(5) + (headReading ? Space(8) : f8(offset)) +
                     (th ? " TH=" : Space(4)) + f8(h) + Space(3) + codeLabel);
            }
        } else {   // direct records
            if (kind == "Xy3") {
                setupBreak();
                book("");
                book(kHeaderD);
            }
            rowBreak(kHeaderD);
            // An Xy3 row has no side in its tag, so its offset decides, with 0 counted to the
            // left. The first row is taken as the centre and goes to both lists.
            const int side = kind == "XyL" ? -1 : kind == "XyR" ? 1 : (row.r1 <= 0 ? -1 : 1);
            const SectionEntry e{row.r1, row.r2, row.r3, row.t1};
            if (j == 1) {
                appendSection(-1, e);
                appendSection(1, e);
            } else {
                appendSection(side, e);
            }
            book(Space(16) + name + Space(37) + f8(row.r1) + Space(4) + f8(row.r2) + Space(3) + codeLabel);
            if (n.pointClass == CentrePile || n.pointClass == DirectionPile)
                book(Space(75) + "TH=" + f8(row.r3));
        }
    }
    // Ends the station's last page; the next station begins with a page heading of its own.
    files_[Syubo].line("\f");
}

// ---- Writing a station --------------------------------------------------------------------

void Computation::writeStation()
{
    files_[Kekka].line(roadsectionStationLine(station_, TD_, GH_, PH_));
    std::vector<std::string> points;
    // The left list is walked from its outermost point in to the centre and the right one outwards
    // from entry 2, as its entry 1 is the same centre. With three left and two right entries this
    // gives left 3, 2, 1 and right 2, four points from left to right.
    for (int m = m_[0] - 1; m >= 1; --m) {
        const SectionEntry& e = lists_[0][m];
        // The codes of the left side were taken going outwards and are written here going inwards,
        // so each pair is turned round.
        points.push_back(roadsectionPointLine(station_, e.offset, e.ground, e.second, ReverseCodePair(e.code)));
    }
    for (int m = 2; m < m_[1]; ++m) {
        const SectionEntry& e = lists_[1][m];
        points.push_back(roadsectionPointLine(station_, e.offset, e.ground, e.second, e.code));
    }
    // Cleared for the next station, so that no entry from this one can show through.
    lists_ = {};
    for (const std::string& line : orderStationPoints(points, sortKind_))
        files_[Kekka].line(line);
    // The result file got the points in the chosen sort order; the work file keeps the order they
    // had before sorting. Each station replaces the one before, so the last one written remains.
    lastTrees_ = std::move(points);
    files_[Kekka].line(kRoadsectionStationEnd);
}

// ---- The run ------------------------------------------------------------------------------

void Computation::run()
{
    // Also catches ProfileStop, so the work file is written when the run ends on a data error. The
    // rethrow passes the original exception on, and an error from writing the work file is dropped
    // in its favour.
    try {
        runStations();
    } catch (...) {
        // The stop's own error is the one reported; the work file is only a copy.
        try {
            writeTrees();
        } catch (...) {
        }
        throw;
    }
    writeTrees();
}

void Computation::runStations()
{
    files_[Syubo].line();
    const auto stations = readProfileResults(site_, kRoadprofileKekkaFile);
    if (!stations)
        throw text::RuntimeError(text::err::FileNotFound,
                           text::RuntimeError::describe(text::err::FileNotFound) + " (" + kRoadprofileKekkaFile + ")");
    routeLine_ = stations->line1;
    files_[Kekka].line(text::trimmed(routeLine_));
    out_.list.emplace_back(" 横断測量 計算結果");
    out_.list.emplace_back();
    int counter = 1, progressValue = 1;
    for (const ProfileResultRow& st : stations->rows) {
        TD_ = st.added;
        GH_ = st.ground;
        // A pile height of practically 0 in the longitudinal results means no pile was given. The
        // ground then serves as the head, so PL_ becomes 0 instead of a large negative value.
        PH_ = std::fabs(st.pile) < 0.0001 ? st.ground : st.pile;
        // openBlock resets slot 1 alone; without this, a date left from the station before would
        // print its conditions again under a later set-up.
        for (auto& slot : slots_)
            slot.date.clear();
        if (st.name.empty())
            continue;
        if (stationCount_ > 1 && progress_)
            progress_(progressValue++);
        std::optional<Block> block = findBlock(st.name);
        if (!block) {
            // A station without observations is passed over and listed as having no data, except
            // at added distance 0, where it is skipped without a line.
            if (std::fabs(TD_) > 0.0001)
                out_.list.push_back(" [ " + text::fun_Str_Format::Str_Format(st.name, 13, 0) + " ]              データ無し");
            continue;
        }
        // The order is fixed: openBlock clears the working state, the first pass finds the centre
        // and the known points, the second needs both, and writeStation empties the lists.
        openBlock(*block);
        firstPass(*block);
        secondPass();
        writeStation();
        out_.list.push_back(" [ " + text::fun_Str_Format::Str_Format(station_, 13, 0) + " ] " + rightNumber(counter, 3) + " 処理終了");
        ++counter;
    }
    files_[Kekka].line(kRoadsectionEndLine);
    out_.list.emplace_back();
    // counter started at 1 and went up after each finished station, so it is one ahead of the
    // number computed.
    out_.list.push_back(std::to_string(counter - 1) + " 断面計算しました。");
}

}  // namespace

PointName SplitPointName(std::string_view name)
{
    // "C" is tested first, so "CK" is still the centre pile. Otherwise a "K" within the first ten
    // characters makes a direction pile named by what stands before it: "AK1" gives "A". A leading
    // "*" keeps its mark in the part and wins over a "K" further on.
    const std::string first = characters(name, 1, 1);
    if (first == "C")
        return {"C", CentrePile};
    if (first == "*")
        return {std::string(name), OffLinePoint};
    for (int i = 1; i <= 10; ++i) {
        const std::string ch = characters(name, i, 1);
        if (ch.empty())
            break;
        if (ch == "K")
            return {characters(name, 1, i - 1), DirectionPile};
    }
    return {std::string(name), Ordinary};
}

int CountStations(const std::filesystem::path& siteFolder)
{
    const auto stations = readProfileResults(siteFolder, kRoadprofileKekkaFile);
    int count = 0;
    // Missing longitudinal results count as 0 stations here, while the computation itself raises
    // an error for them. Rows without a name are left out in both places, so the count is the
    // largest value the progress can reach.
    if (stations)
        for (const auto& s : stations->rows)
            if (!s.name.empty())
                ++count;
    return count;
}

ProfileOutcome ComputeSections(const std::filesystem::path& siteFolder, int stationCount, int sortKind,
                               const SectionProgress& progress)
{
    return runProfile<Computation>(siteFolder, stationCount, sortKind, progress);
}

}  // namespace zv::route::bas_RoadsectionKeisan
