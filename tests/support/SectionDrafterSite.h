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

#include <filesystem>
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

    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<corridor::forms::SectionDrafterFrame> frame_;

private:
    TempFolder temp_;
};

}  // namespace zv::testing_support
