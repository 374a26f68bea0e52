#include "route/bas_RD_Kigou.h"

#include "route/ProfileFiles.h"
#include "text/LegacyText.h"

#include <array>
#include <cctype>
#include <utility>

namespace zv::route::bas_RD_Kigou {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kRouteNames{{
    {"CO", "ｺﾝｸﾘｰﾄ"}, {"AS", "ｱｽﾌｧﾙﾄ"}, {"GA", "岩"},       {"IS", "石積"},     {"BR", "ﾌﾞﾛｯｸ積"},
    {"JA", "ｼﾞｬｶｺﾞ"}, {"FT", "ﾌﾄﾝ篭"},  {"TO", "床固め"},   {"IE", "家"},       {"MU", "家(無壁)"},
    {"BB", "ﾌﾞﾛｯｸﾍﾞｲ"}, {"SO", "側溝"}, {"TE", "転石"},     {"HO", "崩土"},     {"MO", "ﾓﾙﾀﾙ吹付"},
    {"NO", "法枠"},   {"NE", "ﾛｯｸﾈｯﾄ"}, {"KO", "工事中"},   {"WL", "WL"},
}};

constexpr std::array<std::pair<int, std::string_view>, 41> kRiverNames{{
    {1, "LKK 左岸距離杭"}, {2, "ｸｲｼﾀ"},      {3, "ﾃｲﾎﾞｳｶﾀ"},    {4, "ﾄﾞｳﾛ"},       {5, "ｽｲﾛ"},
    {6, "ﾃｲﾅｲ"},          {7, "ｶﾝﾐﾝｶｲ"},    {8, "ｺﾝｸﾊﾞﾘ"},     {9, "ｲｼﾊﾞﾘ"},      {10, "ｺﾝﾌﾞﾊﾞﾘ"},
    {11, "ｼﾞｬﾊﾞﾘ"},       {12, "LWKK 左岸水際杭"}, {13, "LK"}, {14, "ｱｽﾌｧﾙﾄ"},    {15, "ｽｲｾｲ"},
    {16, "WL"},           {17, "ﾈﾌﾞﾛｯｸ"},   {18, "RKK 右岸距離杭"}, {19, "ﾃﾂｻｸ"},   {20, "ｲｹｶﾞｷ"},
    {21, "ﾌﾞﾛｯｸﾍﾞｲ"},     {22, "ｶﾞｰﾄﾞ"},    {23, "ｶｵｸ"},       {24, "Lﾃｲｼﾞﾘ"},    {25, "Rﾃｲｼﾞﾘ"},
    {26, "ﾃｲｼﾞﾘ"},        {27, "ｶﾞﾝﾊﾞﾝ"},   {28, "Lﾃｲﾅｲｼﾞﾊﾞﾝ"}, {51, "Rﾃｲﾅｲｼﾞﾊﾞﾝ"}, {52, "RWKK 右岸水際杭"},
    {53, "MKK 見通杭"},   {54, "ｺｳｼﾞﾁｭｳ"},  {55, "Lﾃｲﾎﾞｳ"},     {56, "Rﾃｲﾎﾞｳ"},    {57, "ｲｼｽﾞﾐ"},
    {58, "ﾌﾄﾝｶｺﾞ"},       {59, "ﾃﾝｾｷ"},     {60, "ﾎｳﾄﾞ"},       {61, "ﾓﾙﾀﾙﾌｷﾂｹ"},  {62, "ﾛｯｸﾈｯﾄ"},
    {63, "ｶｾｷﾊﾝｲ"},
}};

std::string_view routeName(std::string_view pair)
{
    for (const auto& [code, name] : kRouteNames)
        if (code == pair)
            return name;
    return {};
}

// A whole text that reads as one number: blanks around it, a sign, digits with at most
// one point, an exponent. "1.5", " 16 ", "-2", "1E3" are numbers; "LP", "1-2", "" are not.
bool isNumber(std::string_view s)
{
    const std::string t = text::trimmed(s);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isdigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        if (i == start)
            return false;
    }
    return i == t.size();
}

}  // namespace

void CodeName(std::string& code, std::string& name, int surveyKind)
{
    if (surveyKind == 1) {
        name = std::string(routeName(code));
        return;
    }
    if (!isNumber(code)) {
        name = code;
        code.clear();
        return;
    }
    const double value = text::Val(code);
    if (value == 0) {
        name.clear();
        return;
    }
    for (const auto& [number, entry] : kRiverNames)
        if (value == number) {
            name = std::string(entry);
            return;
        }
}

void CodeLabel(std::string& code, std::string& label, int surveyKind)
{
    code = text::trimmed(code);
    if (code.empty()) {
        label.clear();
        return;
    }
    if (surveyKind != 1) {
        CodeName(code, label, surveyKind);
        return;
    }
    const std::string head = characters(code, 1, 2);
    const std::string tail = characters(code, 3, 3);
    if (head == "GR")
        label = "ｶﾞｰﾄﾞﾚｰﾙ H=" + tail;
    else if (head == "GP")
        label = "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=" + tail;
    else if (head == "GL")
        label = "ｶﾞｰﾄﾞﾛｰﾌﾟ H=" + tail;
    else if (head == "FU")
        label = "ﾌｪﾝｽ H=" + tail;
    else if (head == "WL" && text::Val(characters(code, 3, 1000)) > 0.001)
        label = "WL＋" + tail;
    else
        label = text::trimmed(std::string(routeName(head)) + " " + std::string(routeName(characters(code, 3, 2))));
}

std::string CodeLabel(std::string_view codeIn)
{
    std::string code(codeIn), label;
    CodeLabel(code, label, 1);
    return label;
}

}  // namespace zv::route::bas_RD_Kigou
