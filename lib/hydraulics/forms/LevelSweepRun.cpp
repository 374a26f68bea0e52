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
    const std::filesystem::path siteFolder = g.GenbaFolder;
    hydraulics::level_sweep::Outcome out;
    try {
        const std::optional<int> sections = river::bas_K_Danmensu::CountSections(siteFolder);
        if (!sections) {
            site::bas_K_ErrMsg::K_ErrMsg("河川横断");
            return;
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
    bar->setVisible(false);
    if (out.box)
        ui::MsgBox(out.box->text, ui::Icon::Critical, ui::Buttons::OK, out.box->title);
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
    if (out.failed()) {
        g.AbortFlag = 0;
        return;
    }
    window->unload();
    ui::MsgBox("**  計算 終了  **", ui::Icon::Exclamation, ui::Buttons::OK, title);
}

}  // namespace zv::hydraulics::forms
