#pragma once

#include "content/records/Group.h"
#include "content/records/LibraryItems.h"
#include "platform/runtime/Task.h"

namespace movra::content {

/// Turns a flat index into a tree, in which siblings stand in the reverse of their order in the file. Only folders have
/// children; any other parent is logged and its child becomes a root. With `sharesFrames` the work is spread over
/// frames.
Task<LibsInfo> ConvertLibHierarchy(LibraryItems libraryItems, bool sharesFrames);

} // namespace movra::content
