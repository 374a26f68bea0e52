// The tablet link shared by the tablet programs: port settings, the format file, the
// record parser and the assembly of records from received bytes.
#include "tablet/basComm.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Profile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::tablet {
namespace {

using namespace basComm;
using testing_support::TempFolder;

// Covers the handshake letter, a value without one, and the default for a missing key.
// "4800,e,7,2" has no fourth comma, so its last character "2" is tried as the letter and gives 0;
// "9600,n,8,1," has the comma but nothing after it and gives 0 too.
TEST(TabletLinkTest, PortSettingsAndHandshake)
{
    struct Case {
        const char* value;   // nullptr: no key
        std::string settings;
        int handshake;
    };
    const std::vector<Case> cases = {
        {"9600,n,8,1,x", "9600,n,8,1", 1},
        {"9600,n,8,1,p", "9600,n,8,1", 2},
        {"4800,e,7,2", "4800,e,7,2", 0},
        {"9600,n,8,1,", "9600,n,8,1", 0},
        {nullptr, "9600,n,8,1", 0},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the key of the case before from standing in for the
        // missing one.
        TempFolder folder;
        if (c.value)
            text::writeProfileString(folder.path() / PortsIniName, "Ports", "COM2:", c.value);
        // ReadPortSettings appends, so the string must start empty for the comparison to hold.
        std::string settings;
        // -1 is no handshake value, so a 0 afterwards was written by the call.
        int handshake = -1;
        EXPECT_TRUE(ReadPortSettings(folder.path(), 2, settings, handshake)) << (c.value ? c.value : "none");
        EXPECT_EQ(settings, c.settings);
        EXPECT_EQ(handshake, c.handshake);
    }
    TempFolder folder;
    std::string settings;
    int handshake = 0;
    EXPECT_FALSE(ReadPortSettings(folder.path(), 0, settings, handshake));
    // A key with an empty value is refused, unlike a missing key, which the table above expects to
    // give the default.
    text::writeProfileString(folder.path() / PortsIniName, "Ports", "COM1:", "");
    EXPECT_FALSE(ReadPortSettings(folder.path(), 1, settings, handshake));
}

TEST(TabletLinkTest, TabletIniDefaultsAndSave)
{
    TempFolder folder;
    int16_t port = 0;
    clsTabletFormat format;
    // Values other than the defaults go in, so the comparison shows that loading resets every
    // member, PlusMinus included, even without a file.
    format.RecordLength = 99;
    format.PlusMinus = 5;
    LoadTabletIni(folder.path(), port, format);
    EXPECT_EQ(port, 1);
    EXPECT_EQ(format, clsTabletFormat{});

    format.RecordLength = 20;
    format.FieldLength = 6;
    format.PositionX = 1;
    format.PositionY = 8;
    format.PositionButton = 16;
    format.ButtonMode = 1;
    SaveTabletIni(folder.path(), 3, format);
    // The bytes fix the order of the keys and the CR LF endings, and show that PlusMinus and
    // LineFeed are not saved.
    EXPECT_EQ(testing_support::fileBytes(folder.path() / TabletIniName),
              "[Tablet]\r\nPortNo=3\r\nRecordLength=20\r\nFieldLength=6\r\nPositionX=1\r\nPositionY=8\r\n"
              "PositionButton=16\r\nButtonMode=1\r\n");
    clsTabletFormat again;
    LoadTabletIni(folder.path(), port, again);
    EXPECT_EQ(port, 3);
    // The two unsaved members match because both sides hold their defaults from loading.
    EXPECT_EQ(again, format);
}

TEST(TabletLinkTest, ParseRecordTable)
{
    clsTabletFormat numberMode;
    numberMode.ButtonMode = 1;
    clsTabletFormat signedFields;
    // With PlusMinus set, X at position 1 starts at byte 0. The record "0123,0456,1" must give
    // 123, so the field reaches through byte 3: it is one byte wider than FieldLength. Y likewise
    // covers bytes 5 to 8.
    signedFields.PlusMinus = 1;
    signedFields.FieldLength = 3;
    signedFields.PositionX = 1;
    signedFields.PositionY = 6;
    struct Case {
        std::string record;
        clsTabletFormat format;
        bool rejected;
        double X, Y;
        int Button;
    };
    // The default format puts X at bytes 0 to 3, Y at 5 to 8 and the button at 10. "12" with its
    // CR LF fills the X field with two bytes that are no digits, so it is rejected.
    const std::vector<Case> cases = {
        {"1234,5678,1\r\n", {}, false, 1234, 5678, 0},
        {"1234,5678,8\r\n", {}, false, 1234, 5678, 3},
        {"0012,0003,4\r\n", {}, false, 12, 3, 2},
        {"1234,5678,0\r\n", {}, false, 1234, 5678, -1},
        {"1234,5678,7\r\n", {}, false, 1234, 5678, 0},   // an unknown button leaves it
        {"1234,567 ,1\r\n", {}, true, 0, 0, 0},
        {"12a4,5678,1\r\n", {}, true, 0, 0, 0},
        {"12\r\n", {}, true, 0, 0, 0},
        {"1234,5678,U\r\n", numberMode, false, 1234, 5678, -1},
        {"1234,5678,3\r\n", numberMode, false, 1234, 5678, 3},
        {"0123,0456,1\r\n", signedFields, false, 123, 456, 0},
    };
    for (const auto& c : cases) {
        // A new reading each time: the unknown button "7" leaves Button untouched, and the
        // expected 0 is its initial value.
        TabletReading r;
        EXPECT_EQ(ParseRecord(r, c.record, c.format), c.rejected) << c.record;
        // The numbers in a rejected row are placeholders and are not compared.
        if (c.rejected)
            continue;
        EXPECT_EQ(r.X, c.X) << c.record;
        EXPECT_EQ(r.Y, c.Y) << c.record;
        EXPECT_EQ(r.Button, c.Button) << c.record;
    }
}

TEST(TabletLinkTest, AssemblerHandsOverRecordsInOrder)
{
    RecordAssembler a{clsTabletFormat{}};
    std::string block = "1234,5678,1\r\n0001,0002,2\r\n";
    // Left uncleared, this byte would be no digit and the whole record would be dropped.
    block[0] = static_cast<char>('1' + 128);   // a top bit set is cleared
    // The first 20 bytes are one whole record of 13 and the first 7 of the next, "0001,00". The
    // assembler must keep those 7 until the second call brings "02,2" and the line end.
    auto events = a.feed(block.substr(0, 20));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].reading.X, 1234);
    events = a.feed(block.substr(20));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReceiveEvent::Kind::Reading);
    EXPECT_EQ(events[0].reading.Y, 2);
    EXPECT_EQ(events[0].reading.Button, 1);
    // A rejected record is dropped without an event.
    EXPECT_TRUE(a.feed("12x4,5678,1\r\n").empty());
    EXPECT_EQ(a.RecvCount(), 0);
}

TEST(TabletLinkTest, StreamModeAndOverlongRecordsStopTheBlock)
{
    RecordAssembler a{clsTabletFormat{}};
    // Button "0" reads as -1 in bit mode, which asks for point mode. The second record is sound
    // but belongs to the same block, so it gives no event.
    auto events = a.feed("1234,5678,0\r\n1111,2222,1\r\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReceiveEvent::Kind::PointModeNeeded);

    // The 13 bytes of the buffer are used up at "1234,5678,1,e" with no line feed, which asks for
    // a reset; the rest of the block is discarded.
    events = a.feed("1234,5678,1,extra\r\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReceiveEvent::Kind::ResetNeeded);
    // The count starts again, so the next whole record is read.
    EXPECT_EQ(a.RecvCount(), 0);
    events = a.feed("4321,8765,2\r\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReceiveEvent::Kind::Reading);
    EXPECT_EQ(events[0].reading.X, 4321);
}

TEST(TabletLinkTest, ErrorTexts)
{
    // Texts are compared exactly, including the half-width full stop here and the full-width one
    // for 1001. Numbers without a text give an empty string, not a general message.
    EXPECT_EQ(CommErrorText(8002), "ポート番号が不正です｡");
    EXPECT_EQ(CommErrorText(1001), "中断信号が受信されました。");
    EXPECT_EQ(CommErrorText(1005), "");
    EXPECT_EQ(CommErrorText(8017), "");
}

}  // namespace
}  // namespace zv::tablet
