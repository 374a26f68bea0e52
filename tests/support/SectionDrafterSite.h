#pragma once
// A section drawing program's tests on an installed site: the DXF header template in the
// program folder, the current site and work name set, the program's settings at their
// defaults, the sheet loaded; and the program's frame started as the main menu starts it.
// The test target defines ZV_DXF_TEMPLATE, the header template to install.
#include "corridor/forms/SectionDrafterFrame.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "FaultInjection.h"
#include "InstalledSite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing_support {

class SectionDrafterSiteTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
    {
        installSite(temp_.path(), {"北町地区", 9, 1000, true});
        std::filesystem::copy_file(ZV_DXF_TEMPLATE, temp_.path() / "program" / "DXFhed.sav",
                                   std::filesystem::copy_options::overwrite_existing);
        auto& g = site::gs();
        g.GenbaFolder = site().string() + "/";
        g.WorkName = "北町地区";
        resetSettings();
        dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
    }
    void TearDown() override
    {
        frame_.reset();
        site::resetState();
    }

    // The program's settings back to their defaults.
    virtual void resetSettings() = 0;
    // The program's frame, as its main() makes it.
    virtual std::unique_ptr<corridor::forms::SectionDrafterFrame> makeProgramFrame() = 0;

    std::filesystem::path site() const { return installedSiteFolder(temp_.path()); }
    bool exists(const std::string& name) const { return text::findFile(site(), name).has_value(); }
    void writeSite(const std::string& name, const Lines& lines) { text::atomicWriteLines(site() / name, lines); }
    Lines readSite(const std::string& name) const { return text::readLines(site() / name); }

    // Starts the program as the main menu does: the program folder and current site only.
    corridor::forms::SectionDrafterFrame& startFrame()
    {
        const std::string programFolder = site::gs().ProgramFolder;
        site::resetState();
        site::gs().ProgramFolder = programFolder;
        resetSettings();
        frame_ = makeProgramFrame();
        frame_->showFrame();
        return *frame_;
    }

    // A scale typed into one of the window's scale lists (`list`: 0 vertical, 1 horizontal)
    // and the name of that list in the refusal.
    struct TypedScale {
        int list;
        const char* typed;
        const char* field;
    };
    // Each typed scale that is no scale is refused naming its list as the list is left (the
    // focus stays in it) and again as the conversion is started (`dialogs` answering the
    // boxes); the site stays as it was, and the list is given back what it showed.
    template <class Window>
    void expectTypedScalesRefused(Window& w, ui::testing::ScopedDialogs& dialogs, const std::vector<TypedScale>& cases)
    {
        namespace keyboard = ui::testing::keyboard;
        const auto before = treeState(site());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            QComboBox* list = w.Combo1[size_t(c.list)];
            const QString shown = list->currentText();
            keyboard::clickInto(list);
            keyboard::retypeInto(list->lineEdit(), c.typed);
            const auto named = ::testing::HasSubstr(std::string("「") + c.field + "」の 「" + c.typed + "」");
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", named);
            keyboard::press(Qt::Key_Tab);
            EXPECT_TRUE(keyboard::hasFocus(list->lineEdit()));
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", named);
            QTest::mouseClick(w.cmdStart, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_EQ(treeState(site()), before);
            keyboard::retypeInto(list->lineEdit(), shown.toStdString());
        }
    }

    // The fault cases every section drawing program shares, each started from the window
    // `w` of a site ready to convert, `dialogs` answering the boxes: the sound conversion
    // first (its success box titled `title`, naming the drawing `output`), then the
    // conversions that fail.

    // The success box of a conversion that went through, exactly as worded.
    static void expectConversionDone(ui::testing::ScopedDialogs& dialogs, const std::string& title,
                                     const std::string& output)
    {
        dialogs->expectMessage(ui::Answer::OK, title, "**  変換 終了  **\r\n\r\n「 " + output + " 」 が作成されました。");
    }

    // A disk that fills while the list or the drawing is written: one error box (61), no
    // success box, the drawing of the conversion before byte for byte and no list left.
    // `beforeFaultyRun` is what the user changes in the window before each failing run.
    template <class Window>
    void expectFullDiskKeepsTheDrawingBefore(Window& w, ui::testing::ScopedDialogs& dialogs, const std::string& title,
                                             const std::string& output,
                                             const std::function<void()>& beforeFaultyRun = [] {})
    {
        expectConversionDone(dialogs, title, output);
        w.cmdStart->click();
        dialogs->verifyAllUsed();
        const std::string before = fileBytes(site() / output);
        for (const size_t room : {size_t(64), before.size() / 2}) {
            SCOPED_TRACE(room);
            beforeFaultyRun();
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
            {
                FileSizeLimit full(room);
                w.cmdStart->click();
            }
            dialogs->verifyAllUsed();
            EXPECT_EQ(fileBytes(site() / output), before);
            EXPECT_FALSE(text::findFile(site(), "dxfmk1.csv"));
        }
    }

    // The same site on a real disk that fills up, at nothing free, a little free and room
    // for the drawing but not for the list beside it: one box 61 each time, and every file
    // of the site as the sound conversion left it, no list and no temporary.
    template <class Window>
    void expectSmallDiskLeavesTheSiteAsTheConversionBefore(Window& w, ui::testing::ScopedDialogs& dialogs,
                                                           const std::string& title, const std::string& output)
    {
        expectConversionDone(dialogs, title, output);
        w.cmdStart->click();
        dialogs->verifyAllUsed();
        const auto before = treeState(site());
        const size_t drawing = fileBytes(site() / output).size();
        for (const std::uintmax_t free : {std::uintmax_t(0), std::uintmax_t(4096), std::uintmax_t(drawing)}) {
            SCOPED_TRACE(free);
            SmallDisk disk(site(), free);
            if (!disk.available())
                GTEST_SKIP() << "this machine does not let a test mount a small disk";
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
            w.cmdStart->click();
            dialogs->verifyAllUsed();
            EXPECT_EQ(treeState(site()), before);
            EXPECT_FALSE(w.cmdAutoCAD->isVisible());
        }
    }

    // A damage done to an input of the conversion and the error box it gives.
    struct InputFault {
        const char* what;
        std::function<void()> damage;
        ui::testing::StringMatcher box;
    };
    // The intermediate file `simaFile` cut short of its end line, then each fault in turn
    // (on the site the one before left): a conversion that stops on its input says so in
    // one box and leaves every file as the conversion before left it.
    template <class Window>
    void expectStoppedByItsInputLeavesTheSite(Window& w, ui::testing::ScopedDialogs& dialogs, const std::string& title,
                                              const std::string& output, const std::string& simaFile,
                                              const std::vector<InputFault>& faults)
    {
        expectConversionDone(dialogs, title, output);
        w.cmdStart->click();
        dialogs->verifyAllUsed();
        std::vector<InputFault> all = {{"the intermediate file cut short",
                                        [&] {
                                            Lines sima = readSite(simaFile);
                                            sima.pop_back();
                                            writeSite(simaFile, sima);
                                        },
                                        ::testing::HasSubstr(simaFile)}};
        all.insert(all.end(), faults.begin(), faults.end());
        for (const auto& f : all) {
            SCOPED_TRACE(f.what);
            f.damage();
            const auto before = treeState(site());
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", f.box);
            w.cmdStart->click();
            dialogs->verifyAllUsed();
            EXPECT_EQ(treeState(site()), before);
        }
    }

    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<corridor::forms::SectionDrafterFrame> frame_;

private:
    TempFolder temp_;
};

}  // namespace zv::testing_support
