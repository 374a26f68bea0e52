#pragma once
// The look of the title bars a frame draws for its child windows. The toolkit's style
// cuts a caption with "…" some way before the caption's room runs out, so that the
// captions of the narrow step panels ("基準点測量トータルシステム") lose their last
// characters though they would fit; this style shows a caption whole wherever it fits
// the title bar beside its buttons and cuts only one that does not.
class QMdiSubWindow;

namespace zv::ui {

// Makes the application's style draw child title bars so; once, before windows are made.
void installTitleBarStyle();

// The pixels a child window's title bar gives its caption, as the window draws it.
int captionRoom(const QMdiSubWindow* sub);

}  // namespace zv::ui
