#pragma once
// Opening a site file in the spreadsheet program (ExcelPath.sav).
#include <string>

namespace zv::site::forms::bas_ExcelFile_Open {

// Starts the spreadsheet program with GenbaFolder & fileName as one argument, without
// waiting. Without ExcelPath.sav the path window asks for the program first (Cancel ends
// here). A program that does not start brings the path window once more and one more
// try; a second failure throws zv::text::RuntimeError to the caller.
void OpenInSpreadsheet(const std::string& fileName);

}  // namespace zv::site::forms::bas_ExcelFile_Open
