#pragma once
// The record code that opens a line of a layout whose rows start with one ("A01,",
// "TrL,", "D,"). A row whose comma after the code became a tab, a blank or another
// character would hold no code the layout knows, and a reader that passes over rows it
// does not know would drop it without a word: such a row is refused naming the file and
// the line instead. Rows of kinds the layout does not know stay the reader's to handle.
#include "text/LegacyText.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zv::text {

// The first item of `line` as the delimited reader reads a bare one: leading blanks
// skipped, up to the first comma or the line end, trailing blanks dropped.
inline std::string leadingCode(std::string_view line)
{
    const size_t comma = line.find(',');
    return trimmed(line.substr(0, comma));
}

// The code of `line` (line `lineNo` of `fileName`): its first item when `known` accepts
// it, "" when the item is no code `known` accepts. A first item that begins with a known
// code and goes on with a character that cannot continue a code (a tab, a blank, a
// semicolon ...) is refused: it is a record of that kind whose comma was lost.
template <typename Known>
std::string recordCode(std::string_view line, const Known& known, std::string_view fileName, std::size_t lineNo)
{
    std::string code = leadingCode(line);
    if (known(std::string_view(code)))
        return code;
    for (size_t k = 1; k < code.size(); ++k) {
        const unsigned char next = static_cast<unsigned char>(code[k]);
        const bool continuesCode = (next >= '0' && next <= '9') || ((next | 0x20) >= 'a' && (next | 0x20) <= 'z') ||
                                   next == '_' || next >= 0x80;
        if (!continuesCode && known(std::string_view(code).substr(0, k)))
            throw badLine(fileName, lineNo,
                          "（記録「" + code.substr(0, k) + "」の後がカンマではありません）");
    }
    return {};
}

}  // namespace zv::text
