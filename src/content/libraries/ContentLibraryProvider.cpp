/*
 * Answers library queries from three kept results and fills an empty one through the loader. The
 * configured ids, less a fixed exclusion list, go to the loader, and its trees are then fetched in
 * a second call. The set of course ids is derived from those trees.
 */
#include "content/libraries/ContentLibraryProvider.h"

#include "content/libraries/ContentLibraryLoader.h"
#include "core/brand/AppConfig.h"

namespace movra::content {

namespace {

/// Never shown, whatever the brand offers.
constexpr std::array LIBS_TO_REMOVE{5, 21, 31, 66, 69, 64, 61, 60, 58, 57, 51, 52};

} // namespace

ContentLibraryProvider::ContentLibraryProvider(ContentLibraryLoader& loader)
    : ContentLibraryProvider(loader, core::AppConfig::GetInstance())
{}

ContentLibraryProvider::ContentLibraryProvider(ContentLibraryLoader& loader, const core::AppConfig& config)
    : _loader(loader), _config(config)
{}

Task<Groups> ContentLibraryProvider::GetLibraries(bool ignoreCache)
{
    // An empty result counts as not kept, so after a load that yielded no library the next call
    // loads again.
    if (ignoreCache || _cachedLibs.empty())
        _cachedLibs = co_await LoadLibraries(GetLibIds());
    co_return _cachedLibs;
}

bool ContentLibraryProvider::AreLocalLibrariesExists(const QString& localeId)
{
    return _loader.LibrariesExistsLocally(GetLibIds(), localeId);
}

Task<Groups> ContentLibraryProvider::GetRelatedCoursesLib(bool ignoreCache)
{
    if (ignoreCache || _cachedRelatedCoursesLib.empty()) {
        bool isNumber = false;
        const QList<int> ids(1, _config.RelatedCoursesLibId.toInt(&isNumber));
        // For text that is no number `toInt` returns 0, so without this check library 0 would be
        // requested.
        if (!isNumber)
            throw Error("The id of the related-courses library is no number: " + _config.RelatedCoursesLibId);
        _cachedRelatedCoursesLib = co_await LoadLibraries(ids);
    }
    co_return _cachedRelatedCoursesLib;
}

Task<QSet<QString>> ContentLibraryProvider::GetAllAvailableCoursesSet(bool ignoreCache)
{
    if (ignoreCache || _cachedAvailableCoursesSet.empty()) {
        // The flag is passed on; otherwise a forced refresh would rebuild the set from the old
        // trees.
        const Groups libraries = co_await GetLibraries(ignoreCache);
        _cachedAvailableCoursesSet = Group::GetAllCourseIds(libraries);
    }
    co_return _cachedAvailableCoursesSet;
}

QList<int> ContentLibraryProvider::GetLibIds() const
{
    QList<int> ids = _config.ConfiguredLibraryIds;
    // Filters a copy, so the configuration keeps its list: 4, 5, 6 becomes 4, 6.
    ids.removeIf([](int id) { return std::ranges::count(LIBS_TO_REMOVE, id) > 0; });
    return ids;
}

Task<Groups> ContentLibraryProvider::LoadLibraries(QList<int> libIds)
{
    co_await _loader.LoadContentLibraries(libIds);
    co_return _loader.GetAllLibs();
}

} // namespace movra::content
