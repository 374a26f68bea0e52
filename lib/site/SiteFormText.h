#pragma once
// Text helpers shared by the site settings and details windows.
#include <QLineEdit>
#include <string>

namespace zv::site::form_text {

// Without leading and trailing ASCII blanks (tabs and full-width blanks stay).
inline std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The text of a box in UTF-8.
inline std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace zv::site::form_text
