/*
 * Turns the control-point and sighting format files of a site into the comma-separated records of
 * the numeric result file. controlPointNumericLines reads all inputs, checks the limits and builds
 * the whole text in memory; WriteControlPointNumericData then hands it to the file in one step.
 * Sections of points and sightings are paired by their position in the two files, and points are
 * tied to their sightings by code. AttributeLookup adds grade and marker data by name, after
 * translating result names back to station names when the run follows a rigorous adjustment.
 */
#include "control/books/bas_Trv_SeikaSuuti.h"

#include "calc/fun_Dbl_Format2.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RouteResultFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::control::bas_Trv_成果数値 {

std::string gradeCodeOf(const std::string& gradeText)
{
    const std::string code = gradeText.substr(0, 2);
    // This is a comparison of text, not of numbers: "03" passes, while "25" and a lone "3" do not.
    // An empty grade text passes the test and comes back empty.
    if (code < "25" && code != "00")
        return code;
    return {};
}

// The result is a digit pattern, not decimal degrees: 35° 41′ 22.5″ becomes 35 + 0.41 + 0.00225 =
// 35.41225. It must not be used for calculation.
double packedAngle(int D, int M, double S) { return D + M * 0.01 + S * 0.0001; }

namespace {

// The fields are separated by commas, so the padding that the fixed-width format adds is taken off
// again.
std::string F2(double value, int width, int decimals)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, width, decimals));
}

struct Attributes {
    std::string grade, pillar, burial, marker, markerNo, date;
};

// The names a result point may go by: the station name and, after a rigorous
// adjustment, the result name given in the adjustment input.
struct ListedPoint {
    std::string name, resultName;
};

// Holds its own copies of the records and of the name list. With an empty list, as in any mode but
// 1, names are looked up in the records as they stand.
class AttributeLookup {
public:
    AttributeLookup(std::vector<AttributeRecord> records, std::vector<ListedPoint> list)
        : records_(std::move(records)), list_(std::move(list))
    {
    }
    Attributes of(const std::string& resultName) const
    {
        // A result name of the adjustment input leads to its station's record.
        std::string station = text::trimmed(resultName);
        // The first pass looks through all result names and the second through the station names,
        // so a result name wins over a station that happens to be called the same. With station
        // "A1" listed under the result name "B7", a search for "B7" reads the record of "A1". A
        // name found in neither pass is kept unchanged.
        for (int pass = 0; pass < 2; ++pass) {
            bool found = false;
            for (const auto& p : list_)
                if ((pass == 0 ? p.resultName : p.name) == station) {
                    station = p.name;
                    found = true;
                    break;
                }
            if (found)
                break;
        }
        // The first record of that name counts. Burial and marker are cut to their first byte, and
        // substr from 0 also works on empty text.
        for (const auto& r : records_)
            if (r.name == station)
                return {gradeCodeOf(r.grade), r.pillar, r.burial.substr(0, 1), r.marker.substr(0, 1), r.markerNo, r.date};
        // An unknown point gives empty fields; its record is still written with all its commas, so
        // the later fields keep their places.
        return {};
    }

private:
    std::vector<AttributeRecord> records_;
    std::vector<ListedPoint> list_;
};

}  // namespace

std::vector<std::string> controlPointNumericLines(const std::filesystem::path& siteFolder,
                                                  const NumericOptions& options)
{
    std::vector<ListedPoint> list;
    // Only the rigorous adjustment input knows second names. A point without one is listed under
    // its own name, so the search by result name still finds it.
    if (options.mode == 1) {
        const auto data = bas_T_GenmituData::readRigorousData(siteFolder);
        for (const auto* group : {&data.known, &data.fresh})
            for (const auto& p : *group)
                list.push_back({p.name, p.secondName.empty() ? p.name : p.secondName});
        if (list.size() > static_cast<size_t>(kMaxPoints))
            throw text::limitReached("成果数値データの点は " + std::to_string(kMaxPoints) + " 点まで", "厳密網平均データに " +
                                     std::to_string(list.size()) + " 点あります");
    }
    const auto points = readControlPointFormat(siteFolder);
    const auto sightings = readSightingFormat(siteFolder);
    // Every point of the format file in file order: the number a sighted name goes by.
    std::vector<std::pair<std::string, int>> numbers;
    for (const auto& s : points)
        for (const auto* group : {&s.known, &s.fresh})
            for (const auto& p : *group)
                numbers.emplace_back(p.name, p.code);
    // Counts the points of all sections together, including those that are skipped further down.
    if (numbers.size() > static_cast<size_t>(kMaxPoints) * 2)
        throw text::limitReached("成果数値データの点は " + std::to_string(kMaxPoints * 2) + " 点まで", "成果表に " +
                                     std::to_string(numbers.size()) + " 点あります");
    const AttributeLookup lookup(readAttributeFile(siteFolder), list);

    std::vector<std::string> lines;
    for (size_t sec = 0; sec < points.size(); ++sec) {
        const auto& section = points[sec];
        const int area = section.head.areaNo;
        const int grade = section.head.gradeCode;
        // Directions are packed, so the fifth decimal is a tenth of a second and the fourth a
        // whole second. 123° 04′ 05.6″ packs to 123.04056, which these grades keep and the others
        // round to 123.0406.
        const bool tenths = grade == 1 || grade == 2 || grade == 5 || grade == 20;
        lines.push_back("Z00," + options.kind + "," + std::to_string(options.mode) + ",02.00,");
        lines.push_back("Z01," + options.businessName + ",");
        lines.push_back("Z02,0," + std::to_string(area) + ",");
        lines.emplace_back("A00,");
        for (const auto* group : {&section.known, &section.fresh})
            for (const auto& p : *group) {
                // A point without a code gets no records of its own.
                if (p.code == 0)
                    continue;
                // A known point left out here is still in numbers, so a sighting to it can carry
                // its code.
                if (!options.knownPoints && p.code > 3000)
                    continue;
                const Attributes a = lookup.of(p.name);
                // A missing height leaves its field empty instead of printing the marker value.
                const bool noHeight = std::fabs(p.H - kNotComputed) < 0.0001;
                const bool geoid = options.geoidHeights && p.hasGeoidHeight;
                lines.push_back("A01," + std::to_string(p.code) + "," + p.name + "," +
                                F2(packedAngle(p.latitude.D, p.latitude.M, p.latitude.S), 13, 8) + "," +
                                F2(packedAngle(p.longitude.D, p.longitude.M, p.longitude.S), 13, 8) + "," +
                                F2(p.X, 12, 3) + "," + F2(p.Y, 12, 3) + "," + std::to_string(area) + "," +
                                (noHeight ? std::string() : F2(p.H, 8, 3)) + "," + (geoid ? F2(p.N, 8, 3) : std::string()) +
                                ",");
                // The sign is held apart from degrees, minutes and seconds because a degree value
                // of 0 cannot carry one. The angle is packed as positive and negated as a whole:
                // minus 0° 01′ 30″ becomes -0.0130.
                const double convergence = packedAngle(p.convergence.D, p.convergence.M, p.convergence.S);
                lines.push_back("A02," + a.grade + "," + F2(p.scale, 8, 6) + "," +
                                F2(p.convergenceNegative ? -convergence : convergence, 8, 5) + "," + a.pillar + "," +
                                a.burial + "," + a.marker + "," + a.markerNo + ",,");
                // Collected before anything is written because the A03 record states the number of
                // A04 records after it. The pointers lead into sightings, which must stay
                // unchanged until the section is done.
                std::vector<const SightingLine*> from;
                // With fewer sighting sections than point sections the remaining points get a
                // count of 0.
                if (sec < sightings.size())
                    for (const auto* sg : {&sightings[sec].known, &sightings[sec].fresh})
                        for (const auto& s : *sg)
                            if (s.code == p.code) {
                                // Tested before adding, so 20 sightings fit and the 21st throws.
                                if (from.size() >= static_cast<size_t>(kMaxSightings))
                                    throw text::limitReached("1 点の視準点は " + std::to_string(kMaxSightings) + " 点まで",
                                                             "点 " + text::trimmed(p.name) + " に " +
                                                                 std::to_string(from.size() + 1) + " 点以上あります");
                                from.push_back(&s);
                            }
                lines.push_back("A03," + std::to_string(from.size()) + ",");
                for (const auto* s : from) {
                    std::string number;
                    // Names are compared exactly and the first match in file order counts, also
                    // when the name occurs in several sections. Without a match the number field
                    // stays empty.
                    for (const auto& [name, code] : numbers)
                        if (name == s->sighted) {
                            number = std::to_string(code);
                            break;
                        }
                    const Attributes sighted = lookup.of(s->sighted);
                    lines.push_back("A04," + number + "," + s->sighted + "," + sighted.grade + "," +
                                    F2(packedAngle(s->direction.D, s->direction.M, s->direction.S), 9, tenths ? 5 : 4) +
                                    "," + F2(s->distance, 9, 3) + ",," + sighted.date + ",");
                }
            }
        lines.emplace_back("A99,");
    }
    return lines;
}

void WriteControlPointNumericData(const std::filesystem::path& siteFolder, const NumericOptions& options)
{
    // The lines are complete before atomicWriteLines is entered, so an exception while building
    // them leaves an existing file as it was.
    text::atomicWriteLines(siteFolder / kControlPointNumericFile, controlPointNumericLines(siteFolder, options));
}

}  // namespace zv::control::bas_Trv_成果数値
