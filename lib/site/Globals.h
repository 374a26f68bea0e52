#pragma once
// The program-wide variables: one set per process, filled at start by the settings
// check and the current-site reader, read by the shared code. Tests reset it; nothing
// else in the suite is global.
#include <cstdint>
#include <string>

namespace zv::site {

struct ProgramState {
    // The program folder (ends with "/"): the executables and the installation's settings.
    std::string ProgramFolder;

    // From the settings check at start.
    std::string GenbaRoot;             // site root, ends with "/"
    int32_t FormColor = 16761024;      // frame background 0x00BBGGRR
    std::string ViewerPath;            // report viewer; blank = none chosen
    int16_t AbortFlag = 0;             // 1 = a callee asked its caller to stop

    // The current site: its folder and the first five items of its identity file.
    std::string GenbaFolder;           // ends with "/"
    std::string CreationDate;
    std::string Remarks;
    int32_t Trvmax = 0;                // point-file capacity; record Trvmax is the header
    int16_t AreaNo = 0;                // coordinate system number
    std::string WorkName;

    // Main program only: the chosen site, empty while none is chosen.
    std::string GenbaName;
};

ProgramState& gs();
// Back to a new process's values (tests).
void resetState();

}  // namespace zv::site
