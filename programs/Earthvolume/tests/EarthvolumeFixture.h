#pragma once
// A site folder with an earthwork entry data file written line by line the way the entry
// window writes it, and helpers that read the book back as rows of cells.
#include "bas_EarthvolumeKeisan.h"
#include "EarthvolumeData.h"
#include "route/AxialineResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::earthvolume::tests {

namespace K = bas_EarthvolumeKeisan;

// One entry of a station: a work item, its kind and the texts typed for it (value and
// centroid; S1 and S2; or the grid's distance and elevation pairs).
struct Entry {
    std::string item;
    EntryKind kind;
    std::vector<std::string> values;
};

struct StationData {
    std::string name, td, l = "0.00", r = "0.00", a = "0.00";
    std::vector<Entry> entries;
};

inline Entry area(const std::string& item, double value, double e = 0)
{
    return {item, EntryKind::Area, {text::plainNumber(value), text::plainNumber(e)}};
}

// A record of the centreline results with the fields the station list uses.
inline route::AxialineRecord centrelineRecord(int code, const std::string& name, double td, double r = 0,
                                                double a1 = 0, double l1 = 0, double a2 = 0, double l2 = 0)
{
    route::AxialineRecord x;
    x.Code = static_cast<int16_t>(code);
    x.STA = name;
    x.TD = td;
    x.R = r;
    x.A1 = a1;
    x.L1 = l1;
    x.A2 = a2;
    x.L2 = l2;
    return x;
}

// The lines one opening of the entry window writes for these stations, closed with Yes.
inline std::vector<std::string> entryFile(const std::vector<StationData>& stations, const std::string& work = "試験工事")
{
    std::vector<std::string> out{lines::banner(), lines::workName(work)};
    bool first = true;
    for (const StationData& s : stations) {
        if (!first)
            out.push_back(lines::stationEnd());
        first = false;
        out.push_back(lines::separator());
        out.push_back(lines::station(s.name, s.td, s.l, s.r, s.a));
        for (const Entry& e : s.entries) {
            out.push_back(lines::blockHead(e.kind, e.item));
            switch (e.kind) {
            case EntryKind::Polygon:
                for (std::size_t i = 0; i + 1 < e.values.size(); i += 2)
                    out.push_back(lines::cellsLine(e.values[i], e.values[i + 1]));
                out.push_back(lines::polygonEnd());
                break;
            case EntryKind::TwoDistances:
                out.push_back(lines::distanceLine(e.values[0]));
                out.push_back(lines::distanceLine(e.values[1]));
                break;
            case EntryKind::TwoPoints:
                out.push_back(lines::cellsLine(e.values[0], e.values[1]));
                out.push_back(lines::cellsLine(e.values[2], e.values[3]));
                break;
            default:
                out.push_back(lines::numbersLine(e.values[0], e.values.size() > 1 ? e.values[1] : ""));
            }
        }
    }
    for (const std::string& l : lines::dataEnd())
        out.push_back(l);
    return out;
}

// The cells of a book row between its outer bars, trimmed.
inline std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    const std::string bar = "│";
    std::size_t start = line.find("┃");
    if (start == std::string::npos)
        return cells;
    start += std::string("┃").size();
    const std::size_t end = line.rfind("┃");
    const std::string body = line.substr(start, end - start);
    std::size_t at = 0;
    for (std::size_t next; (next = body.find(bar, at)) != std::string::npos; at = next + bar.size())
        cells.push_back(text::trimmed(body.substr(at, next - at)));
    cells.push_back(text::trimmed(body.substr(at)));
    return cells;
}

class EarthvolumeTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
    }
    void TearDown() override { site::resetState(); }

    std::string siteFolder() const { return folder().string() + "/"; }
    void writeData(const std::vector<StationData>& stations) { writeLines(kDataFile, entryFile(stations)); }
    std::vector<std::string> book() const { return text::readLines(folder() / K::kBook); }

    K::RunResult run(int method) { return K::EarthworkKeisan(siteFolder(), method); }

    // The data rows and the total row of the centroid book, as cells.
    std::vector<std::vector<std::string>> bookRows() const
    {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& l : book()) {
            if (l.rfind("      ┃", 0) != 0)
                continue;
            auto c = cellsOf(l);
            // Title and empty rows fill their station cell with full-width blanks.
            if (c.size() == 14 && !c[0].empty() && c[0].find("　") == std::string::npos)
                rows.push_back(c);
        }
        return rows;
    }
};

}  // namespace zv::earthvolume::tests
