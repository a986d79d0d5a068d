#pragma once

#include "platform/stage/Component.h"

#include <QPointer>

namespace movra::ui {

/// Shows an on or off state: as one of two icon names in `target`, or, without `useSprites`, by showing one of two
/// items.
class SwapImage : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useSprites MEMBER _useSprites)
    Q_PROPERTY(QQuickItem* target MEMBER _target)
    Q_PROPERTY(QString spriteOn MEMBER _spriteOn)
    Q_PROPERTY(QString spriteOff MEMBER _spriteOff)
    Q_PROPERTY(QQuickItem* imageOn MEMBER _imageOn)
    Q_PROPERTY(QQuickItem* imageOff MEMBER _imageOff)

public:
    void SetImageState(bool isOn);
    /// Dims the images while what they stand for is unavailable.
    void SetVisualState(bool isEnabled);

protected:
    virtual void SubscribeSetEvents() {}
    virtual bool GetCurrentValue() const { return true; }

    void Start() override;

private:
    bool _useSprites = true;
    QPointer<QQuickItem> _target;
    QString _spriteOn;
    QString _spriteOff;
    QPointer<QQuickItem> _imageOn;
    QPointer<QQuickItem> _imageOff;
};

/// Shows the state of the toggle that it is declared in.
class ToggleImage : public SwapImage
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows a state without touching the toggle.
    void SynchronizeToggle(bool isOn) { SetImageState(isOn); }

protected:
    void SubscribeSetEvents() override;
    bool GetCurrentValue() const override;
};

/// Shows whether the slider that it is declared in is away from 0.
class SliderImage : public SwapImage
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void SubscribeSetEvents() override;
    bool GetCurrentValue() const override;
};

} // namespace movra::ui
