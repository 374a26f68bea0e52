/*
 * Builds the lines of the observation file and reads them back as typed rows. The row makers put a
 * five-character line number before comma-closed fields, and the field counts they produce are
 * those DataReader insists on, so a layout change must be made on both sides. DataReader keeps all
 * lines in memory with one cursor, next_; header, weather and observation take a line through
 * items, which calls line, the one place where the cursor moves. The caller must therefore ask for
 * rows in file order.
 */
#include "IndiheightDataFile.h"

#include "control/forms/bas_TrvNet_toDXF.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::indiheight {
namespace {

using control::forms::bas_TrvNet_toDXF::characterCount;
using control::forms::bas_TrvNet_toDXF::characters;

std::string number5(int lineNo) { return text::padLeft(std::to_string(lineNo), 5); }

std::string right10(std::string_view value) { return text::padLeft(value, 10); }

// Measures display columns, where a full-width character takes two, while fitChars counts it as
// one. Five full-width characters fill this field but get five more blanks from fitChars, so the
// two cannot be exchanged without changing the file's layout.
std::string w10(std::string_view value) { return text::fun_Str_Format::Str_Format(value, 10, 0); }

}  // namespace

// The cut part never has more than n characters, so the number of blanks cannot go negative: "BM1"
// with n = 10 gets 7 blanks.
std::string fitChars(std::string_view text, int n)
{
    const std::string cut = characters(std::string(text), 1, n);
    return cut + text::Space(n - characterCount(cut));
}

std::string workNameOf(std::string_view line)
{
    // The caption written by workNameLine is six characters long, counting its two blanks and the
    // full-width colon, so the name begins at the 7th. The two functions must change together.
    const std::string whole(line);
    return text::trimmed(characters(whole, 7, characterCount(whole)));
}

std::string bannerLine()
{
    return "       ※※  間接水準測量 データ作成  ※※          [ IndiheightData.dat ]";
}

std::string workNameLine(std::string_view workName) { return "作業名 ： " + std::string(workName); }

// The number of commas must not be negative, since the cast would turn it into an enormous length.
std::string routeStartLine(int lineNo, int commas) { return number5(lineNo) + std::string(static_cast<size_t>(commas), ','); }

std::string headerRow(int lineNo, std::string_view route, std::string_view date, std::string_view model,
                      std::string_view instrumentNo, std::string_view observer)
{
    // Line number and five texts make the six items DataReader::header expects. The observer is
    // fitted by display columns, the other four by characters.
    return number5(lineNo) + ", " + fitChars(route, 10) + ", " + fitChars(date, 10) + "," + fitChars(model, 10) + "," +
           fitChars(instrumentNo, 10) + "," + w10(observer) + ",";
}

std::string weatherRow(int lineNo, std::string_view weather, std::string_view wind, std::string_view temperature,
                       std::string_view pressure, std::string_view ppm)
{
    return number5(lineNo) + ", " + w10(weather) + ", " + w10(wind) + "," + w10(temperature) + "," + w10(pressure) + "," +
           fitChars(ppm, 10) + ",";
}

std::string columnTitleRow(int lineNo)
{
    // Seven fields, matched in width to those of observationRow so that the titles stand over
    // their columns.
    return number5(lineNo) + ", 器械点    , 視準点    ,    水平角,    鉛直角,    目標高,    斜距離,";
}

std::string observationRow(int lineNo, std::string_view instrument, std::string_view target, std::string_view horizontal,
                           std::string_view vertical, std::string_view targetHeight, std::string_view distance)
{
    return number5(lineNo) + ", " + w10(instrument) + ", " + w10(target) + "," + right10(horizontal) + "," +
           right10(vertical) + "," + right10(targetHeight) + "," + right10(distance) + ",";
}

// Built through observationRow, so a separator has the same seven fields as a measured row and
// passes the same item count when read.
std::string blankRowLine(int lineNo) { return observationRow(lineNo, "", "", "", "", "", ""); }

std::string convertedHeaderRow(int lineNo, std::string_view route, std::string_view date, std::string_view model,
                               std::string_view instrumentNo, std::string_view observer)
{
    return number5(lineNo) + ", " + fitChars(route, 10) + ", " + fitChars(date, 10) + "," + w10(model) + "," +
           fitChars(instrumentNo, 10) + "," + w10(observer) + ",";
}

std::string convertedWeatherRow(int lineNo, std::string_view weather, std::string_view wind,
                                std::string_view temperature, int pressureUnit, std::string_view pressure,
                                std::string_view ppm)
{
    const std::string t = text::trimmed(std::string(temperature)) + " ℃";
    // Unit 0 is mmHg and any other value hPa. The text is trimmed before the unit is added: " 1013
    // " with unit 1 becomes "1013 hPa" and is filled with two blanks.
    const std::string p = text::trimmed(std::string(pressure)) + (pressureUnit == 0 ? " mmHg" : " hPa");
    return number5(lineNo) + ", " + w10(weather) + ", " + w10(wind) + "," + w10(t) + "," + fitChars(p, 10) + "," +
           fitChars(ppm, 10) + ",";
}

std::string convertedObservationRow(int lineNo, std::string_view instrument, std::string_view target,
                                    std::string_view horizontal, std::string_view vertical, std::string_view targetHeight,
                                    std::string_view distance)
{
    // Trimming first keeps blanks around the source text from using up the 10 columns and pushing
    // the digits out of line.
    auto number = [](std::string_view s) { return right10(text::trimmed(std::string(s))); };
    return number5(lineNo) + ", " + fitChars(instrument, 10) + ", " + w10(target) + "," + number(horizontal) + "," +
           number(vertical) + "," + number(targetHeight) + "," + number(distance) + ",";
}

std::string endLine(int lineNo) { return number5(lineNo) + ",,,,,,,,,,,,,,,*** DATA END ***,"; }

bool isEndLine(std::string_view line)
{
    // The length test must come first, because substr throws when the start lies beyond the end.
    // The line number itself is not looked at, but the rest must match the text of endLine
    // exactly, so a trailing blank makes the answer false.
    return line.size() >= 5 && line.substr(5) == ",,,,,,,,,,,,,,,*** DATA END ***,";
}

bool ObservationRow::isBlankRow() const
{
    // Target name, horizontal angle and target height do not count: a row holding only those is
    // still blank. The angle and the distance are compared with a small threshold rather than with
    // exact zero.
    return instrument.empty() && std::fabs(vertical) < 0.0001 && distance < 0.0001;
}

// Passes through the other constructor, so lines from a file lose their trailing empty lines too.
DataReader::DataReader(const std::filesystem::path& file) : DataReader(text::readLines(file)) {}

DataReader::DataReader(std::vector<std::string> lines) : lines_(std::move(lines))
{
    // Only the end is trimmed. Empty lines further up stay, which keeps the index in step with the
    // line numbers of the file.
    while (!lines_.empty() && text::trimmed(lines_.back()).empty())
        lines_.pop_back();
}

std::string DataReader::line()
{
    // A route that the file ends inside is refused at the file's last line.
    if (atEnd())
        throw text::badLine(kDataFile, std::max<std::size_t>(lines_.size(), 1),
                            "（路線の途中でファイルが終わっています）");
    // The cursor moves past the line before it is returned, so next_ is then its 1-based number:
    // reading lines_[0] leaves 1. The error messages of the other methods use next_ for that
    // reason and must be raised before another line is read.
    return lines_[next_++];
}

std::vector<std::string> DataReader::items(size_t count)
{
    std::vector<std::string> fields = text::lineItems(line());
    // A row cut short is refused with the damaged-file message every reader gives.
    if (fields.size() < count)
        throw text::badLine(kDataFile, next_,
                            "（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(fields.size()) + " 個です）");
    // An item too many is a name holding a comma (one converted from a field book, or
    // typed in the file): every item after it would be read as the one before.
    if (fields.size() > count)
        throw text::badLine(kDataFile, next_,
                            "（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(fields.size()) + " 個です）");
    // Removes the filler blanks the row makers add, so a padded name comes back as it was entered
    // and an empty field as an empty string.
    for (auto& f : fields)
        f = text::trimmed(f);
    return fields;
}

double DataReader::number(const std::string& item) const
{
    try {
        // Only the conversion's RuntimeError is replaced, by one that names the line and quotes
        // the item; any other exception passes through.
        return site::itemToDouble(item);
    } catch (const text::RuntimeError&) {
        throw text::badLine(kDataFile, next_, "（「" + item + "」は数値ではありません）");
    }
}

RouteHeader DataReader::header()
{
    // Line number and the five texts (the closing comma ends the last one).
    const auto f = items(6);
    // Item 0, the line number, is dropped unchecked. The others are taken by position, so their
    // order must follow both the struct and headerRow.
    return {f[1], f[2], f[3], f[4], f[5]};
}

Weather DataReader::weather()
{
    const auto f = items(6);
    return {f[1], f[2], f[3], f[4], f[5]};
}

ObservationRow DataReader::observation()
{
    const auto f = items(7);
    ObservationRow row;
    row.instrument = f[1];
    row.target = f[2];
    // A name the file quotes may hold a comma; the calculation's work file lists names
    // between commas, where it would split the name and shift every item after it.
    for (const std::string* name : {&row.instrument, &row.target})
        if (name->find(',') != std::string::npos)
            throw text::badLine(kDataFile, next_, "（点名「" + *name + "」にカンマがあります）");
    // The angles are packed for the angle conversion, which holds their degrees in a
    // 16-bit integer: a damaged one is refused at its line, not in the calculation.
    row.horizontal = text::packedAngleItem(number(f[3]), f[3], kDataFile, next_, 3);
    // number runs before the angle check, so text that is no number is refused as such first. The
    // last argument is the item's position in the row, 3 for the horizontal and 4 for the vertical
    // angle.
    row.vertical = text::packedAngleItem(number(f[4]), f[4], kDataFile, next_, 4);
    // Height and distance only have to be numbers; no range is checked here.
    row.targetHeight = number(f[5]);
    row.distance = number(f[6]);
    return row;
}

}  // namespace zv::indiheight
