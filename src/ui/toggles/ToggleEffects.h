#pragma once

#include "platform/runtime/Tween.h"
#include "ui/toggles/ToggleReaction.h"

#include <QColor>

namespace movra::ui {

/// Slides `content` between two offsets from the place where the template's anchors or layout put it.
class TogglePosition : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    /// Canvas units, y down. QML reserves names that begin with "on".
    Q_PROPERTY(QPointF positionOn MEMBER _onPosition NOTIFY Changed)
    Q_PROPERTY(QPointF positionOff MEMBER _offPosition NOTIFY Changed)

public:
    void SwitchPosition(bool isOn) { Own().SetIsOn(isOn); }
    bool IsOn() const { return Own().IsOn(); }

protected:
    void Start() override;
    void Toggled(bool isOn) override;

private:
    void MoveTo(const QPointF& offset);

    QPointer<QQuickItem> _content;
    QPointF _onPosition;
    QPointF _offPosition;
    QPointF _offset;
    Tween _tween;
};

/// Fades the colour of `text` with its toggle.
class ToggleTextColor : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER _text)
    Q_PROPERTY(QColor colorOff MEMBER _off)
    Q_PROPERTY(QColor colorOn MEMBER _on)

protected:
    void Toggled(bool isOn) override;

    QPointer<QQuickItem> _text;
    QColor _off = Qt::white;
    QColor _on = Qt::white;
};

/// Colours `image`, or `text`, by its toggle from the start; a brand colour type other than `None` replaces a colour.
class ToggleColor : public ToggleTextColor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* image MEMBER _image)
    Q_PROPERTY(bool colorTextInstead MEMBER _colorTextInstead)
    Q_PROPERTY(int typeOff MEMBER _offType)
    Q_PROPERTY(int variationOff MEMBER _offVariation)
    Q_PROPERTY(int typeOn MEMBER _onType)
    Q_PROPERTY(int variationOn MEMBER _onVariation)

protected:
    void Start() override;

private:
    QPointer<QQuickItem> _image;
    bool _colorTextInstead = false;
    int _offType = 0;
    int _offVariation = 0;
    int _onType = 0;
    int _onVariation = 0;
};

/// While enabled, turns `target` to one of two angles, in degrees clockwise.
class ToggleRotation : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER _target)
    /// By default the toggle that the component is declared in.
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(double isOnRotation MEMBER _isOnRotation)
    Q_PROPERTY(double isOffRotation MEMBER _isOffRotation)
    Q_PROPERTY(bool shouldAnimateRotation MEMBER _shouldAnimateRotation)

protected:
    void OnEnable() override;
    void OnDisable() override { disconnect(_connection); }

private:
    void Rotate(bool isOn);

    QPointer<QQuickItem> _target;
    QPointer<Toggle> _toggle;
    double _isOnRotation = 0;
    double _isOffRotation = 0;
    bool _shouldAnimateRotation = false;
    QMetaObject::Connection _connection;
};

} // namespace movra::ui
