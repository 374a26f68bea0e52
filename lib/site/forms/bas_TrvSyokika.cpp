/*
 * Rebuilds the current site's point file and relays the progress to a window that is closed on
 * success and failure alike.
 */
#include "site/forms/bas_TrvSyokika.h"

#include "site/forms/frmProgressBar.h"
#include "site/Globals.h"
#include "site/ItemParsing.h"
#include "site/TrvFile.h"

#include <memory>

namespace zv::site::forms::bas_TrvSyokika {

void TrvSyokika()
{
    auto& s = gs();
    const std::filesystem::path file = s.GenbaRoot + trimBlanks(s.GenbaName) + "/" + TrvFileName;
    s.TrvLastNo = 0;

    std::unique_ptr<frmProgressBar> window;
    std::function<void(int32_t)> progress;
    // The bar runs from 1 to the capacity, so it needs a capacity above 1; otherwise progress
    // stays an empty function.
    if (s.Trvmax > 1) {
        window = std::make_unique<frmProgressBar>();
        window->Move(8250, 4510);
        window->setBarVisible(true);
        window->setMin(1);
        window->setMax(s.Trvmax);
        window->setCaption("座標ファイル 初期化中");
        window->showModeless();
        progress = [&window](int32_t n) { window->setValue(n); };
    }
    try {
        initialiseTrvFile(file, s.Trvmax, progress);
    } catch (...) {
        // Closed before the rethrow, so that it is gone when the caller shows its error.
        if (window)
            window->unload();
        throw;
    }
    if (window)
        window->unload();
}

}  // namespace zv::site::forms::bas_TrvSyokika
