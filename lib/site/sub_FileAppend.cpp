#include "site/sub_FileAppend.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <filesystem>

namespace zv::site::sub_FileAppend {

std::optional<int32_t> FileAppend(const std::string& fileName)
{
    const auto found = text::findFile(gs().GenbaFolder, fileName);
    if (!found)
        return std::nullopt;

    // Byte by byte: the lines are copied as they stand, whatever their encoding.
    const std::string source = text::readBytes(*found);
    std::string result;
    result.reserve(source.size() + source.size() / 16 + 2);
    int32_t lineCount = 0;
    size_t pos = 0;
    while (pos < source.size()) {
        size_t end = source.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = source.size();
        result.append(source, pos, end - pos);
        result += "\r\n";
        ++lineCount;
        pos = end;
        if (pos < source.size()) {
            if (source[pos] == '\r' && pos + 1 < source.size() && source[pos + 1] == '\n')
                pos += 2;
            else
                pos += 1;
        }
    }
    // A file whose lines all end with CR LF already is left alone: opening a window that
    // tidies its file must not fail on a full disk when there is nothing to tidy.
    if (result != source)
        text::atomicWrite(*found, result);
    return lineCount;
}

}  // namespace zv::site::sub_FileAppend
