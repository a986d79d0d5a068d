#pragma once

#include "ContentFolder.h"

namespace movra::packer {

/// One line for each mistake in the folder: "file: field: what is wrong". Adds to `warnings` one line for each thing
/// that a model holds and the application leaves out: "file: warning: what".
QStringList FindMistakes(const ContentFolder& content, QStringList& warnings);

} // namespace movra::packer
