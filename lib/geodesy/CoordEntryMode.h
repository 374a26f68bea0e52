#pragma once
// The choice between latitude/longitude and plane X/Y input of the geoid height and
// correction entry windows. A block's column line tells its reader the kind of
// coordinates by its first field alone: 0 for latitude and longitude, the coordinate
// system number for X and Y. On a site of system 0 an X/Y block would therefore be read
// back as latitude and longitude, so the X/Y input is refused there.
#include <string>

class QWidget;

namespace zv::geodesy::coord_entry {

// The text of the box that refuses the X/Y input.
inline constexpr const char* kPlaneRefusedText = "座標系が 0 の現場では、ＸＹ座標は入力できません。";

// True when the current site may take X/Y input (its system is not 0). Otherwise shows
// the refusal (exclamation icon, OK, titled `title`) and returns false.
bool PlaneInputAllowed(const std::string& title, QWidget* parent = nullptr);

}  // namespace zv::geodesy::coord_entry
