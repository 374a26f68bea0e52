#pragma once
// The longitudinal drawing program's frame: the section drawing frame on the route
// longitudinal results, whose graphics window shows the route's longitudinal profile.
#include "corridor/forms/SectionDrafterFrame.h"

#include <memory>

namespace zv::profdrafter {

class frmProfdrafter;

const corridor::forms::SectionDrafterTexts& frameTexts();
std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame();
frmProfdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame);

}  // namespace zv::profdrafter
