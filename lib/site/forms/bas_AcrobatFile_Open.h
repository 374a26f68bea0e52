#pragma once
// Opening a PDF document of the program folder in the PDF viewer (AcrobatPath.sav).
#include <string>

namespace zv::site::forms::bas_AcrobatFile_Open {

// Starts the PDF viewer with ProgramFolder & docName as one argument, without waiting.
// Without AcrobatPath.sav the path window asks for the viewer first (Cancel ends here).
// A viewer that does not start brings the path window once more and one more try; a
// second failure throws zv::text::RuntimeError to the caller.
void AcrobatFile_Open(const std::string& docName);

}  // namespace zv::site::forms::bas_AcrobatFile_Open
