#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace zv::text {
namespace {

int pastEndError(RecordReader& r, int which)
{
    try {
        if (which == 0)
            r.i16();
        else if (which == 1)
            r.i32();
        else if (which == 2)
            r.f64();
        else
            r.text(15);
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A reader keeps only a view of its bytes: one made from a temporary string read freed
// memory (the step-flag reader did, on every file), so that no longer compiles.
static_assert(!std::is_constructible_v<RecordReader, std::string>);
static_assert(std::is_constructible_v<RecordReader, const std::string&>);
static_assert(std::is_constructible_v<RecordReader, std::string_view>);

TEST(BinaryRecord, PointRecordRoundTripWithNameCutAtOddWidth)
{
    // The shape of a point-file record: number, 15-byte name, X, Y, H, code = 45 bytes.
    RecordWriter w;
    w.i32(-2);
    w.text("測点ＡＢＣＤＥＦＧ", 15);   // 18 bytes: cut to 14, one blank fills
    w.f64(-12345.678);
    w.f64(0.1);
    w.f64(1e300);
    w.i16(-99);
    ASSERT_EQ(w.bytes().size(), 45u);
    EXPECT_EQ(w.bytes().substr(0, 4), std::string("\xFE\xFF\xFF\xFF", 4));   // little-endian
    EXPECT_EQ(w.bytes().substr(4, 15), toCp932("測点ＡＢＣＤＥ") + " ");
    EXPECT_EQ(w.bytes().substr(43, 2), std::string("\x9D\xFF", 2));

    RecordReader r(w.bytes());
    EXPECT_EQ(r.i32(), -2);
    EXPECT_EQ(r.text(15), "測点ＡＢＣＤＥ ");
    EXPECT_EQ(r.f64(), -12345.678);
    EXPECT_EQ(r.f64(), 0.1);
    EXPECT_EQ(r.f64(), 1e300);
    EXPECT_EQ(r.i16(), -99);
    EXPECT_EQ(r.position(), 45u);
    for (int which = 0; which < 4; ++which)
        EXPECT_EQ(pastEndError(r, which), err::InputPastEnd) << which;
}

TEST(BinaryRecord, TextFieldsKeepHalfWidthKatakanaAndPadWithBlanks)
{
    struct Case {
        const char* name;
        int bytes;
        const char* stored;
    };
    const Case cases[] = {
        {"ｱｲ測", 3, "ｱｲ "},       // the double-byte character would not fit whole
        {"ｱ測点", 4, "ｱ測 "},
        {"ｱ測点", 5, "ｱ測点"},
        {"", 4, "    "},
        {"ABCDEFGH", 4, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordWriter w;
        w.text(c.name, c.bytes);
        ASSERT_EQ(w.bytes().size(), static_cast<size_t>(c.bytes));
        RecordReader r(w.bytes());
        EXPECT_EQ(r.text(c.bytes), c.stored);
    }
}

TEST(BinaryRecord, DoubleIsStoredLittleEndianIeee)
{
    RecordWriter w;
    w.f64(1.0);
    EXPECT_EQ(w.bytes(), std::string("\0\0\0\0\0\0\xF0\x3F", 8));
    RecordReader partial(std::string_view(w.bytes()).substr(0, 7));
    EXPECT_EQ(pastEndError(partial, 2), err::InputPastEnd);
    EXPECT_EQ(partial.position(), 0u);
}

}  // namespace
}  // namespace zv::text
