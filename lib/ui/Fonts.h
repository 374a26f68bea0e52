#pragma once
// Japanese fonts of the windows. The window designs name the Windows fonts
// "ＭＳ ゴシック" (fixed pitch) and "ＭＳ Ｐゴシック" (proportional); here they are
// IPAGothic and IPAPGothic, which share those fonts' widths and line heights, so a
// label sized for the design holds its text. Noto Sans (Mono) CJK JP, then any
// monospace or sans-serif font holding Japanese, stand in where they are missing. In the fixed-pitch font a half-width character
// is exactly half as wide as a full-width one, so columns counted in CP932 bytes line up.
#include <QFont>

#include <string_view>

namespace zv::ui {

QFont japaneseFont(double points, bool fixedPitch = false, bool bold = false);
// The font for a font name of a window design: a name with "ゴシック" or "明朝" but
// without "Ｐ"/"P" is fixed pitch, every other name proportional.
QFont designFont(std::string_view name, double points, bool bold = false);

}  // namespace zv::ui
