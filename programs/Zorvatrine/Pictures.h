#pragma once
// The main program's pictures, drawn rather than loaded: the start picture of the splash
// window and the toolbar icons (the product icon is the suite's, ui/SuiteIcon.h).
#include <QIcon>
#include <QPixmap>

namespace zv::zorvatrine {

// The splash window's picture.
QPixmap startPicture();
// The icon of toolbar button 1 to 7.
QIcon toolbarIcon(int button);

}  // namespace zv::zorvatrine
