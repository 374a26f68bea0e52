#pragma once
// The river cross-section drawing program's frame: the section drawing frame on the river
// cross-section results, whose graphics window shows the river cross-sections.
#include <memory>

#include "corridor/forms/SectionDrafterFrame.h"

namespace zv::rivdrafter {

class frmRivdrafter;

const forms::SectionDrafterTexts& frameTexts();
std::unique_ptr<forms::SectionDrafterFrame> makeFrame();
frmRivdrafter* mainWindowOf(const forms::SectionDrafterFrame& frame);

}  // namespace zv::rivdrafter
