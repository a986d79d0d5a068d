#pragma once

#include "exercises/feedback/Popup.h"
#include "exercises/feedback/ScreenColorAnimation.h"
#include "exercises/trials/TrialRecords.h"

namespace movra::exercises {

/// Tells the learner at once whether an answer in an exercise or a quiz was right. Its look is `AnswerFeedback`.
class UiAnimation : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::exercises::ScreenColorAnimation* screenColorAnimation MEMBER _screenColorAnimation)
    Q_PROPERTY(movra::exercises::Popup* popup MEMBER _popup)

public:
    void PlayCorrectAnswer();
    void PlayIncorrectAnswer();

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.reset(); }

private:
    void UserAnswered(const TrialAnswer& answer);

    ScreenColorAnimation* _screenColorAnimation = nullptr;
    Popup* _popup = nullptr;
    std::optional<QObject> _subscriptions;
};

} // namespace movra::exercises
