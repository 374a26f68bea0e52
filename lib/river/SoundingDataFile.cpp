/*
 * Writes, closes, reopens and reads the sounding observation file. formatSoundingBlock makes the
 * tagged lines that SoundingDataReader later takes apart, so tags, item order and the place of the
 * river name must change on both sides together. finishSoundingData appends the closing lines, and
 * stripSoundingEndLine takes the end line off again before more blocks are added. The reader loads
 * the file at construction and then moves one index through its lines, handing over one block per
 * call of next().
 */
#include "river/SoundingDataFile.h"

#include "calc/fun_Dbl_Format2.h"
#include "fieldbook/RecordText.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::river {
namespace {


// A text in exactly n characters (a double-byte character is one), cut or padded after.
std::string leftChars(std::string_view s, int n)
{
    // Cutting to n characters first keeps the padding count from going below zero.
    std::string out = fieldbook::columns(s, 1, n);
    return out + text::Space(n - fieldbook::charCount(out));
}

// A text in exactly n characters, right-aligned; a longer text keeps its first characters.
std::string rightChars(std::string_view s, int n)
{
    std::string out = fieldbook::columns(s, 1, n);
    return text::Space(n - fieldbook::charCount(out)) + out;
}

std::string pileNumber(const std::string& s) { return calc::fun_Dbl_Format2::Dbl_Format2(text::Val(s), 10, 3); }

// The code is left out of the test, so a row holding a code alone counts as blank and ends the
// block's rows.
bool blankRow(const SoundingRow& r)
{
    return text::trimmed(r.name).empty() && text::trimmed(r.distance).empty() && text::trimmed(r.backSight).empty() &&
           text::trimmed(r.foreSight).empty();
}

}  // namespace

std::string soundingSeparator() { return "LeE," + std::string(56, '-'); }
std::string soundingEndLine() { return "End,,,,,,,,*** DATA END ***"; }

std::vector<std::string> soundingDataHeader(const std::string& workName, const std::string& riverName)
{
    // The label and the blanks around its colon take six characters, so the river name begins at
    // the seventh, where both readers of the third line cut it.
    return {"       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]", "作業名 ： " + workName,
            "河川名 ： " + riverName, soundingSeparator()};
}

// The order is fixed: the station line, the conditions, the left pile, the right pile, then the
// rows. The reader takes the two lines after the conditions as left and right pile by position,
// not by their labels.
std::vector<std::string> formatSoundingBlock(const SoundingBlock& b)
{
    const std::string blanks = "          ";
    std::vector<std::string> lines;
    lines.push_back("Le1, " + text::fun_Str_Format::Str_Format(b.station, 10, 0) + "," + leftChars(b.date, 10) + "," + leftChars(b.model, 10) +
                    "," + leftChars(b.instrument, 10) + "," + text::fun_Str_Format::Str_Format(b.observer, 10, 0) + ",");
    lines.push_back("Le2, " + text::fun_Str_Format::Str_Format(b.weather, 10, 0) + "," + text::fun_Str_Format::Str_Format(b.wind, 10, 0) + "," + blanks + "," +
                    blanks + "," + blanks + ",");
    lines.push_back("Le2, 左岸水際杭," + pileNumber(b.leftDistance) + "," + pileNumber(b.leftElevation) + "," + blanks +
                    "," + blanks + ",");
    lines.push_back("Le2, 右岸水際杭," + pileNumber(b.rightDistance) + "," + pileNumber(b.rightElevation) + "," + blanks +
                    "," + blanks + ",");
    const std::string tag = b.direction == SoundingDirection::Left ? "LeL" : "LeR";
    for (size_t i = 0; i < b.rows.size(); ++i) {
        const SoundingRow& r = b.rows[i];
        if (blankRow(r))
            break;
        // Placed after the blank test, so a block whose first row is blank ends after its four
        // station lines and has no "Le3".
        if (i == 0)
            lines.push_back("Le3,");
        // The first row is tagged "Le4" and later ones carry the direction: three rows measured
        // from the left get Le4, LeL, LeL.
        lines.push_back((i == 0 ? std::string("Le4") : tag) + ", " + leftChars(text::trimmed(r.name), 10) + "," +
                        rightChars(text::trimmed(r.distance), 10) + "," + rightChars(text::trimmed(r.backSight), 10) +
                        "," + rightChars(text::trimmed(r.foreSight), 10) + ", " + leftChars(text::trimmed(r.code), 9) +
                        ",");
    }
    return lines;
}

std::string readSoundingRiverName(const std::filesystem::path& siteFolder)
{
    // The river name goes on into the results and books: a line that is not text
    // (control bytes, megabytes) is refused naming it.
    const auto lines = text::readTextLines(text::sitePath(siteFolder, kSoundingDataFile));
    if (lines.size() < 3)
        throw text::badLine(kSoundingDataFile, std::max<std::size_t>(lines.size(), 1), "（見出しの途中でファイルが終わっています）");
    if (!lines[2].starts_with("河川名"))
        throw text::badLine(kSoundingDataFile, 3, "（河川名の行のはずです）");
    return fieldbook::columnsFrom(lines[2], 7);
}

bool finishSoundingData(const std::filesystem::path& siteFolder)
{
    const auto file = text::sitePath(siteFolder, kSoundingDataFile);
    {
        // The writer is closed before the lines are counted, so that the count includes the two
        // just added. A file that was missing holds only those two and is deleted below.
        text::TextWriter out(file, text::TextWriter::Mode::Append);
        out.line(soundingSeparator());
        out.line(soundingEndLine());
        out.close();
    }
    if (text::readLines(file).size() < 5) {
        text::removeFile(file);
        return false;
    }
    return true;
}

void stripSoundingEndLine(const std::filesystem::path& siteFolder)
{
    const auto found = text::findFile(siteFolder, kSoundingDataFile);
    if (!found)
        return;
    std::vector<std::string> kept;
    // Every line checked as text: a byte that is not CP932 is refused naming its line,
    // never written back as "?".
    for (const auto& line : text::readTextLines(*found)) {
        // Only the first three characters are compared, so an end line with other text after its
        // tag is found too. The separator before it is kept.
        if (line.compare(0, 3, "End") == 0)
            break;
        kept.push_back(line);
    }
    // The file is replaced only after the whole loop has passed, so a refused line leaves it as it
    // was.
    text::atomicWriteLines(*found, kept);
}

std::filesystem::path setSoundingDataAside(const std::filesystem::path& siteFolder)
{
    const auto found = text::findFile(siteFolder, kSoundingDataFile);
    if (!found)
        return {};
    for (int n = 1;; ++n) {
        auto aside = siteFolder / (std::string(kSoundingDataFile) + "." + std::to_string(n));
        std::error_code ec;
        // The link itself is looked at, not its target, so a name held by a broken link counts as
        // taken. The test matters because a rename may replace an existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec)))
            continue;
        std::filesystem::rename(*found, aside, ec);
        if (ec)
            throw text::RuntimeError(text::err::PathFileAccess, found->filename().string() + " を " +
                                                                 aside.filename().string() + " に移せません。");
        return aside;
    }
}

SoundingDataReader::SoundingDataReader(const std::filesystem::path& siteFolder)
{
    auto file = readObservationFile(siteFolder, kSoundingDataFile, route::ObservationLayout::Tagged);
    if (!file)
        throw text::RuntimeError(text::err::FileNotFound, std::string(kSoundingDataFile) + " がありません。");
    file_ = std::move(*file);
    if (file_.lines.size() < 3)
        throw text::badLine(kSoundingDataFile, std::max<std::size_t>(file_.lines.size(), 1),
                            "（見出しの途中でファイルが終わっています）");
    // The river name stands on the third line after its label: a line more or less in
    // the banner would take the work name or the first record for it.
    if (!file_.lines[2].text.starts_with("河川名"))
        throw text::badLine(kSoundingDataFile, file_.lines[2].lineNo, "（河川名の行のはずです）");
    // Trimmed here, whereas readSoundingRiverName returns the name with its blanks.
    river_ = text::trimmed(fieldbook::columnsFrom(file_.lines[2].text, 7));
}

const route::ObservationLine& SoundingDataReader::take()
{
    if (next_ >= file_.lines.size())
        throw text::badLine(kSoundingDataFile, file_.lines.empty() ? 1 : file_.lines.back().lineNo,
                            "（終わりの行（End）の前でファイルが終わっています）");
    return file_.lines[next_++];
}

// The conversion error is raised again as a bad-line error, which tells the user the file and
// line.
int SoundingDataReader::code(const route::ObservationLine& line, std::size_t i) const
{
    try {
        return site::itemToInt(line.item(i));
    } catch (const text::RuntimeError&) {
        throw text::badLine(kSoundingDataFile, line.lineNo, "（記号（コード）が整数でありません）");
    }
}

// Station and condition lines fill head_, and "Le3" starts the rows. haveHead begins false on each
// call, so rows need their own conditions and pile lines even though head_ still holds the last
// block's.
std::optional<SoundingObservedBlock> SoundingDataReader::next()
{
    bool haveHead = false;
    for (;;) {
        const route::ObservationLine& l = take();
        // A block whose rows never came is handed over as it stands when the next
        // block or the end begins.
        if (haveHead && l.kind != "Le3") {
            // The line is put back because it belongs to what follows. This test stands before the
            // one for "End", so a last block without rows is returned first and the next call
            // reports the end.
            --next_;
            return head_;
        }
        if (l.kind == "End")
            return std::nullopt;
        if (l.kind == "Le1") {
            head_.station = l.item(0);
            head_.date = l.item(1);
            head_.model = l.item(2);
            head_.instrument = l.item(3);
            head_.observer = l.item(4);
        } else if (l.kind == "Le2") {
            head_.lineNo = l.lineNo;
            head_.weather = l.item(0);
            head_.wind = l.item(1);
            const route::ObservationLine& left = take();
            // Item 0 is the pile's label, so its distance and elevation are items 1 and 2.
            head_.leftDistance = file_.number(left, 1);
            head_.leftElevation = file_.number(left, 2);
            const route::ObservationLine& right = take();
            head_.rightDistance = file_.number(right, 1);
            head_.rightElevation = file_.number(right, 2);
            head_.rows.clear();
            haveHead = true;
        } else if (l.kind == "Le3") {
            if (!haveHead)
                throw text::badLine(kSoundingDataFile, l.lineNo, "（水際杭の行（Le2）の前に観測の行があります）");
            // The rows go into a copy, so head_ keeps only the station data for a later block
            // without an "Le1" line.
            SoundingObservedBlock block = head_;
            for (;;) {
                const route::ObservationLine& r = take();
                // Only the separator closes the rows; a line with another tag, "End" apart, is
                // read as a row.
                if (r.kind == "LeE")
                    break;
                if (r.kind == "End")
                    throw text::badLine(kSoundingDataFile, r.lineNo,
                                        "（ブロックの区切り（LeE）の前に終わりの行があります）");
                // Rows past the limit are skipped before their numbers are read, but still
                // consumed up to the separator.
                if (block.rows.size() >= kMaxSoundingRows)
                    continue;
                block.rows.push_back(
                    {r.item(0), file_.number(r, 1), file_.number(r, 2), file_.number(r, 3), code(r, 4)});
            }
            return block;
        }
        // Separator lines between blocks are skipped.
    }
}

}  // namespace zv::river
