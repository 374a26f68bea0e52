// The fixed-column field books with each field moved one column left and one right, as
// an editor moves the rest of a line when a blank is deleted or added before a field:
// the book reads exactly as before (the field stays within its columns) or is refused
// naming the line, never read as other numbers.
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ProfileFieldBook.h"
#include "fieldbook/RadialFieldBook.h"
#include "FixedColumnShifts.h"
#include "ReaderFixtures.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using testing::at;
using testing::lines;
using testing_support::expectShiftsReadExactlyOrRefused;

std::string num(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    return buf;
}

TEST(FixedColumnShiftTest, Sdr7TraverseBook)
{
    auto book = testing::sdrHeader();
    const size_t first = book.size() + 1;
    for (const auto& o : testing::sdrSetOne())
        book.push_back(o);
    book.push_back("D1");
    const auto read = [](const std::string& utf8) {
        const auto run = testing::readWith(recordReaderFor("ｿｷｱ SDR7(SDR3P)"), utf8);
        std::string s;
        for (const auto& st : run.stations) {
            s += text::trimmed(st.StationName) + " " + num(st.InstrumentHeight) + " " + text::trimmed(st.Temperature) +
                 "/" + text::trimmed(st.Pressure) + "/" + text::trimmed(st.MeteoCorrection) + "\n";
            for (int d = 1; d <= st.DirectionCount; ++d)
                s += text::trimmed(st.SightName[static_cast<size_t>(d)]) + " " + num(st.TargetHeight[static_cast<size_t>(d)]) + " " + num(st.HzR[1][d]) + " " +
                     num(st.VzR[1][d]) + " " + num(st.DistR[1][d]) + " " + num(st.HzL[1][d]) + " " + num(st.VzL[1][d]) +
                     " " + num(st.DistR[2][d]) + "\n";
        }
        return s;
    };
    // Name, target height, horizontal, vertical and distance of a face r and a face l
    // record (the face l one with a horizontal reading that fills its field), and the
    // station name and instrument height of K01.
    for (const size_t line : {first, first + 2})
        expectShiftsReadExactlyOrRefused(book, line, {12, 27, 37, 48, 59}, read);
    expectShiftsReadExactlyOrRefused(book, 2, {12, 26}, read);
    // The weather record's temperature, pressure and ppm correction (the field's first
    // column and its value's first digit).
    expectShiftsReadExactlyOrRefused(book, 6, {40, 41, 51, 62, 63}, read);
}

TEST(FixedColumnShiftTest, Sdr7RadialBook)
{
    const auto sdr = [](const char* code, std::initializer_list<std::pair<int, const char*>> fields) {
        std::string l = code;
        for (const auto& [col, value] : fields)
            l = at(l, col, value);
        return l;
    };
    const std::vector<std::string> book = {
        sdr("K01", {{12, "S1      "}, {26, "   1.500"}}),
        sdr("K05", {{12, "FINE"}, {23, "CALM"}, {40, "-12.5"}, {51, " 1013"}, {62, "   12"}}),
        sdr("D27", {{6, "  1"}, {12, "P1      "}, {27, "  1.600"}, {37, "  0.0000"}, {48, " 90.3000"}, {59, " 123.456"}}),
        sdr("D27", {{6, "  2"}, {12, "P2"}, {27, "1.700"}, {37, "45.3020"}, {48, "185.0000"}, {60, "200.100"}}),
        "D00"};
    const auto read = [](const std::string& utf8) {
        std::string s;
        RadialFieldStation st;
        readRadialSdr7(text::toCp932(utf8), st, [&](RadialFieldStation& station) {
            s += text::trimmed(station.station) + " " + num(station.instrumentHeight) + " " + station.temperature + "/" +
                 station.pressure + "/" + station.weatherCorrection + "\n";
            for (int i = 1; i <= station.n; ++i) {
                const auto& sight = station.sight(i);
                s += text::trimmed(sight.name) + " " + num(sight.targetHeight) + " " + num(sight.horizontal) + " " +
                     num(sight.vertical) + " " + num(sight.distance1) + "\n";
            }
        }, "Sk_RadialobsData.dat");
        return s;
    };
    // Right-aligned fields (line 2) and fields written from their first column (line 3),
    // the record ending after its right-aligned distance.
    expectShiftsReadExactlyOrRefused(book, 3, {12, 27, 37, 48, 59}, read, false);
    expectShiftsReadExactlyOrRefused(book, 4, {12, 27, 37, 48, 59}, read, false);
    expectShiftsReadExactlyOrRefused(book, 1, {12, 26}, read, false);
    // A temperature filling its field, a pressure and a ppm correction right-aligned.
    expectShiftsReadExactlyOrRefused(book, 2, {40, 51, 52, 62, 65}, read, false);
}

// The weather record of the longitudinal and cross-section books (one reading of the
// condition records for both): a temperature and pressure written from their field's
// first column, the ppm correction right-aligned, and a record that ends after it.
TEST(FixedColumnShiftTest, Sdr7ProfileBookWeather)
{
    const std::vector<std::string> book = {
        "J01        ROUTE1", at(at(at(at(at("K05", 12, "FINE"), 23, "CALM"), 40, "8.5"), 51, "849.9"), 62, "  -3"),
        "K01        S1", "K09"};
    const auto read = [](const std::string& utf8) {
        std::string s;
        ProfileFieldValues v;
        readProfileSdr(text::toCp932(utf8), v, {[&](const ProfileFieldValues& h) {
                                                    s += h.weather + "/" + h.wind + "/" + h.temperature + "/" + h.pressure +
                                                         "/" + h.ppm + "\n";
                                                },
                                                [](const ProfileFieldValues&) {}},
                       "Sk_IndiprofileData.dat");
        return s;
    };
    expectShiftsReadExactlyOrRefused(book, 2, {40, 51, 62, 64}, read);
}

TEST(FixedColumnShiftTest, TopconRadialBook)
{
    std::string sight = " ?";
    sight = at(at(at(at(at(at(sight, 4, "00123"), 9, "456"), 13, "090"), 16, "3000"), 21, "000"), 24, "0000");
    const std::string angles = at(at(at(at(" <", 3, "085"), 6, "0000"), 11, "045"), 14, "3020");
    const std::vector<std::string> book = {"!*`S1", "!,`1.500", "t'09:00", "!.`P1", "!/`1.600", sight,
                                           "!.`P2", angles, "tv10:30", "!*`S2"};
    const auto read = [](const std::string& utf8) {
        std::string s;
        RadialFieldStation st;
        applyRadialPresets("ﾄﾌﾟｺﾝ GTS-700", st);
        radialReaderFor("ﾄﾌﾟｺﾝ GTS-700")(text::toCp932(utf8), st, [&](RadialFieldStation& station) {
            for (int i = 1; i <= station.n; ++i) {
                const auto& x = station.sight(i);
                s += text::trimmed(x.name) + " " + num(x.horizontal) + " " + num(x.vertical) + " " + num(x.distance1) + "\n";
            }
        }, {});
        return s;
    };
    // Every value group but the code's own columns; the one right shift that reads the
    // same is a blank added after the line's last digit group.
    const std::vector<std::string> withTail = [&] {
        auto b = book;
        b[5] += " ";
        return b;
    }();
    expectShiftsReadExactlyOrRefused(withTail, 6, {4, 13, 21, 28}, read);
    auto anglesTail = book;
    anglesTail[7] += " ";
    expectShiftsReadExactlyOrRefused(anglesTail, 8, {3, 11, 18}, read);
}

}  // namespace
}  // namespace zv::fieldbook
