/*
 * Serves preview pictures through a single coroutine that drains a set ordered by priority.
 * `AddCourse` answers from memory if it can; otherwise it queues the id and starts that coroutine,
 * which downloads a missing file, loads the picture, holds it and emits it. Held pictures are
 * counted in bytes and released oldest first, when the budget is exceeded or memory runs low.
 */
#include "content/previews/PreviewLoadingQueue.h"

#include "content/connectivity/ServiceAvailability.h"
#include "content/store/AmazonS3.h"
#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/SceneManager.h"
#include "platform/system/IDevice.h"
#include "ui/images/TextureUtils.h"

namespace movra::content {

using core::Log;

namespace {

constexpr qsizetype VISIBLE_PREVIEWS = 20;

} // namespace

PreviewLoadingQueue::PreviewLoadingQueue(core::IRemoteConfigProvider& remoteConfig, core::IDirectoryPath& directoryPath,
                                         AmazonS3& amazonS3, SceneManager& scenes, IDevice& device)
    : _remoteConfig(remoteConfig), _directoryPath(directoryPath), _amazonS3(amazonS3), _scenes(scenes)
{
    connect(&device, &IDevice::LowMemory, this, &PreviewLoadingQueue::ClearAllLoadedTextures);
}

void PreviewLoadingQueue::AddCourse(const QString& id, int priority)
{
    if (_isPaused)
        return;
    if (const QImage held = _loadedPreviews.value(id); !held.isNull()) {
        emit PreviewLoaded(id, held);
        return;
    }
    // Adding the id to the set limits the warning to one per id and makes the check further down
    // keep it out of the queue.
    if (!IsSafePathPart(id) && !_coursesWithoutPreview.contains(id)) {
        Log::PrintWarning("The preview of " + id + " is refused: it would lie outside the previews folder");
        _coursesWithoutPreview.insert(id);
    }
    // The order matters: an id that fails the first test is not combined into a path.
    if (!IsSafePathPart(id) || !QFileInfo::exists(CombinePath(_directoryPath.Previews(), id)))
        emit PreviewLoaded(id, Placeholder());
    if (_coursesWithoutPreview.contains(id))
        return;

    // The set is keyed by priority and id together, so the old pair must go first or the course
    // would be queued twice. For an id that is not queued, the erase finds nothing.
    _previewQueue.erase({_priorities.value(id), id});
    _previewQueue.emplace(priority, id);
    _priorities[id] = priority;
    StartLoading();
}

Task<> PreviewLoadingQueue::DownloadPreview(QString id)
{
    try {
        const bool exists = co_await Download(S3UrlData::UnitPreviewKey(id), _directoryPath.Previews(), id);
        if (!exists) {
            _coursesWithoutPreview.insert(id);
            Log::Print("Preview for " + id + " not found!");
        }
    } catch (const Error& error) {
        Log::Print(id + " preview download error:" + error.Message());
    }
}

Task<> PreviewLoadingQueue::DownloadCourseWindowPreview(QString id)
{
    try {
        const bool exists = co_await Download(S3UrlData::PopupPreviewKey(id), _directoryPath.PopupPreviews(), id);
        // A missing big picture is only logged; recording it in `_coursesWithoutPreview` would
        // block the small one.
        if (!exists)
            Log::Print("Big preview for " + id + " not found!");
    } catch (const Error& error) {
        Log::Print(id + " big preview download error:" + error.Message());
    }
}

void PreviewLoadingQueue::Resume()
{
    // Must be cleared before loading starts, because the loop in `LoadQueued` ends at once while
    // paused.
    _isPaused = false;
    if (!_previewQueue.empty())
        StartLoading();
    emit Resumed();
}

const QImage& PreviewLoadingQueue::Placeholder()
{
    if (_previewPlaceholder.isNull())
        _previewPlaceholder.load(AssetPath("Preview/Placeholder_s.png"));
    return _previewPlaceholder;
}

void PreviewLoadingQueue::StartLoading()
{
    // Lets one `LoadQueued` run at a time. Requests made meanwhile just join the queue, which the
    // running loop checks again after each picture.
    if (!std::exchange(_isRunning, true))
        Spawn(this, LoadQueued());
}

Task<> PreviewLoadingQueue::LoadQueued()
{
    while (!_previewQueue.empty() && !_isPaused) {
        // The first pair has the smallest priority, with ties ordered by id. It leaves the queue
        // before the await, so a request made during loading can queue the id again.
        const QString id = _previewQueue.extract(_previewQueue.begin()).value().second;
        _priorities.remove(id);
        try {
            co_await LoadPreview(id);
        } catch (const Error& error) {
            // Caught here so that one bad picture neither ends the loop nor leaves `_isRunning`
            // set, which would block later starts.
            Log::Print(error.Message());
        }
    }
    _isRunning = false;
    Log::Print("Preview queue finished all downloads!");
}

Task<> PreviewLoadingQueue::LoadPreview(QString id)
{
    const QString path = CombinePath(_directoryPath.Previews(), id);
    if (!QFileInfo::exists(path) && IsOnline() && !_coursesWithoutPreview.contains(id))
        co_await DownloadPreview(id);
    // Checked again because `DownloadPreview` logs its errors instead of passing them on.
    if (!QFileInfo::exists(path))
        co_return;
    try {
        const QImage picture = co_await ui::AsyncTextureLoader::GetTexture(path);
        Hold(id, picture);
        emit PreviewLoaded(id, picture);
    } catch (const ui::TextureRequestError&) {
        // With the unreadable file gone, the retry downloads it afresh instead of reading the same
        // bytes.
        core::FileHandler::DeleteFile(path);
        RetryOnce(id);
    }
}

void PreviewLoadingQueue::RetryOnce(const QString& id)
{
    // The first failure only records the id and queues it again. At the second the id is marked,
    // so the call below emits the placeholder and stops there.
    if (_unreadableOnce.contains(id))
        _coursesWithoutPreview.insert(id);
    _unreadableOnce.insert(id);
    AddCourseLowPriority(id);
}

Task<bool> PreviewLoadingQueue::Download(QString key, QString folder, QString id)
{
    const QString path = CombinePath(folder, RequireSafePathPart(id));
    const auto urlData = co_await _remoteConfig.GetTitleData<S3UrlData>(URL_DATA_KEY);
    try {
        co_await _amazonS3.DownloadFileFromAws(urlData.Bucket, key, path);
        co_return true;
    } catch (const HttpError& error) {
        // Only 404 means that the object is absent. A 503 gives true, so the course is not marked
        // and a later request can try again.
        co_return error.Status() != 404;
    }
}

void PreviewLoadingQueue::Hold(const QString& id, const QImage& picture)
{
    if (_loadedPreviews.contains(id))
        _unloadQueue.removeOne(id);
    // Counts only the difference when a picture is replaced: 12 MB over 10 MB adds 2 MB. For a new
    // id the default image contributes 0.
    _loadedBytes += picture.sizeInBytes() - _loadedPreviews.value(id).sizeInBytes();
    _loadedPreviews[id] = picture;
    _unloadQueue.append(id);
    // A picture larger than the whole budget is released too; `LoadPreview` still emits its own
    // copy.
    while (_loadedBytes > MEMORY_BUDGET)
        ReleaseOldest();
}

void PreviewLoadingQueue::ReleaseOldest()
{
    _loadedBytes -= _loadedPreviews.take(_unloadQueue.takeFirst()).sizeInBytes();
}

void PreviewLoadingQueue::ClearAllLoadedTextures()
{
    const bool isInMenu = _scenes.ActiveName() == core::SceneLoader::MAIN_MENU;
    // In the main menu the 20 pictures loaded last stay; in other scenes none do.
    while (_unloadQueue.size() > (isInMenu ? VISIBLE_PREVIEWS : 0))
        ReleaseOldest();
    Log::Print(isInMenu ? "Cleared all loaded preview textures except 20 that are visible"
                        : "Cleared all loaded preview textures");
}

} // namespace movra::content
