#include "hydraulics/VarflowcalcTransfer.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <vector>

namespace zv::hydraulics::VarflowcalcTransfer {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::filesystem::path existing(const std::filesystem::path& folder, const char* name)
{
    const auto found = text::findFile(folder, name);
    if (!found)
        throw text::RuntimeError(text::err::FileNotFound, std::string("ファイルが見つかりません。 (") + name + ")");
    return *found;
}

}  // namespace

std::optional<Message> TransferToMarkerTable(const std::filesystem::path& siteFolder, int decimals)
{
    const std::filesystem::path tablePath = existing(siteFolder, river::kMarkerTableFile);
    const std::filesystem::path resultPath = existing(siteFolder, bas_VarflowcalcKeisan::kResultFile);
    // Every line checked as text: control bytes or a line of megabytes are refused naming it.
    const std::vector<std::string> table = text::readTextLines(tablePath);
    const std::vector<std::string> results = text::readTextLines(resultPath);
    if (table.size() < 4)
        throw text::badLine(river::kMarkerTableFile, table.empty() ? 1 : table.size(), "（見出しの途中でファイルが終わっています）");
    std::vector<std::string> rewritten(table.begin(), table.begin() + 4);
    std::size_t next = 0;
    for (std::size_t i = 4; i < table.size(); ++i) {
        if (text::trimmed(table[i]).empty())
            continue;
        const std::vector<std::string> items = river::commaItems(table[i]);
        const text::LineItems row(table[i], river::kMarkerTableFile, i + 1);
        if (items.size() < 15)
            throw row.error("（項目が 15 個のはずが " + std::to_string(items.size()) + " 個です）");
        if (next >= results.size())
            throw text::badLine(bas_VarflowcalcKeisan::kResultFile, results.empty() ? 1 : results.size(),
                                "（距離標の数だけ計算結果がありません）");
        const text::LineItems result(results[next], bas_VarflowcalcKeisan::kResultFile, next + 1);
        ++next;
        result.require(4);
        const std::string markerName = text::fun_Str_Format::Str_Format(text::trimmed(items[1]), 10, 0);
        if (text::fun_Str_Format::Str_Format(result.text(0), 10, 0) != markerName)
            return Message{"エラー", "不等流横断データと距離標データの並びが違います。\n\n不等流横断データ　距離標データ\n" +
                                         text::Space(3) + text::padLeft(text::trimmed(items[0]), 5) + text::Space(4) +
                                         markerName + "\n\n転送を中止します。"};
        river::MarkerCells cells;
        cells.name = items[1];
        for (int k = 0; k < river::kMarkerNumberCount; ++k)
            cells.numbers[static_cast<std::size_t>(k)] = items[static_cast<std::size_t>(k + 2)];
        // A number that is none, not finite or with letters after it is refused naming the
        // result's line, not written.
        // Whole texts: the table's row refuses one its field would cut into another number.
        cells.numbers[8] = Dbl_Format2(calc::sub_Marume::Marume(result.plainNumber(1), decimals), 24, 3);
        cells.numbers[9] = Dbl_Format2(result.plainNumber(2), 24, 3);
        cells.numbers[10] = Dbl_Format2(result.plainNumber(3), 24, 6);
        cells.flag = items[14];
        // The row number range-checked, refused naming its line rather than overflowing.
        rewritten.push_back(formatMarkerRow(static_cast<int>(row.longInteger(0)), cells));
    }
    // The copy of the table before and the table rewritten replace their files together:
    // a full disk at either leaves both as they were, never the copy of a table that was
    // not rewritten in place of the copy of the one before.
    text::atomicWriteAll({{siteFolder / kOldTableFile, text::readBytes(tablePath)}, {tablePath, text::linesBytes(rewritten)}});
    text::removeFile(resultPath);
    return std::nullopt;
}

}  // namespace zv::hydraulics::VarflowcalcTransfer
