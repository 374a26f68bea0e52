#pragma once
// The plane calculators that work through the four-step window (data entry, editing in
// the viewer, calculation, report; the Heron areas add their summary table as a fifth
// step): their rows for MainWindows.cpp.
#include "Zorvatrine/geodesy/frmFourStep.h"

#include <vector>

namespace zv::zorvatrine::plane {

const std::vector<geodesy::FourStepMember>& stepMembers();

}  // namespace zv::zorvatrine::plane
