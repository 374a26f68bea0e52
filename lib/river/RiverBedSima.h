#pragma once
// The river-bed SIMA file "K_JyuOudan.sim" of a site (data kind "02", river layout): chosen
// items of the river longitudinal results as one profile block each, and the river
// cross-sections either as one section block or as one profile block per section. The
// whole file is collected before it is written, so a missing result file leaves an earlier
// SIMA file as it was.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::river {

inline constexpr const char* kRiverBedSimaFile = "K_JyuOudan.sim";
inline constexpr int kRiverBedSimaItems = 13;

// Captions of the profile items 1 to 13 (index 0 is "全て", every item), and the column of a
// row of "K_JyudanKekka.sav" (from 1) whose value each item writes.
const std::array<const char*, kRiverBedSimaItems + 1>& riverBedSimaCaptions();
int riverBedSimaColumn(int item);

enum class RiverSectionForm { Sections = 1, Profiles = 2, None = 3 };

struct RiverBedSimaChoice {
    std::array<bool, kRiverBedSimaItems + 1> items{};   // 1 to 13; index 0 unused
    RiverSectionForm sections = RiverSectionForm::None;
    bool empty() const;
};

struct RiverBedSima {
    std::vector<std::string> lines;
    // The result a conversion needs and the site lacks: "河川縦断" (longitudinal results)
    // or "河川横断" (cross-section results); empty when the lines are whole.
    std::string missing;
};

// The lines of the file; `workName` goes into G00 as the site holds it. A result file
// that cannot be read raises RuntimeError naming its line.
RiverBedSima makeRiverBedSima(const std::filesystem::path& siteFolder, const std::string& workName,
                              const RiverBedSimaChoice& choice);

// Replaces the site's file with these lines (CP932, CR LF).
void writeRiverBedSima(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

}  // namespace zv::river
