// The exchange files against damaged files: each reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>

#include "HostileFiles.h"
#include "TempFolder.h"
#include "exchange/CsvPointFile.h"
#include "exchange/ResultNumericData.h"
#include "exchange/SimaFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::exchange {
namespace {

using testing_support::expectTextReaderSound;
using testing_support::TempFolder;

TEST(ExchangeHostileInputTest, SimaReaderAndScanReadOrRaise)
{
    TempFolder folder;
    const std::string good = text::toCp932(
        "Z00,／ Zorvatrine 座標・画地 Sima_Format ／,\r\nZ01,02,\r\nG00,01,工事,\r\nZ00,／ 第 9 系座標データ ／,\r\n"
        "A00,\r\nA01,    1, ABC            ,       -123.457,          5.000,     1.000,\r\nA99,\r\n"
        "Z00,／ 画地データ ／,\r\nD00,    1, 区画           ,1,田\r\nB01,    1, ABC            ,\r\nD99,\r\n");
    const auto file = folder / "data.sim";
    expectTextReaderSound(file, good, [&] {
        const auto s = scanSimaFile(file);
        std::string summary = std::to_string(s.pointCount) + "/" + std::to_string(s.firstNo) + "/" +
                              std::to_string(s.lastNo) + "/" + std::to_string(s.parcelCount) + "/" + s.badName;
        auto reader = SimaReader::fromFile(file);
        SimaRecord r;
        while (reader.next(r)) {
            summary += ";" + r.code;
            for (size_t i = 1; i <= r.fields.size(); ++i)
                summary += "," + r.field(i) + "=" + text::writeNumber(r.number(i));
        }
        return summary;
    });
}

TEST(ExchangeHostileInputTest, CsvPointFileReadsOrRaises)
{
    TempFolder folder;
    const std::string good = text::toCp932("境界1          ,  -12345.678,   98765.432,   12.345,\r\n"
                                           "K3             ,       1.500,       2.500,    3.500,\r\n");
    const auto file = folder / "p.csv";
    expectTextReaderSound(file, good, [&] {
        std::string summary;
        for (const auto& r : csvRecords(readCsvLines(file), 1, 99999, true, 3))
            summary += r.Name + "," + text::writeNumber(r.X) + "," + text::writeNumber(r.Y) + "," +
                       text::writeNumber(r.H) + ";";
        return summary;
    });
}

TEST(ExchangeHostileInputTest, ResultNumericDataReadsOrRaises)
{
    TempFolder folder;
    const std::string good = text::toCp932("Z00,基準点成果数値データ,\r\nA01,1,T1,36.0000,139.5000,100.5,200.25,9,12.3456,\r\n"
                                           "A01,2,T2,36.0000,139.5000,0,0,9,1,\r\n");
    const auto file = folder / "seika.txt";
    expectTextReaderSound(file, good, [&] {
        std::string summary;
        for (const auto& p : readNumericPoints(file, 9)) {
            const auto r = numericPointRecord(p, 9);
            summary += r.Name + "," + text::writeNumber(r.X) + "," + text::writeNumber(r.Y) + ";";
        }
        return summary;
    });
}

}  // namespace
}  // namespace zv::exchange
