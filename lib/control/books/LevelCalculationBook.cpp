#include "control/books/LevelCalculationBook.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control::level_book {

std::string pageLine(int pageNo)
{
    std::string n = std::to_string(pageNo);
    if (n.size() < 4)
        n = text::Space(4 - static_cast<int>(n.size())) + n;
    return text::Space(100) + "Page" + n;
}

std::vector<std::string> JoinBooks(const std::vector<const std::vector<std::string>*>& parts)
{
    std::vector<std::string> out;
    int pageNo = 1;
    for (const auto* part : parts)
        for (const auto& line : *part) {
            if (line.size() >= 8 && line.compare(line.size() - 8, 4, "Page") == 0) {
                out.push_back(pageLine(pageNo));
                pageNo = pageNo >= 9999 ? 0 : pageNo + 1;
            } else {
                out.push_back(line);
            }
        }
    return out;
}

void writeCalculationBook(const std::filesystem::path& siteFolder,
                          const std::vector<const std::vector<std::string>*>& parts)
{
    const auto file = siteFolder / kBookFile;
    text::setReadOnly(file, false);
    text::atomicWriteLines(file, JoinBooks(parts));
    text::setReadOnly(file, true);
}

}  // namespace zv::control::level_book
