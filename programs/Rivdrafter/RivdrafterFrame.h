#pragma once
// The river cross-section drawing program's frame: the section drawing frame on the river
// cross-section results, whose graphics window shows the river cross-sections.
#include "corridor/forms/SectionDrafterFrame.h"

#include <memory>

namespace zv::rivdrafter {

class frmRivdrafter;

const corridor::forms::SectionDrafterTexts& frameTexts();
std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame();
frmRivdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame);

}  // namespace zv::rivdrafter
