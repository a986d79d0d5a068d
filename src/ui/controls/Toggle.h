#pragma once

#include "ui/controls/Selectable.h"

#include <QPointer>

#include <vector>

namespace movra::ui {

class Toggle;

/// Toggles of which at most one is on. The old one reports off before the new one reports on.
class ToggleGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether the user may switch the toggle that is on off again.
    Q_PROPERTY(bool allowSwitchOff MEMBER _allowSwitchOff)

public:
    using QObject::QObject;

    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<QPointer<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

/// A control that is on or off. Its looks are `IconToggle`, `Switch`, `CheckBox`, `RadioButton`, `Chip` and `Segment`.
class Toggle : public Selectable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY IsOnChanged)
    Q_PROPERTY(movra::ui::ToggleGroup* group READ Group WRITE SetGroup NOTIFY GroupChanged)

public:
    using Selectable::Selectable;

    bool IsOn() const { return _isOn; }
    /// Raises `ValueChanged` unless the toggle already has that state.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

signals:
    void ValueChanged(bool isOn);
    /// The user flipped the toggle; named so that QML can handle it.
    void toggled(bool isOn);
    /// For the look: raised by the silent setter too.
    void IsOnChanged();
    void GroupChanged();

protected:
    void Activate() override;

private:
    void Set(bool isOn, bool notify);

    bool _isOn = false;
    QPointer<ToggleGroup> _group;
};

} // namespace movra::ui
