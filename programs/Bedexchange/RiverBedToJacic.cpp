#include "RiverBedToJacic.h"

#include "river/bas_K_DataRead.h"
#include "river/bas_K_DataSeiri.h"
#include "river/bas_K_Hata.h"
#include "river/KDataFile.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <array>
#include <system_error>
#include <utility>
#include <vector>

namespace zv::bedexchange {

namespace {

namespace jacic = river::jacic;

// A planned high water level below this means the station has none.
constexpr double kNoLevel = 0.0001;

// Piles and the sighting pile stand on the section without being ground: they take no
// part in the flow area.
bool standsOffGround(const std::string& code)
{
    return code == "1" || code == "12" || code == "18" || code == "52" || code == "53";
}

std::string jacicFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += text::toCp932(line) + "\r\n";
    return bytes;
}

// The mean bed height of a station at the level H: H - A / B of its wetted section, 0
// when nothing is wet. Empty when the station lacks its two area-range points.
std::optional<ExportStop> stationMeanBed(const std::string& station, const std::vector<river::SectionPointLine>& points,
                                  double H, double& mean)
{
    std::vector<std::array<double, 2>> ground;
    int f1 = 0, f2 = 0;
    for (const river::SectionPointLine& p : points) {
        if (standsOffGround(p.code))
            continue;
        ground.push_back({p.distance, p.elevation});
        if (p.code == "63") {
            if (f1 == 0)
                f1 = static_cast<int>(ground.size());
            else if (f2 == 0)
                f2 = static_cast<int>(ground.size());
        }
    }
    const std::string box = river::bas_K_Hata::K_Hata(station, f1, f2);
    if (!box.empty())
        return ExportStop{river::bas_K_Hata::kTitle, box};
    mean = river::sub_K_Area::K_Area(ground, f1, f2, H, 0).HD;
    return std::nullopt;
}

}  // namespace

std::optional<ExportStop> RiverBedToJacic(const std::filesystem::path& siteFolder, const jacic::RiverNames& names)
{
    site::gs().AbortFlag = 0;
    river::SectionResultReader results(siteFolder);
    river::KDataFile records(siteFolder);
    // The station file as the rebuild at the end leaves it: a program may have written it
    // without the water edges, toes and pile grounds that the rebuild takes from the
    // sections, and the rows must carry them on the first run already. Where the rebuild
    // cannot run, it says so at the end and the rows carry the file as it stands.
    {
        const river::bas_K_DataSeiri::Completion c = river::bas_K_DataSeiri::completedRecords(siteFolder);
        if (!c.stop)
            for (size_t i = 0; i < c.records.size(); ++i)
                records.put(static_cast<int>(i) + 1, c.records[i]);
    }
    const std::vector<river::RiverStructure> structures = river::readRiverStructures(siteFolder);

    std::vector<std::string> base{jacic::baseFileFirstLine(names)};
    std::vector<std::string> sections;
    std::vector<std::string> left{jacic::bankFileFirstLine(names, true)};
    std::vector<std::string> right{jacic::bankFileFirstLine(names, false)};

    int k = 1;
    double previous = 0;
    while (const std::optional<river::SectionStationHeader> header = results.nextHeader()) {
        const std::string& station = header->name;
        if (station.empty())
            break;
        if (k == 1)
            previous = header->addedDistance;
        river::KDataRecord record = records.get(k);
        const double H = record.PlanHWL;
        record.SurveyDate = header->surveyDate;

        std::vector<river::SectionPointLine> points;
        for (int read = 1;; ++read) {
            if (read > river::bas_K_DataRead::kMaxStationLines)
                throw text::RuntimeError(text::err::Subscript,
                                   river::sectionResultLineError(results.lineNumber(),
                                                                   "測点 [ " + station + " ] の行が " +
                                                                       std::to_string(river::bas_K_DataRead::kMaxStationLines) +
                                                                       " を超えます。"));
            river::SectionPointLine p = results.nextPoint(station);
            if (p.code == "99")
                break;
            points.push_back(std::move(p));
        }
        const double distance = header->addedDistance - previous;

        jacic::SectionHeader row;
        row.station = station;
        row.distance = distance;
        row.leftPile = record.LeftPileHead;
        row.rightPile = record.RightPileHead;
        row.leftWaterEdge = record.LeftWaterEdge;
        row.rightWaterEdge = record.RightWaterEdge;
        row.pointCount = static_cast<int>(points.size());
        row.leftLeveeToe = record.LeftLeveeToe;
        row.leftInland = record.LeftInland;
        row.rightLeveeToe = record.RightLeveeToe;
        row.rightInland = record.RightInland;
        row.structureFlag = record.StructFlag;
        row.surveyDate = record.SurveyDate;
        row.names = names;
        sections.push_back(jacic::WriteSectionHeader(row));
        for (const river::SectionPointLine& p : points)
            sections.push_back(jacic::WriteSectionPoint(station, p.code, p.distance, p.elevation));
        for (const river::RiverStructure& s : structures) {
            if (text::trimmed(s.name) != station)
                continue;
            const std::string structureRow = jacic::structureSectionRow(station, s);
            if (structureRow.empty())
                continue;
            sections.push_back(structureRow);
            left.push_back(jacic::structureBankRow(station, s, true));
            right.push_back(jacic::structureBankRow(station, s, false));
        }

        if (H >= kNoLevel) {
            double mean = 0;
            if (std::optional<ExportStop> stop = stationMeanBed(station, points, H, mean)) {
                site::gs().AbortFlag = 1;
                return stop;
            }
            record.MeanBed = mean;
            records.put(k, record);
        }

        jacic::BaseRow b;
        b.station = station;
        b.distance = distance;
        b.leftPile = record.LeftPileHead;
        b.rightPile = record.RightPileHead;
        b.leftLevee = record.LeftLeveeHeight;
        b.rightLevee = record.RightLeveeHeight;
        b.lowestBed = record.LowestBed;
        b.meanBed = record.MeanBed;
        b.surveyDate = record.SurveyDate;
        b.leftBankAdded = record.LeftBankTD;
        b.rightBankAdded = record.RightBankTD;
        b.planHighWater = H;
        base.push_back(jacic::WriteBaseRow(b));

        previous = header->addedDistance;
        ++k;
    }

    // Every text is turned into file bytes and every file written under a temporary name
    // before the first one is replaced, so a name without a CP932 form or a full disk
    // leaves the site as it was, never some files new and some old.
    const std::pair<const char*, const std::vector<std::string>*> files[] = {
        {jacic::kBaseFile, &base}, {jacic::kSectionFile, &sections}, {jacic::kLeftBankFile, &left},
        {jacic::kRightBankFile, &right}};
    std::vector<std::string> bytes;
    for (const auto& [name, lines] : files)
        bytes.push_back(jacicFileBytes(*lines));
    std::vector<std::filesystem::path> temporaries;
    try {
        for (const auto& [name, lines] : files) {
            temporaries.push_back(siteFolder / text::temporaryName(name));
            text::atomicWrite(temporaries.back(), bytes[temporaries.size() - 1]);
        }
        records.save();
    } catch (const text::RuntimeError&) {
        for (const std::filesystem::path& t : temporaries) {
            std::error_code ignored;
            std::filesystem::remove(t, ignored);
        }
        throw;
    }
    for (size_t i = 0; i < temporaries.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(temporaries[i], siteFolder / files[i].first, ec);
        if (ec)
            throw text::RuntimeError(text::err::PathFileAccess, std::string(files[i].first) + " を書き込めません。");
    }

    if (std::optional<river::bas_K_DataSeiri::Message> m = river::bas_K_DataSeiri::K_DataSeiri(siteFolder)) {
        site::gs().AbortFlag = 1;
        return ExportStop{m->title, m->text};
    }
    site::gs().AbortFlag = 0;
    return std::nullopt;
}

}  // namespace zv::bedexchange
