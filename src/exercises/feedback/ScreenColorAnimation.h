/*
 * Both colours share one animation state, and only the visibility of the two layers tells them
 * apart.
 */
#pragma once

#include "exercises/feedback/UIAnimationType.h"

namespace movra::exercises {

/// Flashes the screen green or red.
class ScreenColorAnimation : public UIAnimationType
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* greenItem MEMBER _greenItem)
    Q_PROPERTY(QQuickItem* redItem MEMBER _redItem)

public:
    void PlayGreen() { Flash(_greenItem); }
    void PlayRed() { Flash(_redItem); }

private:
    void Flash(QQuickItem* layer)
    {
        // The layers are switched inside the callback, so the colour changes together with the
        // start of the new run.
        PlayImmediately([this, layer] {
            _greenItem->setVisible(layer == _greenItem);
            _redItem->setVisible(layer == _redItem);
            PlayState("Start");
        });
    }

    QQuickItem* _greenItem = nullptr;
    QQuickItem* _redItem = nullptr;
};

} // namespace movra::exercises
