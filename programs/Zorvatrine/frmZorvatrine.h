#pragma once
// The main program's frame: the multi-document window of the suite.
#include "ui/MdiFrame.h"

class frmZorvatrine : public zv::ui::MdiFrame {
    Q_OBJECT
public:
    explicit frmZorvatrine(QWidget* parent = nullptr);
};
