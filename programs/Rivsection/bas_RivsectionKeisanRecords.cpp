// The record grammar of the river observation files: a station's block (its sets and its
// records) and the classes of the point names.
#include "bas_RivsectionKeisanParts.h"
#include "route/SectionObservationFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::rivsection::bas_RivsectionKeisan {

namespace {

using detail::overflowCapacity;
using detail::pad;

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

// ---- Observation files -----------------------------------------------------------------

bool isSeparator(const route::ObservationLine& line)
{
    return (line.kind == "TrE" || line.kind == "LeE" || line.kind == "XyE") && route::isObservationSeparator(line.text);
}

bool isEnd(const route::ObservationLine& line) { return line.text.rfind("End", 0) == 0; }

// The block whose separator is line `i`, opened by the record of line i + 1.
Block blockAt(const route::ObservationFile& file, size_t i)
{
    const auto& lines = file.lines;
    const route::ObservationLine& head = lines[i + 1];
    const std::string& tag = head.kind;
    std::string name = head.item(0);
    Block b;
    b.kind = tag.substr(0, 2);
    if (tag == "Tr1" && name.rfind("*", 0) == 0)
        name = name.substr(1);
    b.station = name;
    // The block: its station line, then records up to the next separator.
    auto newSet = [&](const route::ObservationLine& station) {
        if (b.sets.size() >= kMaxSets)
            overflowCapacity("測点 " + b.station + " の観測の組は " + std::to_string(kMaxSets) + " 組まで");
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
        const route::ObservationLine& l = lines[j];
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
            overflowCapacity("測点 " + b.station + " の観測は " + std::to_string(kMaxRecords) + " 行まで");
        Record r;
        r.tag = t;
        r.name = l.item(0);
        r.v1Blank = l.item(1).empty();
        r.v1 = file.number(l, 1);
        r.v2 = file.number(l, 2);
        r.v3 = file.number(l, 3);
        r.code = l.item(4);
        r.text2 = l.item(5);
        // The shots of a total-station block go through the angle conversion: the vertical
        // angle of each, the horizontal angle of a shot from an off-line point. One the
        // conversion cannot hold is refused here, where the file and the line are known.
        if (b.kind == "Tr" && (t == "TrL" || t == "TrR" || t == "TrS")) {
            file.packedAngle(l, 2, r.v2);
            if (t == "TrS")
                file.packedAngle(l, 5, text::Val(r.text2));
        }
        r.set = static_cast<int>(b.sets.size()) - 1;
        r.index = ++index;
        b.records.push_back(r);
    }
    return b;
}

}  // namespace

StationBlocks::StationBlocks(const route::ObservationFile& file) : file_(file)
{
    // One pass over the file, as a search from the top walks it: every block's 10-column
    // name with its separator line, the first block of a name kept.
    const auto& lines = file.lines;
    size_t i = 3;
    while (i < lines.size()) {
        const route::ObservationLine& line = lines[i];
        if (isEnd(line))
            break;
        if (!isSeparator(line) || i + 1 >= lines.size()) {
            ++i;
            continue;
        }
        const route::ObservationLine& head = lines[i + 1];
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

std::optional<Block> FindStationBlock(const route::ObservationFile& file, const std::string& marker)
{
    return StationBlocks(file).find(marker);
}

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

}  // namespace zv::rivsection::bas_RivsectionKeisan
