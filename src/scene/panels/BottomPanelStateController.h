#pragma once

#include "platform/stage/Component.h"
#include "ui/util/ObjectList.h"

#include <QQuickItem>

namespace movra::scene {

enum class BottomPanelState { Hidden, Animation, Quiz, Explore, Slides };

/// Shows one of several sub-panels at a time, listed in the order of the states. It starts with none.
class BottomPanelStateController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> subPanels READ SubPanels)

public:
    void SwitchPanelState(BottomPanelState newState);
    void ResetPanelsState();
    void DisableAllPanels() { _subPanels.SetVisible(false); }

signals:
    void StateChanged(movra::scene::BottomPanelState state);

private:
    void OnEnable() override { ResetPanelsState(); }
    void OnDisable() override { ResetPanelsState(); }

    QQmlListProperty<QQuickItem> SubPanels() { return _subPanels.Property(this); }
    void ShowCurrentPanel(bool shown);

    BottomPanelState _currentPanelState = BottomPanelState::Animation;
    ui::ObjectList<QQuickItem> _subPanels;
};

} // namespace movra::scene
