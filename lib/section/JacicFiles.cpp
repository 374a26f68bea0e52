#include "section/JacicFiles.h"

#include <initializer_list>

#include "calc/fun_Dbl_Format2.h"
#include "section/ProfileFiles.h"
#include "text/LegacyText.h"

namespace zv::section::jacic {

namespace {

// Wide enough for any value below 2^31 with three decimals and its sign.
constexpr int kJacicAmpleWidth = 24;

std::string jacicJoin(std::initializer_list<std::string> items)
{
    std::string line;
    bool first = true;
    for (const std::string& item : items) {
        if (!first)
            line += ',';
        line += item;
        first = false;
    }
    return line;
}

std::string jacicLeftTrimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

const double& structureAt(const RiverStructure& s, int index) { return s.values[static_cast<std::size_t>(index)]; }

}  // namespace

std::string measuredValue(double value, int width)
{
    return jacicLeftTrimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, width, 3));
}

std::string structureValue(double value)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, kJacicAmpleWidth, 3));
}

std::string pierCount(double value) { return text::plainNumber(value); }

std::string CompactDate(std::string_view date)
{
    const std::string d(date);
    return characters(d, 1, 4) + characters(d, 6, 2) + characters(d, 9, 2);
}

bool isPlainItem(std::string_view text) { return text.find_first_of(",\"") == std::string_view::npos; }

std::string baseFileFirstLine(const RiverNames& names) { return jacicJoin({names.code, names.waterSystem, names.river}); }

std::string bankFileFirstLine(const RiverNames& names, bool leftBank)
{
    return jacicJoin({names.code, names.waterSystem, names.river, leftBank ? "左岸" : "右岸"});
}

std::string WriteBaseRow(const BaseRow& r)
{
    return jacicJoin({r.station, measuredValue(r.distance), measuredValue(r.leftPile), measuredValue(r.rightPile),
                 measuredValue(r.leftLevee), measuredValue(r.rightLevee), measuredValue(r.lowestBed),
                 measuredValue(r.meanBed), CompactDate(r.surveyDate), measuredValue(r.leftBankAdded, 12),
                 measuredValue(r.rightBankAdded, 12), measuredValue(r.planHighWater)});
}

std::string WriteSectionHeader(const SectionHeader& h)
{
    return jacicJoin({h.station, measuredValue(h.distance), measuredValue(h.leftPile), measuredValue(h.rightPile),
                 measuredValue(h.leftWaterEdge), measuredValue(h.rightWaterEdge), std::to_string(h.pointCount),
                 measuredValue(h.leftLeveeToe), measuredValue(h.leftInland), measuredValue(h.rightLeveeToe),
                 measuredValue(h.rightInland), std::to_string(h.structureFlag), CompactDate(h.surveyDate),
                 h.names.code, h.names.waterSystem, h.names.river});
}

std::string WriteSectionPoint(std::string_view code, double distance, double height)
{
    return jacicJoin({text::trimmed(code), measuredValue(distance), measuredValue(height)});
}

std::string structureSectionRow(const std::string& station, const RiverStructure& s)
{
    switch (s.kind) {
    case Bridge:   // pier width, piers
        return jacicJoin({station, structureValue(structureAt(s, 2)), pierCount(structureAt(s, 3))});
    case Weir:     // weir height, crest height, weir width, upstream and downstream slopes
        return jacicJoin({station, structureValue(structureAt(s, 5)), structureValue(structureAt(s, 0)), structureValue(structureAt(s, 2)),
                     structureValue(structureAt(s, 3)), structureValue(structureAt(s, 4))});
    case DropStructure:   // drop, width
        return jacicJoin({station, structureValue(structureAt(s, 2)), structureValue(structureAt(s, 1))});
    case SubmersibleBridge:   // pier width, pier height, girder depth, girder length, piers
        return jacicJoin({station, structureValue(structureAt(s, 4)), structureValue(structureAt(s, 5)), structureValue(structureAt(s, 0)),
                     structureValue(structureAt(s, 1)), pierCount(structureAt(s, 6))});
    default:
        return {};
    }
}

std::string structureBankRow(const std::string& station, const RiverStructure& s, bool leftBank)
{
    double height = 0;
    switch (s.kind) {
    case Bridge: height = structureAt(s, leftBank ? 0 : 1); break;
    case Weir: height = structureAt(s, 0); break;
    case DropStructure: height = structureAt(s, 0); break;
    case SubmersibleBridge: height = structureAt(s, leftBank ? 2 : 3); break;
    default: return {};
    }
    const std::string& marker = leftBank ? s.leftMarker : s.rightMarker;
    const double distance = leftBank ? s.leftDistance : s.rightDistance;
    return jacicJoin({station, text::trimmed(marker), structureValue(distance), structureValue(height)});
}

}  // namespace zv::section::jacic
