#pragma once
// The geoid step after a rigorous horizontal adjustment: the geoid height of every point
// of "XYmou_Kekka.sav" from the combined model (geoid height and reference-surface
// correction), through the point's latitude and longitude in the file's zone.
//
// Method, validity and accuracy: the latitude and longitude by calc/sub_XY_BL (micrometres
// within the system), the geoid height by GeoidModel's bilinear interpolation of both
// models (the models' own accuracy; points outside them get none).
#include "control/adjust/GeoidModel.h"

#include <filesystem>

namespace zv::control::bas_XYmou_Geoid {

// Sets gs().AreaNo, PageNo and GradeCode from the file's head, then rewrites every point
// record with its geoid height: -9999 outside the model, and for every point of zone 0
// (no model is needed then: pass none). The head stays as it is. Throws RuntimeError
// for a missing or damaged file or one that cannot be written; nothing is written then.
void AddGeoidHeights(const std::filesystem::path& siteFolder, const geoid::GeoidGrid* combinedModel);

}  // namespace zv::control::bas_XYmou_Geoid
