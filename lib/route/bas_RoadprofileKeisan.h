#pragma once
// The direct levelling longitudinal computation: from the route levelling data
// "RoadprofileData.dat" it carries the heights by the height-of-instrument method, closes
// every run on its benchmark, spreads the closure over the setups, pairs the forward run
// with the return run by station name and writes the field book "RoadprofileSyubo.txt",
// the results table "RoadprofileSeika.txt" and the result files "RoadprofileKekka.sav" and
// "JyudanKekka.sav". No window: see bas_IndiprofileKeisan.
//
// Method: heights by the height-of-instrument method (the instrument height the backsight
// height plus its reading, a foresight's height that less its reading), the closure on the
// benchmark spread by ProfileRun.
//
// Validity: levelling runs that close on a benchmark.
//
// Accuracy: arithmetic to the millimetre of the readings; the closure is shared out by
// setups in whole millimetres.
#include "route/ProfileRun.h"

#include <cstdint>
#include <filesystem>

namespace zv::route::bas_RoadprofileKeisan {

constexpr const char* kSyuboFile = "RoadprofileSyubo.txt";
constexpr const char* kSeikaFile = "RoadprofileSeika.txt";
constexpr int kMaxRows = 5000;

ProfileOutcome ComputeProfile(const std::filesystem::path& siteFolder, int16_t tolerance, const ProfileConfirm& confirm);

}  // namespace zv::route::bas_RoadprofileKeisan
