#pragma once
// The organisation and program administrator that result books print in their
// headers, from S_Kanrisya.sav in the program folder.
#include <string>

namespace zv::site::bas_ProgramKanrisya {

// organisation := line 1 of S_Kanrisya.sav, administrator := "PROGRAM 管理者  " and
// line 2; a value written in quotes reads back whole, commas included. When the file
// is missing: the "not registered" error box, AbortFlag := 1 and both outputs keep
// their values. A file too short to hold both lines throws RuntimeError.
// Callers set AbortFlag to 0 beforehand and stop their book when it is 1.
void ReadAdministrator(std::string& organisation, std::string& administrator);

// Reads S_Kanrisya.sav when it is there, so that a run that prints it refuses a damaged
// file (RuntimeError naming file and line) before it computes, not after its solve. A
// missing file is left to ReadAdministrator's box where the book is written.
void CheckAdministratorFile();

}  // namespace zv::site::bas_ProgramKanrisya
