/*
 * Connects the download tree to the queue: it works out which courses have something to download,
 * shows them, and queues the checked ones or all of them. The tree is built once, by
 * `RefreshUpdatesList`; each later switch to the available downloads only prunes it through
 * `UpdateView`. Both paths refill `_coursesToUpdate`, which also decides what the two buttons can
 * queue.
 */
#include "catalog/downloads/DownloadWindow.h"

#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/downloads/Notices.h"
#include "catalog/downloads/TextIds.h"
#include "content/books/ICourseListProvider.h"
#include "content/libraries/IContentLibraryProvider.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/texts/TextIds.h"
#include "scene/loading/ContentStatusService.h"

namespace movra::catalog {

void DownloadWindow::Inject(content::IContentLibraryProvider& libraryProvider,
                            content::ICourseListProvider& courseListProvider, scene::ContentStatusService& status,
                            CoursesDownloadQueue& queue)
{
    _libraryProvider = &libraryProvider;
    _courseListProvider = &courseListProvider;
    _status = &status;
    _queue = &queue;
}

void DownloadWindow::Start()
{
    (_queue->PendingCourses().empty() ? _availableDownloadsToggle : _queueToggle)->SetIsOn(true);
    // The signals are connected after the first tab is chosen, so that choice does not start
    // `OnAvailableDownloadsActive`; the first fill is left to `RefreshUpdatesList`.
    connect(_downloadSelected, &ui::Button::Clicked, this,
            [this] { AddCoursesToDownloadQueue(_availableDownloadsView->GetCheckedIds()); });
    connect(_downloadAll, &ui::Button::Clicked, this,
            [this] { AddCoursesToDownloadQueue(_availableDownloadsView->GetAllIds()); });
    connect(_availableDownloadsToggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            Spawn(this, OnAvailableDownloadsActive());
    });
    Spawn(this, RefreshUpdatesList());
}

Task<> DownloadWindow::RefreshUpdatesList()
{
    content::Groups libraries;
    try {
        libraries = co_await _libraryProvider->GetLibraries();
    } catch (const Error& error) {
        // The catalogue, which asked the same provider first, has told the user; the tree stays unbuilt.
        core::Log::PrintWarning("Cannot get libraries: " + error.Message());
        co_return;
    }
    co_await FindCoursesToUpdate();
    _availableDownloadsView->Init(libraries, _coursesToUpdate);
}

Task<> DownloadWindow::OnAvailableDownloadsActive()
{
    co_await FindCoursesToUpdate();
    _availableDownloadsView->UpdateView(_coursesToUpdate);
}

Task<> DownloadWindow::FindCoursesToUpdate()
{
    const content::CourseTable courses = co_await _courseListProvider->GetCourses();
    co_await _status->Init();
    // Cleared only after both awaits. The refill below never suspends, so when two refreshes
    // overlap, each replaces the table as a whole instead of adding to a half-filled one.
    _coursesToUpdate = {};
    for (const core::CoursePtr& course : courses) {
        // Being listed is what counts here, whatever size is recorded.
        if (_status->CourseDownloadSize().contains(course->id))
            _coursesToUpdate.Add(course);
    }
}

void DownloadWindow::AddCoursesToDownloadQueue(const QSet<QString>& ids)
{
    // Walks the courses to update rather than the ids, which may include courses that need
    // nothing: with ids a, b and c and only b to update, just b is queued. The first refusal ends
    // the loop, because `AddCourse` shows a notice each time it refuses.
    for (const core::CoursePtr& course : _coursesToUpdate) {
        if (ids.contains(course->id) && !_queue->AddCourse(course))
            return;
    }
    // A paused queue accepts courses but stays paused, and then the window stays on its present
    // tab.
    if (_queue->IsQueueActive())
        _queueToggle->SetIsOn(true);
}

DownloadWindow* CreateDownloadWindow(ui::WindowFactory& factory)
{
    return factory.Create<DownloadWindow>({"catalog/downloads/DownloadWindowTemplate.qml"});
}

void DownloadsWindowButton::OpenDownloadsWindow()
{
    // Tested first, so a user in autonomous mode without a connection is told about the mode.
    if (core::AppData::IsInAutonomousMode())
        ShowNotice(*_windowFactory, TextId::AutonomousMode, TextId::GoOnlineToDownload);
    else if (!core::AppData::IsInternetAvailable)
        ShowNotice(*_windowFactory, TextId::Attention, TextId::NoInternetConnection);
    else
        CreateDownloadWindow(*_windowFactory);
}

} // namespace movra::catalog
