/*
 * Builds the numbered, fixed-column lines of a data block and appends finished blocks to a file.
 * stBlock asks endOfData how many rows count, then formats each one through dataLine and
 * cellField. A cell that cannot be written throws while the block is still being built, so no part
 * of it has reached appendLines. Disk access is confined to appendLines and its helper.
 */
#include "site/EntryData.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::site::entry {


std::string lineNumber(int number) { return text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1); }

std::string workNameLine(std::string_view workName) { return "作業名 ： " + std::string(workName); }

std::string systemText(int areaNo) { return text::fun_Str_Format::Str_Format(std::to_string(areaNo), 3, 1); }

// The 0 stands in the same five columns as a row number, so area 9 gives "    0,AREA =,  9" and
// data rows follow from 1.
std::string systemLine(int areaNo) { return "    0,AREA =," + systemText(areaNo); }

std::string cellField(std::string_view cell, int width, int number, std::string_view name, std::string_view field) {
    std::string fitted = text::fun_Str_Format::Str_Format(cell, width, 1);
    // Comparing values rather than lengths lets harmless cuts pass: in 15 columns
    // "12345.6789012300" loses a final zero and is accepted, while "1234567890123456" would become
    // a tenth of itself and throws.
    if (text::fun_Str_Length::Str_Length(cell) > width && text::Val(fitted) != text::Val(cell))
        throw text::RuntimeError(text::err::Overflow, std::to_string(number) + " 行目の点「" + text::trimmed(name) + "」の" +
                                                          std::string(field) + "が大きすぎて " + std::to_string(width) +
                                                          " 桁の欄に書けません。");
    return fitted;
}

std::string dataLine(int number, std::string_view name, std::string_view cell2, std::string_view cell3,
                     std::string_view field2, std::string_view field3) {
    return lineNumber(number) + ", " + text::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0) + "," +
           cellField(cell2, 15, number, name, field2) + "," + cellField(cell3, 15, number, name, field3) + ",";
}

// With names in rows 1 and 3 only, row 2 is kept because row 3 is named, and the result is 4.
int endOfData(int maxRows, const std::function<std::string(int)>& name) {
    for (int r = 1; r <= maxRows; ++r)
        if (text::trimmed(name(r + 1)).empty() && text::trimmed(name(r)).empty()) return r;
    return maxRows + 1;
}

std::string stBanner() { return "         ※※  Ｓ・Ｔ計算 データ作成  ※※           [ ST_Data.dat ]"; }

std::vector<std::string> stBlock(std::string_view workName, int areaNo, const std::vector<NamedRow>& rows) {
    // Rows past 200 read as empty even when the caller passes more, so n is at most 201.
    const auto row = [&](int r) -> const NamedRow* {
        return r >= 1 && r <= static_cast<int>(rows.size()) && r <= kStRows ? &rows[static_cast<size_t>(r - 1)]
                                                                            : nullptr;
    };
    std::vector<std::string> lines{stBanner(), workNameLine(workName), systemLine(areaNo)};
    const int n = endOfData(kStRows, [&](int r) { return row(r) ? row(r)->name : std::string(); });
    // Without any named row n is 1: no data line is written, and the closing and end lines are
    // numbered 1 and 2.
    for (int r = 1; r < n; ++r) {
        const NamedRow* d = row(r);
        lines.push_back(d ? dataLine(r, d->name, d->cell2, d->cell3) : dataLine(r, "", "", ""));
    }
    // The blanks repeat the column widths of dataLine, so both final lines align with the data.
    lines.push_back(lineNumber(n) + ",           ,               ,               ,");
    lines.push_back(lineNumber(n + 1) + ",           ,               , ** DATA END **,");
    return lines;
}

namespace {

// True when the file (or its case twin) holds text whose last line has no line end: a
// copy broken off, or a file edited by hand.
bool endsInsideALine(const std::filesystem::path& file) {
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found) return false;
    // Only a regular file is looked into (the append refuses anything else).
    const int fd = text::openRegularFile(*found, O_RDONLY, text::Links::Refuse);
    // A file that cannot be opened here counts as complete; the append that follows meets the
    // problem itself.
    if (fd < 0) return false;
    struct stat st {};
    char last = '\n';
    // The size test keeps the offset from becoming -1 on an empty file.
    const bool read = ::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1;
    ::close(fd);
    // No CP932 trail byte equals CR or LF, so one byte is enough to decide.
    return read && last != '\n' && last != '\r';
}

}  // namespace

void appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    // The block starts on a line of its own, so that its banner is not glued to the
    // cut last line of the file and both stay readable.
    const bool newLineFirst = endsInsideALine(file);
    text::TextWriter writer(file, text::TextWriter::Mode::Append);
    if (newLineFirst) writer.line();
    for (const auto& l : lines) writer.line(l);
    writer.close();
}

}  // namespace zv::site::entry
