#pragma once
// The route cross-section drawing program's frame: the section drawing frame on the
// route cross-section results, whose graphics window shows the route cross-sections.
#include "corridor/forms/SectionDrafterFrame.h"

#include <memory>

namespace zv::sectdrafter {

class frmSectdrafter;

const corridor::forms::SectionDrafterTexts& frameTexts();
std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame();
frmSectdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame);

}  // namespace zv::sectdrafter
