#include "hydraulics/forms/LevelSweepRun.h"

#include "river/bas_K_Danmensu.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Form.h"

#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <optional>

namespace zv::hydraulics::forms {

void runLevelSweep(ui::Form* window, QLineEdit* workName, QProgressBar* bar, int levelCount,
                   std::initializer_list<const char*> books, StaleBook stale, const char* title,
                   const LevelSweepCalculation& calculate)
{
    // The work name and the window's values are taken only as the entry rule passes them.
    if (!ui::entriesAccepted(window))
        return;
    auto& g = site::gs();
    hydraulics::level_sweep::Outcome out;
    bool noSections = false;
    // The books grow level by level: the run goes on a copy of the site, and the books,
    // with the removal of those before, reach the site together only when every level
    // went through. A data error, a damaged or missing input or a full disk leaves the
    // books of the run before as they were.
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path siteFolder = g.GenbaFolder;
        try {
            const std::optional<int> sections = river::bas_K_Danmensu::CountSections(siteFolder);
            if (!sections) {
                noSections = true;
                return false;
            }
            g.WorkName = workName->text().toStdString();
            for (const char* book : books) {
                try {
                    if (const auto path = text::findFile(siteFolder, book)) {
                        text::setReadOnly(*path, false);
                        text::removeFile(*path);
                    }
                } catch (const text::RuntimeError&) {
                    if (stale == StaleBook::Stop)
                        throw;
                }
            }
            if (levelCount > 1) {
                bar->setRange(1, levelCount);
                bar->setValue(1);
                bar->setVisible(true);
            }
            out = calculate(siteFolder, *sections, [bar](int k) {
                if (bar->isVisible())
                    bar->setValue(std::min(k, bar->maximum()));
            });
        } catch (const text::RuntimeError& e) {
            out.error = e;
        }
        return !out.failed();
    });
    if (noSections) {
        site::bas_K_ErrMsg::K_ErrMsg("河川横断");
        return;
    }
    bar->setVisible(false);
    if (out.box)
        ui::MsgBox(out.box->text, ui::Icon::Critical, ui::Buttons::OK, out.box->title);
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
    // A copy that could not be made, or books that could not be replaced, has shown its box.
    if (out.failed() || !through) {
        g.AbortFlag = 0;
        return;
    }
    window->unload();
    ui::MsgBox("**  計算 終了  **", ui::Icon::Exclamation, ui::Buttons::OK, title);
}

}  // namespace zv::hydraulics::forms
