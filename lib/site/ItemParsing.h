#pragma once
// Small helpers for the program's own settings and identity items: a number item must be
// a whole number text (as a typed variable would demand), and texts are trimmed.
#include "text/TextChecks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::site {

// Blanks (and tabs) removed at both ends.
std::string trimBlanks(std::string_view text);

// A text as one quoted item of a settings or identity file. The files know no escape,
// so a double quote inside would end the item early and lose the rest of the text: it
// is written as an apostrophe instead, and the item always reads back as one.
std::string quotedItem(std::string text);

// A delimited item read into a numeric variable: blanks around it are allowed, an empty
// item is 0, anything that is not a decimal number throws zv::text::RuntimeError TypeMismatch
// (13); a value out of range throws Overflow (6). Halves round to even.
int32_t itemToLong(std::string_view item);
int16_t itemToInt(std::string_view item);
// The same item read into a floating-point variable (no rounding).
double itemToDouble(std::string_view item);

// The settings and identity files hold one value a line. The value of the next line of
// `rows`, as the delimited reader takes it (quoted text keeps its blanks, a blank line
// is ""): a file that ends before it is refused naming the line where it ends, a line of
// more than one item (a value whose comma was written without quotes, which would lose
// its rest) or longer than `maxBytes` naming the line.
std::string settingValue(text::RowReader& rows, std::string_view what, std::size_t maxBytes = 1000);
// The number of the next line as a 32-bit or 16-bit integer: a line that is empty, no
// plain number or beyond the integer is refused naming file and line.
int32_t settingLong(text::RowReader& rows, std::string_view what);
int16_t settingInt(text::RowReader& rows, std::string_view what);

// The settings files of the program folder that hold a fixed count of values (the era,
// the administrator) read them as the delimited reader does: each value ends at a comma
// or at the end of a line, so the values may stand one a line or several on one line
// ("監査測量株式会社","監査 太郎"); a blank line is one empty value. After the last value
// only blank lines may follow: a value whose comma was written without quotes moves the
// values after it, and the one left over is refused naming its line.
class SettingItems {
public:
    SettingItems(text::RowReader& rows, std::string_view what, std::size_t count);
    std::string value(std::size_t maxBytes = 1000);
    int16_t integer();
    // Refuses anything but blank lines after the values.
    void requireEnd();

private:
    // The row holding the next value, read on to the next line when this one is used up.
    const text::LineItems& nextRow();

    text::RowReader& rows_;
    std::string what_;
    std::size_t count_;
    std::size_t taken_ = 0;
    std::optional<text::LineItems> row_;
    std::size_t at_ = 0;
};

}  // namespace zv::site
