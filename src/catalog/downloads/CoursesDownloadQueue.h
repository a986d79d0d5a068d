#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"

#include <QObject>
#include <QSet>

#include <deque>

namespace movra {
class BundleSystem;
}

namespace movra::ui {
class WindowFactory;
}

namespace movra::content {
class ConnectivityManager;
class PreviewLoadingQueue;
} // namespace movra::content

namespace movra::scene {
class ContentStatusService;
class CourseContentLoader;
} // namespace movra::scene

namespace movra::catalog {

enum class DownloadQueueState { Running, Paused, Finished };

/// Brings courses onto the device, one after the other: bundles, texts and previews. A failure that says nothing of the
/// course (no answer, or the store asking to come back later) keeps every course queued, and the queue waits and tries
/// again by itself, at once when the connection was reported back during the failing try or the wait; a course that
/// fails so three times while online, or in a way of its own, is given up and the next one goes on. So is a course
/// that the catalogs do not offer whole. The courses given up in one run and still missing when it ends are named
/// together then. Only `Resume` starts a paused queue. After `Pause` or `StopAll` the loop winds down on a later frame,
/// and there is never a second one.
class CoursesDownloadQueue : public QObject
{
    Q_OBJECT

public:
    CoursesDownloadQueue(scene::CourseContentLoader& contentLoader, scene::ContentStatusService& status,
                         ui::WindowFactory& windowFactory, content::PreviewLoadingQueue& previews,
                         BundleSystem& bundles, content::ConnectivityManager& connectivity);

    /// Starts a finished queue; a paused one stays paused. False when the application is not online, which the user
    /// is then told.
    bool AddCourse(const core::CoursePtr& course);
    /// The course that is being downloaded goes on to its end.
    void RemoveFromQueue(const core::CourseData& course);
    void Pause();
    void Resume();
    void StopAll();

    DownloadQueueState CurrentState() const { return _state; }
    bool IsQueueActive() const { return _state == DownloadQueueState::Running; }
    /// Paused or stopped, while the loop has not noticed yet.
    bool IsWindingDown() const { return _isLoopRunning && !IsQueueActive(); }
    /// The current course failed for want of a connection, and is tried again after a while. `QueueStateChanged`
    /// tells when this starts and ends.
    bool IsWaitingForConnection() const { return _isWaiting; }

    /// The courses that wait or are being downloaded: in order, and as a set of ids.
    const std::deque<core::CoursePtr>& PendingCourses() const { return _pending; }
    const QSet<QString>& CurrentCoursesSet() const { return _pendingIds; }

    /// The course whose download began last; none once that has ended normally.
    const core::CoursePtr& CurrentCourse() const { return _current; }
    QString CurrentDownloadingCourseId() const { return _current ? _current->id : "-1"; }
    bool IsDownloading(const QString& id) const
    {
        return IsQueueActive() && !_isWaiting && _current && _current->id == id;
    }

signals:
    void CourseAddedToQueue(const QString& id);
    void CourseDeletedFromQueue(const QString& id);
    void CourseStartedDownload(const QString& id);
    void CourseDownloaded(const QString& id);
    /// Of the current course, 0 to 1.
    void ProgressUpdated(double fraction);
    void QueueStateChanged(movra::catalog::DownloadQueueState state);
    void QueueFinished();

private:
    Task<> Run();
    Task<> DownloadPending(CancellationToken ct);
    Task<> DownloadCourse(core::CoursePtr course, CancellationToken ct);
    Task<> DownloadBundles(QString key, qint64 courseTotal, CancellationToken ct);
    /// Waits before the current course is tried again; false when it has failed too often and is to be given up.
    Task<bool> WaitToRetry(core::CoursePtr course, std::exception_ptr failure, CancellationToken ct);
    /// Drops a course that no download can bring.
    void Refuse(const core::CoursePtr& course, const QString& reason);
    bool Drop(const QString& id);
    /// Takes a course that failed out of the queue, so that its download is offered again. The user is told at the end
    /// of the run.
    void GiveUp(const core::CoursePtr& course, const QString& title, const QString& text);
    /// One message for the courses given up in this run that are not on the device when it ends.
    void TellGivenUp();
    void SetState(DownloadQueueState state);

    scene::CourseContentLoader& _contentLoader;
    scene::ContentStatusService& _status;
    ui::WindowFactory& _windowFactory;
    content::PreviewLoadingQueue& _previews;
    BundleSystem& _bundles;
    content::ConnectivityManager& _connectivity;

    DownloadQueueState _state = DownloadQueueState::Finished;
    std::deque<core::CoursePtr> _pending;
    QSet<QString> _pendingIds;
    core::CoursePtr _current;
    qint64 _receivedBytes = 0;
    CancellationSource _cancellation;
    bool _isLoopRunning = false;

    struct GivenUp
    {
        core::CoursePtr course;
        QString title;
        QString text;
    };
    std::vector<GivenUp> _givenUp;
    bool _isWaiting = false;
    bool _hasConnectionReturned = false;
    /// Of the current course, those that came while the application counted as online.
    int _failuresOnline = 0;
    /// How many waits in a row came before the next one.
    int _waits = 0;
};

} // namespace movra::catalog
