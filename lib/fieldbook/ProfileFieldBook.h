#pragma once
// The raw field books of the indirect longitudinal survey and of the indirect levelling
// (total-station sights along a route) and their grammars. One working record holds the latest value of every item;
// a record overwrites only the values it carries, so a route header and a sight are
// written from whatever is current. Each grammar runs over the whole raw text (CP932
// bytes) and hands every route-header record and every kept sight to the caller. A
// record out of place, a raw text that ends inside a record spanning lines, or a
// number missing where one is required raises RuntimeError: the conversion's data
// error, reported with the station the working record then holds.
#include <functional>
#include <string>
#include <string_view>

namespace zv::fieldbook {

struct ProfileFieldValues {
    // Route header.
    std::string route, date, model, number, observer, weather, wind, temperature, pressure, ppm;
    int pressureUnit = 0;   // 0 mmHg, any other hPa
    // Current sight: the instrument station, the sighted point, the three measurement
    // texts as written (10 characters, right-aligned), the target height and the stake
    // height or change-point code.
    std::string station, target;
    std::string horizontalText, verticalText, distanceText;
    double targetHeight = 0;
    std::string stake;
};

struct ProfileFieldSink {
    std::function<void(const ProfileFieldValues&)> routeHeader;
    std::function<void(const ProfileFieldValues&)> sight;
};

// `fileName` names the book in the refusal of a damaged row (empty: a name of its own).
using ProfileReader = std::function<void(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink, std::string_view fileName)>;

// The grammar of an instrument model of the field-book menus; empty for a model without
// one (the Geodimeter 600 records no indirect longitudinal data) or another text.
ProfileReader profileReaderFor(std::string_view model);

// The grammar of the indirect levelling books of a model: the same records (a stake or
// code is read and not written), except that the SD format's date record may end on the
// tag that follows it.
ProfileReader levellingReaderFor(std::string_view model);

void readProfileTopcon(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                       std::string_view fileName = {});
void readProfileSdr(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                    std::string_view fileName = {});
void readProfileSdFormat(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                         std::string_view fileName = {});
void readProfileComma(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                      std::string_view fileName = {});
void readLevellingSdFormat(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                           std::string_view fileName = {});

}  // namespace zv::fieldbook
