#pragma once

#include "content/records/LoadedCoursesState.h"
#include "platform/runtime/Task.h"

#include <QObject>

#include <memory>

namespace movra::speech {
class IVoiceoverManager;
}

namespace movra::scene {

class OrvelCameraManager;

using CourseStatePtr = std::shared_ptr<content::LoadedCoursesState>;

/// The last step of a course's load: a subclass starts the features of its mode, then raises ModeLoaded.
class ModeStarter : public QObject
{
    Q_OBJECT
public:
    explicit ModeStarter(speech::IVoiceoverManager& voiceoverManager);

    /// What all modes share: the model takes its study pose, and descriptions are spoken. A subclass awaits it first.
    virtual Task<> LoadModeAndFeatures(CourseStatePtr state, CancellationToken ct);

    /// Null until the load reaches the mode; set before the features are ready.
    const CourseStatePtr& GetCurrentLoadedCourseState() const { return _state; }

    /// Calls `handler` with the course when the mode has loaded, or at once when there is a course already.
    void WithCourse(const QObject* receiver, std::function<void(const CourseStatePtr&)> handler) const;

    void SetCourseDescription(const QString& text, const QString& title);
    void BindVoiceoverToDescriptionChange();
    /// Also stops what is being spoken.
    void UnbindVoiceoverFromDescriptionChange();

signals:
    void ModeLoaded(const movra::scene::CourseStatePtr& state);
    void DescriptionChanged(const QString& text, const QString& title);

protected:
    /// Of the open course's rig.
    OrvelCameraManager& CameraManager() const;

private:
    void SetSceneToExploreFrame();
    void VocalizeDescription(const QString& text);

    speech::IVoiceoverManager& _voiceoverManager;
    CourseStatePtr _state;
    QMetaObject::Connection _voiceover;
};

} // namespace movra::scene
