#pragma once
// Starting a program of the suite by its file name in the program folder. A name such as
// "Verazov.exe" stands for the executable "Verazov" there; messages keep the name as
// given.
#include <filesystem>
#include <string>

namespace zv::site::bas_RunEXE {

// The executable that `exeName` names: the program folder & the name without ".exe".
std::filesystem::path programPath(const std::string& exeName);
// Whether the program folder holds it (the main menu disables the items of missing ones).
bool programExists(const std::string& exeName);

// Starts the program detached, without arguments and without setting its working folder;
// it finds the site through the current-site file. A missing program: the "エラー" box
// "実行File 「 X.exe 」 がありません。". A program that cannot be started: the common
// error box.
void RunEXE(const std::string& exeName);

// The system calculator: the first of the desktops' calculators (GNOME's, KDE's,
// galculator, Qalculate!, MATE's, xcalc) found on the search path; "" when there is none.
std::string systemCalculator();
// Starts the system calculator detached. With none installed, the "エラー" box of a
// missing program names "Calc.exe"; one that cannot be started gets the common error box.
void RunCalculator();

}  // namespace zv::site::bas_RunEXE
