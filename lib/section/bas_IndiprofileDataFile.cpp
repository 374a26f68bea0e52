#include "section/bas_IndiprofileDataFile.h"

#include "calc/fun_Dbl_Format.h"
#include "fieldbook/FieldBookNames.h"
#include "section/ProfileFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::section::bas_IndiprofileDataFile {

namespace {

IndiHeaderTexts headerTexts(const fieldbook::ProfileFieldValues& v)
{
    return {v.route,   v.date,        v.model,    v.number,
            v.observer, v.weather,    v.wind,     v.temperature,
            v.pressure, v.pressureUnit == 0 ? "mmHg" : "hPa", v.ppm};
}

}  // namespace

std::string rawFileName(std::string_view model) { return fieldbook::recordFileName(kDataKind, model).value_or(""); }

bool canConvert(std::string_view model) { return static_cast<bool>(fieldbook::profileReaderFor(model)); }

std::string unsupportedMessage(std::string_view model)
{
    return "「" + std::string(model) + "」 の観測データは 間接縦断データに変換できません。";
}

// ---- Conversion --------------------------------------------------------------------

int ProfileFileWriter::next()
{
    // The line number must fit the five columns by which the end line is found.
    if (DataLineNo >= 32767)
        throw RuntimeError::of(err::Overflow);
    return DataLineNo++;
}

void ProfileFileWriter::WriteHeaderLines(const std::string& workName)
{
    lines.emplace_back(kIndiprofileBanner);
    lines.push_back("作業名 ： " + workName);
    listLines.emplace_back("");
    listLines.emplace_back(" 間接縦断測量 データ作成");
}

void ProfileFileWriter::WriteRouteHeader(const fieldbook::ProfileFieldValues& v)
{
    const std::string route = fitCharacters(v.route, 10);
    if (route == lastRouteName_)
        return;
    lastRouteName_ = route;
    if (RouteRowCount != 0)
        WriteBlankRow();
    const IndiHeaderTexts h = headerTexts(v);
    lines.push_back(indiSeparatorLine(DataLineNo));
    next();
    lines.push_back(indiRouteLine(next(), h, IndiLayout::Conversion));
    lines.push_back(indiWeatherLine(next(), h, IndiLayout::Conversion));
    lines.push_back(indiTitleLine(next(), IndiLayout::Conversion));
    RouteRowCount = 0;
    lastStation_ = "**********";
    listLines.emplace_back("");
    listLines.push_back("路線名 " + route);
    listLines.emplace_back("             [ 器械点名    視準点名      ]");
}

void ProfileFileWriter::WriteObservationRow(const fieldbook::ProfileFieldValues& v)
{
    const std::string station = fitCharacters(v.station, 10);
    if (station != lastStation_ && RouteRowCount != 0) {
        WriteBlankRow();
        listLines.emplace_back("");
    }
    lastStation_ = station;
    IndiRowTexts r;
    r.station = v.station;
    r.target = v.target;
    r.horizontal = v.horizontalText;
    r.vertical = v.verticalText;
    r.targetHeight = calc::fun_Dbl_Format::Dbl_Format(v.targetHeight, 10, 3);
    r.slope = v.distanceText;
    r.stake = v.stake;
    lines.push_back(indiObservationRow(next(), r, IndiLayout::Conversion));
    ++RouteRowCount;
    listLines.push_back("             [ " + station + "  " + fitCharacters(v.target, 13) + " ]");
}

void ProfileFileWriter::WriteBlankRow() { lines.push_back(indiBlankRow(next())); }

void ProfileFileWriter::WriteEnd()
{
    WriteBlankRow();
    lines.push_back(indiEndLine(DataLineNo));
    for (const char* l : {"", " 観測データファイル作成が正常終了しました。", ""})
        listLines.emplace_back(l);
}

ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName)
{
    ConversionResult result;
    const fieldbook::ProfileReader reader = fieldbook::profileReaderFor(model);
    if (!reader) {
        // Nothing is written: an empty file would read as a finished conversion.
        result.errorMessage = unsupportedMessage(model);
        result.listLines = {"", "  ** " + result.errorMessage, ""};
        return result;
    }
    ProfileFileWriter w;
    fieldbook::ProfileFieldValues v;
    auto dataError = [&] {
        result.ok = false;
        result.errorMessage = "測 点： " + text::trimmed(v.station) + "  データエラー 観測結果を参照してください。";
        std::vector<std::string> list = std::move(w.listLines);
        for (const char* l : {"", "  ** データエラー **", ""})
            list.emplace_back(l);
        list.push_back(" 測 点： " + v.station);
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
        [&](const fieldbook::ProfileFieldValues& values) { w.WriteObservationRow(values); }};
    bool ok = true;
    try {
        reader(raw, v, sink);
        w.WriteEnd();
    } catch (const RuntimeError&) {
        ok = false;
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kIndiprofileDataFile), w.lines);
    if (!ok)
        return dataError();
    result.ok = true;
    result.listLines = std::move(w.listLines);
    return result;
}

}  // namespace zv::section::bas_IndiprofileDataFile
