#pragma once
// The indirect (total-station) longitudinal computation: from "IndiprofileData.dat" and
// the known points "TS_JyuKititenData.dat" of the site it reduces every sight to a point
// distance and a height difference, carries the heights from setup to setup, closes each
// run on its known point, spreads the closure over the setups, pairs the forward run with
// the return run by station name, and writes the field book "IndiprofileSyubo.txt", the
// calculation book "IndiprofileKeisan.txt", the results table "IndiprofileSeika.txt" and
// the result files "IndiprofileKekka.sav" and "JyudanKekka.sav". No window: the question
// before the results are written goes through `confirm`, and the result list, the boxes
// to show and any run-time fault come back in the outcome.
//
// Method: a sight by its zenith angle z, horizontal angle and slope distance D, the
// horizontal components D sin z cos h and D sin z sin h, the height difference D cos z - f
// + c with the two-difference c = D^2 (1 - k) / (2R) (R = 6 370 000 m, k = 0.133); the
// closure spread by ProfileRun.
//
// Validity: sights of a longitudinal survey (up to some hundreds of metres); runs that
// close on a known point.
//
// Accuracy: heights and distances rounded to the millimetre; the reduction is exact for a
// straight line of sight with the mean refraction coefficient (its spread is under 0.1 mm
// at 100 m, some 0.5 mm at 300 m).
#include "route/ProfileRun.h"

#include <cstdint>
#include <filesystem>

namespace zv::route::bas_IndiprofileKeisan {

constexpr const char* kSyuboFile = "IndiprofileSyubo.txt";
constexpr const char* kKeisanFile = "IndiprofileKeisan.txt";
constexpr const char* kSeikaFile = "IndiprofileSeika.txt";

// Earth radius and the coefficient of refraction of the curvature correction.
constexpr double kEarthRadius = 6370000;
constexpr double kRefraction = 0.133;

// The height of the target above the instrument's horizontal axis: S cos Z - t plus
// curvature and refraction S^2 (1 - k) / 2R (Z packed degrees-minutes-seconds).
double heightDifference(double slope, double zenithPacked, double targetHeight);

// `tolerance`: the limit of the forward/return difference in millimetres. Sets the page
// number of the field book to 1.
ProfileOutcome ComputeProfile(const std::filesystem::path& siteFolder, int16_t tolerance, const ProfileConfirm& confirm);

}  // namespace zv::route::bas_IndiprofileKeisan
