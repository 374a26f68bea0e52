/*
 * Builds the observation files of cross-section surveys as lines of text, either converted from a
 * raw field book or assembled from hand-typed cells. In a conversion the field-book reader drives
 * a SectionFileWriter through two callbacks, one for a station header and one for a shot, and the
 * writer remembers the last station and side tag to decide when a new block or set-up line is due.
 * The lines stay in memory until the book has been read through, then replace the file in one
 * write. The hand-typed helpers keep the same item order, because the cross-section calculation
 * picks items by position.
 */
#include "route/bas_RoadsectionDataFile.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/RecordText.h"
#include "route/ProfileFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::route::bas_RoadsectionDataFile {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string padded(std::string_view s, int width) { return text::fun_Str_Format::Str_Format(s, width, 0); }

// Right-aligned in `width` characters; a longer text keeps its first `width`.
std::string rightChars(std::string_view s, int width)
{
    const std::string cut = characters(s, 1, width);
    // The padding comes from the length after the cut, so it cannot go negative for a long text:
    // "12.5" in a width of 10 gets six blanks, a text of twelve characters gets none.
    const int n = fieldbook::charCount(cut);
    return std::string(static_cast<size_t>(std::max(0, width - n)), ' ') + cut;
}

std::string leftTrimmed(const std::string& s)
{
    // Blanks alone are stripped, and a text of nothing but blanks gives an empty string instead of
    // a substr from npos, which would throw.
    const size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

constexpr const char* kRiverTitle = "       ※※  河川横断 データ作成  ※※       [ RivsectionData.dat ]";
constexpr const char* kRouteTitle = "       ※※  横断 データ作成  ※※       [ RoadsectionData.dat ]";
constexpr const char* kRiverHandTitle = "       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]";
constexpr const char* kRouteHandTitle = "       ※※  横断データ作成  ※※     [ RoadsectionData_T.dat ]";

std::string nameLine(bool route, const std::string& name) { return (route ? "路線名 ： " : "河川名 ： ") + name; }

}  // namespace

std::string convertedFileName(int surveyKind) { return isRoute(surveyKind) ? kRouteFile : kRiverFile; }
std::string handFileName(int surveyKind) { return isRoute(surveyKind) ? kRouteHandFile : kRiverHandFile; }

std::string rawFileName(int surveyKind, std::string_view model)
{
    // The import keeps route field books as kind 6, river ones as kind 7.
    return fieldbook::recordFileName(isRoute(surveyKind) ? 6 : 7, model).value_or("");
}

std::string separator(std::string_view tag, int dashes) { return std::string(tag) + "," + std::string(dashes, '-'); }

// ---- Conversion --------------------------------------------------------------------

void SectionFileWriter::WriteHeaderLines(const std::string& workName, const std::string& routeName)
{
    lines.emplace_back(route_ ? kRouteTitle : kRiverTitle);
    lines.push_back("作業名 ： " + workName);
    lines.push_back(nameLine(route_, routeName));
    listLines.emplace_back(route_ ? " [ 測点名        器械点名   ]" : " [ 距離標名      器械点名   ]");
}

void SectionFileWriter::WriteStationHeader(const fieldbook::SectionFieldValues& v)
{
    // A header that repeats the station before it writes no Tr1 and Tr2, so the date, instrument
    // and weather of the first header stay in the file for that block. The asterisks lastStation_
    // starts with let the first real station open its block.
    const std::string station = fitCharacters(v.station, 13);
    if (station != lastStation_) {
        lastStation_ = station;
        // The same separator ends the block before and opens this one. The calculation looks for a
        // block's opening record right after a separator, so nothing may be written between this
        // line and Tr1.
        lines.push_back(separator("TrE", 69));
        lines.push_back("Tr1, " + padded(v.station, 13) + "," + fitCharacters(v.date, 10) + "," + padded(v.model, 10) +
                        "," + padded(v.number, 10) + "," + padded(v.observer, 10) + ",");
        const std::string pressure = text::trimmed(v.pressure) + (v.pressureUnit == 0 ? " mmHg" : " hPa");
        lines.push_back("Tr2, " + padded(v.weather, 10) + "   ," + padded(v.wind, 10) + "," +
                        padded(text::trimmed(v.temperature) + " ℃", 10) + "," + fitCharacters(pressure, 10) + "," +
                        padded(v.ppm, 10) + ",");
    }
    // With the tag cleared, the next shot writes its Tr3 and Tr4 lines again even if it lies on
    // the same side as the last one.
    lastSideTag_.clear();
}

void SectionFileWriter::WriteShot(const fieldbook::SectionShot& s)
{
    // The horizontal angle alone picks the side: 45 or 300 gives TrL, 180 gives TrR. Exactly 90 or
    // 270 falls through both ranges and keeps the tag of the shot before. An instrument point
    // beginning with "*" is tested first, since its shots are turned onto the section by angle and
    // not by side.
    const double a = text::Val(s.horizontalText);
    if (characters(s.instrumentPoint, 1, 1) == "*")
        sideTag_ = "TrS";
    else if (a < 90 || a > 270)
        sideTag_ = "TrL";
    else if (a > 90 && a < 270)
        sideTag_ = "TrR";
    else if (sideTag_.empty())
        sideTag_ = "TrL";   // exactly across the line with no shot before it: the left side
    // Going from left to right repeats the Tr4 line of the same instrument point. The calculation
    // copes with that: it finds the point again in its table of known points and takes up the same
    // base.
    if (sideTag_ != lastSideTag_) {
        WriteInstrumentLines(s.instrumentPoint, s.instrumentHeight, s.instrumentCode);
        lastSideTag_ = sideTag_;
    }
    // The calculation reads the lines back by their items: a height its field would cut
    // into another number is refused naming the sight.
    lines.push_back(sideTag_ + ", " + fitCharacters(s.targetName, 10) + "   ," +
                    calc::numberInField(s.targetHeight, 10, 3, "視準点「" + text::trimmed(s.targetName) + "」", "目標高") +
                    "," + s.verticalText + "," + s.distanceText + ", " + fitCharacters(s.code, 9) + "," +
                    s.horizontalText);
}

void SectionFileWriter::WriteInstrumentLines(const std::string& instrumentPoint, double instrumentHeight,
                                             const std::string& code)
{
    // Tr3 carries no items. It marks where the conditions end: the calculation stops reading a
    // block's head at it and skips it further down.
    lines.emplace_back("Tr3,");
    // The height is stripped of its leading blanks and so stands at the left of its field. The two
    // blank fields after it hold places: the code must be item 4, counted from 0 after the tag, as
    // in the shot lines.
    lines.push_back("Tr4, " + fitCharacters(instrumentPoint, 13) + "," +
                    fitCharacters(leftTrimmed(calc::numberInField(instrumentHeight, 10, 3,
                                                                  "器械点「" + text::trimmed(instrumentPoint) + "」", "器械高")),
                                  10) +
                    ",          ,          , " +
                    fitCharacters(code, 9) + ",");
    listLines.push_back(" [ " + padded(lastStation_, 13) + " " + padded(fitCharacters(instrumentPoint, 13), 10) +
                        " ] **処理中**");
}

void SectionFileWriter::WriteEnd()
{
    // The last block needs its closing separator as well, since the calculation reads records of a
    // block until it meets one.
    lines.push_back(separator("TrE", 69));
    lines.emplace_back(kEndLine);
    for (const char* l : {"", " 観測データファイルの作成が正常に", "                             終了しました。", ""})
        listLines.emplace_back(l);
}

ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, int surveyKind, const std::string& model,
                                  const std::string& workName, const std::string& routeName)
{
    ConversionResult result;
    SectionFileWriter w(surveyKind);
    fieldbook::SectionFieldValues v;
    const auto out = text::sitePath(siteFolder, convertedFileName(surveyKind));
    // The refusal of a damaged book row, which names the book and its line.
    std::string refusal;
    // Every failure before the write ends here. The values v live outside the reader, so the
    // message can name the instrument point the reader had reached; with no book read the name is
    // blank. The progress list is moved out of the writer, which is why each call is followed at
    // once by a return.
    auto dataError = [&] {
        result.ok = false;
        result.errorMessage = "測 点： " + text::trimmed(v.instrumentPoint) + "  データエラー 観測結果を参照してください。";
        if (!refusal.empty())
            result.errorMessage += "\n\n" + refusal;
        std::vector<std::string> list = std::move(w.listLines);
        for (const char* l : {"", "  ** データエラー **", ""})
            list.emplace_back(l);
        list.push_back(" 測 点： " + fitCharacters(v.instrumentPoint, 13));
        if (!refusal.empty())
            list.push_back(" " + refusal);
        for (const char* l : {"", " 1. データ の 並びが合っていない。", " 2. データ の 数が合わない。", " 3. その他。", "",
                              " 「観測生データ」をチェックしてください。"})
            list.emplace_back(l);
        result.listLines = std::move(list);
        return result;
    };

    const std::string rawName = rawFileName(surveyKind, model);
    const fieldbook::SectionReader reader = fieldbook::sectionReaderFor(model);
    std::string raw;
    if (!rawName.empty()) {
        try {
            raw = text::readBytes(text::sitePath(siteFolder, rawName));
        } catch (const text::RuntimeError&) {
            return dataError();   // the old observation file stays as it was
        }
    }
    w.WriteHeaderLines(workName, routeName);
    // An empty file name or a model without a reader skips the reading and ends as a data error,
    // with the header lines already in the list.
    bool ok = !rawName.empty() && reader;
    if (ok) {
        const fieldbook::SectionFieldSink sink{[&](const fieldbook::SectionFieldValues& values) { w.WriteStationHeader(values); },
                                               [&](const fieldbook::SectionShot& s) { w.WriteShot(s); }};
        try {
            reader(raw, v, sink, rawName);
            w.WriteEnd();
        } catch (const text::RuntimeError& e) {
            ok = false;
            // Just the errors worded as an unreadable line are passed on to the user with their
            // text; other runtime errors during the reading give the general list of causes alone.
            if (e.description().find(" 行目を読めません。") != std::string::npos)
                refusal = e.description();
        }
    }
    // A book that stops short replaces nothing: the observation file of the run before
    // stays whole rather than giving way to the stations read before the fault.
    if (!ok)
        return dataError();
    text::atomicWriteLines(out, w.lines);
    result.ok = true;
    result.listLines = std::move(w.listLines);
    return result;
}

// ---- Hand-typed files --------------------------------------------------------------

std::vector<std::string> handHeaderLines(int surveyKind, const std::string& workName, const std::string& routeName)
{
    const bool route = isRoute(surveyKind);
    return {route ? kRouteHandTitle : kRiverHandTitle, "作業名 ： " + workName, nameLine(route, routeName),
            separator("TrE", 59)};
}

std::string handTr1(std::string_view tag, const HandConditions& c)
{
    // The tag comes from the caller because a total-station block and a levelling block open with
    // the same items: station, date, model, number, observer.
    return std::string(tag) + ", " + fitCharacters(c.station, 13) + "," + fitCharacters(c.date, 10) + "," +
           fitCharacters(c.model, 10) + "," + fitCharacters(c.number, 10) + "," + padded(c.observer, 10) + ",";
}

std::string handTr2(const HandConditions& c)
{
    return "Tr2, " + padded(c.weather, 10) + "   ," + padded(c.wind, 10) + "," +
           padded(text::trimmed(c.temperature) + "℃", 10) + "," +
           padded(text::trimmed(c.pressure) + " " + c.unit, 10) + "," + fitCharacters(c.ppm, 10) + ",";
}

std::string handLe2(const HandConditions& c)
{
    // The three blank fields keep the item count of Tr2, as the calculation reads temperature,
    // pressure and correction from items 2 to 4 of either record.
    return "Le2, " + padded(c.weather, 10) + "   ," + padded(c.wind, 10) + ",          ,          ,          ,";
}

std::string handXy1(const HandConditions& c)
{
    return "Xy1, " + fitCharacters(c.station, 13) + "," + fitCharacters(c.date, 10) + ",          ,          ,          ,";
}

std::string handTr4(const std::string& instrumentPoint, const std::string& instrumentHeight, const std::string& pileHeight)
{
    // The pile height sits in item 4, where a converted file has the code. The calculation takes
    // that item as the pile height when the instrument stands on a point other than the centre
    // pile.
    return "Tr4, " + fitCharacters(instrumentPoint, 13) + "," + fitCharacters(instrumentHeight, 10) +
           ",          ,          , " + fitCharacters(pileHeight, 9) + ",";
}

std::string handRow(std::string_view tag, const std::string (&cells)[5])
{
    return std::string(tag) + ", " + fitCharacters(cells[0], 10) + "   ," + rightChars(cells[1], 10) + "," +
           rightChars(cells[2], 10) + "," + rightChars(cells[3], 10) + ", " + fitCharacters(cells[4], 9) + ",";
}

HandFileHeader readHandHeader(const std::filesystem::path& file)
{
    text::RowReader rows = text::RowReader::fromFile(file);
    if (rows.empty())
        throw rows.emptyFile();
    // The title is read past unchecked. The labels of the next two lines are six characters long
    // with their blanks, so the names start at the seventh; the length 1 << 20 simply means the
    // rest of the line.
    rows.wholeLine();
    const std::string work = rows.wholeLine("見出し");
    const std::string route = rows.wholeLine("見出し");
    // The third line carries its label: a line added or lost above it would give the
    // river or route name as the work name.
    if (!route.starts_with("河川名 ：") && !route.starts_with("路線名 ："))
        throw text::badLine(rows.fileName(), 3, "（河川名または路線名の行のはずです）");
    return {characters(work, 7, 1 << 20), characters(route, 7, 1 << 20)};
}

void CutAtEndLine(const std::filesystem::path& file)
{
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found)
        return;
    std::vector<std::string> kept;
    // Every line checked as text: a byte that is not CP932 is refused naming its line,
    // never written back as "?".
    for (const std::string& line : text::readTextLines(*found)) {
        // The "End" line and whatever follows it are dropped, but the separator before it stays,
        // so a further block can be appended directly. A file without an end line is written back
        // with its lines unchanged.
        if (characters(line, 1, 3) == "End")
            break;
        kept.push_back(line);
    }
    // The whole-file writer goes through a temporary of its own beside the file, so no
    // file of the user's is overwritten on the way.
    text::atomicWriteLines(*found, kept);
}

}  // namespace zv::route::bas_RoadsectionDataFile
