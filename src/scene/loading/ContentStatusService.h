#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"

#include <QHash>

namespace movra {
class BundleSystem;
}

namespace movra::content {
class AmazonS3;
class ContentBundlesS3;
class ICourseListProvider;
} // namespace movra::content

namespace movra::scene {

class CourseContentLoader;

/// Knows which courses are on the device, and how many bytes the others still need.
class ContentStatusService
{
public:
    ContentStatusService(CourseContentLoader& contentLoader, content::ICourseListProvider& courseListProvider,
                         BundleSystem& bundles, content::ContentBundlesS3& contentBundles, content::AmazonS3& store);

    /// Measures every course of the list.
    Task<> Init();

    /// Nothing is left to download. Online it measures a course that has no recorded size yet.
    bool IsCourseUpdated(const core::CourseData& course);
    /// The texts and all remote bundles are on the device, as of the last look at the cache.
    bool IsCourseDownloaded(const core::CourseData& course) const;
    bool IsCourseDownloadedLocal(const core::CourseData& course) const;
    bool IsTextDataDownloaded(const core::CourseData& course) const;
    /// Why the catalogs offer no model or no location for the course, which then cannot be downloaded and is never on
    /// the device: one left it out, or none knows its key. Empty when they offer both.
    QString UnavailableReason(const core::CourseData& course) const;

    /// By course id, for the courses that are known to need a download.
    const QHash<QString, qint64>& CourseDownloadSize() const { return _courseDownloadSize; }
    void SetCourseIsLoaded(const QString& courseId);
    void ResetDownloadSizeValues();

private:
    qint64 GetDownloadBytes(const QString& key) const;
    bool AreBundlesCached(const QString& key) const;

    CourseContentLoader& _contentLoader;
    content::ICourseListProvider& _courseListProvider;
    BundleSystem& _bundles;
    content::ContentBundlesS3& _contentBundles;
    content::AmazonS3& _store;
    QHash<QString, qint64> _courseDownloadSize;
};

} // namespace movra::scene
