// The list of observed stations the route windows pick from, read from the reduced
// observations.
#include "control/files/ReducedObservations.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;
using ObservedStationsTest = TempFolderTest;

ReducedObservation sight(const std::string& station, const std::string& sighted, const char* mark = " ") {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.Mark = mark;
    return r;
}

TEST_F(ObservedStationsTest, StationsFirstThenPointsOnlySightedEachOnce) {
    writeReducedObservations(folder(), {sight("K1", "新点１"), sight("新点１", "K1"), sight("新点１", "T9"),
                                        sight("除外点", "T8", "*"), sight("K2", "除外点"), sight("新点１", "K2"),
                                        sight("", "K1"), sight("K1", "T9")});
    // 除外点 is never a station of a record in use, T8 is sighted only from an excluded
    // record, and a blank station name is no station.
    EXPECT_EQ(bas_T_KansokuTen::ListObservedStations(folder()),
              (std::vector<std::string>{"K1", "新点１", "K2", "T9", "除外点"}));
}

TEST_F(ObservedStationsTest, NamesAreToldApartByTheirTenColumnField) {
    // Eleven columns are cut to ten, so these two names are one station.
    writeReducedObservations(folder(), {sight("ABCDEFGHIJ1", "X"), sight("ABCDEFGHIJ2", "Y")});
    EXPECT_EQ(bas_T_KansokuTen::ListObservedStations(folder()), (std::vector<std::string>{"ABCDEFGHIJ", "X", "Y"}));
}

TEST_F(ObservedStationsTest, AMissingFileListsNothingAndIsNotCreatedACutOneRaises) {
    EXPECT_TRUE(bas_T_KansokuTen::ListObservedStations(folder()).empty());
    EXPECT_FALSE(text::findFile(folder(), kReducedObservationFile));

    writeBytes(kReducedObservationFile, encodeReducedObservation(sight("K1", "K2")) + "cut");
    EXPECT_THROW(bas_T_KansokuTen::ListObservedStations(folder()), text::RuntimeError);
}

TEST_F(ObservedStationsTest, MoreThanThirtyThousandNamesRaise) {
    std::vector<ReducedObservation> records;
    for (int i = 0; i < 15000; ++i) records.push_back(sight("S" + std::to_string(i), "T" + std::to_string(i)));
    writeReducedObservations(folder(), records);
    EXPECT_EQ(bas_T_KansokuTen::ListObservedStations(folder()).size(), 30000u);

    records.push_back(sight("S0", "T15000"));
    writeReducedObservations(folder(), records);
    try {
        bas_T_KansokuTen::ListObservedStations(folder());
        FAIL() << "no error for 30001 names";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
    }
}

}  // namespace
}  // namespace zv::control
