// The import of a chosen raw field-book file into the site folder.
#include "fieldbook/forms/FieldBookRaw.h"
#include "fieldbook_fixture.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::IsEmpty;
using zv::fieldbook::forms::importRawFile;

namespace {

// ---- import of a chosen file

class RawImport : public zv::fieldbook::forms::testing::FieldBookTest {};

// Raw text as received: LF and CR LF mixed, a CP932 katakana, no final line end.
const std::string kRaw = std::string("00NMSDR33\nA\r\nB \x83\x5F") + "\x02";

// The raw name already holds an earlier import, so the second copy has to overwrite and not just
// create. The text mixes line ends and carries a double-byte character and a control byte, so a
// copy that converts text or line ends would fail the byte comparison.
TEST_F(RawImport, CopiesUnderItsOwnNameAndTheRawNameAndReplacesTheOldRawFile)
{
    writeBytes(outside() / "job.txt", kRaw);
    writeBytes(site() / "Sk_TrvData.dat", "earlier import");
    const auto result = importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "job.txt"), kRaw);
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_EQ(readBytes(outside() / "job.txt"), kRaw);
    // keptName names a site file that was left as it was; empty means there is nothing to tell the
    // user.
    EXPECT_THAT(result.keptName, IsEmpty());
}

// The copy under the file's own name is refused here, yet the copy under the raw name is still
// made: the two are decided separately.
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
    // The refusal goes by the name without regard to case, and does not depend on a file being
    // there to protect.
    result = importRawFile(outside() / "genbakanri.SAV", site(), "Sk_TrvData.dat");
    EXPECT_FALSE(exists(site() / "genbakanri.SAV"));
    EXPECT_EQ(result.keptName, "genbakanri.SAV");
}

TEST_F(RawImport, AFileAlreadyInTheSiteFolderUnderTheChosenNameIsKept)
{
    // The two spellings differ just in case. On a case-sensitive file system they would be two
    // files, so the import has to search the folder for a match, and it reports the spelling found
    // there, not the chosen one.
    writeBytes(site() / "Job.TXT", "the site's own notes");
    writeBytes(outside() / "job.txt", kRaw);
    const auto result = importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Job.TXT"), "the site's own notes");
    EXPECT_FALSE(exists(site() / "job.txt"));
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_EQ(result.keptName, "Job.TXT");

    // The same content already there is no news.
    writeBytes(site() / "Job.TXT", kRaw);
    // A file of that name with equal bytes counts as already copied, so keptName stays empty.
    EXPECT_THAT(importRawFile(outside() / "job.txt", site(), "Sk_TrvData.dat").keptName, IsEmpty());
}

TEST_F(RawImport, AFileChosenInTheSiteFolderIsNotCopiedOntoItself)
{
    // Source and first destination are one file here. Opening it for writing before reading would
    // leave it empty.
    writeBytes(site() / "job.txt", kRaw);
    const auto result = importRawFile(site() / "job.txt", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "job.txt"), kRaw);
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    EXPECT_THAT(result.keptName, IsEmpty());
}

TEST_F(RawImport, TheRawFileItselfChosenStaysInPlace)
{
    writeBytes(site() / "Sk_TrvData.dat", kRaw);
    // Source, own-name copy and raw copy are all the same file, so the import must leave its bytes
    // intact.
    importRawFile(site() / "Sk_TrvData.dat", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), kRaw);
    // Also when the raw file is spelled in another case.
    std::filesystem::rename(site() / "Sk_TrvData.dat", site() / "SK_TRVDATA.DAT");
    // The raw name passed in still has the old spelling, so the match with the chosen file must
    // ignore case.
    importRawFile(site() / "SK_TRVDATA.DAT", site(), "Sk_TrvData.dat");
    EXPECT_EQ(readBytes(site() / "SK_TRVDATA.DAT"), kRaw);
}

TEST_F(RawImport, AFileNamedAsTheRawFileReplacesIt)
{
    // Own name and raw name coincide. The rule that keeps an existing site file must not apply to
    // the raw name, or a second import of such a file would do nothing.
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
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::FileNotFound);
    }
    // The missing source has to be noticed before the old raw file is touched; otherwise a failed
    // import would cost the user the earlier data.
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), "earlier import");
    EXPECT_FALSE(exists(site() / "gone.txt"));
}

TEST_F(RawImport, MissingSiteFolderFails)
{
    writeBytes(outside() / "job.txt", kRaw);
    // The site folder is not created on demand; a missing one raises the error.
    EXPECT_THROW(importRawFile(outside() / "job.txt", site() / "gone", "Sk_TrvData.dat"), zv::text::RuntimeError);
}

}  // namespace
