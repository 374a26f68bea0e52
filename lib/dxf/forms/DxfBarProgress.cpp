/*
 * Resets and shows the bar when writing starts, moves it to each value given, and hides it at the
 * end.
 */
#include "dxf/forms/DxfBarProgress.h"

#include <QProgressBar>

namespace zv::dxf::forms {

void DxfBarProgress::start(int minimum, int maximum)
{
    bar_->setRange(minimum, maximum);
    bar_->setValue(minimum);
    bar_->setVisible(true);
}

void DxfBarProgress::value(int v) { bar_->setValue(v); }

void DxfBarProgress::finish() { bar_->setVisible(false); }

}  // namespace zv::dxf::forms
