#pragma once
// The main program's pictures, drawn rather than loaded: the start picture of the splash
// window, the product icon and the toolbar icons.
#include <QIcon>
#include <QPixmap>

namespace zorvatrine {

// The splash window's picture.
QPixmap startPicture();
// The product icon (a surveying instrument over a traverse), `size` pixels square.
QPixmap productIcon(int size);
// The icon of toolbar button 1 to 7.
QIcon toolbarIcon(int button);

}  // namespace zorvatrine
