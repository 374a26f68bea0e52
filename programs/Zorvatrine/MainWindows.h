#pragma once
// The windows that the main frame's menu and toolbar can show. A menu item whose window
// is not registered here is disabled; registering the window enables it.
class frmZorvatrine;

void registerMainWindows(frmZorvatrine& frame);
