#pragma once
// The current site and the common messages: the hand-over of the chosen site through
// "ZorvGenba.sav" in the program folder, the test that a job's data file exists, the
// common error box (site/CommonBoxes.h), the printing hints of accuracy-control tables, and opening a site
// file in the report viewer.
#include "site/CommonBoxes.h"

#include <functional>
#include <string>

namespace zv::site::bas_GenbaKanri {

constexpr const char* CurrentSiteFileName = "ZorvGenba.sav";

// Main program: GenbaFolder := GenbaRoot & GenbaName & "/" and rewrites ZorvGenba.sav
// (atomically) with it in quotes. With GenbaName empty it holds the site root and one
// more "/", so that a program started afterwards finds no site. A name the file cannot
// carry back whole (canCarrySiteName) throws BadFileName (52) and writes nothing; a
// failure throws zv::text::RuntimeError to the caller.
void WriteCurrentSite();

// At a program's start: reads ZorvGenba.sav into GenbaFolder and items 1 to 5 of the
// site's identity file into CreationDate, Remarks, Trvmax, AreaNo, WorkName; AbortFlag
// 0. Without the current-site file: the "Zorvatrine" box "本ソフトは単独では使用できません。"
// and AbortFlag 1. An identity file that is missing or damaged: the common error box
// (AbortFlag 1). Temporaries left in the site by ended programs are removed.
void ReadCurrentSite();

// AbortFlag := 0; when GenbaFolder & fileName is missing, the box "データファイルがありません。"
// titled `title` and AbortFlag := 1.
void CheckDataFile(const std::string& fileName, const std::string& title);

// The notes shown before an accuracy-control table is opened ("精度管理表").
void ShowPrintHints();

// Starts the report viewer with the site file GenbaFolder & fileName as one argument,
// detached, without waiting. No viewer chosen: ShowViewerMissing. A viewer that cannot
// be started: the common error box, then AbortFlag back to 0 so the caller goes on.
void OpenInViewer(const std::string& fileName);

// Deletes the site file GenbaFolder & fileName, read-only or not. A missing file, or one
// that will not go, is left as it is (its read-only mark too) without a message.
void RemoveSiteFile(const std::string& fileName);

// Runs the steps of a calculation on a copy of the site folder (GenbaFolder names the copy
// meanwhile, the site again afterwards) and brings what they made or removed into the site
// together only when they went through (`steps` returns true): a run that stops, on a data
// error, a missing input or a full disk, leaves every file of the site as the run before
// left it. A copy that cannot be made (a full disk, a folder that may not be written) or
// outputs that cannot be replaced show the common error box; false then, as after a stop.
bool RunOnStagedSite(const std::function<bool()>& steps);

}  // namespace zv::site::bas_GenbaKanri

namespace zv::site::bas_K_ErrMsg {

// "エラー": `name` & "の結果ファイルがありません。" ... "「" & name & "計算」からやり直してください。"
void K_ErrMsg(const std::string& name);

}  // namespace zv::site::bas_K_ErrMsg
