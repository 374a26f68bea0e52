#include "control/files/bas_T_SeikaComment.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::control::bas_T_SeikaComment {

const CommentFile& standardComments()
{
    static const CommentFile texts{
        "ＴＳ測量による。", "「この測量成果は、国土地理院の助言をうけて得たものである(助言番号)令1 1公第0000号」",
        "「この測量成果は、国土地理院長の承認及び助言を得て同院所管の測量標及び測量成果",
        "を使用して得たものである(助言番号)令1 1公第0000号」", "「平成26 年4 月1 日付 標高改定確認済」"};
    return texts;
}

std::optional<CommentFile> readCommentFile(const std::filesystem::path& siteFolder)
{
    const auto found = text::findFile(siteFolder, kCommentFile);
    if (!found)
        return std::nullopt;
    // Every line checked as text: a control byte never reaches the printed result table.
    const auto lines = text::readTextLines(*found);
    CommentFile file;
    for (size_t i = 0; i < file.size() && i < lines.size(); ++i)
        file[i] = lines[i];
    return file;
}

void writeCommentFile(const std::filesystem::path& siteFolder, const CommentFile& lines)
{
    text::atomicWriteLines(siteFolder / kCommentFile, {lines.begin(), lines.end()});
}

CommentLines LoadComments(const std::filesystem::path& siteFolder)
{
    CommentLines packed;
    packed.fill(std::string(kCommentColumns, ' '));
    const auto file = readCommentFile(siteFolder);
    if (!file)
        return packed;
    size_t next = 0;
    for (const auto& line : *file)
        if (!text::trimmed(line).empty())
            packed[next++] = text::fun_Str_Format::Str_Format(line, kCommentColumns, 0);
    return packed;
}

void PrintCommentBox(text::TextWriter& file, const CommentLines& lines)
{
    for (size_t i = 0; i < 4; ++i)
        file.line("              ┃" + lines[i] + "┃");
}

void PrintCommentFoot(text::TextWriter& file, const CommentLines& lines)
{
    for (const auto& l : lines)
        if (!text::trimmed(l).empty())
            file.line("               " + l);
}

}  // namespace zv::control::bas_T_SeikaComment
