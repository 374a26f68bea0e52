/*
 * Builds the text lines of one centreline data block from the entry window's texts. The heading
 * lines come first, then the IP lines numbered from 0, and then an empty stake section that
 * carries the numbering on. Cell texts are only padded, not checked.
 */
#include "route/AxialineDataBlock.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/EntryData.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::route {

namespace {

std::string numbered(int n) { return text::padLeft(std::to_string(n), 5); }

}  // namespace

std::string axialineIpLine(int k, const AxialineIpRow& row)
{
    using text::padLeft;
    // The widths add up to 103 columns: 5 for the number, 15 each for X and Y, 20 for the type, 13
    // for each parameter, and 9 for commas and blanks.
    return numbered(k) + "," + padLeft(row.x, 15) + "," + padLeft(row.y, 15) + ",  " +
           text::fun_Str_Format::Str_Format(row.curveType, 20, 0) + "," + padLeft(row.a1, 13) + "," +
           padLeft(row.r, 13) + "," + padLeft(row.a2, 13) + ",";
}

std::vector<std::string> axialineDataBlock(std::string_view routeName, std::string_view tdText,
                                           std::string_view ipNoText, const std::vector<AxialineIpRow>& rows)
{
    const std::string startText = calc::fun_Dbl_Format2::Dbl_Format2(text::Val(tdText), 14, 6);
    const std::string firstIpText = text::padLeft(std::to_string(text::CInt(text::Val(ipNoText))), 7);

    std::vector<std::string> lines{
        "                    ※※  中心線データ作成  ※※           [ AxialineData.dat ]",
        "路線名 ： " + std::string(routeName),
        "    0,",
        "    0,     起点 TD=," + startText,
        "    0, 最初のIP.No=," + firstIpText,
        "    0,      IP.X            IP.Y        曲線の型                  A1            R             A2",
    };
    int k = 0;
    for (const AxialineIpRow& row : rows) {
        // The rows end at the first blank X, so filled rows below it are not written.
        if (k >= AxialineMaxIps || text::trimmed(row.x).empty())
            break;
        lines.push_back(axialineIpLine(k, row));
        ++k;
    }
    // With three IPs numbered 0 to 2, the closing lines are numbered 3 to 7.
    lines.push_back(numbered(k) + ",");
    lines.push_back(numbered(k + 1) + ", プラス杭及び幅杭データ");
    lines.push_back(numbered(k + 2) + ",     L2         L1        追加距離      R1         R2");
    // The chainage -9999 is the end mark: readAxialineDataFile stops at any value below -999.
    lines.push_back(numbered(k + 3) + ",          ,          ,  -9999.0000,          ,          ,");
    lines.push_back(numbered(k + 4) + ",,,** DATA END **,");
    return lines;
}

}  // namespace zv::route
