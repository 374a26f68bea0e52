#include "section/bas_RD_Kigou.h"

#include <array>
#include <utility>

#include "section/ProfileFiles.h"
#include "text/LegacyText.h"

namespace zv::section::bas_RD_Kigou {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kFeatures{{
    {"CO", "ｺﾝｸﾘｰﾄ"}, {"AS", "ｱｽﾌｧﾙﾄ"}, {"GA", "岩"},       {"IS", "石積"},     {"BR", "ﾌﾞﾛｯｸ積"},
    {"JA", "ｼﾞｬｶｺﾞ"}, {"FT", "ﾌﾄﾝ篭"},  {"TO", "床固め"},   {"IE", "家"},       {"MU", "家(無壁)"},
    {"BB", "ﾌﾞﾛｯｸﾍﾞｲ"}, {"SO", "側溝"}, {"TE", "転石"},     {"HO", "崩土"},     {"MO", "ﾓﾙﾀﾙ吹付"},
    {"NO", "法枠"},   {"NE", "ﾛｯｸﾈｯﾄ"}, {"KO", "工事中"},
}};

std::string_view featureName(std::string_view pair)
{
    for (const auto& [code, name] : kFeatures)
        if (code == pair)
            return name;
    return {};
}

}  // namespace

std::string CodeLabel(std::string_view codeIn)
{
    const std::string code = text::trimmed(codeIn);
    const std::string head = characters(code, 1, 2);
    const std::string tail = characters(code, 3, 3);
    if (code.size() > 2) {
        if (head == "GR")
            return "ｶﾞｰﾄﾞﾚｰﾙ H=" + tail;
        if (head == "GP")
            return "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=" + tail;
        if (head == "GL")
            return "ｶﾞｰﾄﾞﾛｰﾌﾟ H=" + tail;
        if (head == "FU")
            return "ﾌｪﾝｽ H=" + tail;
        if (head == "WL" && text::Val(characters(code, 3, 1000)) > 0.001)
            return "WL＋" + tail;
    }
    std::string joined(featureName(head));
    joined += featureName(characters(code, 3, 2));
    return text::trimmed(joined);
}

}  // namespace zv::section::bas_RD_Kigou
