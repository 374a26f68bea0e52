/*
 * Turns a raw levelling field book into the lines of the observation file. ConvertFieldBook hands
 * a fresh LevelFileWriter and the model's reader to the shared conversion, which works through the
 * writer's overrides. Those that write fill two inherited lists side by side: lines for the file
 * and listLines for the screen.
 */
#include "bas_IndiheightDataFile.h"

#include "calc/fun_Dbl_Format.h"
#include "fieldbook/FieldBookNames.h"
#include "IndiheightDataFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::indiheight::bas_IndiheightDataFile {

std::string rawFileName(std::string_view model) { return fieldbook::recordFileName(kDataKind, model).value_or(""); }

bool canConvert(std::string_view model) { return static_cast<bool>(fieldbook::levellingReaderFor(model)); }

std::string unsupportedMessage(std::string_view model)
{
    return "「" + std::string(model) + "」 の観測データは 間接水準データに変換できません。";
}

void LevelFileWriter::WriteHeaderLines(const std::string& workName)
{
    lines.push_back(bannerLine());
    lines.push_back(workNameLine(workName));
    listLines.emplace_back("");
    listLines.emplace_back(" 間接水準測量 データ作成");
}

std::string LevelFileWriter::errorStation(const std::string& station) const { return fitChars(station, 10); }

// Names are fitted to ten characters here, the same form errorStation gives for messages.
std::string LevelFileWriter::key(std::string_view name) const { return fitChars(name, 10); }

// The calculation reads this block by position: it skips the start line, takes the header and
// weather rows, then skips the column titles. The four lines must keep this order, and each draws
// its own number from next().
void LevelFileWriter::writeRouteLines(const fieldbook::ProfileFieldValues& v, const std::string& route)
{
    lines.push_back(routeStartLine(next(), 9));
    lines.push_back(convertedHeaderRow(next(), v.route, v.date, v.model, v.number, v.observer));
    lines.push_back(convertedWeatherRow(next(), v.weather, v.wind, v.temperature, v.pressureUnit, v.pressure, v.ppm));
    lines.push_back(columnTitleRow(next()));
    listLines.emplace_back("");
    listLines.push_back("路線名 : " + route);
    listLines.emplace_back("              [ 器械点名     視準点名   ]");
}

void LevelFileWriter::writeSightLines(const fieldbook::ProfileFieldValues& v, const std::string& station)
{
    lines.push_back(convertedObservationRow(next(), v.station, v.target, v.horizontalText, v.verticalText,
                                            calc::fun_Dbl_Format::Dbl_Format(v.targetHeight, 10, 3), v.distanceText));
    listLines.push_back("              [ " + station + "   " + text::fun_Str_Format::Str_Format(v.target, 10, 0) + " ]");
}

std::string LevelFileWriter::blankRow(int lineNo) const { return blankRowLine(lineNo); }

// The namespace is spelled out because a plain endLine here would find this member and call itself
// without end.
std::string LevelFileWriter::endLine(int lineNo) const { return indiheight::endLine(lineNo); }

ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName)
{
    LevelFileWriter w;
    return fieldbook::convertProfileFieldBook(siteFolder, fieldbook::levellingReaderFor(model), rawFileName(model),
                                              kDataFile, unsupportedMessage(model), workName, w);
}

}  // namespace zv::indiheight::bas_IndiheightDataFile
