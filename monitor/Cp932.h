#pragma once
// Lines are kept in CP932 bytes; they are decoded only to be painted and copied.
#include <QString>
#include <string>

namespace sernavisor {

QString DecodeCp932(const std::string& bytes);
std::string EncodeCp932(const QString& text);

} // namespace sernavisor
