// The parcel file against damaged files: the reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>

#include "HostileFiles.h"
#include "TempFolder.h"
#include "parcel/ParcelFile.h"
#include "text/Cp932.h"

namespace zv::parcel {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

TEST(ParcelHostileInputTest, ReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    const std::string good = text::toCp932("\"G00\",\"題\",\"\",\"\"\r\n\"Z00\",\"作業\",\"\"\r\n"
                                           "\"D00\",1,\"区画1\",1,\"田\"\r\n\"B01\",1,\"P1\",0\r\n"
                                           "\"B01\",2,\"P2\",0\r\n\"D99\",0\r\n\"F00\",0,0,\"線\",0,0\r\n"
                                           "\"B01\",3,\"P3\",0\r\n\"F99\",0\r\n");
    for (const auto& c : hostileCases(good)) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(folder / ParcelFileName, c, [&] {
            auto reader = ParcelReader::fromFile(parcelFilePath(folder.path().string() + "/"));
            ParcelRecord record;
            while (reader.next(record))
                for (size_t i = 1; i <= record.items.size(); ++i)
                    record.number(i);
        });
    }
}

}  // namespace
}  // namespace zv::parcel
