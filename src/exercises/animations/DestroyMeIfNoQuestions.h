#pragma once

#include "platform/stage/Component.h"

namespace movra::scene {
class ModeStarter;
}

namespace movra::exercises {

/// Takes a control off the screen for good when the course has no questions.
class DestroyMeIfNoQuestions : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(QQuickItem* control MEMBER _control)

public:
    void Inject(scene::ModeStarter& modeStarter) { _modeStarter = &modeStarter; }

protected:
    void Start() override;

private:
    scene::ModeStarter* _modeStarter = nullptr;
    QQuickItem* _control = nullptr;
};

} // namespace movra::exercises
