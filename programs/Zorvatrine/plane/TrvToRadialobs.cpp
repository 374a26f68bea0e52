#include "TrvToRadialobs.h"

#include "calc/FittedNumber.h"
#include "fieldbook/RadialobsData.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace zv::zorvatrine::plane::TrvToRadialobs {

using zv::calc::fittedNumber;
using zv::control::ObservationRow;

namespace {

std::string name10(const std::string& name) { return zv::text::fun_Str_Format::Str_Format(name, 10, 0); }

void station(std::vector<std::string>& out, const ObservationRow& head, const std::vector<const ObservationRow*>& sights,
             int& lineNo)
{
    out.push_back(zv::fieldbook::radialobsStationLine(lineNo++, name10(head.station), head.instrumentHeight,
                                                      static_cast<int>(sights.size())));
    out.push_back(zv::fieldbook::radialobsColumnLine(lineNo++));
    for (const auto* s : sights) {
        // A value of the observation data its column cannot hold would be read back cut.
        const std::string sight = "視準点「" + zv::text::trimmed(s->sight) + "」（" + std::string(zv::control::kObservationDataFile) +
                                  " の " + std::to_string(s->line) + " 行目）";
        out.push_back(zv::fieldbook::radialobsSightLine(
            lineNo++, name10(s->sight), fittedNumber(s->horizontal, 10, 4, sight, "水平角"),
            fittedNumber(s->vertical, 10, 4, sight, "高低角"), fittedNumber(s->targetHeight, 9, 3, sight, "目標高"),
            s->distance < 0.0001 ? std::string(10, ' ') : fittedNumber(s->distance, 10, 3, sight, "斜距離"), ""));
    }
    out.push_back(zv::fieldbook::radialobsEndLine(lineNo++));
}

}  // namespace

const std::vector<std::string>& Titles()
{
    static const std::vector<std::string> titles{"標　高　点", "分　派　点", "境　界　点", "条　件　点", "コントロールポイント", ""};
    return titles;
}

Converted ConvertRows(const std::vector<ObservationRow>& rows, int& lineNo)
{
    Converted c;
    const ObservationRow* head = nullptr;
    std::vector<const ObservationRow*> sights;
    for (const auto& row : rows) {
        if (row.kind == ObservationRow::Kind::Closing) {
            if (head)
                station(c.lines, *head, sights, lineNo);
            head = nullptr;
            sights.clear();
            continue;
        }
        if (row.kind == ObservationRow::Kind::Station) {
            // A station row while one is open: the open one had no closing row.
            if (head) {
                c.complete = false;
                c.line = head->line;
                c.why = "（測点「" + zv::text::trimmed(head->station) + "」の終わりの行がありません）";
                return c;
            }
            head = &row;
            sights.push_back(&row);
            continue;
        }
        if (!head) {
            c.complete = false;
            c.line = row.line;
            c.why = "（器械点の行の前に視準点の行があります）";
            return c;
        }
        sights.push_back(&row);
    }
    if (head) {
        // The file ends inside a station: name the last row read.
        c.complete = false;
        c.line = rows.back().line;
        c.why = "（測点「" + zv::text::trimmed(head->station) + "」の途中でファイルが終わっています）";
    }
    return c;
}

void Convert(const std::filesystem::path& folder, bool newFile, const std::string& workName, const std::string& title)
{
    const auto rows = zv::control::readObservationData(zv::text::sitePath(folder, zv::control::kObservationDataFile));
    const auto target = zv::text::sitePath(folder, zv::fieldbook::kRadialobsDataFile);
    const bool exists = zv::text::findFile(folder, zv::fieldbook::kRadialobsDataFile).has_value();
    // The whole conversion is made before the radial data file is touched: a station cut
    // off by the end of the source stops it with that file as it was, never cut or
    // replaced by a part of the new data.
    int lineNo = 1;
    const auto converted = ConvertRows(rows, lineNo);
    if (!converted.complete)
        throw zv::text::badLine(zv::control::kObservationDataFile, std::max<std::size_t>(converted.line, 1), converted.why);
    if (newFile || !exists) {
        std::vector<std::string> lines = zv::fieldbook::radialobsTitleLines(workName, title);
        lines.insert(lines.end(), converted.lines.begin(), converted.lines.end());
        zv::text::atomicWriteLines(target, lines);
        return;
    }
    zv::text::TextWriter out(target, zv::text::TextWriter::Mode::Append);
    for (const auto& line : converted.lines)
        out.line(line);
    out.close();
}

}  // namespace zv::zorvatrine::plane::TrvToRadialobs
