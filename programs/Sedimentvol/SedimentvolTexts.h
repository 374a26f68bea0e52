#pragma once
// Texts both entry windows of the sedimentation volume program show.
#include <string>

namespace zv::sedimentvol {

// The hint under a year/month box: "[ " & era name & "元年５月 → 1.05 ]", the era name
// being the first item of the program folder's S_Wareki.sav (none when it is missing or
// cannot be read).
std::string eraHint();

// The completion box of a run whose table has `pages` pages.
std::string completionText(int pages);

}  // namespace zv::sedimentvol
