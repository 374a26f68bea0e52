/*
 * Turns a raw field book into numbered observation lines and a progress list. The reader parses
 * the text and pushes route headers and sights through a sink into the writer, which places the
 * blank rows and leaves row layouts to its virtual methods. Header lines come first and the end
 * line last, and the data file is written only after both. The writer's line number, row count and
 * last names carry over between calls, and nothing here resets the numbering.
 */
#include "fieldbook/ProfileConversion.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::fieldbook {

int ProfileConversionWriter::next()
{
    // Tested before the increment, so 32766 is the last number handed out and DataLineNo stops at
    // 32767.
    if (DataLineNo >= 32767)
        throw text::RuntimeError::of(text::err::Overflow);
    return DataLineNo++;
}

void ProfileConversionWriter::WriteRouteHeader(const ProfileFieldValues& v)
{
    const std::string route = key(v.route);
    // A repeated header for the open route changes nothing, so its sights continue the same block.
    if (route == lastRouteName_)
        return;
    lastRouteName_ = route;
    // The count covers sights only: a route header directly after another, with no sight between,
    // adds no blank row.
    if (BlockRowCount != 0)
        WriteBlankRow();
    writeRouteLines(v, route);
    BlockRowCount = 0;
    lastStation_ = "**********";
}

void ProfileConversionWriter::WriteSight(const ProfileFieldValues& v)
{
    const std::string station = key(v.station);
    // Stations A, A, B give two rows, a blank row, then B's row; a block's first sight gets none
    // before it.
    if (station != lastStation_ && BlockRowCount != 0) {
        WriteBlankRow();
        listLines.emplace_back("");
    }
    lastStation_ = station;
    writeSightLines(v, station);
    ++BlockRowCount;
}

void ProfileConversionWriter::WriteBlankRow() { lines.push_back(blankRow(next())); }

void ProfileConversionWriter::WriteEnd()
{
    WriteBlankRow();
    // Uses the counter without advancing it: if the blank row took 41, the end line carries 42.
    lines.push_back(endLine(DataLineNo));
    for (const char* l : {"", " 観測データファイル作成が正常終了しました。", ""})
        listLines.emplace_back(l);
}

ProfileConversionResult convertProfileFieldBook(const std::filesystem::path& siteFolder, const ProfileReader& reader,
                                                const std::string& rawFile, const std::string& dataFile,
                                                const std::string& unsupportedMessage, const std::string& workName,
                                                ProfileConversionWriter& w)
{
    ProfileConversionResult result;
    if (!reader) {
        // Nothing is written: an empty file would read as a finished conversion.
        result.errorMessage = unsupportedMessage;
        result.listLines = {"", "  ** " + result.errorMessage, ""};
        return result;
    }
    ProfileFieldValues v;
    // The refusal of a damaged book row, which names the book and its line.
    std::string refusal;
    // Captures by reference, so the station shown is the one the reader stored last; it is still
    // empty when the raw file could not be read.
    auto dataError = [&] {
        result.ok = false;
        result.errorMessage = "測 点： " + text::trimmed(v.station) + "  データエラー 観測結果を参照してください。";
        if (!refusal.empty())
            result.errorMessage += "\n\n" + refusal;
        std::vector<std::string> list = std::move(w.listLines);
        for (const char* l : {"", "  ** データエラー **", ""})
            list.emplace_back(l);
        list.push_back(" 測 点： " + w.errorStation(v.station));
        if (!refusal.empty())
            list.push_back(" " + refusal);
        for (const char* l : {"", " 1. データ の 並びが合っていない。", " 2. データ の 数が合わない。", " 3. その他。", "",
                              " 「観測生データ」をチェックしてください。"})
            list.emplace_back(l);
        result.listLines = std::move(list);
        return result;
    };

    std::string raw;
    try {
        raw = text::readBytes(text::sitePath(siteFolder, rawFile));
    } catch (const text::RuntimeError&) {
        return dataError();
    }
    w.WriteHeaderLines(workName);
    const ProfileFieldSink sink{[&](const ProfileFieldValues& values) { w.WriteRouteHeader(values); },
                                [&](const ProfileFieldValues& values) { w.WriteSight(values); }};
    bool ok = true;
    try {
        reader(raw, v, sink, std::filesystem::path(rawFile).filename().string());
        // Inside the try because the closing blank row also takes a number and can overflow.
        w.WriteEnd();
    } catch (const text::RuntimeError& e) {
        ok = false;
        // Other errors fail the conversion too, but show only the general text.
        if (e.description().find(" 行目を読めません。") != std::string::npos)
            refusal = e.description();
    }
    // The file is replaced only by a whole conversion: a book that stops part way (its
    // progress is in the list) leaves the observation file before as it was, or none.
    if (!ok)
        return dataError();
    // Outside the try: an exception from the write goes to the caller, not into the result.
    text::atomicWriteLines(text::sitePath(siteFolder, dataFile), w.lines);
    result.ok = true;
    result.listLines = std::move(w.listLines);
    return result;
}

}  // namespace zv::fieldbook
