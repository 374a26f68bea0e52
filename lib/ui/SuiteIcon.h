#pragma once
// The suite's icon (a surveying instrument over a traverse), drawn rather than loaded. Every
// program gives it to the application at start, so that every window of the suite, its
// frames, their inner windows and the message boxes, carries it in its title bar.
class QIcon;
class QPixmap;

namespace zv::ui {

// The icon, the same object on every call (compare with QIcon::cacheKey).
const QIcon& suiteIcon();
// Its picture, `size` pixels square.
QPixmap suiteIconPixmap(int size);

}  // namespace zv::ui
