#pragma once

#include "tests/platform/support/GltfBuilder.h"

namespace movra::test {

/// A file that uses every part of the format. Accessors 0 and 1 are the square's, 2 holds times.
GltfBuilder RichFile();

} // namespace movra::test
