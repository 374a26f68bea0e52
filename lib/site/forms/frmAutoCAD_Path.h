#pragma once
// The window that asks for the CAD program (AutoCADPath.sav). A cancelled file dialog
// keeps it open; Cancel sets AbortFlag to 1.
#include "site/forms/PathWindow.h"

namespace zv::site::forms {

class frmAutoCAD_Path : public PathWindow {
    Q_OBJECT
public:
    explicit frmAutoCAD_Path(QWidget* parent = nullptr);
};

}  // namespace zv::site::forms
