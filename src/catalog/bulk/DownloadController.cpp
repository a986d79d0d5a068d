/*
 * Walks through the listed courses one at a time and fetches bundles, documents and two pictures
 * for each. UpdateAllModels starts the run and makes this object the window's source of text and
 * percentage; Run wraps the work so that errors end in the log and the window gets closed. Bundle
 * and document errors are passed on and stop the loop, while picture errors are swallowed. The
 * cancellation token reaches the bundles and documents, but not the pictures.
 */
#include "catalog/bulk/DownloadController.h"

#include "catalog/bulk/PreviewDownloader.h"
#include "catalog/bulk/TextIds.h"
#include "content/books/ICourseDataProviders.h"
#include "content/books/ICourseListProvider.h"
#include "content/store/AmazonS3.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/texts/TextFieldData.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/system/Files.h"
#include "scene/loading/ModelLoader.h"
#include "ui/loading/LoadingWindow.h"

namespace movra::catalog {

using content::S3UrlData;
using core::Log;

DownloadController::DownloadController(PreviewDownloader& previewDownloader,
                                       content::ICourseListProvider& courseListProvider,
                                       core::IDirectoryPath& directoryPath, core::IRemoteConfigProvider& remoteConfig,
                                       content::IObjectStructureDataProvider& objectStructureDataProvider,
                                       content::IInteractiveAnimationsDataProvider& interactiveAnimationsDataProvider,
                                       content::AmazonS3& amazonS3, BundleSystem& bundles)
    : _previewDownloader(previewDownloader),
      _courseListProvider(courseListProvider),
      _directoryPath(directoryPath),
      _remoteConfig(remoteConfig),
      _objectStructureDataProvider(objectStructureDataProvider),
      _interactiveAnimationsDataProvider(interactiveAnimationsDataProvider),
      _amazonS3(amazonS3),
      _bundles(bundles)
{}

QString DownloadController::LoadingText() const
{
    return core::TextFieldData::GetText(TextId::DownloadingAllCourses);
}

void DownloadController::UpdateAllModels(ui::LoadingWindow& window)
{
    // The controller outlives a run, so the window would otherwise open with the last run's
    // percentage.
    _percentageValue = 0;
    window.SetProcessSource(this);
    CancellationSource source;
    // The button keeps its own copy of the source, because the local one is gone when this method
    // returns. Cancelling works through the state that the copy shares with the token given to
    // Run.
    window.EnableCancelButton([source, &window]() mutable {
        source.Cancel();
        if (!window.IsClosing())
            window.Close();
    });
    Spawn(this, Run(&window, source.Token()));
}

// The window is held by a QPointer because it may be destroyed while the run is suspended. Nobody
// awaits this task, so errors are logged here and not passed on.
Task<> DownloadController::Run(QPointer<ui::LoadingWindow> window, CancellationToken ct)
{
    try {
        co_await UpdateAllModelsAsync(ct);
    } catch (const std::exception& error) {
        Log::Print(error.what());
    }
    if (window && !window->IsClosing())
        window->Close();
}

Task<> DownloadController::UpdateAllModelsAsync(CancellationToken ct)
{
    const content::CourseTable listed = co_await _courseListProvider.GetCourses();
    Log::Print(QString("All courses count: %1").arg(listed.size()));
    std::vector<core::CoursePtr> courses;
    // Courses with a status other than 0 or 1 are left out, and they do not count in the
    // percentage either.
    std::ranges::copy_if(listed, std::back_inserter(courses),
                         [](const auto& course) { return course->status == 0 || course->status == 1; });

    for (qsizetype done = 0; const core::CoursePtr& course : courses) {
        // The id passes through RequireSafePathPart here, before the steps below build paths from
        // it without that call.
        CreateFolder(CombinePath(_directoryPath.Units(), RequireSafePathPart(course->id)));
        // The picture downloads take no token, so a cancel during them is noticed here, at the
        // next course.
        ct.ThrowIfCancelled();
        co_await DownloadUnit(course, ct);
        // PreviewDownloader does not look at the disk itself, so without this test each run would
        // fetch every picture again.
        if (!QFile::exists(CombinePath(_directoryPath.Previews(), course->id)))
            co_await _previewDownloader.DownloadFile(course);
        co_await DownloadPopupPreview(course->id);
        UpdateLoadingPercentages(++done, std::ssize(courses));
    }
}

Task<> DownloadController::DownloadUnit(core::CoursePtr course, CancellationToken ct)
{
    try {
        co_await DownloadBundles(course, ct);
        for (const char* folder : {"/Objects", "/Animations", "/Operations"})
            CreateFolder(CombinePath(_directoryPath.Units(), core::UnitCode(course->id)) + folder);
        // The document providers take no token, so the wait for them is wrapped to let a cancel
        // end it.
        co_await WithCancellation(DownloadDocuments(course), ct);
    } catch (const Error& error) {
        Log::Print(error.Message());
        // Thrown on so that the loop stops at this course and does not count it as done.
        throw;
    }
}

// This is a plain function, not a coroutine: it creates the downloads during the call and hands
// back one task that joins them.
Task<> DownloadController::DownloadBundles(core::CoursePtr course, CancellationToken ct)
{
    Log::Print("Loading resources for " + course->id);
    std::vector<Task<>> downloads;
    downloads.push_back(_bundles.Download(scene::ModelLoader::BundleKey(course->id), {}, ct));
    // A course may name a location that no catalog has, and then opens without one.
    if (!_bundles.Resolve(course->location).empty()) {
        Log::Print("Loading location " + course->location + " for " + course->id);
        downloads.push_back(_bundles.Download(course->location, {}, ct));
    }
    return WhenAll(std::move(downloads));
}

// The returned data is not used here. A course with neither structure nor animation asks for
// nothing.
Task<> DownloadController::DownloadDocuments(core::CoursePtr course)
{
    if (course->DoesContainStructure())
        co_await _objectStructureDataProvider.GetObjectStructureData(course->id);
    if (course->DoesContainAnimation())
        co_await _interactiveAnimationsDataProvider.GetInteractiveAnimationsData(course->id);
}

Task<> DownloadController::DownloadPopupPreview(QString id)
{
    // CourseWindow looks for its picture under this same path.
    const QString file = CombinePath(_directoryPath.PopupPreviews(), id);
    if (QFile::exists(file))
        co_return;
    try {
        const S3UrlData urlData = co_await _remoteConfig.GetTitleData<S3UrlData>(content::URL_DATA_KEY);
        co_await _amazonS3.DownloadFileFromAws(urlData.Bucket, S3UrlData::PopupPreviewKey(id), file);
    } catch (const Error& error) {
        Log::Print("Couldn't download popup preview: " + error.Message());
    }
}

void DownloadController::UpdateLoadingPercentages(qsizetype done, qsizetype total)
{
    // Multiplying first keeps the integer division useful: 3 of 7 gives 300 / 7 = 42, whereas 3 /
    // 7 would give 0. A total of zero counts as complete.
    _percentageValue = total == 0 ? 100 : int(done * 100 / total);
    Log::Print(QString("Refresh perc: %1").arg(_percentageValue));
    Log::Print(QString("Courses to download: %1").arg(total));
}

} // namespace movra::catalog
