/*
 * Keeps a table of the bytes that courses still need, which IsCourseUpdated fills as it measures
 * model, location and texts. Online, an entry means "not up to date" and spares a second
 * measurement until SetCourseIsLoaded removes it or ResetDownloadSizeValues empties the table. A
 * course with nothing to fetch gets no entry and is measured again at the next call. Offline, the
 * answer comes from the cached bundles and local texts, and the table stays as it is.
 */
#include "scene/loading/ContentStatusService.h"

#include "content/books/ICourseListProvider.h"
#include "content/catalogs/ContentBundlesS3.h"
#include "content/connectivity/ServiceAvailability.h"
#include "content/store/AmazonS3.h"
#include "core/log/Log.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/Async.h"
#include "scene/loading/CourseContentLoader.h"
#include "scene/loading/ModelLoader.h"

namespace movra::scene {
namespace {

/// What the texts of a course count as; their real size is not known before they are fetched.
constexpr qint64 TEXT_BYTES = 5000;
// Init gives up the frame after every tenth course, so 25 courses make two pauses.
constexpr int CHECKS_PER_FRAME = 10;

} // namespace

ContentStatusService::ContentStatusService(CourseContentLoader& contentLoader,
                                           content::ICourseListProvider& courseListProvider, BundleSystem& bundles,
                                           content::ContentBundlesS3& contentBundles, content::AmazonS3& store)
    : _contentLoader(contentLoader),
      _courseListProvider(courseListProvider),
      _bundles(bundles),
      _contentBundles(contentBundles),
      _store(store)
{}

Task<> ContentStatusService::Init()
{
    // Comes first, because the offline check asks this cache listing which bundles are there.
    _contentBundles.UpdateLocalCacheDirectories();
    const content::CourseTable courses = co_await _courseListProvider.GetCourses();
    int checked = 0;
    for (const core::CoursePtr& course : courses) {
        // Called for the entry that it may leave in the size table; the answer itself is not
        // needed.
        IsCourseUpdated(*course);
        if (++checked % CHECKS_PER_FRAME == 0)
            co_await NextFrame();
    }
}

bool ContentStatusService::IsCourseUpdated(const core::CourseData& course)
{
    if (!content::IsOnline())
        return IsCourseDownloaded(course);
    if (_courseDownloadSize.contains(course.id))
        return false;

    // A model that lacks 3000 bytes, a complete location and missing texts make 3000 + 0 + 5000 =
    // 8000.
    const qint64 bytes = GetDownloadBytes(ModelLoader::BundleKey(course.id)) + GetDownloadBytes(course.location)
                         + (IsTextDataDownloaded(course) ? 0 : TEXT_BYTES);
    const bool isUnavailable = !UnavailableReason(course).isEmpty();
    // An unavailable course is entered even with 0 bytes, so that IsCourseDownloadedLocal does not
    // take it for one that is on the device.
    if (bytes > 0 || isUnavailable)
        _courseDownloadSize.insert(course.id, bytes);
    return bytes == 0 && !isUnavailable;
}

bool ContentStatusService::IsCourseDownloaded(const core::CourseData& course) const
{
    const QString modelKey = ModelLoader::BundleKey(course.id);
    if (_bundles.Resolve(modelKey).empty()) {
        core::Log::Print(modelKey + " has no resource locations");
        return false;
    }
    // A key that no catalog offers names no bundle, so none of it would be found missing from the cache.
    if (!UnavailableReason(course).isEmpty())
        return false;
    return AreBundlesCached(modelKey) && AreBundlesCached(course.location) && IsTextDataDownloaded(course);
}

bool ContentStatusService::IsCourseDownloadedLocal(const core::CourseData& course) const
{
    // Rests on an earlier online measurement: for a course that has no entry, the texts alone
    // decide.
    return IsTextDataDownloaded(course) && !_courseDownloadSize.contains(course.id);
}

bool ContentStatusService::IsTextDataDownloaded(const core::CourseData& course) const
{
    return _contentLoader.IsTextDataDownloaded(course);
}

QString ContentStatusService::UnavailableReason(const core::CourseData& course) const
{
    // The model's reason goes first; the location is asked about only when the model has none and
    // the course names a location.
    const QString reason = _bundles.UnavailableReason(ModelLoader::BundleKey(course.id));
    return reason.isEmpty() && !course.location.isEmpty() ? _bundles.UnavailableReason(course.location) : reason;
}

void ContentStatusService::SetCourseIsLoaded(const QString& courseId)
{
    // Without its entry the course is measured afresh at the next online check, and the renewed
    // cache listing lets the offline check find bundles that have just arrived.
    _courseDownloadSize.remove(courseId);
    _contentBundles.UpdateLocalCacheDirectories();
}

void ContentStatusService::ResetDownloadSizeValues()
{
    _courseDownloadSize.clear();
    _store.ResetCachedModifiedDates();
}

qint64 ContentStatusService::GetDownloadBytes(const QString& key) const
{
    qint64 bytes = 0;
    // If the first of three locations needs 400 bytes and the second throws, the result is 400 and
    // the third is not asked.
    try {
        for (const ResourceLocation& location : _bundles.Resolve(key))
            bytes += _bundles.DownloadSize(location);
    } catch (const Error& failure) {
        // The sum so far stands for the whole, and the download itself says what is wrong.
        core::Log::PrintWarning("Error while getting size of " + key + ": " + failure.Message());
    }
    return bytes;
}

bool ContentStatusService::AreBundlesCached(const QString& key) const
{
    for (const ResourceLocation& location : _bundles.Resolve(key)) {
        for (const BundleLocation& bundle : location.dependencies) {
            // A bundle served from localhost counts as present, just like a local one, and is not
            // looked up in the cache.
            const bool isRemote = bundle.IsRemote() && !bundle.address.contains("localhost");
            if (isRemote && !_contentBundles.IsCached(bundle.primaryKey))
                return false;
        }
    }
    // Also the answer for a key that resolves to nothing, which is why IsCourseDownloaded tests
    // the model key and UnavailableReason beforehand.
    return true;
}

} // namespace movra::scene
