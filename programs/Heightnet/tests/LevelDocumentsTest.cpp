#include "LevelSheets.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zv::heightnet {
namespace {

// The documents the program copies and opens are real files of their kind: a workbook in
// the binary spreadsheet format, a PDF sheet.
TEST(LevelDocumentsTest, WorkbooksAndCheckSheetAreFilesOfTheirKind)
{
    const std::filesystem::path data = ZV_HEIGHTNET_DATA;
    const std::string ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    for (const char* book : {LevelSheets::FieldBookTemplate, LevelSheets::ResultTemplate4, LevelSheets::ResultTemplate3}) {
        const std::string bytes = testing_support::fileBytes(data / book);
        EXPECT_GT(bytes.size(), 4096u) << book;
        EXPECT_EQ(bytes.substr(0, 8), ole2) << book;
    }
    const std::string pdf = testing_support::fileBytes(data / LevelSheets::LevelCheckSheet);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace zv::heightnet
