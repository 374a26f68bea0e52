#include "route/AxialineDataFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <string_view>

namespace zv::route {

namespace {

// Line `at` (from 0) of the file as a row of items, named in every refusal; past the
// last line the file ends inside the centreline data.
text::LineItems rowAt(const std::vector<std::string>& lines, size_t at)
{
    if (at >= lines.size())
        throw text::badLine(kAxialineDataFile, lines.empty() ? 1 : lines.size(), "（線形データの途中でファイルが終わっています）");
    return text::LineItems(lines[at], kAxialineDataFile, at + 1);
}

const std::string& lineAt(const std::vector<std::string>& lines, size_t at)
{
    (void)rowAt(lines, at);
    return lines[at];
}

// A number item: blank (or a trailing item the row does not have) reads as 0; anything
// but a plain number is refused naming the file and line.
double numberItem(const text::LineItems& items, size_t at) { return text::checked(items.plainNumberOr(at, 0)); }

// Refused unless `line` holds `count` items, a comma at its end standing before one more.
void requireItems(const text::LineItems& items, const std::string& line, size_t count)
{
    if (text::inputItemCount(line) < count)
        throw items.error("（項目が " + std::to_string(count) + " 個のはずが " +
                          std::to_string(text::inputItemCount(line)) + " 個です）");
}

// One grid row: number, X, Y, the type cell (its number and its name make two items),
// A1, R, A2. A type cell without a number leaves the type at -1.
AxialineIp ipRow(const text::LineItems& items, const std::string& line)
{
    AxialineIp ip;
    ip.X = numberItem(items, 1);
    ip.Y = numberItem(items, 2);
    const std::string type = items.size() > 3 ? text::trimmed(items.raw(3)) : std::string();
    const bool typed = type.size() == 1 && type[0] >= '0' && type[0] <= '9';
    if (typed)
        ip.curveType = type[0] - '0';
    // Without its number the type cell is a single item, so the parameters stand one
    // place earlier. The row holds its parameter cells, blank or not: a row cut short
    // would read its lost parameters as 0.
    const size_t p = typed ? 5 : 4;
    requireItems(items, line, p + 3);
    ip.A1 = numberItem(items, p);
    ip.R = numberItem(items, p + 1);
    ip.A2 = numberItem(items, p + 2);
    return ip;
}

}  // namespace

std::string axialineRouteName(std::string_view line)
{
    size_t at = 0;
    for (int n = 1; n < 7 && at < line.size(); ++n) {
        const auto c = static_cast<unsigned char>(line[at]);
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return at < line.size() ? std::string(line.substr(at)) : std::string();
}

std::string stakeHeaderTitle(std::string_view line)
{
    return line.size() > 7 ? text::trimmed(line.substr(7, 12)) : std::string();
}

void compactStakeOffsets(double (&w)[4])
{
    for (int pass = 0; pass < 3; ++pass) {
        if (std::fabs(w[0]) < 0.0001) {
            w[0] = w[1];
            w[1] = w[2];
            w[2] = w[3];
            w[3] = 0;
        }
        if (std::fabs(w[1]) < 0.0001) {
            w[1] = w[2];
            w[2] = w[3];
            w[3] = 0;
        }
        if (std::fabs(w[2]) < 0.0001) {
            w[2] = w[3];
            w[3] = 0;
        }
    }
}

AxialineDataFile readAxialineDataFile(const std::filesystem::path& siteFolder, bool withStakes)
{
    const std::vector<std::string> lines = text::readTextLines(text::sitePath(siteFolder, kAxialineDataFile));
    AxialineDataFile f;
    f.routeLine = lineAt(lines, 1);
    f.startTD = numberItem(rowAt(lines, 3).require(3), 2);
    f.firstIpNo = rowAt(lines, 4).require(3).integer(2);

    size_t at = 6;
    f.rows.push_back(ipRow(rowAt(lines, at), lines[at]));
    ++at;
    bool ended = false;
    for (int row = 2; row <= kAxialineMaxIpRows; ++row) {
        // A grid without an EP row may end before row 201, at the empty numbered row the
        // data window writes after its last IP, or at the file's end: no EP all the same.
        if (at >= lines.size())
            break;
        // The empty numbered row ("    3,") is the only short row that ends the grid: a
        // blank line, or a row whose commas became tabs, would drop every IP after it.
        if (const text::LineItems items = rowAt(lines, at); items.size() < 3) {
            if (text::trimmed(lines[at]).empty() || items.text(0).find_first_not_of("0123456789") != std::string::npos)
                throw items.error("（IP の行か空の番号の行のはずです）");
            break;
        }
        const AxialineIp ip = ipRow(rowAt(lines, at), lines[at]);
        ++at;
        f.rows.push_back(ip);
        if (ip.curveType == 7) {
            ended = true;
            break;
        }
    }
    if (!ended) {
        f.ipOverflow = true;
        return f;
    }
    if (!withStakes)
        return f;

    at += 2;  // the empty row and the title row of the stake block
    f.swapped = stakeHeaderTitle(lineAt(lines, at++)) != "L2";
    for (int k = 1; k <= kAxialineMaxStakeRows; ++k) {
        // Number, L2, L1, added distance, R1, R2: every cell on the row, blank or not.
        const text::LineItems items = rowAt(lines, at);
        requireItems(items, lines[at++], 6);
        AxialineStake s;
        s.offset[0] = numberItem(items, 1);
        s.offset[1] = numberItem(items, 2);
        s.TD = numberItem(items, 3);
        s.offset[2] = numberItem(items, 4);
        s.offset[3] = numberItem(items, 5);
        if (s.TD < -999)
            return f;
        compactStakeOffsets(s.offset);
        f.stakes.push_back(s);
    }
    f.stakeOverflow = true;
    return f;
}

std::vector<double> readAxialineStakeChainages(const std::filesystem::path& siteFolder)
{
    const std::vector<std::string> lines = text::readTextLines(text::sitePath(siteFolder, kAxialineDataFile));
    auto isHeader = [](std::string_view line) {
        const std::string t = line.size() > 6 ? text::trimmed(line.substr(6, 10)) : std::string();
        return t == "L2" || t == "R2";
    };
    size_t at = 0;
    while (!isHeader(lineAt(lines, at)))
        ++at;
    std::vector<double> chainages;
    for (++at;; ++at) {
        const text::LineItems items = rowAt(lines, at);
        requireItems(items, lines[at], 6);
        const double td = numberItem(items, 3);
        if (td < -999)
            return chainages;
        chainages.push_back(td);
    }
}

}  // namespace zv::route
