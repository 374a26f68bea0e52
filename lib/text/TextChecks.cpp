#include "text/TextChecks.h"

#include "text/LegacyText.h"

namespace zv::text {

RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why)
{
    return RuntimeError(err::TypeMismatch, std::string(fileName) + " の " + std::to_string(line) + " 行目を読めません。" +
                                               std::string(why));
}

bool spellsNonFinite(std::string_view item)
{
    size_t i = 0;
    while (i < item.size() && (item[i] == ' ' || item[i] == '\t'))
        ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-'))
        ++i;
    const auto startsWith = [&](std::string_view word) {
        if (item.size() - i < word.size())
            return false;
        for (size_t k = 0; k < word.size(); ++k)
            if ((item[i + k] | 0x20) != word[k])
                return false;
        return true;
    };
    return startsWith("nan") || startsWith("inf");
}

std::string notText(std::string_view utf8Line)
{
    for (const char c : utf8Line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            return "（行の終わりが CR だけです）";
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return "（文字でないデータがあります）";
    }
    if (utf8Line.find("\xEF\xBF\xBD") != std::string_view::npos)   // U+FFFD: bytes that are not CP932
        return "（文字でないデータがあります）";
    return {};
}

std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::vector<std::string> lines = readLines(file);
    if (!lines.empty() && lines.back().ends_with('\x1A')) {
        lines.back().pop_back();
        if (lines.back().empty())
            lines.pop_back();
    }
    const std::string name = file.filename().string();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > maxBytes)
            throw badLine(name, i + 1, "（行が長すぎます）");
        if (const std::string why = notText(lines[i]); !why.empty())
            throw badLine(name, i + 1, why);
    }
    return lines;
}

}  // namespace zv::text
