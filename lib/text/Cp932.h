#pragma once
// The one codec of the suite: text is UTF-8 in memory and CP932 (Windows Shift-JIS) in
// every file. Widths are CP932 byte counts: ASCII and half-width katakana take one
// column, every other character two.
#include <cstddef>
#include <string>
#include <string_view>

namespace zv::text {

// The length of the text's leading ASCII run (bytes below 0x80), the same in both codes;
// taken eight bytes at a time, for the converters and writers that copy such runs whole.
std::size_t asciiPrefix(std::string_view text);
// UTF-8 -> CP932. A character CP932 cannot hold becomes "?" (a file must still be written).
std::string toCp932(std::string_view utf8);
// CP932 -> UTF-8. A byte sequence that is not CP932 becomes U+FFFD.
std::string fromCp932(std::string_view cp932);
// True when every character of a UTF-8 text has a CP932 form (toCp932 writes no "?").
bool fitsCp932(std::string_view utf8);
// The text of a file another tool may have written in UTF-8: bytes that are valid UTF-8
// and hold a character beyond ASCII (or begin with the UTF-8 byte-order mark, which is
// dropped) are taken as UTF-8; anything else as CP932. Japanese CP932 text is not valid
// UTF-8 (its lead bytes 0x81-0x9F and half-width katakana cannot open a UTF-8
// character), so our own files read as before.
std::string fromCp932OrUtf8(std::string_view bytes);
// fromCp932OrUtf8 for a file too large to decode whole, read in blocks cut at line ends
// (no character of either code holds a CR or an LF byte). Every block is shown to
// survey() once, in order, to settle the code as fromCp932OrUtf8 settles it for the whole
// text; decode() then gives each block's text, the first block told by `first` (the
// byte-order mark, when the file opens with one, is dropped from it). Decoded block by
// block, the blocks join to exactly what fromCp932OrUtf8 makes of the whole file.
class BlockDecoder {
public:
    void survey(std::string_view block, bool first);
    std::string decode(std::string_view block, bool first) const;

private:
    bool marked_ = false;
    bool utf8_ = true;
};

// The class of the byte at a 1-based position of a CP932 text: 0 a single-byte
// character, 1 the lead byte of a double-byte character, 2 its trail byte or a
// position outside the text (past the end, or below 1). The text is walked from its
// start, since a trail byte may have the value of a lead byte.
int JChrType(std::string_view cp932, int position);

// True for a byte that opens a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
// The leftmost part of a CP932 text that fits in `bytes`, never splitting a double-byte
// character.
std::string_view cutCp932(std::string_view cp932, int bytes);

// The display width of a text is fun_Str_Length::Str_Length, the text fitted to a width
// fun_Str_Format::Str_Format (their modules beside this one).
// The leftmost part of a UTF-8 text that fits in `width` columns, never splitting a
// double-width character.
std::string cutToWidth(std::string_view utf8, int width);
// Cut to `width`, then pad with blanks on the right (left-aligned field) or on the left
// (right-aligned field) to exactly `width` columns.
std::string padRight(std::string_view utf8, int width);
std::string padLeft(std::string_view utf8, int width);

}  // namespace zv::text
