/*
 * Fills the course window and decides whether its course may start. Init launches the loading of
 * the picture and of the related courses, and sets up the buttons without waiting for either. Both
 * the mode buttons and the slides paths end in Play, which refuses with a notice or hands the
 * course to the starter and closes the window. The download area takes the place of the buttons
 * when the course cannot be opened, and its Ended signal brings them up to date.
 */
#include "catalog/course/CourseWindow.h"

#include "catalog/downloads/Notices.h"
#include "content/connectivity/ServiceAvailability.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/texts/TextIds.h"
#include "platform/system/Files.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "slides/files/SlidesLoader.h"
#include "ui/images/TextureUtils.h"

namespace movra::catalog {

using core::AppData;

void CourseWindow::Inject(scene::CourseLoadingStarter& courseLoadingStarter, core::IDirectoryPath& directoryPath,
                          ui::WindowFactory& windowFactory, scene::ContentStatusService& contentStatusService,
                          content::PreviewLoadingQueue& previewLoadingQueue, slides::SlidesLoader& slidesLoader)
{
    _courseLoadingStarter = &courseLoadingStarter;
    _directoryPath = &directoryPath;
    _windowFactory = &windowFactory;
    _contentStatusService = &contentStatusService;
    _previewLoadingQueue = &previewLoadingQueue;
    _slidesLoader = &slidesLoader;
}

void CourseWindow::Awake()
{
    // Each button captures its own position as the mode id, so the order in the template decides
    // what it starts.
    for (int mode = 1; const ui::Button* button : _modeButtons.Live())
        connect(button, &ui::Button::Clicked, this, [this, id = QString::number(mode++)] { Play(id); });
    connect(_createSlides, &ui::Button::Clicked, this, &CourseWindow::CreateSlides);
    connect(_slidesLoader, &slides::SlidesLoader::OnSlidesLoad, this, &CourseWindow::PlayLoadedPresentation);
    connect(_downloadArea, &CourseDownloadArea::Ended, this, &CourseWindow::SetUpButtons);
}

void CourseWindow::Init()
{
    emit Changed();
    Spawn(this, LoadPreview());
    SetUpButtons();
    _presentations->Init(*Data());
    Spawn(this, _relatedCoursesView->Init(Data()));
}

Task<> CourseWindow::LoadPreview()
{
    const QString file = CombinePath(_directoryPath->PopupPreviews(), RequireSafePathPart(Data()->id));
    if (content::IsOnline() && !QFile::exists(file))
        co_await _previewLoadingQueue->DownloadCourseWindowPreview(Data()->id);
    // Tested a second time, because the file is still absent when there was no connection or the
    // download brought nothing.
    if (!QFile::exists(file))
        co_return;
    try {
        UpdatePreview(co_await ui::AsyncTextureLoader::GetTexture(file));
    } catch (const ui::TextureRequestError&) {
        // Logged by the loader; the template's picture stays.
    }
}

void CourseWindow::SetUpButtons()
{
    // Outside autonomous mode the buttons show even for a course that is not on the device; Play
    // then checks the connection at the click.
    const bool canOpen = !AppData::IsInAutonomousMode() || _contentStatusService->IsCourseDownloaded(*Data());
    // With modes holding only "2", the first button is hidden and the second shown.
    for (int mode = 1; ui::Button * button : _modeButtons.Live())
        button->setVisible(Data()->modes.contains(QString::number(mode++)) && canOpen);
    _createSlides->setVisible(canOpen && Data()->DoesContainStructure());
    _downloadArea->setVisible(!canOpen);
    if (!canOpen)
        _downloadArea->Init(Data());
}

void CourseWindow::CreateSlides()
{
    _slidesLoader->RevertLoad();
    Play(scene::CourseMode::SLIDES);
}

void CourseWindow::PlayLoadedPresentation()
{
    // A closing window neither starts the presentation nor reverts the loader. Otherwise a refusal
    // by Play undoes the load.
    if (!IsClosing() && !Play(scene::CourseMode::SLIDES))
        _slidesLoader->RevertLoad();
}

bool CourseWindow::Play(const QString& mode)
{
    if (!content::IsOnline() && !_contentStatusService->IsCourseDownloaded(*Data())) {
        ShowNotice(*_windowFactory, TextId::Attention, TextId::NoInternetConnection);
        return false;
    }
    // Loading it would fetch what no catalog offers, and fail for the same reason each time.
    if (const QString reason = _contentStatusService->UnavailableReason(*Data()); !reason.isEmpty()) {
        ShowNotice(*_windowFactory, core::TextFieldData::GetText(TextId::CourseNotDownloadable),
                   LeftOutText(*Data(), reason), true);
        return false;
    }
    // Set before LoadCourse, since the window may already be closing when that call returns, as
    // the test below allows for.
    _animateWindow = false;
    _courseLoadingStarter->LoadCourse(Data(), mode);
    if (!IsClosing())
        Close();
    return true;
}

CourseWindow* CreateCourse(ui::WindowFactory& factory, core::CoursePtr course)
{
    return factory.Create<CourseWindow>({"catalog/course/CourseWindowTemplate.qml", ui::WindowKind::CloseOlder},
                                        std::move(course));
}

} // namespace movra::catalog
