#pragma once
// Lines are kept in CP932 bytes; they are decoded only to be painted and copied.
#include <QString>

#include <string>
#include <vector>

namespace zv::sernavisor {

QString DecodeCp932(const std::string& bytes);
std::string EncodeCp932(const QString& text);

// One character of a CP932 line as the view draws it: the byte column it starts at and
// its bytes (its width in columns).
struct Cp932Char {
    int column;
    int bytes;
};
// The characters of a line, as the code page reads them: a lead byte (81-9F, E0-FC) and
// the byte after it are one character; ASCII and half-width katakana (A1-DF) one byte
// each, so that kanji after an odd number of kana are read from their own first byte.
std::vector<Cp932Char> SplitCp932(const std::string& bytes);

} // namespace zv::sernavisor
