#pragma once
// Text helpers shared by the site settings and details windows.
#include "text/LegacyText.h"

#include <QLineEdit>

#include <string>

namespace zv::site::forms::form_text {

using text::trimmed;

// The text of a box in UTF-8.
inline std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace zv::site::forms::form_text
