#pragma once
// The raw field books of cross-section surveys (river and route) and their grammars. One
// working record holds the values read so far; every record overwrites only the values
// it carries, so a station header or a shot is written from whatever is current. Each
// grammar runs over the whole raw text (CP932 bytes) and hands every completed station
// header and every shot to the caller. A record the grammar cannot place, a raw text
// that ends inside a record spanning lines, or a number missing where one is required
// raises RuntimeError: the conversion's data error, reported with the instrument point
// the working record then holds.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zv::fieldbook {

struct SectionFieldValues {
    // Station header.
    std::string station, date, model, number, observer, weather, wind, temperature, pressure, ppm;
    int pressureUnit = 0;        // 0 mmHg, any other hPa
    // Instrument setup.
    std::string instrumentPoint, instrumentCode;
    double instrumentHeight = 0;
    // Current shot.
    std::string targetName, targetCode;
    double targetHeight = 0;
    double horizontal = 0, vertical = 0, distance = 0;   // packed angles, metres
};

// A shot as it is written: the setup it was taken from, the target, and the texts of its
// three measurements (10 characters each as a rule; the pole steps and the fixed-column
// Topcon records build their own).
struct SectionShot {
    std::string instrumentPoint;
    double instrumentHeight = 0;
    std::string instrumentCode;
    std::string targetName;
    std::string horizontalText, verticalText, distanceText;
    double targetHeight = 0;
    std::string code;
};

struct SectionFieldSink {
    std::function<void(const SectionFieldValues&)> stationHeader;
    std::function<void(const SectionShot&)> shot;
};

// `fileName` names the book in the refusal of a damaged row (empty: a name of its own).
using SectionReader = std::function<void(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)>;

// The grammar of an instrument model of the field-book menus; empty for another text.
SectionReader sectionReaderFor(std::string_view model);

// A pole-step code such as "P12.5-0.350": the number between the first character and the
// last "-" or "+" (12.5), and the offset from that sign on (-0.35). A code without a sign,
// and a number or offset that is empty or no plain number, is refused naming the book
// `fileName` (a name of its own when empty) and its `line`.
void SplitStation(std::string_view code, double& number, double& offset, std::string_view fileName, std::size_t line);

void readSectionTopcon(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                       std::string_view fileName = {});
void readSectionSdr(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                    std::string_view fileName = {});
void readSectionSdFormat(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                         std::string_view fileName = {});
void readSectionComma(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                      std::string_view fileName = {});
void readSectionLabels(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                       std::string_view fileName = {});

}  // namespace zv::fieldbook
