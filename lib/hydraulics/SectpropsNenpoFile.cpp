#include "hydraulics/SectpropsNenpoFile.h"

#include "hydraulics/bas_SectpropsKeisan.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::section {

namespace {

RuntimeError damaged(size_t lineNo, const std::string& what)
{
    return RuntimeError(err::InputPastEnd, std::string(bas_SectpropsKeisan::kNenpoFile) + " の " +
                                               std::to_string(lineNo) + " 行目: " + what);
}

// The items of a line as a reader of the whole file takes them: an empty line is one
// empty item, and a comma that ends the line is followed by one more, empty, item, so that
// a remark left empty without quotes ("10.50,12.3,8.20,1.5,") is the fifth item.
std::vector<std::string> itemsOf(const std::string& line)
{
    text::ItemReader in = text::ItemReader::fromText(line + "\r\n");
    std::vector<std::string> items;
    while (!in.eof())
        items.push_back(in.item());
    return items;
}

}  // namespace

std::vector<NenpoStation> readSectpropsNenpo(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, bas_SectpropsKeisan::kNenpoFile);
    if (!file)
        throw RuntimeError(err::FileNotFound, std::string(bas_SectpropsKeisan::kNenpoFile) + " がありません。");
    // Every line checked as text: control bytes or a line of megabytes are refused.
    const std::vector<std::string> lines = text::readTextLines(*file);
    size_t end = lines.size();
    while (end > 0 && text::trimmed(lines[end - 1]).empty())
        --end;

    std::vector<NenpoStation> stations;
    size_t i = 0;
    while (i < end) {
        NenpoStation station;
        station.name = itemsOf(lines[i]).front();
        ++i;
        for (;;) {
            if (i >= end)
                throw damaged(i + 1, "距離標 [ " + text::trimmed(station.name) + " ] の水位が終わらないうちにファイルが終わっています。");
            const std::vector<std::string> items = itemsOf(lines[i]);
            ++i;
            if (text::trimmed(items.front()).empty())
                break;
            if (items.size() < 5)
                throw damaged(i, "水位の行に 5 項目がありません。");
            // The depth a plain number (blank reads 0): "1.5x" or 1e309 is refused naming the line.
            const double depth = text::LineItems(lines[i - 1], bas_SectpropsKeisan::kNenpoFile, i).plainNumberOr(3, 0);
            station.levels.push_back({items[0], items[1], items[2], depth, items[4]});
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

}  // namespace zv::section
