#pragma once
// The settings check that every program runs on its frame window before anything else:
// it refuses to run without a site root, gives the frame its background colour and
// makes sure that a report viewer is chosen.
#include <functional>

class QWidget;

namespace zv::site::forms::bas_SyokiSettei {

// Fills GenbaRoot, FormColor and ViewerPath (and ProgramFolder when it is empty), sets
// the frame's background colour, creates Color.sav with 16761024 when it is missing, and
// sets AbortFlag to 1 when the program must not go on (no DrivePath.sav, or Abort in the
// "起動エラー" box). It never sets AbortFlag to 0.
// `frameLoad`, when given, runs right after the colour is set and before the viewer is
// tested: the main program's frame does its loading there.
// A damaged settings file ends the check at once: the viewer window is shown and the
// program goes on with what had been read.
void SyokiSettei(QWidget* frm, const std::function<void()>& frameLoad = {});

// The text of the "起動エラー" box.
extern const char* const ViewerMissingAtStartText;

}  // namespace zv::site::forms::bas_SyokiSettei
