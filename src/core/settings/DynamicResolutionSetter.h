#pragma once

#include <QObject>
#include <QPointer>

#include <set>

namespace movra::core {

/// Collects what is moving on screen and says which render scale that calls for.
class DynamicResolutionSetter : public QObject
{
    Q_OBJECT

public:
    enum class Source { Camera, ManualAssembly, AutoAssembly, Animation };

    DynamicResolutionSetter(float minScale, float maxScale);

    void SetMoving(Source source, bool isMoving);

    /// Follows a source between the two signals of a sender, for as long as both objects live.
    template <class Sender, class Start, class End>
    void Watch(Source source, const Sender& sender, Start start, End end)
    {
        connect(&sender, start, this, [this, source] { SetMoving(source, true); });
        connect(&sender, end, this, [this, source] { SetMoving(source, false); });
    }

    /// Follows a new camera in place of the one before.
    template <class CameraManager> void WatchCamera(const CameraManager& camera)
    {
        SetMoving(Source::Camera, false);
        if (_camera)
            _camera->disconnect(this);
        _camera = &camera;
        Watch(Source::Camera, camera, &CameraManager::OnCameraMovementStartEvent,
              &CameraManager::OnCameraMovementStopEvent);
    }

    template <class Assembler> void BindAutoAssembly(const Assembler& assembler)
    {
        Watch(Source::AutoAssembly, assembler, &Assembler::AssemblingStartEvent, &Assembler::AssemblingEndEvent);
    }
    void UnbindAutoAssembly(const QObject& assembler);

    /// Puts every source at rest.
    void Reset();
    void UpdateResolution();

signals:
    void OnScaleSetEvent(float scale);

private:
    float _minScale;
    float _maxScale;
    std::set<Source> _moving;
    QPointer<const QObject> _camera;
};

} // namespace movra::core
