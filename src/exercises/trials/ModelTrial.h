#pragma once

#include "exercises/trials/Trial.h"

namespace movra::scene {
class ModeStarter;
class ObjectCollidersController;
} // namespace movra::scene

namespace movra::exercises {

/// What the exercises on a model's parts share. The item itself stays visible; its `content` shows while it runs.
class ModelTrial : public Trial
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Trial)
    Q_PROPERTY(QQuickItem* content MEMBER _content)

public:
    void Inject(scene::ModeStarter& modeStarter, scene::ObjectCollidersController& colliders);

    TrialInfo GetInfo() const override;
    void Complete();

protected:
    scene::ObjectCollidersController& Colliders() const { return *_colliders; }
    bool IsRunning() const { return _content->isVisible(); }
    void ShowContent(bool shown) { _content->setVisible(shown); }
    /// Announces the next question, or completes the exercise when none is left.
    void MoveOn(bool questionsLeft);

private:
    scene::ModeStarter* _modeStarter = nullptr;
    scene::ObjectCollidersController* _colliders = nullptr;
    QQuickItem* _content = nullptr;
};

} // namespace movra::exercises
