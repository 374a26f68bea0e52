#pragma once
// The route-name box of the two entry windows: the name a surveyor typed, read
// without its line breaks, and the blank padding the saved name carries.
#include <string>

class QTextEdit;

namespace zv::roadprofile {

// The name in the box, line breaks removed and blanks trimmed.
std::string routeNameOf(const QTextEdit& box);

// Selects the run of blanks from the cursor on, so that typing on after a saved,
// blank-padded name replaces the padding rather than adding to it.
void selectPaddingAfterCursor(QTextEdit& box);

// Puts the name back cut to the width the route-name file holds.
void fitRouteName(QTextEdit& box);

}  // namespace zv::roadprofile
