#include "bas_IndiheightDataFile.h"

#include "IndiheightDataFile.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Str_Format.h"
#include "fieldbook/FieldBookNames.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::indiheight::bas_IndiheightDataFile {

std::string rawFileName(std::string_view model) { return fieldbook::recordFileName(kDataKind, model).value_or(""); }

bool canConvert(std::string_view model) { return static_cast<bool>(fieldbook::levellingReaderFor(model)); }

std::string unsupportedMessage(std::string_view model)
{
    return "「" + std::string(model) + "」 の観測データは 間接水準データに変換できません。";
}

int LevelFileWriter::next()
{
    // The line number must fit the five columns by which the end line is found.
    if (DataLineNo >= 32767)
        throw RuntimeError::of(err::Overflow);
    return DataLineNo++;
}

void LevelFileWriter::WriteHeaderLines(const std::string& workName)
{
    lines.push_back(bannerLine());
    lines.push_back(workNameLine(workName));
    listLines.emplace_back("");
    listLines.emplace_back(" 間接水準測量 データ作成");
}

void LevelFileWriter::WriteRouteHeader(const fieldbook::ProfileFieldValues& v)
{
    const std::string route = fitChars(v.route, 10);
    if (route == lastRouteName_)
        return;
    lastRouteName_ = route;
    if (BlockObsCount != 0)
        WriteBlankRow();
    lines.push_back(routeStartLine(next(), 9));
    lines.push_back(convertedHeaderRow(next(), v.route, v.date, v.model, v.number, v.observer));
    lines.push_back(convertedWeatherRow(next(), v.weather, v.wind, v.temperature, v.pressureUnit, v.pressure, v.ppm));
    lines.push_back(columnTitleRow(next()));
    BlockObsCount = 0;
    lastStationName_ = "**********";
    listLines.emplace_back("");
    listLines.push_back("路線名 : " + route);
    listLines.emplace_back("              [ 器械点名     視準点名   ]");
}

void LevelFileWriter::WriteObservation(const fieldbook::ProfileFieldValues& v)
{
    const std::string station = fitChars(v.station, 10);
    if (station != lastStationName_ && BlockObsCount != 0) {
        WriteBlankRow();
        listLines.emplace_back("");
    }
    lastStationName_ = station;
    lines.push_back(convertedObservationRow(next(), v.station, v.target, v.horizontalText, v.verticalText,
                                            calc::fun_Dbl_Format::Dbl_Format(v.targetHeight, 10, 3), v.distanceText));
    ++BlockObsCount;
    listLines.push_back("              [ " + station + "   " + calc::fun_Str_Format::Str_Format(v.target, 10, 0) + " ]");
}

void LevelFileWriter::WriteBlankRow() { lines.push_back(blankRowLine(next())); }

void LevelFileWriter::WriteEnd()
{
    WriteBlankRow();
    lines.push_back(endLine(DataLineNo));
    for (const char* l : {"", " 観測データファイル作成が正常終了しました。", ""})
        listLines.emplace_back(l);
}

ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName)
{
    ConversionResult result;
    const fieldbook::ProfileReader reader = fieldbook::levellingReaderFor(model);
    if (!reader) {
        // Nothing is written: an empty file would read as a finished conversion.
        result.errorMessage = unsupportedMessage(model);
        result.listLines = {"", "  ** " + result.errorMessage, ""};
        return result;
    }
    LevelFileWriter w;
    fieldbook::ProfileFieldValues v;
    auto dataError = [&] {
        result.ok = false;
        result.errorMessage = "測 点： " + text::trimmed(v.station) + "  データエラー 観測結果を参照してください。";
        std::vector<std::string> list = std::move(w.listLines);
        for (const char* l : {"", "  ** データエラー **", ""})
            list.emplace_back(l);
        list.push_back(" 測 点： " + fitChars(v.station, 10));
        for (const char* l : {"", " 1. データ の 並びが合っていない。", " 2. データ の 数が合わない。", " 3. その他。", "",
                              " 「観測生データ」をチェックしてください。"})
            list.emplace_back(l);
        result.listLines = std::move(list);
        return result;
    };

    std::string raw;
    try {
        raw = text::readBytes(text::sitePath(siteFolder, rawFileName(model)));
    } catch (const RuntimeError&) {
        return dataError();   // the old observation file stays as it was
    }
    w.WriteHeaderLines(workName);
    const fieldbook::ProfileFieldSink sink{
        [&](const fieldbook::ProfileFieldValues& values) { w.WriteRouteHeader(values); },
        [&](const fieldbook::ProfileFieldValues& values) { w.WriteObservation(values); }};
    bool ok = true;
    try {
        reader(raw, v, sink);
        w.WriteEnd();
    } catch (const RuntimeError&) {
        ok = false;
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kDataFile), w.lines);
    if (!ok)
        return dataError();
    result.ok = true;
    result.listLines = std::move(w.listLines);
    return result;
}

}  // namespace zv::indiheight::bas_IndiheightDataFile
