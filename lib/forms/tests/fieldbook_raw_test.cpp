// The raw field-book files: names by kind and model, the Topcon unpacking and the
// import of a chosen file into the site folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fieldbook_fixture.h"
#include "forms/FieldBookRaw.h"
#include "text/RuntimeError.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zv::forms::FcData_Bun;
using zv::forms::importRawFile;
using zv::forms::rawDataFileName;
using zv::forms::topconUnpackedFileName;
using zv::forms::unpackTopconBlocks;

namespace {

struct NameCase {
    int kind;
    const char* model;
    const char* expected;   // nullptr: no name
};

TEST(FieldBookNames, RawNameByKindAndModelFamily)
{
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
        if (c.expected)
            EXPECT_EQ(name.value_or("(none)"), c.expected) << c.kind << " " << c.model;
        else
            EXPECT_FALSE(name.has_value()) << c.kind << " " << c.model;
    }
}

TEST(FieldBookNames, TopconUnpackedNames)
{
    const char* expected[] = {"Fc_KitiTrvData.dat", "Fc_TrvData.dat", "Fc_TrvTenkenData.dat", "Fc_RadialobsData.dat",
                              "Fc_TSJData.dat",     "Fc_OdnData.dat", "Fc_KOdnData.dat",      "Fc_TSLData.dat"};
    for (int kind = 1; kind <= 8; ++kind)
        EXPECT_EQ(topconUnpackedFileName(kind).value_or(""), expected[kind - 1]);
    EXPECT_FALSE(topconUnpackedFileName(0).has_value());
}

TEST(FieldBookNames, ModelListOrder)
{
    EXPECT_THAT(zv::forms::fieldBookModels(),
                ElementsAre("標準ﾌｫｰﾏｯﾄ(APA)", "ﾄﾌﾟｺﾝ Fc-5", "ﾄﾌﾟｺﾝ Fc-7", "ﾄﾌﾟｺﾝ GTS-6", "ﾄﾌﾟｺﾝ GTS-700",
                            "ｿｷｱ SDR7(SDR3P)", "ｿｷｱ POWER SET(SD_format)", "ﾆｺﾝ GF-300", "ｼﾞｵｼﾞﾒｰﾀｰ 600"));
}

// ---- Topcon block format

TEST(TopconUnpacking, LeadInSkippedAndTextAfterTheLastUnderscoreDropped)
{
    EXPECT_THAT(unpackTopconBlocks("xAB_CD_E"), ElementsAre("AB", "CD"));
}

TEST(TopconUnpacking, RecordsRunOnAcrossLinesAndOnlyTheFirstLineHasALeadIn)
{
    EXPECT_THAT(unpackTopconBlocks("xAB\r\nCD_E\r\nF_"), ElementsAre("ABCD", "EF"));
    // CR alone and LF alone end lines too.
    EXPECT_THAT(unpackTopconBlocks("xAB\rCD_E\nF_"), ElementsAre("ABCD", "EF"));
}

TEST(TopconUnpacking, StxCharactersVanish)
{
    EXPECT_THAT(unpackTopconBlocks("\x02" "A\x02" "B_\r\n\x02" "C_"), ElementsAre("AB", "C"));
}

TEST(TopconUnpacking, EtxLineLosesItsFiveCharacterTrailer)
{
    // The trailer holds an underscore: were it read, a third record "W" would appear.
    EXPECT_THAT(unpackTopconBlocks("xAB_CD_W_YZ\x03"), ElementsAre("AB", "CD"));
}

TEST(TopconUnpacking, LineOf79CharactersGainsOneBlank)
{
    const std::string data(79, 'A');
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + data + "\r\n_"), ElementsAre("", data + " "));
    // 78 or 80 characters stay as they are.
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + std::string(78, 'A') + "\r\n_"), ElementsAre("", std::string(78, 'A')));
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + std::string(80, 'A') + "\r\n_"), ElementsAre("", std::string(80, 'A')));
}

TEST(TopconUnpacking, The79CharactersOfAnEtxLineGainTheBlankNotATrailerCharacter)
{
    const std::string data(79, 'B');
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + data + "WXYZ\x03\r\n_"), ElementsAre("", data + " "));
}

TEST(TopconUnpacking, DoubleByteCharacterCountsOneAndItsTrailByteIsNoUnderscore)
{
    // "ダ" is 0x83 0x5F in CP932: its second byte has the value of "_".
    const std::string da = "\x83\x5F";
    EXPECT_THAT(unpackTopconBlocks("x" + da + "_"), ElementsAre(da));
    // 78 single-byte characters and one double-byte character make 79 characters.
    const std::string line = std::string(78, 'C') + da;
    EXPECT_THAT(unpackTopconBlocks("x_\r\n" + line + "\r\n_"), ElementsAre("", line + " "));
}

TEST(TopconUnpacking, EmptyTextHasNoRecords) { EXPECT_THAT(unpackTopconBlocks(""), IsEmpty()); }

class TopconFile : public zv::forms::testing::FieldBookTest {};

TEST_F(TopconFile, WritesOneRecordALineWithCrLf)
{
    writeBytes(site() / "FcTrv_Data.dat", "xAB_CD\r\nEF_G");
    FcData_Bun(site() / "FcTrv_Data.dat", site() / "Fc_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Fc_TrvData.dat"), "AB\r\nCDEF\r\n");
}

TEST_F(TopconFile, MissingBlockFileLeavesTheOldOutput)
{
    writeBytes(site() / "Fc_TrvData.dat", "old\r\n");
    try {
        FcData_Bun(site() / "FcTrv_Data.dat", site() / "Fc_TrvData.dat");
        FAIL() << "no error";
    } catch (const zv::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::err::FileNotFound);
    }
    EXPECT_EQ(readBytes(site() / "Fc_TrvData.dat"), "old\r\n");
}

// ---- import of a chosen file

class RawImport : public zv::forms::testing::FieldBookTest {};

// Raw text as received: LF and CR LF mixed, a CP932 katakana, no final line end.
const std::string kRaw = std::string("00NMSDR33\nA\r\nB \x83\x5F") + "\x02";

TEST_F(RawImport, CopiesUnderItsOwnNameAndTheRawNameAndReplacesTheOldRawFile)
{
    writeBytes(outside() / "job.txt", kRaw);
    writeBytes(site() / "Sk_TrvData.dat", "earlier import");
    const auto result = importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "job.txt"), kRaw);
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_EQ(readBytes(outside() / "job.txt"), kRaw);
    EXPECT_THAT(result.keptName, IsEmpty());
}

TEST_F(RawImport, NeverReplacesTheSitesPointOrIdentityFile)
{
    writeBytes(site() / "Trvxyz.sav", "points");
    writeBytes(outside() / "Trvxyz.sav", kRaw);
    auto result = importRawFile(outside() / "Trvxyz.sav", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Trvxyz.sav"), "points");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_EQ(result.keptName, "Trvxyz.sav");

    // Not even where the site has none yet, and not under another spelling.
    writeBytes(outside() / "genbakanri.SAV", kRaw);
    result = importRawFile(outside() / "genbakanri.SAV", site(), "Sk_TrvData.dat");
    EXPECT_FALSE(exists(site() / "genbakanri.SAV"));
    EXPECT_EQ(result.keptName, "genbakanri.SAV");
}

TEST_F(RawImport, AFileAlreadyInTheSiteFolderUnderTheChosenNameIsKept)
{
    writeBytes(site() / "Job.TXT", "the site's own notes");
    writeBytes(outside() / "job.txt", kRaw);
    const auto result = importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Job.TXT"), "the site's own notes");
    EXPECT_FALSE(exists(site() / "job.txt"));
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_EQ(result.keptName, "Job.TXT");

    // The same content already there is no news.
    writeBytes(site() / "Job.TXT", kRaw);
    EXPECT_THAT(importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat").keptName, IsEmpty());
}

TEST_F(RawImport, AFileChosenInTheSiteFolderIsNotCopiedOntoItself)
{
    writeBytes(site() / "job.txt", kRaw);
    const auto result = importRawFile(site() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "job.txt"), kRaw);
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_THAT(result.keptName, IsEmpty());
}

TEST_F(RawImport, TheRawFileItselfChosenStaysInPlace)
{
    writeBytes(site() / "Sk_TrvData.dat", kRaw);
    importRawFile(site() / "Sk_TrvData.dat", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    // Also when the raw file is spelled in another case.
    std::filesystem::rename(site() / "Sk_TrvData.dat", site() / "SK_TRVDATA.DAT");
    importRawFile(site() / "SK_TRVDATA.DAT", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "SK_TRVDATA.DAT"), kRaw);
}

TEST_F(RawImport, AFileNamedAsTheRawFileReplacesIt)
{
    writeBytes(site() / "Sk_TrvData.dat", "earlier import");
    writeBytes(outside() / "Sk_TrvData.dat", kRaw);
    importRawFile(outside() / "Sk_TrvData.dat", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
}

TEST_F(RawImport, MissingChosenFileFailsAndChangesNothing)
{
    writeBytes(site() / "Sk_TrvData.dat", "earlier import");
    try {
        importRawFile(outside() / "gone.txt", site(), "Sk_TrvData.dat");
        FAIL() << "no error";
    } catch (const zv::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::err::FileNotFound);
    }
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), "earlier import");
    EXPECT_FALSE(exists(site() / "gone.txt"));
}

TEST_F(RawImport, MissingSiteFolderFails)
{
    writeBytes(outside() / "job.txt", kRaw);
    EXPECT_THROW(importRawFile(outside() / "job.txt", site() / "gone", "Sk_TrvData.dat"), zv::RuntimeError);
}

}  // namespace
