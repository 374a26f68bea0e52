/*
 * Prepares the result books of a site for viewing, and rewrites the listings made from a data file
 * before each look. A listing request first checks that the data file exists, then unlocks the old
 * listing, runs the writer handed in, locks the listing again and opens it. The program-wide
 * AbortFlag carries the writer's outcome, so it is cleared just before the writer runs and read
 * right after. The two fixed books are not rewritten here: a printing note is shown and the
 * existing file is opened.
 */
#include "control/forms/ResultBooks.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <filesystem>
#include <system_error>

namespace zv::control::forms::ResultBooks {

void setReadOnly(const std::string& name, bool readOnly)
{
    try {
        if (auto f = text::findFile(site::siteFolder(), name))
            text::setReadOnly(*f, readOnly);
    } catch (const text::RuntimeError&) {
        // The book is shown all the same.
    }
}

// Whether the site file `name` is there and marked read-only.
bool isReadOnly(const std::string& name)
{
    std::error_code ec;
    const auto f = text::findFile(site::siteFolder(), name);
    if (!f)
        return false;
    // With the error_code form a failed status query does not throw; ec is tested first below, so
    // such a file counts as writable.
    const auto perms = std::filesystem::status(*f, ec).permissions();
    return !ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

void markReadOnly(const std::vector<std::string>& books)
{
    for (const auto& b : books)
        setReadOnly(b, true);
}

bool showFreshListing(const std::string& listing, const std::function<void()>& writer, FailedListing failed)
{
    auto& g = site::gs();
    // The mark has to be read before the next step clears it, or KeptAsItWas would find every
    // listing writable.
    const bool wasReadOnly = isReadOnly(listing);
    setReadOnly(listing, false);
    g.AbortFlag = 0;
    try {
        writer();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    // The flag is tested instead of relying on the catch alone, because a writer can also stop by
    // setting AbortFlag without throwing.
    if (g.AbortFlag != 0) {
        // With KeptAsItWas, a listing that was read-only before the call is locked again and one
        // that was writable stays writable; StaysWritable matches neither condition.
        if (failed == FailedListing::MarkedReadOnly || (failed == FailedListing::KeptAsItWas && wasReadOnly))
            setReadOnly(listing, true);
        return false;
    }
    setReadOnly(listing, true);
    site::bas_GenbaKanri::OpenInViewer(listing);
    return true;
}

void showDataListing(const std::string& dataFile, const std::string& listing, const std::function<void()>& writer,
                     const std::string& title, FailedListing failed)
{
    if (!text::findFile(site::siteFolder(), dataFile)) {
        ui::MsgBox("「" + title + "」 は存在しませんでした。", ui::Icon::Exclamation, ui::Buttons::OK, title);
        return;
    }
    // The writer replaces the listing whole; one that stops on damaged data leaves the
    // listing before as it was, and none is opened.
    showFreshListing(listing, writer, failed);
}

void showStBook(int gradeCode)
{
    switch (gradeCode) {
    case 1: case 2: case 5: case 20:
        ui::MsgBox("１・２級基準点、等級外の計算及び地籍図根三角測量は、\n\n「成果表の為のＳ・Ｔ計算簿」はありません。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "成果表の為のＳ・Ｔ計算簿");
        break;
    case 3: case 4: case 21: case 22: case 23: case 24: case 25: case 26:
        ui::MsgBox("成果表「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "成果表");
        site::bas_GenbaKanri::OpenInViewer("Seika_ST.txt");
        break;
    default: break;
    }
}

void showNumericData()
{
    ui::MsgBox("基準点成果数値データ「出力」上の注意\n\n(１).印刷の行の間隔を「通常間隔」にしてください。\n\n"
               "(２).「印刷」「用紙/余白」 左側20mm、上・下側10mmにしてください｡",
               ui::Icon::Exclamation, ui::Buttons::OK, "基準点成果数値データ");
    site::bas_GenbaKanri::OpenInViewer("基準点成果数値データ.txt");
}

}  // namespace zv::control::forms::ResultBooks
