#include "geodesy/CoordEntryMode.h"

#include "site/Globals.h"
#include "ui/DialogService.h"

namespace zv::geodesy::coord_entry {

bool PlaneInputAllowed(const std::string& title, QWidget* parent) {
    if (site::gs().AreaNo != 0) return true;
    ui::DialogService::instance().message(title, kPlaneRefusedText, ui::Icon::Exclamation, ui::Buttons::OK, parent);
    return false;
}

}  // namespace zv::geodesy::coord_entry
