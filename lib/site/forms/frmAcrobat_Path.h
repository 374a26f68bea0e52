#pragma once
// The window that asks for the PDF viewer (AcrobatPath.sav). A cancelled file dialog
// keeps it open; Cancel sets AbortFlag to 1.
#include "site/forms/PathWindow.h"

namespace zv::site::forms {

class frmAcrobat_Path : public PathWindow {
    Q_OBJECT
public:
    explicit frmAcrobat_Path(QWidget* parent = nullptr);
};

}  // namespace zv::site::forms
