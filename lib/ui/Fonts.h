#pragma once
// Japanese fonts of the windows. The window designs name the Windows fonts
// "ＭＳ ゴシック" (fixed pitch) and "ＭＳ Ｐゴシック" (proportional); here they are
// Noto Sans Mono CJK JP and Noto Sans CJK JP, with any monospace or sans-serif font
// that holds Japanese as the fall-back. In the fixed-pitch font a half-width character
// is exactly half as wide as a full-width one, so columns counted in CP932 bytes line up.
#include <QFont>
#include <string_view>

namespace zv::ui {

QFont japaneseFont(double points, bool fixedPitch = false, bool bold = false);
// The font for a font name of a window design: a name with "ゴシック" or "明朝" but
// without "Ｐ"/"P" is fixed pitch, every other name proportional.
QFont designFont(std::string_view name, double points, bool bold = false);

}  // namespace zv::ui
