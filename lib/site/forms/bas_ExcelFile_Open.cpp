#include "site/forms/bas_ExcelFile_Open.h"

#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"
#include "site/forms/frmExcel_Path.h"

#include "text/LegacyText.h"

#include <filesystem>

namespace zv::site {

std::vector<std::string> detail::documentArguments(const std::string& program, const std::string& document)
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

}  // namespace zv::site

namespace zv::site::bas_ExcelFile_Open {

void OpenInSpreadsheet(const std::string& fileName)
{
    detail::openDocument<frmExcel_Path>(ExcelPathFileName, &readExcelPath, &ProgramState::ExcelPath,
                                gs().GenbaFolder + fileName);
}

}  // namespace zv::site::bas_ExcelFile_Open
