// A data file opened for correction and saved unchanged comes back byte for byte; its
// line ends, its last line break and its CP932 text are kept.
#include "EditedText.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace zv::reportviewer {
namespace {

struct FormCase {
    const char* name;
    std::string bytes;
    std::string text;       // as the editor shows it
    std::string lineEnd;
    bool finalBreak;
};

class EditedTextForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(EditedTextForm, ReadsAndWritesBackTheSameBytes)
{
    const FormCase& c = GetParam();
    const EditedText edited = decodeForEditing(c.bytes);
    EXPECT_EQ(edited.text, c.text);
    EXPECT_EQ(edited.lineEnd, c.lineEnd);
    EXPECT_EQ(edited.finalBreak, c.finalBreak);
    EXPECT_TRUE(edited.faithful);
    const EncodedText back = encodeEdited(edited.text, edited);
    EXPECT_EQ(back.badLine, 0);
    EXPECT_EQ(back.bytes, c.bytes);
}

const std::string kLevels = text::toCp932("     1, No.1      ,    水  位  摘  要");

INSTANTIATE_TEST_SUITE_P(
    Files, EditedTextForm,
    ::testing::Values(
        FormCase{"SuiteFile", kLevels + "\r\n     2,           ,    11.000,           ,\r\n",
                 "     1, No.1      ,    水  位  摘  要\n     2,           ,    11.000,           ,", "\r\n", true},
        FormCase{"LastLineUnended", "a,1\r\nb,2", "a,1\nb,2", "\r\n", false},
        FormCase{"LfFile", "a\nb\n", "a\nb", "\n", true},
        FormCase{"CrOnlyFile", "a\rb\r", "a\nb", "\r", true},
        FormCase{"OneLineNoBreak", text::toCp932("㎜～①髙"), "㎜～①髙", "\r\n", false},
        FormCase{"EmptyLinesKept", "\r\n\r\nx\r\n\r\n", "\n\nx\n", "\r\n", true},
        FormCase{"EmptyFile", "", "", "\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditedText, ATypedLevelIsWrittenInTheFileForm)
{
    const EditedText form = decodeForEditing("a\r\nb\r\n");
    EXPECT_EQ(encodeEdited("a\nb, 12.5\n測点", form).bytes, "a\r\nb, 12.5\r\n" + text::toCp932("測点") + "\r\n");
    // Everything deleted is an empty file, not one empty line.
    EXPECT_EQ(encodeEdited("", form).bytes, "");
}

TEST(EditedText, ACharacterCp932LacksNamesItsLineAndGivesNoBytes)
{
    const EditedText form = decodeForEditing("a\r\nb\r\nc\r\n");
    for (const auto& [text, line] : std::vector<std::pair<std::string, int>>{
             {"é\nb", 1}, {"a\nb\nc 鷗", 3}, {"a\n\n𠮷", 3}}) {
        const EncodedText encoded = encodeEdited(text, form);
        EXPECT_EQ(encoded.badLine, line) << text;
        EXPECT_TRUE(encoded.bytes.empty()) << text;
    }
}

TEST(EditedText, BytesThatAreNotCp932AreNotFaithful)
{
    // A lone lead byte and a byte CP932 leaves undefined would come back as other bytes.
    for (const std::string& bytes : {std::string("ab\x81\r\n"), std::string("x\xA0y\r\n")})
        EXPECT_FALSE(decodeForEditing(bytes).faithful);
}

// A UTF-8 file of another tool shows its names as written, with or without the byte-order
// mark, and is not edited: a save in CP932 would change every line of it.
TEST(EditedText, Utf8FilesShowTheirNamesAndAreNotFaithful)
{
    for (const std::string& bytes : {std::string("測点,1.5\r\n"), std::string("\xEF\xBB\xBF測点,1.5\r\n")}) {
        const EditedText edited = decodeForEditing(bytes);
        EXPECT_EQ(edited.text, "測点,1.5");
        EXPECT_FALSE(edited.faithful);
    }
}

// A damaged data file opens or is refused, and what opens for editing saves back without
// a character the file cannot hold; line ends of any kind give the same text.
TEST(EditedText, DamagedFilesOpenOrAreRefused)
{
    testing_support::TempFolder dir;
    const auto file = dir / "SectpropsData.dat";
    // No row check: the editor takes the file as text to edit, not as rows of items.
    testing_support::expectTextReaderSound(file, kLevels + "\r\n     2,           ,    11.000,           ,\r\n", [&] {
        const EditedText edited = decodeForEditing(text::readBytes(file));
        if (edited.faithful) {
            EXPECT_EQ(encodeEdited(edited.text, edited).badLine, 0);
        }
        return edited.text;
    }, false, true);
}

}  // namespace
}  // namespace zv::reportviewer
