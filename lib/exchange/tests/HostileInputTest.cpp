// The exchange files against damaged files: each reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include "exchange/CsvPointFile.h"
#include "exchange/ResultNumericData.h"
#include "exchange/SimaFile.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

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
    const auto read = [&] {
        const auto s = scanSimaFile(file);
        std::string summary = std::to_string(s.pointCount) + "/" + std::to_string(s.firstNo) + "/" +
                              std::to_string(s.lastNo) + "/" + std::to_string(s.parcelCount) + "/" + s.badName;
        auto reader = SimaReader::fromFile(file);
        SimaRecord r;
        while (reader.next(r)) {
            summary += ";" + r.code;
            for (size_t i = 1; i <= r.fields.size(); ++i)
                summary += "," + r.field(i);
            if (r.code == "A01")
                for (size_t i = 3; i <= 5; ++i)
                    summary += "=" + text::writeNumber(r.number(i));
        }
        return summary;
    };
    expectTextReaderSound(file, good, read, true);
    // The height is optional: an A01 row cut before it reads with height 0, as the layout
    // has it (the account shows the 0).
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, "D99", {"row cut before its last number"});
}

TEST(ExchangeHostileInputTest, CsvPointFileReadsOrRaises)
{
    TempFolder folder;
    const std::string good = text::toCp932("境界1          ,  -12345.678,   98765.432,   12.345,\r\n"
                                           "K3             ,       1.500,       2.500,    3.500,\r\n");
    const auto file = folder / "p.csv";
    const auto read = [&] {
        std::string summary;
        for (const auto& r : csvRecords(readCsvLines(file), 1, 99999, true, 3, "p.csv"))
            summary += r.Name + "," + text::writeNumber(r.X) + "," + text::writeNumber(r.Y) + "," +
                       text::writeNumber(r.H) + ";";
        return summary;
    };
    expectTextReaderSound(file, good, read, true);
    // The file has no head: a line more after the first is one point more. A row cut just
    // before its height keeps the comma before it: it is the row of a spreadsheet whose
    // height cell is empty, which reads as height 0.
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, {},
                                                    {"one extra line after the first", "row cut before its last number"});
}

TEST(ExchangeHostileInputTest, ResultNumericDataReadsOrRaises)
{
    TempFolder folder;
    const std::string good = text::toCp932("Z00,基準点成果数値データ,\r\nA01,1,T1,36.0000,139.5000,100.5,200.25,9,12.3456,\r\n"
                                           "A01,2,T2,36.0000,139.5000,0,0,9,1,\r\n");
    const auto file = folder / "seika.txt";
    const auto read = [&] {
        std::string summary;
        for (const auto& p : readNumericPoints(file, 9)) {
            const auto r = numericPointRecord(p, 9);
            summary += r.Name + "," + text::writeNumber(p.latitude) + "," + text::writeNumber(p.longitude) + "," +
                       text::writeNumber(r.X) + "," + text::writeNumber(r.Y) + "," + text::writeNumber(p.H) + ";";
        }
        return summary;
    };
    expectTextReaderSound(file, good, read, true);
    // A line more after the first is one point more: the file has no count of its points.
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, {}, {"one extra line after the first"});
}

// A latitude or longitude of a result numeric data file that the angle conversion
// cannot hold (40 000°: it holds the degrees in a 16-bit integer) is refused naming the
// file and the line, never left to raise the bare overflow when the point is projected;
// a sound one reads as written.
TEST(ExchangeHostileInputTest, PackedLatitudesAndLongitudesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto file = folder / "seika.txt";
    const struct {
        bool latitude;   // the angle stands in the latitude, else the longitude
    } places[] = {{true}, {false}};
    for (const auto& p : places) {
        for (const char* angle : {"36.0000", "-139.5000", "40000.0000", "-40000.0000", "32768"}) {
            SCOPED_TRACE(std::string(angle) + (p.latitude ? " / latitude" : " / longitude"));
            const std::string B = p.latitude ? angle : "36.0000", L = p.latitude ? "139.5000" : angle;
            testing_support::putBytes(file, text::toCp932("Z00,基準点成果数値データ,\r\nA01,1,T1,36.0000,139.5000,100.5,200.25,9,1,\r\n"
                                                          "A01,2,T2," + B + "," + L + ",0,0,9,1,\r\n"));
            const auto read = [&] {
                const auto points = readNumericPoints(file, 9);
                return p.latitude ? points.at(1).latitude : points.at(1).longitude;
            };
            if (std::fabs(std::stod(angle)) < 360) {
                EXPECT_EQ(read(), std::stod(angle));
                continue;
            }
            testing_support::expectRefusedNamingLine(read, "seika.txt", 3, "が角度の範囲を超えています");
        }
    }
}

// Outside files the legacy readers took silently: each is refused with a message that
// names the file (or record) and the line, and nothing is written.
TEST(ExchangeHostileInputTest, NonFiniteNumbersAndBinaryFilesAreRefusedByLine)
{
    TempFolder folder;
    const auto csv = [&](const std::filesystem::path& file) {
        csvRecords(readCsvLines(file), 1, 99999, true, 3, file.filename().string());
        return std::string();
    };
    const auto sima = [&](const std::filesystem::path& file) {
        auto reader = SimaReader::fromFile(file);
        SimaRecord r;
        while (reader.next(r))
            if (r.code == "A01")
                for (size_t i = 3; i <= 5; ++i)
                    r.number(i);
        return std::string();
    };
    const std::string binary = testing_support::binaryGarbage();
    const std::string simaHead = "A00,\r\nA01,    1, A              ,          1.000,          2.000,     3.000,\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::function<std::string(const std::filesystem::path&)> read;
        const char* message;
    };
    const Case cases[] = {
        {"p.csv", binary, csv, "p.csv の 1 行目"},
        {"p.csv", "K1,1.5,2.5,3.5,\r\nK2,NaN,2.5,3.5,\r\n", csv, "p.csv の 2 行目"},
        {"p.csv", "K1,1.5,2.5,3.5,\r\nK2,1.5,2.5,3.5,\r\nK3,1.5, -inf,3.5,\r\n", csv, "p.csv の 3 行目"},
        {"p.csv", "K1,1.5,2.5,Infinity,\r\n", csv, "p.csv の 1 行目"},
        {"d.sim", simaHead + "A01,    2, B              ,            NaN,          2.000,     3.000,\r\n", sima,
         "d.sim の 3 行目"},
        {"d.sim", simaHead + "A01,    7, B              ,          1.000,          2.000,       inf,\r\n", sima,
         "d.sim の 3 行目"},
    };
    for (const auto& c : cases) {
        const auto file = folder / c.name;
        SCOPED_TRACE(std::string(c.name) + " / " + c.message);
        testing_support::putBytes(file, c.bytes);
        try {
            c.read(file);
            ADD_FAILURE() << "accepted";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_NE(e.description().find(c.message), std::string::npos) << e.description();
        }
    }
    // The names and numbers of an ordinary file still read, a name "Inf" among them.
    testing_support::putBytes(folder / "p.csv", "Inf,1.5,2.5,3.5,\r\nNaN,-1,2,0,\r\n");
    const auto records = csvRecords(readCsvLines(folder / "p.csv"), 1, 99999, true, 3, "p.csv");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "Inf");
    EXPECT_EQ(records[1].X, -1);
}

}  // namespace
}  // namespace zv::exchange
