#pragma once
// The common error box and the box for a missing report viewer, which the site procedures
// and the viewer opener both show.
#include "text/RuntimeError.h"

#include <string>

namespace zv::site::bas_GenbaKanri {

// The common error box titled "ｴﾗｰ": "ｴﾗｰ番号  53  ｴﾗｰが発生しました。", an empty line and the
// description; sets AbortFlag to 1. An error number 0 means no error: nothing is shown.
void ShowError(const zv::text::RuntimeError& error);
// Inside a catch block: the common error box for the exception being handled (other
// exceptions than RuntimeError get a number of their kind). Outside one: nothing.
void ShowError();
// The text of the common error box.
std::string errorText(const zv::text::RuntimeError& error);

// "表示エラー": no viewer is chosen. Leaves AbortFlag alone.
void ShowViewerMissing();

}  // namespace zv::site::bas_GenbaKanri
