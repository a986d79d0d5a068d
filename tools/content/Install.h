#pragma once

#include <QString>

namespace movra::packer {

/// Puts a package where the application of this user finds it offline. It adds what is missing and renews what an
/// earlier run put there; a file or list entry that came from elsewhere, or was changed since, stays as it is.
void Install(const QString& packageFolder);

} // namespace movra::packer
