#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"

#include <QObject>
#include <QPointer>

namespace movra {
class WorldView;
}

namespace movra::core {
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {
class CustomWindow;
class LoadingWindow;
class WindowFactory;
} // namespace movra::ui

namespace movra::content {
class BooksCacheManager;
class PreviewLoadingQueue;
} // namespace movra::content

namespace movra::scene {

class CameraLoader;
class ContentStatusService;
class CourseContentLoader;
class LocationLoader;
class ModelLoader;
class ModeStarter;

/// Loads the requested course into its mode scene: location, model, texts, camera, mode.
/// A load that fails or is cancelled returns to the main menu; one whose scene is left just ends. A course whose
/// question about cancelling is open, or about to be asked, shows only once the user has said no.
class CourseLoader : public QObject
{
    Q_OBJECT
public:
    CourseLoader(LocationLoader& locationLoader, ModelLoader& modelLoader, CourseContentLoader& contentLoader,
                 CameraLoader& cameraLoader, ModeStarter& modeStarter, core::SceneLoader& sceneLoader,
                 core::PreSceneClose& preSceneClose, ui::WindowFactory& windowFactory,
                 content::BooksCacheManager& cacheManager, ContentStatusService& contentStatus,
                 content::PreviewLoadingQueue& previewQueue, WorldView& worldView);

    void Initialize();
    void CancelLoading() { _cancellation.Cancel(); }
    void Dispose();
    /// Whether the load holds the course back for the user: for the answer to its question, or for a way out that
    /// is held down to be let go.
    bool IsWaitingForAnswer() const { return _isWaitingForAnswer; }

signals:
    void CourseLoaded(const QString& courseId, const QString& modeScene);

private:
    Task<> Run(core::CoursePtr course);
    Task<> Load(core::CoursePtr course, CancellationToken ct);
    /// Until the user has answered the question about cancelling, and let go of a way out that would ask it.
    Task<> WaitForAnswer(CancellationToken ct);
    bool IsAsking() const;
    /// Until the course has been drawn behind the loading window, and nobody is asking.
    Task<> DrawBehindTheWindow(CancellationToken ct);
    void OnSceneStartLoad();
    void AskBeforeClosing();
    void ShowCancelDialog();
    void CleanUp();

    LocationLoader& _locationLoader;
    ModelLoader& _modelLoader;
    CourseContentLoader& _contentLoader;
    CameraLoader& _cameraLoader;
    ModeStarter& _modeStarter;
    core::SceneLoader& _sceneLoader;
    core::PreSceneClose& _preSceneClose;
    ui::WindowFactory& _windowFactory;
    content::BooksCacheManager& _cacheManager;
    ContentStatusService& _contentStatus;
    content::PreviewLoadingQueue& _previewQueue;
    WorldView& _worldView;

    CancellationSource _cancellation;
    bool _isLoading = false;
    bool _isSceneLeft = false;
    bool _isWaitingForAnswer = false;
    /// The pre-close queue as the load began.
    quint64 _queueMark = 0;
    QPointer<ui::LoadingWindow> _loadingWindow;
    QPointer<ui::CustomWindow> _cancelDialog;
};

} // namespace movra::scene
