#pragma once
// The move of a run's finished outputs from the hidden folder they were made in into the
// site, all of them or, after a kill part way through, finished by the next start.
#include <filesystem>

namespace zv::text {

// Moves every file of `from` (a hidden temporary folder directly inside `folder`, filled
// by a run with whole files flushed to disk) into `folder`, each over its old file, its
// twins of another spelling removed. Before the first file goes a mark is made in `from`:
// a run killed part way through the move leaves that mark, and the next
// removeStaleTemporaries of `folder` (Files.h: every program's start on the site, every
// run that writes there) finishes the move, so that the folder holds every new file, never some
// new files beside the old ones of the others. A failure to make the mark throws as
// atomicWrite does and changes nothing; a move that fails after it (a folder put in a
// file's place meanwhile) is thrown once the others went.
void moveAllInto(const std::filesystem::path& from, const std::filesystem::path& folder);

namespace detail {
// The rename(2) of each file moveAllInto moves; tests put one in that stops part way.
extern int (*renameFile)(const char* from, const char* to);
}  // namespace detail

}  // namespace zv::text
