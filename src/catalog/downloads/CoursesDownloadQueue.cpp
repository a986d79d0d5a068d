#include "catalog/downloads/CoursesDownloadQueue.h"

#include "catalog/downloads/Notices.h"
#include "catalog/downloads/TextIds.h"
#include "content/connectivity/ConnectivityManager.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/texts/TextIds.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Async.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseContentLoader.h"
#include "scene/loading/ModelLoader.h"

namespace movra::catalog {

using core::AppData;
using core::Log;
using enum DownloadQueueState;

namespace {

/// A course that fails this often while the application counts as online is given up, so that one broken course does
/// not hold the queue for ever.
constexpr int TRIES_ONLINE = 3;
constexpr double FIRST_WAIT = 4;
constexpr double LONGEST_WAIT = 60;

/// Whether trying the same course again later may help: the failure says nothing of the course itself.
bool IsTransientFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RemoteFetchError& error) {
        return error.IsTransient();
    } catch (const std::exception& error) {
        return IsTransient(error);
    } catch (...) {
        return false;
    }
}

/// Whether the store answered, with a failure of its own, rather than no answer coming at all.
bool IsStoreFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RemoteFetchError& error) {
        return error.Status() != 0;
    } catch (const HttpError&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// The title of the message about a course given up for this failure: what failed, as far as it is known.
int GivenUpTitle(const std::exception_ptr& failure)
{
    if (!IsTransientFailure(failure))
        return TextId::CourseNotDownloadable;
    return IsStoreFailure(failure) ? TextId::CourseServerError : TextId::ConnectionError;
}

} // namespace

CoursesDownloadQueue::CoursesDownloadQueue(scene::CourseContentLoader& contentLoader,
                                           scene::ContentStatusService& status, ui::WindowFactory& windowFactory,
                                           content::PreviewLoadingQueue& previews, BundleSystem& bundles,
                                           content::ConnectivityManager& connectivity)
    : _contentLoader(contentLoader),
      _status(status),
      _windowFactory(windowFactory),
      _previews(previews),
      _bundles(bundles),
      _connectivity(connectivity)
{
    connect(&_connectivity, &content::ConnectivityManager::OnServiceAvaliabilityChange, this, [this](bool isAvailable) {
        if (isAvailable)
            _hasConnectionReturned = true;
    });
}

bool CoursesDownloadQueue::AddCourse(const core::CoursePtr& course)
{
    if (!AppData::IsInternetAvailable) {
        ShowNotice(_windowFactory, TextId::ConnectionError, TextId::NoInternetConnection, true);
        return false;
    }
    if (AppData::IsInAutonomousMode()) {
        ShowNotice(_windowFactory, TextId::DownloadUnavailable, TextId::GoOnlineToDownload);
        return false;
    }
    if (_pendingIds.contains(course->id))
        return true;

    _pending.push_back(course);
    _pendingIds.insert(course->id);
    emit CourseAddedToQueue(course->id);
    if (_state == Finished)
        Resume();
    return true;
}

void CoursesDownloadQueue::RemoveFromQueue(const core::CourseData& course)
{
    if (const QString id = course.id; Drop(id))
        emit CourseDeletedFromQueue(id);
}

bool CoursesDownloadQueue::Drop(const QString& id)
{
    std::erase_if(_pending, [&](const core::CoursePtr& course) { return course->id == id; });
    return _pendingIds.remove(id);
}

void CoursesDownloadQueue::Pause()
{
    _cancellation.Cancel();
    SetState(Paused);
}

void CoursesDownloadQueue::Resume()
{
    SetState(Running);
    if (!std::exchange(_isLoopRunning, true))
        Spawn(this, Run());
}

void CoursesDownloadQueue::StopAll()
{
    _cancellation.Cancel();
    _pending.clear();
    _pendingIds.clear();
    _current.reset();
    SetState(Finished);
    emit QueueFinished();
}

void CoursesDownloadQueue::SetState(DownloadQueueState state)
{
    _state = state;
    emit QueueStateChanged(state);
}

Task<> CoursesDownloadQueue::Run()
{
    // A resume that came while a round was winding down starts the next round here.
    while (IsQueueActive()) {
        Log::Print("Starting download queue");
        try {
            co_await DownloadPending(_cancellation.Renew());
            Log::Print("Finished all queued downloads!");
            _state = Finished;
            emit QueueFinished();
        } catch (const OperationCancelled&) {
            Log::Print("Download queue stopped");
        } catch (const std::exception& error) {
            // Failures of a course are handled in the loop; this one stops it unforeseen.
            Log::PrintError(QString("Error while downloading course: ") + error.what());
            if (IsQueueActive())
                _state = Paused;
        }
    }
    _isLoopRunning = false;
    SetState(_state);
    TellGivenUp();
}

Task<> CoursesDownloadQueue::DownloadPending(CancellationToken ct)
{
    // Every course, and every round after a pause, starts again from the shortest wait and a clean count.
    core::CoursePtr retried;
    while (!_pending.empty()) {
        // Each course starts on a frame of its own, so that the courses added with it are queued first, and many
        // that end at once, as those that a store lacks do, make one run and keep the window drawing.
        co_await NextFrame();
        ct.ThrowIfCancelled();
        if (_pending.empty())
            break;
        const core::CoursePtr course = _current = _pending.front();
        if (course != std::exchange(retried, nullptr)) {
            _failuresOnline = 0;
            _waits = 0;
        }
        std::exception_ptr failure;
        // A connection that comes back while this try fails starts the next try at once.
        _hasConnectionReturned = false;
        try {
            co_await DownloadCourse(course, ct);
        } catch (const OperationCancelled&) {
            throw;
        } catch (const std::exception& error) {
            // Handled below: the course waits for another try, or is given up and named to the user.
            Log::PrintWarning("Course #" + course->id + " was not downloaded: " + error.what());
            failure = std::current_exception();
        }
        // A course that was removed or stopped while it failed is left behind without a word.
        const bool isPending = _pendingIds.contains(course->id);
        if (failure && isPending && co_await WaitToRetry(course, failure, ct)) {
            retried = course;
            continue;
        }
        if (failure) {
            using core::TextFieldData;
            if (isPending)
                GiveUp(course, TextFieldData::GetText(GivenUpTitle(failure)),
                       TextFieldData::GetText(TextId::CourseNotDownloaded).replace("{0}", course->GetName()));
            // A pause that came while it failed holds the next course back.
            ct.ThrowIfCancelled();
            continue;
        }
        ct.ThrowIfCancelled();
        _current.reset();
        Drop(course->id);
    }
}

Task<bool> CoursesDownloadQueue::WaitToRetry(core::CoursePtr course, std::exception_ptr failure, CancellationToken ct)
{
    if (!IsTransientFailure(failure))
        co_return false;
    // While the connection is down, a failure tells nothing about the course.
    if (AppData::IsInternetAvailable && ++_failuresOnline >= TRIES_ONLINE)
        co_return false;
    ct.ThrowIfCancelled();

    const double wait = std::min(LONGEST_WAIT, FIRST_WAIT * (1 << std::min(_waits++, 4)));
    Log::Print(QString("Waiting for the connection; course #%1 is tried again within %2 s").arg(course->id).arg(wait));
    _isWaiting = true;
    SetState(Running);
    // The token is polled, as during a download, so that the wait never unwinds inside `Pause` or `StopAll`. A course
    // taken out of the queue meanwhile has nothing left to wait for, and the next one goes on.
    co_await WhenAny(DelayRealTime(wait), WaitUntil([this, ct, id = course->id] {
                         return _hasConnectionReturned || ct.IsCancelled() || !_pendingIds.contains(id);
                     }));
    _isWaiting = false;
    ct.ThrowIfCancelled();
    SetState(Running);
    co_return true;
}

void CoursesDownloadQueue::GiveUp(const core::CoursePtr& course, const QString& title, const QString& text)
{
    _current.reset();
    Drop(course->id);
    emit CourseDeletedFromQueue(course->id);
    // A course given up again in the same run is named once, for its last failure.
    std::erase_if(_givenUp, [&](const GivenUp& earlier) { return earlier.course->id == course->id; });
    _givenUp.push_back({course, title, text});
}

void CoursesDownloadQueue::TellGivenUp()
{
    std::vector<GivenUp> givenUp = std::exchange(_givenUp, {});
    // A course given up and queued again may have come after all, in this run or by another way.
    std::erase_if(givenUp, [this](const GivenUp& entry) { return _status.IsCourseDownloaded(*entry.course); });
    if (givenUp.size() == 1) {
        ShowNotice(_windowFactory, givenUp.front().title, givenUp.front().text, true);
    } else if (!givenUp.empty()) {
        QStringList names;
        for (const GivenUp& entry : givenUp)
            names << entry.course->GetName();
        using core::TextFieldData;
        ShowNotice(_windowFactory, TextFieldData::GetText(TextId::CoursesNotDownloaded),
                   TextFieldData::GetText(TextId::CoursesNotDownloadedList).replace("{0}", names.join('\n')), true);
    }
}

Task<> CoursesDownloadQueue::DownloadCourse(core::CoursePtr course, CancellationToken ct)
{
    emit CourseStartedDownload(course->id);
    Log::Print("Downloading course - " + course->id);
    if (const QString reason = _status.UnavailableReason(*course); !reason.isEmpty()) {
        Refuse(course, reason);
        co_return;
    }

    _receivedBytes = 0;
    if (!_status.IsCourseUpdated(*course)) {
        // With the connection gone nothing was measured; the attempt is made all the same, and its failure pauses.
        const qint64 total = std::max<qint64>(1, _status.CourseDownloadSize().value(course->id));
        co_await DownloadBundles(scene::ModelLoader::BundleKey(course->id), total, ct);
        co_await DownloadBundles(course->location, total, ct);
    }
    co_await _contentLoader.Download(course);
    co_await _previews.DownloadPreview(course->id);
    co_await _previews.DownloadCourseWindowPreview(course->id);

    _status.SetCourseIsLoaded(course->id);
    if (_status.IsCourseDownloaded(*course)) {
        Log::Print("Finished downloading of course #" + course->id);
        emit CourseDownloaded(course->id);
        co_return;
    }
    if (!AppData::IsInternetAvailable)
        throw NetworkError("The connection was lost before course #" + course->id + " was complete");
    throw Error("Course #" + course->id + " is still incomplete after its download");
}

void CoursesDownloadQueue::Refuse(const core::CoursePtr& course, const QString& reason)
{
    // Trying again cannot help, so the course leaves the queue, the others go on, and the user is told at the end.
    Log::PrintWarning("Course #" + course->id + " cannot be downloaded: " + reason);
    using core::TextFieldData;
    GiveUp(course, TextFieldData::GetText(TextId::CourseNotDownloadable), LeftOutText(*course, reason));
}

Task<> CoursesDownloadQueue::DownloadBundles(QString key, qint64 courseTotal, CancellationToken ct)
{
    if (_bundles.Resolve(key).empty())
        co_return;

    const qint64 before = _receivedBytes;
    Task<> download =
        _bundles.Download(key, [this, before](qint64 received, qint64) { _receivedBytes = before + received; });
    // The token is polled rather than passed on, so that a cancellation never unwinds inside `Pause` or `StopAll`.
    while (download.IsRunning() && !ct.IsCancelled()) {
        emit ProgressUpdated(std::min(1.0, double(_receivedBytes) / double(courseTotal)));
        co_await NextFrame();
    }
    ct.ThrowIfCancelled();
    download.Result();
}

} // namespace movra::catalog
