#include "text/TextChecks.h"

namespace zv::text {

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
