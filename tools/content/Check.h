#pragma once

#include "ContentFolder.h"

namespace movra::packer {

/// One line for each mistake in the folder: "file: field: what is wrong".
QStringList FindMistakes(const ContentFolder& content);

} // namespace movra::packer
