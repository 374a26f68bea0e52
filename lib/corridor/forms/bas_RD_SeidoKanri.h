#pragma once
// The route and river accuracy-control tables: blank ruled forms headed by the title
// block, written into the current site folder for filling in by hand.
#include <string>

namespace zv::corridor::forms::bas_RD_SeidoKanri {

// The table file of a kind: 1 "RoadprofileSeido.sei", 2 "RoadsectionSeido.sei",
// 6 "RivsectionSeido.sei"; nullptr for another kind.
const char* seidoFileName(int kind);

// Writes the table of kind gs().SeidoKind with the route name (already 34 columns).
// AbortFlag 0 on success; on a failure (missing identity or era file, a file that
// cannot be written) the common error box and AbortFlag 1, the table of the run before
// as it was.
void WriteSeidoTable(const std::string& routeName);

// The same without the error box: throws RuntimeError on a failure.
void writeSeidoTable(int kind, const std::string& routeName);

}  // namespace zv::corridor::forms::bas_RD_SeidoKanri
