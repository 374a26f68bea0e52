// The readers of this library against damaged files: each reads what is there or
// raises RuntimeError, and never crashes, hangs or writes.
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ProfileFieldBook.h"
#include "fieldbook/RadialFieldBook.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "fieldbook/SectionFieldBook.h"
#include "HostileFiles.h"
#include "ReaderFixtures.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(FieldbookHostileInputTest, ResultAndStationReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    const std::string siteFolder = folder.path().string() + "/";
    const std::string good = text::toCp932("\"Ｐ１\",100.5,-20.25,8888.888\r\n\"T2\",1,2,3\r\n");
    auto summary = [](const std::vector<RadialPoint>& points) {
        std::string s;
        for (const auto& p : points)
            s += p.name + "/" + text::writeNumber(p.X) + "/" + text::writeNumber(p.Y) + "/" + text::writeNumber(p.H) + ";";
        return s;
    };
    // Files of points without a head: a line more after the first is one point more.
    for (const auto& [file, read] : {std::pair{kRadialobsResultFile, &readRadialobsResults},
                                     std::pair{kRadialobsStationFile, &readRadialobsStations}}) {
        const auto account = [&, read = read] { return summary(read(siteFolder)); };
        expectTextReaderSound(folder / file, good, account, true);
        testing_support::expectRowsRefusedNamingTheLine(folder / file, good, account, {}, {"one extra line after the first"});
    }
}

TEST(FieldbookHostileInputTest, ObservationDataReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    std::string good;
    auto lines = radialobsTitleLines("作業", "標　高　点");
    for (const std::string& l : {radialobsStationLine(1, "A", 1.5), radialobsColumnLine(2),
                                 radialobsSightLine(3, "B", "0.0000", "0.0000", "1.500", "100.000", ""),
                                 radialobsSightLine(4, "P", "35.0423", "-1.3000", "1.500", "12.000", "m"),
                                 radialobsEndLine(5)})
        lines.push_back(l);
    for (const auto& l : lines)
        good += text::toCp932(l) + "\r\n";
    const auto read = [&] {
        const auto data = readRadialobsData(folder.path());
        std::string s = data.title + ";";
        for (const auto& st : data.stations) {
            s += st.name + "/" + text::writeNumber(st.i) + "/" + std::to_string(st.sightCount) + "/" + st.backsight.name +
                 text::writeNumber(st.backsight.S) + ":";
            for (const auto& p : st.sights)
                s += p.name + "/" + text::writeNumber(p.h) + "/" + text::writeNumber(p.alpha) + "/" +
                     text::writeNumber(p.f) + "/" + text::writeNumber(p.S) + "/" + p.memo + ",";
        }
        return s;
    };
    expectTextReaderSound(folder / kRadialobsDataFile, good, read, true);
    testing_support::expectRowsRefusedNamingTheLine(folder / kRadialobsDataFile, good, read);
    // The head the calculation window shows reads the title and counts the lines: it
    // reads no row's items, so no row check; a title with control bytes is refused.
    const auto head = [&] {
        const auto h = readRadialobsDataHead(folder.path());
        return h.title + "/" + std::to_string(h.lineCount);
    };
    // The count takes the empty lines at the end as lines: it is the progress bar's length.
    expectTextReaderSound(folder / kRadialobsDataFile, good, head, false, true);
    std::string controlTitle = good;
    size_t third = 0;
    for (int i = 0; i < 2; ++i)
        third = controlTitle.find("\r\n", third) + 2;
    controlTitle.insert(third + 10, "\x01\x1b");
    testing_support::putBytes(folder / kRadialobsDataFile, controlTitle);
    testing_support::expectRefusedNamingLine(head, kRadialobsDataFile, 3, "");
}

// Packed angles as a book or data file may hold them, and what each one's row is refused
// for (nullptr: it reads as written). 40 000° is past the angle conversion's 16-bit
// degrees; minutes or seconds of 60 are no angle, which the conversion would carry on.
const struct {
    const char* angle;
    const char* refusal;
} kPackedAngles[] = {{"359.5959", nullptr},
                     {"-89.5959", nullptr},
                     {"40000.0000", "が角度の範囲を超えています"},
                     {"-40000.0000", "が角度の範囲を超えています"},
                     {"32768", "が角度の範囲を超えています"},
                     {"35.6520", "の分か秒が 60 以上です"},
                     {"-12.3060", "の分か秒が 60 以上です"}};

// A packed angle of a radial observation the angle conversion cannot hold (40 000°: its
// degrees are a 16-bit integer) or with minutes or seconds of 60 is refused naming the file
// and the line, never left to raise the bare overflow when the station is computed or
// carried into the next degree; a sound angle reads as written.
TEST(FieldbookHostileInputTest, RadialAnglesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto file = folder.path() / kRadialobsDataFile;
    const auto withAngle = [](const std::string& backsightH, const std::string& sightAlpha) {
        return std::vector<std::string>{
            "       ※※  header", "w", "t", "    0,", "    1, A         ,     1.500,", "    2, col",
            "    3, B         ," + backsightH + ",    0.0000,    1.500,   100.000,           ,",
            "    4, P         ,   35.0423," + sightAlpha + ",    1.500,    12.000, m         ,",
            "    5,           ,          ,          ,         ,          ,           ,"};
    };
    const struct {
        bool backsight;   // the angle stands in the backsight's horizontal angle, else the sight's vertical
        size_t line;
    } places[] = {{true, 7}, {false, 8}};
    for (const auto& p : places) {
        for (const auto& [angle, refusal] : kPackedAngles) {
            SCOPED_TRACE(std::string(angle) + " / line " + std::to_string(p.line));
            const std::vector<std::string> lines =
                p.backsight ? withAngle(angle, "   -1.3000") : withAngle("    0.0000", angle);
            std::string bytes;
            for (const auto& l : lines)
                bytes += l + "\r\n";
            testing_support::putBytes(file, text::toCp932(bytes));
            const auto read = [&] {
                const auto block = readRadialobsData(folder.path()).stations.at(0);
                return p.backsight ? block.backsight.h : block.sights.at(0).alpha;
            };
            if (refusal)
                testing_support::expectRefusedNamingLine(read, kRadialobsDataFile, p.line, refusal);
            else
                EXPECT_EQ(read(), std::stod(angle));
        }
    }
}

// Every field-book grammar takes its packed angles through the check of the angle
// conversion: a reading of 40 000° (the conversion holds the degrees in a 16-bit integer)
// or one with minutes or seconds of 60 is refused naming the book and its line, never left
// to raise the bare overflow where the sight is reduced or its observation file computed,
// or read as the next degree; a sound reading reads as written.
TEST(FieldbookHostileInputTest, FieldBookAnglesBeyondTheConversionAreRefusedNamingBookAndLine)
{
    using testing::at;
    using testing::deg;
    using testing::lines;
    using Read = std::function<double(const std::string& raw, const char* file)>;
    // The angle as the book writes it: packed as it stands, in the SDR's field of eight
    // characters, or the Topcon's DDDMMSS digits.
    enum class Spelling { Packed, Sdr, Topcon };
    const auto spell = [](Spelling how, const std::string& packed) {
        if (how == Spelling::Topcon)
            return std::to_string(std::llround(std::stod(packed) * 10000));
        if (how == Spelling::Sdr)
            return text::fun_Str_Format::Str_Format(packed.substr(0, std::min<size_t>(packed.size(), 8)), 8, 1);
        return packed;
    };
    const auto control = [](const char* model) -> Read {
        return [model](const std::string& raw, const char* file) {
            StationObservations st;
            bool open = false;
            double h = NAN;
            recordReaderFor(model)(raw, st, [&](StationObservations& s) { h = s.HzR[1][2]; }, open, file);
            return h;
        };
    };
    const auto radial = [](const char* model, bool vertical) -> Read {
        return [model, vertical](const std::string& raw, const char* file) {
            RadialFieldStation st;
            applyRadialPresets(model, st);
            double a = NAN;
            radialReaderFor(model)(raw, st, [&](RadialFieldStation& s) {
                if (std::isnan(a) && s.n >= 1)
                    a = vertical ? s.sight(1).vertical : s.sight(1).horizontal;
            }, file);
            return a;
        };
    };
    const auto section = [](const char* model, bool vertical) -> Read {
        return [model, vertical](const std::string& raw, const char* file) {
            SectionFieldValues v;
            double a = NAN;
            const SectionFieldSink sink{[](const SectionFieldValues&) {}, [&](const SectionShot&) {
                                            if (std::isnan(a))
                                                a = vertical ? v.vertical : v.horizontal;
                                        }};
            sectionReaderFor(model)(raw, v, sink, file);
            return a;
        };
    };
    const auto profile = [](const char* model) -> Read {
        return [model](const std::string& raw, const char* file) {
            ProfileFieldValues v;
            double a = NAN;
            const ProfileFieldSink sink{[](const ProfileFieldValues&) {}, [&](const ProfileFieldValues& s) {
                                            if (std::isnan(a))
                                                a = text::Val(s.horizontalText);
                                        }};
            profileReaderFor(model)(raw, v, sink, file);
            return a;
        };
    };
    const auto sdrObservation = [](const std::string& h) {
        return at(at(at(at(at(at("D27", 6, "  1"), 12, "P1      "), 27, "  1.600"), 37, h), 48, " 90.3000"), 59, " 123.456");
    };
    auto controlSd = testing::sdHeader();
    for (const auto& rows : {testing::sdSetOne(), testing::sdSetTwo()})
        controlSd.insert(controlSd.end(), rows.begin(), rows.end());
    controlSd.push_back("D10SC,x,3,x,0,x");
    controlSd.push_back("E10SC,x");
    controlSd[9] = "E00SC,x,P2,R,@,90.1510,200.100,1.700";
    auto controlApa = testing::apaHeader();
    controlApa.push_back("E,0,");
    for (const auto& r : testing::apaSetOne())
        controlApa.push_back(r);
    controlApa.push_back("Z");
    controlApa[6] = "F,P2,,1.700,r1,@,90.1510,200.100,200.101,x";
    auto controlTopcon = testing::topconStation();
    controlTopcon[18] = "a @";
    auto controlSdr = testing::sdrHeader();
    for (const auto& r : testing::sdrSetOne())
        controlSdr.push_back(r);
    controlSdr.push_back("D1");
    controlSdr[10] = testing::sdrObs("R1", ' ', "P2", "1.700", "@", "90.1510", "200.100");
    auto controlGd = testing::gdHeader();
    for (const auto& r : testing::gdSetOne())
        controlGd.push_back(r);
    controlGd.push_back("2=S2");
    controlGd[27] = "7=@";
    // Values kept in decimal degrees (the station models) or packed (the section working
    // record, the profile's measurement text).
    const struct {
        const char* name;
        std::vector<std::string> book;   // "@" marks where the angle goes
        size_t line;
        Spelling spelling;
        bool degrees;
        Read read;
    } cases[] = {
        {"APA traverse book", controlApa, 7, Spelling::Packed, true, control("標準ﾌｫｰﾏｯﾄ(APA)")},
        {"Topcon traverse book", controlTopcon, 19, Spelling::Topcon, true, control("ﾄﾌﾟｺﾝ GTS-700")},
        {"SDR7 traverse book", controlSdr, 11, Spelling::Sdr, true, control("ｿｷｱ SDR7(SDR3P)")},
        {"SD traverse book", controlSd, 10, Spelling::Packed, true, control("ｿｷｱ POWER SET(SD_format)")},
        {"Geodimeter traverse book", controlGd, 28, Spelling::Packed, true, control("ｼﾞｵｼﾞﾒｰﾀｰ 600")},
        {"APA radial book", {"D,S1,,1.500,0,x,09:00,10:00,", "E,0,", "F,P1,,1.6,x,0.0000,@,123.456,123.458,", "Z,"}, 3,
         Spelling::Packed, true, radial("標準ﾌｫｰﾏｯﾄ(APA)", true)},
        {"SDR7 radial book", {at(at("K01", 12, "S1      "), 26, "   1.500"), sdrObservation("@"), "D00"}, 2,
         Spelling::Sdr, true, radial("ｿｷｱ SDR7(SDR3P)", false)},
        {"SD radial book", {"C00TP,S1,b,c,d,1.500,f", "E00TP,S1,P1,x,@,90.3000,123.456,1.600,m1,x", "D00TP,x"}, 2,
         Spelling::Packed, true, radial("ｿｷｱ POWER SET(SD_format)", false)},
        {"Geodimeter radial book",
         {"2=S1", "3=1.5", "52=9.00", "52=9.30", "5=P1", "92=R1001", "7=10.0000", "8=@", "9=12.345", "93=", "2=S2"}, 8,
         Spelling::Packed, true, radial("ｼﾞｵｼﾞﾒｰﾀｰ 600", true)},
        {"Topcon section book",
         {"!!No.1", "!!2026/04/01", "!*`K1", "!,`1.5", "t'x", "!.`X", "!?@", "!?90.0000", "!?12.000", "!?`1.5", "!?`CO"},
         7, Spelling::Packed, false, section("ﾄﾌﾟｺﾝ Fc-5", false)},
        {"SDR7 section book",
         {at("K08", 12, "No.1"), "K09", at(at("K01", 12, "K1      "), 26, "   1.500"),
          at(at(at(at(at("D27", 12, "A1      "), 27, "  1.600"), 37, " 45.0000"), 48, "@"), 59, "  12.345")},
         4, Spelling::Sdr, false, section("ｿｷｱ SDR7(SDR3P)", true)},
        {"SD section book",
         {"C00TP,K1,b,c,d,1.500,No.1", "D00TP,a,b,c,d", "E00TP,K1,A1,x,@,90.0000,12.345,1.600,CO,x"}, 3,
         Spelling::Packed, false, section("ｿｷｱ POWER SET(SD_format)", false)},
        {"APA section book", {"D,K1,0.150,1.500,", "E,", "F,A1,CO,1.600,,@,90.0000,12.345,"}, 3, Spelling::Packed,
         false, section("標準ﾌｫｰﾏｯﾄ(APA)", false)},
        {"Geodimeter section book",
         {"2=K1", "3=1.5", "91=0000002", "52=9.00", "52=9.30", "5=B", "7=0", "9=10", "93=", "5=A1", "7=45.0000", "8=@",
          "9=12.345", "93="},
         12, Spelling::Packed, false, section("ｼﾞｵｼﾞﾒｰﾀｰ 600", true)},
        {"SDR7 profile book",
         {at("J01", 12, "No.5"), at("K01", 12, "BM1"), "K09",
          at(at(at(at(at("D27", 12, "No.0    "), 27, "  1.500"), 37, "@"), 48, " 90.1020"), 59, "  10.000")},
         4, Spelling::Sdr, false, profile("ｿｷｱ SDR7(SDR3P)")},
        {"SD profile book",
         {"B00NM,No.1", "C00TP,BM1,b,c,d,e,f", "D00TP,a,b,c,d", "E00TP,BM1,No.0,x,@,90.1020,25.000,1.500,0.30,x"}, 4,
         Spelling::Packed, false, profile("ｿｷｱ POWER SET(SD_format)")},
        {"APA profile book", {"D,BM1,", "E,", "F,No.0,0.30,1.5,,@,90.0,25.0,"}, 3, Spelling::Packed, false,
         profile("標準ﾌｫｰﾏｯﾄ(APA)")},
    };
    for (const auto& c : cases) {
        for (const auto& [angle, refusal] : kPackedAngles) {
            SCOPED_TRACE(std::string(c.name) + " / " + angle);
            const std::string spelled = spell(c.spelling, angle);
            std::vector<std::string> book = c.book;
            // A fixed-column field is eight characters wide: its "@" stands in blanks.
            book[c.line - 1].replace(book[c.line - 1].find('@'), c.spelling == Spelling::Sdr ? 8 : 1, spelled);
            const std::string raw = text::toCp932(lines(book));
            if (!refusal) {
                const double packed = c.spelling == Spelling::Topcon ? std::stod(spelled) / 10000 : std::stod(spelled);
                EXPECT_DOUBLE_EQ(c.read(raw, "Book.dat"), c.degrees ? deg(packed) : packed);
                continue;
            }
            testing_support::expectRefusedNamingLine([&] { c.read(raw, "Book.dat"); }, "Book.dat", c.line, refusal);
        }
    }
    // The slope distance of the other SDR books is its field's whole number too: one with
    // two points, or running on past the field's last column into the blank before the
    // next, once read as the digits the field held, is refused naming the line.
    for (const auto& c : cases) {
        if (c.spelling != Spelling::Sdr || std::string(c.name) == "SDR7 traverse book")
            continue;
        for (const char* distance : {"   7.8.9", "123.456.9", " 123.456x", "  1.2.3 ", "   12.345.6"}) {
            SCOPED_TRACE(std::string(c.name) + " / " + distance);
            std::vector<std::string> book = c.book;
            std::string& row = book[c.line - 1];
            row.replace(row.find('@'), 8, spell(Spelling::Sdr, "45.0000"));
            row = row.substr(0, 58) + distance;
            testing_support::expectRefusedNamingLine([&] { c.read(text::toCp932(lines(book)), "Book.dat"); }, "Book.dat",
                                                     c.line, "");
        }
    }
}

TEST(FieldbookHostileInputTest, RawFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using namespace testing;
    TempFolder folder;
    auto withLines = [](std::vector<std::string> a, const std::vector<std::string>& b, const std::string& last) {
        a.insert(a.end(), b.begin(), b.end());
        a.push_back(last);
        return lines(a);
    };
    auto sd = sdSetOne();
    for (auto& r : sdSetTwo())
        sd.push_back(r);
    sd.push_back("D10SC,x,3,x,0,x");
    const struct {
        const char* model;
        const char* file;
        std::string good;
        bool rowAware = false;
        std::string endMarker = {};
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apaOneSet(), true, "Z"},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", lines(topconStation()), true, "s "},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", withLines(sdrHeader(), sdrSetOne(), "D1"), true, "D1"},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", withLines(sdHeader(), sd, "E10SC,x"), true, "E10SC"},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", withLines(gdHeader(), gdSetOne(), "2=S2"), true, "2=S2"},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        const auto account = [&] {
            std::string summary;
            readRawFile(r.model, file, [&](StationObservations& st) {
                summary += st.StationName + "/" + text::writeNumber(st.InstrumentHeight) + "/" +
                           std::to_string(st.PressureUnit) + "/" + std::to_string(st.DirectionCount) + ":";
                for (int d = 1; d <= st.DirectionCount && d <= kMaxDirections; ++d) {
                    const auto x = static_cast<size_t>(d);
                    for (double v : {st.TargetHeight[x], st.HzR[1][x], st.HzL[1][x], st.VzR[1][x], st.VzL[1][x],
                                     st.DistR[1][x], st.DistR[2][x], st.DistL[1][x], st.DistL[2][x], st.HzR[2][x],
                                     st.HzL[2][x]})
                        summary += text::writeNumber(v) + ",";
                    summary += st.SightName[x] + ";";
                }
            });
            return summary;
        };
        expectTextReaderSound(file, text::toCp932(r.good), account, true);
        // The comma books read row by row: a record cut short, a number with letters
        // after it, a book cut inside a record or before its end record is refused
        // naming the book and the line. One line more after the first repeats a header
        // record, which reads as the same station.
        if (r.rowAware)
            testing_support::expectRowsRefusedNamingTheLine(file, text::toCp932(r.good), account, r.endMarker);
        // Control bytes in a record of the second line (a name stored as "??K1"
        // otherwise) are refused naming the file and that line.
        std::string damaged = text::toCp932(r.good);
        damaged.insert(damaged.find('\n') + 3, "\x01\x1b");
        testing_support::putBytes(file, damaged);
        testing_support::expectRefusedNamingLine([&] { readRawFile(r.model, file, [](StationObservations&) {}); },
                                                 r.file, 2, "");
    }
}

// A row of a field book short of an item the layout needs is refused naming the book
// and that line, never read as 0: the Topcon target height on the line after its sight
// name (empty, with letters after it, "NaN", or missing so that the time line takes its
// place), and the SDR7 observation record cut before its slope distance or with a
// distance "NaN" (the set's turning record, used as soon as it is read, among them).
TEST(FieldbookHostileInputTest, FieldBookRowShortOfAnItemIsRefusedNamingTheLine)
{
    using namespace testing;
    TempFolder folder;
    auto sdr = sdrHeader();
    for (const auto& r : sdrSetOne())
        sdr.push_back(r);
    sdr.push_back("D1");
    const std::string sdrNaN = sdrObs("L1", ' ', "P2", "1.700", "225.3025", "269.4450", "NaN");
    auto gd = gdHeader();
    for (const auto& r : gdSetOne())
        gd.push_back(r);
    gd.push_back("2=S2");
    auto apa = apaHeader();
    apa.push_back("E,0,");
    for (const auto& r : apaSetOne())
        apa.push_back(r);
    apa.push_back("Z");
    auto sd = sdHeader();
    for (const auto& r : sdSetOne())
        sd.push_back(r);
    for (const auto& r : sdSetTwo())
        sd.push_back(r);
    sd.push_back("D10SC,x,3,x,0,x");
    sd.push_back("E10SC,x");
    const struct {
        const char* name;
        const char* model;
        const char* file;
        std::vector<std::string> book;
        size_t index;                 // of the line changed
        std::optional<std::string> replacement;  // none: the line is removed
        size_t refusedLine;
    } cases[] = {
        {"Topcon empty height", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 8, "r ", 9},
        {"Topcon height with letters after it", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 10, "r 1.7x", 11},
        {"Topcon height NaN", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 8, "r NaN", 9},
        {"Topcon height line missing", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 10, std::nullopt, 11},
        {"SDR7 first record cut before its distance", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdr[9].substr(0, 57), 10},
        {"SDR7 turning record with distance NaN", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 11, sdrNaN, 12},
        {"SDR7 last record cut before its distance", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 12,
         sdr[12].substr(0, 58), 13},
        {"Topcon instrument height NaN", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 5, "!,x`NaN", 6},
        {"Topcon set reading empty", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 15, "a ", 16},
        {"Topcon set reading NaN", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 19, "a NaN", 20},
        {"Topcon set one short of its last distance", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 29,
         std::nullopt, 30},
        {"Topcon set two reading with letters", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 33, "a x", 34},
        {"SDR7 instrument height NaN", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 1,
         at(at(at(at("K01", 12, "S1"), 26, "NaN"), 35, "B=P=C"), 43, ""), 2},
        {"SDR7 book ending before its end record", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 13, std::nullopt, 13},
        {"SDR7 end record where a reverse sighting is due", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 12, std::nullopt,
         13},
        {"Geodimeter instrument height NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 11, "3=NaN", 12},
        {"Geodimeter horizontal reading empty", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 19, "7=", 20},
        {"Geodimeter distance NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 21, "9=NaN", 22},
        // A line cut before its "=" took the label and value of the line before: the
        // vertical angle set again, the second distance read as the first.
        {"Geodimeter distance line cut before its equals sign", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 21, "9", 22},
        {"Geodimeter instrument height with letters", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 11, "3=1.5m", 12},
        {"Geodimeter pressure unit beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 9, "96=1e9", 10},
        {"Geodimeter direction count beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 13, "91=1   1e9",
         14},
        {"Geodimeter label beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", gd, 22, "99999=1", 23},
        {"Geodimeter book ending inside a sighting", "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat",
         std::vector<std::string>(gd.begin(), gd.begin() + 23), 22, std::nullopt, 22},
        // The comma books: a record's fields come from its own row, never from the next.
        {"APA station record cut after its instrument height", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 3,
         "D,S1,,1.500", 4},
        {"APA station record with a height that is no number", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 3,
         "D,S1,,1.5m,0,1   002,09:00,10:00,", 4},
        {"APA sighting without its distance", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 5,
         "F,P1,,1.600,r1,0.0000,85.3000,,123.457,x", 6},
        {"APA sighting cut after its angles", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 7, "F,P2,,1.700,l1,225.3025,", 8},
        {"APA sighting with letters after its height", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 6,
         "F,P2,,1.7x,r1,45.3020,90.1510,200.100,200.101,x", 7},
        {"APA set record with a flag that is no number", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 4, "E,x,", 5},
        {"APA book ending inside the set", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 9, std::nullopt, 9},
        {"SD station record cut before its instrument height", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 2,
         "C00SC,S1,a,b,c", 3},
        {"SD first observation cut before its distance", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 8,
         "E00SC,x,P1,R,0.0000,85.3000", 9},
        {"SD observation with a distance NaN", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 10,
         "E00SC,x,P2,L,225.3025,269.4450,NaN,1.700", 11},
        {"SD set header cut before its flag", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 12, "D10SC,x,2,x", 13},
        {"SD later observation without its reading", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 14,
         "E00SC,x,P2,L,,0,200.104,1.700", 15},
        {"SD eccentric code beyond the integers", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 7,
         "C30NM,0,2,x,1e9,0,0,0,0,0", 8},
        {"SD pressure NaN", "ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", sd, 3, "C10NM,NaN,15,x,12", 4},
        {"Topcon pressure NaN", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 3, "t)NaN", 4},
        {"Topcon set count that is no number", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 12,
         "cnt        x2", 13},
        {"SDR7 instrument height cut inside its field", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 1, sdr[1].substr(0, 29),
         2},
        {"APA direction count beyond the integers", "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa, 3,
         "D,S1,,1.500,0,1   1e9,09:00,10:00,", 4},
        // A slope distance that is no whole number was read by its leading part (7.8,
        // 1.2) or as 0; one running past its field's last column by the digits the
        // field held.
        {"SDR7 distance with two points", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "7.8.9"), 10},
        {"SDR7 distance 1.2.3", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "1.2.3"), 10},
        {"SDR7 distance with a decimal comma in quotes", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "\"7,5\""), 10},
        {"SDR7 distance in full-width digits", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "１２３．４５６"), 10},
        {"SDR7 distance running past its field", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "123.456.9"), 10},
        {"SDR7 distance with a letter past its field", "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", sdr, 9,
         sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "  123.456x"), 10},
        {"Topcon instrument height with two points", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 5,
         "!,x`1.5.0", 6},
        {"Topcon instrument height with a tab after it", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(), 5,
         "!,x`1.500\t", 6},
        {"Topcon instrument height record whose comma became a tab", "ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topconStation(),
         5, "!\tx`1.500", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / c.file;
        auto book = c.book;
        if (c.replacement)
            book[c.index] = *c.replacement;
        else
            book.erase(book.begin() + static_cast<std::ptrdiff_t>(c.index));
        testing_support::putBytes(file, text::toCp932(lines(book)));
        int stations = 0;
        testing_support::expectRefusedNamingLine(
            [&] { readRawFile(c.model, file, [&](StationObservations&) { ++stations; }); }, c.file,
            c.refusedLine, "");
        EXPECT_EQ(stations, 0);
    }
    // The sound books keep their heights and distances.
    const struct {
        const char* model;
        std::vector<std::string> book;
        double faceLDistance;
    } sound[] = {{"ﾄﾌﾟｺﾝ GTS-700", topconStation(), 200.101}, {"ｿｷｱ SDR7(SDR3P)", sdr, 200.102}};
    for (const auto& [model, book, faceL] : sound) {
        SCOPED_TRACE(model);
        testing_support::putBytes(folder / "book.dat", text::toCp932(lines(book)));
        std::vector<double> read;
        readRawFile(model, folder / "book.dat", [&](StationObservations& st) {
            read = {st.TargetHeight[1], st.TargetHeight[2], st.DistR[1][1], st.DistR[2][2]};
        });
        EXPECT_EQ(read, (std::vector<double>{1.6, 1.7, 123.456, faceL}));
    }
}

TEST(FieldbookHostileInputTest, RadialFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using testing::at;
    using testing::lines;
    TempFolder folder;
    const std::string sdrSight =
        at(at(at(at(at(at("D27", 6, "  1"), 12, "P1      "), 27, "  1.600"), 37, " 10.0000"), 48, " 90.3000"), 59, " 123.456");
    const struct {
        const char* model;
        const char* file;
        std::string good;
        bool rowAware = false;   // read row by row: the row damage is refused naming the line
        std::string endMarker = {};
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_RadialobsData.dat",
         lines({"B,x,GF-300,1,OBS,2026.04.01,", "D,S1,,1.500,0,x,09:00,10:00,", "E,0,",
                "F,P1,,1.6,x,0.0000,90.3000,123.456,123.458,", "F,P2,,1.6,x,45.3020,85.0000,20.1,0,", "Z,"}),
         true, "Z,"},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_RadialobsData.dat",
         lines({"!*`S1", "!,`1.5", "t'09:00", "!.`P1", " ? 00012345 0903000 0453020", "tv10:00", "t (", "t'11:00", "x",
                "x", "r `P2", "z 0100000", "z00900000", "z@00010000", "y@00010002", " ", "t'11:30"}),
         // The sights' blank closing line is followed by the end-time line of the station.
         true, "t'11:30"},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_RadialobsData.dat",
         lines({at(at("K01", 12, "S1      "), 26, "   1.500"), sdrSight, "D00"}), true, "D00"},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_RadialobsData.dat",
         lines({"C00TP,S1,b,c,d,1.500,f", "E00TP,S1,P1,x,0.0000,90.3000,123.456,1.600,m1,x",
                "E01TP,S1,P1,123.460,123.462,1.650,m1,x", "D00TP,x"}),
         true, "D00TP"},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_RadialobsData.dat",
         lines({"2=S1", "3=1.5", "52=9.00", "52=9.30", "5=P1", "92=R1001", "7=10.0000", "8=90.3000", "9=12.345", "93=",
                "2=S2"}),
         // A sight's block closes with its label 93.
         true, "93="},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        const auto account = [&] {
            std::string summary;
            readRadialRawFile(r.model, file, [&](RadialFieldStation& st) {
                summary += st.station + "/" + std::to_string(st.n) + "/";
                for (int i = 1; i <= st.n; ++i)
                    summary += st.sight(i).name + ":" + text::writeNumber(st.sight(i).horizontal) + ":" +
                               text::writeNumber(st.sight(i).vertical) + ":" + text::writeNumber(st.sight(i).distance1) +
                               ":" + text::writeNumber(st.sight(i).distance2) + ":" +
                               text::writeNumber(st.sight(i).targetHeight) + ",";
                summary += ";";
            });
            return summary;
        };
        expectTextReaderSound(file, text::toCp932(r.good), account, true);
        if (r.rowAware)
            testing_support::expectRowsRefusedNamingTheLine(file, text::toCp932(r.good), account, r.endMarker);
        std::string damaged = text::toCp932(r.good);
        damaged.insert(damaged.find('\n') + 3, "\x01\x1b");
        testing_support::putBytes(file, damaged);
        testing_support::expectRefusedNamingLine([&] { readRadialRawFile(r.model, file, [](RadialFieldStation&) {}); },
                                                 r.file, 2, "");
    }
}

// The Topcon and Geodimeter radial books: a sight record cut, empty or garbled, a
// value before any sight name, a label line without its "=" or beyond the integers, and
// a book ending inside a station or a sight are refused naming the book and the line,
// and no station is handed over.
TEST(FieldbookHostileInputTest, RadialBookDamageIsRefusedNamingTheLine)
{
    using testing::lines;
    // Layout A (a tagged line a value) and layout B (the tagged sight, then compact ones).
    const std::vector<std::string> topconA = {"!*`S1",  "!,`1.5",  "t'09:00", "!.`P1", "!/`1.6",
                                              " ? 00012345 0903000 0453020", "tv10:00", "!*`S2"};
    const std::vector<std::string> topconB = {"!*`S1",      "!,`1.5",     "t'09:00",   "t (",       "t'09:05",
                                              "x",          "x",          "r `P1",     "r0`1.6",    "z 0100000",
                                              "z00900000",  "z@00010000", "y@00010002", "r!`P2",    "r0`1.7",
                                              "z 0200000",  "z00910000",  "z@00020000", "y@00020002", " ",
                                              "t'11:30"};
    const std::vector<std::string> gd = {"2=S1", "3=1.5", "52=9.00", "52=9.30", "5=P1", "92=R1001", "6=1.6",
                                         "7=10.0000", "8=90.3000", "9=12.345", "93=", "2=S2"};
    auto with = [](std::vector<std::string> book, size_t index, const std::string& line) {
        book[index] = line;
        return book;
    };
    auto cut = [](const std::vector<std::string>& book, size_t count) {
        return std::vector<std::string>(book.begin(), book.begin() + static_cast<std::ptrdiff_t>(count));
    };
    // One sight more than a station holds, in the comma books.
    std::vector<std::string> sdMany = {"C00TP,S1,b,c,d,1.500,f"}, apaMany = {"D,S1,,1.500,0,x,09:00,10:00,", "E,0,"};
    for (int i = 1; i <= kMaxRadialSights + 1; ++i) {
        sdMany.push_back("E00TP,S1,P" + std::to_string(i) + ",x,0.0000,90.3000,10.000,1.600,m,x");
        apaMany.push_back("F,P" + std::to_string(i) + ",,1.6,x,0.0000,90.3000,10.0,0,");
    }
    sdMany.push_back("D00TP,x");
    apaMany.push_back("Z,");
    const struct {
        const char* name;
        const char* model;
        std::vector<std::string> book;
        size_t refusedLine;
    } cases[] = {
        {"Topcon instrument height empty", "ﾄﾌﾟｺﾝ GTS-700", with(topconA, 1, "!,`"), 2},
        {"Topcon pressure NaN", "ﾄﾌﾟｺﾝ GTS-700", with(topconA, 1, "t)NaN"), 2},
        {"Topcon value before any sight name", "ﾄﾌﾟｺﾝ GTS-700", with(topconA, 3, "!-`memo"), 4},
        {"Topcon target height with letters", "ﾄﾌﾟｺﾝ GTS-700", with(topconA, 4, "!/`1.6m"), 5},
        {"Topcon sight cut inside its horizontal angle", "ﾄﾌﾟｺﾝ GTS-700",
         with(topconA, 5, " ? 00012345 0903000 04530"), 6},
        {"Topcon distance with a letter", "ﾄﾌﾟｺﾝ GTS-700", with(topconA, 5, " ? 001x3456 0903000 0453020"), 6},
        {"Topcon book ending after the date record", "ﾄﾌﾟｺﾝ GTS-700", {"!!"}, 1},
        {"Topcon tagged sight's height empty", "ﾄﾌﾟｺﾝ GTS-700", with(topconB, 8, "r0`"), 9},
        {"Topcon compact height NaN", "ﾄﾌﾟｺﾝ GTS-700", with(topconB, 14, "r0`NaN"), 15},
        {"Topcon compact distance cut", "ﾄﾌﾟｺﾝ GTS-700", with(topconB, 17, "z@000200"), 18},
        {"Topcon book ending inside a compact sight", "ﾄﾌﾟｺﾝ GTS-700", cut(topconB, 17), 17},
        {"Topcon book ending before the station's end time", "ﾄﾌﾟｺﾝ GTS-700", cut(topconB, 20), 20},
        {"Geodimeter line cut before its label's equals sign", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 9, "9"), 10},
        {"Geodimeter angle with a letter", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 7, "7=10.00x0"), 8},
        {"Geodimeter target height empty", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 6, "6="), 7},
        {"Geodimeter instrument height NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 1, "3=NaN"), 2},
        {"Geodimeter label beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 8, "80000=1"), 9},
        {"Geodimeter pressure unit beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 1, "96=4e4"), 2},
        {"Geodimeter sight number that is none", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 5, "92=Rxx"), 6},
        {"Geodimeter sight number beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 5, "92=R19e9"), 6},
        {"Geodimeter book ending inside a sight", "ｼﾞｵｼﾞﾒｰﾀｰ 600", cut(gd, 9), 9},
        {"SD station of 1001 sights", "ｿｷｱ POWER SET(SD_format)", sdMany, 1002},
        {"APA station of 1001 sights", "標準ﾌｫｰﾏｯﾄ(APA)", apaMany, 1003},
        {"Geodimeter book ending at the station's first time", "ｼﾞｵｼﾞﾒｰﾀｰ 600", cut(gd, 3), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int stations = 0;
        RadialFieldStation st;
        applyRadialPresets(c.model, st);
        testing_support::expectRefusedNamingLine(
            [&] {
                radialReaderFor(c.model)(text::toCp932(lines(c.book)), st, [&](RadialFieldStation&) { ++stations; },
                                         "RadialobsData.dat");
            },
            "RadialobsData.dat", c.refusedLine, "");
        EXPECT_EQ(stations, 0);
    }
    // The sound books the damage was done to read whole.
    const struct {
        const char* model;
        std::vector<std::string> book;
        std::string account;
    } sound[] = {{"ﾄﾌﾟｺﾝ GTS-700", topconA, "S1:P1/1.6/12.345,"},
                 {"ﾄﾌﾟｺﾝ GTS-700", topconB, "S1:P1/1.6/10,P2/1.7/20,"},
                 {"ｼﾞｵｼﾞﾒｰﾀｰ 600", gd, "S1:P1/1.6/12.345,"}};
    for (const auto& c : sound) {
        SCOPED_TRACE(c.model);
        RadialFieldStation st;
        applyRadialPresets(c.model, st);
        std::string account;
        radialReaderFor(c.model)(text::toCp932(lines(c.book)), st, [&](RadialFieldStation& s) {
            account += s.station + ":";
            for (int i = 1; i <= s.n; ++i)
                account += s.sight(i).name + "/" + text::writeNumber(s.sight(i).targetHeight) + "/" +
                           text::writeNumber(s.sight(i).distance1) + ",";
        }, "RadialobsData.dat");
        EXPECT_EQ(account, c.account);
    }
}

TEST(FieldbookHostileInputTest, SectionFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using testing::at;
    using testing::lines;
    TempFolder folder;
    const std::string d27 = at(at(at(at(at("D27", 12, "A1      "), 27, "  1.600"), 37, " 45.0000"), 48, " 90.0000"), 59,
                               "  12.345");
    const struct {
        const char* model;
        const char* file;
        std::string good;
        bool rowAware = false;   // read row by row: the row damage is refused naming the line
        std::vector<std::string> readsDifferently = {};
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_KOdnData.dat",
         lines({"B,No.1,GF-300,1,OBS,2026/04/01,", "C,1,2,12.5,1013,10,1,", "D,K1,0.150,1.500,", "E,",
                "F,A1,CO,1.600,,45.0000,90.0000,12.345,"}),
         true},
        {"ﾄﾌﾟｺﾝ Fc-5", "Fc_KOdnData.dat",
         lines({"!!No.1", "!!2026/04/01", "t)1013", "!*`K1", "!,`1.5", "t'x", "!.`A1", " ? 00012345 0950423 0450000",
                "!/`1.6", "!-`CO", "!.`X", "!?45.0000", "!?90.0000", "!?12.000", "!?`1.5", "!?`P12.5-0.350"}),
         // The station record takes the line after it as its date, whatever that line is:
         // the repeated date line is read as a second station record, which is the layout's.
         true, {"one extra line after the first"}},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_KOdnData.dat",
         lines({at("K08", 12, "No.1"), "K09", at(at("K01", 12, "K1      "), 26, "   1.500"), d27}),
         // A repeated station-end record is a second station header, as the layout reads it.
         true, {"one extra line after the first"}},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_KOdnData.dat",
         lines({"A00NM,a,b,c,d,001,f", "C00TP,K1,b,c,d,1.500,No.1", "C10NM,1013,12,x,10", "D00TP,a,b,c,d",
                "E00TP,K1,A1,x,45.0000,90.0000,12.345,1.600,CO,x"}),
         true},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_KOdnData.dat",
         lines({"54=No.1", "74=1013", "96=1", "2=K1", "3=1.5", "91=0000002", "52=9.00", "52=9.30", "5=B", "7=0", "9=10",
                "93=", "5=A1", "7=45.0000", "9=12.345", "93="}),
         // The repeated pressure line sets the same pressure again.
         true},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        const auto account = [&] {
            std::string summary;
            SectionFieldValues v;
            const SectionFieldSink sink{[&](const SectionFieldValues& h) { summary += "[" + h.station + "]"; },
                                        [&](const SectionShot& s) {
                                            summary += s.targetName + ":" + s.horizontalText + ":" + s.verticalText + ":" + s.distanceText +
                                                      ":" + text::writeNumber(s.targetHeight) + ";";
                                        }};
            sectionReaderFor(r.model)(text::readBytes(file), v, sink, r.file);
            return summary;
        };
        expectTextReaderSound(file, text::toCp932(r.good), account, true);
        if (r.rowAware)
            testing_support::expectRowsRefusedNamingTheLine(file, text::toCp932(r.good), account, {}, r.readsDifferently);
    }
}

// The Topcon and SDR7 section books: an instrument or target height, a fixed-column
// measurement, a value of the five-line shot or a pile offset cut, empty or garbled is
// refused naming the book and the line, never read as other digits or 0; a book ending
// inside a shot names its last line.
TEST(FieldbookHostileInputTest, SectionBookDamageIsRefusedNamingTheLine)
{
    using testing::at;
    using testing::lines;
    const std::vector<std::string> topcon = {"!!No.1", "!!2026/04/01", "t)1013", "!*`K1", "!,`1.5", "t'x", "!.`A1",
                                             " ? 00012345 0950423 0450000", "!/`1.6", "!-`CO", "!.`X", "!?45.0000",
                                             "!?90.0000", "!?12.000", "!?`1.5", "!?`P12.5-0.350"};
    const std::string k01 = at(at("K01", 12, "K1      "), 26, "   1.500");
    const std::string d27 = at(at(at(at(at("D27", 12, "A1      "), 27, "  1.600"), 37, " 45.0000"), 48, " 90.0000"), 59,
                               "  12.345");
    const std::vector<std::string> sdr = {at("K08", 12, "No.1"), "K09", k01, d27};
    const std::vector<std::string> apa = {"B,No.1,GF-300,1,OBS,2026/04/01,", "C,1,2,12.5,1013,10,1,", "D,K1,0.150,1.500,",
                                          "E,", "F,A1,CO,1.600,,45.0000,90.0000,12.345,"};
    const std::vector<std::string> sd = {"A00NM,a,b,c,d,001,f", "C00TP,K1,b,c,d,1.500,No.1", "C10NM,1013,12,x,10",
                                         "D00TP,a,b,c,d", "E00TP,K1,A1,x,45.0000,90.0000,12.345,1.600,CO,x"};
    const std::vector<std::string> gd = {"54=No.1", "74=1013", "96=1", "2=K1", "3=1.5", "91=0000002", "52=9.00",
                                         "52=9.30", "5=B", "7=0", "9=10", "93=", "5=A1", "7=45.0000", "9=12.345", "93="};
    auto with = [](std::vector<std::string> book, size_t index, const std::string& line) {
        book[index] = line;
        return book;
    };
    const struct {
        const char* name;
        const char* model;
        std::vector<std::string> book;
        size_t refusedLine;
    } cases[] = {
        // A line cut before its "=" would take the label and value of the line before:
        // the angle read again, the distance left 0.
        {"Geodimeter line cut before its label's equals sign", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 14, "9"), 15},
        {"Geodimeter angle with a letter", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 13, "7=45.00x0"), 14},
        {"Geodimeter instrument height empty", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 4, "3="), 5},
        {"Geodimeter distance NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 14, "9=NaN"), 15},
        {"Geodimeter label beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 2, "99999=1"), 3},
        {"Geodimeter pressure unit beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 2, "96=1e9"), 3},
        {"Geodimeter pressure NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 1, "74=NaN"), 2},
        {"Geodimeter observation count beyond the integers", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(gd, 5, "91=00001e9"), 6},
        {"Geodimeter book ending inside an observation", "ｼﾞｵｼﾞﾒｰﾀｰ 600",
         std::vector<std::string>(gd.begin(), gd.begin() + 14), 14},
        {"Geodimeter book ending before the count of observations", "ｼﾞｵｼﾞﾒｰﾀｰ 600",
         std::vector<std::string>(gd.begin(), gd.begin() + 12), 12},
        {"Geodimeter book ending after the set's first time", "ｼﾞｵｼﾞﾒｰﾀｰ 600",
         std::vector<std::string>(gd.begin(), gd.begin() + 7), 7},
        {"Geodimeter pile code NaN", "ｼﾞｵｼﾞﾒｰﾀｰ 600", with(with(gd, 12, "5=P"), 13, "4=NaN"), 14},
        {"Topcon pile without its step number", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 15, "!?`P-0.350"), 16},
        {"Topcon pile without a signed offset", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 15, "!?`P12.5"), 16},
        {"Topcon distance beyond the integers", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 7, " ? 99999345 0950423 0450000"), 8},
        {"Topcon pressure NaN", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 2, "t)NaN"), 3},
        {"APA weather code beyond the integers", "標準ﾌｫｰﾏｯﾄ(APA)", with(apa, 1, "C,1e9,2,12.5,1013,10,1,"), 2},
        {"APA pressure unit that is no number", "標準ﾌｫｰﾏｯﾄ(APA)", with(apa, 1, "C,1,2,12.5,1013,10,x,"), 2},
        {"SD pressure NaN", "ｿｷｱ POWER SET(SD_format)", with(sd, 2, "C10NM,NaN,12,x,10"), 3},
        {"SD weather code beyond the integers", "ｿｷｱ POWER SET(SD_format)", with(sd, 2, "C20NM,1e9,2,OBS"), 3},
        {"Topcon instrument height empty", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 4, "!,`"), 5},
        {"Topcon distance with a letter", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 7, " ? 0001x345 0950423 0450000"), 8},
        {"Topcon sight cut inside its horizontal angle", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 7, " ? 00012345 0950423 04500"), 8},
        {"Topcon target height NaN", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 8, "!/`NaN"), 9},
        {"Topcon five-line shot with its distance empty", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 13, "!?"), 14},
        {"Topcon book ending inside the five-line shot", "ﾄﾌﾟｺﾝ Fc-5",
         std::vector<std::string>(topcon.begin(), topcon.begin() + 14), 14},
        {"Topcon pile offset with a letter", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 15, "!?`P12.5-0.35x"), 16},
        {"SDR7 instrument height cut", "ｿｷｱ SDR7(SDR3P)", with(sdr, 2, k01.substr(0, 30)), 3},
        {"SDR7 shot cut inside its distance", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, d27.substr(0, 62)), 4},
        {"SDR7 target height NaN", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, at(d27, 27, "    NaN")), 4},
        {"SDR7 measured shot without its horizontal angle", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, at(d27, 37, "        ")), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shots = 0;
        SectionFieldValues v;
        const SectionFieldSink sink{[](const SectionFieldValues&) {}, [&](const SectionShot&) { ++shots; }};
        testing_support::expectRefusedNamingLine(
            [&] { sectionReaderFor(c.model)(text::toCp932(lines(c.book)), v, sink, "KOdnData.dat"); },
            "KOdnData.dat", c.refusedLine, "");
    }
}

TEST(FieldbookHostileInputTest, ProfileAndLevellingFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using testing::at;
    using testing::lines;
    TempFolder folder;
    const std::string d27 = at(at(at(at(at(at("D27", 12, "No.0    "), 27, "  1.500"), 37, "123.4530"), 48, " 90.1020"),
                                  59, "  10.000"),
                               68, "0.30");
    const struct {
        const char* model;
        const char* file;
        std::string good;
        bool rowAware = false;   // read row by row: the row damage is refused naming the line
        std::vector<std::string> readsDifferently = {};
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TSJData.dat",
         lines({"B,R1,GF-300,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,", "F,No.0,0.30,1.5,,10.0,90.0,25.0,"}),
         // The cut at 60 % falls after the comma that closes the one-field "E" record: the
         // book ends at a row boundary, and it has no end record to tell it was longer.
         true, {"cut at 60 % inside a row"}},
        {"ﾄﾌﾟｺﾝ Fc-5", "Fc_TSJData.dat",
         lines({"!!No.1", "!!2024/01/05", "t)1013", "!*`BM1", "t'", "!.`No.0", " ?+00123456+0901020+1234530", "!/`1.5",
                "!-`0.30", "!.`No.1", " ?+00045120+0895000+0450000"}),
         // The route record takes the line after it as its date, whatever that line is:
         // the repeated date line is read as a second route record, which is the layout's.
         true, {"one extra line after the first"}},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_TSJData.dat",
         lines({at("J01", 12, "No.5"), at(at("K02", 12, "SET5    "), 23, "S12345"), at("K01", 12, "BM1"), "K09", d27}),
         true},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_TSJData.dat",
         lines({"A00NM,a,b,c,d,001,f", "B00NM,No.1", "C10NM,1013,20,x,10", "C00TP,BM1,b,c,d,e,f", "D00TP,a,b,c,d",
                "E00TP,BM1,No.0,x,123.4530,90.1020,25.000,1.500,0.30,x"}),
         true},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_TSLData.dat",
         lines({"A00NM,a,b,c,d,001,f", "B00NM,A", "B20NM,x,SET5,S1", "G00TS,20240105xx,b,D00TP,a,b,c,d",
                "E00TP,T1,BM1,x,10.0000,90.0000,25.000,1.500,y,z"}),
         true},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        const auto account = [&] {
            std::string summary;
            ProfileFieldValues v;
            const ProfileFieldSink sink{[&](const ProfileFieldValues& h) { summary += "[" + h.route + "]"; },
                                        [&](const ProfileFieldValues& s) {
                                            summary += s.station + ">" + s.target + ":" + s.horizontalText + ":" +
                                                       s.verticalText + ":" + s.distanceText + ":" +
                                                       text::writeNumber(s.targetHeight) + ";";
                                        }};
            // The levelling books (".._TSL..") have their own reading of the SD date record.
            const bool levelling = std::string(r.file).find("TSL") != std::string::npos;
            (levelling ? levellingReaderFor(r.model) : profileReaderFor(r.model))(text::readBytes(file), v, sink, r.file);
            return summary;
        };
        expectTextReaderSound(file, text::toCp932(r.good), account, true);
        if (r.rowAware)
            testing_support::expectRowsRefusedNamingTheLine(file, text::toCp932(r.good), account, {}, r.readsDifferently);
    }
}

// The Topcon and SDR7 profile books' fixed-column sights and target heights are refused
// naming the book and the line when cut or garbled, never read as other digits or 0; a
// book ending inside a route or a sight record names its last line.
TEST(FieldbookHostileInputTest, ProfileBookDamageIsRefusedNamingTheLine)
{
    using testing::at;
    using testing::lines;
    TempFolder folder;
    const std::vector<std::string> topcon = {"!!No.1", "!!2024/01/05", "t)1013", "!*`BM1", "t'", "!.`No.0",
                                             " ?+00123456+0901020+1234530", "!/`1.5", "!-`0.30", "!.`No.1",
                                             " ?+00045120+0895000+0450000"};
    const std::string d27 = at(at(at(at(at(at("D27", 12, "No.0    "), 27, "  1.500"), 37, "123.4530"), 48, " 90.1020"),
                                  59, "  10.000"),
                               68, "0.30");
    const std::vector<std::string> sdr = {at("J01", 12, "No.5"), at("K01", 12, "BM1"), "K09", d27};
    auto with = [](std::vector<std::string> book, size_t index, const std::string& line) {
        book[index] = line;
        return book;
    };
    const struct {
        const char* name;
        const char* model;
        std::vector<std::string> book;
        size_t refusedLine;
    } cases[] = {
        {"Topcon sight cut inside its vertical angle", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 6, " ?+00123456+09010"), 7},
        {"Topcon distance with a letter", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 6, " ?+0012345x+0901020+1234530"), 7},
        {"Topcon distance beyond the integers", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 6, " ?+99999456+0901020+1234530"), 7},
        {"Topcon target height empty", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 7, "!/`"), 8},
        {"Topcon target height NaN", "ﾄﾌﾟｺﾝ Fc-5", with(topcon, 7, "!/`NaN"), 8},
        {"Topcon book ending after a target", "ﾄﾌﾟｺﾝ Fc-5", std::vector<std::string>(topcon.begin(), topcon.begin() + 10), 10},
        {"Topcon book ending after the route record", "ﾄﾌﾟｺﾝ Fc-5", {topcon[0]}, 1},
        {"SDR7 sight cut inside its distance", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, d27.substr(0, 62)), 4},
        {"SDR7 sight cut inside its vertical angle", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, d27.substr(0, 50)), 4},
        {"SDR7 target height empty", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, at(d27, 27, "       ")), 4},
        {"SDR7 distance NaN", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, at(d27, 59, "     NaN")), 4},
        {"SDR7 angle with a letter", "ｿｷｱ SDR7(SDR3P)", with(sdr, 3, at(d27, 37, "123.453x")), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string raw = text::toCp932(lines(c.book));
        int sights = 0;
        ProfileFieldValues v;
        const ProfileFieldSink sink{[](const ProfileFieldValues&) {}, [&](const ProfileFieldValues&) { ++sights; }};
        testing_support::expectRefusedNamingLine([&] { profileReaderFor(c.model)(raw, v, sink, "TSJData.dat"); },
                                                 "TSJData.dat", c.refusedLine, "");
    }
}

TEST(FieldbookHostileInputTest, TopconBlockUnpackingReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    TempFolder output;   // the unpacked file is written outside the folder that must stay unchanged
    // Blocks between STX and ETX are copied out as records and no item is read: the
    // book's reader refuses a damaged row of the unpacked file, so no row check here.
    expectTextReaderSound(folder / "Topcon.txt", "\x02" "ABC_DEF_\x03" "12345\r\n\x02GHI_\r\n", [&] {
        FcData_Bun(folder / "Topcon.txt", output / "out.txt");
        return zv::testing_support::fileBytes(output / "out.txt");
    });
}

// The head of the observation file as the calculation window shows it before the run.
TEST(FieldbookHostileInputTest, ObservationDataHeadReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    std::string good;
    auto lines = radialobsTitleLines("作業", "標　高　点");
    for (const std::string& l : {radialobsStationLine(1, "A", 1.5), radialobsColumnLine(2),
                                 radialobsSightLine(3, "B", "0.0000", "0.0000", "1.500", "100.000", ""),
                                 radialobsEndLine(4)})
        lines.push_back(l);
    for (const auto& l : lines)
        good += text::toCp932(l) + "\r\n";
    expectTextReaderSound(folder / kRadialobsDataFile, good, [&] {
        const RadialobsDataHead head = readRadialobsDataHead(folder.path());
        return std::to_string(head.lineCount) + ";" + head.title;
    }, false, true);
}

}  // namespace
}  // namespace zv::fieldbook
