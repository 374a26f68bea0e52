/*
 * Tests starting other programs through startProgram, and the folder programFolder reports. A
 * ScopedLauncher decides for its scope what a start does: given systemLauncher() it runs a real
 * process, made here from a shell script in a temporary folder, and without an argument it records
 * the program and arguments. One test installs neither and expects the start itself to fail the
 * test. Failed starts are compared by error number.
 */
#include "TestFiles.h"
#include "text/RuntimeError.h"
#include "ui/Launcher.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zv::ui;
using namespace zv::ui::testing;

namespace {

// A failed open ends only this helper, not the test that called it, because ASSERT_TRUE returns
// from the function it stands in.
void writeFile(const QString& path, const QByteArray& content, bool executable) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

using zv::testing_support::errorNumberOf;

}  // namespace

TEST(Launcher, StartedProgramGetsADocumentPathWithBlanksAndQuotesAsOneArgument) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("program folder"));
    const QString out = dir.path() + "/args.txt";
    // The "viewer": writes how many arguments it got and the first one, then renames
    // the file into place so that it is whole once it exists.
    const QString script = dir.path() + "/program folder/show args.sh";
    writeFile(script,
              ("#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + out + ".part' && mv '" + out + ".part' '" + out +
               "'\n")
                  .toUtf8(),
              true);
    // A shell would split this path at the blanks, end it at the semicolon or expand $HOME. The
    // file need not exist, since the script only prints its name.
    const std::string document = (dir.path() + "/現場 A/report \"final\" it's; $HOME.txt").toStdString();

    ScopedLauncher launcher(systemLauncher());
    startProgram(script.toStdString(), {document});

    bool arrived = false;
    for (int i = 0; i < 3000 && !arrived; ++i) {  // up to about 30 s on a loaded machine
        arrived = QFile::exists(out);
        if (!arrived) QThread::msleep(10);
    }
    ASSERT_TRUE(arrived) << "the started program never wrote its arguments";
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The leading 1 is the script's argument count; a path split at its blanks would give a higher
    // one.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), "1\n" + document);
}

TEST(Launcher, MissingOrUnstartableProgramRaisesTheMatchingError) {
    QTemporaryDir dir;
    const QString notExecutable = dir.path() + "/plain.txt";
    // This file exists but has no execute permission, so the error differs from that of the
    // missing path.
    writeFile(notExecutable, "text", false);
    ScopedLauncher launcher(systemLauncher());
    EXPECT_EQ(errorNumberOf([&] { startProgram((dir.path() + "/Missing").toStdString(), {"a"}); }),
              zv::text::err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { startProgram(notExecutable.toStdString(), {}); }), zv::text::err::PathFileAccess);
}

TEST(Launcher, RecordingBackendKeepsProgramAndArgumentsAsGiven) {
    ScopedLauncher launcher;
    startProgram("/opt/zv/Pointregistry");
    startProgram("/opt/zv/Reportviewer", {"/sites/現場 1/Trv List.txt"});
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].program, "/opt/zv/Pointregistry");
    EXPECT_TRUE(launches[0].arguments.empty());
    EXPECT_EQ(launches[1].arguments, std::vector<std::string>{"/sites/現場 1/Trv List.txt"});

    launcher.recorder()->succeed = false;
    EXPECT_EQ(errorNumberOf([] { startProgram("/nonexistent/Sernavisor"); }), zv::text::err::FileNotFound);
}

TEST(Launcher, ProgramStartOutsideAnyScriptFailsTheTest) {
    // Zero matches neither error number, so the last check also proves that the start raised
    // something.
    int error = 0;
    EXPECT_NONFATAL_FAILURE(error = errorNumberOf([] { startProgram("/bin/true", {"x"}); }),
                            "unexpected program start: \"/bin/true\" \"x\"");
    EXPECT_EQ(error, zv::text::err::PathFileAccess);
}

TEST(Launcher, ProgramFolderIsTheExecutablesFolderUnlessATestSetsOne) {
    // applicationDirPath() ends without a slash, while programFolder() returns one, so it is added
    // here.
    const std::string own = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_EQ(programFolder(), own);
    {
        ScopedProgramFolder folder("/tmp/zv program");
        EXPECT_EQ(programFolder(), "/tmp/zv program/");
    }
    // Leaving the block destroyed the override, so the executable's own folder must be back.
    EXPECT_EQ(programFolder(), own);
}
