/*
 * Turns the sights of a recorded field book into the numbered lines of the indirect profile data
 * file, with a shorter listing beside them. ConvertFieldBook hands a ProfileFileWriter to the
 * shared field-book converter along with the reader for the model, and the writer appends to its
 * two line lists. Row numbers come from DataLineNo and next(), so the order of the calls fixes the
 * numbering.
 */
#include "route/bas_IndiprofileDataFile.h"

#include "calc/fun_Dbl_Format.h"
#include "fieldbook/FieldBookNames.h"
#include "route/ProfileFiles.h"
#include "text/LegacyText.h"

namespace zv::route::bas_IndiprofileDataFile {

namespace {

// The values are set by position, so their order must follow the fields of IndiHeaderTexts.
// Pressure unit 0 prints as mmHg, every other code as hPa.
IndiHeaderTexts headerTexts(const fieldbook::ProfileFieldValues& v)
{
    return {v.route,   v.date,        v.model,    v.number,
            v.observer, v.weather,    v.wind,     v.temperature,
            v.pressure, v.pressureUnit == 0 ? "mmHg" : "hPa", v.ppm};
}

}  // namespace

// The result is empty when recordFileName has no name for the model; ConvertFieldBook passes it on
// unchanged.
std::string rawFileName(std::string_view model) { return fieldbook::recordFileName(kDataKind, model).value_or(""); }

bool canConvert(std::string_view model) { return static_cast<bool>(fieldbook::profileReaderFor(model)); }

std::string unsupportedMessage(std::string_view model)
{
    return "「" + std::string(model) + "」 の観測データは 間接縦断データに変換できません。";
}

// ---- Conversion --------------------------------------------------------------------

void ProfileFileWriter::WriteHeaderLines(const std::string& workName)
{
    lines.emplace_back(kIndiprofileBanner);
    lines.push_back("作業名 ： " + workName);
    listLines.emplace_back("");
    listLines.emplace_back(" 間接縦断測量 データ作成");
}

std::string ProfileFileWriter::key(std::string_view name) const { return fitCharacters(name, 10); }

void ProfileFileWriter::writeRouteLines(const fieldbook::ProfileFieldValues& v, const std::string& route)
{
    const IndiHeaderTexts h = headerTexts(v);
    // The separator is built from DataLineNo before next() is first called; the three lines after
    // it each use the value next() returns.
    lines.push_back(indiSeparatorLine(DataLineNo));
    next();
    lines.push_back(indiRouteLine(next(), h, IndiLayout::Conversion));
    lines.push_back(indiWeatherLine(next(), h, IndiLayout::Conversion));
    lines.push_back(indiTitleLine(next(), IndiLayout::Conversion));
    listLines.emplace_back("");
    listLines.push_back("路線名 " + route);
    listLines.emplace_back("             [ 器械点名    視準点名      ]");
}

// Angles and the slope distance go through as recorded text, keeping their digits; only the target
// height is formatted here, to 10 columns and 3 decimals.
void ProfileFileWriter::writeSightLines(const fieldbook::ProfileFieldValues& v, const std::string& station)
{
    IndiRowTexts r;
    r.station = v.station;
    r.target = v.target;
    r.horizontal = v.horizontalText;
    r.vertical = v.verticalText;
    r.targetHeight = calc::fun_Dbl_Format::Dbl_Format(v.targetHeight, 10, 3);
    r.slope = v.distanceText;
    r.stake = v.stake;
    lines.push_back(indiObservationRow(next(), r, IndiLayout::Conversion));
    listLines.push_back("             [ " + station + "  " + fitCharacters(v.target, 13) + " ]");
}

std::string ProfileFileWriter::blankRow(int lineNo) const { return indiBlankRow(lineNo); }

std::string ProfileFileWriter::endLine(int lineNo) const { return indiEndLine(lineNo); }

ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName)
{
    ProfileFileWriter w;
    return fieldbook::convertProfileFieldBook(siteFolder, fieldbook::profileReaderFor(model), rawFileName(model),
                                              kIndiprofileDataFile, unsupportedMessage(model), workName, w);
}

}  // namespace zv::route::bas_IndiprofileDataFile
