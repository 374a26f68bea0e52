#pragma once
// Japanese character-code handling of received lines: each line is stored in Shift_JIS
// (the code page the monitor shows and saves), converted from EUC-JP when asked.
#include <string>
#include <utility>

namespace zv::sernavisor {

// The display setting (key CodeCheck of the settings file).
enum { CHARCODE_SJIS = 0, CHARCODE_EUC = 1, CHARCODE_AUTO = 3 };

// The class of one line.
enum { CODE_SJIS = 0, CODE_EUC = 1, CODE_PLAIN = 2, CODE_NOT_TEXT = 4, CODE_EITHER = 5 };

// Classifies a line; the last two-byte character decides between the codes.
int DetectJapaneseCode(const std::string& text);

// Converts an EUC-JP line to Shift_JIS; never longer than the input.
std::string EucToSjis(const std::string& text);

// One JIS X 0208 character from its EUC-JP to its Shift_JIS bytes.
std::pair<unsigned char, unsigned char> EucPairToSjis(unsigned char b, unsigned char c);

// Whether a line of the given class is converted under the given setting.
bool ShouldConvert(int setting, int lineClass);

} // namespace zv::sernavisor
