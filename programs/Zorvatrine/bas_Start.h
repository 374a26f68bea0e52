#pragma once
// The main program's start: the splash window, the settings check on the main frame
// (whose first touch loads the frame), then the frame — or the end when the check
// says the program must not go on.
class frmZorvatrine;

namespace bas_Start {

// The start sequence on `frame`. True when the frame is shown and the program runs on;
// false when it ends here.
bool Start(frmZorvatrine& frame);

// The process entry once the application object exists: the start sequence, then the
// event loop until the frame closes. Returns the exit code.
int Main();

}  // namespace bas_Start
