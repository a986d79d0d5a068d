#pragma once

#include "classroom/widgets/UnderlinedInput.h"
#include "ui/controls/Button.h"

namespace movra {
class IPreferences;
}

namespace movra::classroom {

/// Takes the student's name, and offers the one that a host accepted last.
class NameInputView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NameInputViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::classroom::MyInputComponent* inputComponent MEMBER _inputComponent)
    Q_PROPERTY(movra::ui::Button* button MEMBER _button)
    Q_PROPERTY(movra::ui::Button* suggestionButton MEMBER _suggestionButton)
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY Changed)
    /// Empty when there is nothing to offer.
    Q_PROPERTY(QString suggestion MEMBER _suggestion NOTIFY Changed)

public:
    static constexpr auto PLAYER_NAME_KEY = "PlayerName";

    void Inject(IPreferences& preferences) { _preferences = &preferences; }

    /// Unlocks the field. Ready means that the host has accepted the name, which is then stored.
    void SetReadyStatus(bool ready);
    void SetIncorrectMessage();

signals:
    void OnNameInputButtonClickEvent(const QString& name);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateSuggestion(const QString& text);

    IPreferences* _preferences = nullptr;
    MyInputComponent* _inputComponent = nullptr;
    ui::Button* _button = nullptr;
    ui::Button* _suggestionButton = nullptr;
    bool _ready = false;
    QString _suggestion;
};

} // namespace movra::classroom
