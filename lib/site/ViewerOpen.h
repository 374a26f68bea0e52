#pragma once
// Opening a file given by its full path in the report viewer (a file the user chose
// anywhere, not only in the site folder).
#include <string>

namespace zv::site {

// Starts the report viewer with `path` as one argument, detached, without waiting. No
// viewer chosen: the "表示エラー" box. A viewer that cannot be started: the common error
// box, then AbortFlag back to 0 so the caller goes on.
void OpenPathInViewer(const std::string& path);

}  // namespace zv::site
