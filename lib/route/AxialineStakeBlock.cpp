/*
 * Splits the data file at its stake header and puts it together again with a new stake block. The
 * part before the header is held as plain text lines, so a rewrite returns it unchanged, while the
 * old block is dropped whole. The row number found on reading must go with those lines into the
 * writer, because the new block counts on from it.
 */
#include "route/AxialineStakeBlock.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::route {

namespace {

// Five columns, the same width from which the reader takes the last row number back.
std::string numbered(int n) { return text::padLeft(std::to_string(n), 5); }

// A width in its 10 columns with the sign of its column; blank when zero.
std::string widthField(const std::string& cell, bool negative)
{
    // The sign typed in the cell is dropped and the column decides: "3.5" and "-3.5" both become
    // -3.500 before the chainage and 3.500 after it.
    const double w = std::fabs(text::Val(cell));
    if (w < 0.000001)
        return std::string(10, ' ');
    return calc::fun_Dbl_Format2::Dbl_Format2(negative ? -w : w, 10, 3);
}

std::string chainageField(const std::string& cell)
{
    // "65.5000" gets five blanks in front; a text longer than 12 bytes keeps its first 12.
    const std::string t = text::trimmed(cell);
    return t.size() >= 12 ? t.substr(0, 12) : std::string(12 - t.size(), ' ') + t;
}

}  // namespace

std::optional<AxialineCentrelinePart> readAxialineCentrelinePart(const std::filesystem::path& siteFolder)
{
    // The lines are written back as they stand: each is checked as text first.
    const std::vector<std::string> lines = text::readTextLines(text::sitePath(siteFolder, kAxialineDataFile));
    AxialineCentrelinePart part;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        const std::string title = stakeHeaderTitle(line);
        if (title == "L2" || title == "R2") {
            // Stays 1 when the header is the very first line; otherwise a last row numbered 12
            // gives 13.
            part.nextNo = 1;
            if (!part.lines.empty()) {
                const double last = text::Val(text::cutToWidth(part.lines.back(), 5));
                // "8 d9" reads as 8e9: a line number no counter holds is a broken file,
                // refused at the line that holds it (the one before the header).
                if (!(std::fabs(last) < 1e9))
                    throw text::badLine(kAxialineDataFile, at, "（行番号「" + text::trimmed(text::cutToWidth(part.lines.back(), 5)) +
                                                                   "」が整数の範囲を超えています）");
                part.nextNo = static_cast<int>(last) + 1;
            }
            return part;
        }
        // Tested after the header check, so a header behind exactly 210 kept lines is still
        // accepted.
        if (static_cast<int>(part.lines.size()) >= kAxialineKeptLineLimit)
            throw text::limitReachedAt(kAxialineDataFile, at + 1,
                                       "中心線の行は " + std::to_string(kAxialineKeptLineLimit) + " 行まで");
        part.lines.push_back(line);
        if (part.lines.size() == 2)
            part.routeName = axialineRouteName(line);
    }
    return std::nullopt;
}

// With `nextNo` 13 and two stakes, the header is 13, the stakes 14 and 15, the filler 16 and the
// end row 17.
std::vector<std::string> axialineStakeBlock(int nextNo, bool rightFirst, const std::vector<AxialineStakeRow>& rows)
{
    std::vector<std::string> block;
    int n = nextNo;
    block.push_back(numbered(n++) + (rightFirst ? ",     R2         R1        追加距離      L1         L2"
                                                : ",     L2         L1        追加距離      R1         R2"));
    for (int r = 0; r < kAxialineStakeGridRows; ++r) {
        // The first blank chainage ends the block, so filled rows below a gap are not written.
        // Running out of `rows` ends it the same way, and an empty grid gives header, filler and
        // end row.
        if (r >= static_cast<int>(rows.size()) || text::trimmed(rows[r].chainage).empty()) {
            block.push_back(numbered(n++) + ",          ,          ,  -9999.0000,          ,          ,");
            block.push_back(numbered(n) + ",,,** DATA END **,");
            return block;
        }
        const AxialineStakeRow& row = rows[r];
        block.push_back(numbered(n++) + "," + widthField(row.first, true) + "," + widthField(row.second, true) + "," +
                        chainageField(row.chainage) + "," + widthField(row.third, false) + "," +
                        widthField(row.fourth, false) + ",");
    }
    // Reached only when every one of the 3000 grid rows holds a chainage.
    return block;
}

void writeAxialineStakeBlock(const std::filesystem::path& siteFolder, const AxialineCentrelinePart& part,
                             bool rightFirst, const std::vector<AxialineStakeRow>& rows)
{
    // A copy, so the caller's part stays as read and can serve for another rewrite.
    std::vector<std::string> lines = part.lines;
    for (std::string& line : axialineStakeBlock(part.nextNo, rightFirst, rows))
        lines.push_back(std::move(line));
    text::atomicWriteLines(text::sitePath(siteFolder, kAxialineDataFile), lines);
}

// Leaves out the IP records (0), width stakes (3), calculation points (4) and the BP (5).
std::vector<double> axialineStakeChainages(const std::vector<AxialinePoint>& records)
{
    std::vector<double> chainages;
    for (const AxialinePoint& r : records) {
        if (static_cast<int>(chainages.size()) >= kAxialineStakeGridRows)
            break;
        if (r.Code == 1 || r.Code == 2 || r.Code == 9 || (r.Code >= 11 && r.Code <= 19))
            chainages.push_back(calc::sub_Marume::Marume(r.TD, 4));
    }
    return chainages;
}

}  // namespace zv::route
