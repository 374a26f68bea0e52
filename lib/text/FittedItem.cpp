/*
 * Looks for a separator, quote or line break in one pass, then returns an unchanged copy or
 * throws; nothing is escaped.
 */
#include "text/FittedItem.h"

#include "text/RuntimeError.h"

namespace zv::text {

std::string fittedItem(std::string_view item, std::string_view subject, std::string_view field)
{
    if (item.find_first_of(",\"\r\n") != std::string_view::npos) {
        std::string shown(item);
        // The message quotes the item on one line, so a CR LF inside it shows as two spaces.
        for (char& c : shown)
            if (c == '\r' || c == '\n')
                c = ' ';
        throw RuntimeError(err::TypeMismatch, std::string(subject) + "の" + std::string(field) + "「" + shown +
                                                  "」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。");
    }
    return std::string(item);
}

}  // namespace zv::text
