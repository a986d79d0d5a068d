/*
 * Shows one course in a grid cell that is reused for others through SetData. The cell requests a
 * preview for its course, follows the favourites and the download queue, and derives its download
 * state from the queue and the content status. Clicks change the queue or the favourites, and the
 * display follows from their signals.
 */
#include "catalog/grid/CourseCellView.h"

#include "catalog/course/CourseWindow.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/favorites/CourseFavorites.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "scene/loading/ContentStatusService.h"
#include "ui/profiles/Personalization.h"

namespace movra::catalog {

using content::PreviewLoadingQueue;

void CourseCellView::Inject(CoursesDownloadQueue& queue, scene::ContentStatusService& status,
                            PreviewLoadingQueue& previews, CourseFavorites& favorites, ui::WindowFactory& windowFactory)
{
    _queue = &queue;
    _status = &status;
    _previews = &previews;
    _favorites = &favorites;
    _windowFactory = &windowFactory;
}

void CourseCellView::Awake()
{
    connect(_mainButton, &ui::Button::Clicked, this, [this] { CreateCourse(*_windowFactory, _data); });
    connect(_downloadButton, &ui::Button::Clicked, this, &CourseCellView::ToggleInQueue);
    connect(_favorite, &ui::Toggle::ValueChanged, this, &CourseCellView::SetFavorite);
    connect(_favorites, &CourseFavorites::OnFavoritesChange, this, &CourseCellView::ShowFavorite);
    connect(_previews, &PreviewLoadingQueue::Resumed, this, &CourseCellView::RequestPreview);
    connect(_previews, &PreviewLoadingQueue::PreviewLoaded, this, [this](const QString& id, const QImage& picture) {
        // The signal reaches every cell, and a picture may arrive after the cell has moved on to
        // another course.
        if (_data && _data->id == id)
            _image->SetImage(picture);
    });
    FollowQueue();
}

void CourseCellView::FollowQueue()
{
    using Queue = CoursesDownloadQueue;
    for (const auto event : {&Queue::CourseAddedToQueue, &Queue::CourseDeletedFromQueue, &Queue::CourseStartedDownload,
                             &Queue::CourseDownloaded}) {
        connect(_queue, event, this, [this, event](const QString& id) {
            if (!_data || _data->id != id)
                return;
            // The offer ends with the download; from here on the content status decides whether
            // there is anything to fetch.
            if (event == &Queue::CourseDownloaded)
                _isDownloadOffered = false;
            ShowDownloadState();
        });
    }
    connect(_queue, &Queue::QueueStateChanged, this, &CourseCellView::ShowDownloadState);
}

void CourseCellView::SetData(const core::CoursePtr& course, int index)
{
    // Set before the early return, so that a course which merely changed its place is requested
    // with its new index.
    _index = index;
    setVisible(course != nullptr);
    if (course == _data)
        return;

    // Must precede the assignment, because it reads the old course from _data and clears it.
    ReleasePreview();
    _data = course;
    _isDownloadOffered = false;
    // Removes the former course's picture, which would otherwise stay until the new one arrives.
    _image->SetImage({});
    emit Changed();
    RequestPreview();
    ShowFavorite();
    ShowDownloadState();
}

void CourseCellView::RequestPreview()
{
    if (_data)
        _previews->AddCourse(_data->id, _index);
}

void CourseCellView::ReleasePreview()
{
    // The course that leaves the cell is handed on with low priority. An empty cell has nothing to
    // hand on.
    if (const core::CoursePtr shown = std::exchange(_data, nullptr))
        _previews->AddCourseLowPriority(shown->id);
}

void CourseCellView::ShowFavorite()
{
    _favorite->setVisible(ui::Personalization::ActiveUser() != nullptr);
    // Notifying would call SetFavorite, and so turn a mere display into a change of the
    // favourites.
    _favorite->SetIsOnWithoutNotify(_data && _favorites->IsFavorite(_data->id));
}

void CourseCellView::SetFavorite(bool isFavorite)
{
    bool isNumber = false;
    const int id = _data->id.toInt(&isNumber);
    if (isNumber)
        Guarded([&] { isFavorite ? _favorites->AddToFavorites(id) : _favorites->RemoveFromFavorites(id); });
    // Puts the toggle back to what is stored: for an id that is no number nothing was added, so it
    // goes off again.
    ShowFavorite();
}

void CourseCellView::ToggleInQueue()
{
    if (_queue->CurrentCoursesSet().contains(_data->id))
        _queue->RemoveFromQueue(*_data);
    else
        _queue->AddCourse(_data);
}

CourseCellView::DownloadState CourseCellView::CurrentDownloadState() const
{
    // An offered download passes this test even if the course is up to date, and so gets Idle,
    // Queued or Downloading.
    if (!_data || (!_isDownloadOffered && _status->IsCourseUpdated(*_data)))
        return NothingToDownload;
    // Asked before the queue's set, so that a running course which is also in the set counts as
    // downloading, not as queued.
    if (_queue->IsDownloading(_data->id))
        return Downloading;
    return _queue->CurrentCoursesSet().contains(_data->id) ? Queued : Idle;
}

void CourseCellView::ShowDownloadState()
{
    const DownloadState state = CurrentDownloadState();
    // Queue signals often leave this cell's state as it was, and then QML is not notified.
    if (std::exchange(_downloadState, state) == state)
        return;
    if (state == NothingToDownload)
        _downloadHint->Hide();
    emit DownloadStateChanged();
}

void CourseCellView::ActivateHoverOnDownloadButton()
{
    // Set before the state is computed: an up-to-date course would otherwise stay at
    // NothingToDownload, the state in which the hint is hidden.
    _isDownloadOffered = true;
    ShowDownloadState();
    _downloadHint->Show();
}

} // namespace movra::catalog
