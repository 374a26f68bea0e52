#include "site/OutsideProgramOpen.h"

#include "text/LegacyText.h"

#include <filesystem>

namespace zv::site::detail {

std::vector<std::string> documentArguments(const std::string& program, const std::string& document)
{
    const std::string extension = text::asciiUpper(std::filesystem::path(document).extension().string());
    const std::string name = text::asciiUpper(std::filesystem::path(program).filename().string());
    const bool libreOffice = name == "SOFFICE" || name == "SOFFICE.BIN" || name == "LOCALC" ||
                             name.rfind("LIBREOFFICE", 0) == 0;
    if (extension != ".CSV" || !libreOffice)
        return {document};
    // Comma (44) between items, double quote (34) around texts, character set 60
    // (Windows-932, the Japanese CP932), the first line read as the first row.
    return {"--infilter=CSV:44,34,60,1", document};
}

}  // namespace zv::site::detail
