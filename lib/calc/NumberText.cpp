#include "calc/NumberText.h"

#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"

#include <string>

namespace zv::calc::detail {

namespace {

std::string groupedDigits(std::int64_t k)
{
    std::string digits = std::to_string(k);
    if (k >= 1000) {
        // Split off the last three digits, then once more when the head exceeds 999:
        // at most two separators (1234567890 gives "1234 567 890").
        std::string head = digits.substr(0, digits.size() - 3);
        std::string tail = " " + digits.substr(digits.size() - 3);
        if (std::stoll(head) > 999) {
            tail = " " + head.substr(head.size() - 3) + tail;
            head = head.substr(0, head.size() - 3);
        }
        digits = head + tail;
    }
    return digits;
}

}  // namespace

std::string numberText(double value, int width, int decimals, bool grouped)
{
    const int places = decimals > 0 ? decimals : 0;
    std::string text;
    try {
        const sub_Marume::Parts parts = sub_Marume::Split(value, decimals);
        // The integer part is a 32-bit integer: a carry up to 2^31 cannot be held.
        if (parts.integer > 2147483647)
            throw text::RuntimeError::of(text::err::Overflow);
        text = grouped ? groupedDigits(parts.integer) : std::to_string(parts.integer);
        text += '.';
        if (places > 0) {
            std::string fraction = std::to_string(parts.fraction);
            if (static_cast<int>(fraction.size()) < places)
                fraction.insert(0, places - fraction.size(), '0');
            text += fraction.substr(0, places);
        }
        // A value that rounds to zero carries no sign.
        if (parts.negative && (parts.integer != 0 || parts.fraction != 0))
            text = "-" + text;
    } catch (const text::RuntimeError&) {
        text = "*." + std::string(places, '*');
    }
    return text::fun_Str_Format::Str_Format(text, width, 1);
}

}  // namespace zv::calc::detail
