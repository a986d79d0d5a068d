/*
 * Declares a provider that keeps loaded library trees, and the course ids found in them, between
 * calls.
 */
#pragma once

#include "content/libraries/IContentLibraryProvider.h"

namespace movra::core {
struct AppConfig;
}

namespace movra::content {

class ContentLibraryLoader;

/// Provides the libraries that the brand offers.
class ContentLibraryProvider : public IContentLibraryProvider
{
public:
    explicit ContentLibraryProvider(ContentLibraryLoader& loader);
    ContentLibraryProvider(ContentLibraryLoader& loader, const core::AppConfig& config);

    Task<Groups> GetLibraries(bool ignoreCache = false) override;
    bool AreLocalLibrariesExists(const QString& localeId) override;
    Task<Groups> GetRelatedCoursesLib(bool ignoreCache = false) override;
    Task<QSet<QString>> GetAllAvailableCoursesSet(bool ignoreCache = false) override;

private:
    QList<int> GetLibIds() const;
    Task<Groups> LoadLibraries(QList<int> libIds);

    // Held by reference, like the configuration below, so both must outlive the provider.
    ContentLibraryLoader& _loader;
    const core::AppConfig& _config;
    // Empty means that nothing is kept yet; there is no separate flag for a finished load.
    Groups _cachedLibs;
    Groups _cachedRelatedCoursesLib;
    QSet<QString> _cachedAvailableCoursesSet;
};

} // namespace movra::content
