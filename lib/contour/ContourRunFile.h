#pragma once
// "Verazov.sav": the method and the SIMA dialect of the latest contour run, one line
// "method,dialect" (11 grid or 12 triangle; 11 or 12).
#include <cstdint>
#include <filesystem>

namespace zv::contour {

inline constexpr const char* kContourRunFile = "Verazov.sav";

struct ContourRun {
    int16_t method = 0;
    int16_t dialect = 0;
};

// Throws RuntimeError FileNotFound when missing, InputPastEnd when cut short.
ContourRun readContourRun(const std::filesystem::path& siteFolder);

}  // namespace zv::contour
