// The parcel file the SIMA import appends to, against the file it wrote before its
// parcel lines came from the shared parcel writer (lib/parcel/tests/data).
#include "exchange/SimaFile.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zv::exchange {
namespace {

const std::filesystem::path kData = ZV_PARCEL_TEST_DATA;

TEST(SimaImportParcelFileTest, ParcelFileIsByteForByteTheFileWrittenBefore)
{
    testing_support::TempFolder folder;
    site::initialiseTrvFile(folder / "Trvxyz.sav", 50);
    site::TrvFile points(folder / "Trvxyz.sav", 50);
    SimaImport o;
    o.points = o.parcels = true;
    o.first = 1;
    o.last = 99;
    o.start = 21;
    o.pointCount = 4;
    o.parcelFileReady = false;
    o.workName = "工事 一";
    const auto result = importSima(kData / "SimaImportSource.sim", points, folder / "Parcelmaker.dat", o);
    EXPECT_EQ(result.parcelsWritten, 3);
    EXPECT_TRUE(result.unmatchedNames.empty());
    EXPECT_EQ(testing_support::fileBytes(folder / "Parcelmaker.dat"),
              testing_support::fileBytes(kData / "SimaImportParcels.dat"));
}

}  // namespace
}  // namespace zv::exchange
