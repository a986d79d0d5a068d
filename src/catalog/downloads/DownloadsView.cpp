/*
 * Mirrors the download queue in a view and passes the user's commands back to it. Queue signals
 * merely mark the view stale; the next LateTick rebuilds rows and controls together and emits
 * Changed once. Progress skips that path and is announced at once through a signal of its own.
 */
#include "catalog/downloads/DownloadsView.h"

#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/downloads/TextIds.h"

namespace movra::catalog {

DownloadsView::DownloadsView() : _toggleTextId(TextId::PauseDownloads) {}

void DownloadsView::Awake()
{
    using Queue = CoursesDownloadQueue;
    const auto markStale = [this] { _isStale = true; };
    for (const auto event : {&Queue::CourseAddedToQueue, &Queue::CourseDeletedFromQueue, &Queue::CourseStartedDownload})
        connect(_queue, event, this, markStale);
    connect(_queue, &Queue::QueueStateChanged, this, markStale);
    // Without this the bar would show the previous course's fraction until the first progress
    // report of the new one.
    connect(_queue, &Queue::CourseStartedDownload, this, [this] { SetProgress(0); });
    connect(_queue, &Queue::ProgressUpdated, this, &DownloadsView::SetProgress);

    connect(_stopAll, &ui::Button::Clicked, _queue, &Queue::StopAll);
    // The queue's own state picks the action, not the toggle's new value, so a toggle that lags
    // behind the queue cannot pause it twice.
    connect(_pauseResumeToggle, &ui::Toggle::ValueChanged, this,
            [this] { _queue->IsQueueActive() ? _queue->Pause() : _queue->Resume(); });
}

void DownloadsView::LateTick()
{
    // The flag is cleared before the rebuild, so a signal that arrives during it causes another
    // one on the next tick.
    if (!std::exchange(_isStale, false))
        return;
    ShowCourses();
    ShowControls();
    emit Changed();
}

void DownloadsView::SetProgress(double fraction)
{
    _progress = fraction;
    emit ProgressChanged();
}

void DownloadsView::ShowCourses()
{
    // While the queue is not active this is null, so no pending course is skipped below and an
    // interrupted one is listed among the waiting.
    const core::CoursePtr current = _queue->IsQueueActive() ? _queue->CurrentCourse() : nullptr;
    _currentCourseName = current ? current->GetName() : QString();
    _isWaiting = _queue->IsWaitingForConnection();

    QList<QVariantMap> waiting;
    for (const core::CoursePtr& course : _queue->PendingCourses()) {
        if (course != current)
            waiting.append({{"id", course->id}, {"name", course->GetName()}});
    }
    _items.SetRecords(waiting);
}

void DownloadsView::ShowControls()
{
    const bool isPaused = _queue->CurrentState() == DownloadQueueState::Paused;
    const bool isFinished = _queue->CurrentState() == DownloadQueueState::Finished;
    // A notifying setter would run the handler from Awake and pause or resume the queue merely
    // because its state was displayed.
    _pauseResumeToggle->SetIsOnWithoutNotify(isPaused);
    _pauseResumeToggle->SetInteractable(!isFinished && !_queue->IsWindingDown());
    _stopAll->SetInteractable(!isFinished);
    if (!isPaused)
        _toggleTextId = TextId::PauseDownloads;
    else
        _toggleTextId = _queue->IsWindingDown() ? TextId::PausingDownloads : TextId::ResumeDownloads;
}

void DownloadsView::Cancel(const QString& courseId)
{
    const auto& pending = _queue->PendingCourses();
    // The row may be older than the queue; an id that is no longer pending is ignored.
    if (const auto course = std::ranges::find(pending, courseId, &core::CourseData::id); course != pending.end())
        _queue->RemoveFromQueue(**course);
}

} // namespace movra::catalog
