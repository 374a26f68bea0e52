#include "hydraulics/SectpropsNenpoFile.h"

#include "hydraulics/bas_SectpropsKeisan.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::hydraulics {

std::vector<NenpoStation> readSectpropsNenpo(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, bas_SectpropsKeisan::kNenpoFile);
    if (!file)
        throw text::RuntimeError(text::err::FileNotFound, std::string(bas_SectpropsKeisan::kNenpoFile) + " がありません。");
    // Every line checked as text: control bytes or a line of megabytes are refused.
    std::vector<std::string> lines = text::readTextLines(*file);
    // Blank lines after the last station are no station.
    size_t end = lines.size();
    while (end > 0 && text::trimmed(lines[end - 1]).empty())
        --end;
    text::RowReader in = text::RowReader::fromLines(std::move(lines), bas_SectpropsKeisan::kNenpoFile);

    std::vector<NenpoStation> stations;
    while (in.line() < end) {
        NenpoStation station;
        const text::LineItems head = in.row();
        // The name as the table holds it (blanks kept), checked as a name.
        if (head.size() > 0)
            head.name(0);
        station.name = head.raw(0);
        const std::string what = "距離標 [ " + text::trimmed(station.name) + " ] の水位";
        for (;;) {
            if (in.line() >= end)
                throw in.endsInside(what);
            // A remark left empty after its comma ("10.50,12.3,8.20,1.5,") is the fifth item.
            const std::size_t count = text::inputItemCount(in.peek());
            const bool blankLine = text::trimmed(in.peek()).empty();
            const text::LineItems items = in.row(0, what);
            // A station ends at its line of empty items (",,,,"); a line with nothing on
            // it is no such line, and would end the station before the rest of its levels.
            if (blankLine)
                throw items.error("（空の行があります）");
            if (text::trimmed(items.raw(0)).empty())
                break;
            if (count < 5)
                throw items.error("（項目が 5 個のはずが " + std::to_string(count) + " 個です）");
            // The depth a plain number (blank reads 0): "1.5x" or 1e309 is refused naming the line.
            const double depth = items.plainNumberOr(3, 0);
            if (items.size() > 4)
                (void)items.name(4);   // the remark: nothing near a megabyte
            station.levels.push_back({items.raw(0), items.raw(1), items.raw(2), depth, items.raw(4)});
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

}  // namespace zv::hydraulics
