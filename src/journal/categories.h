#pragma once

// The seven answer categories of the statistics window, numbered 1..7 as the
// task windows report them; defined with the task windows' table.

#include "rules/task_windows.h"

namespace zorna::journal {

using rules::categoryTitle;
using rules::isCategory;
using rules::kCategoryCount;

} // namespace zorna::journal
