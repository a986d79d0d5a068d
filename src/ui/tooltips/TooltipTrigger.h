#pragma once

#include "platform/system/IDevice.h"
#include "ui/tooltips/HoverComponent.h"
#include "ui/tooltips/TooltipFactory.h"

namespace movra::ui {

/// Shows a tooltip once the pointer has rested on its item for half a second: the text of `textId`, or else `message`.
/// Icon buttons and toggles have one built in.
class TooltipTrigger : public HoverComponent
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(HoverComponent)
    Q_PROPERTY(int textId MEMBER _id WRITE SetTextId NOTIFY Changed)
    Q_PROPERTY(QString message MEMBER _message WRITE ChangeMessage NOTIFY Changed)
    Q_PROPERTY(QString text READ Text NOTIFY Changed)

public:
    static constexpr double POPUP_DELAY = 0.5;

    void Inject(TooltipFactory& tooltipFactory, IDevice& device);

    void ChangeMessage(const QString& text);
    void ChangeMessage(int textId);
    /// Empty until the interface texts are loaded.
    QString Text() const;

    void ShowPopup();
    void Clear();
    bool IsTargetUnderMouse() const;

protected:
    void Start() override;
    void Tick() override;
    void OnDisable() override;
    void OnDestroy() override { Clear(); }
    void OnPointerEnter() override;
    void OnPointerExit() override { _pressedSinceEnter = false; }

private:
    void SetTextId(int textId);
    void TextChanged();

    TooltipFactory* _tooltipFactory = nullptr;
    bool _touchDevice = false;
    QString _message;
    int _id = -1;
    bool _useTranslatedText = true;
    double _delayTimer = 0;
    bool _pressedSinceEnter = false;
    QPointer<Tooltip> _activeTooltip;
};

} // namespace movra::ui
