/*
 * Splices sounded points into the section results, working on lines of text throughout. readBlocks
 * parses the sounding results, and mergeBlock copies the whole section once for each block,
 * inserting the points at the matching station. Each pass takes the output of the one before, so
 * the end line is dropped in the passes and added once after the last. K_Sinsen_toOudan counts the
 * blocks first and replaces the section file and the marker only when the merged lines are
 * complete.
 */
#include "river/bas_K_Sinsen_toOudan.h"

#include "fieldbook/RecordText.h"
#include "river/bas_K_SinsenKeisan.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::river::bas_K_Sinsen_toOudan {
namespace {

// In a merge pass this limits the station as it stands then, including points spliced in by
// earlier blocks of the same name.
constexpr int kMaxBlockLines = 1000;
constexpr int kMaxCountLines = 2000;

std::string right(std::string_view s, int n)
{
    return text::Space(n - fieldbook::charCount(s)) + std::string(s);
}

std::string left(std::string_view s, int n) { return std::string(s) + text::Space(n - fieldbook::charCount(s)); }

// A missing item reads as empty, so callers can test short lines without checking their length.
std::string item(const std::vector<std::string>& items, size_t i)
{
    return i < items.size() ? text::trimmed(items[i]) : std::string();
}

std::string firstItem(const std::string& line) { return item(commaItems(line), 0); }

// Applied to both names before they are compared: the soundings write the station in a ten-column
// field, the merged section in one of 13.
std::string name10(const std::string& name) { return fieldbook::columns(name, 1, 10); }

// Kept as text so that numbers pass through the merge without being rounded or reformatted.
struct PointText {
    std::string code, distance, elevation;
};

std::string pointLine(const PointText& p) { return right(p.code, 2) + "," + right(p.distance, 10) + "," + right(p.elevation, 10); }

std::string endLine() { return "99," + text::Space(10) + "," + text::Space(10); }

// Reads lines of one file in order, naming the file and the line in its errors.
class Lines {
public:
    // Only a reference to the lines is kept, so the caller's vector must outlive the reader.
    Lines(const std::vector<std::string>& lines, std::string file) : lines_(lines), file_(std::move(file)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    const std::string& take()
    {
        if (atEnd())
            throw text::badLine(file_, lines_.empty() ? 1 : lines_.size(), "（ブロックの途中でファイルが終わっています）");
        // After this, next_ is the number, counted from 1, of the line just taken; the error
        // messages depend on that.
        return lines_[next_++];
    }
    [[noreturn]] void fail(const std::string& what) const
    {
        throw text::badLine(file_, next_ == 0 ? 1 : next_, "（" + what + "）");
    }
    PointText point()
    {
        const auto items = commaItems(take());
        if (items.size() < 3)
            fail("項目が 3 個のはずが " + std::to_string(items.size()) + " 個です");
        // The texts go on as they stand, but only numbers: a code of letters (a station
        // line where a point should be) or a cut distance would be spliced in silently.
        text::plainNumberItem(items[0], file_, next_, 0);
        // A "99" line has blank distance and elevation, so only its code is checked as a number.
        if (item(items, 0) != "99") {
            text::plainNumberItem(items[1], file_, next_, 1);
            text::plainNumberItem(items[2], file_, next_, 2);
        }
        return {item(items, 0), item(items, 1), item(items, 2)};
    }

private:
    const std::vector<std::string>& lines_;
    std::string file_;
    size_t next_ = 0;
};

struct Block {
    std::string name, date;
    std::vector<PointText> points;   // up to, without, the "99" line
};

std::vector<Block> readBlocks(const std::vector<std::string>& sounding)
{
    Lines in(sounding, bas_K_SinsenKeisan::kResultFile);
    std::vector<Block> blocks;
    if (in.atEnd())
        return blocks;
    in.take();
    while (!in.atEnd()) {
        const auto header = commaItems(in.take());
        // The end line starts with an empty item, and whatever follows it is ignored.
        if (item(header, 0).empty())
            break;
        Block b{item(header, 0), item(header, 5), {}};
        for (;;) {
            PointText p = in.point();
            if (p.code == "99")
                break;
            if (static_cast<int>(b.points.size()) >= kMaxBlockLines)
                in.fail("深浅ブロックの点が多すぎます");
            b.points.push_back(std::move(p));
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}

// One pass: the block spliced into the station of its name.
std::vector<std::string> mergeBlock(const std::vector<std::string>& work, const Block& block)
{
    Lines in(work, kSectionResultFile);
    std::vector<std::string> out;
    out.push_back(in.take());
    while (!in.atEnd()) {
        const auto h = commaItems(in.take());
        if (item(h, 0).empty())
            break;
        if (h.size() < 6)
            in.fail("項目が 6 個のはずが " + std::to_string(h.size()) + " 個です");
        // Only the station of the block's name takes over the sounding date; the others keep
        // theirs and are merely rewritten in the fixed widths.
        const bool same = name10(item(h, 0)) == name10(block.name);
        out.push_back(left(item(h, 0), 13) + "," + right(item(h, 1), 10) + "," + right(item(h, 2), 9) + "," +
                      right(item(h, 3), 9) + "," + right(item(h, 4), 9) + "," + (same ? block.date : item(h, 5)));
        // Starts as true when there is nothing to insert, which turns the loop below into a plain
        // copy.
        bool inserted = !same || block.points.empty();
        for (int n = 0;; ++n) {
            if (n > kMaxBlockLines)
                in.fail("「99」の行がありません");
            const PointText p = in.point();
            if (p.code == "99") {
                out.push_back(endLine());
                break;
            }
            out.push_back(pointLine(p));
            // Code and distance are compared as text, so "12.500" and "12.5" would not match. The
            // flag prevents a second insertion if the same point occurs again.
            if (!inserted && p.code == block.points.front().code && p.distance == block.points.front().distance) {
                // Runs from the second to the last but one point, since both piles are left out:
                // five points insert three, and two insert none. Writing i + 1 < size avoids
                // subtracting from an unsigned zero.
                for (size_t i = 1; i + 1 < block.points.size(); ++i)
                    out.push_back(pointLine(block.points[i]));
                inserted = true;
            }
        }
    }
    return out;
}

}  // namespace

// Looks only for the "99" lines and does not check the points, which is left to readBlocks.
int countSoundingBlocks(const std::vector<std::string>& sounding)
{
    Lines in(sounding, bas_K_SinsenKeisan::kResultFile);
    int count = 0;
    if (in.atEnd())
        return 0;
    in.take();
    while (!in.atEnd()) {
        if (firstItem(in.take()).empty())
            break;
        for (int n = 0;; ++n) {
            if (n >= kMaxCountLines)
                in.fail("「99」の行がありません");
            if (firstItem(in.take()) == "99")
                break;
        }
        ++count;
    }
    return count;
}

std::vector<std::string> mergeSoundings(const std::vector<std::string>& section, const std::vector<std::string>& sounding)
{
    std::vector<std::string> work = section;
    const auto blocks = readBlocks(sounding);
    // The empty block matches no station, so the pass only changes the layout.
    if (blocks.empty())
        work = mergeBlock(work, Block{});   // rewritten in the merge's widths, nothing spliced
    for (const Block& b : blocks)
        work = mergeBlock(work, b);
    work.emplace_back(",,,,,,,,,** END **");
    return work;
}

MergeResult K_Sinsen_toOudan(const std::filesystem::path& siteFolder)
{
    const auto sounding = text::readTextLines(text::sitePath(siteFolder, bas_K_SinsenKeisan::kResultFile));
    // Returns before the section file is even read, so a site without soundings needs none.
    if (countSoundingBlocks(sounding) == 0)
        return MergeResult::NoBlocks;
    const auto sectionFile = text::sitePath(siteFolder, kSectionResultFile);
    const auto merged = mergeSoundings(text::readTextLines(sectionFile), sounding);
    // The merged results and the emptied marker go together: a full disk at the marker
    // never leaves merged results beside a marker that asks for the merge again.
    text::atomicWriteAll({{sectionFile, text::linesBytes(merged)},
                          {text::sitePath(siteFolder, kMarkerFile), text::linesBytes({"\"\""})}});
    return MergeResult::Merged;
}

}  // namespace zv::river::bas_K_Sinsen_toOudan
