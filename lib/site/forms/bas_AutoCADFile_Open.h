#pragma once
// Opening a drawing of the site folder in the CAD program (AutoCADPath.sav).
#include <string>

class QWidget;

namespace zv::site::forms::bas_AutoCADFile_Open {

// Asks for the CAD program when none is stored (Cancel ends here), then lets the user
// choose a drawing in the site folder: `defaultName` ends with a four-character extension
// ("Verazov.dxf" offers that drawing and its DWG twin, "*.dxf" every DXF and DWG file).
// The chosen drawing is given to the CAD program as one argument; a cancelled choice
// starts nothing. A CAD program that does not start brings the path window once more and
// one more choice; a second failure throws zv::text::RuntimeError to the caller.
void OpenInCad(QWidget* frm, const std::string& defaultName);

}  // namespace zv::site::forms::bas_AutoCADFile_Open
