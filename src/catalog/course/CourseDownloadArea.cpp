/*
 * Mirrors the state of the download queue for one course and offers a button that adds the course
 * to it. Init reads the present state, and from then on the queue's signals change it through
 * Show. End lets go of the course and emits Ended, on which CourseWindow sets up its buttons
 * again.
 */
#include "catalog/course/CourseDownloadArea.h"

#include "catalog/course/TextIds.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "core/texts/TextFieldData.h"
#include "scene/loading/ContentStatusService.h"

namespace movra::catalog {

namespace {

/// A share of a whole number, rounded up; in integers, so that 0.07 of 100 is not 8.
qint64 ShareOf(qint64 whole, double fraction)
{
    // The fraction becomes whole millionths. For 0.07 of 100 this gives (7000000 + 999999) /
    // 1000000 = 7, and for 0.071 it gives 8.
    constexpr qint64 STEPS = 1000000;
    return (whole * std::llround(fraction * STEPS) + STEPS - 1) / STEPS;
}

} // namespace

void CourseDownloadArea::Inject(CoursesDownloadQueue& queue, scene::ContentStatusService& status)
{
    _queue = &queue;
    _status = &status;
}

void CourseDownloadArea::Awake()
{
    using Queue = CoursesDownloadQueue;
    // The queue reports on all courses, so each handler first compares the id. With no course set,
    // nothing reacts.
    const auto onOwnCourse = [this](auto event, auto react) {
        connect(_queue, event, this, [this, react](const QString& id) {
            if (_course && _course->id == id)
                react();
        });
    };
    onOwnCourse(&Queue::CourseAddedToQueue, [this] { Show(true, false); });
    onOwnCourse(&Queue::CourseStartedDownload, [this] { Show(false, true); });
    onOwnCourse(&Queue::CourseDownloaded, [this] { End(); });
    onOwnCourse(&Queue::CourseDeletedFromQueue, [this] { End(); });
    connect(_queue, &Queue::QueueFinished, this, &CourseDownloadArea::End);
    connect(_queue, &Queue::ProgressUpdated, this, [this](double fraction) {
        if (_course && _queue->CurrentDownloadingCourseId() == _course->id)
            Show(false, true, fraction);
    });
    connect(_downloadButton, &ui::Button::Clicked, this, [this] { _queue->AddCourse(_course); });
}

void CourseDownloadArea::Init(const core::CoursePtr& course)
{
    _course = course;
    // Signals sent before this call were missed, so the queue is asked directly. Being queued
    // takes precedence over downloading.
    const bool isQueued = _queue->CurrentCoursesSet().contains(course->id);
    Show(isQueued, !isQueued && _queue->IsDownloading(course->id));
}

void CourseDownloadArea::Show(bool isQueued, bool isDownloading, double progress)
{
    _isQueued = isQueued;
    _isDownloading = isDownloading;
    _progress = progress;
    emit Changed();
}

void CourseDownloadArea::End()
{
    // The course is cleared before the signal, because CourseWindow may call Init from its handler
    // and set it again. A further call without a course emits nothing.
    if (std::exchange(_course, nullptr))
        emit Ended();
}

QString CourseDownloadArea::Percentage() const
{
    return QString::number(ShareOf(100, _progress)) + '%';
}

QString CourseDownloadArea::Megabytes() const
{
    if (!_course || !_status->CourseDownloadSize().contains(_course->id))
        return {};
    // The shift divides by 1048576 and rounds down: 157286400 bytes give 150, and half of that
    // shows as 75.
    const qint64 total = _status->CourseDownloadSize().value(_course->id) >> 20;
    const QString unit = core::TextFieldData::GetText(TextId::Megabytes);
    return QString::number(ShareOf(total, _progress)) + unit + " / " + QString::number(total) + unit;
}

} // namespace movra::catalog
