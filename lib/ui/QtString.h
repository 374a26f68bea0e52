#pragma once
// UTF-8 text of the suite as the QString the widgets take.
#include <QString>

#include <string_view>

namespace zv::ui {

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace zv::ui
