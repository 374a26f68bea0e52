#pragma once
// The start of every calculation program's frame: the settings check, maximising, the
// current site, and the caption "<title>  <site folder>". The frame has already been given
// its size. On a reason to stop (no settings, no current site) the frame is unloaded,
// which ends the program, and false is returned.
#include <string_view>

namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {

bool StartProgramFrame(ui::MdiFrame& frame, std::string_view title);

}  // namespace zv::site::forms
