#include "control/files/AdjustmentKindFile.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::control {

void writeAdjustmentKind(const std::filesystem::path& siteFolder, const AdjustmentKind& value) {
    text::atomicWriteLines(text::sitePath(siteFolder, kAdjustmentKindFile),
                           {std::to_string(value.kind) + "," + std::to_string(value.grade)});
}

std::optional<AdjustmentKind> readAdjustmentKind(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kAdjustmentKindFile);
    if (!file) return std::nullopt;
    auto in = text::RowReader::fromFile(*file);
    const text::LineItems items = in.row(2, "平均計算の種類");
    AdjustmentKind k;
    k.kind = items.integer(0);
    k.grade = items.integer(1);
    return k;
}

void loadAdjustmentKind() {
    auto& g = site::gs();
    if (const auto k = readAdjustmentKind(site::siteFolder())) {
        g.AdjustKind = static_cast<int16_t>(k->kind);
        g.GradeCode = static_cast<int16_t>(k->grade);
    }
}

std::string gradeName(int code) {
    switch (code) {
    case 1: return "１級基準点測量";
    case 2: return "２級基準点測量";
    case 3: return "３級基準点測量";
    case 4: return "４級基準点測量";
    case 5: return "等級以外の計算";
    case 20: return "地籍図根三角測量";
    case 21: return "甲１地籍図根多角測量";
    case 22: return "甲２地籍図根多角測量";
    case 23: return "甲３地籍図根多角測量";
    case 24: return "乙１地籍図根多角測量";
    case 25: return "乙２地籍図根多角測量";
    case 26: return "乙３地籍図根多角測量";
    default: return {};
    }
}

}  // namespace zv::control
