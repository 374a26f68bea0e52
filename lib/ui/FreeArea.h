#pragma once
// Where a window opens beside a menu or panel its frame keeps open: a window that would
// open under that menu, or with its title bar above the frame's client area, is moved to
// the free area of the client area right of the menu, so that it is seen whole; where the
// free area is too narrow it stands as far right as the client area allows. A window that
// is seen whole where it was placed stays there.
namespace zv::ui {
class Form;
}

namespace zv::ui {

// `window` is loaded (its own place given), shown or about to be shown, as a child of
// the frame holding `beside` or as a window of its own over that frame.
void openBeside(ui::Form* window, const ui::Form* beside);

}  // namespace zv::ui
