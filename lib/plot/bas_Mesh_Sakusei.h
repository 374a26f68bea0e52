#pragma once
// The grid-node file lives with the site files, below the drawing writer that reads it
// too; the plot window reaches it under its old name.
#include "site/bas_Mesh_Sakusei.h"

namespace zv::forms {
namespace bas_Mesh_Sakusei = site::bas_Mesh_Sakusei;
}  // namespace zv::forms
