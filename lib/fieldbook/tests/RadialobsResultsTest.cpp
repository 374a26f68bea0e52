#include "fieldbook/RadialobsResults.h"
#include "TempFolder.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::fieldbook {
namespace {

using RadialobsResultsTest = testing_support::TempFolderTest;

TEST_F(RadialobsResultsTest, ReadsQuotedNamesAndCoordinatesOfBothFiles) {
    writeLines(kRadialobsResultFile, {"\"P1 , 東\",100.5,-200.25,8888.888", "\"P2\",101,202,15.3"});
    writeLines(kRadialobsStationFile, {"\"T1\",90,180,12.5"});

    const auto points = readRadialobsResults(folder());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "P1 , 東");
    EXPECT_DOUBLE_EQ(points[0].X, 100.5);
    EXPECT_DOUBLE_EQ(points[0].Y, -200.25);
    EXPECT_TRUE(isRadialobsNoHeight(points[0].H));
    EXPECT_FALSE(isRadialobsNoHeight(points[1].H));
    const auto stations = readRadialobsStations(folder());
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].name, "T1");
    EXPECT_DOUBLE_EQ(stations[0].H, 12.5);
}

TEST_F(RadialobsResultsTest, NoHeightMarkIsMatchedWithinATenThousandth) {
    EXPECT_TRUE(isRadialobsNoHeight(8888.88809));
    EXPECT_FALSE(isRadialobsNoHeight(8888.8882));
}

TEST_F(RadialobsResultsTest, MissingStationFileIsAFault) {
    writeLines(kRadialobsResultFile, {"\"P1\",1,2,3"});
    EXPECT_THROW(readRadialobsStations(folder()), text::RuntimeError);
}

}  // namespace
}  // namespace zv::fieldbook
