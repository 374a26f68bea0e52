#include "text/TextChecks.h"

#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::text {

RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why)
{
    const std::string where = fileName.empty() ? std::string() : std::string(fileName) + " の ";
    return RuntimeError(err::TypeMismatch, where + std::to_string(line) + " 行目を読めません。" + std::string(why));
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
    if (startsWith("nan") || startsWith("inf"))
        return true;
    // Windows prints a non-finite value as a digit, a point and a word after "#"
    // ("1.#QNAN", "-1.#IND", "1.#INF00"); Val stops at the "#" and reads 1.
    while (i < item.size() && item[i] >= '0' && item[i] <= '9')
        ++i;
    return i + 1 < item.size() && item[i] == '.' && item[i + 1] == '#';
}

namespace {

std::string spelledNonFinite(std::string_view item) { return "（数値が「" + trimmed(item) + "」です）"; }
constexpr const char* kBeyondRange = "（数値が大きすぎます）";

}  // namespace

std::string notFiniteNumber(std::string_view item)
{
    if (spellsNonFinite(item))
        return spelledNonFinite(item);
    try {
        Val(item);
    } catch (const RuntimeError&) {
        return kBeyondRange;
    }
    return {};
}

double numberItem(std::string_view item, std::string_view fileName, std::size_t line)
{
    // Read once: every number of every legacy file comes through here.
    if (spellsNonFinite(item))
        throw badLine(fileName, line, spelledNonFinite(item));
    try {
        return Val(item);
    } catch (const RuntimeError&) {
        throw badLine(fileName, line, kBeyondRange);
    }
}

LineItems::LineItems(std::string_view line, std::string_view fileName, std::size_t lineNumber)
    : items_(lineItems(line)), file_(fileName), line_(lineNumber)
{
}

const LineItems& LineItems::require(std::size_t count) const
{
    if (items_.size() < count)
        throw error("（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(items_.size()) + " 個です）");
    return *this;
}

std::string LineItems::text(std::size_t index) const
{
    require(index + 1);
    return trimmed(items_[index]);
}

const std::string& LineItems::raw(std::size_t index) const
{
    static const std::string none;
    return index < items_.size() ? items_[index] : none;
}

double LineItems::number(std::size_t index) const
{
    require(index + 1);
    return numberItem(items_[index], file_, line_);
}

RuntimeError LineItems::error(std::string_view why) const { return badLine(file_, line_, why); }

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
    if (!fitsCp932(utf8Line))
        return "（CP932 にない文字があります）";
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
    checkTextLines(lines, file.filename().string(), maxBytes);
    return lines;
}

void checkTextLines(const std::vector<std::string>& lines, std::string_view fileName, std::size_t maxBytes)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > maxBytes)
            throw badLine(fileName, i + 1, "（行が長すぎます）");
        if (const std::string why = notText(lines[i]); !why.empty())
            throw badLine(fileName, i + 1, why);
    }
}

}  // namespace zv::text
