#pragma once
// The DXF writer's progress on a window's progress bar, shown only while it writes.
#include "dxf/bas_DXFmk1.h"

class QProgressBar;

namespace zv::dxf::forms {

class DxfBarProgress : public dxf::bas_DXFmk1::Progress {
public:
    explicit DxfBarProgress(QProgressBar* bar) : bar_(bar) {}
    void start(int minimum, int maximum) override;
    void value(int v) override;
    void finish() override;

private:
    QProgressBar* bar_;
};

}  // namespace zv::dxf::forms
