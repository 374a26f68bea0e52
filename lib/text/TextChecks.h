#pragma once
// Checks of text read from outside files that the legacy readers would take silently: a
// line that is not text, lines ended by CR alone, a number spelled as infinity or "not a
// number". A refused line is named by its file and number.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/RuntimeError.h"

namespace zv::text {

// The error of a line a reader refuses: TypeMismatch (13), the description naming the
// file, the line (from 1) and why.
RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why);

// True for an item that spells infinity or "not a number" ("NaN", "-Inf", " infinity"),
// which Val reads as 0.
bool spellsNonFinite(std::string_view item);

// Why a line (UTF-8, without its line end) is not text: it holds a control character
// other than a tab (a CR of a CR-only line end among them) or bytes that are not CP932;
// empty when it is text.
std::string notText(std::string_view utf8Line);

// The lines of a file as readLines gives them (an end-of-file mark at the very end
// dropped), refused with badLine when one is not text or is longer than `maxBytes`.
// Throws RuntimeError FileNotFound when the file is missing.
std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes = 65536);

}  // namespace zv::text
