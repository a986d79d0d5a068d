#include "scene/loading/CourseLoader.h"

#include "content/books/BooksCacheManager.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "core/log/Log.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/render/WorldView.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseContentLoader.h"
#include "scene/loading/LocationLoader.h"
#include "scene/loading/ModelLoader.h"
#include "scene/loading/TextIds.h"
#include "scene/modes/ModeStarter.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"

#include <QScopeGuard>

#include <optional>

namespace movra::scene {
namespace {

/// The location that is no surroundings: it keeps the flat background and the rig's light.
constexpr auto PLAIN_LOCATION = "vl10";
constexpr auto CANCELLED_MESSAGE = "Course loading canceled";
constexpr int MAX_FRAMES_TO_DRAW = 60;

QString Text(int id)
{
    return core::TextFieldData::GetText(id);
}

/// A failure is told of in the error window, so it is logged as a warning; a cancel is the user's choice.
Task<> ReturnToMainMenu(core::SceneLoader& sceneLoader, ui::WindowFactory& windowFactory, QString courseId,
                        std::optional<QString> failure)
{
    co_await sceneLoader.LoadMainMenu();
    if (!failure) {
        core::Log::Print(CANCELLED_MESSAGE);
        co_return;
    }
    core::Log::PrintWarning("Something went wrong during loading of #" + courseId + " course: " + *failure);
    ui::CreateCustomWindow(
        windowFactory,
        {.Title = Text(TextId::Error), .Text = Text(TextId::SomethingWentWrong), .Buttons = {{.Label = "OK"}}});
}

} // namespace

CourseLoader::CourseLoader(LocationLoader& locationLoader, ModelLoader& modelLoader, CourseContentLoader& contentLoader,
                           CameraLoader& cameraLoader, ModeStarter& modeStarter, core::SceneLoader& sceneLoader,
                           core::PreSceneClose& preSceneClose, ui::WindowFactory& windowFactory,
                           content::BooksCacheManager& cacheManager, ContentStatusService& contentStatus,
                           content::PreviewLoadingQueue& previewQueue, WorldView& worldView)
    : _locationLoader(locationLoader),
      _modelLoader(modelLoader),
      _contentLoader(contentLoader),
      _cameraLoader(cameraLoader),
      _modeStarter(modeStarter),
      _sceneLoader(sceneLoader),
      _preSceneClose(preSceneClose),
      _windowFactory(windowFactory),
      _cacheManager(cacheManager),
      _contentStatus(contentStatus),
      _previewQueue(previewQueue),
      _worldView(worldView)
{}

void CourseLoader::Initialize()
{
    connect(&_sceneLoader, &core::SceneLoader::OnSceneStartLoad, this, &CourseLoader::OnSceneStartLoad);
    Spawn(this, Run(_sceneLoader.LastLoadedCourse()));
}

void CourseLoader::Dispose()
{
    OnSceneStartLoad();
    CleanUp();
}

Task<> CourseLoader::Run(core::CoursePtr course)
{
    _isLoading = true;
    _queueMark = _preSceneClose.Mark();
    AskBeforeClosing();
    _loadingWindow = ui::CreateLoadingWindow(_windowFactory);
    _loadingWindow->EnableCancelButton([loader = QPointer(this)] {
        if (loader)
            loader->CancelLoading();
    });
    _previewQueue.Pause();
    _worldView.SetCovered(true);

    try {
        co_await WithCancellation(Load(course, _cancellation.Token()), _cancellation.Token());
        CleanUp();
    } catch (const std::exception& failure) {
        const bool isCancelled = _cancellation.IsCancelled();
        if (isCancelled)
            core::Log::Print(failure.what());
        // The loading window stays until the scene is disposed, and the rest must outlive this loader.
        if (_isSceneLeft)
            core::Log::Print(CANCELLED_MESSAGE);
        else
            Spawn(&_sceneLoader,
                  ReturnToMainMenu(_sceneLoader, _windowFactory, course->id,
                                   isCancelled ? std::nullopt : std::optional(QString::fromUtf8(failure.what()))));
    }
}

Task<> CourseLoader::Load(core::CoursePtr course, CancellationToken ct)
{
    // The scene's own objects start first.
    co_await NextFrame(ct);

    _loadingWindow->SetProcessSource(_locationLoader);
    const Scene* location = co_await _locationLoader.Load(course, ct);

    _loadingWindow->SetProcessSource(_modelLoader);
    Node* model = co_await _modelLoader.Load(course, ct);

    _loadingWindow->SetProcessSource(_contentLoader);
    const CourseStatePtr state = co_await _contentLoader.Load(course, ct);
    _contentStatus.SetCourseIsLoaded(course->id);

    const bool isPlainLocation = location && location->Name() == PLAIN_LOCATION;
    state->Model = model;
    state->CameraRoot =
        _cameraLoader.LoadCamera(*model, location && !isPlainLocation, course->backgroundLocation, isPlainLocation);

    co_await WaitForAnswer(ct);
    co_await _modeStarter.LoadModeAndFeatures(state, ct);
    while (_worldView.IsCatchingUp())
        co_await NextFrame(ct);
    co_await DrawBehindTheWindow(ct);
    _cacheManager.SetLastOpenDate(course->id);
    emit CourseLoaded(course->id, _sceneLoader.CurrentlyOpenModeScene());
}

Task<> CourseLoader::WaitForAnswer(CancellationToken ct)
{
    const auto done = qScopeGuard([this] { _isWaitingForAnswer = false; });
    while (IsAsking()) {
        _isWaitingForAnswer = true;
        co_await NextFrame(ct);
    }
}

bool CourseLoader::IsAsking() const
{
    // A course that showed now would leave when the user says yes, or lets go of Escape or the close button.
    return (_cancelDialog && !_cancelDialog->IsClosing()) || _preSceneClose.IsExitHeld();
}

Task<> CourseLoader::DrawBehindTheWindow(CancellationToken ct)
{
    // The first picture of the course takes long to draw, and keys pressed meanwhile reach the window only after it,
    // and after the next frame has begun: so it is drawn behind the loading window, and the load looks for those keys
    // two frames on. While the user is asked, the view is covered and draws nothing.
    for (;;) {
        _worldView.SetCovered(false);
        // A window that is not on screen draws nothing.
        for (int frame = 0; !_worldView.IsPictureShown() && frame < MAX_FRAMES_TO_DRAW; ++frame)
            co_await NextFrame(ct);
        for (int frame = 0; frame < 2; ++frame)
            co_await NextFrame(ct);
        if (!IsAsking())
            co_return;
        _worldView.SetCovered(true);
        co_await WaitForAnswer(ct);
    }
}

void CourseLoader::OnSceneStartLoad()
{
    _isSceneLeft = true;
    CancelLoading();
}

void CourseLoader::AskBeforeClosing()
{
    if (_isLoading)
        _preSceneClose.Enqueue(this, [this] { ShowCancelDialog(); });
}

void CourseLoader::ShowCancelDialog()
{
    const QPointer loader(this);
    // The scene's own interceptors guard a course that will now never show.
    const auto leave = [loader] {
        if (!loader)
            return;
        loader->_preSceneClose.RemoveQueuedSince(loader->_queueMark);
        loader->_preSceneClose.ContinueLeaving();
    };
    const auto stay = [loader] {
        if (loader)
            loader->AskBeforeClosing();
    };
    _cancelDialog = ui::CreateCustomWindow(
        _windowFactory, {.Title = Text(TextId::Cancel),
                         .Text = Text(TextId::CancelLoadingQuestion),
                         .Buttons = {{.Label = Text(TextId::Yes), .MainButton = true, .OnClick = leave},
                                     {.Label = Text(TextId::No), .OnClick = stay}}});
    // Another way out while it is asked leaves as a yes does, rather than reaching the scene's own interceptors.
    _preSceneClose.Enqueue(this, leave);
}

void CourseLoader::CleanUp()
{
    if (!std::exchange(_isLoading, false))
        return;
    _preSceneClose.Remove(this);
    if (_loadingWindow)
        _loadingWindow->Close();
    if (_cancelDialog)
        _cancelDialog->Close();
    _previewQueue.Resume();
    _worldView.SetCovered(false);
}

} // namespace movra::scene
