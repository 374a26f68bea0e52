#pragma once
// The window that asks for the spreadsheet program (ExcelPath.sav). OK first clears
// AbortFlag; a cancelled file dialog keeps the window open; Cancel sets AbortFlag to 1.
#include "site/forms/PathWindow.h"

namespace zv::site::forms {

class frmExcel_Path : public PathWindow {
    Q_OBJECT
public:
    explicit frmExcel_Path(QWidget* parent = nullptr);
};

}  // namespace zv::site::forms
