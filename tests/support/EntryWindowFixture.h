#pragma once
// A site folder of system 9 with the work name "  現場作業  " (a fixture may change
// both in its own SetUp), and the entry window W shown modeless; the picker, if any, is
// removed afterwards.
#include "forms/frmT_TrvLis.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::forms::testing {

template <class W>
class EntryWindowTest : public PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        site::gs().AreaNo = 9;
        site::gs().WorkName = "  現場作業  ";
    }
    void TearDown() override {
        window_.reset();
        delete ::zv::forms::frmT_TrvLis::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlotSiteTest::TearDown();
    }
    W& show() {
        window_ = std::make_unique<W>();
        window_->showModeless();
        return *window_;
    }
    W& w() { return *window_; }
    // Types into SS1 as the user does; the cell must take the text.
    void type(int col, int row, const std::string& text) { ASSERT_TRUE(w().SS1->enterText(col, row, text)); }
    std::string bytesOf(const std::string& name) { return text::readBytes(folder() / name); }
    // Opens the picker from the window and clicks its registration-order lines in turn.
    ::zv::forms::frmT_TrvLis* pick(const std::vector<int>& listRows) {
        w().cmdTrvLis->click();
        ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        for (int row : listRows) {
            picker->List1->setCurrentRow(row);
            picker->List1_Click();
        }
        return picker;
    }

    // A cell typed with what its column cannot take, and the message that names it.
    struct TypedCell {
        int col, row;
        std::string typed;
        std::string named;
    };
    // What `file` of the site folder holds ("none" when it does not exist).
    std::string fileState(const std::string& file) {
        return std::filesystem::exists(folder() / file) ? bytesOf(file) : std::string("none");
    }
    // Each case typed through the keyboard into its cell of `grid`, then "書き込み": the
    // entry-error box names the cell, the focus stays in the grid and `file` stays as it
    // was; the cell then gets back what it held.
    void expectTypedCellsRefused(ui::Grid* grid, const std::vector<TypedCell>& cases, const std::string& file) {
        namespace keyboard = ui::testing::keyboard;
        QApplication::setActiveWindow(window_.get());
        const std::string unchanged = fileState(file);
        for (const TypedCell& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string before = grid->GetText(c.col, c.row);
            grid->SetFocus();
            grid->SetActiveCell(c.col, c.row);
            keyboard::type(c.typed);
            {
                ui::testing::ScopedDialogs dialogs;
                dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
                window_->cmdWrite->click();
            }
            EXPECT_TRUE(keyboard::hasFocus(grid));
            EXPECT_EQ(fileState(file), unchanged);
            keyboard::retypeInto(grid, before);
            keyboard::press(Qt::Key_Tab);
        }
    }
    // `texts` typed through the keyboard into row `row` of `grid`, from column 1 on.
    void typeRow(ui::Grid* grid, int row, const std::vector<std::string>& texts) {
        QApplication::setActiveWindow(window_.get());
        grid->SetFocus();
        for (size_t i = 0; i < texts.size(); ++i) {
            grid->SetActiveCell(static_cast<int>(i) + 1, row);
            ui::testing::keyboard::type(texts[i]);
            ui::testing::keyboard::press(Qt::Key_Tab);
        }
    }

    // A grid read down to its first row with a blank key: each case in a window shown
    // afresh, its rows typed through the keyboard (a row and its texts from column 1 on, ""
    // left as it is) into the grid `grid` picks, then "書き込み": the entry-error box names
    // the row and the column (`named`), the window stays open with the focus in the grid,
    // and `file` stays as it was.
    struct GapCase {
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        std::string named;
    };
    template <class PickGrid>
    void expectGapsRefused(PickGrid grid, const std::vector<GapCase>& cases, const std::string& file) {
        namespace keyboard = ui::testing::keyboard;
        const std::string unchanged = fileState(file);
        for (const GapCase& c : cases) {
            SCOPED_TRACE(c.named);
            show();
            ui::Grid* g = grid(w());
            for (const auto& [row, texts] : c.rows) typeRow(g, row, texts);
            {
                ui::testing::ScopedDialogs dialogs;
                dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
                window_->cmdWrite->click();
            }
            EXPECT_TRUE(window_->isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(g));
            EXPECT_EQ(fileState(file), unchanged);
        }
    }

    std::unique_ptr<W> window_;
};

}  // namespace zv::forms::testing
