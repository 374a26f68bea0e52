#include "site/sub_FileNot_Kill.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>

namespace zv::site::sub_FileNot_Kill {

void FileNot_Kill(const std::string& fileName)
{
    const auto found = text::findFile(gs().GenbaFolder, fileName);
    if (!found)
        throw text::fileNotFound(fileName);

    // Counts lines up to five: a line ends at CR LF, CR or LF; a last line without its
    // end still counts.
    const std::string bytes = text::readBytes(*found);
    int lines = 0;
    size_t pos = 0;
    while (pos < bytes.size() && lines < 5) {
        size_t end = bytes.find_first_of("\r\n", pos);
        ++lines;
        if (end == std::string::npos)
            break;
        pos = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    if (lines <= 3)
        text::removeFile(*found);
}

}  // namespace zv::site::sub_FileNot_Kill
