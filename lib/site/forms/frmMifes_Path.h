#pragma once
// The window that asks for the report viewer (MifesPath.sav). OK closes it before the
// file dialog and names the chosen program in an information box; Cancel leaves
// AbortFlag alone.
#include "site/forms/PathWindow.h"

namespace zv::site::forms {

class frmMifes_Path : public PathWindow {
    Q_OBJECT
public:
    explicit frmMifes_Path(QWidget* parent = nullptr);
};

}  // namespace zv::site::forms
