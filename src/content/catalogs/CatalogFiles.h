#pragma once

#include "content/store/S3Listing.h"
#include "platform/system/IDevice.h"

// Catalogs lie at `<prefix><group>/<platform>/catalog_<year.month.day.hour.minute.second>.json`, in the bucket and,
// mirrored, on the device.

namespace movra::content {

/// The name of a platform's folders.
QString GetPlatform(PlatformKind kind);

/// The newest catalog of each group by modification time, groups in the order of the listing.
/// A key that would lead out of the local folder is logged and passed over.
std::vector<S3Object> NewestRemoteCatalogs(const std::vector<S3Object>& listing, const QString& platform);

/// The catalogs in one folder, newest first by the date in their names.
QStringList LocalCatalogsIn(const QString& folder);

/// The newest catalog of each platform folder below `root`.
QStringList GetLocalCatalogFiles(const QString& root, const QString& platform);

} // namespace movra::content
