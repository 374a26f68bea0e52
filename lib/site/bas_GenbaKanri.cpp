/*
 * Ties the shared state from gs() to the chosen site: WriteCurrentSite stores the folder for
 * programs started later, ReadCurrentSite loads it back, and the file helpers build their paths on
 * GenbaFolder. RunOnStagedSite points GenbaFolder at a copy while a calculation runs.
 * ReadCurrentSite and CheckDataFile return nothing, so their callers have to test AbortFlag to
 * learn of a stop.
 */
#include "site/bas_GenbaKanri.h"

#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ItemParsing.h"
#include "site/ProgramSettings.h"
#include "site/SiteList.h"
#include "site/TrvFile.h"
#include "site/ViewerOpen.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"
#include "ui/Launcher.h"

#include <filesystem>
#include <optional>

namespace zv::site::bas_GenbaKanri {

namespace {

void showStandAloneRefusal()
{
    ui::MsgBox("本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。", ui::Icon::Critical, ui::Buttons::OK,
               "Zorvatrine");
}

}  // namespace

void WriteCurrentSite()
{
    auto& s = gs();
    // A name the file cannot carry back whole would send every program to another
    // folder (a cut name, a "?" for a character CP932 lacks).
    if (!s.GenbaName.empty() && !canCarrySiteName(s.GenbaName))
        throw text::RuntimeError::of(text::err::BadFileName);
    // GenbaRoot has to end in "/" already: "/data/" and "A" give "/data/A/".
    s.GenbaFolder = s.GenbaRoot + s.GenbaName + "/";
    text::atomicWriteLines(programFile(CurrentSiteFileName), {text::writeItems({s.GenbaFolder})});
}

void ReadCurrentSite()
{
    auto& s = gs();
    const auto file = programFile(CurrentSiteFileName);
    if (!std::filesystem::exists(file)) {
        showStandAloneRefusal();
        s.AbortFlag = 1;
        return;
    }
    try {
        // One line: the site folder as the site manager wrote it, in quotes.
        auto rows = text::RowReader::fromFile(file);
        if (rows.empty())
            throw rows.emptyFile();
        s.GenbaFolder = withTrailingSlash(settingValue(rows, "現場フォルダ", 4096));
        // The fields below are assigned only after this call has returned, so a damaged identity
        // file leaves their former values standing beside the new GenbaFolder.
        const GenbaInfo info = readGenbaInfo(s.GenbaFolder, 5);
        s.CreationDate = info.CreationDate;
        s.Remarks = info.Remarks;
        s.Trvmax = info.Trvmax;
        s.AreaNo = info.AreaNo;
        s.WorkName = info.WorkName;
        // Cleared before the clean-up below, so that an error thrown there still ends with the
        // flag the common error box sets.
        s.AbortFlag = 0;
        // What a program killed half-way through a write left in the site goes now: its
        // temporary files, and numbers the point file counted ahead of its records.
        text::removeStaleTemporaries(s.GenbaFolder);
        settlePointFile(s.GenbaFolder, s.Trvmax);
    } catch (...) {
        ShowError();
    }
}

void CheckDataFile(const std::string& fileName, const std::string& title)
{
    gs().AbortFlag = 0;
    if (text::findFile(gs().GenbaFolder, fileName))
        return;
    ui::MsgBox("データファイルがありません。\n\n「データ作成」 からやり直してください。", ui::Icon::Exclamation,
               ui::Buttons::OK, title);
    gs().AbortFlag = 1;
}

void ShowPrintHints()
{
    ui::MsgBox("精度管理表「出力」上の注意\n\n"
               "(1).プリンタ設定で、印刷の向きを「A4横」にしてください。\n\n"
               "(2).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「８」にしてください。\n\n"
               "(3).測点に全角が含まれる場合、罫線がズレますので修正ください。",
               ui::Icon::Exclamation, ui::Buttons::OK, "精度管理表");
}

void OpenInViewer(const std::string& fileName) { OpenPathInViewer(gs().GenbaFolder + fileName); }

void RemoveSiteFile(const std::string& fileName)
{
    try {
        // The search and the removal share one try block, so a RuntimeError from either is
        // dropped; other exception types still reach the caller.
        if (const auto file = text::findFile(gs().GenbaFolder, fileName)) {
            text::removeFile(*file);
        }
    } catch (const text::RuntimeError&) {
    }
}

bool RunOnStagedSite(const std::function<bool()>& steps)
{
    auto& g = gs();
    const std::string folder = g.GenbaFolder;
    // Declared outside the try block so that the copy outlives its creation and is still there for
    // the commit.
    std::optional<text::StagedFolder> staged;
    try {
        staged.emplace(folder);
    } catch (const text::RuntimeError& e) {
        ShowError(e);
        return false;
    }
    bool through = false;
    // The steps find their files through GenbaFolder, so this one change redirects them to the
    // copy. The "/" is needed because file names are appended directly.
    g.GenbaFolder = staged->path().string() + "/";
    try {
        through = steps();
    } catch (...) {
        // Put back before the exception travels on, or the caller would go on working with the
        // path of the copy. Errors of the steps themselves are not turned into a box here.
        g.GenbaFolder = folder;
        throw;
    }
    g.GenbaFolder = folder;
    // Returning without commit() is what leaves the site's files as they were.
    if (!through)
        return false;
    try {
        staged->commit();
    } catch (const text::RuntimeError& e) {
        ShowError(e);
        return false;
    }
    return true;
}

}  // namespace zv::site::bas_GenbaKanri

namespace zv::site::bas_K_ErrMsg {

void K_ErrMsg(const std::string& name)
{
    ui::MsgBox(name + "の結果ファイルがありません。\n\n「" + name + "計算」からやり直してください。", ui::Icon::Critical,
               ui::Buttons::OK, "エラー");
}

}  // namespace zv::site::bas_K_ErrMsg
