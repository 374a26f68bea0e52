#pragma once
// The closure tolerances of the traverse calculation and their file "PolywalkHeigousa.sav"
// (site folder, written at every start of the calculation, read back by its settings
// window): three lines of whole numbers, "T1,T2", "Z1,Z2,Z3" and "H1,H2". T1″ + T2″√n is
// the direction-angle tolerance (n angles), Z1 mm + Z2 mm √S the position tolerance (S the
// route length in metres), 1/Z3 the closure ratio printed beside it, H1 mm + H2 mm √N the
// height tolerance (N legs). The accuracy classes of cadastral control traversing are
// known by T1 + T2 + Z1 + Z2.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv::polywalk {

inline constexpr const char* kToleranceFile = "PolywalkHeigousa.sav";

struct Tolerances {
    int T1 = 0, T2 = 0, Z1 = 0, Z2 = 0, Z3 = 0, H1 = 0, H2 = 0;
    int sum() const { return T1 + T2 + Z1 + Z2 + Z3 + H1 + H2; }
    int classKey() const { return T1 + T2 + Z1 + Z2; }
    bool operator==(const Tolerances&) const = default;
};

struct ToleranceClass {
    const char* name;
    Tolerances values;
};
// The six classes in list order; "その他" follows them in the list and has no values.
const std::array<ToleranceClass, 6>& toleranceClasses();
inline constexpr const char* kOtherClass = "その他";
// The class whose key equals that of `t`, or "その他".
std::string classNameOf(const Tolerances& t);
// The class of a list entry, or none for "その他" and any other text.
std::optional<Tolerances> classValues(std::string_view name);

// A tolerance field as the calculation takes it: its leading number rounded to a whole
// number, halves to even (2.5 gives 2, 3.5 gives 4); 0 for an empty or non-numeric
// field. Throws RuntimeError Overflow beyond a 16-bit integer.
int toleranceValue(std::string_view text);

// Replaces the file whole. Throws RuntimeError PathFileAccess.
void writeTolerances(const std::filesystem::path& siteFolder, const Tolerances& t);
// None when the file is missing. Throws RuntimeError (InputPastEnd, Overflow) for a
// damaged file.
std::optional<Tolerances> readTolerances(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk
