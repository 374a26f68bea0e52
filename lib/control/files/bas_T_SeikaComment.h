#pragma once
// The comment lines of the result tables, "Seika_Comment.dat": exactly five lines (the
// comments 1 and 2, the two lines of comment 3, comment 4), each the text as typed when
// its box was ticked and empty otherwise. The file is read line by line, so that a comma
// inside a comment stays in its line. For printing, the non-blank lines are packed into
// five slots of 86 columns.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace zv::text {
class TextWriter;
}

namespace zv::control::bas_T_SeikaComment {

inline constexpr const char* kCommentFile = "Seika_Comment.dat";
inline constexpr int kCommentColumns = 86;

using CommentFile = std::array<std::string, 5>;
using CommentLines = std::array<std::string, 5>;

// The five standard texts, in file order.
const CommentFile& standardComments();
// The five lines of the file (a shorter file gives empty lines for the rest; lines after
// the fifth are passed over), or nothing when the file is missing. Throws RuntimeError
// when it cannot be read.
std::optional<CommentFile> readCommentFile(const std::filesystem::path& siteFolder);
// Replaces the file whole with the five lines. Throws RuntimeError.
void writeCommentFile(const std::filesystem::path& siteFolder, const CommentFile& lines);

// The print slots: the lines of the file that are not blank, each cut or padded to 86
// columns, packed from slot 1; the other slots blank (all blank without a file).
CommentLines LoadComments(const std::filesystem::path& siteFolder);
// Slots 1 to 4 inside the box of the grade 1/2 table: 14 blanks, a wall, the slot, a wall.
void PrintCommentBox(text::TextWriter& file, const CommentLines& lines);
// Every slot that is not blank, after 15 blanks (the foot of the ruled tables).
void PrintCommentFoot(text::TextWriter& file, const CommentLines& lines);

}  // namespace zv::control::bas_T_SeikaComment
