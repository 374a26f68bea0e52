#pragma once
// The geoid model as callers use it: load the model named in GeoidPath.sav, stop when
// AbortFlag is 1, then ask GeoidHeight for each point (NoData = outside the model).
// Reading and interpolation are in GeoidModel.h; this module adds the model error box.
#include "control/adjust/GeoidModel.h"

#include <string>

namespace zv::control::sub_Geoid {

using control::geoid::DmsToDeg;
using control::geoid::GeoidGrid;
using control::geoid::GeoidHeight;
using control::geoid::Interpolate;
using control::geoid::NoData;

// Fills the grid from a model file. AbortFlag := 0 on success; on any failure (no
// path set, file missing, too few lines, a field that is not a number) the model error
// box is shown and AbortFlag := 1. Returns true on success.
bool LoadModel(const std::string& path, GeoidGrid& grid);

// The model error box; AbortFlag := 1.
void ShowModelError();

// The three model paths and the version name of GeoidPath.sav into gs().GeoidFile1 to
// GeoidFile3 and GeoidVersion, AbortFlag unchanged. A missing file, or one that cannot be
// read to its fourth item, gives the model error box (AbortFlag 1); the values read
// before the damage stay.
void ReadGeoidPath();

}  // namespace zv::control::sub_Geoid
