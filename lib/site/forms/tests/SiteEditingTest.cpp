/*
 * Creates, changes, copies and deletes sites in real folders below a test root and compares the
 * resulting files byte by byte. An edit starts from newSiteEdit or changeSiteEdit, applyDetails
 * fits the optional details into it, and saveSite joins it with the typed entry and writes the
 * site. These calls share gs(), which holds the site root and the current site name, and the area
 * file, which gives the next new site its area number. Refusals come back as outcomes, so many
 * tests also check that the folders are as before. The last tests bring in a full disk, links that
 * lead out of the root, and leftover temporaries.
 */
#include "FaultInjection.h"
#include "site/forms/SiteEditing.h"
#include "site/GenbaKanriFile.h"
#include "site/ProgramSettings.h"
#include "site/sub_GenbaDir.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::site::forms {
namespace {

namespace fs = std::filesystem;

class SiteEditingTest : public site::testing::SiteFilesTest {
protected:
    // Read from gs() on each call, so it follows a test that moves the site root.
    fs::path rootPath() const { return fs::path(gs().GenbaRoot); }
    // An entry that saveSite accepts as it stands. A test changes one field of it, so the outcome
    // can be put down to that field.
    SiteSettingsEntry goodEntry(const std::string& name = "New1") const
    {
        SiteSettingsEntry e;
        e.name = name;
        e.remarks = "備考";
        e.capacity = "1000";
        e.areaNo = 8;
        e.date = "2024/04/01";
        e.workName = "基準点測量";
        e.administrator = "山田";
        return e;
    }
    // Everything directly under the test's own folder and the root, to show that nothing
    // was made outside the root.
    size_t entriesAround() const
    {
        size_t n = 0;
        // Walks all levels below root_, which lies above the site root, so a folder made beside
        // the sites is counted too. Links to folders are counted but not entered.
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            (void)e;
            ++n;
        }
        return n;
    }
};

TEST_F(SiteEditingTest, NewSiteMakesFolderPointFileIdentityFileAndArea)
{
    // The stored area number is what a new edit starts with; the 8 of the entry must replace it on
    // saving.
    writeArea(3);
    SiteEdit edit = newSiteEdit();
    EXPECT_EQ(edit.info.AreaNo, 3);
    // A period field without a value is blanks in its full width, four for a year, and not an
    // empty string.
    EXPECT_EQ(edit.info.PeriodFromYear, "    ");
    const auto result = saveSite(edit, goodEntry());
    ASSERT_EQ(result.outcome, SaveOutcome::Saved);
    EXPECT_EQ(gs().GenbaName, "New1");
    const fs::path folder = rootPath() / "New1";
    // The capacity sets the size of the point file: 1000 points of 45 bytes each.
    EXPECT_EQ(fs::file_size(folder / "Trvxyz.sav"), 45000u);
    // Texts are quoted and the two numbers are bare. The six details were not entered and stay
    // empty, while the six period fields are blanks of width 4, 2, 2, 4, 2, 2.
    EXPECT_EQ(readBytes(folder / "GenbaKanri.sav"),
              text::toCp932("\"2024/04/01\"\r\n\"備考\"\r\n1000\r\n8\r\n\"基準点測量\"\r\n\"山田\"\r\n"
                            "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                            "\"    \"\r\n\"  \"\r\n\"  \"\r\n\"    \"\r\n\"  \"\r\n\"  \"\r\n"));
    EXPECT_EQ(readArea(), 8);
    EXPECT_EQ(readBytes(programFolder() / "Area.sav"), "8\r\n");
}

TEST_F(SiteEditingTest, EntriesAreCutToTheirWidthsAndTrimmed)
{
    SiteEdit edit = newSiteEdit();
    // Trimming comes before cutting. Cut first, the two leading blanks would use up two of the 16
    // columns and cost the name its last character.
    SiteSettingsEntry e = goodEntry("  長い現場名の例です十六超 ");
    e.remarks = " " + std::string(30, 'r');
    e.workName = std::string(60, 'w');
    e.administrator = "あいうえお";
    e.capacity = "  12.5x";
    const auto result = saveSite(edit, e);
    ASSERT_EQ(result.outcome, SaveOutcome::Saved);
    // Widths are counted in columns, and a full-width character takes two: eight of them fill 16.
    EXPECT_EQ(result.name, "長い現場名の例で");
    EXPECT_EQ(edit.info.Remarks, std::string(26, 'r'));
    EXPECT_EQ(edit.info.WorkName, std::string(50, 'w'));
    // Three full-width characters are left, six columns.
    EXPECT_EQ(edit.info.Administrator, "あいう");
    EXPECT_EQ(edit.info.Trvmax, 12);   // 12.5 rounds to even
    // The file is sized by the rounded capacity: 12 * 45 = 540 bytes.
    EXPECT_EQ(fs::file_size(rootPath() / "長い現場名の例で" / "Trvxyz.sav"), 12u * 45u);
}

TEST_F(SiteEditingTest, RefusedEntriesWriteNothing)
{
    struct Case {
        std::string what;
        SiteSettingsEntry entry;
        SaveOutcome outcome;
    };
    std::vector<Case> cases;
    // Builds every case from a good entry and spoils one thing, so that no second fault can be the
    // cause of the refusal.
    auto add = [&](std::string what, auto change, SaveOutcome outcome) {
        SiteSettingsEntry e = goodEntry();
        change(e);
        cases.push_back({what, e, outcome});
    };
    add("empty work name", [](SiteSettingsEntry& e) { e.workName = "   "; }, SaveOutcome::InputError);
    add("capacity 0", [](SiteSettingsEntry& e) { e.capacity = "0"; }, SaveOutcome::InputError);
    add("capacity no number", [](SiteSettingsEntry& e) { e.capacity = "abc"; }, SaveOutcome::InputError);
    add("capacity negative", [](SiteSettingsEntry& e) { e.capacity = "-5"; }, SaveOutcome::InputError);
    // Too large for a 32-bit integer, so it counts as bad input; 100000 in the next case is a
    // readable number over the limit and has an outcome of its own.
    add("capacity huge", [](SiteSettingsEntry& e) { e.capacity = "99999999999"; }, SaveOutcome::InputError);
    add("capacity 100000", [](SiteSettingsEntry& e) { e.capacity = "100000"; }, SaveOutcome::CapacityOverflow);
    add("empty name", [](SiteSettingsEntry& e) { e.name = " "; }, SaveOutcome::InputError);
    // A "|", a double quote or a character CP932 lacks would hand another site back from
    // the site list or the current-site file.
    // A control character would cut the current-site file's line and send every program
    // to another folder.
    for (const char* bad : {"../x", "a/b", "..", ".", "a\\b", "/tmp", "a|b", "a\"b", "現場\U0001F600", "Zürich", ".hidden",
                            "x\ny", "x\ry", "x\ty", "a\U0001F600"})
        add(bad, [bad](SiteSettingsEntry& e) { e.name = bad; }, SaveOutcome::BadName);

    // Counted once before the loop, so something left by an early case would also fail the later
    // ones.
    const size_t before = entriesAround();
    for (const auto& c : cases) {
        SiteEdit edit = newSiteEdit();
        EXPECT_EQ(saveSite(edit, c.entry).outcome, c.outcome) << c.what;
        EXPECT_EQ(entriesAround(), before) << c.what;
        // The area number must not be remembered from an entry that was refused.
        EXPECT_FALSE(fs::exists(programFolder() / "Area.sav")) << c.what;
    }
    // Where "../x" would have ended up if it had been followed out of the site root.
    EXPECT_FALSE(fs::exists(root_ / "x"));
    // The first folder that "a/b" would have made.
    EXPECT_FALSE(fs::exists(rootPath() / "a"));
}

TEST_F(SiteEditingTest, CapacityOfExactly99999IsAccepted)
{
    SiteEdit edit = newSiteEdit();
    SiteSettingsEntry e = goodEntry();
    // The last value below the overflow tested above; at 45 bytes a point the file has 4,499,955
    // bytes.
    e.capacity = "99999";
    EXPECT_EQ(saveSite(edit, e).outcome, SaveOutcome::Saved);
}

TEST_F(SiteEditingTest, ExistingFolderOfAnyCaseIsAnInputErrorAndStaysUntouched)
{
    // A file in the existing site, to notice if the site were emptied or made anew.
    writeText(siteFolder() / "keep.txt", "x");
    // The file system may tell SITE1 from Site1, so the comparison that ignores case has to be
    // made by the program itself.
    for (const char* name : {"Site1", "SITE1", "site1"}) {
        SiteEdit edit = newSiteEdit();
        EXPECT_EQ(saveSite(edit, goodEntry(name)).outcome, SaveOutcome::InputError) << name;
    }
    EXPECT_EQ(fs::directory_iterator(siteFolder())->path().filename(), "keep.txt");
    EXPECT_FALSE(fs::exists(rootPath() / "SITE1"));
}

TEST_F(SiteEditingTest, MissingSiteRootIsAnInputError)
{
    gs().GenbaRoot = (root_ / "none").string() + "/";
    SiteEdit edit = newSiteEdit();
    EXPECT_EQ(saveSite(edit, goodEntry()).outcome, SaveOutcome::InputError);
    // The missing root is not created along the way.
    EXPECT_FALSE(fs::exists(root_ / "none"));
}

TEST_F(SiteEditingTest, ChangeRewritesTheIdentityAndLeavesThePointFile)
{
    SiteEdit created = newSiteEdit();
    SiteDetailsEntry details;
    details.District = "東地区";
    details.FromYear = "2005";
    details.FromMonth = "4";
    // The day and the end of the period are left out on purpose, so that blank fields are stored
    // as well.
    applyDetails(created.info, details);
    ASSERT_EQ(saveSite(created, goodEntry("Old")).outcome, SaveOutcome::Saved);
    {
        // The block closes the point file before its bytes are read. Setting the last number makes
        // it differ from a newly made one, so that creating it again would be noticed.
        TrvFile file(trvFilePath(rootPath() / "Old"), 1000);
        file.setLastNo(5);
    }
    const std::string pointsBefore = readBytes(rootPath() / "Old" / "Trvxyz.sav");

    SiteEdit edit = changeSiteEdit("Old");
    EXPECT_EQ(edit.SiteEditMode, 1);
    // The details come back with their padding: 24 columns for the district, and the month set to
    // the right as " 4".
    EXPECT_EQ(edit.info.District, text::padRight("東地区", 24));
    EXPECT_EQ(edit.info.PeriodFromMonth, " 4");
    EXPECT_EQ(edit.info.PeriodToYear, "    ");
    SiteSettingsEntry e = goodEntry("Old");
    // Passes the stored capacity back unchanged, since the entry needs a valid one even when it is
    // not being changed.
    e.capacity = std::to_string(edit.info.Trvmax);
    e.workName = "変更後";
    e.areaNo = 0;
    ASSERT_EQ(saveSite(edit, e).outcome, SaveOutcome::Saved);

    EXPECT_EQ(readBytes(rootPath() / "Old" / "Trvxyz.sav"), pointsBefore);
    const std::string file = text::fromCp932(readBytes(rootPath() / "Old" / "GenbaKanri.sav"));
    EXPECT_NE(file.find("\"変更後\""), std::string::npos);
    EXPECT_NE(file.find("\r\n0\r\n"), std::string::npos);
    // 東地区 takes six columns, and 18 blanks fill the field up to 24. The details survive although
    // the settings entry does not carry them.
    EXPECT_NE(file.find("\"東地区" + std::string(18, ' ') + "\""), std::string::npos);
    EXPECT_NE(file.find("\"2005\"\r\n\" 4\"\r\n\"  \"\r\n\"    \""), std::string::npos);
    // Zero is an area number like any other and must be stored, not taken for "none".
    EXPECT_EQ(readArea(), 0);
}

TEST_F(SiteEditingTest, ChangeOfASiteWithoutIdentityFileThrows)
{
    // The fixture makes the folder without a GenbaKanri.sav. There is no edit to hand back, so
    // this is an exception and not an outcome.
    EXPECT_THROW(changeSiteEdit("Site1"), text::RuntimeError);
}

TEST_F(SiteEditingTest, DetailsAreFittedToTheirWidths)
{
    GenbaInfo info;
    SiteDetailsEntry d;
    d.District = "地区";
    d.Purpose = std::string(40, 'p');
    d.CrewChief = "班長さんの名前です";   // 18 columns, cut to 14
    d.FromYear = " 12345 ";
    d.FromMonth = "4";
    d.FromDay = "";
    d.ToMonth = "123";
    applyDetails(info, d);
    // 地区 takes four columns, and 20 blanks make up the 24.
    EXPECT_EQ(info.District, "地区" + std::string(20, ' '));
    EXPECT_EQ(info.Purpose, std::string(34, 'p'));
    // A detail that was not entered becomes blanks in its full width.
    EXPECT_EQ(info.PlanningBody, std::string(24, ' '));
    EXPECT_EQ(info.CrewChief, "班長さんの名前");
    // The blanks go first, then the text is cut to four characters: " 12345 " becomes 1234.
    EXPECT_EQ(info.PeriodFromYear, "1234");
    // Short period values are set to the right, whereas the text details are filled up on the
    // right.
    EXPECT_EQ(info.PeriodFromMonth, " 4");
    EXPECT_EQ(info.PeriodFromDay, "  ");
    EXPECT_EQ(info.PeriodToMonth, "12");

    struct Range {
        const char* text;
        int low, high;
        bool ok;
    };
    // Both limits belong to the range, an empty field passes because the period is optional, and a
    // text that is not a number fails.
    for (const Range& r : {Range{"", 1, 12, true}, Range{"12", 1, 12, true}, Range{"13", 1, 12, false},
                           Range{"0", 1, 31, false}, Range{"9999", 1, 9999, true}, Range{"x", 1, 12, false}})
        EXPECT_EQ(periodFieldInRange(r.text, r.low, r.high), r.ok) << r.text;
}

TEST_F(SiteEditingTest, CopyTakesEveryFileAndClearsTheReadOnlyMark)
{
    writeText(siteFolder() / "GenbaKanri.sav", "\"2005/04/01\"\r\n");
    writeText(siteFolder() / "report.txt", "r");
    text::setReadOnly(siteFolder() / "report.txt", true);
    fs::create_directories(siteFolder() / "sub");
    writeText(siteFolder() / "sub" / "inner.txt", "i");

    // The blanks around the new name are dropped, so the folder is Copy1.
    const auto result = copySite("Site1", " Copy1 ");
    ASSERT_EQ(result.outcome, CopyOutcome::Copied);
    const fs::path copy = rootPath() / "Copy1";
    EXPECT_EQ(readBytes(copy / "GenbaKanri.sav"), readBytes(siteFolder() / "GenbaKanri.sav"));
    EXPECT_EQ(readBytes(copy / "report.txt"), "r");
    // Copying takes the files directly in the site and leaves its sub-folders out.
    EXPECT_FALSE(fs::exists(copy / "sub"));
    // The mark is looked up on the source file, not on the copy: copying makes the original
    // writable.
    const auto perms = fs::status(siteFolder() / "report.txt").permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
}

TEST_F(SiteEditingTest, CopyRefusesEmptyBadAndTakenNames)
{
    fs::create_directories(rootPath() / "Other");
    struct Case {
        const char* name;
        CopyOutcome outcome;
    };
    // Taken after Other was made, so that the count covers the folder the duplicate cases run
    // into.
    const size_t before = entriesAround();
    for (const Case& c : {Case{"  ", CopyOutcome::EmptyName}, Case{"Site1", CopyOutcome::Duplicate},
                          Case{"OTHER", CopyOutcome::Duplicate}, Case{"other", CopyOutcome::Duplicate},
                          Case{"../x", CopyOutcome::BadName}, Case{"a/b", CopyOutcome::BadName},
                          Case{"..", CopyOutcome::BadName}, Case{"a|b", CopyOutcome::BadName},
                          Case{"a\"b", CopyOutcome::BadName}, Case{"Zürich", CopyOutcome::BadName}, Case{".hidden", CopyOutcome::BadName},
                          Case{"x\ny", CopyOutcome::BadName}, Case{"a\U0001F600", CopyOutcome::BadName}}) {
        EXPECT_EQ(copySite("Site1", c.name).outcome, c.outcome) << c.name;
        EXPECT_EQ(entriesAround(), before) << c.name;
    }
}

TEST_F(SiteEditingTest, CopyOfAMissingSiteFailsWithItsError)
{
    const auto result = copySite("Gone", "New");
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_NE(result.error.number(), 0);
}

TEST_F(SiteEditingTest, DeleteRemovesFilesAndTheFolderButKeepsAFolderWithASubFolder)
{
    writeText(siteFolder() / "a.txt", "a");
    writeText(siteFolder() / "b.txt", "b");
    // A read-only file must not stop the deletion.
    text::setReadOnly(siteFolder() / "b.txt", true);
    fs::create_directories(rootPath() / "Two" / "sub");
    writeText(rootPath() / "Two" / "c.txt", "c");

    deleteSite("Site1");
    EXPECT_FALSE(fs::exists(siteFolder()));
    deleteSite("Two");
    // The files directly in the site go, but the sub-folder stays and keeps its parent in place.
    EXPECT_TRUE(fs::exists(rootPath() / "Two" / "sub"));
    EXPECT_FALSE(fs::exists(rootPath() / "Two" / "c.txt"));

    writeText(root_ / "outside.txt", "o");
    // Seen from the site root, ".." is the folder that holds outside.txt; the name must not lead
    // the deletion there.
    deleteSite("..");
    EXPECT_TRUE(fs::exists(root_ / "outside.txt"));

    // A site that links to a folder elsewhere: the link goes, the files it leads to stay.
    fs::create_directories(root_ / "elsewhere");
    writeText(root_ / "elsewhere" / "GenbaKanri.sav", "x");
    fs::create_directory_symlink(root_ / "elsewhere", rootPath() / "Linked");
    deleteSite("Linked");
    // Asks about the link itself. A plain exists would follow it and also say false for a link
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(rootPath() / "Linked")));
    EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "GenbaKanri.sav"));
}

// A full disk part way through: neither a new site nor a copy leaves a folder behind, the
// other sites stay listed, and the name is free for the next try.
TEST_F(SiteEditingTest, FullDiskLeavesNoHalfMadeSite)
{
    GenbaInfo info;
    info.CreationDate = "2005/04/01";
    info.Trvmax = 100;
    info.WorkName = "W";
    // Gives Site1 a valid identity, so that the scan further down can report it as choosable.
    writeGenbaInfo(siteFolder(), info);
    writeBytes(siteFolder() / "Big.dat", std::string(100000, 'b'));
    const auto before = testing_support::treeState(root_);
    {
        // 65,536 bytes, less than both the 90,000 of the new point file and the 100,000 of
        // Big.dat, so each operation fails in the middle of its work. The limit ends with the
        // block.
        testing_support::FileSizeLimit limit(64 * 1024);
        SiteEdit edit = newSiteEdit();
        SiteSettingsEntry entry = goodEntry("New1");
        entry.capacity = "2000";   // 90,000 bytes of point file
        EXPECT_EQ(saveSite(edit, entry).outcome, SaveOutcome::InputError);
        const auto copy = copySite("Site1", "Copy1");
        EXPECT_EQ(copy.outcome, CopyOutcome::Failed);
        EXPECT_EQ(copy.error.number(), text::err::PathFileAccess);
    }
    // Compares the whole tree, so a half-made folder or a leftover file fails the test wherever it
    // lies.
    EXPECT_EQ(testing_support::treeState(root_), before);
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    ASSERT_TRUE(scan.ok);
    ASSERT_EQ(scan.list.SiteCount, 1);
    EXPECT_TRUE(scan.list.SiteChoosable[0]);

    // The same names again with the limit gone: they succeed only if the failed attempts left
    // nothing that counts as a duplicate.
    SiteEdit edit = newSiteEdit();
    SiteSettingsEntry entry = goodEntry("New1");
    entry.capacity = "2000";
    EXPECT_EQ(saveSite(edit, entry).outcome, SaveOutcome::Saved);
    EXPECT_EQ(fs::file_size(rootPath() / "New1" / TrvFileName), 90000u);
    EXPECT_EQ(copySite("Site1", "Copy1").outcome, CopyOutcome::Copied);
    EXPECT_EQ(readBytes(rootPath() / "Copy1" / "Big.dat"), std::string(100000, 'b'));
}

// Links in a site to files outside the site root: deleting, copying and marking change
// nothing there, and the point file is not written through one.
TEST_F(SiteEditingTest, LinksInASiteChangeNothingOutsideTheRoot)
{
    const fs::path outside = root_ / "outside";
    fs::create_directories(outside);
    for (const char* name : {"private.txt", "data.txt", "points.bin", "report.txt"}) {
        writeBytes(outside / name, std::string("mine: ") + name);
        // Made read-only, so that clearing the mark through a link would also be a change to the
        // file.
        fs::permissions(outside / name, fs::perms::owner_read);
    }
    writeText(siteFolder() / "GenbaKanri.sav", "\"2005/04/01\"\r\n");
    // The real identity file is read-only and has a link beside it whose name differs in case
    // alone. Clearing the mark by a name compared without case could reach the wrong one of the
    // two.
    text::setReadOnly(siteFolder() / "GenbaKanri.sav", true);
    fs::create_symlink(outside / "private.txt", siteFolder() / "genbakanri.SAV");   // a case twin
    fs::create_symlink(outside / "data.txt", siteFolder() / "Data.dat");
    // Takes the place of the point file, so that opening it for writing would lead outside the
    // root.
    fs::create_symlink(outside / "points.bin", siteFolder() / TrvFileName);
    fs::create_symlink(outside / "report.txt", siteFolder() / "Seika.txt");
    // A site that is itself a link to a folder with read-only reports.
    fs::create_directories(root_ / "elsewhere");
    writeBytes(root_ / "elsewhere" / "report.txt", "theirs");
    fs::permissions(root_ / "elsewhere" / "report.txt", fs::perms::owner_read);
    fs::create_directory_symlink(root_ / "elsewhere", rootPath() / "Linked");
    // Taken when all links are in place, so the comparison at the end covers every operation
    // below.
    const auto before = testing_support::treeState(outside);
    const auto beforeElsewhere = testing_support::treeState(root_ / "elsewhere");

    EXPECT_EQ(testing_support::errorNumberOf([&] { TrvFile(siteFolder() / TrvFileName, 10); }), text::err::PathFileAccess);
    EXPECT_EQ(testing_support::errorNumberOf([&] { text::setReadOnly(siteFolder() / "Seika.txt", true); }),
              text::err::PathFileAccess);
    ASSERT_EQ(copySite("Site1", "Copy1").outcome, CopyOutcome::Copied);
    // A link inside a site is copied as a link to the same target; its contents are not read into
    // the copy.
    EXPECT_EQ(fs::read_symlink(rootPath() / "Copy1" / "Data.dat"), outside / "data.txt");
    // The copy of the identity file is a real file: the link with the similar name did not take
    // its place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(rootPath() / "Copy1" / "GenbaKanri.sav")));
    ASSERT_EQ(copySite("Linked", "Copy2").outcome, CopyOutcome::Copied);
    // When the site itself is the link, the files behind it are copied by content.
    EXPECT_EQ(readBytes(rootPath() / "Copy2" / "report.txt"), "theirs");
    // Deletes both the original and the copy, as each of them holds links that lead outside.
    deleteSite("Site1");
    deleteSite("Copy1");
    EXPECT_FALSE(fs::exists(siteFolder()));

    EXPECT_EQ(testing_support::treeState(outside), before);
    EXPECT_EQ(testing_support::treeState(root_ / "elsewhere"), beforeElsewhere);
}

// A program killed half-way through a write leaves a hidden temporary: a copy neither
// carries it nor the one of a writer still at work, and the stale one goes.
TEST_F(SiteEditingTest, CopyCarriesNoTemporaryAndRemovesStaleOnes)
{
    // Yields the number of a process that has already ended. _exit leaves the child without
    // running the exit handlers it shares with the test program, and waitpid makes sure that it is
    // gone before its number is used.
    const pid_t ended = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    // The name of a temporary carries the number of the process writing it, which is how a stale
    // one is told from one in use.
    const std::string stale = ".Trvxyz.sav." + std::to_string(ended) + ".0.7.tmp";
    // Process 1 runs as long as the system does, so this file counts as still being written.
    const std::string running = ".Kekka.sav.1.0.7.tmp";
    writeText(siteFolder() / "GenbaKanri.sav", "\"2005/04/01\"\r\n");
    writeBytes(siteFolder() / stale, std::string(4500, '\0'));
    writeBytes(siteFolder() / running, "half");
    ASSERT_EQ(copySite("Site1", "Copy1").outcome, CopyOutcome::Copied);
    std::vector<std::string> copied;
    for (const auto& e : fs::directory_iterator(rootPath() / "Copy1"))
        copied.push_back(e.path().filename().string());
    EXPECT_EQ(copied, std::vector<std::string>{"GenbaKanri.sav"});
    // The stale temporary is removed from the source site; the one in use must stay, or its writer
    // would lose its work.
    EXPECT_FALSE(fs::exists(siteFolder() / stale));
    EXPECT_TRUE(fs::exists(siteFolder() / running));
}

}  // namespace
}  // namespace zv::site::forms
