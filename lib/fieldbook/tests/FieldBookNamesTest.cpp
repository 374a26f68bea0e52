// The raw field-book file names by kind and model, and the Topcon block unpacking.
#include "fieldbook/FieldBookNames.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zv::fieldbook::FcData_Bun;
using zv::fieldbook::fieldBookModels;
using zv::fieldbook::rawDataFileName;
using zv::fieldbook::recordFileName;
using zv::fieldbook::topconUnpackedFileName;
using zv::fieldbook::unpackTopconBlocks;

namespace {

struct NameCase {
    int kind;
    const char* model;
    const char* expected;   // nullptr: no name
};

TEST(FieldBookNames, RawNameByKindAndModelFamily)
{
    // The part before the underscore follows the model family and the rest follows the kind: kind
    // 2 is "TrvData.dat" behind both Sk_ and Zv_. The Topcon rows have to be spelled out one by
    // one.
    const NameCase cases[] = {
        {1, "ｿｷｱ SDR7(SDR3P)", "Sk_KitiTrvData.dat"},
        {2, "ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat"},
        {3, "ｿｷｱ POWER SET(SD_format)", "Sd_TrvTenkenData.dat"},
        {4, "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_RadialobsData.dat"},
        {5, "ﾆｺﾝ GF-300", "Zv_TSJData.dat"},
        {6, "標準ﾌｫｰﾏｯﾄ(APA)", "Zv_OdnData.dat"},
        {7, "ｿｷｱ SDR7(SDR3P)", "Sk_KOdnData.dat"},
        {8, "ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TSLData.dat"},
        // Topcon: the block files, whose names do not follow one pattern.
        {1, "ﾄﾌﾟｺﾝ Fc-5", "FcKitiTrv_Data.dat"},
        {2, "ﾄﾌﾟｺﾝ Fc-7", "FcTrv_Data.dat"},
        {3, "ﾄﾌﾟｺﾝ GTS-6", "FcTrv_TenkenData.dat"},
        {4, "ﾄﾌﾟｺﾝ GTS-700", "FcRadialobs_Data.dat"},
        {8, "ﾄﾌﾟｺﾝ GTS-700", "FcTSLData.dat"},
        // Nothing outside the kinds and the model list.
        {0, "ｿｷｱ SDR7(SDR3P)", nullptr},
        {9, "ｿｷｱ SDR7(SDR3P)", nullptr},
        {2, "電子野帳の機種", nullptr},
        {2, "ｿｷｱ SDR7", nullptr},
    };
    for (const auto& c : cases) {
        const auto name = rawDataFileName(c.kind, c.model);
        // A missing name is compared as "(none)", so it fails with a readable mismatch instead of
        // reading an empty optional.
        if (c.expected)
            EXPECT_EQ(name.value_or("(none)"), c.expected) << c.kind << " " << c.model;
        else
            EXPECT_FALSE(name.has_value()) << c.kind << " " << c.model;
    }
}

TEST(FieldBookNames, TopconUnpackedNames)
{
    // Kinds count from 1 and this array from 0, so kind 8 is checked against expected[7].
    const char* expected[] = {"Fc_KitiTrvData.dat", "Fc_TrvData.dat", "Fc_TrvTenkenData.dat", "Fc_RadialobsData.dat",
                              "Fc_TSJData.dat",     "Fc_OdnData.dat", "Fc_KOdnData.dat",      "Fc_TSLData.dat"};
    for (int kind = 1; kind <= 8; ++kind)
        EXPECT_EQ(topconUnpackedFileName(kind).value_or(""), expected[kind - 1]);
    EXPECT_FALSE(topconUnpackedFileName(0).has_value());
}

TEST(FieldBookNames, ModelListOrder)
{
    EXPECT_THAT(fieldBookModels(),
                ElementsAre("標準ﾌｫｰﾏｯﾄ(APA)", "ﾄﾌﾟｺﾝ Fc-5", "ﾄﾌﾟｺﾝ Fc-7", "ﾄﾌﾟｺﾝ GTS-6", "ﾄﾌﾟｺﾝ GTS-700",
                            "ｿｷｱ SDR7(SDR3P)", "ｿｷｱ POWER SET(SD_format)", "ﾆｺﾝ GF-300", "ｼﾞｵｼﾞﾒｰﾀｰ 600"));
}

// ---- Topcon block format

TEST(TopconUnpacking, LeadInSkippedAndTextAfterTheLastUnderscoreDropped)
{
    // The "x" is the lead-in. "AB" and "CD" are each closed by an underscore; "E" is not, so it
    // makes no record.
    EXPECT_THAT(unpackTopconBlocks("xAB_CD_E"), ElementsAre("AB", "CD"));
}

TEST(TopconUnpacking, RecordsRunOnAcrossLinesAndOnlyTheFirstLineHasALeadIn)
{
    // "AB" has no underscore on its line and joins the "CD" of the next; "E" joins "F" in the same
    // way. Had the second line lost a lead-in too, the first record would be "ABD".
    EXPECT_THAT(unpackTopconBlocks("xAB\r\nCD_E\r\nF_"), ElementsAre("ABCD", "EF"));
    // CR alone and LF alone end lines too.
    EXPECT_THAT(unpackTopconBlocks("xAB\rCD_E\nF_"), ElementsAre("ABCD", "EF"));
}

TEST(TopconUnpacking, StxCharactersVanish)
{
    // The first STX stands in the lead-in position and "A" survives, so the lead-in is taken off
    // before the STX characters are. In the other order "A" would be lost. The literals are split
    // because a hex escape would swallow the letter after it.
    EXPECT_THAT(unpackTopconBlocks("\x02" "A\x02" "B_\r\n\x02" "C_"), ElementsAre("AB", "C"));
}

// The five characters count the ETX itself: "W_YZ" and the ETX go, and "xAB_CD_" is left to be
// read.
TEST(TopconUnpacking, EtxLineLosesItsFiveCharacterTrailer)
{
    // The trailer holds an underscore: were it read, a third record "W" would appear.
    EXPECT_THAT(unpackTopconBlocks("xAB_CD_W_YZ\x03"), ElementsAre("AB", "CD"));
}

TEST(TopconUnpacking, LineOf79CharactersGainsOneBlank)
{
    // The "x_" line gives an empty first record, so the data line stands whole on a line of its
    // own. The closing underscore is on the third line, which lets the added blank show at the end
    // of the record.
    const std::string data(79, 'A');
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + data + "\r\n_"), ElementsAre("", data + " "));
    // 78 or 80 characters stay as they are.
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + std::string(78, 'A') + "\r\n_"), ElementsAre("", std::string(78, 'A')));
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + std::string(80, 'A') + "\r\n_"), ElementsAre("", std::string(80, 'A')));
}

TEST(TopconUnpacking, The79CharactersOfAnEtxLineGainTheBlankNotATrailerCharacter)
{
    const std::string data(79, 'B');
    // The line has 84 characters with its trailer and 79 without. The blank appears only because
    // the length is judged after the trailer is cut.
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + data + "WXYZ\x03\r\n_"), ElementsAre("", data + " "));
}

TEST(TopconUnpacking, DoubleByteCharacterCountsOneAndItsTrailByteIsNoUnderscore)
{
    // "ダ" is 0x83 0x5F in CP932: its second byte has the value of "_".
    const std::string da = "\x83\x5F";
    // Read byte by byte, the 0x5F would close a record after the lone 0x83 and the real underscore
    // would add an empty one.
    EXPECT_THAT(unpackTopconBlocks("x" + da + "_"), ElementsAre(da));
    // 78 single-byte characters and one double-byte character make 79 characters.
    const std::string line = std::string(78, 'C') + da;
    // This line is 80 bytes but 79 characters, so a length taken in bytes would add no blank.
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + line + "\r\n_"), ElementsAre("", line + " "));
}

TEST(TopconUnpacking, EmptyTextHasNoRecords) { EXPECT_THAT(unpackTopconBlocks(""), IsEmpty()); }

// The files of these tests hold raw bytes, so both helpers go through the byte functions of the
// text library and line ends can be compared exactly.
class TopconFile : public zv::testing_support::TempFolderTest {
protected:
    std::filesystem::path site() const { return folder(); }
    static std::string readBytes(const std::filesystem::path& file) { return zv::text::readBytes(file); }
    void writeBytes(const std::filesystem::path& file, const std::string& bytes) { zv::text::atomicWrite(file, bytes); }
};

TEST_F(TopconFile, WritesOneRecordALineWithCrLf)
{
    // "CD" runs over the line end into "EF", while "G" has no closing underscore. The output
    // therefore has two lines, broken by record and not by input line.
    writeBytes(site() / "FcTrv_Data.dat", "xAB_CD\r\nEF_G");
    FcData_Bun(site() / "FcTrv_Data.dat", site() / "Fc_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Fc_TrvData.dat"), "AB\r\nCDEF\r\n");
}

TEST_F(TopconFile, MissingBlockFileLeavesTheOldOutput)
{
    // The old output is there before the call, so the last check shows that a failed unpacking
    // neither empties nor replaces it. The error has to come before the output is touched.
    writeBytes(site() / "Fc_TrvData.dat", "old\r\n");
    try {
        FcData_Bun(site() / "FcTrv_Data.dat", site() / "Fc_TrvData.dat");
        FAIL() << "no error";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::FileNotFound);
    }
    EXPECT_EQ(readBytes(site() / "Fc_TrvData.dat"), "old\r\n");
}

TEST(FieldBookNames, RecordFileIsTheUnpackedOneForTopconOtherwiseTheRawOne)
{
    // The raw name for this kind and model would be FcTrv_Data.dat, which still holds blocks;
    // readers of records need the unpacked file.
    EXPECT_EQ(recordFileName(2, "ﾄﾌﾟｺﾝ GTS-6").value_or(""), "Fc_TrvData.dat");
    EXPECT_EQ(recordFileName(3, "ﾄﾌﾟｺﾝ Fc-5").value_or(""), "Fc_TrvTenkenData.dat");
    EXPECT_EQ(recordFileName(1, "ﾆｺﾝ GF-300").value_or(""), "Zv_KitiTrvData.dat");
    EXPECT_FALSE(recordFileName(2, "電子野帳の機種").has_value());
}

}  // namespace
